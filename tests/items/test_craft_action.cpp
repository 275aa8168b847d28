// One handcraft job from its definition entry.
#include <SDL.h>

#include <cstring>
#include <string>

#include "core/inventory.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items_fixture.h"
#include "world/terrain.h"

namespace {

class CraftAction : public ItemsTest {
 protected:
  CraftAction() : ItemsTest(harness::Outward::recorded_only) {}
  void SetUp() override {
    ItemsTest::SetUp();
    seed_random(7);
    player_record.month = 7;
    build_terrain_table(player_record.month);
    harness::only_entries({});
    harness::unique_object(0, 0, "");
    object_kind_table[5] = harness::object_named(category_tool, "Wooden cup");
    harness::write_file("diy_test.txt",
                        "[SUBMENU_START:utility article]\n"
                        ".Wooden cup. *CARPENTRY* (3) /20/\n"
                        "{Pine branch} [remove] [naming:original]\n"
                        "{Birch bark} [remove] [naming:original] [optional]\n"
                        "[SUBMENU_END:utility article]\n");
  }
  // The carried stacks of the object named so.
  static int carried(const char* name) {
    int total = 0;
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      const int id = player_record.inventory_ids[slot];
      if (id == 0) continue;
      ObjectRecord r{};
      get_object_record(&r, id);
      if (std::strcmp(r.ocdescr, name) == 0) total += player_record.inventory_counts[slot];
    }
    return total;
  }
};

TEST_F(CraftAction, AnUnknownEntryDoesNothing) {
  carry(thing(10, category_timber, "Pine branch"), 2);
  Tee(0, "Golden crown");
  EXPECT_TRUE(harness::shown("Object header not found"));
  EXPECT_EQ(carried("Pine branch"), 2);
}

}  // namespace
