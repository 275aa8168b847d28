// The fixture character's directory for the targets that go through the
// game's own entry: written once per process and kept as a pristine copy, put
// back before each input, then changed by the input and entered.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The character's directory, as the game names it.
constexpr const char* character_dir = "TESTER";

// Once: writes the fixture character; with a store, also zooms in and out once
// so that the local maps of the block around the player are stored, and saves.
// The save's record (the files' sums) is kept only with_record: without it the
// files are checked for size alone, and an input reaches their readers.
void prepare_character(bool with_store, bool with_record = false);
// Each input: the directory as the pristine copy holds it, and the run-time
// state an entry may leave behind cleared.
void restore_character();
// The game's entry; false when it ended in a fatal exit (a refused file).
bool enter();
// The entry again in a world entered once before: the character's files are
// checked and read again, and the world and its map, but the tables built from
// the game's own data stay as the first entry built them. The object kinds
// (CONSTANT.OBJ) are built again only when asked, and at the entry after.
bool enter_again(bool with_kinds = false);
// ENTER zooms in, the block loads, the player steps about, ENTER zooms out.
void zoom_in_and_out();
// Applies the input as a patch to one of the files of the character
// directory, and returns the file's name as listed.
std::string patch_character_file(const uint8_t* data, std::size_t size, const char* const* names, int count);
// What a target on the character's files does with each input: the directory
// prepared once (with_store as prepare_character) and the world entered once;
// then, for each input, the directory restored, the input patched into one of
// the named files, and the character entered again. False when the entry
// refused the character.
template <std::size_t N>
bool enter_patched(const uint8_t* data, std::size_t size, const char* const (&names)[N], bool with_store,
                   bool with_record = false) {
  static const bool prepared = (prepare_character(with_store, with_record), restore_character(), enter(), true);
  (void)prepared;
  restore_character();
  const std::string patched = patch_character_file(data, size, names, static_cast<int>(N));
  return enter_again(patched == "CONSTANT.OBJ");
}

}  // namespace fuzz
