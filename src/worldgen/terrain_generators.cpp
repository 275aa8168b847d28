// The per-terrain generators of local maps and the base fills chosen by the
// environment word.
#include "worldgen/terrain_generators.h"

#include "core/objects.h"
#include "core/random.h"
#include "world/ground_codes.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"
#include "worldgen/vegetation.h"

namespace {

// Calls put_feature_on_flat_cell `times` times with the same code. A count of zero or less does
// nothing, which is what make_hill gets when random_below(10) draws 0.
void put_features(int times, int code) {
  for (int i = 0; i < times; ++i) put_feature_on_flat_cell(code);
}

// Pairs a world terrain code with the function that builds the local map for it.
// make_terrain_by_code scans GENERATORS in order and runs only the first row whose code matches.
struct Generator {
  int world_code;
  void (*make)();
};

// The mountain base runs first, so make_cave(1) works on ground that already has its moss and rock
// bedrock.
void make_cave_map() {
  make_mountain_base();
  make_cave(1);
}

// The cliff's raised rock blobs come first and the heathland trees after, so the trees are
// scattered over the finished cliff ground.
void make_cliff_map() {
  make_cliff();
  make_heathland();
}

// world code | generator
constexpr Generator GENERATORS[] = {
    {terrain_lichenous_pine_forest, make_lichen_pine_forest},
    {terrain_cave, make_cave_map},
    {terrain_hill, make_hill},
    {terrain_cliff, make_cliff_map},
    {terrain_mountain, make_mountain_base},
    {terrain_thicket, make_thicket},
    {terrain_open_mire, make_open_mire},
    {terrain_spruce_mire, make_spruce_mire},
    {terrain_pine_mire, make_pine_mire},
    {terrain_heathland, make_heathland},
    {terrain_field, make_field},
};

// The field draws pick cells at random and may repeat, so fewer than 682 distinct cells become
// soil. Each of the 53 bush-and-rock draws can overwrite soil laid before it.
constexpr int field_soil_cells = 682;
constexpr int field_bush_and_rock_draws = 53;
constexpr int field_plant_frequency = 50;
// The moss value is the upper bound passed to cover_blob_ground. Only cells with height greater
// than 33 get base rock bedrock, so a cell at 33 keeps its ground and one at 34 gets rock.
constexpr int mountain_moss_top = 34;
constexpr int mountain_rock_above = 33;

}  // namespace

// Returns 1 after running the matching generator. A terrain code with no row returns 0 and leaves
// the local map untouched by this function.
int make_terrain_by_code(int world_x, int world_y) {
  int code = world_terrain_at(world_x, world_y);
  for (const Generator& g : GENERATORS) {
    if (g.world_code == code) {
      g.make();
      return 1;
    }
  }
  return 0;
}

void fill_conifer() {
  put_features(409, terrain_young_spruce);
  put_features(1024, terrain_spruce);
}

void fill_ground() { put_features(81, terrain_bushes); }

void fill_grove() {
  put_features(204, terrain_alder);
  put_features(204, terrain_birch);
  put_features(204, terrain_rowan);
  put_features(204, terrain_bushes);
}

void fill_bush() { put_features(136, terrain_bushes); }

void make_lichen_pine_forest() {
  cover_patches(cover_lichen, 1);
  scatter_by_chance(terrain_pine, 50);
  scatter_by_chance(terrain_young_pine, 70);
  scatter_by_chance(terrain_young_spruce, 5);
}

void make_hill() { put_features(random_below(10), terrain_birch); }

// Each of the 81 mixed draws picks one of the three trees by random_below(3).
void make_heathland() {
  put_features(163, terrain_young_pine);
  put_features(1024, terrain_pine);
  constexpr int mixed[3] = {terrain_birch, terrain_young_spruce, terrain_spruce};
  for (int i = 0; i < 81; ++i) put_feature_on_flat_cell(mixed[random_below(3)]);
}

void make_thicket() {
  put_features(409, terrain_alder);
  put_features(81, terrain_birch);
  put_features(409, terrain_rowan);
  put_features(204, terrain_bushes);
}

void make_spruce_mire() {
  cover_patches(cover_moss, 1);
  put_features(682, terrain_young_spruce);
  put_features(1024, terrain_spruce);
  // Birch is listed twice, so it is drawn about twice as often as alder.
  constexpr int mixed[3] = {terrain_birch, terrain_birch, terrain_alder};
  for (int i = 0; i < 136; ++i) put_feature_on_flat_cell(mixed[random_below(3)]);
}

// First 20 random blobs of type 8 become water. Then 10 plus random_below(10) pools, each sized 5
// plus random_below(5), are painted over the moss.
void make_open_mire() {
  cover_patches(cover_moss, 8);
  for (int i = 0; i < 20; ++i) {
    random_blob(0, 0, 8);
    paint_blob_terrain(terrain_water_183, 1);
  }
  int pools = 10 + random_below(10);
  for (int i = 0; i < pools; ++i) {
    grow_pool(0, 0, 5 + random_below(5));
    paint_blob_terrain(terrain_water_183, 1);
  }
  scatter_by_chance(terrain_young_spruce, 2);
}

void make_pine_mire() {
  cover_patches(cover_moss, 4);
  int pools = 4 + random_below(4);
  for (int i = 0; i < pools; ++i) {
    grow_pool(0, 0, 1 + random_below(6));
    paint_blob_terrain(terrain_water_183, 1);
  }
  scatter_by_chance(terrain_young_pine, 8);
  scatter_by_chance(terrain_pine, 1);
  scatter_by_chance(terrain_young_spruce, 2);
}

// One blob at the map centre gets moss up to height 34. Then every cell of the 64 x 64 map higher
// than 33 has base rock merged into its ground byte by with_bedrock, whether or not it lies in the
// blob.
void make_mountain_base() {
  random_blob(32, 32, 1);
  cover_blob_ground(cover_moss, 0, mountain_moss_top);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      uint8_t& g = local_map_buffer.ground_plane[y][x];
      if (local_map_buffer.height_plane[y][x] > mountain_rock_above) {
        g = static_cast<uint8_t>(with_bedrock(bedrock_base_rock, g));
      }
    }
  }
}

// A central 32 x 32 blob is raised first. The loop then runs west = 1 and west = 0: the first
// blob's centre x falls in 0 to 31 and the second's in 32 to 63, at any row. Three 12 x 12 crag
// blobs are set last; they change the bedrock only and are not raised.
void make_cliff() {
  grow_blob(32, 32, 32, 32);
  set_blob_bedrock(bedrock_base_rock);
  raise_blob(1);
  for (int west = 1; west >= 0; --west) {
    int cx = (west != 0 ? 0 : 32) + random_below(32);
    int cy = random_below(64);
    int w = half_plus_random(64);
    int h = half_plus_random(64);
    grow_blob(cx, cy, w, h);
    set_blob_bedrock(bedrock_base_rock);
    raise_blob(1);
  }
  for (int i = 0; i < 3; ++i) {
    int cx = random_below(64);
    int cy = random_below(64);
    grow_blob(cx, cy, 12, 12);
    set_blob_bedrock(bedrock_crag);
  }
}

// Writes the terrain plane directly, without the flat-cell test that put_features uses.
void make_field() {
  ZoomMapRecord& b = local_map_buffer;
  for (int i = 0; i < field_soil_cells; ++i) {
    int x = random_below(64);
    int y = random_below(64);
    b.terrain_plane[y][x] = terrain_prepared_soil;
  }
  for (int i = 0; i < field_bush_and_rock_draws; ++i) {
    int x = random_below(64);
    int y = random_below(64);
    b.terrain_plane[y][x] = terrain_bushes;
    x = random_below(64);
    y = random_below(64);
    b.terrain_plane[y][x] = terrain_big_rock;
  }
  // Only plant kinds marked CULTIVATED get patches, and those are laid only on the prepared soil,
  // at frequency 50.
  for (int kind = 0; kind < kObjectKindCount; ++kind) {
    if (!is_plant_kind(kind)) continue;
    if (read_plant_placement(kind).cultivated) setplant(terrain_prepared_soil, field_plant_frequency, kind);
  }
}
