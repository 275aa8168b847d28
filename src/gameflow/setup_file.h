// The player's settings: "SETUP.TRV" in the working directory and the screen
// that toggles them.
#pragma once

#include <cstdint>

// Words of the setup record, in file order.
enum SetupWord : int {
  setup_word_marker = 0,
  setup_word_general_audio = 1,
  setup_word_background_music = 2,
  setup_word_ambient_sounds = 3,
  setup_word_full_screen = 4,
  setup_word_movement_sounds = 5,
  setup_word_idle_animation = 6,
  setup_word_further = 7,
  setup_word_count = 8,
};

// The eight little-endian words of "SETUP.TRV", exactly as stored.
struct SetupRecord {
  int32_t words[setup_word_count];
};
static_assert(sizeof(SetupRecord) == 32);

extern SetupRecord setup_record;

// The defaults a missing or damaged file is replaced with.
SetupRecord default_setup();
// Writes the record whole; false when the file could not be written.
bool write_setup_file();
// Flips a switch word (the full-screen word steps through its four modes) and
// writes the file.
void toggle_setup_word(SetupWord word);
// The setup screen of the main menu; rewrites the file after every change.
void setup_screen();
