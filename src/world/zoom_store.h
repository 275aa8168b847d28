// The store of local maps: every local map the player visited, and every one
// the builder made around him, kept as one fixed-size record per world cell in
// "ZOOMMAPS.DAT", named by the index "ZOOMINDEX.DAT". One record at a time is
// held in local_map_buffer; the 5 x 5 local block is assembled from the store
// and split back into it.
//
// The store is updated in place. It stays whole because a new record is
// written (and flushed) before its index entry, each record goes out in one
// write, and on opening the two file sizes are checked against each other:
// a torn tail is cut off and reported, a missing index is rebuilt from the
// records.
#pragma once
#include <cstdint>

#include "core/crdata_entry.h"

constexpr int zoom_map_entries = 2000;
constexpr int zoom_plane_size = 64;

// One entry of "ZOOMINDEX.DAT"; entry n names record n. Entry 0 is a dummy,
// and a deleted cell's entry reads -1, -1.
struct ZoomIndexEntry {
  int32_t reserved;  // written as 0
  int32_t world_x;
  int32_t world_y;
};
static_assert(sizeof(ZoomIndexEntry) == 12, "ZoomIndexEntry is a 12-byte file record");

// One record of "ZOOMMAPS.DAT": a 64 x 64 local map. Planes are [y][x].
struct ZoomMapRecord {
  int32_t world_x;  // -1, -1: the dummy record 0, or a deleted record
  int32_t world_y;
  uint8_t terrain_plane[zoom_plane_size][zoom_plane_size];  // 250 = Ground
  uint8_t memory_plane[zoom_plane_size][zoom_plane_size];   // 32 = never seen
  uint8_t ground_plane[zoom_plane_size][zoom_plane_size];   // as the ground layer
  uint8_t height_plane[zoom_plane_size][zoom_plane_size];
  CrdataEntry entries[zoom_map_entries];  // x, y are cells 0..63; TYPE 0 = free
};
static_assert(sizeof(ZoomMapRecord) == 88392, "ZoomMapRecord is an 88,392-byte file record");

// The one local map in memory, shared with the local-map builder.
extern ZoomMapRecord local_map_buffer;

// What load_zoommap found. Callers must tell the last two apart: a stored map
// that cannot be read is never to be replaced by plain ground.
constexpr int zoom_loaded = 1;
constexpr int zoom_not_stored = 0;
constexpr int zoom_unreadable = -1;

// Entries to zero, terrain to Ground, memory to never seen, ground to 0; the
// world x, y and the height plane stay.
void ZoomMap_Clear();
// The number of the cell's index entry, 0 when it has none. Creates the store
// (dummy record and entry) when it does not exist yet.
int zoom_index_find(int world_x, int world_y);
// ZoomMap_Clear, then the cell's record into the buffer: zoom_loaded,
// zoom_not_stored (buffer cleared), or zoom_unreadable (reported; cleared).
int load_zoommap(int world_x, int world_y);
// Stores the buffer as the cell's record and recomputes the cell's marker.
// A stored cell is written over only with overwrite 1. False when a write
// failed (reported).
bool save_zoommap(int world_x, int world_y, int overwrite);
// The cell's entry and the cell its record names read -1, -1 from now on (the
// record stays in place); its markers are cleared.
void zoom_index_delete(int world_x, int world_y);

// Block positions bx, by are -2..2; block position (0, 0) is the middle map.
void copy_block_out(int bx, int by);
void zoomset_maailma(int bx, int by);
// The 25 stored local maps around the centre cell into the layers and crdata.
void assemble_local_area(int centre_world_x, int centre_world_y);
// The 25 local maps of the block back into the store. Block positions whose
// stored map could not be read at assembly are left as they are in the store.
void split_local_area();
// No block assembled: no cell unreadable, as at start.
void forget_unreadable_cells();
// The buffer's height plane from the elevation field the builder prepared.
void compute_height_plane(int bx, int by);

// The keep rule of the map maintenance for the map in the buffer.
int zoom_worth_keeping(int age_in_days);
// World map: the animals of stored local maps near the player as world events.
void mark_nearby_zoom_creatures();

// Whole records and entries in the store after its check; 0 when the store
// cannot be opened.
int zoom_store_count();
// No store checked yet, as at start.
void forget_zoom_store_count();
// Writes the buffer over record n, or appends it with its entry when n is 0
// (after a zoom_index_find). False when the write failed.
bool write_zoom_record(int n);
// Appends between these two are flushed to the disk once, at the end, before
// their index entries are written: a zoom that builds 25 maps waits for the
// disk once, not 25 times. Finds and loads see the held entries meanwhile.
// False when the batch could not be stored (reported; the store is as before).
void begin_zoom_store_batch();
bool end_zoom_store_batch();
