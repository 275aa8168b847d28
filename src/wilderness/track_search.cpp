// Looking for tracks with TRACKING: around the player on a local map, and on
// the wilderness map in the stored local map of his world cell, whose freshest
// track also sets where he arrives when he zooms in.
#include <cstdlib>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "core/timed_activity.h"
#include "health/health.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "wilderness/tracks.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/vision.h"
#include "world/zoom_store.h"

namespace {
// Only the middle of a stored 64 x 64 map counts: tracks near its edges lie
// closer to the neighbouring cells than to this one.
constexpr int middle_low = 18;
constexpr int middle_high = 46;
constexpr int sensed_track_minutes = 60;

bool in_middle(const CrdataEntry& e) {
  return e.x >= middle_low && e.x <= middle_high && e.y >= middle_low && e.y <= middle_high;
}
}  // namespace

int search_tracks_here(int x, int y) {
  const int row = find_crdata_entry(entry_track, x, y);
  bool found_here = false;
  bool found_nearby = false;
  if (row < 0 || (crdata[row].Extra & extra_track_hidden_bit)) {
    for (CrdataEntry& e : crdata) {
      if (e.TYPE != entry_track || !(e.Extra & extra_track_hidden_bit)) continue;
      if (std::abs(e.x - player_x) > 1 || std::abs(e.y - player_y) > 1 || !is_visible(e.x, e.y)) continue;
      e.Extra &= static_cast<uint8_t>(~extra_track_hidden_bit);
      (e.x == player_x && e.y == player_y ? found_here : found_nearby) = true;
    }
  }
  if (found_here) show_message(msg("TRACKS_FOUND"));
  if (row >= 0) describe_track(0, 0, crdata[row]);
  if (found_nearby) show_message(msg("TRACKS_FOUND_NEARBY"));
  if (found_here || found_nearby) skill_check(0, 0, "TRACKING", 2);
  if (row >= 0 || found_nearby) return 1;
  show_message(msg("TRACKS_NOT_FOUND"));
  return 0;
}

void search_tracks_world(int mode) {
  if (!is_world_map()) return;
  if (mode == 0) {
    show_message("You walk around a little looking for tracks...");
    if (!spend_time(5, "TRACKING") || !build_neighbour_maps_saved()) return;
    mark_nearby_zoom_creatures();
  }
  const int wx = player_world_x();
  const int wy = player_world_y();
  const CrdataEntry* best = nullptr;
  if (zoom_index_find(wx, wy) != 0 && load_zoommap(wx, wy) == zoom_loaded)
    for (const CrdataEntry& e : local_map_buffer.entries)
      if (e.TYPE == entry_track && in_middle(e) && (best == nullptr || e.Activity_Tick > best->Activity_Tick))
        best = &e;
  if (best == nullptr) {
    show_message(msg("TRACKS_NOT_FOUND"));
    return;
  }
  const CrdataEntry found = *best;
  if (mode == 1) {
    if (player_record.total_minutes - found.Activity_Tick > sensed_track_minutes) return;
    show_message(":As roaming ahead something suddenly captures your attention.");
  }
  describe_track(0, 0, found);
  arrival_request = ArrivalRequest{.mode = ARRIVAL_AT_CELL, .word = 0, .x = found.x, .y = found.y};
  if (mode == 1) more_pause();
}
