// Settlement buildings, layouts and their people on the map being built.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/entry_kinds.h"
#include "core/object_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/culture_codes.h"
#include "world/terrain.h"
#include "world/zoom_store.h"
#include "worldgen/local_map_builder.h"
#include "worldgen/settlements.h"
#include "worldgen_fixture.h"

namespace {

// Fixture for the settlement builders: each test starts from BuiltMapTest's fresh game on a 64 by
// 64 local map levelled at height 20, and the helpers read back the terrain plane and the creature
// entries that the builders under test write into local_map_buffer.
class Settlements : public BuiltMapTest {
 protected:
  void SetUp() override {
    BuiltMapTest::SetUp();
    flat(20);
  }
  void flat(int height) {
    ZoomMap_Clear();
    // memset stores the low byte of height in every cell, so only heights 0 to 255 come through
    // unchanged.
    std::memset(local_map_buffer.height_plane, height, sizeof local_map_buffer.height_plane);
  }
  void fresh(int culture) {
    flat(20);
    // Value-initialising the whole state before setting the culture keeps one round's settlement
    // from reaching into the next round's draws or placements.
    settlement_state = {};
    settlement_state.culture = culture;
  }
  // The planes are indexed row first, so y comes before x.
  int terrain(int x, int y) const { return local_map_buffer.terrain_plane[y][x]; }
  std::vector<CrdataEntry> creatures() const {
    std::vector<CrdataEntry> out;
    for (const CrdataEntry& e : local_map_buffer.entries)
      if (e.TYPE == entry_creature) out.push_back(e);
    return out;
  }
  int creatures_of(int kind) const {
    int n = 0;
    for (const CrdataEntry& e : creatures()) n += e.DATA == kind ? 1 : 0;
    return n;
  }
  int cells_of(int code) const {
    int n = 0;
    for (auto& row : local_map_buffer.terrain_plane)
      for (uint8_t c : row) n += c == code ? 1 : 0;
    return n;
  }
};

TEST_F(Settlements, TheStampFitsOnlyLevelDryEmptyGround) {
  struct Case {
    const char* what;
    int x, y;  // a cell changed before the fit, relative to the square
    int height;
    int code;
    bool fits;
  };
  const Case cases[] = {
      {"level empty ground", 0, 0, 20, terrain_ground, true},
      {"a low cell the building leaves empty", 14, 14, 6, terrain_ground, false},
      {"uneven ground under the walls", 1, 1, 21, terrain_ground, false},
      {"a tree where a wall goes", 2, 0, 20, terrain_pine, false},
      {"a tree where the stamp is empty", 14, 0, 20, terrain_pine, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    flat(20);
    clear_stamp();
    // Only the 4 by 4 corner carries walls; the rest of the stamp keeps what clear_stamp left. The
    // cases at offset 14 therefore probe the empty part, where a low cell still blocks the fit but
    // a tree does not.
    for (int r = 0; r < 4; ++r)
      for (int col = 0; col < 4; ++col) building_stamp[r][col] = terrain_big_rock;
    local_map_buffer.height_plane[10 + c.y][10 + c.x] = static_cast<uint8_t>(c.height);
    local_map_buffer.terrain_plane[10 + c.y][10 + c.x] = static_cast<uint8_t>(c.code);
    EXPECT_EQ(paste_stamp(10, 10, paste_fit) == 0, c.fits);
    EXPECT_EQ(terrain(11, 11) == terrain_big_rock, c.fits);
  }
}

TEST_F(Settlements, NearTheRightAndBottomEdgesNothingPastTheMapIsTouched) {
  clear_stamp();
  std::memset(building_stamp, terrain_big_rock, sizeof building_stamp);
  // At 55,55 the full stamp crosses the right and bottom edges, so the fit check returns 1.
  // paste_patch still returns 0 and writes only the cells inside the map, up to 63,63, leaving
  // 54,54 as ground.
  EXPECT_EQ(paste_stamp(55, 55, paste_fit), 1);
  EXPECT_EQ(paste_stamp(55, 55, paste_patch), 0);
  EXPECT_EQ(terrain(63, 63), terrain_big_rock);
  EXPECT_EQ(terrain(54, 54), terrain_ground);
  flat(20);
  // Both builders are started three cells from the corner; the test passes as long as nothing
  // beyond row or column 63 is written.
  build_storehouse(61, 61, 3);
  build_kota(61, 61, 3);
  for (int i = 0; i < 20; ++i) {
    Spot s = random_edge_spot();
    EXPECT_TRUE(s.x >= 0 && s.x < 64 && s.y >= 0 && s.y < 64);
  }
}

TEST_F(Settlements, ASecondBuildingNeverOverlapsTheFirst) {
  for (int round = 0; round < 10; ++round) {
    fresh(culture_driikilainen);
    Spot first = build_storehouse(20, 20, 4);
    // The tests read an x of 0 as no building placed, so the later comparisons need both builds to
    // have succeeded.
    ASSERT_NE(first.x, 0);
    uint8_t before[64][64];
    std::memcpy(before, local_map_buffer.terrain_plane, sizeof before);
    Spot second = build_storehouse(20, 20, 4);
    ASSERT_NE(second.x, 0);
    EXPECT_FALSE(second.x == first.x && second.y == first.y);
    // Only cells that were already built on are compared: the second house may take over plain
    // ground but must leave every cell of the first unchanged.
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        if (before[y][x] != terrain_ground) {
          EXPECT_EQ(terrain(x, y), before[y][x]) << x << "," << y;
        }
  }
}

TEST_F(Settlements, ASizeOneStorehouseIsAThreeByFourHouse) {
  // The returned spot is the top-left corner that was asked for, and the house is 3 cells wide and
  // 4 tall. Its door sits in the middle of the bottom wall with a road cell below it, and column
  // 13 stays ground.
  Spot s = build_storehouse(10, 10, 1);
  ASSERT_EQ(s.x, 10);
  const int expected[5][3] = {
      {terrain_north_west_corner, terrain_northern_wall, terrain_north_east_corner},
      {terrain_western_wall, terrain_inside_of_a_building, terrain_eastern_wall},
      {terrain_western_wall, terrain_inside_of_a_building, terrain_eastern_wall},
      {terrain_south_west_corner, terrain_door, terrain_south_east_corner},
      {terrain_ground, terrain_road, terrain_ground},
  };
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(terrain(10 + c, 10 + r), expected[r][c]) << r << "," << c;
  EXPECT_EQ(terrain(13, 11), terrain_ground);
}

TEST_F(Settlements, KotasOfEachSize) {
  struct Case {
    int size;
    int side;  // outer square
    int door_row, door_column;
    int keep_row, keep_column;
    int framework;  // row and column of the framework; 0 none
  };
  // For example, size 3 gives side 5, so n is 4, the corners lie at 10 and 14, and the doorway is
  // at column 12, row 14.
  const Case cases[] = {{0, 2, 1, 2, 1, 3, 0}, {1, 3, 1, 2, 1, 3, 1}, {2, 4, 2, 3, 2, 4, 1}, {3, 5, 4, 2, 5, 2, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    fresh(culture_kuikka_tribe);
    Spot s = build_kota(10, 10, c.size);
    ASSERT_EQ(s.x, 10);
    int n = c.side - 1;
    EXPECT_EQ(terrain(10, 10), terrain_kota_north_west_corner);
    EXPECT_EQ(terrain(10 + n, 10), terrain_kota_north_east_corner);
    EXPECT_EQ(terrain(10, 10 + n), terrain_kota_south_west_corner);
    EXPECT_EQ(terrain(10 + n, 10 + n), terrain_kota_south_east_corner);
    EXPECT_EQ(terrain(10 + c.door_column, 10 + c.door_row), terrain_kota_doorway);
    // build_kota leaves a keep-clear cell on the map, while NoCellIsLeftKeptClear expects the full
    // layouts to leave none.
    EXPECT_EQ(terrain(10 + c.keep_column, 10 + c.keep_row), terrain_keep_clear);
    if (c.framework > 0) {
      EXPECT_EQ(terrain(10 + c.framework, 10 + c.framework), terrain_framework);
    }
    // Only kotas of size 2 and up place creatures.
    EXPECT_EQ(creatures().empty(), c.size < 2);
  }
}

TEST_F(Settlements, PensHoldTheCulturesAnimals) {
  struct Case {
    int culture;
    int first_kind;  // 0: the first pen stays empty
  };
  // A forester's first pen stays empty, while an owl tribe's holds at least two reindeer. In both,
  // the second pen holds two to four dogs.
  for (Case c : {Case{culture_forester, 0}, Case{culture_owl_tribe, creature_kind_reindeer}}) {
    SCOPED_TRACE(c.culture);
    for (int round = 0; round < 10; ++round) {
      fresh(c.culture);
      build_pen(5, 5, 3);
      int first = static_cast<int>(creatures().size());
      if (c.first_kind == 0) {
        EXPECT_EQ(first, 0);
      } else {
        EXPECT_EQ(creatures_of(c.first_kind), first);
        EXPECT_GE(first, 2);
      }
      build_pen(30, 30, 3);
      int dogs = creatures_of(creature_kind_dog);
      EXPECT_GE(dogs, 2);
      EXPECT_LE(dogs, 4);
    }
  }
}

// The animals a first pen may hold by the culture's three choices; the
// second pen holds dogs.
TEST_F(Settlements, FirstPensDrawFromTheCulturesThreeChoices) {
  struct Case {
    int culture;
    std::set<int> first_kinds;
  };
  const Case cases[] = {
      {culture_foreigner, {creature_kind_dog, creature_kind_pig, creature_kind_sheep}},
      {culture_kaumolainen, {creature_kind_pig, creature_kind_sheep}},
      {culture_driikilainen, {creature_kind_cow, creature_kind_pig, creature_kind_sheep}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.culture);
    std::set<int> seen;
    for (int round = 0; round < 30; ++round) {
      fresh(c.culture);
      build_pen(5, 5, 3);
      for (const CrdataEntry& e : creatures())
        if (e.DATA != creature_kind_bull && e.DATA != creature_kind_ram) seen.insert(e.DATA);
      build_pen(30, 30, 3);
      int second = 0;
      for (const CrdataEntry& e : creatures()) {
        // Creatures of the pen built at 30,30 stand at x 32, while those of the pen at 5,5 stand
        // at x 7, so x alone separates the two pens.
        if (e.x != 32) continue;
        ++second;
        EXPECT_EQ(e.DATA, creature_kind_dog);
      }
      EXPECT_GE(second, 2);
    }
    // Thirty rounds are expected to draw every choice at least once, so seen must equal the set
    // exactly.
    EXPECT_EQ(seen, c.first_kinds);
  }
}

TEST_F(Settlements, HouseholdsStayWithinTheirNumbers) {
  for (int round = 0; round < 200; ++round) {
    fresh(culture_rozadev);
    place_household(10, 10);
    EXPECT_LE(creatures_of(creature_kind_rozadev_warrior), 4);
    EXPECT_LE(creatures_of(creature_kind_woman), 3);
    fresh(culture_kaumolainen);
    place_household(10, 10);
    for (int kind : {creature_kind_woman, creature_kind_child, creature_kind_elder})
      EXPECT_LE(creatures_of(kind), 3) << kind;
    EXPECT_LE(creatures_of(creature_kind_woodsman) + creatures_of(creature_kind_peasant), 3);
    // Every member of a Kaumolainen household built at 10,10 stands on 12,12.
    for (const CrdataEntry& e : creatures()) EXPECT_TRUE(e.x == 12 && e.y == 12);
    fresh(culture_kaumolainen);
    place_village_wanderers();
    EXPECT_EQ(creatures_of(creature_kind_adventurer), 0);
    EXPECT_LE(creatures_of(creature_kind_sage), 1);
    fresh(culture_rozadev);
    place_village_wanderers();
    EXPECT_EQ(creatures_of(creature_kind_sage), 0);  // no sage lives among raiders
  }
}

// Every draw showing the same number d, a household holds as many of each kind
// as the kind has chances above d (a man is a woodsman when d lies below 50).
TEST_F(Settlements, HouseholdMembersByTheirFallingChances) {
  // Counts the chances that lie above d. For example, d 40 with 90 65 40 gives 2, since 40 < 40 is
  // false.
  const auto above = [](std::initializer_list<int> chances, int d) {
    int n = 0;
    for (int chance : chances) n += d < chance ? 1 : 0;
    return n;
  };
  for (int d = 0; d < 100; ++d) {
    SCOPED_TRACE(testing::Message() << "d " << d);
    fresh(culture_kaumolainen);
    {
      // While this object lives, every random draw returns d. The block ends it before the checks
      // and before the next household is built.
      harness::ScriptedRandom same(std::vector<int>(200, d));
      place_household(10, 10);
    }
    const int men = above({90, 65, 40}, d);
    // With d 50, the men count is 2 from 90 and 65, and since d is not below 50 both become
    // peasants. This matches row {50, 0, 2, ...} of the table below.
    EXPECT_EQ(creatures_of(creature_kind_woodsman), d < 50 ? men : 0);
    EXPECT_EQ(creatures_of(creature_kind_peasant), d < 50 ? 0 : men);
    EXPECT_EQ(creatures_of(creature_kind_woman), above({90, 60, 30}, d));
    EXPECT_EQ(creatures_of(creature_kind_child), above({70, 50, 30}, d));
    EXPECT_EQ(creatures_of(creature_kind_elder), above({60, 40, 20}, d));
    fresh(culture_rozadev);
    {
      harness::ScriptedRandom same(std::vector<int>(200, d));
      place_household(10, 10);
    }
    EXPECT_EQ(creatures_of(creature_kind_rozadev_warrior), above({90, 65, 40, 15}, d));
    EXPECT_EQ(creatures_of(creature_kind_woman), above({90, 60, 30}, d));
  }
  // A few draws counted by hand from the chances: men 90 65 40, women 90 60 30,
  // children 70 50 30, elders 60 40 20, Rozadev warriors 90 65 40 15.
  const struct {
    int d, woodsmen, peasants, women, children, elders, warriors;
  } counted[] = {
      {0, 3, 0, 3, 3, 3, 4},  {15, 3, 0, 3, 3, 3, 3}, {40, 2, 0, 2, 2, 1, 2},
      {50, 0, 2, 2, 1, 1, 2}, {89, 0, 1, 1, 0, 0, 1}, {90, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : counted) {
    SCOPED_TRACE(testing::Message() << "every draw " << c.d);
    fresh(culture_kaumolainen);
    {
      harness::ScriptedRandom same(std::vector<int>(200, c.d));
      place_household(10, 10);
    }
    EXPECT_EQ(creatures_of(creature_kind_woodsman), c.woodsmen);
    EXPECT_EQ(creatures_of(creature_kind_peasant), c.peasants);
    EXPECT_EQ(creatures_of(creature_kind_woman), c.women);
    EXPECT_EQ(creatures_of(creature_kind_child), c.children);
    EXPECT_EQ(creatures_of(creature_kind_elder), c.elders);
    fresh(culture_rozadev);
    {
      harness::ScriptedRandom same(std::vector<int>(200, c.d));
      place_household(10, 10);
    }
    EXPECT_EQ(creatures_of(creature_kind_rozadev_warrior), c.warriors);
  }
}

TEST_F(Settlements, VillageLayouts) {
  for (int round = 0; round < 10; ++round) {
    fresh(culture_driikilainen);
    layout_village(culture_driikilainen);
    bool craftsman = false;
    for (const CrdataEntry& e : creatures())
      craftsman = craftsman || (e.DATA == creature_kind_craftsman && e.x == 6 && e.y == 43);
    EXPECT_TRUE(craftsman);
    std::string pool = workshop_pool(culture_driikilainen);
    // Each workshop code found on the map must have its letter in the culture's pool, counted from
    // 'a' for terrain_armory along the codes up to terrain_metalsmith.
    for (int code = terrain_armory; code <= terrain_metalsmith; ++code)
      if (cells_of(code) > 0) {
        EXPECT_NE(pool.find(static_cast<char>('a' + code - terrain_armory)), std::string::npos) << code;
      }

    fresh(culture_vagabond);
    layout_village(culture_vagabond);
    // A vagabond village is a single kota, with no house corners and no fence.
    EXPECT_EQ(cells_of(terrain_kota_north_west_corner), 1);
    EXPECT_EQ(cells_of(terrain_north_west_corner), 0);
    EXPECT_EQ(cells_of(terrain_fence), 0);
  }
}

TEST_F(Settlements, FortifiedVillagesAreClosedWithTheirGate) {
  struct Case {
    int culture;
    int wall;
    int gate_x[3], gate_y[3];
  };
  const Case cases[] = {{culture_driikilainen, terrain_big_rock, {61, 62, 63}, {32, 32, 32}},
                        {culture_rozadev, terrain_fence, {32, 32, 32}, {1, 2, 3}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.culture);
    fresh(c.culture);
    layout_fortified_village(c.culture);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(terrain(c.gate_x[i], c.gate_y[i]), terrain_road);
    for (int i = 2; i <= 61; ++i) {
      for (auto [x, y] : {std::pair{2, i}, std::pair{61, i}, std::pair{i, 2}, std::pair{i, 61}}) {
        // Of each gate's three road cells, only one lies on the ring (61,32 or 32,2), and checking
        // the first two gate cells covers it on either side.
        bool gate = (x == c.gate_x[0] && y == c.gate_y[0]) || (x == c.gate_x[1] && y == c.gate_y[1]);
        if (!gate) {
          EXPECT_EQ(terrain(x, y), c.wall) << x << "," << y;
        }
      }
    }
  }
}

TEST_F(Settlements, NoCellIsLeftKeptClear) {
  for (int culture = 0; culture <= culture_forester; ++culture) {
    SCOPED_TRACE(culture);
    // Each culture up to culture_forester is tried with all three layouts, so every one of them
    // must replace every keep-clear cell it stamps.
    for (auto layout : {layout_village, layout_settlement, layout_fortified_village}) {
      fresh(culture);
      layout(culture);
      EXPECT_EQ(cells_of(terrain_keep_clear), 0);
    }
  }
  fresh(0);
  // The camp is built from a cleared state with culture 0 and must both clear its keep cells and
  // place Rozadev warriors.
  build_camp();
  EXPECT_EQ(cells_of(terrain_keep_clear), 0);
  EXPECT_GT(creatures_of(creature_kind_rozadev_warrior), 0);
}

}  // namespace
