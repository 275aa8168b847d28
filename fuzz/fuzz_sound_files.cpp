// A sound file under "audio/", checked whole in its form (wave chunks, Ogg
// pages and their sums) before the game gives it a slot.
#include "fuzz_support.h"
#include "screen/audio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::write_file("audio/fuzzed.wav", data, size);
  (void)sound_file_fault("audio/fuzzed.wav");
  return 0;
}
