// Choosing and taking the item for one requirement row: the best fitting item
// near the player or in the pack is found by itself, or the player picks one;
// tools are only marked, counted materials reserved on the ground or taken out
// of the pack, weighed materials cut from pack items by weight.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items/selection.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/templates.h"
#include "screen/words.h"

namespace {

// The inventory mark bit of a slot taken for the row being resolved.
constexpr uint8_t taken_for_row_bit = 0x01;
// A ground entry's reservation is kept in its one-byte Extra.
constexpr int most_reserved_per_entry = 255;
// Taking at least the need divided by this counts as enough of a weighed material.
constexpr float weighed_enough_factor = 1.1f;

// Index 0 collects the names of things taken from nearby ground, index 1 those from the pack
// (note_taken_item lists 1 and 2); taken_counts holds how many names each has.
char taken_names[2][taken_name_rows][taken_name_size];
int taken_counts[2];

// A source of req_source_none means no item has been found for the row yet.
struct Candidate {
  int source = req_source_none;
  int object_id = 0;
  int available = 0;
  int index = -1;  // crdata row or inventory slot
};

// The format receives the text and then two ints; nothing is built unless debug messages are on.
void debug_line(const char* format, const char* text, int a = 0, int b = 0) {
  if (!debug_messages_on) return;
  char line[300];
  std::snprintf(line, sizeof line, format, text, a, b);
  debug_message(line);
}

// The player's own square and the eight squares around it.
bool near_player(int x, int y) { return absolute(x - player_x) <= 1 && absolute(y - player_y) <= 1; }

// Rows with a piece limit but no count, weighed rows, containers and these codes are never filled
// automatically: the player always picks.
bool must_be_chosen_by_player(const RequirementRow& r) {
  if (r.max_pieces != 0 && r.count == 0) return true;
  if (r.weight != 0 || r.container) return true;
  return r.code == req_water || r.code == req_kota_cover || r.code == req_tying_equipment || r.code == req_rope;
}

// The checks run in this order: spoiled (octype 255) and in-use items are refused with a message,
// then the requirement code, then the wildcard spec on the displayed name; a container's vessel is
// judged only when the row has no spec.
int item_fits(const ObjectRecord& item, int row) {
  const RequirementRow& r = requirement_list[row];
  if (item.octype == 255) {
    show_message("!The chosen item is spoiled beyond usage!");
    return 0;
  }
  if (item_in_use(&item)) {
    show_message("!The chosen item is currently in use!");
    return 0;
  }
  if (item_meets_requirement(r.code, item)) return 1;
  if (r.spec[0]) return wildcard_match(r.spec, record_name_without_quality(&item));
  if (item.Sailio != 0) {
    ObjectRecord vessel;
    get_object_record(&vessel, item.Sailio);
    return item_meets_requirement(r.code, vessel);
  }
  return 0;
}

void search_ground(int row, Candidate& best, int& best_s, int& best_g) {
  for (int i = 0; i < kCrdataRows; ++i) {
    const CrdataEntry& e = crdata[i];
    if (e.TYPE != entry_item || !near_player(e.x, e.y)) continue;
    // A reserved entry is only logged here; the next test skips it together with every other entry
    // that has an activity.
    if (e.Activity == activity_reserved)
      debug_line("rejected: %s data #%d (chosen already)", item_name(e.DATA, 1, 0), i);
    if (e.Activity != activity_none) continue;
    debug_line("check: %s data #%d", item_name(e.DATA, 1, 0), i);
    ObjectRecord item;
    get_object_record(&item, e.DATA);
    // better_candidate raises best_s and best_g as it goes, so each later item must beat
    // everything found before it.
    if (!ground_item_fits(&item, row) || !better_candidate(&item, row, &best_s, &best_g)) continue;
    best = {req_source_ground, e.DATA, e.COUNT, i};
  }
}

// Runs after the ground search with the same best values, so a pack item replaces a ground one
// only when it is strictly better.
void search_inventory(int row, Candidate& best, int& best_s, int& best_g) {
  if (debug_messages_on) {
    char line[100];
    std::snprintf(line, sizeof line, "start_invsearch laatu:%d hyvyys:%d", best_g, best_s);
    debug_message(line);
  }
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    const int id = player_record.inventory_ids[slot];
    // Slots already marked for the row being resolved are skipped.
    if (id == 0 || (player_record.inventory_marks[slot] & taken_for_row_bit)) continue;
    if (!inventory_item_fits(slot, row)) continue;
    ObjectRecord item;
    get_object_record(&item, id);
    // What the player wears is never cut up or used up unasked: the choice
    // the player is offered refuses it too.
    if (item.state_flags & kMarkWorn) continue;
    if (!better_candidate(&item, row, &best_s, &best_g)) continue;
    best = {req_source_inventory, id, player_record.inventory_counts[slot], slot};
  }
}

// The player picks the item; 1 chosen, or the row's result when none was.
int player_choice(int row, Candidate& chosen, int* result) {
  RequirementRow& r = requirement_list[row];
  report_taken_items();
  show_requirement_list(row);
  show_requirement_hint(row);
  int filter = requirement_selection_filter(r.code);
  for (;;) {
    message_line_count = 0;
    if (r.optional) {
      char line[300];
      std::snprintf(line, sizeof line, ":Using %s is optional. Press [ESC] to skip the item selection.",
                    lower_copy(r.name));
      show_message(line);
    }
    const int slot = select_inventory_item("Select required equipment", "use", SEL_NO_WORN | SEL_NO_IN_USE, filter, 0);
    // The filter the player last set in the dialog carries over to the next try.
    filter = selection_memory.filter;
    if (slot < 0) {
      if (r.optional || r.code == req_cutting_weapon_or_hand) {
        *result = 1;
      } else {
        show_message(slot == SEL_NOTHING ? out_of_items_text("use") : "!Canceled.");
        *result = -1;
      }
      return 0;
    }
    if (inventory_item_fits(slot, row)) {
      chosen = {req_source_inventory, player_record.inventory_ids[slot], player_record.inventory_counts[slot], slot};
      return 1;
    }
    message_context.item = player_record.inventory_ids[slot];
    char line[400];
    fill_percent_s(line, sizeof line, msg("RAWMAT_INVALID"), lower_copy(r.name));
    show_message(line);
  }
}

// A tool already in the hand is used there, not taken from the pack.
const char* taken_from_key(const Candidate& c) {
  if (c.source != req_source_inventory) return "REQ_NEARBY";
  ObjectRecord r;
  get_object_record(&r, c.object_id);
  return (r.state_flags & (kMarkWielded1 | kMarkWielded2)) ? "REQ_HELD" : "REQ_INV";
}

void show_with_name(const char* key, int object_id, int count) {
  char name[300];
  copy_text(name, sizeof name, with_the(item_name_count(object_id, count, 1)));
  // With an empty name nothing is shown.
  if (name[0] == '\0') return;
  char line[400];
  fill_percent_s(line, sizeof line, msg(key), name);
  show_message(line);
}

// Ground items stay where they lie, their reserved count in Extra (at most 255); pack items leave
// the slot now. Need 5 with 3 held: take 3, a row with a set count drops to 2, and 0 is returned.
// An asked count becomes exactly what was taken, and 1 is returned.
int take_counted(RequirementRow& r, const Candidate& c, int need, bool asked) {
  int take = 0;
  if (c.source == req_source_ground) {
    CrdataEntry& e = crdata[c.index];
    take = e.COUNT < need ? e.COUNT : need;
    if (take > most_reserved_per_entry) take = most_reserved_per_entry;
    e.Extra = static_cast<uint8_t>(take);
    note_taken_item(with_the(item_name_count(c.object_id, take, 1)), 1);
  } else {
    const int held = player_record.inventory_counts[c.index];
    take = held < need ? held : need;
    note_taken_item(with_the(item_name_count(c.object_id, take, 1)), 2);
    remove_from_slot(c.index, take);
  }
  if (take == 0) {
    show_message(msg("REQ_MORE"));
    return 0;
  }
  if (asked) {
    r.count = take;
  } else if (r.count != 0) {
    r.count -= take;
  }
  RequirementRow used = r;
  used.count = take;
  used.chosen = c.object_id;
  add_used_item(used);
  if (asked) return 1;
  return need - take == 0 ? 1 : 0;
}

// Whole pieces go first and one always stays in the slot to be cut: need 10, WT 3, 5 held gives
// ceil(3.33)=4 pieces, 3 removed whole (9), and the last 1 cut from the container's contents.
int take_weighed(RequirementRow& r, const Candidate& c, float need_weight) {
  const int slot = c.index;
  ObjectRecord piece;
  get_object_record(&piece, c.object_id);
  const int held = player_record.inventory_counts[slot];
  float taken = 0;
  if (held > 1 && need_weight > piece.WT && piece.WT > 0) {
    const int pieces = static_cast<int>(std::ceil(need_weight / piece.WT));
    const int whole = held <= pieces ? held - 1 : pieces - 1;
    remove_from_slot(slot, whole);
    taken = static_cast<float>(whole) * piece.WT;
    taken += reduce_container_contents(slot, need_weight - taken);
  } else {
    taken = reduce_container_contents(slot, need_weight);
  }
  // Ten percent short still counts: need 10 with 9.2 taken gives 10 - 10.12 <= 0, so the row is
  // done.
  need_weight = need_weight - weighed_enough_factor * taken <= 0 ? 0 : need_weight - taken;
  RequirementRow used = r;
  used.chosen = c.object_id;
  used.weight = taken;
  add_used_item(used);
  if (need_weight <= 0) return 1;
  // When short, only the remaining weight stays in the row for the next choice.
  r.weight -= taken;
  show_message(msg("REQ_MORE"));
  return 0;
}

}  // namespace

int ground_item_fits(const ObjectRecord* item, int row) { return item ? item_fits(*item, row) : 0; }

int inventory_item_fits(int slot, int row) {
  if (slot < 0 || slot >= inventory_slot_count) return 0;
  load_object(player_record.inventory_ids[slot]);
  return item_fits(current_object, row);
}

// A higher suitability always wins, even with a lower grade; an equal suitability needs a strictly
// higher grade; a lower one never wins.
int better_candidate(const ObjectRecord* item, int row, int* best_suitability, int* best_grade) {
  const int s = tool_suitability(requirement_list[row].tool_class, *item);
  debug_line("paras_tarvike %s-hyvyys: %d", item->ocdescr, s);
  if (s < *best_suitability) return 0;
  const int g = quality_grade(item);
  if (g <= *best_grade && s <= *best_suitability) return 0;
  *best_suitability = s;
  *best_grade = g;
  return 1;
}

void note_taken_item(const char* text, int list) {
  // An empty text or a list outside 1..2 clears both lists; report_taken_items uses this to reset.
  if (!text || !text[0] || list < 1 || list > 2) {
    taken_counts[0] = taken_counts[1] = 0;
    return;
  }
  int& n = taken_counts[list - 1];
  copy_text(taken_names[list - 1][n], taken_name_size, text);
  // When the list is full, each new name overwrites its last row.
  if (n < taken_name_rows - 1) ++n;
}

const char* taken_items_text(int list) {
  // One static buffer serves every call, so each result holds only until the next call.
  static char joined[taken_name_rows * (taken_name_size + 6)];
  joined[0] = '\0';
  if (list < 1 || list > 2) return joined;
  const int n = taken_counts[list - 1];
  for (int i = 0; i < n; ++i) {
    if (i > 0 && i < taken_name_rows - 1) append_text(joined, sizeof joined, i == n - 1 ? " and " : ", ");
    append_text(joined, sizeof joined, taken_names[list - 1][i]);
  }
  return joined;
}

void report_taken_items() {
  const char* keys[] = {"REQ_NEARBY", "REQ_INV"};
  for (int list = 1; list <= 2; ++list) {
    if (taken_counts[list - 1] == 0) continue;
    char line[taken_name_rows * (taken_name_size + 6) + 200];
    fill_percent_s(line, sizeof line, msg(keys[list - 1]), taken_items_text(list));
    show_message(line);
  }
  // The lists are cleared after reporting, so each name is reported once.
  note_taken_item("", 0);
}

int select_requirement_item(int row) {
  // Returns 1 when the row is met, 0 when only part of it was, -1 when cancelled or the row is out
  // of range; a skipped optional row returns the 1 set by player_choice.
  if (row < 0 || row >= requirement_rows) return -1;
  RequirementRow& r = requirement_list[row];
  int need = r.count;
  const float need_weight = r.weight;
  int best_s = 0, best_g = 0;
  Candidate c;
  if (!must_be_chosen_by_player(r)) {
    // Messages stay muted only during the automatic search, and their earlier state comes back
    // afterwards.
    const uint8_t was_muted = messages_muted;
    messages_muted = 1;
    search_ground(row, c, best_s, best_g);
    search_inventory(row, c, best_s, best_g);
    messages_muted = was_muted;
  }
  if (c.source == req_source_none) {
    int result = -1;
    if (!player_choice(row, c, &result)) return result;
  }
  debug_line(c.source == req_source_ground ? "paras datastash: %s" : "paras invstash: %s",
             item_name(c.object_id, 1, 0));
  bool asked = false;
  // A row with neither count nor weight asks the count from what the candidate has; 0 cancels, and
  // more than max_pieces is cut down to max_pieces.
  if (r.weight == 0 && need == 0) {
    int n = AskCount(c.available);
    if (n == 0) return -1;
    if (n > r.max_pieces) {
      char line[200];
      std::snprintf(line, sizeof line, "!%d pieces at a time is the maximum. Selecting %d pieces.", r.max_pieces,
                    r.max_pieces);
      show_message(line);
      n = r.max_pieces;
    }
    r.count = need = n;
    asked = true;
  }
  // The reservation keeps the same item from being chosen for a later row: the ground entry is
  // marked reserved, the pack slot gets the row bit.
  if (c.source == req_source_ground) {
    crdata[c.index].Activity = activity_reserved;
  } else {
    player_record.inventory_marks[c.index] |= taken_for_row_bit;
    ObjectRecord item;
    get_object_record(&item, c.object_id);
    // A pot is wanted empty: what it carries is poured out as it is taken.
    if ((r.code == req_pot || r.code == req_cooking_pot) && item.Sailio != 0 && !item_meets_requirement(r.code, item)) {
      reduce_container_contents(c.index, 1000.0f);
      // The id is read again because emptying the pot can change what the slot holds.
      c.object_id = player_record.inventory_ids[c.index];
    }
  }
  r.chosen = c.object_id;
  r.source = static_cast<uint8_t>(c.source);
  // Items that are not used up are only marked; with fewer available than the count, the count
  // shrinks by what is available and 0 is returned.
  if (!r.remove) {
    const int take = c.available < r.count ? c.available : r.count;
    show_with_name(taken_from_key(c), c.object_id, take);
    if (c.available >= r.count) return 1;
    r.count -= c.available;
    return 0;
  }
  if (r.weight == 0) return take_counted(r, c, need, asked);
  return take_weighed(r, c, need_weight);
}

// Gathers matching ground entries within radius of (x, y) until the count is met; a carcass is
// recorded by its row, but only one on the centre square returns at once.
int find_ground_requirement_item(int row, int x, int y, int radius) {
  if (row < 0 || row >= requirement_rows) return 0;
  RequirementRow& r = requirement_list[row];
  int need = r.count;
  for (int i = 0; i < kCrdataRows; ++i) {
    CrdataEntry& e = crdata[i];
    if (absolute(e.x - x) > radius || absolute(e.y - y) > radius) continue;
    if (r.code == req_carcass && e.TYPE == entry_carcass) {
      show_message("Ok. There's a carcass beside you.");
      r.chosen = i;
      if (e.x == x && e.y == y) return 1;
      continue;
    }
    if (e.TYPE != entry_item) continue;
    ObjectRecord item;
    get_object_record(&item, e.DATA);
    if (!item_meets_requirement(r.code, item) &&
        !(r.spec[0] && wildcard_match(r.spec, record_name_without_quality(&item))))
      continue;
    if (r.remove) e.Activity = activity_reserved;
    // Need 5 with an entry of 3 reserves 3 and leaves a need of 2; a next entry of 4 reserves 2
    // and becomes the chosen row.
    if (e.COUNT <= need) {
      need -= e.COUNT;
      if (r.remove)
        e.Extra = static_cast<uint8_t>(e.COUNT > most_reserved_per_entry ? most_reserved_per_entry : e.COUNT);
    } else {
      if (r.remove) e.Extra = static_cast<uint8_t>(need > most_reserved_per_entry ? most_reserved_per_entry : need);
      need = 0;
    }
    if (need == 0) {
      r.chosen = i;
      return 1;
    }
  }
  // A carcass seen off the centre square has still set chosen, so the search counts as found.
  return r.chosen != 0 ? 1 : 0;
}
