// Creatures between the creature file and the live table: map entry gives
// template-placed creatures slots of their own and loads every creature the
// map refers to; a map save writes them back.
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/player_record.h"
#include "core/save_batch.h"
#include "creatures/creature_file.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/fatal_exit.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "wilderness/traps.h"
#include "world/layers.h"

namespace {

void log_line(const char* text) { debug_log("crmess", text); }

template <typename... Args>
void log_format(const char* format, Args... args) {
  char line[200];
  std::snprintf(line, sizeof line, format, args...);
  log_line(line);
}

bool refers_to_creature(const CrdataEntry& e) { return e.TYPE == entry_creature || e.TYPE == entry_carcass; }

bool placed_from_template(const CrdataEntry& e) { return refers_to_creature(e) && e.DATA < creature_file_id_base; }

// The first free slot from `from` on, or -1.
int next_free_slot(const std::vector<uint8_t>& free_slots, int from) {
  for (int slot = from; slot < static_cast<int>(free_slots.size()); ++slot) {
    if (free_slots[static_cast<std::size_t>(slot)]) return slot;
  }
  return -1;
}

// Every creature the map builder placed from a template gets a slot of its own.
// The file grows first until all of them fit, so none overwrites a stored one.
void place_template_creatures(int& slots) {
  std::vector<uint8_t> free_slots = creature_file_free_slots(slots);
  int free = 0;
  for (uint8_t f : free_slots) free += f;
  log_format("vapaat paikat: %d", free);
  int wanted = 0;
  for (const CrdataEntry& e : crdata) wanted += placed_from_template(e);
  bool grow = free <= creature_file_low_free;
  while (grow || free < wanted) {
    if (!grow_creature_file(creature_file_growth)) break;
    free_slots.resize(free_slots.size() + creature_file_growth, 1);
    slots += creature_file_growth;
    free += creature_file_growth;
    grow = false;
  }
  log_line("predefined cr-scan (Data)");
  int cursor = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    CrdataEntry& e = crdata[row];
    if (!placed_from_template(e)) continue;
    log_format("Data #%d: Predef creature found [%d] x,y: %d,%d", row, e.DATA, e.x, e.y);
    current_creature = CreatureRecord{};
    copy_creature_template(e.DATA, 1);
    int slot = next_free_slot(free_slots, cursor);
    // An empty record would leave its slot free for a second creature.
    if (current_creature.body_class == body_free_row || slot < 0) {
      delete_crdata_entry(row);
      continue;
    }
    if (trap_state.placing_caught_animal) current_creature.daily_rhythm = rhythm_always;
    log_format("savepos: %d", slot);
    e.DATA = creature_file_id_base + slot;
    current_creature.SOTU = e.DATA;
    if (!write_creature_slot(slot, current_creature)) {
      delete_crdata_entry(row);
      continue;
    }
    free_slots[static_cast<std::size_t>(slot)] = 0;
    cursor = slot + 1;
    log_format("Creature got: %.40s. Sotu set: %d. Data now: %d", current_creature.kind_name, current_creature.SOTU,
               e.DATA);
    log_line("--- creature written ----");
  }
}

void empty_live_table() {
  for (int row = 0; row < live_creature_rows; ++row) {
    creature_table[row].body_class = body_free_row;
    creature_source_ids[row] = 0;
  }
}

void settle_loaded_creature(CreatureRecord& c, const CrdataEntry& e) {
  if (!is_world_map() && c.home_world_x == 0) {
    c.home_world_x = player_record.block_world_x + zoom_block_of_x(e.x);
    c.home_world_y = player_record.block_world_y + zoom_block_of_y(e.y);
  }
  if (c.state == state_waiting_to_join) c.companion_flags |= companion_bit;
  if (c.attitude_class == attitude_owned_by_player) {
    log_line("ATTITUDE CONVERT -> PLR");
    c.OMISTAJA = creature_the_player;
  }
}

// Every creature the map refers to comes into the next live row. A reference
// past the file's end names nothing and goes; so does one beyond the live
// table's last row (its creature keeps its slot for another visit).
void load_referenced_creatures(int slots) {
  log_line("scan compiled creature data:");
  int next_row = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    CrdataEntry& e = crdata[row];
    if (!refers_to_creature(e)) continue;
    log_format("Data #%d: TYPE:%d DATA:%d x,y:%d,%d", row, e.TYPE, e.DATA, e.x, e.y);
    int slot = e.DATA - creature_file_id_base;
    if (slot < 0 || slot >= slots || next_row >= live_creature_rows || !read_creature_slot(slot, &current_creature)) {
      delete_crdata_entry(row);
      continue;
    }
    CreatureRecord& c = creature_table[next_row];
    c = current_creature;
    log_format("Creature read: %.40s -> Cre[#%d]", c.kind_name, next_row);
    settle_loaded_creature(c, e);
    creature_source_ids[next_row] = e.DATA;
    c.SOTU = e.DATA;
    log_format("sotu given: %d", c.SOTU);
    e.DATA = kCreatureReferenceBase + next_row;
    ++next_row;
  }
}

}  // namespace

void creature_mess() {
  log_line("creature_mess()");
  char path[512];
  if (!creature_file_path(path, sizeof path)) path[0] = '\0';
  log_line(path);
  int slots = open_creature_file();
  if (slots < 0) {
    char line[600];
    std::snprintf(line, sizeof line, "%s open error!", path);
    fatal_exit(line);
  }
  // The slots given to new creatures go to the disk as a save of their own,
  // so that the creature file keeps a known sum in the record, and a crash
  // before the next save still finds it checked as strictly as after one.
  // Inside a running save they go with it.
  const bool own_save = !save_batch_open();
  if (own_save) begin_save_batch();
  place_template_creatures(slots);
  log_line("----");
  empty_live_table();
  load_referenced_creatures(slots);
  // Without room the slots stay in memory: the live creatures are written
  // back to them by the next save of the map.
  if (own_save) commit_save_batch();
  log_line("fclose FP2 and complete");
}

bool save_map_creatures() {
  int slots = open_creature_file();
  if (slots < 0) {
    char path[512];
    if (!creature_file_path(path, sizeof path)) path[0] = '\0';
    char line[600];
    std::snprintf(line, sizeof line, "!The creature file %s could not be opened; the creatures were not saved.", path);
    show_file_fault(line);
    return false;
  }
  // Which live rows the map or the transport list still holds.
  std::vector<uint8_t> on_map(live_creature_rows, 0);
  for (const CrdataEntry& e : crdata) {
    int row = refers_to_creature(e) ? live_row_of_reference(e.DATA) : -1;
    if (row >= 0) on_map[static_cast<std::size_t>(row)] = 1;
  }
  bool ok = true;
  for (int row = 0; row < live_creature_rows; ++row) {
    CreatureRecord& c = creature_table[row];
    int id = creature_source_ids[row];
    if (c.body_class == body_free_row || id < creature_file_id_base) continue;
    bool travelling = false;
    for (const CrdataEntry& t : player_record.transport_list) travelling |= t.TYPE == entry_creature && t.DATA == id;
    if (!on_map[static_cast<std::size_t>(row)] && !travelling) continue;
    c.day_stored = player_record.day_counter;
    ok = write_creature_slot(id - creature_file_id_base, c) && ok;
  }
  if (!ok) show_file_fault("!Some creatures could not be written to the creature file.");
  return ok;
}

void read_creature(int id) {
  if (id < creature_file_id_base) {
    copy_creature_template(id, 0);
    return;
  }
  read_creature_slot(id - creature_file_id_base, &current_creature);
}

int load_creature(int id) {
  for (int row = 0; row < live_creature_rows; ++row) {
    if (creature_source_ids[row] != 0) continue;
    // A slot that cannot be read gives an empty record, never the last one read.
    current_creature = CreatureRecord{};
    read_creature(id);
    creature_source_ids[row] = id;
    creature_table[row] = current_creature;
    return kCreatureReferenceBase + row;
  }
  // Every row is taken: no row is overwritten, and the entry names no creature.
  return 0;
}

int find_creature_by_sotu(int sotu) {
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_creature) continue;
    int row = live_row_of_reference(e.DATA);
    if (row >= 0 && creature_table[row].SOTU == sotu) return row;
  }
  return -1000;
}

void remove_creature_entry(int creature) {
  if (is_world_map()) return;
  int row = creature_crdata_row(creature);
  if (row >= 0) delete_crdata_entry(row);
}
