// Every file of a character directory, once, with what the game does with it:
// which are named after the character's stem, which the game writes whole
// (a temporary name renamed over the old one), which the save record sums,
// which entry's loaders read whole, and the sizes the game writes those
// without a check of their own in.
#pragma once
#include <span>
#include <string>
#include <vector>

struct CharacterFile {
  const char* name;  // the base name; for a stem file, what follows the stem
  bool stem_based;   // "<stem><name>"
  bool whole;        // written to a temporary name and renamed
  bool summed;       // its size and check sum are in the save record
  bool entry_loads;  // read whole by its loader at entry, from the bytes the check read
  // The sizes the game writes: whole rows of `row_bytes`, exactly `rows` of
  // them or at most that many. 0 for a file with a check of its own.
  long row_bytes;
  long rows;
  bool exact;
};

std::span<const CharacterFile> character_file_table();

// The base name of a row for a character of this stem.
std::string character_file_name(const CharacterFile& file, const char* stem);
// The row a base name of the directory is, or null.
const CharacterFile* character_file_of(const char* base, const char* stem);
// The files the save record sums, by base name.
bool is_character_file_name(const char* base, const char* stem);
std::vector<std::string> character_file_names(const char* stem);
// Whether the game writes the file whole, so that a temporary file of its
// name is a leftover of the game's own.
bool is_whole_file_name(const char* base, const char* stem);
// The file of fixed name that one of the stem's own files would be (a
// character named Constantin: CONSTANT.OBJ); null when the stem clashes with none.
const char* fixed_file_clashing_with(const char* stem);
