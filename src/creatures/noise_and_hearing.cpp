// The noise the player makes, hearing it, and sneaking.
#include <cstdio>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/vision.h"

// Shared state: the last noise heard, and whether a creature has listened since the player's last
// sneaking step.
PerceptionState perception_state;

namespace {

constexpr int lowest_chance = 5;
constexpr int highest_chance = 95;
constexpr int cover_penalty_per_cell = 10;

// -1 stands for the player. A row that is not live hears nothing.
int hearing_of(int who) {
  if (who == -1) return player_record.hearing;
  if (!is_live_row(who)) return 0;
  return creature_table[who].hrg;
}

}  // namespace

void record_noise(int x, int y, int level, int source) { perception_state.last_noise = {x, y, level, source}; }

void set_noise_level(int who, int level) {
  if (who != -1) return;
  player_record.noise_level = static_cast<uint8_t>(level);
}

int noise_level(int who) { return who == -1 ? player_record.noise_level : 0; }

// Counts the cells of the 3x3 square around and under the creature that block sight, can't be
// passed or hold trees, giving 0 to 9.
int count_cover(int who) {
  int cx = creature_x(who), cy = creature_y(who);
  int cover = 0;
  for (int y = cy - 1; y <= cy + 1; ++y) {
    for (int x = cx - 1; x <= cx + 1; ++x) {
      int code = get_terrain(x, y);
      if (terrain_has_flag(code, T_BLOCKS_SIGHT | T_IMPASSABLE) || terrain_has_flag(code, T_TREES)) ++cover;
    }
  }
  return cover;
}

int stealth_step() {
  int cover = count_cover(-1);
  char line[40];
  std::snprintf(line, sizeof line, "nakosuoja: %d", cover);
  debug_message(line);
  // Whether a creature has listened since the last step picks the check mode. The flag is spent
  // here.
  int mode = perception_state.listened ? check_third_kept : check_fifth_kept;
  perception_state.listened = 0;
  // Each cover cell adds 10, so 4 cells give 40. The result is the noise made: 2, 1 or 0.
  int r = skill_check(1, cover * cover_penalty_per_cell, "STEALTH", mode);
  switch (r) {
    case roll_critical_failure:
      show_message("{crack}&You fail to sneak unnoticeably.");
      return 2;
    case roll_failure:
      show_message("{walk}&You sneak ahead.");
      return 2;
    case roll_success:
      show_message("&You sneak ahead.");
      return 1;
    default:
      show_message("&You move like a ghost.");
      return 0;
  }
}

int hear_chance(int who, int x, int y, int noise) {
  if (catch_up_flags.catch_up_mode) return 0;
  int d = chebyshev_distance(creature_x(who), creature_y(who), x, y);
  // Set even when nothing can be heard.
  if (who != -1) perception_state.listened = 1;
  int hearing = hearing_of(who);
  // With hearing 10, noise 2 and distance 12, 20 reaches 12, so the chance is 3*10-12 = 18.
  // Results are kept within 5 to 95.
  if (noise <= 0 || hearing * noise < d) return 0;
  int chance = (noise + 1) * hearing - d;
  return chance < lowest_chance ? lowest_chance : chance > highest_chance ? highest_chance : chance;
}

int hear_check(int who, int x, int y, int noise) {
  if (hear_chance(who, x, y, noise) == 0) return 0;
  int d = chebyshev_distance(creature_x(who), creature_y(who), x, y);
  if (skill_roll(d, (noise + 1) * hearing_of(who)) <= roll_failure) return 0;
  // The player only learns that it heard. A creature wakes on noise above 1 and turns toward the
  // sound.
  if (who < 0) return 1;
  if (noise > 1) wake_creature(who);
  char line[120];
  std::snprintf(line, sizeof line, "kuulohavainto - npc %d, kuulee %d,%d paikassa %d-metelin", who, x, y, noise);
  debug_log("perception", line);
  face_creature_toward(who, x, y);
  return 1;
}
