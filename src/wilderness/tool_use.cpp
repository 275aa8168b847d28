// Applying a carried tool: a shovel digs, a scoop throws sauna water, a rope
// ties a pet, a trap item is set, a light is lit or put out, skis go on or off.
#include <cstdio>

#include "core/actions.h"
#include "core/bits.h"
#include "core/game_loop.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "wilderness/outdoor_work.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/look.h"
#include "world/terrain.h"

namespace {
// The action code handed to set_trap when a trap item is applied.
constexpr int item_trap_action = 390;
// The only digging class that digging_class_at may return for a pit to be dug.
constexpr int diggable_ground = 1;
// A rope longer than this is a leash.
constexpr int shortest_leash = 2;
// Minutes are 144 less 3 per point of strength, then scaled by the shovel's suitability: strength
// 10 gives 114 before scaling.
constexpr int digging_minutes = 144;
constexpr int digging_minutes_per_strength = 3;
}  // namespace

// Manhattan distance: 1 when the two squares are at most n steps apart counting x and y
// separately, else 0.
int within_steps(int x1, int y1, int x2, int y2, int n) { return absolute(x1 - x2) + absolute(y1 - y2) <= n ? 1 : 0; }

void punt_help() {
  show_message("+To go by waterways your punt or raft must lay beside coast-line with you standing on it.");
  show_message("+Then just wield sesta/paddle and move normally.");
}

// Digging on an existing hole fills it back to plain ground instead. Either way the full digging
// time is spent first.
void dig_pit(int shovel_id) {
  if (refuse_on_world_map()) return;
  if (!choose_open_space("where to dig a pit")) return;
  const int x = target_square.x, y = target_square.y;
  // Any other ground is refused, and the message names it in lower case.
  if (digging_class_at(x, y) != diggable_ground) {
    char line[200];
    std::snprintf(line, sizeof line, "!That's not possible because the ground is %s!", lower_copy(describe_cell(x, y)));
    show_message(line);
    return;
  }
  copy_text(activity_run.task_sound_name, sizeof activity_run.task_sound_name, "dig");
  ObjectRecord shovel;
  get_object_record(&shovel, shovel_id);
  const int minutes = work_time_by_percent(digging_minutes - digging_minutes_per_strength * player_record.strength,
                                           tool_suitability(req_shovel, shovel));
  if (!spend_time(minutes, "DIGGING")) return;
  if (get_terrain(x, y) == terrain_hole_in_the_ground) {
    set_terrain(x, y, terrain_ground);
    show_message(":@You filled the hole.");
    return;
  }
  // Ground cover is cleared before the hole replaces the terrain.
  clear_ground_cover(x, y);
  set_terrain(x, y, terrain_hole_in_the_ground);
  show_message(":@You managed to dig a pit.");
}

// Works on current_object, which the caller must have loaded from this slot. The change only lasts
// through write_back_slot_object.
void toggle_skis(int slot) {
  if (current_object.use_state != 0) {
    current_object.use_state = 0;
    show_message("You take off your skis.");
    // Taking the skis off while skiing drops the player back to walking.
    if (player_record.movement_mode == movement_skiing) player_record.movement_mode = movement_walking;
  } else {
    current_object.use_state = 1;
    show_message("You are wearing skis now.");
  }
  write_back_slot_object(slot);
}

// Mode 0 puts the light out. Otherwise it is lit only if octype is above 0 and a fire source is at
// hand; if not, it is left burnt out.
void light_or_put_out(int slot, int mode) {
  load_object(player_record.inventory_ids[slot]);
  // The name is copied out before the requirement check, which may load other objects.
  char name[sizeof current_object.ocdescr];
  copy_text(name, sizeof name, current_object.ocdescr);
  if (mode == 0) {
    show_message3("You put out your ", name, ".");
    current_object.use_state = 0;
  } else if (current_object.octype > 0) {
    clear_requirement_lists();
    clear_requirement();
    current_requirement.code = req_fire;
    add_requirement();
    char activity[100];
    std::snprintf(activity, sizeof activity, "light a %s", name);
    // A missing fire ends here without a write-back, so the light keeps its state.
    if (!Kay_Tarvikelista(activity)) return;
    // Reloaded so that the use state is set on this slot's item and not on whatever the
    // requirement check left loaded.
    load_object(player_record.inventory_ids[slot]);
    show_message3("You light your ", name, ".");
    current_object.use_state = 1;
  } else {
    show_message3("Your ", name, " has burnt out and can't be lighted.");
    current_object.use_state = 0;
  }
  write_back_slot_object(slot);
}

namespace {
// The use of a tool, the current object, by its sub-kind.
void use_by_sub_kind(int slot) {
  // SPECIAL chooses the use. A sub-kind not listed does nothing, yet still spends a plain turn in
  // apply_tool.
  switch (current_object.SPECIAL) {
    case sub_fishing_gear:
      show_message("!Try FISHING skill to use your net.");
      break;
    case sub_scoop:
      throw_sauna_water();
      break;
    case sub_rope:
      // light_radius serves as the rope's length here: only a rope longer than 2 becomes a leash.
      if (current_object.light_radius > shortest_leash)
        leash_pet(slot);
      else
        show_message("+This item alone has no special usage. It's used to tie thing together.");
      break;
    case sub_horn:
      show_message(":You produce a fancy sound.");
      break;
    case sub_trap:
      set_trap(item_trap_action, slot);
      break;
    case sub_boat_gear:
      punt_help();
      break;
    case sub_light:
      // Toggles: a lit light is put out (mode 0) and an unlit one is lit (mode 1).
      light_or_put_out(slot, current_object.use_state != 0 ? 0 : 1);
      break;
    case sub_skis:
      toggle_skis(slot);
      break;
    case sub_ski_stick:
      show_message("!Try to wield a ski stick after you've put your skis on in order to ski!");
      break;
    default:
      break;
  }
}
}  // namespace

// One item is split off the stack first, so the rest of the stack is unaffected.
void apply_tool(int slot) {
  split_one_from_stack(slot);
  const int id = player_record.inventory_ids[slot];
  ObjectRecord item;
  get_object_record(&item, id);
  // The shovel test comes before the tool category test, so anything meeting the shovel
  // requirement digs.
  if (item_meets_requirement(req_shovel, item)) {
    dig_pit(id);
  } else {
    load_object(id);
    if (current_object.TYPE != category_tool) {
      show_message("!That's not a tool!");
    } else {
      // Sneaking ends and a plain turn is spent only when a real tool was used, not after a dig or
      // a refusal.
      sneaking = 0;
      use_by_sub_kind(slot);
      turn_spent = turn_plain;
    }
  }
  // A trap item set from the slot has left the pack: nothing to merge then.
  if (player_record.inventory_ids[slot] == id) merge_equal_stacks(slot);
}
