/*
 * Marks every unique object row that something still refers to, then clears all the others so
 * their rows can be taken again. run_object_maintenance first empties object_in_use, then marks
 * the contents id of every row, the entries of every stored zoom map and the items of every stored
 * creature. If a stored file exists but cannot be read, the pass stops there and frees nothing.
 * Otherwise it marks the live creatures, the player's inventory and both crdata tables, and resets
 * every unmarked row. mark_object_in_use takes either a unique id or a bare row index.
 */
#include "core/object_maintenance.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/file_utils.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "screen/messages.h"
#include "world/map_files.h"
#include "world/zoom_store.h"

// Indexed by row (id - 50,000), and left as it stands after the pass.
uint8_t object_in_use[kUniqueObjectCount];

namespace {

constexpr int kMapsPerProgressLine = 2500;

// Kind ids and 0 are not rows of the unique table, so only ids from 50,000 up are marked.
void mark_if_unique(int id) {
  if (id >= kUniqueIdBase) mark_object_in_use(id);
}

// A container's contents are another object, reached only through its Sailio id.
void mark_contents_of_every_row() {
  for (const ObjectRecord& r : unique_object_table)
    if (r.Sailio != 0) mark_object_in_use(r.Sailio);
}

// Gives false when the file exists but cannot be read through.
bool mark_stored_maps() {
  char path[160];
  std::snprintf(path, sizeof path, "%s/ZOOMMAPS.DAT", character_stem);
  FILE* f = std::fopen(path, "rb");
  // A missing file means no maps are stored and counts as read; a file that exists but cannot be
  // opened gives false.
  if (!f) return !file_exists(path);
  static unsigned char record[sizeof(ZoomMapRecord)];
  int maps = 0;
  bool ok = true;
  for (;;) {
    // Zeroed before each read, so the entries a short last record leaves unfilled read as 0, which
    // mark_if_unique ignores.
    std::memset(record, 0, sizeof record);
    size_t got = std::fread(record, 1, sizeof record, f);
    if (got == 0) break;
    for (int i = 0; i < zoom_map_entries; ++i) {
      CrdataEntry e;
      // Copies each entry out of the raw byte buffer at its offset into an aligned CrdataEntry.
      std::memcpy(&e, record + offsetof(ZoomMapRecord, entries) + i * sizeof(CrdataEntry), sizeof e);
      mark_if_unique(e.DATA);
    }
    // A progress line after every 2,500 maps: at 2,500, at 5,000, and so on.
    if (++maps % kMapsPerProgressLine == 0) {
      char line[64];
      std::snprintf(line, sizeof line, "#%d maps read - please wait...", maps);
      show_message(line);
    }
    // A short read is the file's last, partial record; it has already been scanned above.
    if (got < sizeof record) break;
  }
  // Either end of file or a read error ends the loop; only ferror tells the two apart.
  if (std::ferror(f)) ok = false;
  std::fclose(f);
  return ok;
}

bool mark_stored_creatures() {
  char path[160];
  std::snprintf(path, sizeof path, "%s/%s.CRS", character_stem, character_stem);
  FILE* f = std::fopen(path, "rb");
  if (!f) return !file_exists(path);
  static CreatureRecord creature;
  while (std::fread(&creature, sizeof creature, 1, f) == 1)
    if (creature.body_class != body_free_row) mark_creature_items(&creature);
  bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

void mark_live_tables() {
  for (const CreatureRecord& c : creature_table)
    if (c.body_class != body_free_row) mark_creature_items(&c);
  for (int id : player_record.inventory_ids) mark_if_unique(id);
  for (const CrdataEntry& e : crdata) mark_if_unique(e.DATA);
  // An entry_item entry is marked even below 50,000, where mark_object_in_use takes its DATA as a
  // bare row index.
  for (const CrdataEntry& e : world_crdata)
    if (e.DATA >= kUniqueIdBase || e.TYPE == entry_item) mark_object_in_use(e.DATA);
}

// Unmarked rows are reset to TYPE 0, so first_empty_unique_row and register_object find them
// again.
int free_unmarked_rows() {
  int kept = 0;
  for (int row = 0; row < kUniqueObjectCount; ++row) {
    if (object_in_use[row])
      ++kept;
    else
      clear_object_record(&unique_object_table[row]);
  }
  return kept;
}

}  // namespace

void mark_object_in_use(int id) {
  // A unique id and its row mark the same flag: 50,123 and 123 both mark row 123. Anything outside
  // both ranges is ignored.
  if (id >= kUniqueIdBase) id -= kUniqueIdBase;
  if (id >= 0 && id < kUniqueObjectCount) object_in_use[id] = 1;
}

void mark_creature_items(const CreatureRecord* creature) {
  mark_if_unique(creature->wielded_item);
  for (int id : creature->carried_ids) mark_if_unique(id);
  for (int id : creature->worn_ids) mark_if_unique(id);
}

int run_object_maintenance() {
  object_maintenance_needed = 0;
  std::remove("objmaint.txt");
  show_message("#Tarnveld needs perform object maintenance now. That will take a few moments.");
  more_pause();
  show_message("#Maintenancing - please wait ...");
  // Discards the marks of any earlier pass.
  std::memset(object_in_use, 0, sizeof object_in_use);
  mark_contents_of_every_row();
  bool read_all = mark_stored_maps();
  show_message("#Reading NPC objs - please wait...");
  // mark_stored_creatures comes first in the && so that it runs even after the maps failed.
  read_all = mark_stored_creatures() && read_all;
  if (!read_all) {
    show_message("!Object maintenance stopped: a map or creature file could not be read.");
    return -1;
  }
  // The live tables are marked only once both stored files were read; on failure the function has
  // already returned -1, with nothing freed.
  mark_live_tables();
  int kept = free_unmarked_rows();
  char line[64];
  std::snprintf(line, sizeof line, "#%d objects kept.", kept);
  show_message(line);
  show_message("=Maintenance done - continue playing now.");
  return kept;
}
