// The per-turn walk over the map table and the turn of each creature on it.
#include "core/creature_move.h"

#include <cstdio>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/crdata_square_index.h"
#include "core/debug_console.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "world/layers.h"
#include "world/vision.h"

// The one instance shared by CreatureMove, the entry turns and the command and map code; every
// field starts at 0 through the struct's initializers.
TickFlags tick_flags;

namespace {

// A skinning mark lasts while the day counter is within 4 days of the day stored in its DATA:
// stored 100, day 104 keeps it, day 105 expires it.
constexpr int CARCASS_MARK_DAYS = 4;
// Only a Moraali of -100 or lower passes this limit, which sends creature_act straight into an
// attack.
constexpr int LASTING_HATRED_LIMIT = -99;
// The half-width of the square round (x, y) that find_home_dweller_near searches, so the square is
// 9 by 9.
constexpr int HOME_NEAR = 4;

// The live row of a creature entry, or -1 when the entry names none.
int live_row_of_entry(int row) {
  // DATA holds a reference offset by kCreatureReferenceBase: base + 7 gives row 7, and anything
  // below the base or past the live rows gives -1.
  int c = crdata[row].DATA - kCreatureReferenceBase;
  return c >= 0 && c < kLiveCreatureRows ? c : -1;
}

// An old carcass mark lets its carcass go: it leaves the map on the next load.
void expire_carcass_mark(int row) {
  CrdataEntry& e = crdata[row];
  // The difference is taken with absolute, so a stored day more than 4 days ahead of the counter
  // expires the mark too.
  if (absolute(player_record.day_counter - e.DATA) <= CARCASS_MARK_DAYS) return;
  // The carcass on the mark's square is only flagged as taken off and its row reported as changed;
  // the mark row itself is deleted whether or not a carcass was found.
  int carcass = find_crdata_entry(entry_carcass, e.x, e.y);
  if (carcass >= 0) {
    crdata[carcass].TYPE = entry_taken_off;
    note_crdata_row_changed(carcass);
  }
  delete_crdata_entry(row);
}

void creature_entry_turn(int row) {
  int c = live_row_of_entry(row);
  if (c < 0) return;
  CreatureRecord& creature = creature_table[c];
  // Creatures of the body class an encounter is being set up for are skipped before any upkeep, so
  // they neither tire nor act.
  if (creature.body_class == tick_flags.encounter_body_class) return;
  // With cloaking on, Hyokkaa is cleared at the start of every turn, before creature_turn can read
  // it.
  if (cloaking) creature.Hyokkaa = 0;
  creature_turn(row);
}

// Tracks and groups on the world map fade away after their turns run out.
void fade_world_entry(int row) {
  CrdataEntry& e = crdata[row];
  // A COUNT of 0 never fades. Otherwise one is taken off each tick and the entry goes when it
  // reaches 0: COUNT 2 lasts two ticks, COUNT 1 goes on this one.
  if (e.COUNT == 0) return;
  --e.COUNT;
  if (e.COUNT == 0) delete_crdata_entry(row);
}

// Declared ahead because entry_turn calls it before its body.
void fire_turn(int row);

// Each handler may change or delete the entry, so TYPE is read again before every test instead of
// using the first value; the fade test rereads it after all handlers have run.
void entry_turn(int row) {
  int type = crdata[row].TYPE;
  if (type == entry_skinning_mark) expire_carcass_mark(row);
  if (crdata[row].TYPE == entry_group) wander_world_record(row);
  if (crdata[row].TYPE == entry_preparing && crdata[row].Ready_Tick != 0) food_ready_check(row);
  if (crdata[row].TYPE == entry_item && crdata[row].Activity == activity_cooking) food_burning_check(row);
  if (crdata[row].TYPE == entry_fire) fire_turn(row);
  if (crdata[row].TYPE == entry_creature) creature_entry_turn(row);
  type = crdata[row].TYPE;
  if ((type == entry_track || type == entry_group) && is_world_map()) fade_world_entry(row);
}

void burn_player(int row) {
  const CrdataEntry& e = crdata[row];
  // Only a fire on the player's own square burns, and only once per command: the flag set below
  // stops a second fire, or a second tick, from hurting again.
  if (player_x != e.x || player_y != e.y || tick_flags.burnt_this_turn) return;
  // On the world map a square stands for more ground, so the fire strikes three body parts instead
  // of one.
  int burns = is_world_map() ? 3 : 1;
  for (int n = 0; n < burns; ++n) {
    int location = random_hit_location(2, -1);
    int side = last_hit_side;
    char text[160];
    std::snprintf(text, sizeof text, "!The fire burns your %s!", body_part_name(location, -1));
    show_message(text);
    std::snprintf(last_injury_cause, sizeof last_injury_cause, "%s", "Burned by fire");
    // Each burn adds a wound of 10 plus random_below(10) at the part just chosen, on the side the
    // hit roll left in last_hit_side.
    apply_wound(-1, 5, 10 + random_below(10), location, side, -1000);
  }
  tick_flags.burnt_this_turn = 1;
}

void fire_turn(int row) {
  CrdataEntry& e = crdata[row];
  // A fire with 1 or no fuel left goes out. Otherwise it loses one and gains twice the fuel value
  // measured on its square: COUNT 20 with value 3 gives 19 + 6 = 25, held to 65535 to fit the
  // 16-bit COUNT.
  if (e.COUNT <= 1) {
    fire_burns_out(row);
    return;
  }
  int fuel = e.COUNT - 1 + 2 * burn_items_at(e.x, e.y, 0);
  e.COUNT = static_cast<uint16_t>(fuel > 65535 ? 65535 : fuel);
  // The fuel is measured with consume 0 first and the things are consumed only after the player
  // has been burnt, so what was counted is what burns.
  burn_player(row);
  burn_items_at(crdata[row].x, crdata[row].y, 1);
  // The warning needs COUNT to land on exactly 15. A fire that gains fuel and skips past 15 gives
  // no warning until it comes down through 15 again.
  if (crdata[row].COUNT == 15 && is_visible(crdata[row].x, crdata[row].y) && !is_world_map()) {
    show_message("The fire is about to burn out soon.");
  }
}

// The three states that creature_state_turn answers with flee.
int is_escaping_state(int state) {
  return state == state_escaping || state == state_fleeing || state == state_running_off;
}

}  // namespace

// dwelling_flag is cleared here and set again only by a creature whose state turn finds it at
// home. The walk stops at the first empty row and returns at once if the player dies part way, so
// later entries get no turn.
void CreatureMove() {
  tick_flags.dwelling_flag = 0;
  // Creatures look each other and the things around them up many times a turn.
  CrdataScanScope scan_window;
  for (int row = 0; row < kCrdataRows && crdata[row].TYPE != entry_empty; ++row) {
    if (game_state == game_character_died) return;
    entry_turn(row);
  }
}

// Every turn records the creature's square and makes it the subject of messages. While
// TACTICAL_ADVANTAGE names a creature, only that creature acts; its turn clears the advantage. The
// upkeep of fatigue, energy, pace and wounds runs before any check that can end the turn early.
void creature_turn(int row) {
  int c = live_row_of_entry(row);
  if (c < 0) return;
  CreatureRecord& creature = creature_table[c];
  const CrdataEntry& e = crdata[row];
  creature.current_x = e.x;
  creature.current_y = e.y;
  message_context.creature = c;
  if (TACTICAL_ADVANTAGE != no_tactical_advantage) {
    if (TACTICAL_ADVANTAGE != c) return;
    TACTICAL_ADVANTAGE = no_tactical_advantage;
  }
  creature.LastActionBit = 0;
  update_fatigue(c, 6);
  spend_energy(c, 1);
  set_pace(c, 1);
  update_creature_wounds(c);
  // A creature standing on the player's square does nothing but flee this turn.
  if (e.x == player_x && e.y == player_y) {
    flee(c);
    return;
  }
  // Past 99 percent injury the creature dies; otherwise a non-zero bleeding_turn ends its turn.
  if (creature.Injury != 0) {
    if (injury_percent(c) > 99) {
      creature_death(c);
      return;
    }
    if (bleeding_turn(c, e.x, e.y)) return;
  }
  // A creature that is falling becomes unconscious here and already has its shock turn on this
  // tick.
  if (creature.posture == posture_falling_unconscious) creature.posture = posture_unconscious;
  if (creature.posture == posture_unconscious) {
    shock_turn(c);
    return;
  }
  // A lying creature that is not asleep spends the whole turn trying to stand; a sleeping one goes
  // on lying.
  if (creature.posture == posture_lying && creature.state != state_asleep) {
    stand_up_check(c);
    return;
  }
  creature_perceive_others(c);
  perceive_turn(c, row);
  // Normal and asleep creatures act by their kind; every other state is handled by
  // creature_state_turn.
  if (creature.state != state_normal && creature.state != state_asleep) {
    creature_state_turn(c);
  } else {
    creature_act(row);
  }
}

// current_creature is set from the record before any check, so code that reads it, such as
// can_leave_ground(-1), sees this creature.
void creature_act(int row) {
  int c = live_row_of_entry(row);
  if (c < 0) return;
  current_creature = creature_table[c];
  const CreatureRecord& creature = creature_table[c];
  if (creature.posture == posture_unconscious || creature.posture == posture_lying) return;
  // Lasting hatred: with Moraali below the limit and Hyokkaa non-zero, the creature attacks with
  // target -1 and does nothing else.
  if (creature.Moraali < LASTING_HATRED_LIMIT && creature.Hyokkaa != 0) {
    debug_message("Pysyv\xE4 viha tarkistus");
    npc_attacks(c, -1, 0);
    return;
  }
  if (creature.body_class == body_person) {
    human_turn(row);
  } else {
    animal_turn(row);
  }
}

// Returns without doing anything when the creature has no crdata row.
void creature_state_turn(int c) {
  if (c < 0 || c >= kLiveCreatureRows) return;
  int row = creature_crdata_row(c);
  if (row < 0) return;
  CreatureRecord& creature = creature_table[c];
  int state = creature.state;
  // One time in ten an aggressive, escaping or fighting creature tries to pick up an item on its
  // square; a successful pick-up is the whole turn.
  if ((state == state_aggressive || state == state_escaping || state == state_fighting) && random_below(10) == 0) {
    int item = find_crdata_entry(entry_item, crdata[row].x, crdata[row].y);
    if (item >= 0 && npc_pick_up(c, item) == 1) return;
  }
  if (state == state_aggressive || state == state_fighting) {
    npc_combat_turn(c, row);
  } else if (state == state_at_home) {
    // A creature at home marks the dwelling for this tick and then acts as a normal one would.
    tick_flags.dwelling_flag = 1;
    creature_act(row);
  } else if (is_escaping_state(state)) {
    flee(c);
  } else {
    // Any state without a handler here falls back to normal.
    creature.state = state_normal;
  }
}

// With near 0 the first creature at home anywhere is returned. Otherwise it must be within
// HOME_NEAR in both axes: from (10, 10), one at (14, 6) counts and one at (15, 10) does not. Only
// creature entries are tested against 1500.
int find_home_dweller_near(int near, int x, int y) {
  for (int row = 0; row < kCrdataRows && crdata[row].TYPE != entry_empty; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_creature) continue;
    if (e.DATA > 1500) return 0;
    int c = live_row_of_entry(row);
    if (c < 0 || creature_table[c].state != state_at_home) continue;
    if (near == 0) return c;
    if (absolute(e.x - x) <= HOME_NEAR && absolute(e.y - y) <= HOME_NEAR) return c;
  }
  return 1000;
}
