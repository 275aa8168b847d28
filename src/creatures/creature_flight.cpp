// Escaping and calming down, taking to the air and landing, climbing trees,
// where a creature may stay, and its wound totals.
#include <cstdio>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "screen/logs.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/vision.h"

namespace {

// On each flee the path cells from kept_path_cells up to path_cells are zeroed, so only the first
// three steps of the stored path survive.
constexpr int kept_path_cells = 3;
constexpr int path_cells = 20;
// The escape cell lies 25-a squares across and a squares along for a draw a below 25, so its two
// offsets always add up to 25.
constexpr int escape_reach = 25;
constexpr int escape_timer_base = 3;
constexpr int escape_timer_spread = 20;
// A timer above this counts as spent, and the stored escape place is dropped.
constexpr int escape_timer_limit = 50;
constexpr int escape_place_too_near = 4;
// Calm distances by kind of mover; the creature's Varovaisuus is added to one of these before it
// is compared with the distance to the player.
constexpr int person_calm_distance = 25;
constexpr int tree_calm_distance = 2;
constexpr int flying_calm_distance = 8;
constexpr int ground_calm_distance = 20;
// Varovaisuus drops by one on each calm check only while it is above this, so it never drops below
// it that way.
constexpr int lasting_caution = 5;
constexpr int deep_water = 2;

void forget_older_path(CreatureRecord& cr) {
  for (int i = kept_path_cells; i < path_cells; ++i) cr.path_x[i] = cr.path_y[i] = 0;
}

}  // namespace

// Sums pain and bleeding over the occupied wound slots into Injury and bleeding_total. It then
// knocks the creature down when its limbs fail, or when it is off the ground and either
// unconscious or in a tree square that has lost its trees.
void update_creature_wounds(int c) {
  if (!is_live_row(c)) return;
  CreatureRecord& cr = creature_table[c];
  int pain = 0, bleeding = 0;
  for (int s = 0; s < kCreatureWoundSlots; ++s) {
    if (cr.wound_kind[s] == 0) continue;
    pain += cr.wound_pain[s];
    bleeding += cr.wound_bleeding[s];
  }
  // Single bytes: a badly hurt creature stays at the top instead of wrapping
  // round to look healthy.
  cr.Injury = static_cast<uint8_t>(saturated_byte(pain));
  cr.bleeding_total = static_cast<uint8_t>(saturated_byte(bleeding));
  if (limb_impairment(c) >= 1.0f) fall_prone(c, 0);
  // Only movement types ordered above mover_ground go on to the airborne and tree checks.
  if (cr.movement_type <= mover_ground) return;
  bool unconscious = !is_conscious(c);
  bool tree_gone =
      cr.movement_type == mover_in_tree && !terrain_has_flag(terrain_at(creature_x(c), creature_y(c)), T_TREES);
  if (unconscious || tree_gone) fall_prone(c, 0);
}

// A 0 coordinate never suits, and a negative creature accepts any other place. People, pets and
// passive kinds accept anything, and water fowl need water of a depth class below deep_water.
// Swimmers need water, and a beaver also takes land with water within five.
int place_suits_creature(int c, int x, int y) {
  if (x == 0 || y == 0) return 0;
  if (c < 0) return 1;
  if (!is_live_row(c)) return 0;
  const CreatureRecord& cr = creature_table[c];
  if (cr.body_class == body_person || is_pet(c) || is_passive_creature(c)) return 1;
  if (cr.habitat == habitat_water_fowl) return water_at(x, y) && water_depth_class(x, y) < deep_water ? 1 : 0;
  if (cr.habitat == habitat_swimmer) {
    if (water_at(x, y)) return 1;
    return cr.kind_code == creature_kind_beaver && water_within_five(x, y) ? 1 : 0;
  }
  return 1;
}

// Returns 1 only for a shown landing; a creature that is not upright is put on the ground silently
// and reports 0.
int land_creature(int c) {
  if (!is_live_row(c)) return 0;
  CreatureRecord& cr = creature_table[c];
  if (cr.movement_type == mover_ground || !can_leave_ground(c)) return 0;
  if (cr.posture != posture_upright) {
    cr.movement_type = mover_ground;
    return 0;
  }
  show_creature_event(c, "DO_LAND");
  cr.movement_type = mover_ground;
  return 1;
}

int can_take_off(int c) {
  if (!is_live_row(c)) return 0;
  // A trap on the creature's square grounds it and forbids take-off.
  if (find_crdata_entry(entry_trap, creature_x(c), creature_y(c)) >= 0) {
    land_creature(c);
    return 0;
  }
  return can_leave_ground(c);
}

int fly_up(int c) {
  if (!is_live_row(c)) return 0;
  CreatureRecord& cr = creature_table[c];
  if (!can_leave_ground(c) || cr.posture != posture_upright || cr.movement_type == mover_water) return 0;
  // The type is set before the impairment check, and a failure leaves mover_ground, whatever type
  // the creature had before.
  cr.movement_type = mover_water;
  if (limb_impairment(c) >= 1.0f) {
    cr.movement_type = mover_ground;
    return 0;
  }
  show_creature_event(c, "DO_FLY");
  return 1;
}

int can_climb_tree(int c) {
  if (!is_live_row(c)) return 0;
  const CreatureRecord& cr = creature_table[c];
  // Only squirrels climb, and only while end is at least their summed Injury.
  return cr.kind_code == creature_kind_squirrel && cr.end >= cr.Injury ? 1 : 0;
}

int climb_tree(int c) {
  if (!is_live_row(c) || creature_table[c].movement_type == mover_in_tree || !can_climb_tree(c)) return 0;
  int row = creature_crdata_row(c);
  if (row < 0) return 0;
  int x = crdata[row].x, y = crdata[row].y;
  // Neighbours are tried in direction order 0..7, and the creature's map entry moves onto the
  // first tree square.
  for (int d = 0; d < 8; ++d) {
    int tx = x + dir_dx(d), ty = y + dir_dy(d);
    if (!terrain_has_flag(terrain_at(tx, ty), T_TREES)) continue;
    creature_table[c].movement_type = mover_in_tree;
    show_creature_event(c, "DO_TREECLIMB");
    crdata[row].x = static_cast<uint16_t>(tx);
    crdata[row].y = static_cast<uint16_t>(ty);
    note_crdata_row_changed(row);
    return 1;
  }
  return 0;
}

int threat_is_far(int c) {
  if (!is_live_row(c)) return 0;
  CreatureRecord& cr = creature_table[c];
  // The player's square becomes the remembered threat that flee passes to Hae_Pakopaikka on its
  // next call.
  cr.threat_x = static_cast<uint16_t>(player_x);
  cr.threat_y = static_cast<uint16_t>(player_y);
  int d = chebyshev_distance(creature_x(c), creature_y(c), player_x, player_y);
  int base = ground_calm_distance;
  if (cr.body_class == body_person) {
    base = person_calm_distance;
  } else if (cr.movement_type == mover_in_tree) {
    base = tree_calm_distance;
  } else if (cr.movement_type == mover_water) {
    base = flying_calm_distance;
  }
  // Example: a ground creature with Varovaisuus 7 and the player 28 squares away compares 27 with
  // 28. It counts as far and drops to Varovaisuus 6; at 27 squares it stays alarmed.
  if (base + cr.Varovaisuus >= d) return 0;
  if (cr.Varovaisuus > lasting_caution) --cr.Varovaisuus;
  return 1;
}

void clear_escape_place(int c) {
  if (!is_live_row(c)) return;
  creature_table[c].Pako_x = creature_table[c].Pako_y = 0;
}

MapCell Hae_Pakopaikka(int c, int tx, int ty) {
  if (!is_live_row(c)) return {};
  CreatureRecord& cr = creature_table[c];
  if (debug_messages_on) {
    char line[120];
    std::snprintf(line, sizeof line, "Hae_Pakopaikka: %d u: %d,%d (plrx,y %d,%d)", c, tx, ty, player_x, player_y);
    debug_message(line);
  }
  int cx = creature_x(c), cy = creature_y(c);
  int dc = chebyshev_distance(cx, cy, tx, ty);
  // A cleared escape place is measured from 0,0.
  int de = chebyshev_distance(cr.Pako_x, cr.Pako_y, tx, ty);
  bool own_cell = cr.Pako_x == cx && cr.Pako_y == cy;
  // The stored place is dropped when the creature stands on it, or when the timer is spent or
  // above its limit. It is also dropped when the place lies within four of the threat or no
  // farther from the threat than the creature.
  if (own_cell || cr.escape_timer == 0 || cr.escape_timer > escape_timer_limit || de <= escape_place_too_near ||
      de <= dc) {
    clear_escape_place(c);
  }
  // Each axis points away from the threat: a threat at smaller x gives east (larger x), and a
  // threat at smaller y gives south. The axis with the larger gap keeps that choice, the other is
  // drawn at random, and on equal gaps both keep it.
  bool east = tx < cx, west = !east, south = ty < cy, north = !south;
  if (absolute(cy - ty) > absolute(cx - tx)) east = west = true;
  if (absolute(cx - tx) > absolute(cy - ty)) north = south = true;
  if (north && south) {
    if (random_below(2) == 0) {
      south = false;
    } else {
      north = false;
    }
  }
  if (east && west) {
    if (random_below(2) == 0) {
      east = false;
    } else {
      west = false;
    }
  }
  // Example: a draw of 10 with east and south gives the cell 15 squares east and 10 south of the
  // creature.
  int a = random_below(escape_reach);
  MapCell cell{cx + (east ? escape_reach - a : -(escape_reach - a)), cy + (south ? a : -a)};
  // A surviving stored place wins, though the random draws above are still made.
  if (cr.Pako_x != 0 || cr.Pako_y != 0) return {cr.Pako_x, cr.Pako_y};
  cr.Pako_x = cell.x;
  cr.Pako_y = cell.y;
  cr.escape_timer = static_cast<uint8_t>(escape_timer_base + random_below(escape_timer_spread));
  if (debug_messages_on) {
    char line[80];
    std::snprintf(line, sizeof line, "NPC #%d uusi pakopaikka=%d,%d", c, cell.x, cell.y);
    debug_message(line);
  }
  return cell;
}

// Tries the air or a tree first, then heads for the escape place worked out from the threat square
// that the previous threat_is_far call stored. Once calm, it returns to saved_state and forgets
// the place.
void flee(int c) {
  if (!is_live_row(c)) return;
  CreatureRecord& cr = creature_table[c];
  forget_older_path(cr);
  if (can_take_off(c)) fly_up(c);
  if (can_climb_tree(c)) climb_tree(c);
  MapCell escape = Hae_Pakopaikka(c, cr.threat_x, cr.threat_y);
  move_toward(c, escape.x, escape.y);
  if (cr.escape_timer > 0) --cr.escape_timer;
  if (threat_is_far(c)) {
    if (cr.state == state_escaping) cr.state = cr.saved_state;
    clear_escape_place(c);
  }
}
