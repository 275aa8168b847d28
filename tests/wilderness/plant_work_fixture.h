// The player on a flat local map with a screen for timed work, the plants of
// a small flora file, and builders of plant kinds and patches.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "items/items_fixture.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "wilderness/wilderness.h"

// Items test prepared for plant work: a creature map with no entries, day 10 of month 6, skill
// rolls decided by one draw each, and a flora file of seven plants. The tests build the kinds of
// these plants with plant().
class PlantWork : public ItemsTest {
 protected:
  // recorded_only is the default; the farming loop passes recorded_and_shown so that its screens
  // are drawn.
  explicit PlantWork(harness::Outward outward = harness::Outward::recorded_only) : ItemsTest(outward) {}
  harness::RecordedWaits waits;
  void SetUp() override {
    ItemsTest::SetUp();
    harness::creature_map();
    harness::only_entries({});
    player_record.month = 6;
    player_record.day = 10;
    player_record.day_counter = 500;
    // One draw decides each skill roll: random_below(4).
    wizard_success = skill_test_random;
    harness::write_file("flora_test.txt",
                        ".Barley. :42: (10) [grain] [thresh]\n[NAME:barley][SEED_VOLUME:handful][SEED_QUANTITY:3]\n\n"
                        ".Bilberry. :42: (3) [berry]\n[NAME:bilberry]\n\n"
                        ".Sedge. :42: (3) [grass]\n[NAME:sedge][LEAF_VOLUME:bunch]\n\n"
                        ".Chanterelle. :42: (3) [mushroom]\n[NAME:chanterelle]\n\n"
                        ".Bare. :42: (3) [grass]\n[NAME:bare]\n\n"
                        ".Turnip. :42: (3) [root]\n[NAME:turnip][ROOT_USE:flour]\n\n"
                        ".Flax. :42: (3) [flower]\n[NAME:flax][FLOWER_VOLUME:pinch][FLOWER_QUANTITY:2]\n\n");
  }
  // The defaults describe a grain plant named Barley. plant() copies each number into one byte of
  // the record.
  struct Kind {
    const char* name = "Barley";
    int type = type_grain_plant;
    int sprout = 5, wither = 9, mature = 60, quantity = 1, patch_size = 10;
  };
  // A plant kind in unique row `row` (or, with kind_row, in the kind table); its id.
  static int plant(const Kind& k, int row, bool kind_row = false) {
    // Each numeric field of the kind is cast to uint8_t, so values above 255 wrap modulo 256.
    // Skill gets the lower-case name, e.g. "barley" for the default.
    ObjectRecord r = harness::object_named(category_plant, k.name);
    r.ESINE = k.type;
    copy_text(r.Skill, sizeof r.Skill, lower_copy(k.name));
    r.squeeze = static_cast<uint8_t>(k.sprout);
    r.warmth = static_cast<uint8_t>(k.wither);
    r.tear = static_cast<uint8_t>(k.mature);
    r.Prot2 = static_cast<uint8_t>(k.quantity);
    r.Prot1 = static_cast<uint8_t>(k.patch_size);
    r.WT = 0.5f;
    // A kind row is returned as its bare row number, while a unique row gives an id offset by
    // kUniqueIdBase.
    if (kind_row) {
      object_kind_table[row] = r;
      return row;
    }
    unique_object_table[row] = r;
    return kUniqueIdBase + row;
  }
  // The default square 231, 230 is one step east of the player's usual 230, 230. The Extra byte
  // carries the patch's state.
  static int patch(int kind, int count, int extra, int x = 231, int y = 230) {
    const int row = harness::place_entry(0, entry_field, x, y, kind, count);
    crdata[row].Extra = static_cast<uint8_t>(extra);
    return row;
  }
  static int knife() {
    const int id = thing(40, category_weapon, "Knife");
    copy_text(unique_object_table[40].Skill, sizeof unique_object_table[40].Skill, "DAGGER");
    unique_object_table[40].ESINE = type_knife;
    return carry(id);
  }
  // Seeds the generator so that its first random_below(n) gives value: the
  // roll of a timed work, whose minutes draw freely afterwards.
  static void first_draw(int n, int value) {
    // Seeds 1, 2, … are tried until random_below(n) returns the value. A value that
    // random_below(n) never gives keeps this loop searching forever.
    for (int seed = 1;; ++seed) {
      seed_random(seed);
      if (random_below(n) != value) continue;
      // The probe used up the draw, so the same seed is set again to make the next random_below(n)
      // repeat it.
      seed_random(seed);
      return;
    }
  }
  static int shovel() {
    const int id = thing(41, category_tool, "Shovel", 4.0f);
    unique_object_table[41].ESINE = type_shovel_310;
    return carry(id);
  }
  static int grain(int row, const char* name, int type, float lbs, int count, const char* plant_name = "Barley") {
    const int id = thing(row, category_food, name, lbs);
    unique_object_table[row].ESINE = type;
    copy_text(unique_object_table[row].Skill, sizeof unique_object_table[row].Skill, plant_name);
    carry(id, count);
    return id;
  }
  static int pot(int row = 42, const char* name = "Clay pot") {
    const int id = thing(row, category_container, name, 1.0f);
    unique_object_table[row].full_weight = 8.0f;
    return carry(id);
  }
  static void grinding_stones() {
    const int stone = thing(43, category_tool, "Grinding stone", 10.0f);
    unique_object_table[43].ESINE = type_stone;
    // The stones are a pair lying on square 230, 230, not carried.
    harness::only_entries({harness::entry(entry_item, 230, 230, stone, 2)});
  }
  // Every carried piece of the objects whose name holds the word.
  static int carried_named(const char* word) {
    int total = 0;
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      const int id = player_record.inventory_ids[slot];
      if (id == 0) continue;
      ObjectRecord r{};
      get_object_record(&r, id);
      if (std::string(r.ocdescr).find(word) != std::string::npos) total += player_record.inventory_counts[slot];
    }
    return total;
  }
};
