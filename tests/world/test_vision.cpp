// Field of vision on fixture layers: the half-plane, blocking, height hiding,
// lights, caves, the radius by hour and season, and line of sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "support/builders.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/vision.h"

namespace {

constexpr int PX = 200, PY = 200;

void set_map_name(const char* name) {
  std::memset(player_record.map_name, 0, sizeof player_record.map_name);
  std::strncpy(player_record.map_name, name, sizeof player_record.map_name);
}

int idx(int x, int y) { return layer_index(x, y); }
void put(int x, int y, int code, int height = 0) {
  world_layers.terrain_layer[idx(x, y)] = static_cast<uint8_t>(code);
  world_layers.height_layer[idx(x, y)] = static_cast<uint8_t>(height);
}
bool seen(int x, int y) { return world_layers.visibility_layer[idx(x, y)] != ':'; }
bool remembered(int x, int y) { return world_layers.memory_layer[idx(x, y)] != 32; }

class Vision : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::copy_game_file("linedist.arr");
    build_terrain_table(7);
    build_ray_patterns();
    player_record.month = 7;
    set_map_name("ZOOMMAP");
    // Plain ground everywhere, never seen.
    std::memset(world_layers.terrain_layer, 250, LAYER_CELLS);
    std::memset(world_layers.memory_layer, 32, LAYER_CELLS);
    player_x = PX, player_y = PY, facing = 2;
    read_ray_lengths(20);
  }
  harness::FreshGame game_{harness::Outward::recorded_only};
};

TEST_F(Vision, RadiusFollowsHourAndSeason) {
  struct Case {
    int base, month, hour, radius;
  } cases[] = {
      {20, 7, 8, 20},  // summer: min(1.0 + 0.5, 1.0)
      {13, 1, 8, 11},  // winter: 0.8 x 13 = 10.4
      {13, 1, 22, 1},  // winter night: 0.04 x 13, at least 1
      {20, 9, 0, 3},   // autumn midnight: 0.15 x 20
      {20, 4, 23, 8},  // spring night: 0.4 x 20
  };
  for (const Case& c : cases) {
    base_sight_radius = static_cast<uint8_t>(c.base);
    player_record.month = static_cast<uint8_t>(c.month);
    update_view_distance(c.hour);
    EXPECT_EQ(current_sight_radius, c.radius) << c.month << " " << c.hour;
  }
  const int seasons[13] = {0, 4, 4, 4, 1, 1, 2, 2, 3, 3, 3, 4, 4};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(season_of_month(m), seasons[m]) << m;
}

// The radius against the decimal rule worked in whole thousandths: by hour
// 0.05 .. 1.0, then +0.35 spring, +0.5 summer, +0.1 autumn or x 0.8 winter,
// at most 1.0; the radius is the base times that, rounded up, at least 1.
TEST_F(Vision, RadiusIsExactForEveryBaseSeasonAndHour) {
  constexpr int hour_thousandths[24] = {50,  100, 200, 300, 450, 650, 800, 900, 1000, 950, 950, 950,
                                        800, 800, 700, 600, 500, 400, 300, 200, 100,  50,  50,  50};
  struct Season {
    int month, added, times_of_thousand;
  } seasons[] = {{4, 350, 1000}, {6, 500, 1000}, {9, 100, 1000}, {1, 0, 800}};
  for (int base : {13, 20}) {
    for (const Season& s : seasons) {
      for (int hour = 0; hour < 24; ++hour) {
        long factor = (hour_thousandths[hour] + s.added) * s.times_of_thousand / 1000;
        if (factor > 1000) factor = 1000;
        long radius = (base * factor + 999) / 1000;
        base_sight_radius = static_cast<uint8_t>(base);
        player_record.month = static_cast<uint8_t>(s.month);
        update_view_distance(hour);
        EXPECT_EQ(current_sight_radius, radius < 1 ? 1 : radius)
            << "base " << base << ", month " << s.month << ", " << hour << ":00";
      }
    }
  }
}

TEST_F(Vision, RayLengthsRoundTheField) {
  read_ray_lengths(20);
  EXPECT_EQ(ray_lengths[0], 19);
  EXPECT_EQ(ray_lengths[45], 14);  // ceil(19 / sqrt 2)
  for (int i = 1; i < RAY_COUNT; ++i) EXPECT_LE(ray_lengths[i], ray_lengths[i - 1]);
}

TEST_F(Vision, ShortTableRepeatsItsLastFactorAndMissingOneIsFatal) {
  FILE* f = std::fopen("linedist.arr", "w");
  std::fputs("1.0\n0.5\n", f);
  std::fclose(f);
  read_ray_lengths(11);
  EXPECT_EQ(ray_lengths[0], 10);
  EXPECT_EQ(ray_lengths[1], 5);
  EXPECT_EQ(ray_lengths[45], 5);
  std::remove("linedist.arr");
  EXPECT_EXIT(read_ray_lengths(20), testing::ExitedWithCode(1), "Tarnveld couldn't open linedist.arr");
}

// A damaged line gives a length a ray can use, never a conversion out of range.
TEST_F(Vision, DamagedFactorsGiveUsableLengths) {
  FILE* f = std::fopen("linedist.arr", "w");
  std::fputs("100009983\n-3\nnan\n1e300\n-inf\n0.5\n", f);
  std::fclose(f);
  read_ray_lengths(20);
  const int32_t expected[] = {1000, 0, 0, 1000, 0, 10};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(ray_lengths[i], expected[i]) << i;
  EXPECT_EQ(ray_length_for(20, 0.5), 10);
}

TEST_F(Vision, SeesTheHalfPlaneItFaces) {
  compute_field_of_vision();
  EXPECT_EQ(world_layers.visibility_layer[idx(PX, PY)], 'C');
  EXPECT_TRUE(seen(PX, PY - 5));
  EXPECT_TRUE(seen(PX - 10, PY - 3));
  EXPECT_FALSE(seen(PX, PY + 3)) << "due south of a player facing north";
  EXPECT_FALSE(seen(PX, PY - 19)) << "beyond the ray length";
  for (int f = 0; f < 8; ++f) {
    facing = f;
    compute_field_of_vision();
  }
  EXPECT_TRUE(seen(PX + 5, PY + 5)) << "facing south-east last";
  EXPECT_FALSE(seen(PX - 5, PY - 5));
  for (auto [dx, dy] : {std::pair{0, -5}, {0, 5}, {5, 0}, {-5, 0}, {-5, -5}, {5, 5}})
    EXPECT_TRUE(remembered(PX + dx, PY + dy)) << dx << "," << dy;
}

TEST_F(Vision, SightBlockersAreSeenButNotSeenThrough) {
  put(PX, PY - 2, 13);  // spruce
  compute_field_of_vision();
  EXPECT_TRUE(seen(PX, PY - 2));
  EXPECT_FALSE(seen(PX, PY - 3));
  EXPECT_FALSE(seen(PX, PY - 6));
  EXPECT_EQ(line_of_sight(PX, PY, PX, PY - 2, -1), 1);
  EXPECT_EQ(line_of_sight(PX, PY, PX, PY - 6, -1), 0);
  EXPECT_EQ(line_of_sight(PX, PY, PX + 6, PY, -1), 1);
  EXPECT_EQ(line_of_sight(PX, PY, PX, PY + 6, -1), 1);
  EXPECT_EQ(line_of_sight(PX, PY, PX, PY + 6, 2), 0) << "south lies outside the half-plane facing north";
}

// Line of sight answers for any two cells, the map's first column and row
// included, and leaves the player's view and memory as they are: another
// viewer's sight is not the player's.
TEST_F(Vision, LineOfSightAnswersForEveryCellAndMarksNothing) {
  put(3, PY + 4, 13);  // a spruce on the row of the last case
  struct Layer {
    const char* name;
    const uint8_t* cells;
    std::vector<uint8_t> before;
  } layers[] = {{"visibility", world_layers.visibility_layer, {}},
                {"display", world_layers.display_layer, {}},
                {"memory", world_layers.memory_layer, {}},
                {"seen", world_layers.seen_layer, {}}};
  for (Layer& l : layers) l.before.assign(l.cells, l.cells + LAYER_CELLS);
  struct Case {
    int x1, y1, x2, y2, facing, sees;
  } cases[] = {
      {5, PY, 0, PY, -1, 1},          // west along the row to the first column
      {5, PY, 0, PY, 2, 1},           // west lies in the half-plane facing north
      {5, PY, 0, PY, 0, 0},           // but not in the one facing east
      {0, PY, 4, PY - 4, -1, 1},      // from the first column
      {PX, 6, PX, 0, -1, 1},          // north to the first row
      {5, 5, 0, 0, -1, 1},            // the corner
      {6, PY + 4, 0, PY + 4, -1, 0},  // the spruce stands in the way
  };
  for (const Case& c : cases) {
    EXPECT_EQ(line_of_sight(c.x1, c.y1, c.x2, c.y2, c.facing), c.sees)
        << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2 << " facing " << c.facing;
  }
  for (const Layer& l : layers) EXPECT_TRUE(std::equal(l.before.begin(), l.before.end(), l.cells)) << l.name;
}

TEST_F(Vision, HigherGroundHidesTheValleyButNotTheWater) {
  put(PX, PY - 3, 91, 10);   // hill between the viewer and the valley
  put(PX, PY - 5, 250, 5);   // valley, lower than the hill
  put(PX, PY - 6, 182, 5);   // lake in the valley
  put(PX, PY - 8, 250, 12);  // a rise higher than the hill
  see_through_mode = 1;      // the hill's sight blocking aside: only heights count here
  compute_field_of_vision();
  see_through_mode = 0;
  EXPECT_TRUE(seen(PX, PY - 3));
  EXPECT_FALSE(seen(PX, PY - 5));
  EXPECT_TRUE(seen(PX, PY - 6)) << "water is not hidden";
  EXPECT_TRUE(seen(PX, PY - 8));
}

TEST_F(Vision, LightsShowCellsBeyondTheRaysAndInCaves) {
  read_ray_lengths(4);
  harness::place_entry(0, 8, PX, PY - 10);
  put(PX + 2, PY - 2, 96);  // cave floor, unlit
  put(PX - 3, PY - 3, 96);  // cave floor by a fireplace
  put(PX - 4, PY - 3, 4);
  compute_field_of_vision();
  EXPECT_TRUE(lights_active);
  EXPECT_FALSE(seen(PX, PY - 6)) << "dark and beyond the ray";
  EXPECT_TRUE(seen(PX, PY - 10)) << "lit by the fire";
  EXPECT_TRUE(seen(PX + 2, PY - 12));
  EXPECT_FALSE(seen(PX + 2, PY - 2)) << "an unlit cave floor is not seen";
  EXPECT_TRUE(seen(PX - 3, PY - 3)) << "a lit cave floor is";
}

// Each field clears only what the one before marked: after walking away from a
// fire and putting it out, the layers are byte for byte what a field computed
// on wholly cleared layers gives.
TEST_F(Vision, AFieldLeavesNothingOfTheLastOneBehind) {
  read_ray_lengths(4);
  harness::place_entry(0, 8, PX, PY - 10);
  compute_field_of_vision();
  ASSERT_TRUE(seen(PX, PY - 10));
  crdata[0] = CrdataEntry{};
  player_x = PX + 300, player_y = PY + 100, facing = 5;
  compute_field_of_vision();
  auto layers = [] {
    std::vector<uint8_t> v(world_layers.visibility_layer, world_layers.visibility_layer + LAYER_CELLS);
    v.insert(v.end(), world_layers.view_scratch, world_layers.view_scratch + LAYER_CELLS);
    v.insert(v.end(), world_layers.lit_cells, world_layers.lit_cells + sizeof world_layers.lit_cells);
    return v;
  };
  std::vector<uint8_t> walked = layers();
  EXPECT_FALSE(seen(PX, PY - 10));
  EXPECT_EQ(is_lit_cell(PX, PY - 10), 0);
  forget_vision_marks();
  compute_field_of_vision();
  EXPECT_TRUE(walked == layers());
}

TEST_F(Vision, UnlitCaveFloorIsNotSeenThrough) {
  for (int y = PY - 10; y < PY; ++y) put(PX, y, 96);
  for (int y = PY - 10; y < PY; ++y)
    for (int x = PX - 1; x <= PX + 1; x += 2) put(x, y, 20);
  put(PX, PY - 1, 250);
  compute_field_of_vision();
  EXPECT_TRUE(seen(PX, PY - 1));
  EXPECT_FALSE(seen(PX, PY - 2));
  EXPECT_FALSE(seen(PX, PY - 3));
}

TEST_F(Vision, WorldMapStopsOnlyAtBlockersAsHighAsTheViewer) {
  set_map_name("BIGMAP");
  std::memset(world_layers.terrain_layer, 250, LAYER_CELLS);
  put(PX, PY - 2, 15);  // forest; every world cell has the same height here
  compute_field_of_vision();
  EXPECT_TRUE(seen(PX, PY - 2));
  EXPECT_FALSE(seen(PX, PY - 4));
}

TEST_F(Vision, FirstSightOfAVillageIsFlagged) {
  put(PX + 3, PY - 3, 239);
  compute_field_of_vision();
  EXPECT_EQ(settlement_sighted, 1);
  compute_field_of_vision();
  EXPECT_EQ(settlement_sighted, 0) << "remembered now";
}

TEST_F(Vision, RaysStayInsideTheLayers) {
  set_map_name("BIGMAP");
  player_x = 0, player_y = 5, facing = 4;
  world_layers.visibility_layer[idx(3072, 4)] = ':';
  compute_field_of_vision();
  EXPECT_EQ(world_layers.visibility_layer[idx(3072, 4)], ':');
  player_x = 3071, player_y = 2047, facing = 6;
  compute_field_of_vision();
  EXPECT_EQ(world_layers.visibility_layer[idx(3071, 2047)], 'C');
  mark_light(3070, 2046, 100);
  EXPECT_EQ(is_lit_cell(3071, 2047), 1);
  mark_light(2, 2, 5);
  EXPECT_EQ(is_lit_cell(0, 0), 1);
}

TEST_F(Vision, IsVisibleWithinTheViewOnly) {
  std::memset(world_layers.visibility_layer, '4', LAYER_CELLS);
  EXPECT_EQ(is_visible(PX + 12, PY + 11), 1);
  EXPECT_EQ(is_visible(PX - 12, PY - 11), 1);
  EXPECT_EQ(is_visible(PX + 13, PY), 0);
  EXPECT_EQ(is_visible(PX, PY + 12), 0);
  EXPECT_EQ(is_visible(0, 5), 0);
  world_layers.visibility_layer[idx(PX + 1, PY)] = ':';
  EXPECT_EQ(is_visible(PX + 1, PY), 0);
  EXPECT_EQ(chebyshev_distance(1, 1, 4, -2), 3);
}

}  // namespace

namespace {

TEST_F(Vision, CarriedAndDroppedLightsLightTheirSquareAndBurnOut) {
  ObjectRecord torch{};
  torch.SPECIAL = 14;
  torch.use_state = 1;
  torch.light_radius = 3;
  torch.octype = 2;
  std::snprintf(torch.ocdescr, sizeof torch.ocdescr, "%s", "Torch");
  unique_object_table[5] = torch;
  player_record.inventory_ids[0] = kUniqueIdBase + 5;
  player_record.inventory_counts[0] = 1;
  unique_object_table[6] = torch;
  unique_object_table[6].light_radius = 1;
  harness::place_entry(0, 1, PX + 8, PY - 8, kUniqueIdBase + 6);
  update_lights();
  EXPECT_EQ(is_lit_cell(PX + 3, PY - 3), 1);
  EXPECT_EQ(is_lit_cell(PX + 4, PY), 0);
  EXPECT_EQ(is_lit_cell(PX + 9, PY - 9), 1);
  EXPECT_EQ(is_lit_cell(PX + 10, PY - 8), 0);
  for (int i = 0; i < 60 && (player_record.inventory_ids[0] != 0 || crdata[0].TYPE == entry_item); ++i) update_lights();
  EXPECT_EQ(player_record.inventory_ids[0], 0) << "the burnt-out torch is gone from the inventory";
  EXPECT_EQ(crdata[0].TYPE, entry_deleted) << "the burnt-out light on the ground is gone";
}

// At night a campfire lights the square of radius 3 around it, a fireplace
// radius 1 and hearth-lit ground radius 4.
TEST_F(Vision, FiresAndFireplacesLightTheirSquares) {
  constexpr int X = PX + 20, Y = PY - 20;
  const struct {
    const char* what;
    int terrain;  // or 0: a fire entry
    int radius;
  } lights[] = {{"a campfire", 0, 3},
                {"a fireplace", terrain_fireplace, 1},
                {"hearth-lit ground", terrain_surface_of_the_earth, 4}};
  for (const auto& l : lights) {
    SCOPED_TRACE(l.what);
    std::memset(world_layers.lit_cells, 0, sizeof world_layers.lit_cells);
    harness::only_entries({});
    put(X, Y, l.terrain == 0 ? 250 : l.terrain);
    if (l.terrain == 0) harness::place_entry(0, entry_fire, X, Y, 0, 50);
    update_lights();
    const int r = l.radius;
    for (auto [x, y] : {std::pair{X - r, Y - r}, {X + r, Y + r}, {X + r, Y}, {X, Y - r}})
      EXPECT_EQ(is_lit_cell(x, y), 1) << x - X << "," << y - Y;
    for (auto [x, y] : {std::pair{X - r - 1, Y}, {X + r + 1, Y}, {X, Y - r - 1}, {X, Y + r + 1}})
      EXPECT_EQ(is_lit_cell(x, y), 0) << x - X << "," << y - Y;
    put(X, Y, 250);
  }
}

TEST_F(Vision, NoLightsOnTheWorldMap) {
  set_map_name("BIGMAP");
  put(PX, PY, 4);
  update_lights();
  EXPECT_EQ(lights_active, 0);
}

}  // namespace
