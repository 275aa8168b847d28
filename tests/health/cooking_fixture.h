// A fresh game on a local map for cooking: a fire or water placed beside the
// player, food carried, and what lies at the player's feet afterwards. Every
// skill roll is a critical failure, so each piece comes out of one grade.
#pragma once
#include <cstring>

#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/entry_kinds.h"
#include "core/platform.h"
#include "core/random.h"
#include "health/skill_codes.h"
#include "items/items_fixture.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

class CookingFixture : public ItemsTest {
 protected:
  CookingFixture() : ItemsTest(harness::Outward::recorded_only) {}
  void SetUp() override {
    ItemsTest::SetUp();
    seed_random(5);
    player_record.month = 7;
    build_terrain_table(player_record.month);
    harness::only_entries({});
    harness::unique_object(0, 0, "");
    wizard_success = skill_test_all_fumble;
  }

  // A food in unique row `row`: its type, weight of one and composition per 100 g.
  static int food(int row, int type, const char* name, float weight, int c, int f, int p, float per_lb = 0) {
    const int id = thing(row, category_food, name, weight);
    ObjectRecord& r = unique_object_table[row];
    r.ESINE = type;
    r.octype = 3;
    r.blunt = static_cast<uint8_t>(c);
    r.edge = static_cast<uint8_t>(f);
    r.point = static_cast<uint8_t>(p);
    r.PricePerLbs = per_lb;
    r.Price = per_lb * weight;
    return id;
  }
  static int pot(int row) {
    const int id = thing(row, category_container, "Pot", 1.0f);
    unique_object_table[row].ESINE = type_pot;
    unique_object_table[row].full_weight = 6.0f;
    return id;
  }
  static void fire_beside() { harness::place_entry(0, entry_fire, player_x, player_y + 1, 0, 200); }
  static void water_beside() { set_terrain(player_x + 1, player_y, terrain_water_244); }

  // The pieces lying at the player's feet as entries of the kind; the last one's object and ready time.
  static int pieces_at_feet(int kind, int* object = nullptr, int* ready_tick = nullptr) {
    int total = 0;
    for (const CrdataEntry& e : crdata) {
      if (e.TYPE != kind || e.x != player_x || e.y != player_y) continue;
      total += e.COUNT;
      if (object) *object = e.DATA;
      if (ready_tick) *ready_tick = e.Ready_Tick;
    }
    return total;
  }
  static ObjectRecord record(int id) {
    ObjectRecord r{};
    get_object_record(&r, id);
    return r;
  }
  // The player presses ESC once the first minute of the next task has passed;
  // the caller clears the hook (set_wait_hook(nullptr)) afterwards.
  static void escape_after_first_minute() {
    static bool pressed = false;
    static int start = 0;
    pressed = false;
    start = player_record.total_minutes;
    set_wait_hook([](int) {
      if (pressed || player_record.total_minutes == start) return;
      harness::type_ahead(SDLK_ESCAPE);  // seen by the activity's look at the keys
      pressed = true;
    });
  }
  static int carried(int id) {
    int total = 0;
    for (int slot = 0; slot < inventory_slot_count; ++slot)
      if (player_record.inventory_ids[slot] == id) total += player_record.inventory_counts[slot];
    return total;
  }
};
