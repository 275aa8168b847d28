// The rebuild of the local-map store without the maps that are no longer
// worth keeping. The new files are written beside the old ones under the
// game's temporary names, and take their place together with the marker file
// under one save record, only when every read and write succeeded: a stop at
// any moment leaves the old store or the new one, whole.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/character_files.h"
#include "core/file_sums.h"
#include "core/file_utils.h"
#include "core/left_record.h"
#include "core/map_entry.h"
#include "core/player_record.h"
#include "core/save_batch.h"
#include "screen/draw.h"
#include "screen/logs.h"
#include "screen/markup.h"
#include "screen/messages.h"
#include "screen/window.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/view.h"
#include "world/zoom_store.h"

namespace {

// One file of the store read, and its copy written with its sum.
struct StoreCopy {
  char path[512];
  std::FILE* in;
  WholeFile out;
  SumState sum;
  int64_t size;
};

bool open_copy(StoreCopy& c, const char* name) {
  c.in = nullptr;
  c.size = 0;
  sum_begin(c.sum);
  if (!character_file_path(c.path, sizeof c.path, name)) return false;
  c.in = std::fopen(c.path, "rb");
  return c.in != nullptr && begin_whole_file(c.out, c.path);
}

bool put(StoreCopy& c, const void* data, std::size_t size) {
  if (std::fwrite(data, size, 1, c.out.file) != 1) return false;
  sum_add(c.sum, data, size);
  c.size += static_cast<int64_t>(size);
  return true;
}

// The copy flushed to the disk and closed, its temporary file kept for the save.
bool close_copy(StoreCopy& c) {
  if (c.in != nullptr) std::fclose(c.in);
  c.in = nullptr;
  if (c.out.file == nullptr) return false;
  bool ok = std::fflush(c.out.file) == 0 && fsync(fileno(c.out.file)) == 0;
  ok = std::fclose(c.out.file) == 0 && ok;
  c.out.file = nullptr;
  return ok;
}

void show_maintenance_window() {
  show_message("#Tarnveld needs to perform map maintenance now. That will take a few moments.");
  more_pause();
  draw_window(100, 100, 250, 100, "MAINTENANCING MAPS", 8);
  add_words(1, "You may continue playing after this process is complete. Please wait patiently ...");
  draw_markup_text(105, 125, 240, -1, colour_white(), 0);
  flip_screen();
}

void debug_count(const char* format, int value) {
  char line[64];
  std::snprintf(line, sizeof line, format, value);
  debug_message(line);
}

bool is_deleted(const ZoomIndexEntry& e) { return e.world_x == -1 && e.world_y == -1; }

bool keeps_map(int n, const ZoomIndexEntry& e) {
  if (n == 0) return true;
  if (is_deleted(e)) return false;
  int age = std::abs(player_record.day_counter - marker_day_at(e.world_x, e.world_y));
  return zoom_worth_keeping(age) == 1;
}

// Copies the maps worth keeping; the cells dropped are returned for their
// markers, which go only with the new store.
bool copy_kept_maps(StoreCopy& index, StoreCopy& maps, int total, std::vector<ZoomIndexEntry>& dropped) {
  for (int n = 0; n < total; ++n) {
    ZoomIndexEntry e;
    if (std::fread(&e, sizeof e, 1, index.in) != 1) return false;
    if (std::fread(&local_map_buffer, sizeof local_map_buffer, 1, maps.in) != 1) return false;
    if (keeps_map(n, e)) {
      if (!put(maps, &local_map_buffer, sizeof local_map_buffer) || !put(index, &e, sizeof e)) return false;
    } else if (!is_deleted(e)) {
      dropped.push_back(e);
    }
    if (n % 50 == 0) {
      draw_ratio_bar(105, 180, 235, n, total);
      flip_screen();
    }
  }
  return true;
}

// The markers as they were, while the save that drops some of them runs.
MarkerRecord markers_before[marker_rows];

// The new store and the markers without the dropped cells, under one record.
bool put_in_place(StoreCopy& index, StoreCopy& maps, const std::vector<ZoomIndexEntry>& dropped) {
  std::memcpy(markers_before, marker_table, sizeof markers_before);
  for (const ZoomIndexEntry& e : dropped) clear_markers_at(e.world_x, e.world_y);
  char markers[512];
  begin_save_batch();
  stage_written_file(maps.out, maps.size, sum_end(maps.sum));
  stage_written_file(index.out, index.size, sum_end(index.sum));
  stage_save_file(character_file_path(markers, sizeof markers, "MARKER.DAT") ? markers : nullptr, marker_table,
                  sizeof marker_table);
  forget_zoom_store_count();
  if (commit_save_batch()) return true;
  // A whole record is the new store and its markers, finished at the next entry.
  if (!last_save_left_to_finish()) std::memcpy(marker_table, markers_before, sizeof markers_before);
  return false;
}

}  // namespace

bool map_maintenance() {
  show_maintenance_window();
  int total = zoom_store_count();
  debug_count("Maps total: %d", total);
  StoreCopy index = {}, maps = {};
  bool ok = total > 0 && open_copy(index, "ZOOMINDEX.DAT") && open_copy(maps, "ZOOMMAPS.DAT");
  std::vector<ZoomIndexEntry> dropped;
  ok = ok && copy_kept_maps(index, maps, total, dropped);
  ok = close_copy(index) && ok;
  ok = close_copy(maps) && ok;
  bool left_to_finish = false;
  if (ok) {
    debug_count("Remove %d maps", static_cast<int>(dropped.size()));
    ok = put_in_place(index, maps, dropped);
    left_to_finish = !ok && last_save_left_to_finish();
  } else {
    // The copies serve nothing without the save that would put them in place.
    for (const StoreCopy* c : {&index, &maps}) {
      if (c->out.temp_path[0] != '\0') unlink(c->out.temp_path);
    }
  }
  if (left_to_finish) {
    show_message("!The map maintenance could not be finished now; it will be finished when you next enter the world.");
    return false;
  }
  if (!ok) {
    show_message("!The map maintenance could not be done; the maps were left as they were.");
    return false;
  }
  update_view();
  show_message("#Ok, map maintenance done.");
  return true;
}
