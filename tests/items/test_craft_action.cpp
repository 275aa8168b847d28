// One handcraft job from its definition entry.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/inventory.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "items/craft_results.h"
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

// The whole job through the game loop with scripted keys: M, the submenu, the
// entry; the branch is taken from the pack and the pieces arrive named by
// their material, or "Mixed" when the optional bark went into them too.
TEST_F(CraftAction, ThroughTheLoopThePiecesArriveNamedByTheirMaterial) {
  struct Case {
    bool bark;
    SDLKey at_bark;  // ESC skips the optional row, ENTER takes the bark
    const char* made;
    const char* name;
  };
  const Case cases[] = {
      {false, SDLK_ESCAPE, "You have made 3 decent pine branch wooden cups.", "pine branch wooden cup"},
      {true, SDLK_RETURN, "You have made 3 decent mixed wooden cups.", "Mixed wooden cup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    carry(thing(10, category_timber, "Pine branch"), 2);
    if (c.bark) carry(thing(11, category_timber, "Birch bark"), 1);
    harness::RecordedWaits waits;
    harness::push_key(SDLK_m, KMOD_LSHIFT, 'M');
    harness::KeysWhenIdle keys({SDLK_u, SDLK_1, c.at_bark, SDLK_RETURN, SDLK_RETURN});
    game_loop_pass();
    EXPECT_TRUE(harness::shown("You take the pine branch from your pack."));
    EXPECT_TRUE(harness::shown(c.made));
    EXPECT_EQ(carried("Pine branch"), 1) << "one branch was used";
    EXPECT_EQ(carried("Birch bark"), 0);
    EXPECT_EQ(carried(c.name), 3);
  }
}

// ESC while the work goes on ends it, and what the job took goes back.
TEST_F(CraftAction, EscapeInTheTaskPutsTheMaterialBack) {
  carry(thing(10, category_timber, "Pine branch"), 2);
  harness::RecordedWaits waits;
  static bool pressed = false;
  pressed = false;
  // The task's first paced step is where the player presses ESC.
  set_wait_hook([](int) {
    if (!pressed) harness::type_ahead(SDLK_ESCAPE);
    pressed = true;
  });
  harness::push_key(SDLK_m, KMOD_LSHIFT, 'M');
  harness::KeysWhenIdle keys({SDLK_u, SDLK_1, SDLK_ESCAPE});
  game_loop_pass();
  set_wait_hook(nullptr);
  EXPECT_TRUE(harness::shown("Task aborted!"));
  EXPECT_EQ(carried("Pine branch"), 2);
  EXPECT_EQ(carried("pine branch wooden cup"), 0);
}

// Only materials with a word for their row's naming mode name the piece: the
// plain mode names by plants and a nail is none, so the branch named in full
// names the cup alone and nothing turns it "Mixed".
TEST_F(CraftAction, AMaterialWithoutAWordNeitherNamesNorMixes) {
  struct Material {
    int id;
    int mode;
  };
  const Material nail{thing(13, category_tool, "Iron nail"), naming_text_format};
  const Material branch{thing(10, category_timber, "Pine branch"), naming_full_name};
  struct Case {
    std::initializer_list<Material> materials;
    const char* name;
  };
  const Case cases[] = {
      {{nail}, "Wooden cup"},
      {{nail, branch}, "pine branch wooden cup"},
      {{branch, nail}, "pine branch wooden cup"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::memset(used_item_list, 0, sizeof used_item_list);
    int row = 0;
    for (const Material& m : c.materials) {
      used_item_list[row].code = 100 + row;
      used_item_list[row].naming_mode = static_cast<uint8_t>(m.mode);
      used_item_list[row].chosen = m.id;
      ++row;
    }
    ObjectRecord cup = object_kind_table[5];
    name_product_by_materials(&cup);
    EXPECT_STREQ(cup.ocdescr, c.name);
  }
}

// "Wooden cup of %s" by the last word of a block of wood would say the wood
// twice; another material still names the cup.
TEST_F(CraftAction, AMaterialTheNameAlreadyHoldsIsNotSaidAgain) {
  const struct {
    const char* material;
    const char* name;
  } cases[] = {
      {"Block of wood", "Wooden cup"},
      {"Birch burl", "Wooden cup of burl"},
  };
  for (const auto& c : cases) {
    std::memset(used_item_list, 0, sizeof used_item_list);
    used_item_list[0].code = 100;
    used_item_list[0].naming_mode = naming_last_word;
    std::snprintf(used_item_list[0].naming_text, sizeof used_item_list[0].naming_text, "%s", "Wooden cup of %s");
    used_item_list[0].chosen = thing(10, category_timber, c.material);
    ObjectRecord cup = object_kind_table[5];
    name_product_by_materials(&cup);
    EXPECT_STREQ(cup.ocdescr, c.name) << c.material;
  }
}

// What the job took from the ground goes back to the ground when ESC ends the work.
TEST_F(CraftAction, EscapeInTheTaskPutsGroundMaterialBack) {
  const int branch = thing(10, category_timber, "Pine branch");
  harness::only_entries({harness::entry(entry_item, player_x, player_y, branch, 2)});
  harness::RecordedWaits waits;
  static bool pressed = false;
  pressed = false;
  set_wait_hook([](int) {
    if (!pressed) harness::type_ahead(SDLK_ESCAPE);
    pressed = true;
  });
  harness::push_key(SDLK_m, KMOD_LSHIFT, 'M');
  harness::KeysWhenIdle keys({SDLK_u, SDLK_1, SDLK_RETURN, SDLK_ESCAPE, SDLK_ESCAPE});
  game_loop_pass();
  set_wait_hook(nullptr);
  EXPECT_TRUE(harness::shown("You take the pine branch from nearby."));
  EXPECT_TRUE(harness::shown("Task aborted!"));
  EXPECT_EQ(carried("pine branch wooden cup"), 0);
  EXPECT_EQ(carried("Pine branch"), 0);
  EXPECT_EQ(crdata[0].TYPE, entry_item);
  EXPECT_EQ(crdata[0].DATA, branch);
  EXPECT_EQ(crdata[0].COUNT, 2) << "the branch the job took lies on the ground again";
}

// Three patches asked for triple a "[patchwise]" row: 1.5 lbs each become
// 4.5; cancelling the collection leaves the pack as it was.
TEST_F(CraftAction, PatchesMultiplyThePatchwiseRows) {
  harness::write_file("diy_test2.txt",
                      ".Stake. *CARPENTRY* /20/ [patch:6]\n{Slender trunk} (2) #1.5# [remove] [patchwise]\n");
  object_kind_table[6] = harness::object_named(category_tool, "Stake");
  carry(thing(12, category_timber, "Slender trunk"), 9);
  harness::RecordedWaits waits;
  harness::KeysWhenIdle keys({SDLK_3, SDLK_RETURN, SDLK_ESCAPE, SDLK_ESCAPE, SDLK_ESCAPE});
  Tee(0, "Stake");
  EXPECT_TRUE(harness::shown("You need 4.50 Lbs of slender trunk."));
  EXPECT_TRUE(harness::shown("Canceled."));
  EXPECT_EQ(carried("Slender trunk"), 9);
}

}  // namespace
