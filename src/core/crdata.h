// crdata: the table of everything that lies, stands, grows or happens on the
// current map apart from the terrain itself, one CrdataEntry per thing per square.
#pragma once
#include <array>
#include <cstddef>

#include "core/crdata_entry.h"
#include "core/entry_kinds.h"

constexpr int kCrdataRows = 10000;
// New rows come from the front of the table; the last rows stay for splitting.
constexpr int kCrdataAddLimit = 9950;
constexpr int kCrdataStagingLimit = 9900;
// One local map of the 5 x 5 block should hold no more entries than this.
constexpr int kLocalMapEntryLimit = 1900;

// Low-worth kinds, in the order they are purged when room is needed.
constexpr int crdata_purge_order[] = {entry_deleted,      entry_blood,        entry_track,
                                      entry_burnt_ground, entry_picked_patch, entry_dormant_patch};
// Asked for every row a purge walks: a table by kind code.
constexpr auto crdata_purgeable_kinds = [] {
  std::array<bool, 256> purgeable{};
  for (int kind : crdata_purge_order) purgeable[static_cast<std::size_t>(kind)] = true;
  return purgeable;
}();
constexpr bool crdata_kind_purgeable(int kind) {
  return kind >= 0 && kind < 256 && crdata_purgeable_kinds[static_cast<std::size_t>(kind)];
}

extern CrdataEntry crdata[kCrdataRows];
extern CrdataEntry crdata_staging;
// Checks of a crowded map passed since its last warning; lives for the whole run.
extern int map_limit_gap;

// Adding, changing and removing. add_crdata_entry gives the row that took the
// thing (a stack it joined, or a new row), or -1 when it was refused or the table
// is full: the caller then keeps the thing.
int add_crdata_entry(int type, int x, int y, int data, int count);
void clear_crdata_staging();
// The row the staging entry went to, or -1 when the table is full and nothing
// could be purged.
int insert_crdata_staging(int row);
void clear_crdata_row(int row);
void delete_crdata_entry(int row);
void decrement_crdata_count(int row);
void reduce_crdata_count(int row, int n);
int split_crdata_entry(int row, int n);
void compact_crdata();
int purge_crdata(int n);
int purge_crdata_in_cell(int n, int x, int y);
int check_map_item_limit(int x, int y);
void make_entry_item(int row);

// Lookups; none changes the table.
int find_crdata_entry(int type, int x, int y);
int crdata_entry_near_player(int type);
int crdata_entry_near(int type, int x, int y);
int crdata_entry_near_visible(int type, int x, int y);
int count_occupying_entries(int x, int y);
int creature_crdata_row(int creature);
// The rows creature_crdata_row remembers are forgotten.
void forget_creature_entry_rows();
int creature_at(int x, int y);
int creature_x(int creature);
int creature_y(int creature);
void locate_creature(int creature);
int entry_creature_index(int row);
int entry_culture_here(int row);
int entry_is_ready(int row);
void days_until_ready(int row);
const char* ready_time_text(int row);
int carcass_ready(int row);

// Landing.
void aseta_heitetty_esine(int x, int y, int object_id);
void items_land_in_water(int x, int y);
