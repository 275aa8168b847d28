// The console's printouts of the map table, the player's position and the
// warmth around him.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/debug_console_parts.h"
#include "core/file_utils.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "screen/messages.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/shelter.h"
#include "world/zoom_store.h"

namespace console {

namespace {

// Size of the buffer for one line read from the standard input.
constexpr int stdin_line_size = 1024;

// Both empty and deleted rows count as unused, and every listing here skips them.
bool entry_used(const CrdataEntry& e) { return e.TYPE != entry_empty && e.TYPE != entry_deleted; }

void show_entry(int row) {
  const CrdataEntry& e = crdata[row];
  show("TYPE: %d DATA: %d COUNT: %d", e.TYPE, e.DATA, e.COUNT);
  show("Extra: %d Set_Day: %d Ready_Day: %d", e.Extra, e.Set_Day, e.Ready_Day);
  show("Ready_Tick: %d Activity_Tick: %d Activity: %d", e.Ready_Tick, e.Activity_Tick, e.Activity);
  show("ready: %s", ready_time_text(row));
  // Field entries add the description of their plant spot.
  if (e.TYPE == entry_field) show_message(describe_plant_spot(row));
}

// The scenario event typed on the standard input, as the record keeps it.
void scenario_from_standard_input() {
  char line[stdin_line_size];
  // Without a line (no terminal and nothing waiting, or the input ended) the
  // game goes on as it was.
  if (!read_console_input_line(0, line, sizeof line)) return;
  // A line that holds no number gives 0.
  long n = std::strtol(line, nullptr, 10);
  // Only the low 16 bits are kept: 70000 & 0xFFFF is 4464.
  player_record.scenario_event = static_cast<int16_t>(n & 0xFFFF);
  // The scenario runs at once with the event just stored.
  run_startup_scenario();
}

// The cells of the local map under the player: its first cell in x and y.
int local_map_origin(int v) { return v - (((v - BLOCK_MIDDLE) % LOCAL_MAP_SIZE) + LOCAL_MAP_SIZE) % LOCAL_MAP_SIZE; }

bool in_player_local_map(const CrdataEntry& e) {
  // The world map has no local map, so no entry counts as on it.
  if (is_world_map()) return false;
  // local_map_origin rounds down to the start of the LOCAL_MAP_SIZE-wide run aligned on
  // BLOCK_MIDDLE; the added size and second % keep the offset non-negative below the middle. With
  // a size of 10 and a middle of 5, v = 3 gives ((-2 % 10) + 10) % 10 = 8 and an origin of -5.
  int ox = local_map_origin(player_x), oy = local_map_origin(player_y);
  return e.x >= ox && e.x < ox + LOCAL_MAP_SIZE && e.y >= oy && e.y < oy + LOCAL_MAP_SIZE;
}

// Case-folded containment, as the filter is typed without regard to case.
bool name_contains(const char* name, std::size_t name_size, const char* filter) {
  char a[64], b[64];
  // strnlen bounds the read, as the name need not end in a terminator within its array; names and
  // filters are cut to 63 characters.
  std::size_t n = strnlen(name, name_size);
  if (n >= sizeof a) n = sizeof a - 1;
  for (std::size_t i = 0; i < n; ++i) a[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  a[n] = 0;
  std::size_t m = 0;
  for (; filter[m] && m + 1 < sizeof b; ++m)
    b[m] = static_cast<char>(std::tolower(static_cast<unsigned char>(filter[m])));
  b[m] = 0;
  // An empty filter matches every name, since strstr finds an empty string in any string.
  return std::strstr(a, b) != nullptr;
}

void show_listed_entry(int row, const char* filter) {
  const CrdataEntry& e = crdata[row];
  if (e.TYPE == entry_item) {
    ObjectRecord record;
    get_object_record(&record, e.DATA);
    // Only items are filtered by name; creatures, carcasses and swan groups are listed whatever
    // was typed.
    if (name_contains(record.ocdescr, sizeof record.ocdescr, filter))
      show("#%d %.40s %d,%d", row, record.ocdescr, e.x, e.y);
  } else if (e.TYPE == entry_creature || e.TYPE == entry_carcass) {
    int creature = live_row_of_reference(e.DATA);
    // A reference with no live creature row prints nothing.
    if (creature < 0) return;
    show_message(creature_name(creature, 0));
    show("Koti %d,%d", creature_table[creature].home_world_x, creature_table[creature].home_world_y);
  } else if (e.TYPE == entry_group && e.DATA == creature_kind_swan) {
    show("Joutsen %d,%d extra %d count %d", e.x, e.y, e.Extra, e.COUNT);
  }
}

}  // namespace

void entries_at_player() {
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (entry_used(e) && e.x == player_x && e.y == player_y) show_entry(row);
  }
  // After the list, a line on the standard input may set and run a scenario event.
  scenario_from_standard_input();
}

void data_listing() {
  show_message("items:");
  const char* typed = read_text(20);
  // A cancelled line ends the command before any file is opened.
  if (typed == nullptr) return;
  char filter[21];
  // Cuts the typed text to at most 20 characters.
  std::snprintf(filter, sizeof filter, "%s", typed);
  WholeFile out;
  // When the file cannot be begun, counting and the on-screen list still run; only the file lines
  // are left out.
  bool writing = begin_whole_file(out, "datalist.txt");
  int used = 0, wandering = 0, fixed = 0, this_map = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (!entry_used(e)) continue;
    ++used;
    if (e.TYPE == entry_group) ++wandering;
    if (e.TYPE == entry_creature || e.TYPE == entry_carcass) ++fixed;
    // Entries are counted here whatever their type.
    if (in_player_local_map(e)) ++this_map;
    if (writing)
      std::fprintf(out.file, "#%d T:%d x,y: %d,%d D:%d C:%d RD: %d\n", row, e.TYPE, e.x, e.y, e.DATA, e.COUNT,
                   e.Ready_Day);
    show_listed_entry(row, filter);
  }
  // finish_whole_file is tried only when the file was begun.
  if (!writing || !finish_whole_file(out))
    show_message("!Could not write datalist.txt.");
  else
    show_message("datalist.txt");
  show("entries: %d wandering: %d static: %d", used, wandering, fixed);
  show("This map entries: %d", this_map);
}

void position_report() {
  const PlayerRecord& r = player_record;
  // The terrain code of the world cell of the player's block.
  int centre_code = world_terrain_at(r.block_world_x, r.block_world_y);
  show("PlaeyrX,Y: %d,%d ISO %d %d [%d]", player_x, player_y, r.block_world_x, r.block_world_y, centre_code);
  show_message(bounded_map_name(r.map_name).text);
  // A nonzero index result means a zoom map is stored for the player's world cell.
  bool stored = zoom_index_find(player_world_x(), player_world_y()) != 0;
  show_message(stored ? "Zoom yes" : "Zoom nada");
  show("alltime: %d", centre_code);
  show("Zoom-out loc x,y: %d,%d", marker_local_x(player_x, player_y), marker_local_y(player_x, player_y));
}

void shelter_report() {
  // A nonzero result means the square counts as enclosed; indoor_temperature is shown only then.
  int enclosed = shelter_indoor_temperature(player_x, player_y);
  show("onkohuone: %d", enclosed);
  show("Koko: %d Lampo: %d", static_cast<int>(Koko), static_cast<int>(Lampo));
  if (enclosed) show("Huonel\xE4mp\xF6: %d", indoor_temperature);
  show("Mitattu: %d", static_cast<int>(warmth_at(player_x, player_y)));
  update_felt_temperature(0);
}

}  // namespace console
