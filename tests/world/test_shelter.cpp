// The shelter test and the warmth of cells, on a small hut.
#include <gtest/gtest.h>

#include <cstring>

#include "core/crdata.h"
#include "core/player_record.h"
#include "support/builders.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/shelter.h"
#include "world/terrain_codes.h"

namespace {

constexpr int X0 = 220, Y0 = 220;  // north-west corner of the hut's walls

class Shelter : public testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};

  // Each test starts at -20 outdoors on the zoomed map; the tests that need another temperature
  // set it themselves.
  void SetUp() override {
    std::strcpy(player_record.map_name, "ZOOMMAP");
    player_record.outdoor_temperature = -20;
    // Open ground from 15 cells before the corner to 20 cells after, so every hut built here
    // stands on plain ground.
    for (int y = Y0 - 15; y <= Y0 + 20; ++y)
      for (int x = X0 - 15; x <= X0 + 20; ++x) set_terrain(x, y, terrain_ground);
  }
  // Walls round an inside of w x h cells of floor; the fireplace with a fire
  // in its north-west inside corner.
  void hut(int w = 3, int h = 3, bool fireplace = true) {
    // x2 and y2 are the east and south walls, one cell past a w x h inside.
    int x2 = X0 + w + 1, y2 = Y0 + h + 1;
    for (int x = X0; x <= x2; ++x) set_terrain(x, Y0, terrain_northern_wall), set_terrain(x, y2, terrain_southern_wall);
    for (int y = Y0; y <= y2; ++y) set_terrain(X0, y, terrain_western_wall), set_terrain(x2, y, terrain_eastern_wall);
    // The corners are set last, so they replace the wall codes laid at the ends of each wall.
    set_terrain(X0, Y0, terrain_north_west_corner), set_terrain(x2, Y0, terrain_north_east_corner),
        set_terrain(X0, y2, terrain_south_west_corner), set_terrain(x2, y2, terrain_south_east_corner);
    for (int y = Y0 + 1; y < y2; ++y)
      for (int x = X0 + 1; x < x2; ++x) set_terrain(x, y, terrain_inside_of_a_building);
    if (fireplace) {
      set_terrain(X0 + 1, Y0 + 1, terrain_fireplace);
      // The fire entry in row 0 on the fireplace cell is the room's only heat source.
      add_entry(0, entry_fire, X0 + 1, Y0 + 1);
    }
  }
  static void add_entry(int row, int type, int x, int y) { harness::place_entry(row, type, x, y); }
};

TEST_F(Shelter, HutWithABurningFireplace) {
  hut();
  // Koko, Lampo and open_door_count are globals set by the same call: 9 inside cells of the 3 x 3
  // room, and a heat of 80, the figure heat_source_at gives a fire on a fireplace.
  EXPECT_EQ(shelter_indoor_temperature(X0 + 2, Y0 + 2), 3);
  EXPECT_EQ(Koko, 9u);
  EXPECT_EQ(Lampo, 80u);
  EXPECT_EQ(open_door_count, 0);
  EXPECT_EQ(indoor_temperature, 23);  // 80 / 3 - 3, truncated from 23.67
}

TEST_F(Shelter, OpenDoorLetsTheColdIn) {
  hut();
  set_terrain(X0 + 2, Y0 + 4, terrain_open_door);
  EXPECT_EQ(shelter_indoor_temperature(X0 + 2, Y0 + 2), 3);
  EXPECT_EQ(open_door_count, 1);
  EXPECT_EQ(indoor_temperature, 13);  // base -3 - 10
}

// Without a fireplace the room temperature comes from the outdoor bands alone. By the cases: 20
// and up gives t - 5, from 0 up to just below 20 gives t + 2 (19.5 gives 21), below 0 down to -10
// gives 0, below -10 down to -25 gives -3, and -26 gives -5.
TEST_F(Shelter, RoomTemperatureByOutdoorBands) {
  hut(3, 3, false);
  struct Case {
    float t;
    int indoor;
  } cases[] = {{25, 20},   {20, 15}, {19.5f, 21},  {5, 7},    {0, 2},
               {-0.5f, 0}, {-10, 0}, {-10.5f, -3}, {-25, -3}, {-26, -5}};
  for (const Case& c : cases) {
    player_record.outdoor_temperature = c.t;
    // An enclosed room without a heat source gives 1.
    EXPECT_EQ(shelter_indoor_temperature(X0 + 2, Y0 + 2), 1);
    EXPECT_EQ(indoor_temperature, c.indoor) << c.t;
  }
  // An open door takes ten off, but never below the outdoor temperature.
  set_terrain(X0 + 2, Y0 + 4, terrain_open_door);
  // The band value 7 minus 10 for the door would be -3, which is below the outdoor 5, so 5 is
  // kept.
  player_record.outdoor_temperature = 5;
  shelter_indoor_temperature(X0 + 2, Y0 + 2);
  EXPECT_EQ(indoor_temperature, 5);
}

TEST_F(Shelter, AGapLeavesTheRoomOpen) {
  hut();
  // X0 + 4 is the east wall of a 3-wide hut; a single cell of ground there lets the fill out, so
  // the result and the room temperature are both 0.
  set_terrain(X0 + 4, Y0 + 2, terrain_ground);
  EXPECT_EQ(shelter_indoor_temperature(X0 + 2, Y0 + 2), 0);
  EXPECT_EQ(indoor_temperature, 0);
}

TEST_F(Shelter, StandingInTheDoorwayStopsTheFillAtOnce) {
  hut();
  // Y0 + 4 is the south wall, and the start cell is the open door itself, so no inside cell is
  // counted and no temperature is set, yet the result is 1.
  set_terrain(X0 + 2, Y0 + 4, terrain_open_door);
  EXPECT_EQ(shelter_indoor_temperature(X0 + 2, Y0 + 4), 1);
  EXPECT_EQ(Koko, 0u);
  EXPECT_EQ(indoor_temperature, 0);
}

// A ring of kota wall and corner codes round the middle cell still gives 0, so none of these codes
// closes a room.
TEST_F(Shelter, KotaWallsNeverEnclose) {
  for (int x = X0; x <= X0 + 4; ++x)
    set_terrain(x, Y0, terrain_kota_western_wall), set_terrain(x, Y0 + 4, terrain_kota_south_west_corner);
  for (int y = Y0; y <= Y0 + 4; ++y)
    set_terrain(X0, y, terrain_kota_north_west_corner), set_terrain(X0 + 4, y, terrain_kota_northern_wall);
  EXPECT_EQ(shelter_indoor_temperature(X0 + 2, Y0 + 2), 0);
}

// Heat 80 over one cell, minus the base -3 of -20 outdoors, gives 77.
TEST_F(Shelter, ARoomOfOneCellDividesItsHeatByOne) {
  hut(1, 1);  // the fireplace fills the whole inside
  EXPECT_EQ(shelter_indoor_temperature(X0 + 1, Y0 + 1), 3);
  EXPECT_EQ(Koko, 1u);
  EXPECT_EQ(indoor_temperature, 77);
}

TEST_F(Shelter, HeatOfFiresAndEmbers) {
  struct Case {
    int code, type;
    int heat;
  } cases[] = {{terrain_ground, entry_fire, 100},
               {terrain_fireplace, entry_fire, 80},
               {terrain_ground, entry_burnt_ground, 20},
               {terrain_fireplace, entry_burnt_ground, 70},
               {terrain_ground, entry_item, 0}};
  // The entries are emptied before each case so that the entry of one case does not carry over
  // into the next.
  for (const Case& c : cases) {
    harness::only_entries({});
    set_terrain(X0, Y0, c.code);
    add_entry(5, c.type, X0, Y0);
    EXPECT_EQ(heat_source_at(X0, Y0), c.heat) << c.code << " " << c.type;
  }
}

TEST_F(Shelter, WarmthCountsTheFiresAround) {
  // With 0 outdoors, the fire's cell and the cell next to it get 100, two cells away gets 50, and
  // five away gets nothing.
  player_record.outdoor_temperature = 0;
  add_entry(0, entry_fire, X0 + 2, Y0);  // a fire two cells east, outdoors
  EXPECT_FLOAT_EQ(warmth_at(X0, Y0), 50);
  EXPECT_FLOAT_EQ(warmth_at(X0 + 1, Y0), 100);
  EXPECT_FLOAT_EQ(warmth_at(X0 + 2, Y0), 100);
  EXPECT_FLOAT_EQ(warmth_at(X0 + 5, Y0), 0);
  // The outdoor fire is removed before the hut is built, so only the fireplace fire warms the
  // room.
  harness::only_entries({});
  // Inside the hut the fire shares the room's warmth: (80 + 23) / 2 one cell away.
  player_record.outdoor_temperature = -20;
  hut();
  EXPECT_FLOAT_EQ(warmth_at(X0 + 2, Y0 + 2), 23 + 51);
}

}  // namespace
