// The developer's console: the lock, the single-key commands and the helpers the
// console's pieces share.
#include "core/debug_console.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/calendar.h"
#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/creature_move.h"
#include "core/debug_console_parts.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/map_entry.h"
#include "core/object_kinds.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creatures.h"
#include "gameflow/course.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/draw.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/sky_and_date.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain_codes.h"

uint8_t object_count_shown = 0;
int instant_tasks = 0;
int instant_tasks_alt = 0;
int freeze_creatures = 0;
int no_damage = 0;
int cloaking = 0;
uint8_t player_unseen = 0;
int wizard_success = 0;

namespace console {

namespace {

// Enter after the lock opens the typed command words instead of a single-key command.
constexpr int typed_line_key = key_enter;
// Ten years of days: enough for any test of ageing, far from the counters' limits.
constexpr int max_days_passed = 3600;

}  // namespace

// Text longer than 511 characters is cut short by vsnprintf before it is shown.
void show(const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  show_message(text);
}

// Any non-zero value becomes 0 and 0 becomes 1; the unsigned char overload serves switches such as
// player_unseen.
void toggle(int& value) { value = value == 0 ? 1 : 0; }
void toggle(unsigned char& value) { value = value == 0 ? 1 : 0; }

// A lone Escape counts as cancelling, just like no line at all, so every caller treats null as "do
// nothing".
const char* read_text(int maximum) {
  const char* line = input_line(colour_white(), maximum);
  if (line == nullptr || (line[0] == key_escape && line[1] == 0)) return nullptr;
  return line;
}

// Digits must start the line, and anything after them is ignored: "12abc" reads as 12. The result
// is clamped to plus or minus a billion so it fits an int.
bool read_number(int maximum, int* value) {
  const char* line = read_text(maximum);
  if (line == nullptr) return false;
  char* end = nullptr;
  long n = std::strtol(line, &end, 10);
  if (end == line) return false;
  if (n > 1000000000L) n = 1000000000L;
  if (n < -1000000000L) n = -1000000000L;
  *value = static_cast<int>(n);
  return true;
}

// -1 only when the choice returns 0 and the target square is still (0, 0); otherwise the answer is
// whatever creature_at gives for the target square.
int chosen_creature() {
  if (choose_map_target("") == 0 && target_square.x == 0 && target_square.y == 0) return -1;
  return creature_at(target_square.x, target_square.y);
}

// The world map runs from 0 to its width and height minus one. A local map runs between the block
// edges, both ends included.
int on_current_map(int x, int y) {
  if (is_world_map()) return x >= 0 && x < WORLD_WIDTH && y >= 0 && y < WORLD_HEIGHT;
  return x >= BLOCK_LOW_EDGE && x <= BLOCK_HIGH_EDGE && y >= BLOCK_LOW_EDGE && y <= BLOCK_HIGH_EDGE;
}

// Squares off the current map are skipped without a message, so a fence may be cut off at the
// edges.
void set_terrain_on_map(int x, int y, int code) {
  if (on_current_map(x, y)) set_terrain(x, y, code);
}

// A fence on the world map changes hundreds of world cells: the world file is
// written once for all of them, not once a cell.
void draw_fence(int r, int code) {
  hold_world_file_writes();
  // Draws the ring of a square 2r + 1 wide centred on the player: r 25 gives 51 by 51, with each
  // corner set twice.
  for (int d = -r; d <= r; ++d) {
    set_terrain_on_map(player_x + d, player_y - r, code);
    set_terrain_on_map(player_x + d, player_y + r, code);
    set_terrain_on_map(player_x - r, player_y + d, code);
    set_terrain_on_map(player_x + r, player_y + d, code);
  }
  release_world_file_writes();
}

namespace {

// --- Switches -------------------------------------------------------------------

void toggle_freeze() {
  toggle(freeze_creatures);
  show("frz %d", freeze_creatures);
}

void toggle_no_damage() {
  toggle(no_damage);
  show("nodmg %d", no_damage);
}

void toggle_cloaking() {
  toggle(cloaking);
  show_message(cloaking ? "Wizard: Cloaking on" : "Wizard: Cloaking off");
}

void toggle_unseen() {
  toggle(player_unseen);
  show("inv %d", player_unseen);
}

void toggle_plants_common() {
  toggle(DEBUG_kasveja_aina);
  show("DEBUG_kasveja_aina: %d", DEBUG_kasveja_aina);
}

void step_wizard_success() {
  static constexpr const char* names[4] = {"wizard suc - off", "wizard suc - random", "wizard suc - ML 80%, random",
                                           "wizard suc - CF always"};
  // The switch cycles 0, 1, 2, 3, 0. Any value outside 0..3 restarts at 0, so names is always read
  // within its four entries.
  wizard_success = wizard_success >= 0 && wizard_success < 3 ? wizard_success + 1 : 0;
  show_message(names[wizard_success]);
}

void toggle_instant_tasks() { toggle(instant_tasks); }
void toggle_debug_messages() { toggle(debug_messages_on); }
void toggle_see_through() { toggle(see_through_mode); }
void ask_object_maintenance() { object_maintenance_needed = 1; }

void big_fence_and_instant_alt() {
  draw_fence(25, 39);
  toggle(instant_tasks_alt);
}

// --- The clock -------------------------------------------------------------------

// To 8 o'clock of the next day, minutes kept; the hourly upkeep runs once on the way.
void next_morning() {
  // Hour 25 lies past the day's end, so normalize_clock carries into the next day before the hour
  // is set to 8. turn_spent makes this the one console command that spends the turn.
  player_record.hour = 25;
  normalize_clock();
  player_record.hour = 8;
  turn_spent = 1;
}

void change_month() {
  show_message("Month change:");
  int month = 0;
  // A cancelled or non-numeric entry leaves the month as it was.
  if (!read_number(5, &month)) return;
  // The month picks the season and indexes the calendar's tables.
  if (month < 1 || month > months_per_year) {
    show("!No month %d: months run from 1 to 12.", month);
    return;
  }
  player_record.month = static_cast<uint8_t>(month);
  show("Month is %d", month);
  draw_date_time();
}

// Whole months and years are carried at once, so the day of the month stays
// 1..30 however many days pass.
void advance_date_by_days(int n) {
  PlayerRecord& r = player_record;
  // A stored day or month outside its range is taken as 1. With 30-day months and a 12-month year,
  // day 28 of month 12 plus 5 days gives days 32 and month index 12, which becomes day 3 of month
  // 1 of the next year.
  int days = r.day >= 1 && r.day <= days_per_month ? r.day - 1 + n : n;
  int month = r.month >= 1 && r.month <= months_per_year ? r.month - 1 : 0;
  month += days / days_per_month;
  r.day = static_cast<uint8_t>(days % days_per_month + 1);
  r.month = static_cast<uint8_t>(month % months_per_year + 1);
  r.year = static_cast<uint8_t>(r.year + month / months_per_year);
}

void pass_days() {
  show_message("Pass how many days:");
  int n = 0;
  if (!read_number(10, &n)) return;
  if (n < 1 || n > max_days_passed) {
    show("!Days to pass must be 1 to %d.", max_days_passed);
    return;
  }
  // The day counter and the minute total move with the calendar, but the hour and minute of the
  // day stay as they were.
  player_record.day_counter += n;
  player_record.total_minutes += n * minutes_per_day;
  advance_date_by_days(n);
}

// --- The player --------------------------------------------------------------------

void teleport() {
  show_message("teleport:");
  int x = 0, y = 0;
  // Both numbers are read in turn, and cancelling either abandons the jump.
  if (!read_number(5, &x) || !read_number(5, &y)) return;
  if (!on_current_map(x, y)) {
    show("!teleport: %d,%d is not on this map.", x, y);
    return;
  }
  player_x = x;
  player_y = y;
}

void heal_player() {
  PlayerRecord& r = player_record;
  // Every wound slot is emptied, along with the pain and blood-loss totals, so no wound is left to
  // bleed or hurt.
  for (int i = 0; i < wound_slot_count; ++i) {
    r.wound_kind[i] = 0;
    r.wound_bleeding[i] = 0;
    r.wound_pain[i] = 0;
  }
  r.total_pain = 0;
  r.blood_loss = 0;
}

void vitals_report() {
  const PlayerRecord& r = player_record;
  show("vatsa: %d jano: %d energia: %d %d:%d", r.stomach, r.thirst, r.energy, r.hour, r.minute);
}

void visit_day_report() { show("last: %d now: %d", map_visit_day(player_x, player_y), player_record.day_counter); }

void hurt_player() { debug_hurt_player(); }
void course_task_done() { course_task_state = 1; }
void zero_crdata() {
  // After the whole table is zeroed, the crdata bookkeeping is told that every row was replaced.
  std::memset(crdata, 0, sizeof crdata);
  note_crdata_rows_replaced();
}
void creature_bookkeeping() { creature_mess(); }
void spoil_food_on_map() { spoil_map_items(); }

// --- Things on the map -------------------------------------------------------------

void creature_seeks_food() {
  int c = chosen_creature();
  if (c < 0) return;
  ravinnonhankinta(c, creature_crdata_row(c), 1);
}

void kill_creature() {
  int c = chosen_creature();
  if (c >= 0) creature_death(c);
}

void target_creature() {
  int c = chosen_creature();
  if (c >= 0) locate_creature(c);
}

void five_items_by_name() {
  const char* line = read_text(50);
  if (line == nullptr) return;
  char name[51];
  copy_text(name, sizeof name, line);
  // The typed name is upper-cased before the kind lookup; an unknown name, with a kind of 0 or
  // less, adds nothing.
  upper_in_place(name);
  int kind = find_kind_by_name(name, 0);
  if (kind > 0) add_crdata_entry(entry_item, player_x, player_y, kind, 5);
}

void three_terrain_marks() {
  // Three terrain codes are set five squares east, west and south of the player, each only if on
  // the map.
  set_terrain_on_map(player_x + 5, player_y, 239);
  set_terrain_on_map(player_x - 5, player_y, 211);
  set_terrain_on_map(player_x, player_y + 5, 210);
}

void camp_here() { set_cell_culture_and_terrain(player_x, player_y, terrain_camp, CULTURE_CAMP); }

void wandering_group_here() {
  int kind = 0;
  if (!read_number(20, &kind)) return;
  add_crdata_entry(entry_group, player_x, player_y, kind, 0);
}

void item_info() { select_inventory_item("ITEMINFO", "", 2, 7, 31); }

// --- The table of single keys --------------------------------------------------------

struct KeyCommand {
  // One single-key command: the key after the lock and the function it runs.
  int key;
  void (*run)();
};

// Keys are case-sensitive ('P' empties the map table, 'p' heals). key_command takes the first
// match, and a key not listed does nothing.
constexpr KeyCommand key_commands[] = {
    {'-', big_fence_and_instant_alt},
    {'3', entries_at_player},
    {'f', toggle_freeze},
    {'w', toggle_no_damage},
    {'h', hurt_player},
    {'r', creature_seeks_food},
    {',', spoil_food_on_map},
    {'0', creature_test_menu},
    {'a', test_melee},
    {'s', step_wizard_success},
    {'c', toggle_cloaking},
    {'v', toggle_unseen},
    {'u', vitals_report},
    {'o', shelter_report},
    {'e', toggle_instant_tasks},
    {'y', skill_stress_test},
    {'i', toggle_debug_messages},
    {'l', visit_day_report},
    {'t', teleport},
    {'z', position_report},
    {'6', course_task_done},
    {'P', zero_crdata},
    {'p', heal_player},
    {'m', change_month},
    {'+', creature_bookkeeping},
    {'k', kill_creature},
    {'j', target_creature},
    {'b', toggle_see_through},
    {'d', pass_days},
    {'1', five_items_by_name},
    {'2', three_terrain_marks},
    {'n', camp_here},
    {'4', data_listing},
    {'5', wandering_group_here},
    {'g', item_info},
    {'7', object_dump},
    {'q', tweak_item},
    {'x', toggle_plants_common},
    {'.', next_morning},
    {'9', ask_object_maintenance},
};

// A linear search of the table; null when no entry has the key.
const KeyCommand* key_command(int key) {
  for (const KeyCommand& c : key_commands)
    if (c.key == key) return &c;
  return nullptr;
}

// The next key pressed: ticks of the idle timer, mouse motion and keys without a
// meaning (a Shift on its own) are no keys; a closed window is.
int next_key() {
  for (;;) {
    int key = get_key();
    if (key == key_timer_tick || key == key_none) continue;
    // Once a quit has been requested, mouse motion is returned, so a waiting console read ends
    // instead of swallowing it.
    if (key == key_mouse_moved && !quit_requested) continue;
    return key;
  }
}

}  // namespace

}  // namespace console

void debug_console() {
  // Both lock keys must come in order. A wrong key ends the console with no command, and that key
  // is used up.
  for (int lock_key : debug_console_lock)
    if (console::next_key() != lock_key) return;
  int key = console::next_key();
  if (key == console::typed_line_key) {
    console::typed_commands();
    return;
  }
  if (const console::KeyCommand* command = console::key_command(key)) command->run();
}
