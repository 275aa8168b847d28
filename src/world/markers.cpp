// The keep rules of the marker and area-effect tables.
#include "world/markers.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/player_record.h"
#include "world/layers.h"

// Both tables are global. A marker row is free when world_x is 0, and an area row is free when its
// type is area_free.
MarkerRecord marker_table[marker_rows];
AreaEffect area_effect_table[area_effect_rows];

// --- Markers ---------------------------------------------------------------------------

void clear_marker_table() { std::memset(marker_table, 0, sizeof marker_table); }

namespace {

bool is_cell(const MarkerRecord& row, int world_x, int world_y) {
  return row.world_x == world_x && row.world_y == world_y;
}

}  // namespace

// A linear scan that returns the first row of the cell, so a duplicate row for the same cell is
// never found.
int find_marker(int world_x, int world_y) {
  if (world_x <= 0) return -1;  // x 0 marks a free row, never a cell
  for (int row = 0; row < marker_rows; ++row) {
    if (is_cell(marker_table[row], world_x, world_y)) return row;
  }
  return -1;
}

// Returns the cell's existing row, else the first free row. A full table with no row for the cell
// gives row 0, so a caller that writes the result reuses row 0.
int marker_index(int world_x, int world_y) {
  int row = find_marker(world_x, world_y);
  if (row >= 0) return row;
  for (row = 0; row < marker_rows; ++row) {
    if (marker_table[row].world_x == 0) return row;
  }
  return 0;
}

// Zeroes every row of the cell, not only the first, so duplicates go too.
void clear_markers_at(int world_x, int world_y) {
  for (MarkerRecord& row : marker_table) {
    if (is_cell(row, world_x, world_y)) row = MarkerRecord{};
  }
}

// Only rows with both coordinates set are counted; a row with world_x set and world_y 0 is not.
int count_markers() {
  int count = 0;
  for (const MarkerRecord& row : marker_table) {
    if (row.world_x != 0 && row.world_y != 0) ++count;
  }
  return count;
}

// Only the cell's own row counts: a full table must not lend it row 0's flags.
int is_player_settlement_cell(int world_x, int world_y) {
  int row = find_marker(world_x, world_y);
  if (row < 0) return 0;
  return (marker_table[row].site_flags & site_player_settlement) ? 1 : 0;
}

// A visit day of 0 means the cell was never saved from play and falls back to today. With no row
// for the cell, the result is also today's day_counter.
int marker_day_at(int world_x, int world_y) {
  int row = find_marker(world_x, world_y);
  int day = row >= 0 ? marker_table[row].visit_day : 0;
  return day != 0 ? day : player_record.day_counter;
}

// On a local map, (x, y) are first turned into the world cell that holds them.
int map_visit_day(int x, int y) {
  if (is_world_map()) return player_record.world_saved_day;
  return marker_day_at(world_x_of(x), world_y_of(y));
}

// Returns 0 both when the cell has no row and when its row holds 0.
int marker_local_x(int x, int y) {
  int row = find_marker(world_x_of(x), world_y_of(y));
  return row >= 0 ? marker_table[row].last_local_x : 0;
}

int marker_local_y(int x, int y) {
  int row = find_marker(world_x_of(x), world_y_of(y));
  return row >= 0 ? marker_table[row].last_local_y : 0;
}

// --- Area effects -------------------------------------------------------------------------

void clear_area_effects() { std::memset(area_effect_table, 0, sizeof area_effect_table); }

namespace {

// Rows come from a file, so the sums are taken wide enough for any values.
bool lies_within(const AreaEffect& row, int64_t world_x, int64_t world_y, int64_t radius) {
  // The distance is |dx| + |dy| and must be strictly below the radius. For example, with radius
  // 100, dx 60 and dy 40 give 100, which is outside.
  int64_t distance = std::llabs(row.world_x - world_x) + std::llabs(row.world_y - world_y);
  return distance < radius;
}

bool is_same_effect(const AreaEffect& row, const AreaEffect& effect) {
  return row.type == effect.type && row.creature_kind == effect.creature_kind;
}

// The merged row must live at least as long as the newer effect; its first day
// only chooses which row a full table gives up.
void extend_days(AreaEffect& row, const AreaEffect& effect) {
  if (effect.first_day < row.first_day) row.first_day = effect.first_day;
  if (effect.last_day > row.last_day) row.last_day = effect.last_day;
}

// Counts read from a file may be anything; the sum is held in range.
int32_t add_counts(int32_t a, int32_t b) {
  int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > INT32_MAX) return INT32_MAX;
  if (sum < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(sum);
}

bool counts_events(int32_t type) { return type == area_kills || type == area_arrivals; }

// Takes every used row of the same type and kind whose centre lies within the new effect's radius.
// For kills and arrivals, the first such row gets its days widened and the count added, and the
// merge ends. For any other type, every such row gets its days widened but false is returned, so
// add_area_effect still stores a new row.
bool merge_area_effect(const AreaEffect& effect) {
  for (AreaEffect& row : area_effect_table) {
    if (row.type == area_free || !is_same_effect(row, effect)) continue;
    if (!lies_within(row, effect.world_x, effect.world_y, effect.radius)) continue;
    extend_days(row, effect);
    if (counts_events(effect.type)) {
      row.count = add_counts(row.count, effect.count);
      return true;
    }
  }
  return false;
}

// Returns the first free row. With none free, it returns the row with the smallest first_day, and
// ties go to the lowest index.
int row_for_new_effect() {
  for (int row = 0; row < area_effect_rows; ++row) {
    if (area_effect_table[row].type == area_free) return row;
  }
  int oldest = 0;
  for (int row = 1; row < area_effect_rows; ++row) {
    if (area_effect_table[row].first_day < area_effect_table[oldest].first_day) oldest = row;
  }
  return oldest;
}

}  // namespace

void add_area_effect(const AreaEffect& effect) {
  if (merge_area_effect(effect)) return;
  area_effect_table[row_for_new_effect()] = effect;
}

// Type and kind must match, and (x, y) must lie within the row's own radius. Free rows never
// match, even when area_free is asked for.
void find_area_effect(AreaEffect& out, int world_x, int world_y, int type, int creature_kind) {
  for (const AreaEffect& row : area_effect_table) {
    if (row.type == type && row.creature_kind == creature_kind && row.type != area_free &&
        lies_within(row, world_x, world_y, row.radius)) {
      out = row;
      return;
    }
  }
  out = AreaEffect{};
}

// Gives 0 when no row covers the cell, since the record is zeroed then.
int area_kill_count(int world_x, int world_y, int creature_kind) {
  AreaEffect effect;
  find_area_effect(effect, world_x, world_y, area_kills, creature_kind);
  return effect.count;
}

int area_boost_count(int world_x, int world_y, int creature_kind) {
  AreaEffect effect;
  find_area_effect(effect, world_x, world_y, area_arrivals, creature_kind);
  return effect.count;
}

// A row survives on its last day. For example, an effect added on day 5 for 30 days has last_day
// 35, is kept through day 35 and is cleared when today is 36.
void expire_area_effects_before(int today) {
  for (AreaEffect& row : area_effect_table) {
    if (row.type != area_free && row.last_day < today) row = AreaEffect{};
  }
}

void expire_area_effects() { expire_area_effects_before(player_record.day_counter); }

namespace {

constexpr int32_t area_effect_radius = 100;
constexpr int32_t kill_effect_days = 30;
constexpr int32_t arrival_effect_days = 10;

// The effect is centred on the player's world cell, reaches 100 cells in |dx| + |dy|, counts 1,
// and runs from today to today plus days.
void add_effect_here(int32_t type, int creature_kind, int32_t days) {
  AreaEffect effect{};
  effect.type = type;
  effect.world_x = player_world_x();
  effect.world_y = player_world_y();
  effect.radius = area_effect_radius;
  effect.first_day = player_record.day_counter;
  effect.last_day = player_record.day_counter + days;
  effect.creature_kind = creature_kind;
  effect.count = 1;
  add_area_effect(effect);
}

}  // namespace

void note_kill_here(int creature_kind) { add_effect_here(area_kills, creature_kind, kill_effect_days); }

void boost_encounters_here(int creature_kind) { add_effect_here(area_arrivals, creature_kind, arrival_effect_days); }
