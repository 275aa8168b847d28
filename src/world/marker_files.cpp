// The marker and area-effect tables in the character directory.
#include <cstdio>
#include <cstring>

#include "core/checked_file_bytes.h"
#include "core/file_utils.h"
#include "core/player_record.h"
#include "core/save_versions.h"
#include "screen/logs.h"
#include "world/layers.h"
#include "world/markers.h"

namespace {

constexpr char marker_file[] = "MARKER.DAT";
constexpr char area_effect_file[] = "EXTRAMARKER.DAT";

void character_file(char* path, std::size_t size, const char* name) {
  std::snprintf(path, size, "%s/%s", character_stem, name);
}

// Reads whole rows into the table; rows the file does not hold (a short or
// cut-off file) stay zero, and a longer file gives no more than the table
// holds. False when the file cannot be opened.
bool read_table(const char* name, void* table, std::size_t row_size, std::size_t rows) {
  char path[1024];
  character_file(path, sizeof path, name);
  std::FILE* file = open_checked_file(path);
  if (!file) return false;
  std::size_t read = std::fread(table, row_size, rows, file);
  std::fclose(file);
  auto* bytes = static_cast<unsigned char*>(table);
  std::memset(bytes + read * row_size, 0, (rows - read) * row_size);
  return true;
}

// A row the game could have written: a free row, or a cell of the world with
// flags and positions of their own ranges. Anything else came from damage.
bool is_sound_marker(const MarkerRecord& m) {
  if (m.world_x == 0 && m.world_y == 0) return true;
  constexpr int trap_bits = marker_trap | marker_net;
  constexpr int site_bits = site_shelter | site_player_settlement | site_framework;
  return m.world_x < WORLD_WIDTH && m.world_y < WORLD_HEIGHT && (m.trap_flags & ~trap_bits) == 0 &&
         (m.site_flags & ~site_bits) == 0 && (m.state == 0 || m.state == settlement_abandoned) &&
         m.site_local_x <= settlement_site_position && m.site_local_y <= settlement_site_position &&
         m.last_local_x >= 0 && m.last_local_x < 64 && m.last_local_y >= 0 && m.last_local_y < 64;
}

// Damaged rows are dropped, so that they can neither fill the table (and
// call for map maintenance on every load) nor send the player off the world.
void drop_damaged_markers() {
  int dropped = 0;
  for (MarkerRecord& m : marker_table) {
    if (is_sound_marker(m)) continue;
    m = MarkerRecord{};
    ++dropped;
  }
  if (dropped == 0) return;
  char line[120];
  std::snprintf(line, sizeof line, "%d damaged rows of %s were dropped.", dropped, marker_file);
  debug_log("_system", line);
}

bool write_table(const char* name, const void* table, std::size_t size) {
  char path[1024];
  character_file(path, sizeof path, name);
  return write_whole_file(path, table, size);
}

}  // namespace

bool save_markers() { return write_table(marker_file, marker_table, sizeof marker_table); }

bool save_area_effects() { return write_table(area_effect_file, area_effect_table, sizeof area_effect_table); }

bool load_markers() {
  bool written = true;
  clear_marker_table();
  // An old character's marker file is not read at all: its rows would be
  // taken in the wrong layout if the fresh file could not be written.
  if (saved_before(player_record.save_version, save_version_markers_layout)) {
    written = save_markers();
  } else if (!read_table(marker_file, marker_table, sizeof(MarkerRecord), marker_rows)) {
    written = save_markers();
  } else {
    drop_damaged_markers();
  }
  clear_area_effects();
  if (!read_table(area_effect_file, area_effect_table, sizeof(AreaEffect), area_effect_rows)) {
    written = save_area_effects() && written;
  }
  return written;
}
