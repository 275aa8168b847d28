// Collecting what an activity needs: the requirement window over the side
// panel, each row resolved in turn against the terrain, the surroundings,
// open water, a carcass beside the player or an item, and the backup of the
// pack and its unique objects that puts everything back when the work is
// refused or cancelled.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/file_utils.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creatures.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/logs.h"
#include "screen/markup.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "screen/snapshots.h"
#include "screen/templates.h"
#include "screen/window.h"
#include "screen/words.h"
#include "world/layers.h"
#include "world/terrain.h"

// The title of the requirement window, copied from Kay_Tarvikelista's argument and cleared to
// empty by reset_requirement_state.
char requirement_activity_name[requirement_activity_size];

namespace {

// Holds the whole player_record as it was at the backup; only its inventory ids, counts and marks
// are put back.
constexpr const char* player_backup_file = "COLLECT.PLR";
// Holds the whole unique_object_table; only the entries for unique ids found in the restored pack
// are put back.
constexpr const char* unique_backup_file = "COLLECT2.PLR";

// The unique objects as the backup held them; read back by the restore.
ObjectRecord collect_unique_backup[kUniqueObjectCount];

// Whether the pair of backup files on disk was written by the collection now
// running; a pair left by an earlier activity must never roll the pack back.
struct CollectBackup {
  // Set only after both files are written. It is cleared by remove_backup_files and
  // reset_requirement_state, and restore_collect_backup checks it before reading anything.
  bool written = false;
};
CollectBackup collect_backup;

// Clears the flag along with the files, so a later restore reads nothing even if a removal failed.
void remove_backup_files() {
  std::remove(player_backup_file);
  std::remove(unique_backup_file);
  collect_backup = {};
}

// Both files written whole, or neither kept.
bool write_backup_files() {
  debug_message("save COLLECT.PLR");
  if (!write_whole_file(player_backup_file, &player_record, sizeof player_record)) {
    remove_backup_files();
    return false;
  }
  debug_message("save COLLECT2.PLR");
  // A failure here removes the first file too, so a lone COLLECT.PLR is never left beside an older
  // COLLECT2.PLR.
  if (!write_whole_file(unique_backup_file, unique_object_table, sizeof unique_object_table)) {
    remove_backup_files();
    return false;
  }
  debug_message("written");
  // Only from this point may restore_collect_backup roll back to these files.
  collect_backup.written = true;
  return true;
}

// Reads a file of exactly size bytes; false when it is missing or of another size.
bool read_exact(const char* path, void* data, std::size_t size) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  const std::size_t got = std::fread(data, 1, size, f);
  // One more read must hit end of file, so a file longer than size is rejected as well as a short
  // one.
  const bool at_end = std::fgetc(f) == EOF;
  std::fclose(f);
  return got == size && at_end;
}

// A pack the restore may take: every slot empty, an object kind or a unique
// object, with a count that is not negative.
bool pack_is_sound(const PlayerRecord& saved) {
  // Every one of the inventory_slot_count slots is checked before anything is copied, so a damaged
  // file leaves the pack untouched.
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    const int id = saved.inventory_ids[slot];
    if (id != 0 && !is_kind_id(id) && !is_unique_id(id)) return false;
    if (saved.inventory_counts[slot] < 0) return false;
  }
  return true;
}

// Frees every item entry reserved on the ground and clears its Extra. It runs on every restore,
// with or without a backup.
void release_ground_reservations() {
  for (CrdataEntry& e : crdata) {
    if (e.TYPE != entry_item || e.Activity != activity_reserved) continue;
    e.Activity = activity_none;
    e.Extra = 0;
  }
}

// Frees only the reserved items whose Extra is 0; reservations with a nonzero Extra stay in place.
void release_ground_tools() {
  for (CrdataEntry& e : crdata)
    if (e.TYPE == entry_item && e.Activity == activity_reserved && e.Extra == 0) e.Activity = activity_none;
}

// Covers the 3×3 block around the player, own cell included: an offset of (+1, −1) passes, (+2, 0)
// does not.
bool near_player(int x, int y) { return absolute(x - player_x) <= 1 && absolute(y - player_y) <= 1; }

int resolve_terrain_row(const RequirementRow& r) {
  // The TERRAIN tag's words become habitat bits, and the row passes when any one of them is set
  // for the player's world cell.
  const uint32_t wanted = habitat_bits_from_words(get_tag_value(r.spec, "TERRAIN", ""));
  if (wanted & world_cell_habitat(player_world_x(), player_world_y())) {
    show_message("Ok. You're at suitable terrain.");
    return 1;
  }
  show_message("!The setting you are at now doesn't meet the requirements!");
  more_pause();
  return 0;
}

// Walks every crdata row for carcasses within one step. A fresh carcass, one for which
// carcass_ready is false, is always taken. A ready one is taken only while the choice so far is 0
// or is itself ready. So once a fresh carcass is chosen, no ready one replaces it, though a later
// fresh one does. A fresh carcass on the player's own cell ends the search at once.
int resolve_carcass_row(RequirementRow& r) {
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_carcass || !near_player(e.x, e.y)) continue;
    const bool fresh = !carcass_ready(row);
    const bool earlier_skinned = r.chosen == 0 || carcass_ready(r.chosen);
    if (!fresh && !earlier_skinned) continue;
    show_message("Ok. There's a carcass beside you.");
    r.chosen = row;
    r.source = req_source_ground;
    if (fresh && e.x == player_x && e.y == player_y) return 1;
  }
  // source is checked as well as chosen, because a carcass found in crdata row 0 leaves chosen at
  // 0.
  if (r.chosen != 0 || r.source == req_source_ground) return 1;
  show_message("!You should have the carcass nearby on the ground, one step away at the most.");
  more_pause();
  return 0;
}

// The text of a row in the window and in the "You need" line.
void row_text(const RequirementRow& r, int row, int current, char* out, std::size_t size) {
  // Example: a weight of 2.5 shows as "2.50 lbs of " and the lower-cased name. A row already
  // passed (below current) that has a choice shows requested_weight instead of weight.
  if (r.weight > 0) {
    const float lbs = row < current && r.chosen != 0 ? r.requested_weight : r.weight;
    std::snprintf(out, size, "%.2f lbs of %s", lbs, lower_copy(r.name));
    return;
  }
  if (r.count == 0 || r.count == 1) {
    copy_text(out, size, r.name);
    return;
  }
  // Example: count 4 with requested_count 6 gives "Name * 4 (of 6)". Equal counts, or a
  // requested_count of 0, drop the suffix.
  std::snprintf(out, size, "%s * %d", r.name, r.count);
  if (r.requested_count != 0 && r.requested_count != r.count) {
    char of[32];
    std::snprintf(of, sizeof of, " (of %d)", r.requested_count);
    append_text(out, size, of);
  }
}

// Fills in amounts that depend on an earlier row. The weight is the source row's count times its
// chosen item's WT times weight_factor, raised to requested_weight when that is larger. For
// example, count 3, WT 2.0 and factor 0.5 give 3.0, and a requested_weight of 4 makes it 4. Only a
// source row before current with a nonzero count is used, and only while weight is still 0.
void derive_amounts(RequirementRow& r, int current) {
  if (r.weight == 0 && r.weight_source != 0) {
    const int j = IdkohtaTarvike(r.weight_source);
    if (j < current && requirement_list[j].count != 0) {
      ObjectRecord item;
      get_object_record(&item, requirement_list[j].chosen);
      r.weight = static_cast<float>(requirement_list[j].count) * item.WT * r.weight_factor;
      if (r.requested_weight > r.weight) r.weight = r.requested_weight;
    }
  }
  // The first nonzero weight becomes the requested amount, which row_text shows once the row is
  // passed.
  if (r.weight != 0 && r.requested_weight == 0) r.requested_weight = r.weight;
  if (r.count == 0 && r.count_source != 0) {
    const int j = IdkohtaTarvike(r.count_source);
    if (j < current && requirement_list[j].count != 0) {
      // Truncated toward zero, with 1 as the floor: count 3 × 0.5 gives 1, and count 1 × 0.5 gives
      // 0, which becomes 1.
      r.count = static_cast<int>(static_cast<float>(requirement_list[j].count) * r.count_factor);
      if (r.count == 0) r.count = 1;
    }
  }
  if (r.count != 0 && r.requested_count == 0) r.requested_count = r.count;
}

}  // namespace

// Out-of-range rows and rows with an empty hint show nothing.
void show_requirement_hint(int row) {
  if (row < 0 || row >= requirement_rows || requirement_list[row].hint[0] == '\0') return;
  show_message3("_(", requirement_list[row].hint, ")");
}

// Rows at or after current show a blank. Passed rows show "X", or "-" when the row is optional and
// nothing was chosen. Passing 100 as current marks every listed row.
const char* requirement_row_mark(int row, int current) {
  if (row < 0 || row >= requirement_rows || row >= current) return " ";
  return requirement_list[row].optional && requirement_list[row].chosen == 0 ? "-" : "X";
}

// Redraws the window and every row up to the first with code 0, deriving amounts on the way.
// current picks the highlighted row. The value 99 draws the list only, 100 adds the all-done
// message, and any other out-of-range value draws the list and stops.
void show_requirement_list(int current) {
  draw_window(500, 200, 300, 200, requirement_activity_name, 34);
  add_words(1, "To do this, you need the following equipment, materials and/or articles:");
  draw_markup_text(510, 230, 280, 20, colour_white(), 0);
  int y = 270;
  for (int i = 0; i < requirement_rows && requirement_list[i].code != 0; ++i, y += 15) {
    RequirementRow& r = requirement_list[i];
    derive_amounts(r, current);
    char text[300];
    row_text(r, i, current, text, sizeof text);
    draw_keycap_label(510, y, requirement_row_mark(i, current));
    uint32_t colour = colour_white();
    if (r.optional) colour = map_rgb(128, 128, 128);
    // The current row is drawn yellow even when it is optional.
    if (i == current) colour = map_rgb(252, 252, 84);
    draw_text(545, y + 5, text, colour, i == current ? 1 : 0);
  }
  if (current == 99) return;
  if (current == 100) {
    show_message("Ok, you have all the necessary equipment!");
    more_pause();
    return;
  }
  if (current < 0 || current >= requirement_rows) return;
  const RequirementRow& r = requirement_list[current];
  char text[300];
  row_text(r, current, current, text, sizeof text);
  char line[600];
  // Rows are numbered from 1: a current of 2 gives "?(3) You need ...".
  std::snprintf(line, sizeof line, "?(%d) %s%s", current + 1, r.optional ? "You may optionally use " : "You need ",
                lower_copy(text));
  // tool_class is a requirement code, and its name is offered as the preferred tool.
  if (r.tool_class != 0) {
    char preferred[200];
    copy_text(preferred, sizeof preferred, lower_copy(requirement_name(r.tool_class)));
    append_text(line, sizeof line, " - preferably ");
    append_text(line, sizeof line, indefinite_item_phrase(preferred));
  }
  append_text(line, sizeof line, ".");
  show_message(line);
}

// Returns 1 when the row is met and 0 otherwise. It tries, in order: a TERRAIN tag in the spec,
// the carcass, the surroundings, open water, and then the player's choice of an item.
int resolve_requirement_row(int row) {
  if (row < 0 || row >= requirement_rows) return 0;
  RequirementRow& r = requirement_list[row];
  if (std::strchr(r.spec, '[') && get_tag_value(r.spec, "TERRAIN", "")[0] != '\0') return resolve_terrain_row(r);
  if (r.code == req_carcass) return resolve_carcass_row(r);
  if (is_environment_requirement(r.code)) {
    show_requirement_hint(row);
    // Passes an empty record, so for these codes only the surroundings, or bench terrain for
    // req_workbench, can meet the row.
    if (item_meets_requirement(r.code, ObjectRecord{})) return 1;
    // A workbench not found here falls through to item selection, where a tree trunk or log item
    // can serve as one.
    if (r.code != req_workbench) {
      more_pause();
      show_message("!The setting you are at now doesn't meet the requirements!");
      return 0;
    }
  }
  // Open water near the player meets a water row without an item; chosen is set to 1 so the row
  // counts as filled.
  if (r.code == req_water && water_at(-1, -1)) {
    // The amount resets to what was asked.
    r.count = r.requested_count;
    // A weight derived from another row keeps it: its requested weight is only the least.
    if (r.weight_source == 0) r.weight = r.requested_weight;
    r.chosen = 1;
    add_used_item(r);
    show_message(msg("REQ_WATER_OK"));
    return 1;
  }
  // Clears bit 0 of every inventory mark before the selection.
  for (uint8_t& mark : player_record.inventory_marks) mark &= static_cast<uint8_t>(~1u);
  release_ground_tools();
  note_taken_item("", 0);
  int result = 0;
  // select_requirement_item is called again while it returns 0; a 1 accepts the row, and any other
  // value refuses it.
  do {
    result = select_requirement_item(row);
  } while (result == 0);
  report_taken_items();
  return result == 1 ? 1 : 0;
}

// Runs a whole collection. It resets the grades and usability, refuses work in another's workshop,
// and backs up the pack. It then resolves each row in list order up to the first code of 0. The
// first row that fails restores the panel and the pack and returns 0; a return of 1 means every
// row was met.
int Kay_Tarvikelista(const char* activity_name) {
  tool_grade = 5;
  tool_usability = 100;
  material_grade = 5;
  // A refusal also removes any backup pair, so no later cancel restores it.
  if (owner_objects("This is not your workshop!")) {
    remove_backup_files();
    return 0;
  }
  debug_message("Kay_Tarvikelista");
  save_screen_file();
  // The developer's instant work takes nothing, so no backup is due, and an
  // older pair must not be restored by this activity's cancel.
  if (instant_tasks || instant_tasks_alt) {
    remove_backup_files();
    return 1;
  }
  // No backup means no work: nothing is taken from the pack unless it can be put back.
  if (!save_collect_backup()) {
    show_message("!You can't set to work now: the game could not save a backup of your equipment.");
    return 0;
  }
  debug_message(activity_name ? activity_name : "");
  copy_text(requirement_activity_name, sizeof requirement_activity_name, activity_name ? activity_name : "");
  for (int row = 0; row < requirement_rows && requirement_list[row].code != 0; ++row) {
    show_requirement_list(row);
    if (!resolve_requirement_row(row)) {
      // The panel is restored first, then the pack.
      restore_panel_from_file();
      restore_collect_backup();
      return 0;
    }
  }
  // Passing 100 marks every row and shows the all-done message before the panel is restored.
  show_requirement_list(100);
  restore_panel_from_file();
  return 1;
}

// Ground reservations are released even when there is no backup. The pack's ids, counts and marks
// are replaced first; then each unique object held in the restored pack gets its backed-up record.
// A damaged first file changes nothing, and a damaged second file leaves the restored pack with
// the current unique records. In both cases the files are kept.
void restore_collect_backup() {
  release_ground_reservations();
  if (!collect_backup.written) return;
  static PlayerRecord saved;
  if (!read_exact(player_backup_file, &saved, sizeof saved) || !pack_is_sound(saved)) {
    show_file_fault("!The backup of your equipment (COLLECT.PLR) is damaged; nothing was put back.");
    return;
  }
  std::memcpy(player_record.inventory_ids, saved.inventory_ids, sizeof saved.inventory_ids);
  std::memcpy(player_record.inventory_counts, saved.inventory_counts, sizeof saved.inventory_counts);
  std::memcpy(player_record.inventory_marks, saved.inventory_marks, sizeof saved.inventory_marks);
  if (!read_exact(unique_backup_file, collect_unique_backup, sizeof collect_unique_backup)) {
    show_file_fault("!The backup of your equipment (COLLECT2.PLR) is damaged; its objects were not put back.");
    return;
  }
  for (int id : player_record.inventory_ids) {
    if (!is_unique_id(id)) continue;
    // Indexed by id minus kUniqueIdBase; only unique ids reach this line.
    ObjectRecord& r = unique_object_table[id - kUniqueIdBase];
    r = collect_unique_backup[id - kUniqueIdBase];
    terminate_object_texts(&r);
  }
  // A successful restore deletes the pair so that it cannot be applied twice.
  remove_backup_files();
}

// 1 when both files were written, 0 otherwise.
int save_collect_backup() { return write_backup_files() ? 1 : 0; }

// Clearing the flag keeps any backup pair on disk from being restored by a later cancel.
void reset_requirement_state() {
  collect_backup = {};
  tool_usability = 100;
  tool_grade = 5;
  material_grade = 5;
  repair_leather_flag = repair_fur_flag = 0;
  requirement_activity_name[0] = '\0';
  clear_requirement_lists();
  note_taken_item("", 0);
}
