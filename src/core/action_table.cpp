// The action codes: each row names an action and says how it is run.
#include <cstdint>
#include <cstring>

#include "core/actions.h"
#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"

// Holds the last action that perform_action kept, through remember. It starts at code 0, and
// perform_action returns at once on code 0, so this starting value runs nothing.
LastAction last_action = {0, 0, ""};

namespace {

// Bits combined with |, so one row can carry several. For example, row 700 has
// refused_unremembered | not_kept = 5. perform_action tests them in a fixed order: swimming, the
// refusal before remembering, remembering, then the refusal after it.
enum ActionFlags : unsigned {
  none = 0,
  refused_unremembered = 1,  // refused on the world map before it is remembered
  refused_remembered = 2,    // remembered, then refused on the world map
  not_kept = 4,              // the repeat key keeps the action before it
  no_swimming = 8,           // refused while swimming, not remembered
};

using Handler = void (*)(int argument, const char* text);

// One entry of action_table. A row with a null handler still has its name shown on the command
// line and can still be remembered, but running it does nothing.
struct ActionRow {
  int code;
  const char* name;
  Handler handler;  // null: a name only
  unsigned flags;
};

// find_action searches this table from the top and returns the first row whose code matches, so a
// second row with the same code would never be reached. Handler is a plain function pointer, which
// is why the lambdas capture nothing. Most rows ignore both arguments. Row action_craft passes
// both on, Cook passes only the text, and Build something keeps only the low byte of the argument:
// 0x1203 & 0xFF gives 3. Rows with an empty name, such as 425 and 900, show an empty command line.
constexpr ActionRow action_table[] = {
    {action_craft, "Craft an item", [](int a, const char* t) { Tee(a, t); }, none},
    {1, "Fell a tree", [](int, const char*) { fell_tree(0, 0, -1, 0); }, refused_remembered},
    {2, "Carve trunk into a log", [](int, const char*) { timbercraft(2); }, none},
    {3, "Chop felled tree into blocks", [](int, const char*) { timbercraft(3); }, none},
    {4, "Split firewood from a block", [](int, const char*) { timbercraft(4); }, none},
    {5, "Peel bark from a tree", [](int, const char*) { remove_bark(); }, refused_remembered},
    {6, "Split a trunk into boards", [](int, const char*) { timbercraft(6); }, none},
    {27, "Grind flour", [](int, const char*) { grind_flour(); }, none},
    {28, "Thresh (for grain/seeds/leaves)", [](int, const char*) { thresh(); }, refused_remembered},
    {29, "Harvest", [](int, const char*) { harvest_command(); }, refused_remembered},
    {30, "Prepare the soil", [](int, const char*) { prepare_soil(); }, refused_remembered},
    {31, "Plant/sow", [](int, const char*) { plant_crop(); }, refused_remembered},
    {32, "Cut branches/twigs from a tree", [](int, const char*) { cut_branches(); }, refused_remembered},
    {33, "Build a fire", [](int, const char*) { build_fire(); }, refused_remembered},
    {35, "Make a hole in the ice", [](int, const char*) { make_ice_hole(); }, refused_remembered},
    {36, "Skin an animal", [](int, const char*) { skin_carcass(); }, none},
    {37, "Cure the skin (for preservation)", [](int, const char*) { cure_skin(); }, none},
    {38, "Tan the skin", [](int, const char*) { tan_skin(); }, none},
    {39, "De-hair (for rawhide/leather)", [](int, const char*) { dehair_skin(); }, none},
    {40, "Apply tanning material", nullptr, none},
    {41, "Rinse and dry the skin", nullptr, none},
    {42, "Soften the skin", nullptr, none},
    {43, "Clean the skin", [](int, const char*) { clean_skin(); }, none},
    {44, "Soak the skin", nullptr, none},
    {100, "Roasted meat", nullptr, none},
    {101, "Salted meat", nullptr, none},
    {102, "Smoked meat", nullptr, none},
    {103, "Dry (for preservation)", [](int, const char*) { Kokkaa(103, "", 0, 0); }, none},
    {105, "Salt (for preservation)", [](int, const char*) { Kokkaa(105, "", 0, 0); }, none},
    {119, "Boil", nullptr, none},
    {120, "Boil", [](int, const char*) { Kokkaa(120, "", 0, 0); }, none},
    {121, "Roast", [](int, const char*) { Kokkaa(121, "", 0, 0); }, none},
    {122, "Cook", [](int, const char* t) { cook_recipe(t); }, none},
    {123, "Smoke (for preservation)", [](int, const char*) { Kokkaa(123, "", 0, 0); }, none},
    {124, "Wild flour", nullptr, none},
    {action_build_structure, "Build something", [](int a, const char*) { build_structure(a & 0xFF, 0); },
     refused_remembered},
    {350, "Leather belt", [](int, const char*) { make_clothing("LEATHER BELT"); }, none},
    {351, "Leather cap", [](int, const char*) { make_clothing("LEATHER CAP"); }, none},
    {352, "Leather shirt", [](int, const char*) { make_clothing("LEATHER SHIRT"); }, none},
    {353, "Leather leggins", [](int, const char*) { make_clothing("LEATHER LEGGINGS"); }, none},
    {354, "Leather shoes", [](int, const char*) { make_clothing("LEATHER SHOES"); }, none},
    {355, "Fur cap", [](int, const char*) { make_clothing("FUR CAP"); }, none},
    {356, "Fur shirt", [](int, const char*) { make_clothing("FUR SHIRT"); }, none},
    {357, "Fur mittens", [](int, const char*) { make_clothing("Fur mittens"); }, none},
    {358, "Fur leggings", [](int, const char*) { make_clothing("Fur leggings"); }, none},
    {359, "Fur hood", [](int, const char*) { make_clothing("Fur hood"); }, none},
    {360, "Fur footwear", [](int, const char*) { make_clothing("Fur footwear"); }, none},
    {361, "Fur cloak", [](int, const char*) { make_clothing("Fur cloak"); }, none},
    {370, "Repair worn-out clothes", [](int, const char*) { repair_clothing(); }, none},
    {390, "Set a trap", nullptr, none},
    {391, "Disassemble a trap construction", [](int, const char*) { take_apart_trap(); }, none},
    {trap_light_lever, "Light lever trap", [](int, const char*) { set_trap(trap_light_lever, -1); }, none},
    {trap_small_deadfall, "Small deadfall trap", [](int, const char*) { set_trap(trap_small_deadfall, -1); }, none},
    {trap_big_deadfall, "Big deadfall trap", [](int, const char*) { set_trap(trap_big_deadfall, -1); }, none},
    {trap_heavy_deadfall_bear, "Heavy deadfall bear trap",
     [](int, const char*) { set_trap(trap_heavy_deadfall_bear, -1); }, none},
    {trap_pit, "Trap pit", [](int, const char*) { set_trap(trap_pit, -1); }, none},
    {trap_pit_with_stakes, "Trap pit with sharp stakes", [](int, const char*) { set_trap(trap_pit_with_stakes, -1); },
     none},
    {400, "Reset triggered trap construct.", [](int, const char*) { set_trap(400, -1); }, none},
    {401, "Improve a trap-pit with stakes", [](int, const char*) { trap_cover_bait_improve(1); }, none},
    {402, "Bait a trap", [](int, const char*) { trap_cover_bait_improve(2); }, none},
    {420, "Wear", [](int, const char*) { wear_command(); }, not_kept},
    {423, "Wield", [](int, const char*) { wield_command(); }, not_kept},
    {424, "Drop", [](int, const char*) { drop_command(); }, not_kept},
    {425, "", nullptr, not_kept},
    {426, "Take off", [](int, const char*) { take_off_command(); }, not_kept},
    {450, "Talk to someone", [](int, const char*) { talk_command(0); }, none},
    {451, "Fill a container/milk an animal", [](int, const char*) { fill_container_command(); }, not_kept},
    {452, "Rise on your feet", [](int, const char*) { stand_up_check(-1); }, not_kept},
    {453, "Wounds and injuries", [](int, const char*) { injuries_screen(); }, not_kept},
    {454, "Cut a carcass for meat", [](int, const char*) { cut_carcass(); }, none},
    {455, "Sleep", [](int, const char*) { Sleep(1); }, not_kept | no_swimming},
    {456, "Pack an animal", nullptr, none},
    // No creature is named here; the ';' key unpacks an animal in a chosen direction.
    {457, "Unpack an animal", [](int, const char*) { unpack_command(-1); }, none},
    {458, "Pour something into a container", [](int, const char*) { Kaada_Astiaan(); }, not_kept},
    {459, "Empty a container", [](int, const char*) { empty_container_command(); }, not_kept},
    {500, "Active fishing", [](int, const char*) { fishing_command(); }, refused_unremembered},
    {501, "Set a net for a catch", [](int, const char*) { fishing_command(); }, refused_unremembered},
    {502, "Pull the net up", [](int, const char*) { pull_up_net(); }, refused_unremembered},
    {600, "Deconstruct something", [](int, const char*) { deconstruct_command(); }, none},
    {700, "Haul items", [](int, const char*) { haul_command(); }, refused_unremembered | not_kept},
    {701, "Push/pack items", [](int, const char*) { pack_or_move_command(); }, refused_unremembered | not_kept},
    {800, "Throw an item/shoot an arrow", [](int, const char*) { attack_menu('t'); }, refused_unremembered | not_kept},
    {900, "", [](int, const char*) { apply_command(); }, not_kept},
};

// A linear scan over the whole table. A code with no row, such as 34, returns nullptr, and callers
// treat that as no name, no flags and no handler.
const ActionRow* find_action(int code) {
  for (const ActionRow& row : action_table) {
    if (row.code == code) return &row;
  }
  return nullptr;
}

// The pointer comparison skips the copy when the caller passes last_action.text itself. That
// avoids copying a buffer onto itself. A null text is stored as the empty string, so
// last_action.text always holds a string.
void remember(int code, int argument, const char* text) {
  last_action.code = code;
  last_action.argument = argument;
  // The repeat key passes the remembered text itself.
  if (text != last_action.text) copy_text(last_action.text, sizeof last_action.text, text ? text : "");
}

}  // namespace

// An unknown code gives "" rather than null, so the result can go straight to show_command_line.
const char* action_name(int code) {
  const ActionRow* row = find_action(code);
  return row ? row->name : "";
}

// Returns 1 after showing the message when the current map is the world map, and 0 otherwise.
// perform_action uses the result as a refusal test and stops on 1.
int refuse_on_world_map() {
  if (!is_world_map()) return 0;
  show_message("!That's not allowed on the wilderness map! Press [ENTER] to zoom on the local terrain map.");
  return 1;
}

// Runs an action by its code and decides whether last_action keeps it. The name is shown before
// any check, so even a refused action shows its name. A code with no row gets no flags: it is
// remembered and nothing runs. Code 1 on the world map is remembered first and then refused, so
// last_action.code becomes 1. Code 500 on the world map is refused before remembering, so
// last_action stays unchanged.
void perform_action(int code, int argument, const char* text) {
  if (code == 0) return;
  show_command_line(action_name(code));
  const ActionRow* row = find_action(code);
  const unsigned flags = row ? row->flags : none;
  // This check comes before remember. Sleep refused while swimming is therefore not remembered and
  // does not replace the action kept before it.
  if ((flags & no_swimming) && player_record.movement_mode == movement_swimming) {
    show_message("!You can't do that while swimming!");
    return;
  }
  if ((flags & refused_unremembered) && refuse_on_world_map()) return;
  // Rows marked not_kept, such as Wear or Drop, leave last_action holding the earlier action.
  if (!(flags & not_kept)) remember(code, argument, text);
  if ((flags & refused_remembered) && refuse_on_world_map()) return;
  // Handlers always receive a non-null text: a null text becomes "". Both a missing row and a null
  // handler end here with nothing run.
  if (row && row->handler) row->handler(argument, text ? text : "");
}
