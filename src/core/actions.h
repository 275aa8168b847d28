// Gameplay actions named by an action code: their display names, running one
// (remembered for the repeat key), the one refusal of work on the world map, and
// the one-line help texts of the command keys.
#pragma once
#include <cstdint>

constexpr int action_text_size = 100;  // a remembered action text: 99 characters
// Action codes named outside the action table, which holds every code's name.
enum ActionCode : int {
  action_craft = -1,             // the generic handcraft action
  action_cook_recipe = 122,      // its text is the recipe's name
  action_build_structure = 240,  // its argument is the structure's terrain code
  action_leather_belt = 350,     // the first of the twelve garments, 350..361
  action_repair_clothes = 370,
  action_deconstruct = 600,
  action_wear = 420,
  action_wield = 423,
  action_drop = 424,
  action_take_off = 426,
  action_fill_container = 451,
  action_pick_up = 702,
  action_apply = 900,
  action_cure_skin = 37,  // the hide-work steps, whose names the messages quote
  action_tan_skin = 38,
  action_dehair_skin = 39,
  action_apply_tanning = 40,
  action_rinse_skin = 41,
  action_soften_skin = 42,
  action_clean_skin = 43,
  action_soak_skin = 44,
  action_set_trap = 390,    // a trap item from the pack
  action_reset_trap = 400,  // a released trap construction armed again
};

// The action the repeat key runs again; lives for the whole run.
struct LastAction {
  int32_t code;
  int32_t argument;
  char text[action_text_size];
};
extern LastAction last_action;

// The display name; empty for a code without one.
const char* action_name(int code);
// Shows it on the command line, refuses it where it is not allowed, remembers
// it for the repeat key and calls its handler.
void perform_action(int code, int argument, const char* text);
// 1 (after showing the refusal) on the world map, else 0.
int refuse_on_world_map();
// The help text of a command key; "some action" for keys without one.
const char* command_help_text(int key);
// The key's prefix ("ENTER.", "..", "F1.", "%c.") and its help text, in one
// buffer that each call overwrites.
const char* command_help_line(int key);
