// How the defender meets a blow: the player from the defence menu, a creature
// by weighted chance from its dodge and its weapon.
#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/inventory.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/combat.h"
#include "health/combat_codes.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/choice_menu.h"
#include "screen/logs.h"
#include "world/vision.h"

namespace {

// Weapon class written into the action for a dodge and for a move-dodge, where a block or a
// counterstrike writes the weapon's defence or attack rating instead.
constexpr int dodge_weapon_class = 2;
constexpr int hand_count = 2;

// What the defender could defend with.
struct DefenceOptions {
  int dodge = 0;
  // Indexed by hand number from 1 to hand_count, so entry 0 is never filled; an id of 0 marks a
  // hand with no melee weapon, and the menu and the creature code both skip such hands.
  int weapon_ids[hand_count + 1] = {};  // by hand; 0 none
  ObjectRecord weapons[hand_count + 1]{};
  // Hand whose weapon is offered for a block; 0 keeps "Block" out of the player's menu.
  int block_hand = 0;  // 0 no block offered
};

// Reads the global fight_attacker's square: the player (-1) notices through is_visible, and a
// creature through creature_sees_square on that same square.
bool notices_attack(int defender) {
  const int x = creature_x(fight_attacker);
  const int y = creature_y(fight_attacker);
  return defender == -1 ? is_visible(x, y) != 0 : creature_sees_square(defender, x, y) != 0;
}

// The player's melee weapons by hand and the hand that blocks best.
void gather_player_options(DefenceOptions& o) {
  // Starts below any rating, so the first melee weapon always becomes the block hand; the >=
  // comparison lets hand 2 win a tie, e.g. two weapons rated 3 make block_hand 2.
  int best = -1;
  for (int hand = 1; hand <= hand_count; ++hand) {
    const int slot = wielded_slot(hand);
    if (slot < 0 || slot >= inventory_slot_count) continue;
    const int id = player_record.inventory_ids[slot];
    ObjectRecord r{};
    get_object_record(&r, id);
    if (!is_melee_weapon(r)) continue;
    o.weapon_ids[hand] = id;
    o.weapons[hand] = r;
    if (defence_rating(r) >= best) {
      best = defence_rating(r);
      o.block_hand = hand;
    }
  }
  // Bare hands are no shield against a bare fist or a bite.
  if (combat_attacker.armed == 0) o.block_hand = 0;
}

// Builds the defence menu with Dodge, an optional Block, one Counterstrike entry per armed hand
// under keys '1' and '2', then Ignore. The menu's result becomes a defence code. *hand is written
// only for a block or a counterstrike, so otherwise the caller's value stays.
int player_chooses(const DefenceOptions& o, int* hand) {
  choice_clear();
  choice_add('D', "Dodge");
  choice_set_topic("DODGE");
  char label[choice_text_size];
  if (o.block_hand) {
    std::snprintf(label, sizeof label, "Block with %s", item_name_count(o.weapon_ids[o.block_hand], 1, 0));
    choice_add('B', label);
    choice_set_topic("BLOCK");
  }
  for (int h = 1; h <= hand_count; ++h) {
    if (!o.weapon_ids[h]) continue;
    std::snprintf(label, sizeof label, "Counterstrike with %s", item_name_count(o.weapon_ids[h], 1, 0));
    choice_add('0' + h, label);
    choice_set_topic("COUNTERSTRIKE");
  }
  choice_add('I', "Ignore");
  choice_add(-1, "");
  choice_add('?', "Defense maneuvers");
  choice_set_topic("DEFENSE MANEUVER");
  const int key = choice_run("Defense Maneuver");
  // A counterstrike key counts only if that hand holds a weapon. Every key not matched here or
  // below, including '?', ends as Ignore.
  if ((key == '1' || key == '2') && o.weapon_ids[key - '0']) {
    *hand = key - '0';
    return defence_counterstrike;
  }
  if (key == 'B' && o.block_hand) {
    *hand = o.block_hand;
    return defence_block;
  }
  return key == 'D' ? defence_dodge : defence_ignore;
}

// w is the defender's skill with its wielded melee weapon, b its defence rating and a its attack
// rating; all three stay 0 when nothing melee is wielded, and that rules out a block and a
// counterstrike.
int creature_chooses(int defender, DefenceOptions& o) {
  const CreatureRecord& c = creature_table[defender];
  int w = 0, b = 0, a = 0;
  if (c.wielded_item > 0) {
    ObjectRecord r{};
    get_object_record(&r, c.wielded_item);
    if (is_melee_weapon(r)) {
      o.weapon_ids[1] = c.wielded_item;
      o.weapons[1] = r;
      char skill[combat_text_size];
      weapon_skill_name(r, skill, sizeof skill);
      w = skill_value(defender, skill);
      b = defence_rating(r);
      a = attack_rating(r);
    }
  }
  int choice = defence_ignore;
  // With no DODGE skill the creature always ignores, even when armed. Otherwise dodge is the
  // default. A block must beat a draw below the dodge value, and a counterstrike must then beat a
  // draw below whichever of the two won. Example: dodge 40, b 3, w 30 sets the block score at 45;
  // a 4 then sets the counterstrike score at 50, drawn against 45 if the block won.
  if (o.dodge != 0) {
    int reference = o.dodge;
    choice = defence_dodge;
    if (w != 0 && b > 1 && random_below(5 * b + w) > random_below(o.dodge)) {
      choice = defence_block;
      reference = 5 * b + w;
    }
    if (w != 0 && random_below(5 * a + w) > random_below(reference)) choice = defence_counterstrike;
    // Animals drop the weapon contest entirely: they dodge when aggressive or escaping and ignore
    // the blow otherwise.
    if (is_animal(defender)) choice = is_aggressive(defender) || is_escaping(defender) ? defence_dodge : defence_ignore;
  }
  char line[120];
  std::snprintf(line, sizeof line, "NPCdefend: %s Dge:%d Blk:%d chose:%d", o.weapon_ids[1] ? "DBC" : "D", o.dodge, w,
                choice);
  debug_message(line);
  if (choice == defence_block || choice == defence_counterstrike) o.block_hand = 1;
  return choice;
}

}  // namespace

// Ignores its argument and returns 0 for every creature.
int animal_can_block(int) { return 0; }

// Fills the global combat_work with the defender's answer. Each early return leaves the action as
// Ignore, and such a return sets no turn flag.
void NPCdefend(int defender) {
  combat_work = CombatAction{};
  CombatAction& w = combat_work;
  w.action = defence_ignore;
  w.x = creature_x(defender);
  w.y = creature_y(defender);
  DefenceOptions o;
  o.dodge = skill_value(defender, "DODGE");
  // The DODGE value is read before this check, but a helpless defender returns with no defence.
  if (is_helpless(defender)) return;
  // A sleeper meets the blow unaware: no defence menu on a screen that is not drawn.
  if (defender == -1 && sleeping) return;
  const bool noticed = notices_attack(defender);
  if (defender != -1) {
    // A creature defends only when aggressive or escaping; move_dodge is filled in for creatures
    // only.
    if (!is_aggressive(defender) && !is_escaping(defender)) return;
    w.move_dodge = turn_activity(defender);
    char line[40];
    std::snprintf(line, sizeof line, "MOVEDODGE: %d", w.move_dodge);
    debug_message(line);
  }
  // The missile case comes before the notice check, so a creature can move-dodge a missile from an
  // attacker it cannot see. The player's move_dodge keeps its reset value.
  if (combat_attacker.action == attack_missile) {
    if (w.move_dodge == 0) return;
    w.action = defence_move_dodge;
    copy_text(w.skill_name, sizeof w.skill_name, "MOVEDODGE");
    w.weapon_class = dodge_weapon_class;
    set_creature_turn_flag(defender, turn_flag_defended);
    return;
  }
  if (!noticed) return;
  if (debug_logs_on) {
    char line[64];
    std::snprintf(line, sizeof line, ">Dodge_ML(%d): %d", defender, o.dodge);
    debug_message(line);
  }
  // Stays 1 for creatures, whose only weapon is stored under hand 1.
  int hand = 1;
  int choice;
  if (defender == -1) {
    gather_player_options(o);
    choice = player_chooses(o, &hand);
  } else {
    choice = creature_chooses(defender, o);
  }
  switch (choice) {
    case defence_dodge:
      w.weapon_class = dodge_weapon_class;
      copy_text(w.skill_name, sizeof w.skill_name, "DODGE");
      break;
    case defence_block:
      w.weapon = o.weapons[hand];
      weapon_skill_name(w.weapon, w.skill_name, sizeof w.skill_name);
      copy_text(w.attack_noun, sizeof w.attack_noun, item_name_count(o.weapon_ids[hand], 1, 0));
      w.hand = hand;
      w.weapon_class = static_cast<uint8_t>(defence_rating(w.weapon));
      break;
    case defence_counterstrike:
      w.weapon = o.weapons[hand];
      weapon_skill_name(w.weapon, w.skill_name, sizeof w.skill_name);
      w.armed = w.hand = hand;
      w.weapon_class = static_cast<uint8_t>(attack_rating(w.weapon));
      break;
    default:
      return;
  }
  // Reached only for a dodge, a block or a counterstrike; the action is written last, after the
  // defended flag.
  set_creature_turn_flag(defender, turn_flag_defended);
  w.action = choice;
}
