// The option menus of the wilderness skills: each lists the work of one skill
// and performs the chosen entry's action.
#include "core/actions.h"
#include "items/items.h"
#include "screen/choice_menu.h"
#include "wilderness/wilderness.h"
#include "world/terrain.h"
#include "world/view.h"

namespace {
// An action entry of a menu: its key and action code; the label is the
// action's own name.
struct MenuAction {
  // The key that selects the entry; code is both the action run and the source of the label.
  int key;
  int code;
};

// A plain menu: its title, its entries in order and the help topic every
// entry shares (none when empty).
template <int N>
void run_action_menu(const char* title, const MenuAction (&entries)[N], const char* topic) {
  choice_clear();
  for (const MenuAction& entry : entries) choice_add_action(entry.key, action_name(entry.code), entry.code);
  // An empty topic leaves the entries without a shared help topic.
  if (topic[0]) choice_set_topic_all(topic);
  choice_run(title);
}

// These codes are used both for the entry's label and as the argument to action_craft.
constexpr int requirement_fox_trap = 800;
constexpr int requirement_loop_snare = 801;

// The display order follows the array, not the action codes: F is 1 but L is 2 and appears fourth.
constexpr MenuAction timbercraft_entries[] = {
    {.key = 'F', .code = 1}, {.key = 'C', .code = 3}, {.key = 'S', .code = 4},
    {.key = 'L', .code = 2}, {.key = 'B', .code = 6}, {.key = 'P', .code = 5},
};
constexpr MenuAction hidework_entries[] = {
    {.key = 'S', .code = 36}, {.key = 'C', .code = 43}, {.key = 'U', .code = 37},
    {.key = 'T', .code = 38}, {.key = 'D', .code = 39},
};
constexpr MenuAction agriculture_entries[] = {
    {.key = 'S', .code = 30}, {.key = 'P', .code = 31}, {.key = 'H', .code = 29},
    {.key = 'T', .code = 28}, {.key = 'G', .code = 27},
};
constexpr MenuAction fishing_entries[] = {
    {.key = '1', .code = 500},
    {.key = '2', .code = 501},
    {.key = '3', .code = 502},
};

// The trap constructions, each with the help page that tells how it works.
struct TrapEntry {
  int key;
  int code;
  const char* topic;
};
constexpr TrapEntry trap_constructions[] = {
    {.key = '1', .code = 392, .topic = "LIGHT LEVER TRAP"},
    {.key = '2', .code = 393, .topic = "SMALL DEADFALL TRAP"},
    {.key = '3', .code = 394, .topic = "BIG DEADFALL TRAP"},
    {.key = '4', .code = 395, .topic = "HEAVY DEADFALL BEAR TRAP"},
    {.key = '5', .code = 396, .topic = "TRAP-PIT"},
    {.key = '6', .code = 397, .topic = "TRAP-PIT"},
};
// These entries all get the topic "-", as does the apply entry.
constexpr TrapEntry trap_upkeep[] = {
    {.key = 'B', .code = 402, .topic = "-"},
    {.key = 'R', .code = 400, .topic = "-"},
    {.key = 'D', .code = 391, .topic = "-"},
};
}  // namespace

// No help topic is set for these entries.
void timbercraft_menu() { run_action_menu("Timbercraft option", timbercraft_entries, ""); }

void survival_menu() {
  choice_clear();
  choice_add_action('C', action_name(32), 32);
  choice_add_action('B', action_name(33), 33);
  // The shelter is offered as a structure to build, with the terrain code as its argument, rather
  // than as an action code.
  choice_add_item('S', terrain_name(terrain_shelter), action_build_structure, terrain_shelter);
  choice_add_action('H', action_name(35), 35);
  choice_run("SURVIVAL OPTION");
}

void hidework_menu() { run_action_menu("Hidework option", hidework_entries, "HIDEWORKING"); }

void agriculture_menu() { run_action_menu("Agriculture option", agriculture_entries, "AGRICULTURE"); }

void fishing_menu() { run_action_menu("Fishing options", fishing_entries, "FISHING"); }

void traps_menu() {
  choice_clear();
  for (const TrapEntry& entry : trap_constructions) {
    choice_add_action(entry.key, action_name(entry.code), entry.code);
    choice_set_topic(entry.topic);
  }
  // An entry with key -1 and empty text separates the groups of the menu.
  choice_add(-1, "");
  choice_add_item('7', requirement_name(requirement_fox_trap), action_craft, requirement_fox_trap);
  choice_add_item('8', requirement_name(requirement_loop_snare), action_craft, requirement_loop_snare);
  choice_set_topic("LOOP SNARE");
  choice_add_action('A', "Apply trap in your inventory", action_apply);
  choice_set_topic("-");
  choice_add(-1, "");
  choice_add_item('F', "Build trap-fence", action_build_structure, terrain_fence);
  choice_set_topic("TRAP-FENCE");
  for (const TrapEntry& entry : trap_upkeep) {
    choice_add_action(entry.key, action_name(entry.code), entry.code);
    choice_set_topic(entry.topic);
  }
  choice_add(-1, "");
  choice_add('?', "General trapping information");
  choice_set_topic("TRAPPING");
  choice_run("TRAPS");
  // The view is redrawn after the menu, because the chosen action may have changed the map.
  update_view();
}
