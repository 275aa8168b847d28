// The rebuild of the local-map store without the maps that are no longer
// worth keeping. The new files are written beside the old ones and take
// their place only when every read and write succeeded.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/file_sums.h"
#include "core/map_entry.h"
#include "core/player_record.h"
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

struct StoreFile {
  char path[512];
  std::FILE* file;
};

bool open_file(StoreFile& f, const char* name, const char* mode) {
  f.file = nullptr;
  if (!character_file_path(f.path, sizeof f.path, name)) return false;
  f.file = std::fopen(f.path, mode);
  return f.file != nullptr;
}

bool close_file(StoreFile& f, bool flush_to_disk) {
  if (f.file == nullptr) return true;
  bool ok = !flush_to_disk || (std::fflush(f.file) == 0 && fsync(fileno(f.file)) == 0);
  ok = std::fclose(f.file) == 0 && ok;
  f.file = nullptr;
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
// markers, which go only once the new store is in place.
bool copy_kept_maps(StoreFile files[4], int total, std::vector<ZoomIndexEntry>& dropped) {
  StoreFile& index = files[0];
  StoreFile& maps = files[1];
  StoreFile& new_maps = files[2];
  StoreFile& new_index = files[3];
  for (int n = 0; n < total; ++n) {
    ZoomIndexEntry e;
    if (std::fread(&e, sizeof e, 1, index.file) != 1) return false;
    if (std::fread(&local_map_buffer, sizeof local_map_buffer, 1, maps.file) != 1) return false;
    if (keeps_map(n, e)) {
      if (std::fwrite(&local_map_buffer, sizeof local_map_buffer, 1, new_maps.file) != 1) return false;
      if (std::fwrite(&e, sizeof e, 1, new_index.file) != 1) return false;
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

// The index goes first: should the program stop between the renames, the
// store finds its index missing and makes it again from the maps.
bool put_in_place(StoreFile files[4]) {
  if (!note_file_change(files[0].path) || !note_file_change(files[1].path)) return false;
  std::remove(files[0].path);
  if (std::rename(files[2].path, files[1].path) != 0) {
    show_message("!Data rename error! Report!");
    return false;
  }
  if (std::rename(files[3].path, files[0].path) != 0) {
    show_message("!Index rename error! Report!");
    return false;
  }
  return true;
}

}  // namespace

bool map_maintenance() {
  show_maintenance_window();
  int total = zoom_store_count();
  debug_count("Maps total: %d", total);
  StoreFile files[4] = {};
  bool ok = total > 0 && open_file(files[0], "ZOOMINDEX.DAT", "rb") && open_file(files[1], "ZOOMMAPS.DAT", "rb") &&
            open_file(files[2], "TEMPMAPS.DAT", "wb") && open_file(files[3], "TEMPINDEX.DAT", "wb");
  std::vector<ZoomIndexEntry> dropped;
  ok = ok && copy_kept_maps(files, total, dropped);
  ok = close_file(files[0], false) && ok;
  ok = close_file(files[1], false) && ok;
  ok = close_file(files[2], true) && ok;
  ok = close_file(files[3], true) && ok;
  if (!ok) {
    std::remove(files[2].path);
    std::remove(files[3].path);
    show_message("!The map maintenance could not be done; the maps were left as they were.");
    return false;
  }
  debug_count("Remove %d maps", static_cast<int>(dropped.size()));
  if (!put_in_place(files)) return false;
  for (const ZoomIndexEntry& e : dropped) clear_markers_at(e.world_x, e.world_y);
  update_view();
  save_markers();
  show_message("#Ok, map maintenance done.");
  return true;
}
