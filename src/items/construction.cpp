// Building and taking down structures: the placement rules of kota pieces,
// ceilings, doors and indoor furniture, the build command with its timed work,
// the pausable build whose unfinished site waits on the map, and deconstruction
// that gives the materials back.
#include "items/construction.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/actions.h"
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/definitions.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "wilderness/wilderness.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/shelter.h"
#include "world/terrain.h"

namespace {

// Size of the header buffer and of each requirement line read from the definition data; copy_text
// bounds both to it.
constexpr int header_size = 450;
constexpr int building_picture = 109;
// Last argument of spend_time_long for a new site; a continued site passes continue_at_once
// instead.
constexpr int pause_threshold = 5;
constexpr int continue_at_once = 1000;
constexpr int deconstruct_noise_modifier = -25;
// Least count of T_BUILT squares in the 3 x 3 block around a ceiling; the ceiling's own square is
// counted as well.
constexpr int ceiling_support_needed = 3;
// Least count of impassable squares among the four orthogonal neighbours of a door; the two need
// not be opposite, so an east and a north wall also pass.
constexpr int door_walls_needed = 2;

// The rectangle, relative to a kota piece, that must hold its framework.
struct FrameworkRect {
  int code;
  // Offsets added to the piece's square, both ends inclusive: a north west corner at (10, 10)
  // needs framework terrain somewhere in x 11..12, y 11..12.
  int x1, x2, y1, y2;
};

// clang-format off
constexpr FrameworkRect framework_rects[] = {
    // piece                           x from, to   y from, to
    {terrain_kota_north_west_corner,   1,  2,        1,  2},
    {terrain_kota_north_east_corner,  -2, -1,        1,  2},
    {terrain_kota_south_west_corner,   1,  2,       -2, -1},
    {terrain_kota_south_east_corner,  -2, -1,       -2, -1},
    {terrain_kota_western_wall,        1,  2,       -1,  1},
    {terrain_kota_eastern_wall,       -2, -1,       -1,  1},
    {terrain_kota_northern_wall,      -1,  1,        1,  2},
    {terrain_kota_southern_wall,      -1,  1,       -2, -1},
    {terrain_kota_inside,             -1,  1,       -1,  1},
    {terrain_kota_doorway,            -2,  2,       -2,  2},
};
// clang-format on

const FrameworkRect* framework_rect(int code) {
  // Linear search of the table; any piece not listed gets nullptr and so no framework check.
  for (const FrameworkRect& r : framework_rects)
    if (r.code == code) return &r;
  return nullptr;
}

// The furniture that needs a floor and ceiling; deconstructing one of these leaves
// inside-of-a-building terrain instead of ground.
bool is_indoor_item(int code) {
  return code == terrain_fireplace || code == terrain_sleeping_bunk || code == terrain_bench ||
         code == terrain_table_240;
}

// The squares of the 3 x 3 block around (x, y) whose terrain has the flag.
int flagged_around(int x, int y, uint64_t flag) {
  // The centre square is counted too, so the result runs from 0 to 9.
  int n = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) n += terrain_has_flag(terrain_at(x + dx, y + dy), flag);
  return n;
}

// Returns nothing, so callers write return refuse(text), 0 to show the reason and return 0 in one
// statement.
void refuse(const char* text) { show_message(text); }

const char* lower_structure_name(int code) { return lower_copy(terrain_name(code)); }

// The entry of the structure: its header line copied into header; 0 when there
// is none. The requirement rows are loaded; rows used up by the work are held
// for a pausable build, and left out when a site is continued.
struct LoadMode {
  bool hold_used_up = false;
  // When both flags are set, skipping wins over holding.
  bool skip_used_up = false;
};

// The first read looks the name up; each later read with an empty name and 1 returns the next
// requirement line until NOT FOUND ends the entry. An empty name or a missing entry returns 0
// before the lists are cleared, so they keep what the last load left.
int load_structure(int code, char* header, int size, LoadMode mode) {
  const char* name = terrain_name(code);
  if (name[0] == '\0') return 0;
  copy_text(header, static_cast<std::size_t>(size), fread_Tekodata(1, name, 0));
  if (std::strcmp(header, "NOT FOUND") == 0) return 0;
  clear_requirement_lists();
  for (;;) {
    char line[header_size];
    copy_text(line, sizeof line, fread_Tekodata(1, "", 1));
    if (std::strcmp(line, "NOT FOUND") == 0) break;
    clear_requirement();
    parse_requirement_line(line);
    // With the default LoadMode, as deconstruction uses, the used-up rows stay plain, and
    // deconstruct_command gives them back when no held materials are found.
    if (current_requirement.remove == 1) {
      if (mode.skip_used_up) continue;
      if (mode.hold_used_up) current_requirement.held = 1;
    }
    add_requirement();
  }
  return 1;
}

// Deletes what lies on a new structure's square: tracks, plants, traps and
// the like; creatures stay, and so do the materials of the structure the new
// one stands on (a ceiling under a bench), which its own deconstruction gives
// back.
void clear_structure_square(int x, int y) {
  // The structure now standing there, whose held-material entries are kept; held materials of any
  // other structure on the square are deleted.
  const int underneath = terrain_at(x, y);
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.x != x || e.y != y) continue;
    // Free rows and creatures are never touched.
    if (e.TYPE == entry_empty || e.TYPE == entry_deleted || e.TYPE == entry_creature) continue;
    if (e.TYPE == entry_held_materials && e.Extra == underneath) continue;
    delete_crdata_entry(row);
  }
}

// Items on the square, counted as the pick-up list counts them (a boat the
// player sits in is no obstacle), or something being prepared there.
bool item_on_square(int x, int y) {
  set_ground_list_mode(2);
  if (list_ground_items(x, y) > 0) return true;
  // Something being prepared on the square blocks it as an item would.
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.x == x && e.y == y && e.TYPE == entry_preparing) return true;
  }
  return false;
}

// The minutes of the work after the skill roll and the tools.
int rolled_work_minutes(int minutes, const char* header) {
  // rate_chosen_tools runs before the roll; TYOAIKA_mod then turns the base minutes,
  // tool_usability and the skill roll into the minutes actually spent.
  rate_chosen_tools();
  const int roll =
      skill_check(total_burden(), definition_skill_bonus(header), "BUILDING", definition_improve_mode(header));
  return TYOAIKA_mod(minutes, tool_usability, roll);
}

void start_building_work() {
  show_message("You start building...");
  copy_text(activity_run.task_sound_name, sizeof activity_run.task_sound_name, "TREECHOP");
  show_activity_picture(building_picture);
}

// The structure stands: its terrain, the messages and the game course.
void finish_structure(int code, int x, int y) {
  set_terrain(x, y, code);
  clear_ground_cover(x, y);
  if (code == terrain_framework)
    show_message(
        "Ok. Kota may be now built around the framework in a free form with maximum diameter of six meters from wall "
        "to wall.");
  else
    show_message("Ok. You finish the current building job.");
  course_task_event(course_building_finished);
  // Checked at the player's square, not the built square, as is the culture below.
  if (shelter_indoor_temperature(player_x, player_y) != 0) course_task_event(course_built_while_enclosed);
  if (code == terrain_shelter) {
    course_task_event(course_shelter_built);
    const int culture = culture_at(player_x, player_y);
    if (culture == culture_vagabond || culture == culture_forester) course_task_event(course_shelter_in_no_mans_land);
  }
}

struct ChosenSquare {
  int x = 0, y = 0;
  int code = 0;
  bool chosen = false;
};

ChosenSquare ask_square() {
  ChosenSquare out;
  out.code = choose_location("location of construction");
  // A zero code with target (0, 0) counts as cancelled and chosen stays false; any other answer is
  // taken at target_square.
  if (out.code == 0 && target_square.x == 0 && target_square.y == 0) return out;
  out.x = target_square.x;
  out.y = target_square.y;
  out.chosen = true;
  return out;
}

}  // namespace

// Rules are tried in order and the first that fails shows its reason and returns 0: the indoors
// tag, the framework rectangle, the kind's own rule, open space round a framework centre, then
// items on the square.
int structure_placement_allowed(int code, int x, int y, int indoors) {
  const int here = terrain_at(x, y);
  constexpr const char* indoor_text =
      "!You can build that only inside of a building, in a location that has a floor and ceiling present!";
  constexpr const char* open_text = "!The location must be an open area and free of obstacles!";
  // indoors comes from the [indoors] tag of the definition header.
  if (indoors && here != terrain_inside_of_a_building) return refuse(indoor_text), 0;
  if (const FrameworkRect* r = framework_rect(code)) {
    // A kota piece may never replace the framework centre itself.
    if (here == terrain_framework) return refuse("!The framework center here should be left open and intact."), 0;
    if (!rect_has_code(x + r->x1, y + r->y1, x + r->x2, y + r->y2, terrain_framework)) {
      char line[200];
      std::snprintf(line, sizeof line,
                    "!Placing %s there is either too far or incorrectly aligned from the framework center!",
                    lower_structure_name(code));
      return refuse(line), 0;
    }
  }
  // Indoor furniture, ceilings and doors skip the generic passable test of the last branch; a door
  // may go on any square that has its walls.
  if (is_indoor_item(code)) {
    if (here != terrain_inside_of_a_building) return refuse(indoor_text), 0;
  } else if (code == terrain_inside_of_a_building) {
    if (!terrain_passable(here)) return refuse(open_text), 0;
    // For example three T_BUILT squares among the nine allow a ceiling, while two refuse it.
    if (flagged_around(x, y, T_BUILT) < ceiling_support_needed)
      return refuse(
                 "!You can't build a ceiling there yet! There needs to be more solid structures, walls or surrounding "
                 "ceiling around first."),
             0;
  } else if (code == terrain_door) {
    // Only the four orthogonal neighbours count; diagonal walls never help.
    const int walls =
        terrain_has_flag(terrain_at(x + 1, y), T_IMPASSABLE) + terrain_has_flag(terrain_at(x - 1, y), T_IMPASSABLE) +
        terrain_has_flag(terrain_at(x, y - 1), T_IMPASSABLE) + terrain_has_flag(terrain_at(x, y + 1), T_IMPASSABLE);
    if (walls < door_walls_needed)
      return refuse("!You can build a door only to a location in between two solid walls or structures!"), 0;
  } else if (!terrain_passable(here)) {
    return refuse(open_text), 0;
  }
  // Each of the nine squares, the centre too, must be free of impassable terrain.
  if (code == terrain_framework && flagged_around(x, y, T_IMPASSABLE) != 0)
    return refuse("!The chosen location being the framework center there should also be open area all around it!"), 0;
  if (item_on_square(x, y)) return refuse("!The chosen location must be clear of any objects."), 0;
  return 1;
}

int build_structure(int code, int deconstruct_flag) {
  char header[header_size];
  // Deconstruction asks for no square and checks no rule; it returns the work minutes, 0 when the
  // definition is missing, and leaves the requirement lists loaded for deconstruct_command.
  if (deconstruct_flag) {
    if (!load_structure(code, header, sizeof header, LoadMode{})) return 0;
    return definition_work_minutes(header);
  }
  const ChosenSquare square = ask_square();
  if (!square.chosen) return 0;
  if (!load_structure(code, header, sizeof header, LoadMode{})) {
    close_tekodata();
    show_message("!Error! Object header not found!");
    return 0;
  }
  if (!structure_placement_allowed(code, square.x, square.y, std::strstr(header, "[indoors]") != nullptr)) return 0;
  // A zero from Kay_Tarvikelista stops the build before any time is spent.
  if (!Kay_Tarvikelista(terrain_name(code))) return 0;
  const int minutes = rolled_work_minutes(definition_work_minutes(header), header);
  start_building_work();
  // An interrupted build restores the collected items and leaves the square and its materials as
  // they were.
  if (!spend_time(minutes, "BUILDING")) {
    restore_collect_backup();
    return 0;
  }
  // Cleared only now: a cancelled build leaves the square as it was.
  clear_structure_square(square.x, square.y);
  // Required items, then used items, are frozen at the square before the reserved ground items are
  // consumed and the terrain changes.
  freeze_requirement_items(square.x, square.y, code);
  freeze_used_items(square.x, square.y, code);
  consume_reserved_ground_items();
  finish_structure(code, square.x, square.y);
  return 1;
}

int build_structure_pausable(int code, int deconstruct_flag) {
  char header[header_size];
  if (deconstruct_flag) return build_structure(code, 1);
  const ChosenSquare square = ask_square();
  if (!square.chosen) return 0;
  // A site already on the square is continued, and only for the same structure.
  const int site = find_crdata_entry(entry_building_site, square.x, square.y);
  const bool continuing = site >= 0;
  int minutes = 0;
  if (continuing) {
    if (crdata[site].DATA != code) {
      show_message("Types mismatch!");
      return 0;
    }
    char line[200];
    copy_text(line, sizeof line, construction_site_name(site));
    char text[400];
    show_message(fill_percent_s(text, sizeof text, msg("BIY_CONTINUE"), line));
    // The minutes still left: a site stored as 45 of 120 gives 75, which the skill roll and tools
    // then change again.
    minutes = crdata[site].Ready_Tick - crdata[site].Activity_Tick;
  }
  LoadMode mode;
  mode.hold_used_up = true;
  // A continued site leaves out the used-up rows, since their materials were frozen at the site
  // when it paused; a new one marks them held for freeze_all_held_materials below.
  mode.skip_used_up = continuing;
  if (!load_structure(code, header, sizeof header, mode)) {
    close_tekodata();
    show_message("!Error! Object header not found!");
    return 0;
  }
  if (!continuing) minutes = definition_work_minutes(header);
  if (!structure_placement_allowed(code, square.x, square.y, std::strstr(header, "[indoors]") != nullptr)) return 0;
  if (!Kay_Tarvikelista(terrain_name(code))) return 0;
  minutes = rolled_work_minutes(minutes, header);
  start_building_work();
  const int done = spend_time_long(minutes, 0, "BUILDING", continuing ? continue_at_once : pause_threshold);
  // Not done but allowed to continue is a pause; anything else is a cancel, which restores the
  // collected items and writes no site.
  const bool paused = !done && activity_run.activity_may_continue;
  if (!done && !paused) {
    restore_collect_backup();
    return 0;
  }
  // A new site's square is cleared before the site entry is written, which
  // the clearing would otherwise take away.
  if (!continuing) clear_structure_square(square.x, square.y);
  // Stores the minutes spent in this run against the minutes of this run.
  if (paused) build_pause(square.x, square.y, code, activity_run.minutes_spent, minutes);
  // Materials are frozen at the square whether the work paused or finished, so a paused site
  // already holds them.
  freeze_all_held_materials(square.x, square.y, code);
  consume_reserved_ground_items();
  // A pause returns 0 with the site entry left on the map.
  if (paused) {
    show_message(msg("BIY_PAUSE"));
    return 0;
  }
  delete_construction_sites_at(square.x, square.y);
  finish_structure(code, square.x, square.y);
  return 1;
}

void build_pause(int x, int y, int code, int minutes_done, int minutes_of_work) {
  char line[120];
  std::snprintf(line, sizeof line, "build_pause (%d,%d) - mc: %d", x, y, code);
  debug_message(line);
  std::snprintf(line, sizeof line, "rakennusaika %d/%d", minutes_done, minutes_of_work);
  debug_message(line);
  // Any earlier site on the square is deleted first, so a square has at most one site; if no row
  // is free the square then has none.
  delete_construction_sites_at(x, y);
  const int row = add_crdata_entry(entry_building_site, x, y, code, 0);
  if (row < 0) return;
  // Ready_Tick holds the total minutes and Activity_Tick those done; construction_percent_done and
  // the continued build both read them.
  crdata[row].Ready_Tick = minutes_of_work;
  crdata[row].Activity_Tick = minutes_done;
}

int construction_percent_done(int row) {
  if (row < 0 || row >= kCrdataRows) return 0;
  return percent_capped(crdata[row].Activity_Tick, crdata[row].Ready_Tick);
}

const char* construction_site_name(int row) {
  // One static buffer, overwritten by each call, so callers keep the text by copying it.
  static char text[160];
  text[0] = '\0';
  if (row < 0 || row >= kCrdataRows) return text;
  const int p = construction_percent_done(row);
  // Strict comparisons: 45 gives half-finished, exactly 80 is still semi-finished, 0 is initially
  // prepared.
  const char* stage = p > 80   ? "finishing"
                      : p > 60 ? "semi-finished"
                      : p > 40 ? "half-finished"
                      : p > 20 ? "partially built"
                               : "initially prepared";
  std::snprintf(text, sizeof text, "%s %s (under construction)", stage, terrain_name(crdata[row].DATA));
  return text;
}

void delete_construction_sites_at(int x, int y) {
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    // Every site row on the square is deleted, not just the first.
    if (e.TYPE == entry_building_site && e.x == x && e.y == y) delete_crdata_entry(row);
  }
}

void deconstruct_command() {
  if (choose_location("what to deconstruct") == 0 && target_square.x == 0 && target_square.y == 0) return;
  const int x = target_square.x, y = target_square.y;
  int code = terrain_at(x, y);
  const int site = find_crdata_entry(entry_building_site, x, y);
  // An unfinished site is taken down as the structure it is to become.
  if (site >= 0) code = crdata[site].DATA;
  const int left_behind = is_indoor_item(code) ? terrain_inside_of_a_building : terrain_ground;
  // The work minutes of the definition; 0 means there is nothing that can be deconstructed.
  const int work = build_structure(code, 1);
  if (work == 0) {
    show_message("!That is something you can't deconstruct!");
    return;
  }
  // Two thirds of the building time, rounded up: 100 minutes gives ceil(66.67) = 67.
  const int minutes = static_cast<int>(std::ceil(work / 1.5));
  // Any impassable square in the 3 x 3 block means pieces still stand on the framework.
  if (code == terrain_framework && flagged_around(x, y, T_IMPASSABLE) != 0) {
    show_message("!The framework may not be disassembled as long as it's supporting construction!");
    return;
  }
  // The noise is made before the work, so even an interrupted deconstruction is heard; interrupted
  // work changes nothing on the map.
  disturbance_event(action_deconstruct, x, y, deconstruct_noise_modifier);
  if (!spend_time(minutes, "DECONSTRUCTING")) return;
  delete_construction_sites_at(x, y);
  set_terrain(x, y, left_behind);
  bool held = false;
  for (CrdataEntry& e : crdata) {
    // Only the held materials of this structure become ordinary items on the square; those of a
    // structure beneath it stay held.
    if (e.TYPE != entry_held_materials || e.x != x || e.y != y || e.Extra != code) continue;
    e.TYPE = entry_item;
    note_crdata_entry_changed(e);
    e.Extra = 0;
    held = true;
  }
  // With nothing held, the used-up rows of the definition loaded by build_structure are given back
  // instead, each as the kind meeting its code; the list ends at the first row of code 0, and rows
  // with no kind are skipped.
  if (!held) {
    for (int i = 0; i < requirement_rows && requirement_list[i].code != 0; ++i) {
      const RequirementRow& r = requirement_list[i];
      if (r.remove != 1) continue;
      const int kind = kind_meeting_requirement(r.code);
      if (kind > 0) add_crdata_entry(entry_item, x, y, kind, r.count);
    }
  }
  char line[200];
  std::snprintf(line, sizeof line, "You successfully deconstructed the %s.", lower_structure_name(code));
  show_message(line);
}
