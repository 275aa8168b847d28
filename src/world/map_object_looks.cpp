// The look of each kind of map-table entry, one function per kind.
#include "world/map_object_looks.h"

#include "world/layers.h"
#include "world/terrain.h"

namespace {

constexpr int FIRE_SPRITE = 6;
constexpr int ICE_HOLE_SPRITE = 51;
constexpr int BURNT_SPRITE = 24;
constexpr int BLOOD_SPRITE = 25;
constexpr int FIREPLACE = 4;
constexpr int FRAMEWORK = 41;
constexpr int FIRE_ON_OPEN_GROUND = 2;

struct TrapPicture {
  int data, sprite;
};
constexpr TrapPicture trap_pictures[] = {{392, 64}, {393, 63}, {394, 62}, {395, 65}, {396, 23}, {397, 27}};
constexpr int OTHER_TRAP_SPRITE = 63;

int trap_sprite(int data) {
  for (const TrapPicture& t : trap_pictures)
    if (t.data == data) return t.sprite;
  return OTHER_TRAP_SPRITE;
}

void fire_look(const CrdataEntry& e, ThingLook& look, int& copies) {
  look.sprite = FIRE_SPRITE;
  look.animated = true;
  copies = e.COUNT / 100;
  const int code = terrain_at(e.x, e.y);
  if (code != FIREPLACE && code != FRAMEWORK) {
    int i = layer_index(e.x, e.y);
    if (i >= 0) world_layers.view_scratch[i] |= FIRE_ON_OPEN_GROUND;
  }
}

void trap_look(const CrdataEntry& e, ThingLook& look, int& copies) {
  look.sprite = trap_sprite(e.DATA);
  copies = 1;
  if (e.Activity == 100) look.state = 3;
  if (e.Activity == 0) look.column_value = 1;
}

}  // namespace

ThingLook look_of_entry(const CrdataEntry& e, int& copies) {
  ThingLook look;
  switch (e.TYPE) {
    case CRDATA_FIRE: fire_look(e, look, copies); break;
    case CRDATA_TRAP: trap_look(e, look, copies); break;
    case CRDATA_ICE_HOLE: look.sprite = ICE_HOLE_SPRITE; break;
    case CRDATA_BURNT: look.sprite = BURNT_SPRITE, copies = 1; break;
    case CRDATA_BLOOD: look.sprite = BLOOD_SPRITE, copies = 1; break;
    case CRDATA_BUILDING_SITE:
      // A site names the terrain code it becomes; anything else draws nothing.
      if (e.DATA < 0 || e.DATA > 255) break;
      look.building_site = true;
      look.site_code = e.DATA;
      look.sprite = terrain_table[look.site_code].tile;
      break;
    default: break;
  }
  return look;
}
