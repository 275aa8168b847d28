// The 5 x 5 local block and the store: each local map of the block is copied
// out of the layers and crdata into the buffer, or from the buffer into them.
#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/player_record.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/vision.h"
#include "world/zoom_store.h"
#include "worldgen/worldgen.h"

namespace {

// At most this many purge-and-compact rounds thin an overfull local map before copy_block_out
// copies what remains.
constexpr int thinning_rounds = 10;
constexpr int crdata_last_row = kCrdataRows - 1;

// Cells whose stored map could not be read when the block was assembled: what
// the block shows there is not that map, so it is never stored over it.
struct UnreadableCells {
  // One slot per block position, so 25 is the most that assemble_local_area can record.
  int count;
  int x[25];
  int y[25];
};
// Filled by assemble_local_area, read by split_local_area and emptied by forget_unreadable_cells.
UnreadableCells unreadable = {};

bool is_unreadable(int world_x, int world_y) {
  for (int i = 0; i < unreadable.count; ++i) {
    if (unreadable.x[i] == world_x && unreadable.y[i] == world_y) return true;
  }
  return false;
}

// b runs -2..2; 0 gives BLOCK_MIDDLE and each step moves by one local map.
int block_origin(int b) { return BLOCK_MIDDLE + LOCAL_MAP_SIZE * b; }

// The entry lies on the local map at block position (bx, by).
bool lies_in_map(const CrdataEntry& e, int bx, int by) {
  int x = e.x - block_origin(bx);
  int y = e.y - block_origin(by);
  return x >= 0 && x < LOCAL_MAP_SIZE && y >= 0 && y < LOCAL_MAP_SIZE;
}

bool is_map_thing(const CrdataEntry& e) { return e.TYPE != entry_empty && e.TYPE != entry_deleted; }

int count_map_entries(int bx, int by) {
  int count = 0;
  for (const CrdataEntry& e : crdata) count += is_map_thing(e) && lies_in_map(e, bx, by) ? 1 : 0;
  return count;
}

void copy_planes_out(int bx, int by) {
  ZoomMapRecord& b = local_map_buffer;
  for (int y = 0; y < zoom_plane_size; ++y) {
    for (int x = 0; x < zoom_plane_size; ++x) {
      int i = layer_index(block_origin(bx) + x, block_origin(by) + y);
      b.terrain_plane[y][x] = world_layers.terrain_layer[i];
      b.memory_plane[y][x] = world_layers.memory_layer[i];
      b.ground_plane[y][x] = world_layers.ground_layer[i];
      b.height_plane[y][x] = world_layers.height_layer[i];
    }
  }
}

void copy_planes_in(int bx, int by) {
  const ZoomMapRecord& b = local_map_buffer;
  for (int y = 0; y < zoom_plane_size; ++y) {
    for (int x = 0; x < zoom_plane_size; ++x) {
      int i = layer_index(block_origin(bx) + x, block_origin(by) + y);
      world_layers.terrain_layer[i] = b.terrain_plane[y][x];
      world_layers.memory_layer[i] = b.memory_plane[y][x];
      world_layers.ground_layer[i] = b.ground_plane[y][x];
      world_layers.height_layer[i] = b.height_plane[y][x];
    }
  }
  forget_display_copy();
}

int next_free_row(int r) {
  while (r <= crdata_last_row && crdata[r].TYPE != entry_empty) ++r;
  return r <= crdata_last_row ? r : -1;
}

void report_left_out(int left_out, int bad_place) {
  if (left_out == 0 && bad_place == 0) return;
  char text[160];
  std::snprintf(text, sizeof text, "!%d things of a local map found no room on the map (%d lay outside it).",
                left_out + bad_place, bad_place);
  debug_log("_system", text);
  show_message(text);
}

}  // namespace

void copy_block_out(int bx, int by) {
  ZoomMapRecord& b = local_map_buffer;
  // Clearing the entries first leaves every row past the last copied thing free, with TYPE 0.
  std::memset(b.entries, 0, sizeof b.entries);
  copy_planes_out(bx, by);
  // Thinning stops once the map holds no more than kLocalMapEntryLimit things, or after ten
  // rounds; the count is taken anew after each compaction.
  for (int round = 0; round < thinning_rounds && count_map_entries(bx, by) > kLocalMapEntryLimit; ++round) {
    purge_crdata_in_cell(100, block_origin(bx), block_origin(by));
    compact_crdata();
  }
  int row = 0;
  for (const CrdataEntry& e : crdata) {
    // Only the first 2000 matching crdata rows fit in the buffer; the rest are not copied.
    if (row >= zoom_map_entries) break;
    if (!is_map_thing(e) || !lies_in_map(e, bx, by)) continue;
    CrdataEntry& out = b.entries[row++];
    out = e;
    // Coordinates become local to the map: a thing at block_origin(bx) + 5 is stored as x 5.
    out.x = static_cast<uint16_t>(e.x - block_origin(bx));
    out.y = static_cast<uint16_t>(e.y - block_origin(by));
  }
}

void zoomset_maailma(int bx, int by) {
  copy_planes_in(bx, by);
  int r = 0;
  int left_out = 0;
  int bad_place = 0;
  for (const CrdataEntry& e : local_map_buffer.entries) {
    if (e.TYPE == entry_empty) continue;
    if (e.x >= LOCAL_MAP_SIZE || e.y >= LOCAL_MAP_SIZE) {
      ++bad_place;  // a damaged record must not put things on another map
      continue;
    }
    r = next_free_row(r);
    if (r < 0) {
      ++left_out;  // never written over a row that is in use
      // Parking r on the last row makes each later next_free_row look at that one row only, so the
      // remaining entries are counted as left out without a full rescan.
      r = crdata_last_row;
      continue;
    }
    CrdataEntry& in = crdata[r];
    in = e;
    in.x = static_cast<uint16_t>(e.x + block_origin(bx));
    in.y = static_cast<uint16_t>(e.y + block_origin(by));
    note_crdata_row_changed(r);
    // Past the staging limit, rows are purged; a compaction moves rows, so the free-row search
    // restarts at 0.
    if (r <= kCrdataStagingLimit) continue;
    if (purge_crdata(100) > 0) {
      compact_crdata();
      r = 0;
    } else {
      // Nothing purged: the entry stays written and the loop goes on with the next free row.
      debug_log("_system", "!zoomset_maailma! Data-struct full");
    }
  }
  report_left_out(left_out, bad_place);
}

void forget_unreadable_cells() { unreadable = {}; }

void assemble_local_area(int centre_world_x, int centre_world_y) {
  // Only the count is reset; is_unreadable ignores slots past it.
  unreadable.count = 0;
  for (int by = -2; by <= 2; ++by) {
    for (int bx = -2; bx <= 2; ++bx) {
      int x = centre_world_x + bx;
      int y = centre_world_y + by;
      // An unreadable map is still copied in from the cleared buffer, so the block shows Ground
      // there; the record keeps split_local_area from storing that ground over the stored map.
      if (load_zoommap(x, y) == zoom_unreadable) {
        unreadable.x[unreadable.count] = x;
        unreadable.y[unreadable.count] = y;
        ++unreadable.count;
      }
      zoomset_maailma(bx, by);
    }
  }
}

namespace {

bool is_passable_cell(int world_x, int world_y) {
  // Cells outside the layers count as impassable.
  return layer_index(world_x, world_y) >= 0 && !terrain_has_flag(world_terrain_at(world_x, world_y), T_IMPASSABLE);
}

// A site on an impassable world cell (a shelter by a cliff, a settlement on a
// lake shore) is shown on the passable neighbour nearest to where it stands.
void move_site_off_impassable(int world_x, int world_y) {
  if (!terrain_has_flag(world_terrain_at(world_x, world_y), T_IMPASSABLE)) return;
  int row = find_marker(world_x, world_y);
  if (row < 0 || marker_table[row].site_flags == 0) return;
  double lx = marker_table[row].site_local_x;
  double ly = marker_table[row].site_local_y;
  int x = world_x;
  int y = world_y;
  // The x move is made first, so the y tests check cells in the new column and a site may move
  // diagonally; for example, local 50, 10 tries x + 1 and then y - 1.
  if (lx > 44.8 && is_passable_cell(x + 1, y)) ++x;
  if (lx < 19.2 && is_passable_cell(x - 1, y)) --x;
  if (ly > 44.8 && is_passable_cell(x, y + 1)) ++y;
  if (ly < 19.2 && is_passable_cell(x, y - 1)) --y;
  if (x == world_x && y == world_y) return;  // nowhere to go: the flags stay
  uint8_t flags = marker_table[row].site_flags;
  MarkerRecord& to = marker_table[marker_index(x, y)];
  to.world_x = static_cast<uint16_t>(x);
  to.world_y = static_cast<uint16_t>(y);
  // Flags are added to the target's own, then taken from the impassable cell so the site is not
  // shown twice.
  to.site_flags |= flags;
  marker_table[row].site_flags = 0;
}

}  // namespace

void split_local_area() {
  const PlayerRecord& p = player_record;
  int player_bx = zoom_block_of_x(player_x);
  int player_by = zoom_block_of_y(player_y);
  for (int by = -2; by <= 2; ++by) {
    for (int bx = -2; bx <= 2; ++bx) {
      int x = p.block_world_x + bx;
      int y = p.block_world_y + by;
      // Skipped cells keep their stored record and marker untouched.
      if (is_unreadable(x, y) || layer_index(x, y) < 0) continue;
      copy_block_out(bx, by);
      MarkerRecord& m = marker_table[marker_index(x, y)];
      m.visit_day = static_cast<uint16_t>(p.day_counter);
      m.world_x = static_cast<uint16_t>(x);
      m.world_y = static_cast<uint16_t>(y);
      // Only the map the player stands on records his local position.
      if (bx == player_bx && by == player_by) {
        m.last_local_x = player_x - block_origin(bx);
        m.last_local_y = player_y - block_origin(by);
      }
      // With overwrite 1, each block map replaces the cell's stored record.
      save_zoommap(x, y, 1);
    }
  }
  // Site moves run after all 25 maps are saved, so they act on the markers that the saves left.
  for (int by = -2; by <= 2; ++by) {
    for (int bx = -2; bx <= 2; ++bx) move_site_off_impassable(p.block_world_x + bx, p.block_world_y + by);
  }
}

void compute_height_plane(int bx, int by) {
  for (int y = 0; y < zoom_plane_size; ++y) {
    for (int x = 0; x < zoom_plane_size; ++x) {
      // Each of the 64 x 64 cells takes local_height_at for this block position.
      local_map_buffer.height_plane[y][x] = static_cast<uint8_t>(local_height_at(bx, by, x, y));
    }
  }
}
