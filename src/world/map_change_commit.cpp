// A map change saved as one commit, and put back whole when it cannot be:
// the files it writes (the world files, the map file, the creature slots, the
// local maps it builds and the player record with its transport list) go under
// one save record, and what the change did in memory before its files were
// written is undone when the record cannot be made, so that the player stays
// where he stood and no map of the change is ever shown or written later.
#include <cstring>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/zoom_store.h"

namespace {

// What a map change alters in memory before the new map is loaded: the
// entries (followers move to the transport list, creatures become their
// stored ids), the player record, his place and the markers of the maps built.
struct MapChangeUndo {
  CrdataEntry entries[kCrdataRows];
  PlayerRecord record;
  int32_t x, y;
  uint8_t mode;
  int followers;
  MarkerRecord markers[marker_rows];
};
MapChangeUndo undo;

}  // namespace

void keep_place_before_map_change() {
  std::memcpy(undo.entries, crdata, sizeof undo.entries);
  undo.record = player_record;
  undo.x = player_x;
  undo.y = player_y;
  undo.mode = map_mode;
  undo.followers = followers_prepared;
  std::memcpy(undo.markers, marker_table, sizeof undo.markers);
}

void put_back_place_before_map_change() {
  std::memcpy(crdata, undo.entries, sizeof undo.entries);
  note_crdata_rows_replaced();
  map_mode = undo.mode;
  if (is_world_map()) backup_world_crdata();
  player_record = undo.record;
  player_x = undo.x;
  player_y = undo.y;
  followers_prepared = undo.followers;
  std::memcpy(marker_table, undo.markers, sizeof undo.markers);
  // The store as the disk holds it: the maps the change built were never written.
  forget_zoom_store_count();
  redraw_needed = 1;
  show_message(
      "!The disk is full, or the game's files could not be written. The place could not be entered, and you stay "
      "where you stood.");
}

void begin_map_change_save() {
  keep_place_before_map_change();
  begin_save_batch();
  leave_unchanged_files_out_of_save();
}

bool commit_map_change_save() {
  stage_player_record();
  if (commit_save_batch()) return true;
  put_back_place_before_map_change();
  return false;
}
