// "NOTES.STD": the coded notes, and the bracket tags read out of lines.
#include <string>

#include "core/game_file_checks.h"
#include "fuzz_support.h"
#include "screen/notes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::write_file("NOTES.STD", data, size);
  char why[400];
  game_files_are_sound(why, sizeof why);
  load_notes();
  // Each of the 21 section characters is paired with each letter a to z, so 546 notes are asked
  // for.
  for (const char* sections = "ABCDEFGHIJ0123456789*"; *sections; ++sections)
    for (char letter = 'a'; letter <= 'z'; ++letter) note_text(*sections, letter);
  for (const auto& row : notes_table) {
    // The empty key and the one-letter key sit alongside the word keys.
    for (const char* key : {"TYPE", "", "a", "NAME"}) get_tag_value(row, key, "none");
    for (const char* pair : {"[]", "..", "<>", "\"\"", "", "("}) text_between(row, pair);
    // The row's own text then serves as the key, so the input's bytes are also the word searched
    // for.
    std::string as_key(row);
    get_tag_value("[x:1][TYPE:2]", as_key.c_str(), "none");
  }
  return 0;
}
