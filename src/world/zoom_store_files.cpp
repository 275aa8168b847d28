// The two files of the local-map store: opening and checking them against each
// other, finding a cell's entry, reading, writing and appending records.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/character_files.h"
#include "core/file_sums.h"
#include "core/file_utils.h"
#include "core/save_batch.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/zoom_store.h"

ZoomMapRecord local_map_buffer;

namespace {

constexpr off_t record_size = sizeof(ZoomMapRecord);
constexpr off_t entry_size = sizeof(ZoomIndexEntry);
constexpr ZoomIndexEntry no_cell = {0, -1, -1};

struct StorePaths {
  char index[512];
  char maps[512];
};

// Whole records (and entries) after the last check, with the appends of an
// open batch.
int store_items = 0;

// The entries of records appended in an open batch: they reach the index only
// after the records are on the disk, so an entry never names a lost record.
struct AppendBatch {
  bool open = false;
  std::vector<ZoomIndexEntry> held;
};
AppendBatch append_batch;

int entries_on_disk() { return store_items - static_cast<int>(append_batch.held.size()); }

bool store_paths(StorePaths& p) {
  return character_file_path(p.index, sizeof p.index, "ZOOMINDEX.DAT") &&
         character_file_path(p.maps, sizeof p.maps, "ZOOMMAPS.DAT");
}

// While a save runs, the store's size includes the records it holds back.
off_t size_of(const char* path) { return static_cast<off_t>(in_place_file_size(path)); }

// Damage of the store is told even while map loading mutes its messages.
void report_store(const char* text) { show_file_fault(text); }

// The index as it is on the disk, read once and kept while the file stays the
// same: a zoom looks a few hundred cells up in it. The store's own writes of
// the index drop it, a change by anything else shows in the file's status, and
// writes a save held back reach the disk at its commit, after which it is read
// again.
struct KeptIndex {
  bool held = false;
  std::string path;
  FileIdentity identity;
  std::vector<char> bytes;
  bool written_in_save = false;
};
KeptIndex kept_index;

void drop_kept_index(const char* path) {
  if (kept_index.path == path) kept_index = KeptIndex{};
}

// While a save runs the write waits for the save's commit.
bool write_at(const char* path, const void* data, std::size_t size, off_t at, bool sync) {
  drop_kept_index(path);
  return write_in_place(path, data, size, at, sync);
}

// Reads what the file holds, with the writes a running save holds back put over it.
bool read_at(int fd, const char* path, void* data, std::size_t size, off_t at) {
  return read_in_place(fd, path, data, size, at);
}

bool read_whole_index(const char* path) {
  kept_index = KeptIndex{};
  int fd = open(path, O_RDONLY);
  if (fd < 0) {
    // A store made in the running save is on the disk only once the save commits.
    if (staged_file_end(path) < 0) return false;
    kept_index.held = true;
    kept_index.path = path;
    return true;
  }
  FileIdentity identity;
  bool ok = open_file_identity(fd, identity);
  if (ok) {
    kept_index.bytes.resize(static_cast<std::size_t>(identity.size));
    std::size_t done = 0;
    while (done < kept_index.bytes.size()) {
      ssize_t n = pread(fd, kept_index.bytes.data() + done, kept_index.bytes.size() - done, static_cast<off_t>(done));
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ok = done == kept_index.bytes.size();
  }
  close(fd);
  if (!ok) {
    kept_index = KeptIndex{};
    return false;
  }
  kept_index.held = true;
  kept_index.path = path;
  kept_index.identity = identity;
  return true;
}

// The kept index, read again when it is not the file on the disk; false when
// the index cannot be read.
bool index_on_disk(const char* path) {
  if (kept_index.written_in_save && !save_batch_open()) kept_index = KeptIndex{};
  FileIdentity now;
  if (kept_index.held && kept_index.path == path && file_identity(path, now) && now == kept_index.identity) return true;
  return read_whole_index(path);
}

// As read_at on the index, from the kept bytes.
bool read_index(const char* path, void* data, std::size_t size, off_t at) {
  char* bytes = static_cast<char*>(data);
  off_t held = static_cast<off_t>(kept_index.bytes.size());
  std::size_t done = at < held ? static_cast<std::size_t>(held - at) : 0;
  if (done > size) done = size;
  if (done > 0) std::memcpy(bytes, kept_index.bytes.data() + at, done);
  if (done < size) {
    if (staged_file_end(path) < at + static_cast<off_t>(size)) return false;
    std::memset(bytes + done, 0, size - done);
  }
  if (staged_file_end(path) >= 0) kept_index.written_in_save = true;
  overlay_staged_writes(path, data, size, at);
  return true;
}

// The store's first record and entry, which name no cell.
const ZoomMapRecord& dummy_record() {
  static ZoomMapRecord dummy;
  std::memset(&dummy, 0, sizeof dummy);
  dummy.world_x = dummy.world_y = -1;
  return dummy;
}

bool create_store(const StorePaths& p) {
  drop_kept_index(p.index);
  return write_whole_file(p.maps, &dummy_record(), record_size) && write_whole_file(p.index, &no_cell, entry_size);
}

// A character without a store has none until its first map is stored; within a
// running save the store is made by the save's commit, with the map, so that a
// save that never commits leaves no store behind.
bool store_made(const StorePaths& p) {
  if (size_of(p.maps) >= record_size) return true;
  if (!save_batch_open()) return create_store(p);
  return write_at(p.maps, &dummy_record(), record_size, 0, false) && write_at(p.index, &no_cell, entry_size, 0, false);
}

// The cell of each of the first `count` records; -1, -1 for the dummy, for a
// deleted record and for any record that cannot be read.
std::vector<ZoomIndexEntry> entries_from_records(const char* maps, int first, int count) {
  std::vector<ZoomIndexEntry> entries;
  int fd = open(maps, O_RDONLY);
  for (int n = first; n < count; ++n) {
    ZoomIndexEntry e = no_cell;
    int32_t cell[2];
    if (n > 0 && fd >= 0 && read_at(fd, maps, cell, sizeof cell, n * record_size) && cell[0] >= 0) {
      e.world_x = cell[0];
      e.world_y = cell[1];
    }
    entries.push_back(e);
  }
  if (fd >= 0) close(fd);
  return entries;
}

// The maps are the store's substance: a lost index is made again from the
// cells the records name; a deleted record names none. Where a cell was
// stored more than once (deleted and stored again, in a store whose deleted
// records still name their cell) the last record is the live one.
bool rebuild_index(const StorePaths& p, int count) {
  std::vector<ZoomIndexEntry> entries = entries_from_records(p.maps, 0, count);
  std::unordered_set<int64_t> seen;
  for (int n = count - 1; n > 0; --n) {
    ZoomIndexEntry& e = entries[static_cast<std::size_t>(n)];
    if (e.world_x < 0) continue;
    int64_t key = (static_cast<int64_t>(e.world_x) << 32) | static_cast<uint32_t>(e.world_y);
    if (!seen.insert(key).second) e = no_cell;
  }
  report_store("!The index of the local maps was missing; it was made again from the maps.");
  drop_kept_index(p.index);
  return write_whole_file(p.index, entries.data(), entries.size() * sizeof(ZoomIndexEntry));
}

// Records written after the last entry (the program stopped between the two
// writes) get their entries back.
bool add_missing_entries(const StorePaths& p, int entries, int records) {
  std::vector<ZoomIndexEntry> added = entries_from_records(p.maps, entries, records);
  report_store("!Local maps without their index entries were found; the entries were added.");
  return write_at(p.index, added.data(), added.size() * sizeof(ZoomIndexEntry), entries * entry_size, true);
}

bool cut_to(const char* path, off_t size) {
  drop_kept_index(path);
  return note_file_change(path) && truncate(path, size) == 0;
}

// Makes the two files agree: the same number of whole items in both. Gives the
// number of items, 0 when the store cannot be made usable.
int check_store(const StorePaths& p) {
  off_t index_bytes = size_of(p.index);
  off_t map_bytes = size_of(p.maps);
  // Neither file yet: an empty store, made when its first map is stored.
  if (map_bytes < 0 && index_bytes < 0) return 1;
  if (map_bytes < record_size) return create_store(p) ? 1 : 0;
  int records = static_cast<int>(map_bytes / record_size);
  if (index_bytes < 0) {
    if (!rebuild_index(p, records)) return 0;
    index_bytes = records * entry_size;
  }
  int entries = static_cast<int>(index_bytes / entry_size);
  bool torn = false;
  if (index_bytes % entry_size != 0) {
    if (!cut_to(p.index, entries * entry_size)) return 0;
    torn = true;
  }
  if (records > entries) {
    if (!add_missing_entries(p, entries, records)) return 0;
    entries = records;
  }
  if (entries > records) {
    if (!cut_to(p.index, records * entry_size)) return 0;
    entries = records;
    torn = true;
  }
  if (map_bytes % record_size != 0) {
    if (!cut_to(p.maps, records * record_size)) return 0;
    torn = true;
  }
  if (torn) report_store("!A torn end of the local-map store was cut off; every whole map was kept.");
  if (entries < 1) return create_store(p) ? 1 : 0;
  return entries;
}

int find_entry(const char* index, int world_x, int world_y) {
  if (!index_on_disk(index)) return 0;
  constexpr int chunk = 512;
  ZoomIndexEntry entries[chunk];
  int found = 0;
  int on_disk = entries_on_disk();
  for (int first = 0; first < on_disk && found == 0; first += chunk) {
    int n = on_disk - first < chunk ? on_disk - first : chunk;
    if (!read_index(index, entries, static_cast<std::size_t>(n) * sizeof(ZoomIndexEntry), first * entry_size)) break;
    for (int i = 0; i < n; ++i) {
      if (entries[i].world_x == world_x && entries[i].world_y == world_y) {
        found = first + i;
        break;
      }
    }
  }
  for (std::size_t i = 0; i < append_batch.held.size() && found == 0; ++i) {
    const ZoomIndexEntry& e = append_batch.held[i];
    if (e.world_x == world_x && e.world_y == world_y) found = on_disk + static_cast<int>(i);
  }
  return found;
}

// Entry n into the index, or over its held entry while the batch holds it.
bool write_entry(const StorePaths& p, int n, const ZoomIndexEntry& entry) {
  int on_disk = entries_on_disk();
  if (n < on_disk) return write_at(p.index, &entry, sizeof entry, n * entry_size, false);
  append_batch.held[static_cast<std::size_t>(n - on_disk)] = entry;
  return true;
}

// Inside a save the records wait for its commit, which flushes them itself.
bool flush_file(const char* path) {
  if (save_batch_open()) return true;
  int fd = open(path, O_WRONLY);
  if (fd < 0) return false;
  bool ok = fdatasync(fd) == 0;
  return close(fd) == 0 && ok;
}

void report_cell(const char* text, int world_x, int world_y) {
  char line[160];
  std::snprintf(line, sizeof line, "%s (%d,%d)", text, world_x, world_y);
  report_store(line);
}

// A damaged store is told once: the cells that cannot be read go to the log.
bool store_damage_told = false;

void report_unreadable_cell(int world_x, int world_y) {
  char line[160];
  std::snprintf(line, sizeof line, "Stored local map (%d,%d) could not be read.", world_x, world_y);
  debug_log("_system", line);
  if (store_damage_told) return;
  store_damage_told = true;
  std::snprintf(line, sizeof line,
                "!The local-map store ZOOMMAPS.DAT is damaged: the stored maps that cannot be read, the first at "
                "(%d,%d), are kept as they are.",
                world_x, world_y);
  report_store(line);
}

}  // namespace

void ZoomMap_Clear() {
  ZoomMapRecord& b = local_map_buffer;
  std::memset(b.entries, 0, sizeof b.entries);
  std::memset(b.terrain_plane, terrain_ground, sizeof b.terrain_plane);
  std::memset(b.memory_plane, terrain_unexplored, sizeof b.memory_plane);
  std::memset(b.ground_plane, 0, sizeof b.ground_plane);
}

void forget_zoom_store_count() {
  kept_index = KeptIndex{};
  store_items = 0;
  store_damage_told = false;
  append_batch = AppendBatch{};
}

int zoom_store_count() {
  // Within a batch the index lags the records on purpose: checking the two
  // against each other then would "repair" the held entries.
  if (append_batch.open && store_items > 0) return store_items;
  StorePaths p;
  store_items = store_paths(p) ? check_store(p) : 0;
  return store_items;
}

int zoom_index_find(int world_x, int world_y) {
  StorePaths p;
  if (zoom_store_count() == 0 || !store_paths(p)) return 0;
  if (world_x < 0) return 0;  // -1, -1 marks the dummy and deleted cells
  return find_entry(p.index, world_x, world_y);
}

int load_zoommap(int world_x, int world_y) {
  ZoomMap_Clear();
  int n = zoom_index_find(world_x, world_y);
  if (n <= 0) return zoom_not_stored;
  StorePaths p;
  store_paths(p);
  int fd = open(p.maps, O_RDONLY);
  bool ok = (fd >= 0 || staged_file_end(p.maps) >= 0) &&
            read_at(fd, p.maps, &local_map_buffer, sizeof local_map_buffer, n * record_size);
  if (fd >= 0) close(fd);
  if (ok && local_map_buffer.world_x == world_x && local_map_buffer.world_y == world_y) return zoom_loaded;
  ZoomMap_Clear();
  report_unreadable_cell(world_x, world_y);
  return zoom_unreadable;
}

void zoom_index_delete(int world_x, int world_y) {
  int n = zoom_index_find(world_x, world_y);
  if (n > 0) {
    StorePaths p;
    store_paths(p);
    // The record's own cell is cleared as well, once its entry is gone: an
    // index made again from the records must not bring a burnt or dropped map
    // back. The record keeps its size and its place.
    const int32_t deleted_cell[2] = {no_cell.world_x, no_cell.world_y};
    if (!write_entry(p, n, no_cell) || !write_at(p.maps, deleted_cell, sizeof deleted_cell, n * record_size, false)) {
      report_cell("!The local map could not be removed from the store.", world_x, world_y);
    }
  }
  clear_markers_at(world_x, world_y);
}

namespace {

// Writes the buffer as record n, or appends it (record first, then its entry)
// when n is 0.
bool write_record(int n) {
  StorePaths p;
  if (!store_paths(p)) return false;
  if (n > 0) return write_at(p.maps, &local_map_buffer, sizeof local_map_buffer, n * record_size, false);
  if (store_items < 1 || !store_made(p)) return false;
  ZoomIndexEntry entry = {0, local_map_buffer.world_x, local_map_buffer.world_y};
  bool flush_now = !append_batch.open;
  if (!write_at(p.maps, &local_map_buffer, sizeof local_map_buffer, store_items * record_size, flush_now)) {
    cut_to(p.maps, store_items * record_size);
    return false;
  }
  if (!flush_now) {
    append_batch.held.push_back(entry);
  } else if (!write_at(p.index, &entry, sizeof entry, store_items * entry_size, false)) {
    return false;
  }
  ++store_items;
  return true;
}

}  // namespace

// A map the running save cannot store spoils the whole save: a map change
// never commits without one of its maps.
bool write_zoom_record(int n) {
  bool written = write_record(n);
  if (!written) fail_save_batch();
  return written;
}

void begin_zoom_store_batch() {
  if (append_batch.open) return;
  zoom_store_count();
  append_batch.open = true;
}

bool end_zoom_store_batch() {
  if (!append_batch.open) return true;
  std::vector<ZoomIndexEntry> held = std::move(append_batch.held);
  append_batch = AppendBatch{};
  int on_disk = store_items - static_cast<int>(held.size());
  if (held.empty()) return true;
  StorePaths p;
  bool ok = store_paths(p) && flush_file(p.maps) &&
            write_at(p.index, held.data(), held.size() * sizeof(ZoomIndexEntry), on_disk * entry_size, false);
  if (ok) return true;
  fail_save_batch();
  // Records without their entries would be added back by the next check
  // anyway; cutting them keeps the store as it was before the batch.
  cut_to(p.maps, on_disk * record_size);
  cut_to(p.index, on_disk * entry_size);
  store_items = on_disk;
  report_store("!The local maps just made could not be stored; they will be made again.");
  return false;
}
