// The developer console's typed line: the input is typed key by key after the
// console's lock keys, so the line editor, the command words and the prompts
// they open all take it. Each byte is one key: printable bytes type
// themselves, a few others are BACKSPACE, ESC, ENTER and the arrows.
#include <SDL.h>

#include "core/debug_console.h"
#include "fuzz_character_dir.h"
#include "fuzz_support.h"

namespace {

constexpr std::size_t max_keys = 48;  // SDL's queue holds 128 events, with room for the tail

void type_byte(uint8_t b) {
  switch (b) {
    case 8:
      fuzz::push_key(SDLK_BACKSPACE, 8);
      return;
    case 27:
      fuzz::push_key(SDLK_ESCAPE, 27);
      return;
    case 10:
    case 13:
      fuzz::push_key(SDLK_RETURN, 13);
      return;
    case 1:
      fuzz::push_key(SDLK_UP);
      return;
    case 2:
      fuzz::push_key(SDLK_DOWN);
      return;
    case 3:
      fuzz::push_key(SDLK_LEFT);
      return;
    case 4:
      fuzz::push_key(SDLK_RIGHT);
      return;
    default:
      break;
  }
  int sym = b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b < 128 ? b : SDLK_WORLD_0 + (b - 128) % 96;
  fuzz::push_key(sym, b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const bool prepared = (fuzz::prepare_character(false), fuzz::restore_character(), fuzz::enter(), true);
  (void)prepared;
  fuzz::restore_character();
  if (!fuzz::enter_again()) std::abort();
  fuzz::push_key('d', 'd');
  fuzz::push_key('c', 'c');
  fuzz::push_key(SDLK_RETURN, 13);
  for (std::size_t i = 0; i < size && i < max_keys; ++i) type_byte(data[i]);
  // Whatever prompt the line opened is answered and closed.
  for (int i = 0; i < 20; ++i) {
    fuzz::push_key(SDLK_RETURN, 13);
    fuzz::push_key(SDLK_ESCAPE, 27);
  }
  try {
    debug_console();
  } catch (const fuzz::FatalExit&) {
  }
  return 0;
}
