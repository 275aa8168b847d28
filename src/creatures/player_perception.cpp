// Whether a creature sees or hears the player this turn, and finds him hiding.
#include <cstdio>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/debug_console.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/vision.h"

namespace {

// Length of the rest goal given to a creature that hears the player, holding it in place to
// listen.
constexpr int listening_rest = 2;
constexpr int hiding_penalty_per_cover = 10;
constexpr int hearing_value_factor = 5;

// Counts the sight-blocking cells in the 3×3 square centred on the player, his own cell included,
// so the result runs from 0 to 9.
int sight_cover_around_player() {
  int cover = 0;
  for (int y = player_y - 1; y <= player_y + 1; ++y)
    for (int x = player_x - 1; x <= player_x + 1; ++x)
      if (terrain_has_flag(get_terrain(x, y), T_BLOCKS_SIGHT)) ++cover;
  return cover;
}

}  // namespace

// Returns 1 when creature c finds the hiding player. Within one cell it always does; farther away
// the roll's penalty is 10 for each point of d / 2 plus cover, against five times the creature's
// hrg. At distance 5 with 2 covering cells, k = 2 + 2 = 4 and the penalty is 40.
int hideout_noticed(int c, int row) {
  if (!is_live_row(c) || row < 0 || row >= kCrdataRows) return 0;
  const CrdataEntry& e = crdata[row];
  int d = chebyshev_distance(e.x, e.y, player_x, player_y);
  bool noticed = d <= 1;
  if (!noticed) {
    int k = d / 2 + sight_cover_around_player();
    noticed = k == 0 ||
              skill_roll(k * hiding_penalty_per_cover, creature_table[c].hrg * hearing_value_factor) >= roll_success;
  }
  if (!noticed) return 0;
  // Only a creature on a visible cell ends sneaking and is reported; a creature the player cannot
  // see still returns 1.
  if (is_visible(e.x, e.y)) {
    sneaking = 0;
    refresh_side_panel();
    char line[160];
    std::snprintf(line, sizeof line, "!%s seems to notice your hideout!", creature_table[c].kind_name);
    show_message(line);
    show_message(msg("HIDING_STOP"));
  }
  return 1;
}

// Sets sees_player and heard_player for c. While cloaking or catching up, for a row that is not
// live, and for a far threat or a passive creature, both flags keep their last values; companions
// and pets have them cleared.
void perceive_turn(int c, int row) {
  if (cloaking || catch_up_flags.catch_up_mode || !is_live_row(c)) return;
  CreatureRecord& cr = creature_table[c];
  if (is_companion(c) || is_pet(c)) {
    cr.sees_player = 0;
    cr.heard_player = 0;
    return;
  }
  if (threat_is_far(c) || is_passive_creature(c)) return;
  int x = creature_x(c), y = creature_y(c);
  int sees = is_asleep(c) ? 0 : line_of_sight(x, y, player_x, player_y, cr.facing);
  // A sneaking player in sight stays unseen unless the hideout is noticed.
  if (sneaking && sees) {
    perception_state.listened = 1;
    if (!hideout_noticed(c, row)) sees = 0;
  }
  cr.sees_player = static_cast<uint8_t>(sees ? 1 : 0);
  int heard = 0;
  // Hearing is tried only for a creature that can react and did not see the player.
  if (can_react(c) && !sees) {
    perception_state.listened = 1;
    heard = hear_check(c, player_x, player_y, noise_level(-1));
    // A creature leaving the map keeps its goals; any other has remove_goal(c, -1) applied and is
    // given a short rest.
    if (heard && cr.goal_codes[0] != goal_leave_map) {
      remove_goal(c, -1);
      push_goal(c, goal_rest, listening_rest);
    }
  }
  cr.heard_player = static_cast<uint8_t>(heard);
  if (sees || heard) {
    wake_creature(c);
    alert_reaction(c, -1);
  }
}
