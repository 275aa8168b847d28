// A character directory left without a save: a creation cut off before its
// first save, or a death cut off while the directory went. Such a directory
// holds nothing a player can load, so a new character of the same name takes
// it over; anything of the player's own in it keeps the name taken.
#pragma once
#include <string>

// What stands in the working directory under a character directory's name.
struct DirectoryFinding {
  bool present = false;    // a file or directory of the name exists
  bool directory = false;  // a real directory, not a file or a link
  bool readable = false;   // a directory whose entries could be read
  bool saved = false;      // it holds the character's save, "<stem>.TRS"
  // The first entry, by name, that is not one of the game's own files of the
  // character; empty when there is none.
  std::string other;
};
DirectoryFinding look_at_character_directory(const char* stem);

// Whether the directory holds only the game's own files of the character and
// no save (an empty one too): nothing in it can be loaded or is the player's.
bool is_unsaved_directory(const DirectoryFinding& finding);

// Removes the directory "<stem>" when it is unsaved: the game's own files,
// then the directory. Anything else in it (a save, a file of the player's)
// leaves it untouched. True when no directory of the name is left.
bool remove_unsaved_directory(const char* stem);
