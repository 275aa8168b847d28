// The player's attack keys: strike with either hand, kick, punch, throw or
// shoot, or repeat the last attack with the aspect and aim it used.
#include <cstdio>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/game_loop.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/combat.h"
#include "health/combat_codes.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "world/view.h"
#include "world/vision.h"

namespace {

// One attack key: the text shown on the command line and the mode passed on.
struct AttackKey {
  int key;
  const char* text;
  int mode;  // player_attack's mode; 0 the throw
};
// '3' is absent: attack_menu turns it into the remembered key.
constexpr AttackKey attack_keys[] = {
    {.key = '0', .text = "Kick", .mode = blow_kick},        {.key = '1', .text = "Attack (1st weapon)", .mode = 1},
    {.key = '2', .text = "Attack (2nd weapon)", .mode = 2}, {.key = '9', .text = "Punch", .mode = blow_punch},
    {.key = 't', .text = "Throw/Shoot", .mode = 0},
};

const AttackKey* attack_key(int key) {
  for (const AttackKey& k : attack_keys)
    if (k.key == key) return &k;
  return nullptr;
}

// wielded_slot answers an empty hand with a slot beyond the inventory.
bool hand_holds_something(int hand) {
  const int slot = wielded_slot(hand);
  return slot >= 0 && slot < inventory_slot_count && player_record.inventory_ids[slot] != 0;
}

// The weapon of the hand, or 0 with the reason shown when it cannot strike.
int weapon_in_hand(int hand) {
  if (!hand_holds_something(hand)) {
    show_message(msg("NOT_WIELDED"));
    return 0;
  }
  const int id = player_record.inventory_ids[wielded_slot(hand)];
  ObjectRecord record;
  if (!get_object_record(&record, id)) return 0;
  // Launchers, fishing gear and missiles are refused even as weapons; the throw command handles
  // them.
  if (record.SPECIAL == sub_missile_launcher || record.SPECIAL == sub_fishing_gear || record.SPECIAL == sub_missile) {
    show_message("*CJ");
    return 0;
  }
  if (record.TYPE != category_weapon) {
    char line[160];
    std::snprintf(line, sizeof line, "+%s is not a weapon.", item_name(id, 1, 0));
    show_message(line);
    return 0;
  }
  return id;
}

// An attack at a square without a creature: a trap is sprung, a fence kicked.
int attack_empty_square(int x, int y, int terrain) {
  const int trap = find_crdata_entry(entry_trap, x, y);
  if (trap >= 0) return release_trap(trap) ? 1 : 0;
  if (terrain != terrain_fence) {
    show_message("*CM");
    return 0;
  }
  // Tests the player's own square, not the fence's: indoors the kick hurts and the fence stays,
  // yet the turn is spent.
  if (is_indoors_at(player_x, player_y)) {
    show_message("!Ouch! You hurt your leg.");
  } else {
    set_terrain(x, y, terrain_ground);
    show_message(":You kick the fence down.");
    update_view();
  }
  return 1;
}

}  // namespace

// Mode 1 or 2 strikes with that hand's weapon, any other mode is a blow. Every refusal returns 0
// before turn_spent is set, so it costs no turn. A punch is refused only when both hands hold
// something.
int player_attack(int mode) {
  int weapon = 0;
  if (mode == 1 || mode == 2) {
    weapon = weapon_in_hand(mode);
    if (weapon == 0) return 0;
  }
  if (mode == blow_punch && hand_holds_something(1) && hand_holds_something(2)) {
    show_message("*CK");
    return 0;
  }
  const int terrain = choose_location("where is your enemy");
  const int x = target_square.x, y = target_square.y;
  // choose_location leaving (0, 0) counts as a cancel.
  if (x == 0 && y == 0) return 0;
  const int creature = creature_at(x, y);
  if (creature < 0) return attack_empty_square(x, y, terrain);
  locate_creature(creature);
  if (!is_visible(x, y)) {
    show_message("!You see no creature there.");
    return 0;
  }
  // A creature moving above the ground is out of reach.
  if (creature_table[creature].movement_type > mover_ground) {
    char line[200];
    std::snprintf(line, sizeof line, "!You can't reach to hit the %s! It's high above your head.",
                  creature_name(creature, 1));
    show_message(line);
    return 0;
  }
  // turn_spent is set before the attack is resolved.
  turn_spent = turn_plain;
  // A hand attack passes the weapon id and the hand; a blow passes its mode in the weapon's place
  // with armed 0, which choose_attack reads as an unarmed blow.
  if (mode == 1 || mode == 2) return resolve_attack(-1, weapon, mode, creature, 0);
  return resolve_attack(-1, mode, 0, creature, 0);
}

// The memory is copied first: an unknown key restores all of it. After a free turn only the three
// keys are restored, not the repeat flag. Choosing '1' and then cancelling the aim leaves the next
// '3' repeating the earlier attack.
void attack_menu(int key) {
  const AttackMemory before = attack_memory;
  attack_memory.repeat = 0;
  if (key == '3') {
    attack_memory.repeat = 1;
    key = attack_memory.last_attack_key;
  }
  const AttackKey* k = attack_key(key);
  if (!k) {
    attack_memory = before;
    return;
  }
  attack_memory.last_attack_key = key;
  show_command_line(k->text);
  if (k->mode == 0) {
    // The check below reads turn_spent after either branch.
    throw_command();
  } else {
    turn_spent = player_attack(k->mode) ? turn_plain : turn_free;
  }
  if (turn_spent == turn_free) {
    attack_memory.last_attack_key = before.last_attack_key;
    attack_memory.last_aspect_key = before.last_aspect_key;
    attack_memory.last_zone_key = before.last_zone_key;
  }
}
