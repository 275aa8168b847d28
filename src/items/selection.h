// The selection dialog: the one window in which the player chooses things on a
// map square, in the pack or on a creature, page by page with a letter key per
// entry, one entry or several with counts, narrowed to one category or not.
// The chosen counts stay in selection_list for the caller to walk.
#pragma once
#include <cstdint>

#include "items/selection_codes.h"

constexpr int selection_rows = 500;
constexpr int selection_message_size = 1024;
constexpr int selection_title_size = 100;

// Where an entry's items are.
enum SelectionSource : int {
  source_ground = 1,   // an item entry of crdata
  source_carried = 2,  // a slot of the player's inventory or of a creature's carried items
};

struct SelectionEntry {
  int32_t source;
  int32_t index;  // the crdata row, or the carried slot
  int32_t object_id;
  int32_t count;
  int32_t chosen;  // how many are chosen; 0 none
  uint8_t blocked;
  uint8_t reason_worn;
  uint8_t reason_wear_conflict;
  uint8_t reason_in_use;
  uint8_t reason_wrong_type;
  uint8_t reason_not_worn;
};

// The list shown (used rows first, without gaps; object id 0 ends it) and the
// whole unsorted list of the call, so that a narrowed view can be widened again.
extern SelectionEntry selection_list[selection_rows];
extern SelectionEntry selection_all[selection_rows];
// The last refusal of the dialog, without its message-class character.
extern char selection_message[selection_message_size];

// What the dialog remembers of the last call in which something was chosen, so
// that the same command reopens there once; {} as at start.
struct SelectionMemory {
  char title[selection_title_size] = "undefined";
  int page_start = 0;
  int cursor = 0;
  int filter = 0;
};
extern SelectionMemory selection_memory;

// The category heading: "Weapons" ... "Plants", "Preferred types" for a set of
// categories (negative), "" for the rest.
const char* item_category_name(int category);
// 1 when the filter admits the category: 0 all, a category its own, a
// negative value the categories of its bits.
int filter_admits(int filter, int category);
// The key letter of list index i: a..z then A..Z, again from a after 52.
char selection_key(int index);

// The row marks of the dialog.
void draw_usage_bar_at(int x, int y, const struct ObjectRecord* record);
void draw_in_use_marks_at(int x, int y, const struct ObjectRecord* record);
// "<1 lbs", "1 lb" or "%d lbs" for count items, in a scratch text.
const char* weight_text(int object_id, int count);
// The 'i' command's look at one carried item; slot 1000 does nothing.
void examine_item(int slot);

// The chooser of an item for a category: select_inventory_item with only that
// category admitted; the slot, or a negative result.
int select_inventory_item_of_type(const char* title, const char* verb, int category);

// Containers: 2 pots, bowls and category 3, 1 bags and filled things, 0 none.
int container_class(const struct ObjectRecord* record);
int container_is_empty(const struct ObjectRecord* record);

// Every run-time value of the dialog back to its start.
void reset_selection_state();
