// Things that land on a square: thrown or shot items, and items that fall into water.
#include <cstdio>

#include "core/course_events.h"
#include "core/crdata.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "items/items.h"
#include "screen/audio.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/templates.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/vision.h"

namespace {

constexpr int kBounceTries = 10;

// Refuses a bounce for an item whose SPECIAL is 6, and for any landing square that is water or a
// fireplace; the landing square's own passability is tested by the caller.
bool may_bounce(int x, int y, int object_id) {
  ObjectRecord item;
  get_object_record(&item, object_id);
  if (item.SPECIAL == 6) return false;  // missiles stick where they hit
  int terrain = terrain_at(x, y);
  return !terrain_has_flag(terrain, T_WATER) && terrain != terrain_fireplace;
}

// A thing that hits a wall falls back onto a visible open square beside it.
void bounce_off_wall(int* x, int* y) {
  play_sound("thump", 0);
  // Up to kBounceTries random squares near the wall are tried; when none is both visible and
  // passable, x and y keep the wall square and the item lands there.
  for (int tries = 0; tries < kBounceTries; ++tries) {
    int nx = *x - 1 + random_below(3);
    int ny = *y - 1 + random_below(3);
    if (is_visible(nx, ny) && !terrain_has_flag(terrain_at(nx, ny), T_IMPASSABLE)) {
      *x = nx;
      *y = ny;
      return;
    }
  }
}

}  // namespace

void aseta_heitetty_esine(int x, int y, int object_id) {
  char line[80];
  std::snprintf(line, sizeof line, "aseta_heitetty_esine %d,%d - %d", x, y, object_id);
  debug_message(line);
  // The bounce test comes first, so a missile or a landing on water or a fireplace keeps its
  // square even when that square is impassable.
  if (may_bounce(x, y, object_id) && terrain_has_flag(terrain_at(x, y), T_IMPASSABLE)) bounce_off_wall(&x, &y);
  // Set after the bounce, so target_square holds where the item ended up, not where it was aimed.
  target_square.x = x;
  target_square.y = y;
  // An equal item already on the square takes this one into its stack instead of a new row being
  // used.
  add_crdata_entry(entry_item, x, y, object_id, 1);
  items_land_in_water(x, y);
}

void items_land_in_water(int x, int y) {
  if (!water_at(x, y)) return;
  // Every item row on the square is tested, not only the one just added, so items already lying in
  // the water are judged again.
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_item || e.x != x || e.y != y) continue;
    play_sound("splash", 0);
    bool floats = item_floats(e.DATA) != 0;
    // Burial depends on whether the player's world square is wet, not on the local square x, y.
    bool buried = terrain_has_flag(world_terrain_at(player_world_x(), player_world_y()), T_WET);
    if (buried) {
      message_context.item = e.DATA;
      show_message(msg("BURIED_IN_BOG"));
      // Hours 21 and later, or 4 and earlier, count as night for the bog event.
      if (player_record.hour > 20 || player_record.hour <= 4) course_task_event(course_item_lost_in_bog);
    }
    // An item survives only if it floats and was not buried.
    if (!floats || buried) delete_crdata_entry(row);
  }
}
