// The result tally of one craft job: how many pieces of each grade were made,
// what capped them, and how the products are placed and reported.
#pragma once
#include <cstdint>

#include "core/objects.h"

constexpr int craft_text_size = 1024;

struct CraftQualityList {
  int32_t counts[6];       // pieces per grade 1..5; index 0 unused
  uint8_t no_quality;      // every piece counts as grade 3
  uint8_t tool_limit;      // 1..5
  uint8_t material_limit;  // 1..5
  uint8_t tool_limited;
  uint8_t material_limited;
  int32_t preparation_minutes;
  uint8_t plain_names;     // the result phrase has no quality words
  uint8_t quality_hidden;  // the products' quality is not marked known
  uint8_t grade_gap;       // re-working: the allowed drop of grade; 0 not re-working
  ObjectRecord original;
  uint8_t lowered;
  ObjectRecord result;
  char done_text[craft_text_size];   // instead of the mode's template when not empty
  char ready_text[craft_text_size];  // instead of the ready line's format when not empty
};

// Where deliver_craft_results puts the products.
enum CraftDelivery : int {
  delivery_ground = 1,
  delivery_inventory = 2,
  delivery_cooking_to_prepare = 3,
  delivery_cooking_ground = 4,
  delivery_crafting_to_prepare = 5,
};

// Clears the tally; both limits 5, or with use_limits 1 the grades of the last
// tool and material ratings.
void init_quality_list(CraftQualityList* tally, int use_limits);
void set_quality_list_result(CraftQualityList* tally, const ObjectRecord* record);
void set_quality_list_original(CraftQualityList* tally, int grade_gap, const ObjectRecord* record);
// Counts one made piece of grade 1..5, capped by the limits and the original.
void add_craft_result(CraftQualityList* tally, int grade);
// Creates, places and reports the products; x, y for the ground modes.
void deliver_craft_results(CraftQualityList* tally, int mode, int x, int y);
// "a fine bowl", "2 fine, 1 decent and 3 crude bowls", "3 bowls"...
const char* describe_craft_results(int object_id, const CraftQualityList* tally);
// The grade of one piece by skill level and roll result 0..3; 0 for another roll.
int craftquality(int skill_level, int roll);
// The yield of a skin by its grade: less for grades 1 and 2.
float skinning_grade_factor(int grade, float value);
// Names the product after the materials of the rows that name it ("Mixed"
// when they differ); sets its un_id mark when it got a name.
void name_product_by_materials(ObjectRecord* product);
