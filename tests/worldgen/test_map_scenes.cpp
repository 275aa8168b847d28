// Scenes, encounter groups and world events laid on the map being built.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "core/entry_kinds.h"
#include "core/object_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/terrain.h"
#include "world/zoom_store.h"
#include "worldgen/local_map_builder.h"
#include "worldgen/scenes.h"
#include "worldgen/worldgen.h"
#include "worldgen_fixture.h"

namespace {

// Every test here works in this world cell; SetUp stores it in local_map_build, and the known-map
// test saves and loads the zoom map under it.
constexpr int cell_x = 1200;
constexpr int cell_y = 640;

class MapScenes : public BuiltMapTest {
 protected:
  void SetUp() override {
    BuiltMapTest::SetUp();
    local_map_build.world_x = cell_x;
    local_map_build.world_y = cell_y;
  }
  // Copies the buffer's entries of one TYPE in stored order, so kinds can be compared in sequence;
  // with no match the vector is empty.
  std::vector<CrdataEntry> entries_of(int type) const {
    std::vector<CrdataEntry> out;
    for (const CrdataEntry& e : local_map_buffer.entries)
      if (e.TYPE == type) out.push_back(e);
    return out;
  }
  int terrain(int x, int y) const { return local_map_buffer.terrain_plane[y][x]; }
};

TEST_F(MapScenes, EverySceneItemNameNamesAKind) {
  // Each item of scenes 3 and 5 must resolve, with its own exact flag, to a kind above 0.
  for (int scene : {3, 5})
    for (const SceneItem& item : scene_items(scene))
      EXPECT_GT(find_kind_by_name(item.name, item.exact), 0) << item.name;
}

TEST_F(MapScenes, TheBuildingSiteIsLaidCellByCellWithItsTimber) {
  make_scene_5();
  struct Cell {
    int x, y, code;
  };
  const Cell cells[] = {
      {28, 17, terrain_north_west_corner},    {37, 27, terrain_shutter},      {31, 21, terrain_ground},
      {37, 29, terrain_inside_of_a_building}, {32, 20, terrain_eastern_wall}, {39, 27, terrain_north_east_corner}};
  for (const Cell& c : cells) EXPECT_EQ(terrain(c.x, c.y), c.code) << c.x << "," << c.y;
  for (const SceneItem& item : scene_items(5)) {
    bool found = false;
    // An item counts as laid when an entry on its cell has a COUNT from count to count +
    // extra_below: count 10 with extra_below 5 accepts 10 to 15.
    for (const CrdataEntry& e : entries_of(entry_item))
      if (e.x == item.x && e.y == item.y && e.COUNT >= item.count && e.COUNT < item.count + item.extra_below + 1)
        found = true;
    EXPECT_TRUE(found) << item.name << " at " << item.x << "," << item.y;
  }
}

TEST_F(MapScenes, TheFenceDriftsEastWithAPitAtTheMiddleRow) {
  // The fence is random, so it is rebuilt twenty times on a cleared map.
  for (int round = 0; round < 20; ++round) {
    ZoomMap_Clear();
    make_scene_2();
    int previous = -1;
    for (int y = 16; y <= 47; ++y) {
      int found = -1;
      // found ends as the easternmost non-ground column of the row.
      for (int x = 0; x < 64; ++x)
        if (terrain(x, y) != terrain_ground) found = x;
      ASSERT_GE(found, 16);
      if (previous >= 0) {
        // Row by row the fence stays in its column or steps one column east.
        EXPECT_TRUE(found == previous || found == previous + 1);
      }
      previous = found;
      bool pit = terrain(found, y) == terrain_hole_in_the_ground;
      bool trap = false;
      // Pit terrain and a trap_pit entry on the same cell must come together.
      for (const CrdataEntry& e : entries_of(entry_trap))
        if (e.x == found && e.y == y && e.DATA == trap_pit) trap = true;
      EXPECT_EQ(pit, trap);
      // Row 32 always holds the pit.
      if (y == 32) {
        EXPECT_TRUE(pit);
      }
      if (!pit) {
        EXPECT_EQ(terrain(found, y), terrain_fence);
      }
    }
  }
}

TEST_F(MapScenes, TheShelterStandsOnItsSquareWithFirewood) {
  // Each cell is a byte, so memset fills the plane with pine; the scene must clear the square from
  // 26 to 29 to ground, save the shelter at (28, 28).
  std::memset(local_map_buffer.terrain_plane, terrain_pine, sizeof local_map_buffer.terrain_plane);
  make_scene_3();
  for (int y = 26; y <= 29; ++y)
    for (int x = 26; x <= 29; ++x) EXPECT_EQ(terrain(x, y), x == 28 && y == 28 ? terrain_shelter : terrain_ground);
  bool firewood = false;
  for (const CrdataEntry& e : entries_of(entry_item))
    if (e.x == 26 && e.y == 26 && e.COUNT == 30) firewood = true;
  EXPECT_TRUE(firewood);
}

TEST_F(MapScenes, ASceneOnAKnownMapOverwritesTheStoredCells) {
  // A birch map is stored first, so the scene is laid on a map already saved.
  std::memset(local_map_buffer.terrain_plane, terrain_birch, sizeof local_map_buffer.terrain_plane);
  ASSERT_TRUE(save_zoommap(cell_x, cell_y, 1));
  harness::write_file("RNDHOUSE.DAT", "CONIFEREOUS#\nSCENE3\n0\n7\n");
  rndhouse_main(cell_x, cell_y, 0);
  // The shelter replaces the stored cell at (28, 28), while (10, 10) keeps its birch.
  ASSERT_EQ(load_zoommap(cell_x, cell_y), zoom_loaded);
  EXPECT_EQ(terrain(28, 28), terrain_shelter);
  EXPECT_EQ(terrain(10, 10), terrain_birch);
}

// Helpers write group_habit into the shared creature_templates and make columns 0 to 31 water_183,
// the rest ground.
class Encounters : public MapScenes {
 protected:
  void kind_habit(int kind, int habit) { creature_templates[kind].group_habit = static_cast<uint8_t>(habit); }
  void half_lake() {
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        local_map_buffer.terrain_plane[y][x] = static_cast<uint8_t>(x < 32 ? terrain_water_183 : terrain_ground);
  }
};

TEST_F(Encounters, ASolitaryKindComesAloneAGroupThreeToNineInTheCentre) {
  // Habit 1 must give one creature, and habit 2 three to nine of that kind inside rows and columns
  // 16 to 47.
  kind_habit(creature_kind_bear, 1);
  kind_habit(creature_kind_wolf, 2);
  for (int round = 0; round < 30; ++round) {
    ZoomMap_Clear();
    Encounter(creature_kind_bear);
    EXPECT_EQ(entries_of(entry_creature).size(), 1u);
    ZoomMap_Clear();
    Encounter(creature_kind_wolf);
    std::vector<CrdataEntry> group = entries_of(entry_creature);
    EXPECT_GE(group.size(), 3u);
    EXPECT_LE(group.size(), 9u);
    for (const CrdataEntry& e : group) {
      EXPECT_EQ(e.DATA, creature_kind_wolf);
      EXPECT_TRUE(e.x >= 16 && e.x <= 47 && e.y >= 16 && e.y <= 47) << e.x << "," << e.y;
    }
  }
}

TEST_F(Encounters, LandAnimalsKeepToLandInSummerAndMayStandOnWinterIce) {
  ASSERT_TRUE(terrain_freezes(terrain_water_183));
  kind_habit(creature_kind_elk, 2);
  struct Case {
    int month;
    bool ice_allowed;
  };
  // In July no elk may stand on the water half in any round; in January at least one must, on the
  // ice, in some round, since on_ice gathers over the rounds.
  for (Case c : {Case{7, false}, Case{1, true}}) {
    player_record.month = static_cast<uint8_t>(c.month);
    bool on_ice = false;
    for (int round = 0; round < 30; ++round) {
      ZoomMap_Clear();
      half_lake();
      Encounter(creature_kind_elk);
      for (const CrdataEntry& e : entries_of(entry_creature)) on_ice = on_ice || e.x < 32;
    }
    EXPECT_EQ(on_ice, c.ice_allowed) << "month " << c.month;
  }
}

TEST_F(Encounters, TwoWorldEventsGiveTwoGroupsAndAStagedOneNone) {
  kind_habit(creature_kind_bear, 1);
  kind_habit(creature_kind_lynx, 1);
  kind_habit(creature_kind_fox, 1);
  // Writes an entry_group row for the test's cell, with the kind in DATA and the flag in Extra.
  auto event = [](int row, int kind, int extra) {
    world_crdata[row] = {};
    world_crdata[row].TYPE = entry_group;
    world_crdata[row].x = cell_x;
    world_crdata[row].y = cell_y;
    world_crdata[row].DATA = kind;
    world_crdata[row].Extra = static_cast<uint8_t>(extra);
  };
  event(3, creature_kind_bear, 0);
  event(70, creature_kind_lynx, 1);
  event(90, creature_kind_fox, extra_group_staged);
  Siirra_Maailma_Tapahtumat();
  std::vector<int> kinds;
  for (const CrdataEntry& e : entries_of(entry_creature)) kinds.push_back(e.DATA);
  // Unstaged events give one creature each, in row order; the staged one gives none, yet all three
  // rows become entry_deleted.
  EXPECT_EQ(kinds, (std::vector<int>{creature_kind_bear, creature_kind_lynx}));
  for (int row : {3, 70, 90}) EXPECT_EQ(world_crdata[row].TYPE, entry_deleted);
}

TEST(WildernessEncounter, ZoomingIntoAnEncounterBuildsItsGroup) {
  map_change_test::OnWorldMap world(1000, 700);
  // The builder hook is set to null before zooming in.
  set_local_map_builder(nullptr);
  creature_templates[creature_kind_wolf].group_habit = 2;
  player_record.month = 7;
  terrain_map(1, creature_kind_wolf);
  ASSERT_EQ(load_zoommap(1000, 700), zoom_loaded);
  int wolves = 0;
  for (const CrdataEntry& e : local_map_buffer.entries)
    wolves += e.TYPE == entry_creature && e.DATA == creature_kind_wolf;
  EXPECT_GE(wolves, 3);
  EXPECT_LE(wolves, 9);
}

}  // namespace
