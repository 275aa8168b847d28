// Reading and writing "SETUP.TRV" and handing its values to the switches that
// use them.
#include "gameflow/setup_file.h"

#include <cstdio>
#include <cstring>

#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/text_utils.h"
#include "gameflow/gameflow.h"
#include "screen/audio.h"

SetupRecord setup_record = default_setup();
int setup_full_screen_mode = 0;
int setup_idle_animation = 0;

namespace {

constexpr const char* setup_file_name = "SETUP.TRV";
constexpr int32_t setup_marker = 'X';

// The highest value each switch word may hold; word 0 is the marker and word 7
// is carried as read.
constexpr int32_t switch_limits[setup_word_count] = {0, 1, 1, 1, 3, 1, 1, 0};

bool is_switch_word(int word) { return word >= setup_word_general_audio && word <= setup_word_idle_animation; }

// A switch word outside its values would turn into a screen mode or a sound
// state nobody chose: it takes its default instead.
void repair_switch_words(SetupRecord& record) {
  SetupRecord defaults = default_setup();
  for (int word = 0; word < setup_word_count; ++word) {
    if (!is_switch_word(word)) continue;
    int32_t value = record.words[word];
    if (value < 0 || value > switch_limits[word]) record.words[word] = defaults.words[word];
  }
}

// The whole record when the file holds one with its marker, else false.
bool read_setup_file(SetupRecord& record) {
  std::FILE* file = std::fopen(setup_file_name, "rb");
  if (!file) return false;
  SetupRecord read{};
  std::size_t got = std::fread(&read, 1, sizeof read, file);
  std::fclose(file);
  if (got < sizeof read) return false;
  if ((read.words[setup_word_marker] & 0xFF) != setup_marker) return false;
  record = read;
  return true;
}

void hand_on_values() {
  copy_text(game_directory, sizeof game_directory, get_current_dir());
  const int32_t* w = setup_record.words;
  setup_full_screen_mode = w[setup_word_full_screen];
  setup_idle_animation = w[setup_word_idle_animation];
  sound_on = w[setup_word_general_audio];
  if (w[setup_word_general_audio] != 0) music_on = w[setup_word_background_music] == 1 ? 1 : 0;
  ambient_on = w[setup_word_ambient_sounds];
  movement_sounds_on = w[setup_word_movement_sounds];
}

}  // namespace

SetupRecord default_setup() { return SetupRecord{{setup_marker, 1, 1, 1, 0, 1, 1, 1}}; }

bool write_setup_file() {
  setup_record.words[setup_word_marker] = setup_marker;
  return write_whole_file(setup_file_name, &setup_record, sizeof setup_record);
}

void read_setup(int mode) {
  SetupRecord read{};
  if (!read_setup_file(read)) {
    // Missing, short or without its marker: the defaults, written as a new
    // file.
    std::remove(setup_file_name);
    setup_record = default_setup();
    write_setup_file();
  } else if (mode == 0) {
    repair_switch_words(read);
    setup_record = read;
  }
  hand_on_values();
}
