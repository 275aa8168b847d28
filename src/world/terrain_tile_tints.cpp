// Rebuilding the terrain table for today's date, with the season painted
// over the ground, water and ground-cover tiles.
#include "core/player_record.h"
#include "screen/draw.h"
#include "screen/sprite_rows.h"
#include "screen/sprites.h"
#include "world/terrain.h"

namespace {

constexpr int COVER_TILES[] = {tile_moss, tile_crag, tile_base_rock};

uint32_t colour_of(const TintLayer& layer) { return layer.present ? map_rgb(layer.r, layer.g, layer.b) : 0; }

void tint_tile(int tile, const TileTint& tint) {
  tint_tile_cell(1, tile, colour_of(tint.first), tint.first.alpha, colour_of(tint.second), tint.second.alpha);
}

}  // namespace

void init_terrain_types() {
  int month = player_record.month;
  int day = player_record.day;
  // Every tint starts again from the untinted sheet.
  load_tiles();
  build_terrain_table(month);
  tint_tile(tile_ground, season_tint(TINT_GROUND, month, day));
  for (int tile : COVER_TILES) tint_tile(tile, season_tint(TINT_COVER, month, day));
  TileTint water = season_tint(TINT_WATER, month, day);
  for (int code = 0; code < 250; ++code) {
    if (terrain_table[code].tint_kind == 2) tint_tile(terrain_table[code].tile, water);
  }
  derive_tile_variants();
}
