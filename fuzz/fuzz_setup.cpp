// "SETUP.TRV": the player's settings, read at start-up and by every sound_init.
#include <cstdlib>

#include "fuzz_support.h"
#include "gameflow/gameflow.h"
#include "gameflow/setup_file.h"
#include "screen/audio.h"

namespace {
// Every switch the file hands on holds one of its values, whatever the file held.
void check_switches() {
  const int32_t* w = setup_record.words;
  if ((w[setup_word_marker] & 0xFF) != 'X') std::abort();
  for (int word : {setup_word_general_audio, setup_word_background_music, setup_word_ambient_sounds,
                   setup_word_movement_sounds, setup_word_idle_animation})
    if (w[word] != 0 && w[word] != 1) std::abort();
  if (setup_full_screen_mode < 0 || setup_full_screen_mode > 3) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::write_file("SETUP.TRV", data, size);
  read_setup(0);
  check_switches();
  read_setup(1);
  for (int word = setup_word_general_audio; word <= setup_word_idle_animation; ++word)
    toggle_setup_word(static_cast<SetupWord>(word));
  read_setup(0);
  check_switches();
  sound_on = 0;  // no input leaves the mixer to the next
  return 0;
}
