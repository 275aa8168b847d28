// What the player knows of a plant after examining it with HERBLORE.
#pragma once
#include <cstdint>

#include "core/objects.h"

enum HerbInfoList : int {
  herb_list_raw_only = 0,       // effects boiling does not keep
  herb_list_any_form = 1,       // effects boiling keeps, or all when boiling adds none
  herb_list_unless_boiled = 2,  // effects boiling removes
  herb_list_boiled = 3,         // effects only the boiled plant has
  herb_list_topical = 4,        // effects on the skin
  herb_list_count = 5,
};
enum HerbEdibility : int {
  herb_edibility_none = 0,
  herb_not_edible = 1,
  herb_not_edible_raw = 2,
  herb_edible = 3,
};

constexpr int herb_info_list_size = 32;
constexpr int herb_info_text_size = 100;
struct HerbInfoLists {
  char texts[herb_list_count][herb_info_list_size][herb_info_text_size] = {};
  int counts[herb_list_count] = {};
  int edibility = herb_edibility_none;
  int total = 0;   // effects the item has, revealed or not, with its edibility
  int listed = 0;  // lines the window lists
};
// The lists of the last herb_information.
extern HerbInfoLists herb_info_lists;

// Fills the lists for a plant-knowledge row and the examined object; the number
// of listed lines (0 for no row).
int herb_information(int row, const ObjectRecord* object);
// The window's text, from the lists, in the word stream; mode 1 the plant is
// identified, 2 only this item, 0 neither.
void herb_information_text(const char* name, int mode);
// The window's top for a text of that height: 200, raised to end by 420 but
// never above 10.
int herb_window_top(int text_height);
// The "HERBLORE INFORMATION" window; waits for a key.
void show_herblore_information(const char* name, int mode);

// What lies at hand is recognised: every plant item of the inventory with the
// unidentified-name index, and every map entry of the kind within nine
// columns of the player whose plant has it, becomes identified.
void identify_inventory_plants(int index);
void identify_nearby_plants(int kind, int index);
