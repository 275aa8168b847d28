// The character log "LOG": its pages shown on the log screen, and a new entry
// put at its front.
#include <SDL.h>
#include <sys/stat.h>

#include "core/player_record.h"
#include "core/text_utils.h"
#include "fuzz_support.h"
#include "screen/logs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  copy_text(character_stem, sizeof character_stem, "FUZZ");
  mkdir("FUZZ", 0755);
  fuzz::write_file("FUZZ/LOG", data, size);
  // Next page twice, then ESC, which always ends the screen.
  fuzz::push_key(SDLK_SPACE, ' ');
  fuzz::push_key(SDLK_SPACE, ' ');
  fuzz::push_key(SDLK_ESCAPE, 27);
  log_view();
  log_write("@You enter the fuzz.");
  return 0;
}
