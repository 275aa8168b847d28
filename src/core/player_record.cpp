/*
 * Holds the player record and the live position, and moves them to and from the ".TRS" save.
 * clear_player_record gives a new character its starting values. store_live_position copies the
 * live position into the record before a save. take_live_position copies it back after a load,
 * clamped to the layers. live_position_was_damaged tells whether that clamping changed anything.
 * The two apply_ functions each convert an older record once, each guarded by its own marker
 * field.
 */
#include "core/player_record.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/file_utils.h"
#include "core/save_versions.h"
#include "creatures/creature_states.h"
#include "world/layers.h"

PlayerRecord player_record;
int32_t player_x = 0;
int32_t player_y = 0;
int32_t facing = 0;
char character_stem[12] = "";

void clear_player_record() {
  PlayerRecord& r = player_record;
  std::memset(&r, 0, sizeof r);
  r.skill_values[0] = 50;
  r.felt_warmth = 20;
  r.forest_balance = 5;
  r.water_balance = 5;
  r.energy = 3000;
  r.hour = 8;
  r.day = 1;
  r.year = 16;
  r.reserved_2772 = 50.0f;
  r.course_task = -1;
  r.movement_mode = movement_walking;
  r.pace = 2;
  r.stomach = 255;
  // Stamped last, so a cleared record always carries the current save version.
  set_save_version();
}

void set_save_version() { player_record.save_version = save_version_current; }

bool player_save_path(char* text, std::size_t size, const char* directory, const char* stem) {
  int n = std::snprintf(text, size, "%s/%s.TRS", directory, stem);
  // False when snprintf fails or truncates the path; a path of exactly size-1 characters still
  // fits.
  return n >= 0 && static_cast<std::size_t>(n) < size;
}

bool write_player_record(const char* path) { return write_whole_file(path, &player_record, sizeof player_record); }

int read_player_record(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return -1;
  std::size_t got = std::fread(&player_record, 1, sizeof player_record, file);
  std::fclose(file);
  // The number of bytes read, which can be fewer than the record; the caller compares it with the
  // size. A short read leaves the rest of player_record as it was. -1 means the file could not be
  // opened.
  return static_cast<int>(got);
}

void store_live_position() {
  PlayerRecord& r = player_record;
  r.saved_x = player_x;
  r.saved_y = player_y;
  r.saved_facing = static_cast<uint8_t>(facing);
  // The map name is the one truth about the map mode; only the local block has a local position.
  bool on_local_map = std::strncmp(r.map_name, "ZOOMMAP", sizeof r.map_name) == 0;
  r.saved_local_x = on_local_map ? player_x : 0;
  r.saved_local_y = on_local_map ? player_y : 0;
  set_save_version();
}

// A damaged save may hold any number here: the player is kept on the layers
// and facing one of the eight ways, so no step or window around him leaves them.
void take_live_position() {
  player_x = std::clamp(player_record.saved_x, 0, LAYER_WIDTH - 1);
  player_y = std::clamp(player_record.saved_y, 0, LAYER_HEIGHT - 1);
  // Any facing above 7 becomes 0: a saved 9 gives 0.
  facing = player_record.saved_facing <= 7 ? player_record.saved_facing : 0;
}

bool live_position_was_damaged() {
  // Meaningful only after take_live_position. It is true exactly when clamping changed a value,
  // since both sides start from the same saved fields.
  return player_x != player_record.saved_x || player_y != player_record.saved_y || facing != player_record.saved_facing;
}

void apply_practice_reset() {
  PlayerRecord& r = player_record;
  // A non-zero practice_reset_done means the reset was already applied, so a second call does
  // nothing.
  if (r.practice_reset_done != 0) return;
  std::memset(r.skill_practice, 0, sizeof r.skill_practice);
  std::memset(r.skill_gains_today, 0, sizeof r.skill_gains_today);
  r.practice_reset_done = 1;
}

void apply_hunger_conversion() {
  PlayerRecord& r = player_record;
  // old_hunger == -1 marks the conversion as done. Otherwise stomach and energy get the values of
  // a fresh record.
  if (r.old_hunger == -1) return;
  r.stomach = 255;
  r.energy = 3000;
  r.old_hunger = -1;
}
