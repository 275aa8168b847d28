// Saving and loading the character's core files.
//
// A save writes every whole file to a temporary name first and holds back its
// writes into the local-map store; only when all of them are written and
// flushed does one commit record name them, and only then are they renamed
// and written. A save cut short is found by the next load: finished from a
// whole record, or dropped when there is none, so the character is always the
// whole old save or the whole new one.
#include "core/character_files.h"

#include <cstdio>
#include <cstring>

#include "core/character_file_table.h"
#include "core/creature_move.h"
#include "core/file_utils.h"
#include "core/game_loop.h"
#include "core/left_record.h"
#include "core/map_entry.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/save_batch.h"
#include "core/save_journal.h"
#include "core/text_utils.h"
#include "creatures/creature_file.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "gameflow/fatal_exit.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/markers.h"

bool character_stem_path(char* out, std::size_t size, const char* suffix) {
  if (!is_safe_file_name(character_stem)) return false;
  int n = std::snprintf(out, size, "%s/%s%s", character_stem, character_stem, suffix);
  return n > 0 && static_cast<std::size_t>(n) < size;
}

namespace {

const char* stem_file(char* out, std::size_t size, const char* suffix) {
  return character_stem_path(out, size, suffix) ? out : nullptr;
}

const char* character_file(char* out, std::size_t size, const char* name) {
  return is_safe_file_name(character_stem) && character_file_path(out, size, name) ? out : nullptr;
}

// What the last save failed of: an end signal takes its text to the error
// output, where the player still reads it.
SaveFailure save_failure = save_failure_none;

}  // namespace

bool stage_player_record() {
  char trs[512];
  // Once saved with its record, the character is never entered without it.
  player_record.saved_with_sums = 1;
  return stage_save_file(stem_file(trs, sizeof trs, ".TRS"), &player_record, sizeof player_record);
}

void stage_character_files(bool with_markers) {
  save_herblore();
  char obj[512], kinds[512], cultures[512], markers[512], effects[512];
  stage_save_file(stem_file(obj, sizeof obj, ".OBJ"), unique_object_table, sizeof unique_object_table);
  stage_save_file(character_file(kinds, sizeof kinds, "CONSTANT.OBJ"), object_kind_table, sizeof object_kind_table);
  stage_save_file(character_file(cultures, sizeof cultures, "kulttuuri.dat"), culture_map, sizeof culture_map);
  if (with_markers) {
    stage_save_file(character_file(markers, sizeof markers, "MARKER.DAT"), marker_table, sizeof marker_table);
    stage_save_file(character_file(effects, sizeof effects, "EXTRAMARKER.DAT"), area_effect_table,
                    sizeof area_effect_table);
  }
}

SaveFailure save_character_untold(int mode) {
  begin_save_batch();
  if (mode == 0) leave_unchanged_files_out_of_save();
  bool map_saved = save_map(player_record.map_name);
  store_live_position();
  set_save_version();
  stage_character_files(mode == 1);
  stage_player_record();
  bool committed = commit_save_batch();
  if (!committed && last_save_left_to_finish()) {
    save_failure = save_failure_left_to_finish;
  } else if (!committed) {
    save_failure = save_failure_refused;
  } else if (!map_saved) {
    save_failure = save_failure_map_not_whole;
  } else {
    save_failure = save_failure_none;
  }
  return save_failure;
}

void tell_save_failure(SaveFailure failure) {
  if (failure == save_failure_none) return;
  char line[300];
  std::snprintf(line, sizeof line, "!%s", save_failure_text(failure));
  show_message(line);
}

bool save_character(int mode) {
  if (mode == 1) show_message("#Saving your character...");
  const SaveFailure failure = save_character_untold(mode);
  tell_save_failure(failure);
  if (failure == save_failure_none && mode == 1) show_message("=Your character has been saved.");
  return failure == save_failure_none;
}

SaveFailure last_save_failure_kind() { return save_failure; }

const char* last_save_failure() { return save_failure_text(save_failure); }

namespace {

void take_unique_objects() {
  if (!take_checked_objects()) fatal_exit("Couldn't open object data!");
  char line[80];
  for (int row = 0; row < kUniqueObjectCount; ++row) {
    ObjectRecord& r = unique_object_table[row];
    terminate_object_texts(&r);
    if (r.ocdescr[0] == 0) continue;
    std::snprintf(line, sizeof line, "#%d/%d %.40s", row, kUniqueObjectCount, r.ocdescr);
    debug_log("readguy", line);
  }
}

void read_creature_templates() {
  char path[512];
  if (!character_file(path, sizeof path, "CONSTANT.CRE") || !read_creature_template_file(path)) return;
  char line[80];
  for (int row = 0; row < creature_template_rows; ++row) {
    std::snprintf(line, sizeof line, "#%d %.40s", row, creature_templates[row].kind_name);
    debug_log("readguy", line);
  }
}

// A character made before its name was refused at the prompt: one of its own
// files is one of the game's, so whatever loads, one of them is lost.
bool stem_is_playable(char* why, std::size_t size) {
  const char* clash = fixed_file_clashing_with(character_stem);
  if (clash == nullptr) return true;
  std::snprintf(why, size,
                "!The character %s cannot be played, because one of its own files would be the game's file %s. The "
                "character was not brought into the world, and none of its files were changed.",
                character_stem, clash);
  return false;
}

}  // namespace

bool load_character() {
  recentre_pending = 0;
  std::remove("TEMP.PLR");
  char why[400];
  bool record_sound =
      !is_safe_file_name(character_stem) ||
      (stem_is_playable(why, sizeof why) && finish_interrupted_save(character_stem, character_stem, why, sizeof why));
  if (!record_sound || !character_save_is_sound(why, sizeof why)) {
    show_file_fault(why);
    return false;
  }
  char path[512];
  std::memset(&player_record, 0, sizeof player_record);
  if (!character_stem_path(path, sizeof path, ".TRS") || !take_checked_save()) {
    fatal_exit("Wrong character file specified as a command-line parameter.");
  }
  take_live_position();
  if (live_position_was_damaged()) {
    char text[600];
    std::snprintf(text, sizeof text, "!%s holds a position off the map; you stand at its nearest edge.", path);
    show_message(text);
  }
  tick_flags.dwelling_flag = player_record.in_dwelling == 1 ? 1 : 0;
  take_unique_objects();
  read_creature_templates();
  load_markers();
  map_entry_flags.first_entry_done = 0;
  remove_leftover_temp_files(character_stem, character_stem);
  return true;
}
