// Reading one command and running it: movement keys, command keys and
// function keys.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/actions.h"
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/debug_console.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/map_entry.h"
#include "core/object_maintenance.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/timed_activity.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/armour_screen_modes.h"
#include "gameflow/course.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/choice_menu.h"
#include "screen/draw.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"
#include "screen/snapshots.h"
#include "screen/templates.h"
#include "screen/window.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/look.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/view.h"

namespace {

// The crdata row whose use marks the table as crowded.
constexpr int crdata_crowded_row = 9900;
constexpr int idle_tick_ms = 333;

bool swimming() { return player_record.movement_mode == movement_swimming; }

// --- before the key ----------------------------------------------------------

void thin_crowded_map_table() {
  // The table is compacted first. Only if row 9900 is still in use afterwards are entries purged
  // (argument 100) and the table compacted again to close the gaps.
  compact_crdata();
  if (crdata[crdata_crowded_row].TYPE != entry_empty) {
    purge_crdata(100);
    compact_crdata();
  }
}

// Files a command left open are closed before the next one. Only the game's
// own files are known to be closable; the standard streams are never touched.
void close_left_open_files() {
  // Only a positive count is reported; for example, 3 gives "!Warning! 3 streams closed!".
  int closed = close_tekodata();
  if (closed <= 0) return;
  char text[64];
  std::snprintf(text, sizeof text, "!Warning! %d streams closed!", closed);
  show_message(text);
}

void show_object_count() {
  if (!object_count_shown) return;
  int used = 0;
  // A record counts as used when its first byte is nonzero. The count is drawn as "used / total"
  // and the screen is flipped at once.
  for (const ObjectRecord& record : unique_object_table) {
    if (reinterpret_cast<const unsigned char*>(&record)[0] != 0) ++used;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%d / %d", used, static_cast<int>(kUniqueObjectCount));
  draw_keycap_label(0, 0, text);
  flip_screen();
}

// With the idle animation on, the view is redrawn every 333 ms while the game
// waits for a command.
int read_command_key() {
  // The tick is turned off as soon as get_key returns, so ticks come only during this wait. A quit
  // request overrides whatever key came. A tick redraws the view, and 0 is returned in place of
  // the tick.
  if (setup_idle_animation) set_idle_tick(idle_tick_ms);
  int key = get_key();
  set_idle_tick(0);
  if (quit_requested) key = 'Q';
  if (key == key_timer_tick) {
    update_view();
    key = 0;
  }
  return key;
}

// --- movement ----------------------------------------------------------------

struct TurnKey {
  int key;
  int facing_mode;  // turn_facing mode; -1 keeps the facing
  int counts;       // towards the turning keys of a local map
};
// Up and down step; these keys only turn and count. The last three rows have a facing mode of -1,
// so they change only the count.
constexpr TurnKey turn_keys[] = {
    {key_left, 2, 1},      {key_right, 1, 1}, {key_home, 3, 1}, {key_page_up, 4, 1}, {key_end, 0, 2},
    {key_page_down, 0, 2}, {1074, -1, 1},     {1076, -1, 1},    {1078, -1, 1},
};

// Always returns 1, so movement never returns 0 from dispatch.
int movement_key(int key) {
  if (key == key_up) {
    player_step(+1);
    return 1;
  }
  if (key == key_down) {
    player_step(-1);
    return 1;
  }
  for (const TurnKey& turn : turn_keys) {
    if (turn.key != key) continue;
    if (turn.facing_mode >= 0) facing = turn_facing(turn.facing_mode, facing);
    // Cast to unsigned char, so the count wraps past 255. On the world map it is reset and the
    // turn is left free.
    turn_key_count = static_cast<unsigned char>(turn_key_count + turn.counts);
    redraw_needed = 1;
    if (is_world_map()) {
      turn_key_count = 0;
      turn_spent = turn_free;
    }
    draw_heading();
  }
  return 1;
}

void zoom_command() {
  show_command_line("Zoom (in/out)");
  // Zooming out is refused while swimming or hauling. Otherwise the followers are readied first,
  // and only when prepare_followers succeeds is the last step direction cleared and the terrain
  // map entered.
  if (player_record.movement_mode == movement_swimming) {
    show_message("!You can't zoom out while swimming.");
  } else if (player_record.movement_mode == movement_hauling) {
    show_message("!You need to stop hauling items before zooming out.");
  } else if (prepare_followers(1)) {
    last_step_direction = -1;
    terrain_map(0, 0);
  }
}

// --- command keys ------------------------------------------------------------

void toggle_debug_logs() {
  // A second press turns the logs off without asking; turning them on needs a yes.
  if (debug_logs_on) {
    debug_logs_on = 0;
    show_message("#DEBUG LOGS DISABLED");
    return;
  }
  show_message("#Debug logs toggle.");
  if (!ask_yes_no("Enable debug logs?")) return;
  debug_logs_on = 1;
  show_message("DEBUG LOGS ENABLED");
  show_message("#Your game may appear slower than normally. Press [l] to disable debug logs.");
}

void stand_by() {
  if (swimming()) {
    show_message("!That's something you can not do while swimming!");
    return;
  }
  // The pace is set before time is spent up to spend_time_limit under the label STANDING BY. While
  // swimming this is refused.
  set_pace(-1, 1);
  spend_time(spend_time_limit, "STANDING BY");
}

void rest() {
  // In water a rest is a water step in place. On land it sets pace 1, adds 10 seconds spending
  // energy and fatigue, makes the turn a plain one and asks for a site check.
  if (swimming()) {
    water_step(player_x, player_y);
    return;
  }
  player_record.pace = 1;
  add_seconds(10, spend_energy_and_fatigue);
  turn_spent = turn_plain;
  site_check_pending = 1;
}

// Screen slot 3 is saved before the screen runs and restored after it, so the view returns as it
// was.
void with_screen_kept(void (*screen)()) {
  save_screen_to_slot(3);
  screen();
  restore_screen_3();
}

void toggle_running() {
  // Starting to run also stops sneaking; can_run(-1) decides whether running may start.
  if (running) {
    show_message(":Running stopped.");
    running = 0;
  } else if (can_run(-1)) {
    show_message(":Running started.");
    running = 1;
    sneaking = 0;
  } else {
    show_message("!Can't run now!");
  }
  refresh_side_panel();
}

void skills_key_moved() {
  show_message("#Key command to use skills has been changed as of version 3.15.");
  show_message("#Press lower case [s] to use skills.");
  show_message("#Notice that skill hotkeys have been also re-arranged.");
  more_pause();
}

void use_skills() {
  // The screen is restored only when use_skill_command returns 0; on any other result the skill's
  // own drawing stays on the screen.
  save_screen_to_slot(3);
  if (use_skill_command() == 0) restore_screen_3();
}

void look_to_direction() {
  // Nothing happens when no location is chosen.
  if (choose_location("direction where to look")) look_at_cell(target_square.x, target_square.y);
}

// Declared here because the '/' row of the table calls it with key_f3.
void function_key(int key);

struct CommandKey {
  int key;
  const char* command_line;  // null: none shown
  void (*run)();
};

// Searched in order, and every row with a matching key runs. A row's command line text is shown
// before its command; a null text shows none.
constexpr CommandKey command_keys[] = {
    {' ', "Show profile", [] { character_profile_loop(); }},
    {'#', "Extended commands", [] { extended_commands_menu(); }},
    {'e', "Extended commands", [] { extended_commands_menu(); }},
    {'&', nullptr, [] { toggle_debug_logs(); }},
    {'+', nullptr, [] { debug_console(); }},
    {',', "Pick up something", [] { pick_up_command(player_x, player_y); }},
    {'-', "Stand by", [] { stand_by(); }},
    {'.', "Rest/Pass a turn", [] { rest(); }},
    {'/', nullptr, [] { function_key(key_f3); }},
    {'0', nullptr, [] { attack_menu('0'); }},
    {'1', nullptr, [] { attack_menu('1'); }},
    {'2', nullptr, [] { attack_menu('2'); }},
    {'3', nullptr, [] { attack_menu('3'); }},
    {'9', nullptr, [] { attack_menu('9'); }},
    {'6', nullptr, [] { check_map_item_limit(player_x, player_y); }},
    {'7', nullptr, [] { map_maintenance(); }},
    {':', "Examine current loc.", [] { look_at_cell(player_x, player_y); }},
    {';', "Pick up (from dir.)", [] { pick_up_from_where(); }},
    {'?', "Help", [] { command_list_screen(); }},
    {'A', "Armour coverage", [] { with_screen_kept([] { armour_screen(armour_mode_worn); }); }},
    {'D', "Discard items", [] { discard_items(); }},
    {'E', "Eat something", [] { eat_command(); }},
    {'L', "Show logfile", [] { with_screen_kept(log_view); }},
    {'M', "Make", [] { handcraft_menu(); }},
    {'R', "Running (on/off)", [] { toggle_running(); }},
    {'S', nullptr, [] { skills_key_moved(); }},
    {'T', nullptr, [] { perform_action(426, 0, ""); }},
    {'W', nullptr, [] { perform_action(420, 0, ""); }},
    {'X', "Exchange weapons", [] { exchange_weapons(); }},
    {'a', nullptr, [] { perform_action(900, 0, ""); }},
    {'c', "Close a door", [] { turn_spent = static_cast<unsigned char>(close_door_command()); }},
    {'d', nullptr, [] { perform_action(424, 0, ""); }},
    {'h', "Hide (on/off)",
     [] {
       if (!refuse_on_world_map()) toggle_hiding();
     }},
    {'i', "Inventory", [] { inventory_command(); }},
    {'m', nullptr, [] { perform_action(700, 0, ""); }},
    {'o', "Open a door", [] { turn_spent = static_cast<unsigned char>(open_door_command()); }},
    {'p', nullptr, [] { perform_action(701, 0, ""); }},
    {'q', "Quaff (Drink)", [] { drink_command(); }},
    {'r', "Repeat last action", [] { perform_action(last_action.code, last_action.argument, last_action.text); }},
    {'s', "Use skills", [] { use_skills(); }},
    {'t', nullptr, [] { perform_action(800, 0, ""); }},
    {'w', nullptr, [] { perform_action(423, 0, ""); }},
    {'x', "Look (to a given dir.)", [] { look_to_direction(); }},
};

// Keys that make no sense on the world map: doors and attacks.
constexpr const char* local_map_only_keys = "oc12309";

int command_key(int key) {
  // On the world map, door and attack keys are turned away with a message and take no time.
  if (is_world_map() && std::strchr(local_map_only_keys, key)) {
    show_message("*eU");
    return 1;
  }
  // 'Q' is handled before the table: a successful quit is the only way this returns 0, and a
  // refused quit returns 1.
  if (key == 'Q') {
    show_command_line("Quit & Save");
    return quit_game() ? 0 : 1;
  }
  for (const CommandKey& command : command_keys) {
    if (command.key != key) continue;
    if (command.command_line) show_command_line(command.command_line);
    command.run();
  }
  return 1;
}

void function_key(int key) {
  switch (key) {
    // Keys with no case do nothing. F4 clears slot_3_saved first, so save_screen_3_once saves the
    // screen afresh before the rituals screen.
    case key_f1:
      load_topic_index();
      open_info_browser("START");
      break;
    case key_f3:
      show_command_line("Examine distant loc.");
      look_command();
      break;
    case key_f4:
      slot_3_saved = 0;
      save_screen_3_once();
      rituals_command();
      break;
    case key_f5:
      course_task_list_screen();
      break;
    case key_f6:
      with_screen_kept(known_areas_map);
      break;
    default:
      break;
  }
}

}  // namespace

int dispatch_command_key(int key) {
  if (key == key_enter) {
    zoom_command();
    return 1;
  }
  if (key >= key_alt_a && key <= key_alt_a + 25) {
    use_skill_by_key(key - key_alt_a);
    return 1;
  }
  if (key >= key_home && key <= key_page_down) return movement_key(key);
  if (key >= 1 && key <= 254) return command_key(key);
  if (key >= key_f1 && key <= 1068) function_key(key);
  return 1;
}

int run_command() {
  // State of the last command is reset before reading a key: the turn is free, no work picture is
  // shown, slot 3 is not saved, and no creature is in the message context.
  turn_spent = turn_free;
  work_picture_shown = 0;
  slot_3_saved = 0;
  message_context.creature = -1;
  set_pace(-1, 2);
  // In water, each command begins with a water step at the player's place.
  if (swimming()) {
    set_pace(-1, 2);
    water_step(player_x, player_y);
  }
  player_record.turn_action_bits = 0;
  thin_crowded_map_table();
  // The steps above can leave the character dead; then 0 is returned before any key is read.
  if (game_state == game_character_died) return 0;
  draw_date_time();
  record_noise(0, 0, 0, 0);
  set_noise_level(-1, 0);
  disturbance_event(0, 0, 0, 0);
  run_course_event();
  course_page_turn();
  fade_old_messages = 1;
  message_end[0] = message_end[1] = 0;
  // A pending scenario event takes this turn: the scenario runs and no key is read.
  if (player_record.scenario_event > 0) {
    run_startup_scenario();
    return 1;
  }
  close_left_open_files();
  show_object_count();
  if (object_maintenance_needed) run_object_maintenance();
  show_repeat(1);
  show_command_line("");
  last_injury_cause[0] = '\0';

  int key = read_command_key();
  // A mouse click is answered with a hint and treated as key 0, unless a quit was asked for.
  if (mouse_clicked() && !quit_requested) {
    show_message("The game is controlled mainly by key commands.");
    show_message("Press ? to see list of commands.");
    key = 0;
  }
  tick_flags.burnt_this_turn = 0;
  // itemuse.deb is removed before each command runs; failure to remove it, as when it does not
  // exist, is ignored.
  std::remove("itemuse.deb");
  return dispatch_command_key(key);
}

void extended_commands_menu() {
  struct Row {
    int key;
    int code;
  };
  // Each row's letter is offered in the menu with the name of its action code.
  constexpr Row rows[] = {{'T', 450}, {'F', 451}, {'P', 458}, {'E', 459},
                          {'R', 452}, {'W', 453}, {'C', 454}, {'S', 455}};
  choice_clear();
  for (const Row& row : rows) choice_add_action(row.key, action_name(row.code), row.code);
  choice_run("EXTENDED COMMANDS");
}
