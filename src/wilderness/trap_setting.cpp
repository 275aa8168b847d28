// Setting traps: constructions built of materials on the spot, trap items
// from the pack, re-triggering a released construction, baiting, staking a
// pit and taking a trap apart again.
#include <cstdio>

#include "core/actions.h"
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/entry_kinds.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/player_record.h"
#include "core/scratch.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/craft_results.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items/selection_codes.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/words.h"
#include "wilderness/traps.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

// The state of the trap work in progress. set_trap, retrigger_trap and prepare_trap_requirements
// write trap_bonus just before grade_trap reads it.
TrapState trap_state;

// Puts trap_bonus back to 0 and placing_caught_animal back to false.
void reset_trap_state() { trap_state = TrapState{}; }

namespace {

// Picture shown while a trap is being set or a pit is being improved.
constexpr int trap_picture = 104;
// Minutes to set an item trap from the pack. A construction instead takes the minutes from its
// kind's table row.
constexpr int item_trap_minutes = 5;
constexpr int item_trap_retrigger_minutes = 3;
// TRAPPING bonus of the grading check for every item trap, in place of a construction's table
// bonus.
constexpr int item_trap_bonus = 50;
// A construction re-triggers in a third of its setting time. A big deadfall of 45 minutes takes
// 15, and a light lever of 20 takes 6 after integer division.
constexpr int retrigger_divisor = 3;
// Passed with the trap kind and square to disturbance_event before the setting time is spent.
constexpr int setting_disturbance = -10;
constexpr int take_apart_minutes = 30;
constexpr int improve_minutes = 30;
// Count of wooden stakes asked for when a plain pit is improved, the same count the staked pit's
// own material list holds.
constexpr int stakes_for_a_pit = 6;
// Used up, but not kept among the trap's materials.
constexpr int used_up_not_held = 3;

// One material of a construction's list, turned into a requirement row by add_material_row.
struct MaterialRow {
  int code;
  int count;
  // used_up false marks a tool, such as the knife or the axe, that is needed but kept. Only
  // used-up rows pass their remove value on.
  bool used_up;
  // Marks materials gathered from the ground rather than from the pack, as with the big deadfall's
  // trunks and stones.
  bool from_ground;
  // The remove value of a used-up row: 1 by default, or used_up_not_held for the small deadfall's
  // stone.
  int remove = 1;
};

// A construction kind with up to five material rows. Rows left out are zero, and their code of 0
// makes prepare_trap_requirements skip them.
struct TrapMaterials {
  int kind;
  MaterialRow rows[5];
};

// clang-format off
constexpr TrapMaterials trap_materials[] = {
    {trap_light_lever, {{req_knife, 1, false, false}, {req_slender_trunk, 1, true, false}, {req_branch, 2, true, false},
                        {req_stone, 1, true, false}}},
    {trap_small_deadfall, {{req_knife, 1, false, false}, {req_slender_trunk, 2, true, false},
                           {req_tying_equipment, 1, true, false}, {req_branch, 2, true, false},
                           {req_stone, 1, true, false, used_up_not_held}}},
    {trap_big_deadfall, {{req_knife, 1, false, false}, {req_slender_trunk, 8, true, true}, {req_branch, 1, true, false},
                         {req_tying_equipment, 1, true, false}, {req_stone, 10, true, true}}},
    {trap_heavy_deadfall_bear, {{req_knife, 1, false, false}, {req_axe, 1, false, false},
                                {req_slender_trunk, 3, true, true}, {req_tree_trunk, 3, true, true},
                                {req_tying_equipment, 1, true, false}}},
    {trap_pit, {{req_slender_trunk, 3, true, false}, {req_branch, 10, true, false}, {req_spruce_twig, 10, true, false}}},
    {trap_pit_with_stakes, {{req_wooden_stake, 6, true, false}, {req_slender_trunk, 3, true, false},
                            {req_branch, 10, true, false}, {req_spruce_twig, 10, true, false}}},
};
// clang-format on

void add_material_row(const MaterialRow& m) {
  // Each row starts from a cleared requirement, so no field of the previous row carries over.
  clear_requirement();
  current_requirement.code = m.code;
  current_requirement.count = m.count;
  // A kept tool gets remove 0 whatever m.remove holds, so it is never used up.
  current_requirement.remove = static_cast<uint8_t>(m.used_up ? m.remove : 0);
  current_requirement.ground = m.from_ground ? 1 : 0;
  add_requirement();
}

// Extra must equal the bit exactly: an entry with other Extra bits set as well does not count as
// an item trap.
bool is_item_trap(const CrdataEntry& e) { return e.Extra == extra_item_trap_bit; }

// The square of the work; false when the choice was cancelled or refused.
bool choose_trap_square(int kind) {
  // A pit trap needs a hole that was already dug on the square. Setting the trap turns that hole
  // into a trap; it does not dig one.
  if (kind == trap_pit || kind == trap_pit_with_stakes) {
    if (choose_location("where is your trap pit") == 0) return false;
    if (terrain_at(target_square.x, target_square.y) != terrain_hole_in_the_ground) {
      show_message(
          "!First you need to dig a pit over there! So apply your shovel first. Only then you can make it a trap "
          "pit.");
      return false;
    }
    return true;
  }
  // Re-triggering needs a trap entry already on the square whose Activity is none. release_trap
  // leaves a construction in that state.
  if (kind == action_reset_trap) {
    if (choose_location("a trap to trigger again") == 0) return false;
    const int row = find_crdata_entry(entry_trap, target_square.x, target_square.y);
    if (row < 0) {
      show_message(
          "!There's no trap construction! Only trap constructions that are fixed, not single items, can be "
          "re-triggered.");
      return false;
    }
    // An armed or sprung trap is refused; only a released one can be re-triggered.
    if (crdata[row].Activity != activity_none) {
      show_message("!The trap is in use, there's no need to trigger it again.");
      return false;
    }
    return true;
  }
  // Every other construction, and each item trap, goes on an open square the player picks.
  return choose_open_space("where to set the trap") != 0;
}

// The new trap entry on the square; its row, or -1 when the table is full.
int add_trap_entry(int x, int y, int data, int extra) {
  // The staging record is cleared first, so no field of an earlier insert leaks into the trap
  // entry.
  clear_crdata_staging();
  crdata_staging.TYPE = entry_trap;
  crdata_staging.x = static_cast<uint16_t>(x);
  crdata_staging.y = static_cast<uint16_t>(y);
  // DATA holds the construction kind, or for an item trap the item's id taken from its inventory
  // slot.
  crdata_staging.DATA = data;
  crdata_staging.Extra = static_cast<uint8_t>(extra);
  // A new trap is armed at once, and walk_into_trap springs only armed traps.
  crdata_staging.Activity = activity_trap_armed;
  return insert_crdata_staging(-1);
}

// The TRAPPING check decides the grade of the armed trap.
void grade_trap(int row) {
  // The roll uses the bonus set just before the call: the construction's table bonus or
  // item_trap_bonus.
  const int roll = skill_check(0, trap_state.trap_bonus, "TRAPPING", 0);
  // COUNT keeps the grade worked out from the TRAPPING value and the roll. trap_can_catch treats
  // grade 0 as catching nothing, and trap_holds lets go below grade 2.
  crdata[row].COUNT = static_cast<uint16_t>(craftquality(skill_value(-1, "TRAPPING"), roll));
  char line[64];
  std::snprintf(line, sizeof line, "Ansan asetuksen laatu: %d", roll);
  // The raw roll goes to the debug log only; the player sees just the readied message.
  debug_message(line);
  char done[200];
  // The name is cut to 100 characters so the whole line fits its 200-byte buffer.
  std::snprintf(done, sizeof done, ":@The %.100s is now set and readied. Don't forget to check it after a day or two.",
                trap_name(row));
  show_message(done);
}

// Re-arms the released trap of the row, in less time than setting it, and grades it anew.
void retrigger_trap(int row) {
  const CrdataEntry& e = crdata[row];
  int minutes = item_trap_retrigger_minutes;
  // For a construction, prepare_trap_requirements is called here only for its minutes and its
  // bonus. The material list it fills is never collected, so re-triggering gathers no materials.
  if (is_item_trap(e))
    trap_state.trap_bonus = item_trap_bonus;
  else
    minutes = prepare_trap_requirements(e.DATA) / retrigger_divisor;
  // If the time is not spent, the trap stays released and keeps its old grade.
  if (!spend_time(minutes, "RE-TRIGGERING THE TRAP")) return;
  crdata[row].Activity = activity_trap_armed;
  grade_trap(row);
}

}  // namespace

// The kind is looked up first, so any other kind returns 0 and leaves the lists and trap_bonus
// untouched.
int prepare_trap_requirements(int kind) {
  const TrapKindRow* k = trap_kind_row(kind);
  if (k == nullptr) return 0;
  // The lists are cleared before any row is added. For example, trap_pit adds 3 slender trunks, 10
  // branches and 10 spruce twigs, all used up, with bonus 30 and 45 minutes.
  clear_requirement_lists();
  // Each kind appears once in trap_materials, so exactly one entry's rows are added.
  for (const TrapMaterials& t : trap_materials) {
    if (t.kind != kind) continue;
    for (const MaterialRow& m : t.rows)
      if (m.code != 0) add_material_row(m);
  }
  trap_state.trap_bonus = k->bonus;
  return k->minutes;
}

// Sets an item trap from the inventory slot (kind action_set_trap), sets a construction of a table
// kind, or re-triggers one (action_reset_trap, slot unused). The steps run in order: square,
// duplicate check, materials, disturbance, time, entry, keeping the materials, grading.
void set_trap(int kind, int slot) {
  if (refuse_on_world_map()) return;
  const bool item_trap = kind == action_set_trap;
  // An item trap needs a slot in range that holds an item. A bad slot returns before any prompt is
  // shown.
  if (item_trap && (slot < 0 || slot >= inventory_slot_count || player_record.inventory_ids[slot] == 0)) return;
  // Any other kind must be in the construction table, or nothing happens.
  if (!item_trap && kind != action_reset_trap && trap_kind_row(kind) == nullptr) return;
  if (!choose_trap_square(kind)) return;
  const int x = target_square.x, y = target_square.y;
  if (kind == action_reset_trap) {
    retrigger_trap(find_crdata_entry(entry_trap, x, y));
    return;
  }
  // Only one trap may stand on a square; the old one must be taken apart before a new one is set.
  if (find_crdata_entry(entry_trap, x, y) >= 0) {
    show_message(
        "!There's a trap already! Disassemble the previous trap first if you want to set a new one to that "
        "location.");
    return;
  }
  int minutes = item_trap_minutes;
  if (!item_trap) {
    minutes = prepare_trap_requirements(kind);
    // If the materials are not gathered, restore_collect_backup undoes whatever the list had
    // collected.
    if (!Kay_Tarvikelista(action_name(kind))) {
      restore_collect_backup();
      return;
    }
  }
  // The square is disturbed before the time is spent, so the disturbance happens even when the
  // work is cut short.
  disturbance_event(kind, x, y, setting_disturbance);
  show_activity_picture(trap_picture);
  // An interrupted setting gives a construction's collected materials back. An item trap simply
  // stays in its slot.
  if (!spend_time(minutes, "SETTING THE TRAP")) {
    if (!item_trap) restore_collect_backup();
    return;
  }
  // The entry comes first: on a map with no room left the materials go back.
  int row = item_trap ? add_trap_entry(x, y, player_record.inventory_ids[slot], extra_item_trap_bit)
                      : add_trap_entry(x, y, kind, 0);
  if (row < 0) {
    if (!item_trap) restore_collect_backup();
    show_message("!There is no room for one more thing on this map.");
    return;
  }
  // Only a construction keeps its materials on the square, tied to the trap, so take_apart_trap
  // can return them. The crafting course event also fires for constructions only.
  if (!item_trap) {
    course_task_event(course_item_crafted);
    freeze_requirement_items(x, y, entry_trap);
    freeze_used_items(x, y, entry_trap);
  }
  // Runs for item traps too.
  consume_reserved_ground_items();
  // Taking the ground materials off packs the table together.
  row = find_crdata_entry(entry_trap, x, y);
  if (item_trap) {
    // The item leaves the pack only once its entry exists. The item trap's bonus is set after the
    // time is spent and overrides any table bonus.
    remove_from_slot(slot, 1);
    trap_state.trap_bonus = item_trap_bonus;
  }
  grade_trap(row);
}

// Takes apart the trap on a chosen square. An armed or sprung trap is released first. An item trap
// then lies on the square as a plain item and the work ends there. A construction, whether
// released now or earlier, takes 30 more minutes and gives its materials back.
void take_apart_trap() {
  if (choose_location("a trap") == 0) return;
  const int x = target_square.x, y = target_square.y;
  const int row = find_crdata_entry(entry_trap, x, y);
  if (row < 0) {
    show_message("!There's no trap!");
    return;
  }
  char name[scratch_text_size];
  // The name is copied before release_trap runs, because that call turns an item trap into an item
  // entry and so changes what trap_name would return.
  copy_text(name, sizeof name, lower_copy(trap_name(row)));
  const bool item_trap = is_item_trap(crdata[row]);
  if (release_trap(row)) {
    char line[200];
    std::snprintf(line, sizeof line, "+You trigger and release the %.120s.", name);
    show_message(line);
    if (item_trap) return;
  }
  if (!spend_time(take_apart_minutes, "DISASSEMBLING THE TRAP")) return;
  // Each materials entry kept for a trap on this square becomes a plain item there, with its Extra
  // and Activity cleared.
  for (CrdataEntry& e : crdata) {
    if (e.TYPE != entry_held_materials || e.x != x || e.y != y || e.Extra != entry_trap) continue;
    e.TYPE = entry_item;
    note_crdata_entry_changed(e);
    e.Extra = 0;
    e.Activity = activity_none;
  }
  // The trap entry is deleted only after its materials have been turned back into items.
  delete_crdata_entry(row);
  char line[200];
  std::snprintf(line, sizeof line, "Ok, you have disassembled the %.120s now.", name);
  show_message(line);
}

// Mode 2 baits the trap on a chosen square with a food item. Any other mode tries to improve a
// plain construction pit into a staked pit.
void trap_cover_bait_improve(int mode) {
  if (choose_location("location of the trap") == 0) return;
  const int x = target_square.x, y = target_square.y;
  const int row = find_crdata_entry(entry_trap, x, y);
  if (row < 0) {
    show_message("!There is no trap!");
    return;
  }
  if (mode == 2) {
    const int slot = select_inventory_item("What do you want to use as a bait?", "bait the trap with", SEL_TYPE_ONLY,
                                           category_food, 0);
    // Only SEL_NOTHING shows the out-of-items text, but any negative slot, such as a cancelled
    // choice, ends the baiting.
    if (slot == SEL_NOTHING) show_message(out_of_items_text("use as a bait"));
    if (slot < 0) return;
    // The bait stays in the pack when the map has no room for it.
    if (add_crdata_entry(entry_item, x, y, player_record.inventory_ids[slot], 1) < 0) return;
    remove_from_slot(slot, 1);
    show_message("+Ok. The bait has been set.");
    show_message("(Simply throwing or moving a bait on the trap works also)");
    return;
  }
  // Item traps are refused, and so is every construction kind except the plain pit, including a
  // pit that is already staked.
  if (is_item_trap(crdata[row]) || crdata[row].DATA != trap_pit) {
    show_message("!You can only improve not covered pit-type traps!");
    return;
  }
  show_message("#You can improve this trap-pit by setting sharp, upright stakes at the bottom.");
  clear_requirement_lists();
  // The stakes are used up and taken from the pack, not gathered from the ground.
  add_material_row({req_wooden_stake, stakes_for_a_pit, true, false});
  if (!Kay_Tarvikelista("TRAP-PIT IMPROVEMENT")) {
    restore_collect_backup();
    return;
  }
  show_activity_picture(trap_picture);
  if (!spend_time(improve_minutes, "IMPROVING THE TRAP")) {
    restore_collect_backup();
    return;
  }
  // The stakes stay with the pit, so that taking it apart gives them back.
  freeze_requirement_items(x, y, entry_trap);
  freeze_used_items(x, y, entry_trap);
  consume_reserved_ground_items();
  // The row is found again after the ground items are consumed. The pit keeps its grade and its
  // Activity, but as a staked pit it now deals point wounds with up to 4 hits.
  const int staked = find_crdata_entry(entry_trap, x, y);
  if (staked >= 0) crdata[staked].DATA = trap_pit_with_stakes;
  show_message(":You set sharp stakes at the bottom of the pit.");
}
