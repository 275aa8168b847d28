// Starting the local-map builder: the scratch file it reads and the cell names.
#include <cstdio>
#include <cstring>

#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "screen/logs.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "worldgen/worldgen.h"

namespace {

// A relative path, so the file lands in the working directory.
constexpr const char* RNDHOUSE_FILE = "RNDHOUSE.DAT";
// Null means rndhouse runs rndhouse_main instead.
LocalMapBuilder local_map_builder = nullptr;

// The environment's first word: the builder reads no further.
void first_word(char* out, std::size_t size, const char* environment) {
  // Copied whole, then cut at the first blank. For example, "forest edge" becomes "forest".
  copy_text(out, size, environment);
  char* blank = std::strchr(out, ' ');
  if (blank != nullptr) *blank = 0;
}

void log_builder_start(const char* environment, const char* mode_text, int number, int month) {
  char line[256];
  debug_log("terrain", "start");
  debug_log("terrain", environment);
  debug_log("terrain", mode_text);
  std::snprintf(line, sizeof line, "%d", number);
  debug_log("terrain", line);
  std::snprintf(line, sizeof line, "%d", month);
  debug_log("terrain", line);
}

}  // namespace

void set_local_map_builder(LocalMapBuilder builder) { local_map_builder = builder; }

// Returns a static buffer that the next call overwrites. Numbers below 10 get a leading zero: (3,
// 12) gives "03,12".
const char* cell_name_text(int world_x, int world_y) {
  static char text[32];
  char xs[16];
  char ys[16];
  std::snprintf(xs, sizeof xs, world_x < 10 ? "0%d" : "%d", world_x);
  std::snprintf(ys, sizeof ys, world_y < 10 ? "0%d" : "%d", world_y);
  std::snprintf(text, sizeof text, "%s,%s", xs, ys);
  return text;
}

bool write_rndhouse_file(const char* environment, const char* mode_text, int number, int month, const char* name) {
  char word[256];
  first_word(word, sizeof word, environment);
  // The buffer is one byte longer than the field and zero-filled, so the copy ends in a terminator
  // even when story_dir is full.
  char story[sizeof player_record.story_dir + 1] = {};
  std::memcpy(story, player_record.story_dir, sizeof player_record.story_dir);
  // A scratch file read at once by the build that follows, and written anew
  // before every build: a plain write is enough, and a failed one leaves no file.
  std::FILE* out = std::fopen(RNDHOUSE_FILE, "wt");
  if (out != nullptr) {
    // The lines are written in this order: the first word followed by '#', then mode, number,
    // month, name, character stem, story directory and map name. Success requires both a positive
    // fprintf result and a clean fclose.
    bool ok = std::fprintf(out, "%s#\n%s\n%d\n%d\n%s\n%s\n%s\n%s\n", word, mode_text, number, month, name,
                           character_stem, story, bounded_map_name(player_record.map_name).text) > 0;
    ok = std::fclose(out) == 0 && ok;
    if (ok) return true;
  }
  // Any failure removes the file, so the builder never reads a partial one.
  std::remove(RNDHOUSE_FILE);
  return false;
}

// The builder runs only when the file was written, but completion is logged either way.
void rndhouse(const char* environment, const char* mode_text, int number, int month, const char* name, int world_x,
              int world_y, int extra) {
  log_builder_start(environment, mode_text, number, month);
  if (write_rndhouse_file(environment, mode_text, number, month, name)) {
    (local_map_builder != nullptr ? local_map_builder : rndhouse_main)(world_x, world_y, extra);
  }
  debug_log("terrain", "rndhouse completed");
}

// The arguments go row first, then column, each 3 below the world cell.
void prepare_elevation(int world_x, int world_y) { make_local_elevation(world_y - 3, world_x - 3); }
