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

// The whole job with scripted keys: the branch is taken from the pack, the
// optional bark skipped with ESC, and the pieces arrive graded and named by
// their material.
TEST_F(CraftAction, AJobTakesItsMaterialAndDeliversNamedPieces) {
  carry(thing(10, category_timber, "Pine branch"), 2);
  harness::RecordedWaits waits;
  harness::KeysWhenIdle keys({SDLK_ESCAPE, SDLK_RETURN, SDLK_RETURN, SDLK_RETURN});
  Tee(0, "Wooden cup");
  EXPECT_TRUE(harness::shown("You take the pine branch from your pack."));
  EXPECT_TRUE(harness::shown("Using birch bark is optional."));
  EXPECT_TRUE(harness::shown("You have made 3 "));
  EXPECT_EQ(carried("Pine branch"), 1) << "one branch was used";
  int cups = 0;
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    if (player_record.inventory_ids[slot] == 0) continue;
    ObjectRecord r{};
    get_object_record(&r, player_record.inventory_ids[slot]);
    const std::string name = r.ocdescr;
    if (name.size() >= 10 && name.compare(name.size() - 10, 10, "wooden cup") == 0) {
      cups += player_record.inventory_counts[slot];
      EXPECT_NE(name.find("pine branch"), std::string::npos) << "named by its material: " << name;
    }
  }
  EXPECT_EQ(cups, 3);
}

}  // namespace
