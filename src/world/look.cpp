// The look command and the listing of what lies on a square.
#include "world/look.h"

#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "items/items.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_objects.h"
#include "world/markers.h"
#include "world/terrain.h"

namespace {

// This is the cap on merged prepared rows. Once it is full, prepared_line stops gathering, and
// rows not recorded get lines of their own.
constexpr int merged_rows_max = 100;
constexpr int line_max = 300;
// These are soil kinds returned by soil_kind_at that get their own ground word. Any other kind
// falls back to the terrain name.
constexpr int soil_base_rock = 1;
constexpr int soil_crag = 2;
constexpr int soil_marshland = 64;

// Rows of items being prepared already counted into an earlier line.
struct MergedRows {
  int rows[merged_rows_max];
  int count;
};
// Shared by all entry_line calls of one listing. describe_things_here resets it before each
// listing, so merges never carry over between squares.
MergedRows merged;

void clear_merged() {
  for (int& row : merged.rows) row = -1;
  merged.count = 0;
}

bool is_merged(int row) {
  for (int i = 0; i < merged.count; ++i)
    if (merged.rows[i] == row) return true;
  return false;
}

void merge_row(int row) {
  if (merged.count < merged_rows_max) merged.rows[merged.count++] = row;
}

// "%s (being prepared)" for a row and every like-named row on its square.
void prepared_line(int row, char* line, std::size_t size) {
  const CrdataEntry& first = crdata[row];
  char name[line_max];
  copy_text(name, sizeof name, item_name(first.DATA, 1, 0));
  merge_row(row);
  int count = first.COUNT;
  for (int other = 0; other < kCrdataRows && merged.count < merged_rows_max; ++other) {
    const CrdataEntry& e = crdata[other];
    if (e.TYPE != entry_preparing || e.x != first.x || e.y != first.y || is_merged(other)) continue;
    if (std::strcmp(item_name(e.DATA, 1, 0), name) != 0) continue;
    count += e.COUNT;
    merge_row(other);
  }
  std::snprintf(line, size, "%s (being prepared)", item_name_count(first.DATA, count, 1));
}

void figure_line(int row, int x, int y, char* line, std::size_t size) {
  const CrdataEntry& e = crdata[row];
  // Nothing is shown for the player's own square, for a figure the player cannot see, or for a
  // group with no DATA.
  if (x == player_x && y == player_y) return;
  if (!event_figure_visible(x, y, row) || e.DATA == 0) return;
  // This fills current_creature, whose kind_name the next line reads, so the order matters.
  copy_creature_template(e.DATA, 0);
  std::snprintf(line, size, "%s shaped figure in the distance", current_creature.kind_name);
}

void carcass_line(int row, char* line, std::size_t size) {
  int creature = entry_creature_index(row);
  std::snprintf(line, size, "%s%s", dead_creature_name(creature), carcass_ready(row) ? " (skinned)" : "");
  // Looking at a carcass also sets the creature's state to dead, but only for an index within the
  // live rows.
  if (creature >= 0 && creature < live_creature_rows) creature_table[creature].state = state_dead;
}

// The line of one entry by its kind; empty when it shows nothing.
void entry_line(int row, int x, int y, char* line, std::size_t size) {
  const CrdataEntry& e = crdata[row];
  line[0] = 0;
  switch (e.TYPE) {
    case entry_item:
      copy_text(line, size, item_name_count(e.DATA, e.COUNT, 1));
      break;
    case entry_creature:
      copy_text(line, size, creature_look_line(entry_creature_index(row), 0));
      break;
    case entry_preparing:
      // A row already folded into an earlier prepared line yields an empty line, which the caller
      // skips.
      if (!is_merged(row)) prepared_line(row, line, size);
      break;
    case entry_fire:
      copy_text(line, size, "fire");
      break;
    case entry_field:
    case entry_picked_patch:
      copy_text(line, size, describe_plant_spot(row));
      break;
    case entry_group:
      figure_line(row, x, y, line, size);
      break;
    case entry_trap:
      std::snprintf(line, size, e.Activity == activity_trap_armed ? "set %s" : "triggered %s", trap_name(row));
      break;
    case entry_net:
      std::snprintf(line, size, "%s set to catch fish", item_name(e.DATA, 1, 0));
      break;
    case entry_carcass:
      carcass_line(row, line, size);
      break;
    case entry_burnt_ground:
      copy_text(line, size, "burnt-out fire");
      break;
    case entry_blood:
      copy_text(line, size, "bloodscape");
      break;
    case entry_building_site:
      copy_text(line, size, construction_site_name(row));
      break;
    case entry_held_materials:
      // Held materials show only while debug messages are on; otherwise the line stays empty and
      // is skipped.
      if (debug_messages_on) std::snprintf(line, size, "Freezeitem: %s * %d", item_name(e.DATA, 1, 0), e.COUNT);
      break;
    default:
      break;
  }
}

// Only the cell's own marker: a full table would hand out another cell's row.
void marker_notes(int x, int y) {
  // Each flag set on the marker prints its own note, so one cell can give several.
  int row = find_marker(x, y);
  if (row < 0) return;
  const MarkerRecord& marker = marker_table[row];
  if (marker.site_flags & site_player_settlement) show_message("#There's your settlement at this location.");
  if (marker.site_flags & site_shelter) show_message("#There is a shelter at this location.");
  if (marker.site_flags & site_framework) show_message("#There is a kota at this location.");
  if (marker.trap_flags & marker_trap) show_message("#There is set trap(s) at this location.");
  if (marker.trap_flags & marker_net) show_message("#There is net(s) set for catch at this location.");
}

const char* ground_word(int x, int y) {
  switch (soil_kind_at(x, y)) {
    case soil_crag:
      return "Crag";
    case soil_marshland:
      return "Marshland";
    case soil_base_rock:
      return "Base rock";
    default:
      return terrain_name(terrain_at(x, y));
  }
}

}  // namespace

// The rows are filtered by the type range entry_item..entry_held_materials. n comes from
// count_occupying_entries, not from the lines actually printed. With n == 1 the line gets a "You
// see ... here." frame (with an article unless it is a creature); otherwise a header comes first
// and each line follows bare. repeat_messages is 1 only for the duration of the listing.
int describe_things_here(int x, int y) {
  int n = count_occupying_entries(x, y);
  if (is_world_map()) marker_notes(x, y);
  if (n == 0) return 0;
  if (n > 1) show_message("#Things that are here:");
  clear_merged();
  repeat_messages = 1;
  char line[line_max];
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.x != x || e.y != y || e.TYPE < entry_item || e.TYPE > entry_held_materials) continue;
    entry_line(row, x, y, line, sizeof line);
    if (line[0] == 0) continue;
    if (n == 1) {
      show_message3("#You see ", e.TYPE == entry_creature ? line : with_article(line), " here.");
    } else {
      show_message_nocaps(line);
    }
    // Field entries follow their line with the harvest time text.
    if (e.TYPE == entry_field) harvest_time_text(row);
  }
  repeat_messages = 0;
  return n;
}

// Cover 1 gives "Lichen covered " and cover 2 gives "Moss covered "; other values add nothing. The
// text is lower-cased and its first letter raised, so "Moss covered Crag" becomes "Moss covered
// crag". Kept in a static buffer until the next call.
const char* describe_cell(int x, int y) {
  static char text[line_max];
  int code = terrain_at(x, y);
  if (code == terrain_ground) {
    int cover = ground_cover_of(ground_layer_at(x, y));
    const char* prefix = cover == 1 ? "Lichen covered " : (cover == 2 ? "Moss covered " : "");
    std::snprintf(text, sizeof text, "%s%s", prefix, ground_word(x, y));
  } else if (ice_state(x, y) > 0) {
    std::snprintf(text, sizeof text, "Ice-covered %s", terrain_name(code));
  } else {
    copy_text(text, sizeof text, terrain_name(code));
  }
  lower_in_place(text);
  if (text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

int digging_class_at(int x, int y) {
  int soil = soil_kind_at(x, y);
  if (soil == soil_base_rock || soil == soil_marshland) return -1;
  return soil == soil_crag ? 0 : 1;
}

void look_at_cell(int x, int y) {
  if (debug_messages_on) {
    char text[line_max];
    int code = terrain_at(x, y);
    std::snprintf(text, sizeof text, "%s [mc: %d] depth: %d korkeus: %d - %d", terrain_name(code), code,
                  water_depth_class(x, y), height_at(x, y), ground_cover_of(ground_layer_at(x, y)));
    debug_message(text);
    // The code is masked to its low byte before it indexes terrain_table.
    std::snprintf(text, sizeof text, "luontotyyppi: %u", static_cast<unsigned>(terrain_table[code & 0xFF].habitat));
    show_message(text);
  }
  // The terrain is described only when no entry occupies the square.
  if (describe_things_here(x, y) == 0) show_message(describe_cell(x, y));
}

void look_command() {
  // The message line is reset each round. A chosen target of (0, 0) ends the command; otherwise
  // the creature standing there is described first, and the square only when there is none.
  for (;;) {
    forget_last_message();
    message_line_count = 0;
    choose_map_target("");
    if (target_square.x == 0 && target_square.y == 0) return;
    int creature = creature_at(target_square.x, target_square.y);
    if (creature >= 0) {
      describe_creature(creature);
    } else {
      look_at_cell(target_square.x, target_square.y);
    }
  }
}
