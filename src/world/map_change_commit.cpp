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
#include "core/left_record.h"
#include "core/player_record.h"
#include "core/save_batch.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/zoom_store.h"

namespace {

// What a map change alters in memory before the new map is loaded: the
// entries (followers move to the transport list, creatures become their
// stored ids), the live creatures (a follower loses his come-along mark and
// his fight), the player record, his place and the markers of the maps built.
struct MapChangeUndo {
  CrdataEntry entries[kCrdataRows];
  CreatureRecord creatures[kLiveCreatureRows];
  PlayerRecord record;
  int32_t x, y;
  uint8_t mode;
  int followers;
  MarkerRecord markers[marker_rows];
};
MapChangeUndo undo;

bool change_running = false;

}  // namespace

void begin_map_change() { change_running = true; }

bool map_change_in_progress() { return change_running; }

void end_map_change_when_done() {
  if (!map_change_pending && !recentre_pending) change_running = false;
}

void forget_map_change() { change_running = false; }

void keep_place_before_map_change() {
  std::memcpy(undo.entries, crdata, sizeof undo.entries);
  std::memcpy(undo.creatures, creature_table, sizeof undo.creatures);
  undo.record = player_record;
  undo.x = player_x;
  undo.y = player_y;
  undo.mode = map_mode;
  undo.followers = followers_prepared;
  std::memcpy(undo.markers, marker_table, sizeof undo.markers);
}

namespace {

void restore_place_before_map_change() {
  std::memcpy(crdata, undo.entries, sizeof undo.entries);
  note_crdata_rows_replaced();
  std::memcpy(creature_table, undo.creatures, sizeof undo.creatures);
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
}

}  // namespace

void put_back_place_before_map_change() {
  restore_place_before_map_change();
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
  stage_character_files(false);
  stage_player_record();
  if (commit_save_batch()) return true;
  // Once its record is whole the change is what the disk holds: it is not
  // undone in memory, and play stops until entry has finished its files.
  if (last_save_left_to_finish()) {
    show_message(
        "!The disk is full, or the game's files could not be written. The place was entered, but its files could "
        "not all be written; they are finished when you next enter the world.");
    return false;
  }
  put_back_place_before_map_change();
  return false;
}

bool build_neighbour_maps_saved() {
  keep_place_before_map_change();
  begin_save_batch();
  build_neighbour_maps(0);
  if (commit_save_batch()) return true;
  if (!last_save_left_to_finish()) {
    restore_place_before_map_change();
    show_message("!The disk is full, or the game's files could not be written, so the land around was not mapped.");
  }
  return false;
}
