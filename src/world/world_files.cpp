// The world files of the character directory: "WORLD.DAT", "WORLD.PLM",
// "DATA.DAT" and the culture map "kulttuuri.dat".
#include <cstdio>
#include <cstring>

#include "core/checked_file_bytes.h"
#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/file_utils.h"
#include "core/player_record.h"
#include "core/save_batch.h"
#include "gameflow/fatal_exit.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain.h"
#include "world/zoom_store.h"

CrdataEntry world_crdata[WORLD_CRDATA_ROWS];

namespace {

// While held, changed world cells wait for one write of the world file.
struct WorldFileHold {
  int depth = 0;
  bool changed = false;
};
WorldFileHold world_file_hold;

enum class FileRead { whole, missing, damaged };

// Reads the whole file into the buffer. A file that holds fewer or more bytes
// is damaged: the player is told its name, and the buffer keeps what it held
// where the file fell short.
FileRead read_file_into(const char* name, void* buffer, std::size_t size) {
  char path[512];
  if (!character_file_path(path, sizeof path, name)) return FileRead::missing;
  std::FILE* file = open_checked_file(path);
  if (file == nullptr) return FileRead::missing;
  std::size_t got = std::fread(buffer, 1, size, file);
  bool whole = got == size && std::fgetc(file) == EOF && !std::ferror(file);
  std::fclose(file);
  if (whole) return FileRead::whole;
  char text[600];
  std::snprintf(text, sizeof text, "!The file %s of this character is damaged: it could not be read whole.", path);
  show_file_fault(text);
  return FileRead::damaged;
}

}  // namespace

bool character_file_path(char* out, std::size_t size, const char* name) {
  int n = std::snprintf(out, size, "%s/%s", character_stem, name);
  return n > 0 && static_cast<std::size_t>(n) < size;
}

// A world file is replaced whole or not at all. Outside a save the player
// hears of a failure; during one the file waits for the save's other files
// before it is renamed, and its failure is the save's, told (or not) by
// whoever runs the save.
bool write_character_file(const char* name, const void* data, std::size_t size) {
  char path[512];
  const bool named = character_file_path(path, sizeof path, name);
  // A file that cannot be named fails the save too.
  if (save_batch_open()) return stage_save_file(named ? path : nullptr, data, size);
  // A file that already holds these bytes is not written again.
  if (named && (file_holds_these_bytes(path, data, size) || write_whole_file(path, data, size))) return true;
  char text[600];
  std::snprintf(text, sizeof text, "!Couldn't save %s.", name);
  show_message(text);
  return false;
}

bool read_world_crdata_file(CrdataEntry* out) {
  std::memset(out, 0, sizeof(CrdataEntry) * WORLD_CRDATA_ROWS);
  return read_file_into("DATA.DAT", out, sizeof(CrdataEntry) * WORLD_CRDATA_ROWS) == FileRead::whole;
}

void read_culture_map() {
  char path[512];
  if (!character_file_path(path, sizeof path, "kulttuuri.dat")) return;
  std::FILE* file = open_checked_file(path);
  if (file == nullptr) return;
  // Bytes past the end of a short file read as 255: no culture of the table.
  for (auto& row : culture_map) {
    for (uint8_t& culture : row) culture = static_cast<uint8_t>(std::fgetc(file));
  }
  std::fclose(file);
}

bool write_culture_map() { return write_character_file("kulttuuri.dat", culture_map, sizeof culture_map); }

void backup_world_crdata() { std::memcpy(world_crdata, crdata, sizeof world_crdata); }

bool save_world_crdata() {
  bool written = write_character_file("DATA.DAT", crdata, sizeof(CrdataEntry) * WORLD_CRDATA_ROWS);
  backup_world_crdata();
  return written;
}

// Loading writes nothing: a missing DATA.DAT gives a world without entries,
// and the next save writes the file.
void load_world() {
  read_culture_map();
  if (read_file_into("WORLD.DAT", world_layers.terrain_layer, LAYER_CELLS) == FileRead::missing &&
      read_file_into("world.dat", world_layers.terrain_layer, LAYER_CELLS) == FileRead::missing) {
    fatal_exit("Tarnveld couldn't open characterpath/WORLD.DAT");
  }
  std::memcpy(world_layers.world_terrain, world_layers.terrain_layer, LAYER_CELLS);
  std::memset(crdata, 0, sizeof(CrdataEntry) * WORLD_CRDATA_ROWS);
  note_crdata_rows_replaced();
  read_file_into("DATA.DAT", crdata, sizeof(CrdataEntry) * WORLD_CRDATA_ROWS);
  backup_world_crdata();
  std::memset(world_layers.world_memory, terrain_unexplored, LAYER_CELLS);
  read_file_into("WORLD.PLM", world_layers.world_memory, LAYER_CELLS);
}

bool save_world_files(const char* map_name) {
  if (std::strstr(bounded_map_name(map_name).text, "BIGMAP") == nullptr) {
    split_local_area();
    return true;
  }
  bool written = write_character_file("WORLD.DAT", world_layers.terrain_layer, LAYER_CELLS);
  written = write_character_file("WORLD.PLM", world_layers.memory_layer, LAYER_CELLS) && written;
  written = save_world_crdata() && written;
  std::memcpy(world_layers.world_memory, world_layers.memory_layer, LAYER_CELLS);
  std::memcpy(world_layers.world_terrain, world_layers.terrain_layer, LAYER_CELLS);
  player_record.world_saved_day = player_record.day_counter;
  return written;
}

bool set_world_cell(int world_x, int world_y, int code) {
  int i = layer_index(world_x, world_y);
  if (i < 0) return false;
  bool unchanged = world_layers.world_terrain[i] == code && (!is_world_map() || world_layers.terrain_layer[i] == code);
  world_layers.world_terrain[i] = static_cast<uint8_t>(code);
  if (is_world_map()) world_layers.terrain_layer[i] = static_cast<uint8_t>(code);
  if (unchanged) return true;
  if (world_file_hold.depth > 0) {
    world_file_hold.changed = true;
    return true;
  }
  return write_character_file("WORLD.DAT", world_layers.world_terrain, LAYER_CELLS);
}

void hold_world_file_writes() { ++world_file_hold.depth; }

void forget_world_file_hold() { world_file_hold = {}; }

bool release_world_file_writes() {
  if (world_file_hold.depth > 0) --world_file_hold.depth;
  if (world_file_hold.depth > 0 || !world_file_hold.changed) return true;
  world_file_hold.changed = false;
  return write_character_file("WORLD.DAT", world_layers.world_terrain, LAYER_CELLS);
}
