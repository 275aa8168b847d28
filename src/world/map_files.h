// Loading the current map into the layers and saving it again: the world
// files of the character directory, the local block, the culture map.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/crdata_entry.h"

constexpr int WORLD_CRDATA_ROWS = 10000;
constexpr int CULTURE_FILE_SIZE = 6144;

// The world map's entries, kept while a local map fills crdata.
extern CrdataEntry world_crdata[WORLD_CRDATA_ROWS];

// Where the next local map load places the player: mode 8 = cell (x, y) of the
// middle local map, mode 2 = an encounter arrival.
struct ArrivalRequest {
  int32_t mode;
  int32_t word;
  int32_t x;
  int32_t y;
};
constexpr int ARRIVAL_AT_CELL = 8;
constexpr int ARRIVAL_ENCOUNTER = 2;
extern ArrivalRequest arrival_request;

extern int last_step_direction;  // 0..7, -1 = entered without a step
extern uint8_t arrival_on_side;  // the arrival text described the land ahead

// Map names are at most 12 bytes, as in the save file, and may lack their end.
constexpr int MAP_NAME_MAX = 12;
// A terminated copy of a map name.
struct MapName {
  char text[MAP_NAME_MAX + 1];
};
MapName bounded_map_name(const char* map_name);

// "<character directory>/<name>" into out; false when it does not fit.
bool character_file_path(char* out, std::size_t size, const char* name);
// Replaces a file of the character directory whole (temporary file renamed
// over it); a failure leaves the old file whole. Outside a save it is shown to
// the player; during one the file is staged with the save, and a failure is
// only returned: whoever runs the save tells of it.
bool write_character_file(const char* name, const void* data, std::size_t size);

void load_map(const char* map_name);
void load_world();
void reload_map_memory(const char* map_name);
void clear_view_layers();
// The savers return false when a file could not be written; the failure has
// then been reported and the old file is left whole.
bool save_map(const char* map_name);
bool save_world_files(const char* map_name);
bool save_world_crdata();
void backup_world_crdata();
bool set_world_cell(int world_x, int world_y, int code);
// Between these two, set_world_cell writes no file; the release writes
// "WORLD.DAT" once when a cell changed (false when that write failed). Map
// entry holds them, so that cleaning many entries costs one write.
void hold_world_file_writes();
bool release_world_file_writes();
// No hold and no change waiting, as at start.
void forget_world_file_hold();
void read_culture_map();
bool write_culture_map();
void purge_moved_objects();
void clear_arrival_position();

// The 10,000 entries of "DATA.DAT"; false (and nothing read) when it is missing.
bool read_world_crdata_file(CrdataEntry* out);
