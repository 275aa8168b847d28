// Lights of the local block: fireplaces, hearth-lit ground and fires light the
// cells around them, so rays see lit cells beyond their normal length.
#include "core/crdata.h"
#include "world/layers.h"
#include "world/vision.h"

namespace {

constexpr int FIREPLACE = 4;
constexpr int LIT_GROUND = 58;
constexpr int CRDATA_FIRE = 8;
constexpr int CRDATA_ROWS = 10000;

void light_terrain() {
  for (int y = BLOCK_LOW_EDGE; y <= BLOCK_HIGH_EDGE; ++y)
    for (int x = BLOCK_LOW_EDGE; x <= BLOCK_HIGH_EDGE; ++x) {
      const int code = world_layers.terrain_layer[layer_index(x, y)];
      if (code == FIREPLACE) mark_light(x, y, 1);
      if (code == LIT_GROUND) mark_light(x, y, 4);
    }
}

void light_things() {
  for (int row = 0; row < CRDATA_ROWS && crdata[row].TYPE != 0; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE == CRDATA_FIRE) mark_light(e.x, e.y, 3);
  }
}

}  // namespace

void update_lights() {
  if (is_world_map()) return;
  light_terrain();
  light_things();
}
