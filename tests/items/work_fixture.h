// A fresh game on a local map for timed work with tools and materials: the
// object kinds, the terrain of July, the line-of-sight table the creatures'
// turns need, and the game-course events the work reports.
#pragma once
#include <vector>

#include "core/course_events.h"
#include "core/object_kinds.h"
#include "core/random.h"
#include "items/items_fixture.h"
#include "world/terrain.h"

class WorkTest : public ItemsTest {
 protected:
  WorkTest() : ItemsTest(harness::Outward::recorded_only) {}
  void SetUp() override {
    ItemsTest::SetUp();
    seed_random(7);
    player_record.month = 7;
    build_terrain_table(player_record.month);
    define_built_in_kinds();
    harness::only_entries({});
    harness::copy_game_file("linedist.arr");
  }
  // The events of the work: the map queries of its minutes aside.
  static std::vector<int> work_events() {
    std::vector<int> out;
    for (int e : harness::course_actions_reported())
      if (e != course_local_map_query) out.push_back(e);
    return out;
  }
  // How many of the object the pack holds.
  static int carried_of(int id) {
    int n = 0;
    for (int slot = 0; slot < inventory_slot_count; ++slot)
      if (player_record.inventory_ids[slot] == id) n += player_record.inventory_counts[slot];
    return n;
  }
};
