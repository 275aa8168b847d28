// What the game remembers about world cells between visits: one marker per
// world cell whose local map was stored, and area effects that make creature
// kinds rarer (kills) or commoner (arrivals) around a cell for some days.
// Both tables live for the whole run and are saved whole in the character
// directory as "MARKER.DAT" and "EXTRAMARKER.DAT".
#pragma once

#include <cstddef>
#include <cstdint>

// --- Markers ---------------------------------------------------------------------------

constexpr int marker_rows = 10000;

// Trap flags.
constexpr uint8_t marker_trap = 4;
constexpr uint8_t marker_net = 2;
// Site flags.
constexpr uint8_t site_shelter = 2;
constexpr uint8_t site_player_settlement = 4;
constexpr uint8_t site_framework = 8;
// The site position of the player's settlement.
constexpr uint16_t settlement_site_position = 64;
// State.
constexpr uint8_t settlement_abandoned = 100;

// One row of "MARKER.DAT" (156 bytes, little-endian).
struct MarkerRecord {
  uint16_t world_x;  // 0 = free row
  uint16_t world_y;
  uint16_t visit_day;  // day counter when last saved from play; 0 = never
  uint8_t reserved_6[2];
  uint8_t trap_flags;
  uint8_t site_flags;
  uint16_t site_local_x;  // of the structure that set the last site flag
  uint16_t site_local_y;
  uint8_t state;
  uint8_t reserved_15[133];
  int32_t last_local_x;  // where the player stood when he last left; 0 = none
  int32_t last_local_y;
};
static_assert(sizeof(MarkerRecord) == 156);

extern MarkerRecord marker_table[marker_rows];

void clear_marker_table();
// The first row of the cell; else the first free row; else row 0.
int marker_index(int world_x, int world_y);
// The row of the cell, or -1 when the cell has none.
int find_marker(int world_x, int world_y);
// Zeroes every row of the cell.
void clear_markers_at(int world_x, int world_y);
// Rows whose x and y are both set.
int count_markers();
// 1 when the cell's marker has the player's-settlement flag.
int is_player_settlement_cell(int world_x, int world_y);
// The cell's visit day, or today's day counter when it was never saved from play.
int marker_day_at(int world_x, int world_y);
// The day things at (x, y) of the current map were last seen: on the world map
// the day the world map was saved, on a local map the visit day of its cell.
int map_visit_day(int x, int y);
// Where the player last stood in the local map of the world cell under (x, y);
// 0 = none.
int marker_local_x(int x, int y);
int marker_local_y(int x, int y);

// --- Area effects -------------------------------------------------------------------------

constexpr int area_effect_rows = 10000;

constexpr int32_t area_free = 0;
constexpr int32_t area_kills = 1;     // fewer encounters with the kind
constexpr int32_t area_arrivals = 2;  // more encounters with the kind

// One row of "EXTRAMARKER.DAT" (144 bytes, little-endian).
struct AreaEffect {
  int32_t type;
  int32_t world_x;  // the centre
  int32_t world_y;
  int32_t radius;     // in world cells, as |dx| + |dy|
  int32_t first_day;  // day counter
  int32_t last_day;   // the row expires after it
  int32_t creature_kind;
  int32_t count;  // kills or arrivals
  uint8_t reserved_32[112];
};
static_assert(sizeof(AreaEffect) == 144);

extern AreaEffect area_effect_table[area_effect_rows];

void clear_area_effects();
// Merges into a row of the same type and kind whose centre lies within the new
// effect's radius, or takes a free row, or replaces the oldest row.
void add_area_effect(const AreaEffect& effect);
// The first row of that type and kind within its own radius of (x, y); a
// zeroed record when there is none.
void find_area_effect(AreaEffect& out, int world_x, int world_y, int type, int creature_kind);
int area_kill_count(int world_x, int world_y, int creature_kind);
int area_boost_count(int world_x, int world_y, int creature_kind);
// Zeroes every row in use whose last day is before today.
void expire_area_effects_before(int today);
// The same for today's day counter; run by the new-day routine.
void expire_area_effects();
// Kills of the kind at the player's world cell: fewer of them for 30 days.
void note_kill_here(int creature_kind);
// An arrival of the kind at the player's world cell: more of them for 10 days.
void boost_encounters_here(int creature_kind);

// --- Files --------------------------------------------------------------------------------

// Reads both tables from the character directory. A character saved before
// markers were kept starts with an empty marker table; a missing file gives
// an empty table and is created. False when a file that had to be created
// could not be written.
bool load_markers();
// Write the tables whole to the character directory; false when the write
// failed (the old file is then kept).
bool save_markers();
bool save_area_effects();
