// Pictures of built local maps, one per kind of land: every cell drawn with the
// middle of its tile from the game's tile sheet, shaded by its height, crops
// marked. Kept in the build directory as "local_<kind>.bmp" to be looked at.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/entry_kinds.h"
#include "core/object_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "screen/draw.h"
#include "screen/graphics_screen.h"
#include "screen/sprites.h"
#include "support/harness.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/zoom_store.h"
#include "worldgen/local_map_builder.h"
#include "worldgen/worldgen.h"

namespace {

// Draws one picture of a built 64 by 64 local map for each land kind and each settlement culture,
// as bitmaps in the build directory. SetUp loads the sprites, the terrain table, the tile variants
// and the object kinds, and makes the "hero" directory. Each test case then writes a small patch
// of world terrain, builds the elevation and height plane, seeds the random source and runs
// terrain_make. save_picture then paints every cell as an 18 by 20 block cut from the tile sheet,
// shaded by height, with a marker square for every entry.
constexpr int cell_w = 18;
constexpr int cell_h = 20;

class LocalMapPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    load_sprites();
    build_terrain_table(7);
    derive_tile_variants();
    define_object_kinds();
    std::strcpy(character_stem, "hero");
    mkdir("hero", 0755);
  }
  // Reads one pixel at a fixed offset from the tile's place on the tile sheet and packs it as
  // 0xRRGGBB, the same layout as the output surface; the caller must hold the sheet locked.
  uint32_t sheet_pixel(int tile, int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(get_surface_pixel(19 + x, 61 * tile - 40 + y, tile_sheet), tile_sheet->format, &r, &g, &b);
    return (static_cast<uint32_t>(r) << 16) | (g << 8) | b;
  }
  // The map in the buffer as a picture of 64 x 64 tiles.
  void save_picture(const std::string& name) {
    // 32-bit surface whose masks match the 0xRRGGBB packing of sheet_pixel, so packed values can
    // be stored straight into its pixels.
    SDL_Surface* out = SDL_CreateRGBSurface(SDL_SWSURFACE, 64 * cell_w, 64 * cell_h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    ASSERT_NE(out, nullptr);
    // The sheet stays locked for the whole tile loop, because sheet_pixel reads it pixel by pixel;
    // the markers below only write to the output surface, so it is unlocked first.
    SDL_LockSurface(tile_sheet);
    auto* pixels = static_cast<uint32_t*>(out->pixels);
    // The pitch is in bytes, so dividing by 4 gives the row stride in 32-bit pixels.
    const int pitch = out->pitch / 4;
    for (int cy = 0; cy < 64; ++cy) {
      for (int cx = 0; cx < 64; ++cx) {
        int code = local_map_buffer.terrain_plane[cy][cx];
        // A code with no floor code of its own is drawn over the ground tile.
        int floor = terrain_table[code].floor_code != 0 ? terrain_table[code].floor_code : int{terrain_ground};
        // Percent brightness from the cell height: height 43 gives 70 + 1290/43 = 100, and height
        // 1 gives 70 + 30/43 = 70, because of integer division.
        int shade = 70 + 30 * local_map_buffer.height_plane[cy][cx] / 43;
        for (int y = 0; y < cell_h; ++y) {
          for (int x = 0; x < cell_w; ++x) {
            uint32_t p = sheet_pixel(terrain_table[code].tile, x, y);
            // Magenta tile pixels are replaced by the floor tile's pixel at the same spot, so
            // trees and rocks stand on their ground.
            if (p == 0xFF00FF) p = sheet_pixel(terrain_table[floor].tile, x, y);
            uint32_t r = ((p >> 16) & 255) * shade / 100, g = ((p >> 8) & 255) * shade / 100,
                     b = (p & 255) * shade / 100;
            // The clamp keeps each shaded channel within one byte before repacking.
            pixels[(cy * cell_h + y) * pitch + cx * cell_w + x] =
                (std::min(r, 255u) << 16) | (std::min(g, 255u) << 8) | std::min(b, 255u);
          }
        }
      }
    }
    SDL_UnlockSurface(tile_sheet);
    // Plant patches as small red squares, items as white ones, creatures yellow.
    for (const CrdataEntry& e : local_map_buffer.entries) {
      // Field entries are red and creatures yellow; every other non-empty type, items included, is
      // white. Empty rows are skipped on the next line.
      uint32_t colour = e.TYPE == entry_field ? 0xFF2020u : e.TYPE == entry_creature ? 0xFFFF00u : 0xFFFFFFu;
      if (e.TYPE == entry_empty) continue;
      // A 6 by 6 square near the middle of the entry's cell, at x 6..11 and y 7..12.
      for (int y = 7; y < 13; ++y)
        for (int x = 6; x < 12; ++x) pixels[(e.y * cell_h + y) * pitch + e.x * cell_w + x] = colour;
    }
    // One file per case name, written into the build directory, for example local_forest.bmp.
    std::string path = std::string(TARNVELD_BINARY_DIR) + "/local_" + name + ".bmp";
    EXPECT_EQ(SDL_SaveBMP(out, path.c_str()), 0);
    SDL_FreeSurface(out);
  }
  void set_world(int x, int y, int code) { world_layers.world_terrain[layer_index(x, y)] = static_cast<uint8_t>(code); }

  harness::FreshGame game_;
  GraphicsScreen screen_;
};

// Builds each land kind from a small world patch. The whole layer holds the "rest" code, the
// centre cell holds the kind, the seven cells north of it hold a second code, and the east
// neighbour holds lichenous pine forest.
TEST_F(LocalMapPictures, EachKindOfLand) {
  struct Case {
    const char* name;
    int code;
    int north;
    int rest;
    const char* environment;
  };
  const Case cases[] = {
      {"forest", terrain_coniferous_forest, terrain_coniferous_forest, terrain_coniferous_forest, "CONIFEREOUS"},
      {"mire", terrain_open_mire, terrain_pine_mire, terrain_coniferous_forest, "OPEN"},
      {"hill", terrain_hill, terrain_heathland, terrain_coniferous_forest, "HILL"},
      {"cave", terrain_cave, terrain_mountain, terrain_hill, "CAVE"},
      {"field", terrain_field, terrain_coniferous_forest, terrain_field, "FIELD"},
      {"lake", terrain_water_183, terrain_heathland, terrain_water_183, "WATER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resets every world cell for this case, so no terrain is left over from the case before.
    std::memset(world_layers.world_terrain, c.rest, LAYER_CELLS);
    set_world(1000, 700, c.code);
    for (int x = 997; x <= 1003; ++x) set_world(x, 699, c.north);
    set_world(1001, 700, terrain_lichenous_pine_forest);
    // Elevation for the block of cells around (1000, 700), with the row given first and the
    // block's corner 3 cells north and west of the centre.
    make_local_elevation(697, 997);
    compute_height_plane(0, 0);
    local_map_build.world_x = 1000;
    local_map_build.world_y = 700;
    // A fixed seed makes each picture come out the same on every run.
    seed_random(7);
    terrain_make(c.environment, "ZOOM", "0", "7");
    save_picture(c.name);
  }
}

TEST_F(LocalMapPictures, SettlementsOfSeveralCultures) {
  struct Case {
    const char* name;
    int code;
    int culture;
    const char* environment;
  };
  const Case cases[] = {
      {"village_driikilainen", terrain_village, culture_driikilainen, "VILLAGE"},
      {"village_reemilainen", terrain_village, culture_reemilainen, "VILLAGE"},
      {"village_owl_tribe", terrain_village, culture_owl_tribe, "VILLAGE"},
      {"settlement_kaumolainen", terrain_settlement, culture_kaumolainen, "SETTLEMENT"},
      {"fortified_driikilainen", terrain_fortified_village, culture_driikilainen, "FORTIFIED"},
      {"fortified_rozadev", terrain_fortified_village, culture_rozadev, "FORTIFIED"},
      {"camp", terrain_camp, culture_vagabond, "CAMP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::memset(world_layers.world_terrain, terrain_coniferous_forest, LAYER_CELLS);
    // Every world cell gets the case's culture, so the settlement is built for that culture
    // whatever cell the builder looks up.
    std::memset(culture_map, c.culture, sizeof culture_map);
    set_world(1000, 700, c.code);
    make_local_elevation(697, 997);
    compute_height_plane(0, 0);
    local_map_build.world_x = 1000;
    local_map_build.world_y = 700;
    seed_random(11);
    terrain_make(c.environment, "ZOOM", "0", "7");
    bool people = false;
    // Each settlement must place at least one creature entry.
    for (const CrdataEntry& e : local_map_buffer.entries) people = people || e.TYPE == entry_creature;
    EXPECT_TRUE(people);
    save_picture(c.name);
  }
}

}  // namespace
