// The character's list of known rituals and how a new one is drawn into it.
#include "core/player_record.h"
#include "core/random.h"
#include "wilderness/rituals.h"

namespace {

// New rituals are drawn among the numbers 1..50, this many times at most.
constexpr int ritual_draws = 201;
constexpr int ritual_number_range = 50;
constexpr uint8_t mark_untaught = 1;

bool is_known(int code) {
  for (uint8_t known : player_record.known_rituals)
    if (known == code) return true;
  return false;
}

}  // namespace

int learn_random_ritual(int mark) {
  int code = 0;
  for (int draw = 0; draw < ritual_draws && code == 0; ++draw) {
    const int n = 1 + random_below(ritual_number_range);
    if (!is_known(n) && ritual_text(n, 0)[0] != '\0') code = n;
  }
  if (code == 0) return 0;
  PlayerRecord& p = player_record;
  for (int slot = 0; slot < ritual_slot_count; ++slot) {
    if (p.known_rituals[slot] != 0) continue;
    p.known_rituals[slot] = static_cast<uint8_t>(code);
    if (mark) p.rituals_untaught[slot] = mark_untaught;
    return 1;
  }
  return 0;
}
