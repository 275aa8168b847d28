// Loading the current map, placing the player on arrival, and saving it.
#include <cstdio>
#include <cstring>

#include "core/checked_file_bytes.h"
#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/file_utils.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain.h"
#include "world/vision.h"
#include "world/weather.h"
#include "world/zoom_store.h"

ArrivalRequest arrival_request;
int last_step_direction = -1;
uint8_t arrival_on_side = 0;

namespace {

constexpr int ARRIVAL_CENTRE = 232;

void clear_map_layers() {
  std::memset(crdata, 0, sizeof(CrdataEntry) * WORLD_CRDATA_ROWS);
  note_crdata_rows_replaced();
  std::memset(world_layers.ground_layer, 0, LAYER_CELLS);
  std::memset(world_layers.height_layer, 0, LAYER_CELLS);
  std::memset(world_layers.terrain_layer, terrain_ground, LAYER_CELLS);
  std::memset(world_layers.display_layer, 32, LAYER_CELLS);
  std::memset(world_layers.visibility_layer, ':', LAYER_CELLS);
  forget_display_copy();
}

// 25 cells from the middle towards the way the player faces.
int side_arrival_x(int dir) {
  if (dir == 0 || dir == 1 || dir == 7) return 257;
  if (dir == 3 || dir == 4 || dir == 5) return 207;
  return ARRIVAL_CENTRE;
}

int side_arrival_y(int dir) {
  if (dir == 1 || dir == 2 || dir == 3) return 207;
  if (dir == 5 || dir == 6 || dir == 7) return 257;
  return ARRIVAL_CENTRE;
}

// On a poled raft the player starts on shallow water when there is some.
void seek_shallow_water() {
  for (int n = 0; n < 1000 && water_depth_class(player_x, player_y) != 1; ++n) {
    player_x = BLOCK_MIDDLE + random_below(LOCAL_MAP_SIZE);
  }
  for (int n = 0; n < 1000 && water_depth_class(player_x, player_y) != 1; ++n) {
    player_y = BLOCK_MIDDLE + random_below(LOCAL_MAP_SIZE);
  }
  for (int n = 0; n < 1000 && water_depth_class(player_x, player_y) != 1; ++n) {
    player_x = BLOCK_MIDDLE + random_below(LOCAL_MAP_SIZE);
    player_y = BLOCK_MIDDLE + random_below(LOCAL_MAP_SIZE);
  }
}

int step_towards_middle(int v) { return v > 231 ? v - 1 : v + 1; }

// Moves the player until the step rules let him stand where he is.
void find_standing_place_by_steps() {
  if (player_step(0) != 0) return;
  for (int tries = 0; tries < 100; ++tries) {
    if (tries <= 50) {
      player_x = step_towards_middle(player_x);
      player_y = step_towards_middle(player_y);
    } else {
      player_x = 222 + random_below(20);
      player_y = 222 + random_below(20);
    }
    if (player_step(0) != 0) return;
  }
}

// Moves the player until the step rules let him stand where he is. The trial
// steps place him; they never ask for a re-centring.
void find_standing_place() {
  player_step_flags.recentre_off = 1;
  find_standing_place_by_steps();
  player_step_flags.recentre_off = 0;
}

void place_player_on_local_map() {
  PlayerRecord& p = player_record;
  if (player_x == -1 || p.saved_local_x > 392 || p.saved_local_y > 392) {
    p.saved_local_x = BLOCK_MIDDLE + entry_offset_x(last_step_direction);
    p.saved_local_y = BLOCK_MIDDLE + entry_offset_y(last_step_direction);
  }
  if (arrival_on_side) {
    p.saved_local_x = side_arrival_x(facing);
    p.saved_local_y = side_arrival_y(facing);
    arrival_on_side = 0;
  }
  if (arrival_request.mode == ARRIVAL_AT_CELL) {
    p.saved_local_x = BLOCK_MIDDLE + arrival_request.x;
    p.saved_local_y = BLOCK_MIDDLE + arrival_request.y;
  }
  if (p.saved_local_x != 0) {
    player_x = p.saved_local_x;
    player_y = p.saved_local_y;
  } else {
    player_x = ARRIVAL_CENTRE;
    player_y = ARRIVAL_CENTRE;
    if (vessel_mode == 1) seek_shallow_water();
  }
  find_standing_place();
}

// A live creature row in an entry becomes the creature's stored id again.
void store_creature_references() {
  for (int row = 0; row < WORLD_CRDATA_ROWS; ++row) {
    CrdataEntry& e = crdata[row];
    if ((e.TYPE != entry_creature && e.TYPE != entry_carcass) || e.DATA < kCreatureReferenceBase) continue;
    int live_row = e.DATA - kCreatureReferenceBase;
    if (live_row < live_creature_rows) e.DATA = creature_source_ids[live_row];
  }
}

// The map name comes from the save file: it must end and be a plain file name
// before it becomes a path.
bool map_file_name(char* out, std::size_t size, const char* map_name) {
  MapName name = bounded_map_name(map_name);
  if (name.text[0] == 0 || !is_safe_file_name(name.text)) return false;
  int n = std::snprintf(out, size, "%s.DAT", name.text);
  return n > 0 && static_cast<std::size_t>(n) < size;
}

}  // namespace

MapName bounded_map_name(const char* map_name) {
  MapName name{};
  if (map_name != nullptr) std::strncpy(name.text, map_name, MAP_NAME_MAX);
  return name;
}

void clear_view_layers() {
  std::memset(world_layers.memory_layer, terrain_unexplored, LAYER_CELLS);
  std::memset(world_layers.visibility_layer, ':', LAYER_CELLS);
  std::memset(world_layers.display_layer, 32, LAYER_CELLS);
  std::memset(world_layers.seen_layer, 0, LAYER_CELLS);
  forget_display_copy();
}

void reload_map_memory(const char* map_name) {
  MapName name = bounded_map_name(map_name);
  std::memset(world_layers.display_layer, 32, LAYER_CELLS);
  forget_display_copy();
  if (std::strstr(name.text, "ZOOMMAP") != nullptr) return;  // local maps bring their own
  clear_view_layers();
  if (std::strstr(name.text, "BIGMAP") == nullptr) return;
  char path[512];
  if (!character_file_path(path, sizeof path, "WORLD.PLM")) return;
  std::FILE* file = open_checked_file(path);
  if (file == nullptr) return;
  std::size_t got = std::fread(world_layers.world_memory, 1, LAYER_CELLS, file);
  std::fclose(file);
  if (got != static_cast<std::size_t>(LAYER_CELLS)) {
    char text[600];
    std::snprintf(text, sizeof text, "!The file %s of this character is damaged: it could not be read whole.", path);
    show_file_fault(text);
  }
  std::memcpy(world_layers.memory_layer, world_layers.world_memory, LAYER_CELLS);
}

void load_map(const char* map_name) {
  clear_map_layers();
  if (is_world_map()) {
    // What the player remembers of the world was read with it, and is not read
    // again; the display and visibility layers were cleared above.
    load_world();
    std::memcpy(world_layers.memory_layer, world_layers.world_memory, LAYER_CELLS);
    std::memset(world_layers.seen_layer, 0, LAYER_CELLS);
    update_precipitation();
    return;
  }
  if (std::strcmp(bounded_map_name(map_name).text, "ZOOMMAP") != 0) {
    reload_map_memory(map_name);  // an unknown map stays empty ground
    return;
  }
  map_mode = MAP_MODE_LOCAL;
  assemble_local_area(player_record.block_world_x, player_record.block_world_y);
  place_player_on_local_map();
  reload_map_memory(map_name);
  update_precipitation();
}

bool save_map(const char* map_name) {
  bool creatures_saved = save_map_creatures();
  store_creature_references();
  bool written = save_world_files(map_name);
  char name[32];
  if (!map_file_name(name, sizeof name, map_name)) {
    show_message("!The map has no proper name; it was not saved.");
    return false;
  }
  return write_character_file(name, crdata, sizeof(CrdataEntry) * WORLD_CRDATA_ROWS) && written && creatures_saved;
}

void purge_moved_objects() {
  messages_muted = 0;
  for (int row = 0; row < WORLD_CRDATA_ROWS; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE == entry_taken_off || (e.TYPE == entry_item && e.DATA == 0)) delete_crdata_entry(row);
  }
}

void clear_arrival_position() { arrival_request = ArrivalRequest{0, 0, 0, 0}; }
