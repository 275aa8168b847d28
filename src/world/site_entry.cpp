// Entering a site's local map without the zoom command: the player's own
// settlement, a camp, a cave or a settled area.
#include <cstdio>
#include <cstring>

#include "core/character_files.h"
#include "core/course_events.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "gameflow/gameflow.h"
#include "screen/logs.h"
#include "world/arrival.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/zoom_store.h"

namespace {

struct SiteRow {
  int code;
  const char* place;
  bool settled;
};
constexpr SiteRow SITES[] = {
    {30, "a njerpez camp", false}, {60, "a cave", false},       {86, "settled area", true},
    {210, "settled area", true},   {211, "settled area", true}, {239, "settled area", true},
};

const SiteRow* site_of_code(int code) {
  for (const SiteRow& s : SITES) {
    if (s.code == code) return &s;
  }
  return nullptr;
}

}  // namespace

int enter_site_here() {
  if (!is_world_map()) return 0;
  int x = player_x;
  int y = player_y;
  bool own_settlement = is_player_settlement_cell(x, y) != 0;
  const SiteRow* site = site_of_code(world_terrain_at(x, y));
  if (!own_settlement && site == nullptr) return 0;
  bool settled = site != nullptr && site->settled;
  begin_map_change();
  if (site != nullptr) show_entering(site->place);
  // The maps built, the world left and the player record go to the disk as one
  // save, as a zoom's do.
  begin_map_change_save();
  creature_swap();
  prepare_elevation(x, y);
  compute_height_plane(0, 0);
  char environment[32];
  std::snprintf(environment, sizeof environment, ">%d,%d", x, y);
  rndhouse(environment, "ZOOM", 0, player_record.month, cell_name_text(x, y), x, y, 0);
  build_neighbour_maps(0);
  if (!enter_site_map()) return 0;
  // A settled area counts once it is entered, not for an entry the disk refused.
  if (settled) course_task_event(course_settled_area);
  // The arrival text clears the request as it starts, so it is made after it:
  // the settled area's picture then stays until the map load's key.
  if (settled) show_arrival_picture = 1;
  return 1;
}

bool enter_site_map() {
  arrival_on_side = 0;
  creature_swap();
  arrival_text(2);
  save_map(player_record.map_name);
  if (is_world_map()) {
    player_record.block_world_x = player_x;
    player_record.block_world_y = player_y;
  }
  std::memset(player_record.map_name, 0, sizeof player_record.map_name);
  std::memcpy(player_record.map_name, "ZOOMMAP", 7);
  if (!commit_map_change_save()) return false;
  player_x = -1;
  player_y = -1;
  map_change_pending = 1;
  return true;
}
