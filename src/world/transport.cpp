// What travels with the player to the next map: followers that can keep up,
// the things on his square while he goes by boat, and creatures hidden there.
#include <cstdio>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/words.h"
#include "world/map_change.h"

// Set to 1 by each prepare_followers call that is not refused and to 0 when the player refuses;
// creature_swap prepares followers itself while it is 0.
int followers_prepared = 0;

namespace {

// An unreachable follower within this many cells of the player on both axes is named as staying
// behind; for example, dx 14 and dy 3 is named, but dx 15 is not.
constexpr int STAY_BEHIND_DISTANCE = 14;

// Turns the entry's DATA into a creature_table row; -1 means it names no live row.
int live_row_of_entry(const CrdataEntry& e) {
  int c = e.DATA - kCreatureReferenceBase;
  return c >= 0 && c < kLiveCreatureRows ? c : -1;
}

bool at_player(const CrdataEntry& e) { return e.x == player_x && e.y == player_y; }

// The next empty row of the transport list, or -1 when all 50 are taken.
int free_transport_row() {
  for (int i = 0; i < transport_slot_count; ++i) {
    if (player_record.transport_list[i].TYPE == entry_empty) return i;
  }
  return -1;
}

// The entry is cleared first so that fields not set here do not keep the previous occupant's
// values. The count is narrowed to 16 bits.
void carry(int slot, int type, int data, int count) {
  CrdataEntry& t = player_record.transport_list[slot];
  t = CrdataEntry{};
  t.TYPE = static_cast<uint8_t>(type);
  t.DATA = data;
  t.COUNT = static_cast<uint16_t>(count);
}

// Lists the player's square and every occupied entry on it, then waits on more_pause before the
// swap goes on.
void show_swap_debug(bool items_travel) {
  char line[96];
  std::snprintf(line, sizeof line, "creature_swap() PlayerX,Y: %d,%d", player_x, player_y);
  debug_message(line);
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE == entry_empty || !at_player(e)) continue;
    std::snprintf(line, sizeof line, "T: %d D: %d", e.TYPE, e.DATA);
    debug_message(line);
  }
  if (items_travel) debug_message("TRANSPORT ON");
  more_pause();
}

// Whether the entry's thing travels; a follower loses its come-along bit.
bool travels(const CrdataEntry& e, bool items_travel) {
  // Creatures travel from anywhere on the map; only the come-along bit set by prepare_followers
  // decides, and an entry with no live row never travels.
  if (e.TYPE == entry_creature) {
    int c = live_row_of_entry(e);
    return c >= 0 && (creature_table[c].follow_bits & behaviour_comes_along_bit) != 0;
  }
  // Every other kind must stand on the player's own square.
  if (!at_player(e)) return false;
  // Items go along only when the player moves by boat.
  if (e.TYPE == entry_item) return items_travel;
  return e.TYPE == entry_hidden_creature || e.TYPE == entry_travelling;
}

void move_to_transport(CrdataEntry& e, int slot) {
  if (e.TYPE == entry_creature) {
    int c = live_row_of_entry(e);
    // travels has already checked that c is a live row.
    CreatureRecord& creature = creature_table[c];
    creature.follow_bits = static_cast<uint8_t>(creature.follow_bits & ~behaviour_comes_along_bit);
    // An aggressive creature that is fighting stops before it leaves, so it has no opponent when
    // it is carried.
    if (is_aggressive(c) && creature.opponent != -1) npc_stop_fighting(c);
    // Stores the creature's source id rather than its live row, with a count of 1.
    carry(slot, entry_creature, creature_source_ids[c], 1);
  } else if (e.TYPE == entry_item) {
    carry(slot, entry_item, e.DATA, e.COUNT);
    if (debug_messages_on) {
      char line[160];
      std::snprintf(line, sizeof line, "Transporting %s.", item_name(e.DATA, e.COUNT, 0));
      debug_message(line);
    }
  } else if (e.TYPE == entry_hidden_creature) {
    // A hidden creature enters the list as an ordinary creature, keeping its DATA and COUNT.
    carry(slot, entry_creature, e.DATA, e.COUNT);
  } else {
    carry(slot, entry_travelling, e.DATA, e.COUNT);
  }
  // Marking the entry taken off keeps it from being picked up again. The row index comes from
  // pointer difference, so e must be an element of crdata.
  e.TYPE = entry_taken_off;
  note_crdata_row_changed(static_cast<int>(&e - crdata));
}

}  // namespace

// Boat travel lets items on the square come too. Every crdata entry is tested once, in order, so
// earlier rows take the free transport rows first.
void creature_swap() {
  bool items_travel = player_record.movement_mode == movement_by_boat;
  if (debug_messages_on) show_swap_debug(items_travel);
  // With ask 0 there is no prompt, so this always sets followers_prepared to 1.
  if (!followers_prepared) prepare_followers(0);
  bool left_behind = false;
  for (CrdataEntry& e : crdata) {
    if (!travels(e, items_travel)) continue;
    // The list holds 50; whatever does not fit stays here as it is.
    int slot = free_transport_row();
    // Each remaining traveller still rescans and fails; they all stay where they are, and only the
    // one message below reports them.
    if (slot < 0) {
      left_behind = true;
      continue;
    }
    move_to_transport(e, slot);
  }
  if (left_behind) show_message("!Not everything can come along; the rest stays behind here.");
}

// Recomputes the come-along bit for every creature entry with a live row. The bit is set only for
// followers that can reach the player, and cleared for all others, so a bit from an earlier call
// never lingers. Unreachable followers nearby are collected into the name list. Returns 0 only
// when the prompt is refused.
int prepare_followers(int ask) {
  name_list_clear();
  int listed = 0;
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_creature) continue;
    int c = live_row_of_entry(e);
    if (c < 0) continue;
    CreatureRecord& creature = creature_table[c];
    // The code treats a creature as a follower when companion_follow(c, 0) returns nonzero.
    bool follower = companion_follow(c, 0) != 0;
    if (follower && can_reach(c, player_x, player_y)) {
      creature.follow_bits = static_cast<uint8_t>(creature.follow_bits | behaviour_comes_along_bit);
      continue;
    }
    creature.follow_bits = static_cast<uint8_t>(creature.follow_bits & ~behaviour_comes_along_bit);
    if (follower && absolute(e.x - player_x) <= STAY_BEHIND_DISTANCE &&
        absolute(e.y - player_y) <= STAY_BEHIND_DISTANCE) {
      name_list_add(creature_name(c, 0));
      ++listed;
    }
  }
  // The prompt needs someone named, ask equal to 1 and debug messages on; otherwise the call
  // always succeeds.
  if (listed > 0 && ask == 1 && debug_messages_on) {
    char line[1100];
    // A name list longer than the buffer is cut off by snprintf.
    std::snprintf(line, sizeof line, "#%s will stay behind here.", name_list_text());
    show_message(line);
    if (!ask_yes_no("Are you sure to leave this area?")) {
      followers_prepared = 0;
      return 0;
    }
  }
  followers_prepared = 1;
  return 1;
}
