// A fresh game on a local map for the hunter's and the fisher's work: a
// carcass or a skin beside the player, water and a workbench at hand, and
// the course events of each job recorded.
#pragma once
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/entry_kinds.h"
#include "core/platform.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "health/cooking_fixture.h"
#include "health/skill_codes.h"
#include "support/harness.h"
#include "wilderness/hide_work.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

// The cooking fixture's local map, pack builders and interruption, with the
// skill rolls left to chance.
class HideworkFixture : public CookingFixture {
 protected:
  harness::RecordedWaits waits;  // the work's minutes pass without pauses
  void SetUp() override {
    CookingFixture::SetUp();
    harness::copy_game_file("linedist.arr");  // the world's minutes look around the player
    seed_random(7);
    wizard_success = skill_test_off;
  }
  void TearDown() override { set_wait_hook(nullptr); }

  // A dead animal in live row 0 and its carcass at the player's feet.
  static CreatureRecord& carcass(const char* kind, int body_class, float weight, float average = 0) {
    CreatureRecord& c = harness::creature(0, body_class);
    std::strcpy(c.kind_name, kind);
    c.Paino = weight;
    c.Keskip = average > 0 ? average : weight;
    c.meat_yield = 0.45f;
    c.carcass_factor = 30.0f;
    c.kind_code = 612;
    harness::place_entry(5, entry_carcass, player_x, player_y, kCreatureReferenceBase);
    return c;
  }
  static int knife(int row = 20) {
    const int id = thing(row, category_weapon, "Knife", 0.5f);
    std::strcpy(unique_object_table[row].Skill, "DAGGER");
    carry(id);
    return id;
  }
  static void bench_beside() { set_terrain(player_x - 1, player_y, terrain_table_240); }
  // A skin in work in unique row `row`, carried.
  static int skin(int row, const char* animal, int type, int stage, int fur, float weight = 4.0f) {
    const int id = thing(row, category_carcass, "skin", weight);
    ObjectRecord& r = unique_object_table[row];
    std::snprintf(r.ocdescr, sizeof r.ocdescr, "%s-skin", animal);
    std::strcpy(r.Skill, animal);
    r.ESINE = type;
    r.Prot3 = static_cast<uint8_t>(stage);
    r.Prot2 = static_cast<uint8_t>(fur);
    r.octype = skin_fresh;
    r.Price = 20;
    r.PricePerLbs = 20 / weight;
    r.quality_bits = 0x80 | 3;
    carry(id);
    return id;
  }
  // The ids and counts of the pack, sorted, to compare packs whatever their order.
  static std::vector<std::pair<int, int>> pack() {
    std::vector<std::pair<int, int>> all;
    for (int slot = 0; slot < inventory_slot_count; ++slot)
      if (player_record.inventory_ids[slot] != 0)
        all.emplace_back(player_record.inventory_ids[slot], player_record.inventory_counts[slot]);
    std::sort(all.begin(), all.end());
    return all;
  }
  // The object of the first entry of the kind at the player's feet, 0 when none.
  static int at_feet(int kind, int* row_out = nullptr) {
    for (int row = 0; row < kCrdataRows; ++row) {
      const CrdataEntry& e = crdata[row];
      if (e.TYPE != kind || e.x != player_x || e.y != player_y) continue;
      if (row_out) *row_out = row;
      return e.DATA;
    }
    return 0;
  }
  // The carried item whose name is the text, 0 when none.
  static int carried_named(const char* name) {
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      const int id = player_record.inventory_ids[slot];
      if (id != 0 && std::strcmp(record(id).ocdescr, name) == 0) return id;
    }
    return 0;
  }
  static bool reported(int event) {
    const std::vector<int>& events = harness::course_actions_reported();
    return std::find(events.begin(), events.end(), event) != events.end();
  }
};
