// A level local map with the message files, the built-in object kinds and
// every skill roll scripted: a test draws the roll results it wants.
#pragma once
#include <gtest/gtest.h>
#include <strings.h>

#include <cstring>
#include <vector>

#include "core/debug_console.h"
#include "core/inventory.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/timed_activity.h"
#include "health/skill_codes.h"
#include "screen/notes.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "support/step_fixture.h"
#include "world/terrain.h"

class Woodcraft : public ::testing::Test {
 protected:
  harness::FreshGame game_{harness::Outward::recorded_only};
  harness::RecordedWaits waits_;
  void SetUp() override {
    harness::creature_map();
    harness::copy_game_file("NOTES.STD");
    load_notes();
    player_record.month = 7;
    build_terrain_table(player_record.month);
    define_built_in_kinds();
    player_record.strength = 12;
    wizard_success = skill_test_random;
  }
  void TearDown() override { wizard_success = skill_test_off; }

  // A carried unique tool in unique row `row`: its type code, skill and sub-kind.
  static int carry_tool(int row, int category, const char* name, int type, const char* skill = "tuntematon",
                        int sub_kind = 0) {
    const int id = harness::unique_object(row, category, name);
    ObjectRecord& r = unique_object_table[row];
    r.ESINE = type;
    r.SPECIAL = static_cast<uint8_t>(sub_kind);
    r.WT = 2;
    std::strncpy(r.Skill, skill, sizeof r.Skill - 1);
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      if (player_record.inventory_ids[slot] != 0) continue;
      player_record.inventory_ids[slot] = id;
      player_record.inventory_counts[slot] = 1;
      return slot;
    }
    return -1;
  }
  // Draws giving the values, then plain zeros for whatever the time that passes draws.
  static harness::Draws then_quiet(std::initializer_list<std::pair<int, int>> values) {
    harness::Draws draws = harness::draws_giving(values);
    draws.insert(draws.end(), 200000, 0);
    return draws;
  }
  // The carried pieces of the named kind.
  static int carried(const char* name) {
    int total = 0;
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      if (player_record.inventory_ids[slot] == 0) continue;
      ObjectRecord r{};
      get_object_record(&r, player_record.inventory_ids[slot]);
      if (strcasecmp(r.ocdescr, name) == 0) total += player_record.inventory_counts[slot];
    }
    return total;
  }
  static int kind_id(const char* name) { return find_kind_by_name(name, 1); }
  // The count of the item entries of the named kind at (x, y).
  static int lying(const char* name, int x, int y) {
    int total = 0;
    for (const CrdataEntry& e : crdata) {
      if (e.TYPE != entry_item || e.x != x || e.y != y) continue;
      ObjectRecord r{};
      get_object_record(&r, e.DATA);
      if (strcasecmp(r.ocdescr, name) == 0) total += e.COUNT;
    }
    return total;
  }
};
