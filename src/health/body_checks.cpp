// What knocks a body down: stumbling, fumbling the weapon, shock, fatal and
// maiming wounds, the per-turn recovery from shock and loss of blood, and the
// player's death by injuries.
#include <cmath>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/entry_kinds.h"
#include "core/inventory.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "items/items.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "world/view.h"

namespace {

// At this level fatal_check counts endurance as 0.
constexpr int fatal_always_level = 99;
// The dice level of the per-turn shock check.
constexpr int shock_turn_level = 3;

// The player (-1) or a live creature row; every check below returns 0 for anything else.
bool is_body(int who) { return who == -1 || is_live_row(who); }

// A reference, so callers can set the posture through it.
uint8_t& posture_of(int who) { return who == -1 ? player_record.posture : creature_table[who].posture; }

int agility_of(int who) { return who == -1 ? player_record.agility : creature_table[who].agi; }
int dexterity_of(int who) { return who == -1 ? player_record.dexterity : creature_table[who].dex; }
int raw_endurance(int who) { return who == -1 ? player_record.endurance : creature_table[who].end; }

// "FUMBLE_DO" with the weapon's name, seen or heard from the body.
void tell_dropped(int who, int object_id) {
  message_context.creature = who;
  char seen[TEMPLATE_TEXT_SIZE];
  char name[TEMPLATE_TEXT_SIZE];
  copy_text(name, sizeof name, item_name(object_id, 1, 0));
  lower_in_place(name);
  fill_percent_s(seen, sizeof seen, msg("FUMBLE_DO"), name);
  show_seen_or_heard(who, seen, "");
}

// Drops the whole stack (at least one), clears a unique item's wielded mark for that hand, and
// does nothing for an empty hand's out-of-range slot.
void drop_from_hand(int hand) {
  const int slot = wielded_slot(hand);
  if (slot < 0 || slot >= inventory_slot_count) return;
  PlayerRecord& p = player_record;
  const int id = p.inventory_ids[slot];
  const int count = p.inventory_counts[slot] > 0 ? p.inventory_counts[slot] : 1;
  tell_dropped(-1, id);
  if (is_unique_id(id)) object_clear_flag(id - kUniqueIdBase, hand == 1 ? kMarkWielded1 : kMarkWielded2);
  drop_item_at(count, id, player_x, player_y);
  remove_from_slot(slot, count);
}

void die(int who, const char* cause) {
  if (who == -1) {
    character_death(cause);
  } else {
    creature_death(who);
  }
}

// Where a creature has no opponent on the map, nobody is near enough to stop it.
constexpr int unreachable_distance = 1000;

// A creature bleeding from little may stanch it: a person out of its
// opponent's reach also tries while the bleeding is worse.
bool stanches_bleeding(int who, int sum, int endurance) {
  // Bleeding of 2 or less is matched against a roll of 6. A person that is not helpless also tries
  // when twice the bleeding is less than its opponent's distance: bleeding 3 with the opponent 10
  // away gives 6 < 10, so it rolls 4.
  if (sum <= 2 && roll_d6(6) < endurance) return true;
  const CreatureRecord& c = creature_table[who];
  if (c.body_class != body_person || is_helpless(who)) return false;
  const int reach = npc_locate_target(who) ? located_target.distance : unreachable_distance;
  return 2 * sum < reach && roll_d6(4) < endurance;
}

// One point off the first bleeding slot only, once per turn.
void stanch_first_bleeding(int who) {
  CreatureRecord& c = creature_table[who];
  for (int slot = 0; slot < kCreatureWoundSlots; ++slot) {
    if (c.wound_bleeding[slot] != 0) {
      --c.wound_bleeding[slot];
      return;
    }
  }
}

}  // namespace

// Only an upright body can stumble. Level 0 returns 1 without a fall; otherwise it falls when
// agility is below strain plus the roll.
int stumble_check(int who, int level, int show) {
  if (!is_body(who) || posture_of(who) != posture_upright) return 0;
  if (level == 0) return 1;
  if (agility_of(who) < strain_level(who) + roll_d6(level)) {
    fall_prone(who, 1);
    return 1;
  }
  if (show) show_creature_event(who, "STUMBLE_CHECK");
  return 0;
}

// 0 when there is nothing to drop: the player with both hands empty, an animal, or a creature
// wielding nothing. Level 0 returns 1 without a drop.
int fumble_check(int who, int level, int hand) {
  if (!is_body(who)) return 0;
  if (who == -1) {
    if (wielded_slot(1) >= inventory_slot_count && wielded_slot(2) >= inventory_slot_count) return 0;
  } else if (is_animal(who) || creature_table[who].wielded_item <= 0) {
    return 0;
  }
  if (level == 0) return 1;
  if (dexterity_of(who) >= strain_level(who) + roll_d6(level)) {
    show_creature_event(who, "FUMBLE_CHECK");
    return 0;
  }
  fumble_drop(who, hand);
  return 1;
}

// Hand 0 drops from both hands. A creature's weapon is laid on its square as an item entry and
// cleared from its hand.
void fumble_drop(int who, int hand) {
  if (who == -1) {
    if (hand == 0 || hand == 1) drop_from_hand(1);
    if (hand == 0 || hand == 2) drop_from_hand(2);
    draw_wielded_box(1);
    return;
  }
  if (!is_live_row(who)) return;
  CreatureRecord& c = creature_table[who];
  if (c.wielded_item <= 0) return;
  tell_dropped(who, c.wielded_item);
  add_crdata_entry(entry_item, creature_x(who), creature_y(who), c.wielded_item, 1);
  c.wielded_item = 0;
}

// Falls unconscious when endurance is below strain plus the roll; the pain sound is given only for
// a creature still conscious.
int shock_check(int who, int level, int show) {
  if (!is_body(who)) return 0;
  if (raw_endurance(who) < strain_level(who) + roll_d6(level)) {
    if (posture_of(who) != posture_unconscious) fall_unconscious(who);
    return 1;
  }
  if (show && who != -1 && posture_of(who) != posture_unconscious) show_creature_event(who, "SOUND_PAIN");
  return 0;
}

int fatal_check(int who, int level) {
  if (!is_body(who)) return 0;
  // Endurance counts as 0 at level 99.
  const int endurance = level == fatal_always_level ? 0 : raw_endurance(who);
  if (endurance >= roll_d6(level)) return 0;
  show_creature_event(who, "FATAL_WOUND");
  die(who, "You got a fatal wound.");
  return 1;
}

// The body weight in tens against the roll: the player's rounds down, a creature's up, so 75 gives
// the player 7 and a creature 8. It only shows the event; nothing is taken off here.
int amputation_check(int who, int level) {
  if (!is_body(who)) return 0;
  const int w =
      who == -1 ? player_record.body_weight / 10 : static_cast<int>(std::ceil(creature_table[who].Paino / 10.0f));
  if (w >= roll_d6(level)) return 0;
  show_creature_event(who, "AMPUTATION_WOUND");
  return 1;
}

// Mode 1 uses the stumble words. A limbless creature never falls; a creature above the ground
// drops to ground movement but keeps its posture.
void fall_prone(int who, int mode) {
  const char* key = mode == 1 ? "STUMBLE_DO" : "DO_FALL_PRONE";
  if (who == -1) {
    if (player_record.posture != posture_upright) return;
    player_record.posture = posture_lying;
    show_creature_event(-1, key);
    refresh_side_panel();
    return;
  }
  if (!is_live_row(who)) return;
  CreatureRecord& c = creature_table[who];
  if (c.body_class == body_limbless) return;
  if (c.movement_type > mover_ground) {
    show_creature_event(who, "DO_DROP_DOWN");
    c.movement_type = mover_ground;
  } else if (c.posture == posture_upright) {
    c.posture = posture_lying;
    show_creature_event(who, key);
  }
  update_view();
}

// Always returns 1. A creature is first made prone, which also brings a flying one down; then both
// hands drop their weapon.
int fall_unconscious(int who) {
  if (!is_body(who) || posture_of(who) == posture_unconscious) return 1;
  if (who != -1) fall_prone(who, 0);
  posture_of(who) = posture_unconscious;
  show_creature_event(who, "FALL_UNCONSCIOUS");
  fumble_drop(who, 0);
  return 1;
}

// Failing the check keeps the body unconscious and returns 1; passing sets it lying, whatever
// posture it had.
int shock_turn(int who) {
  if (!is_body(who)) return 0;
  if (shock_check(who, shock_turn_level, 0)) return 1;
  posture_of(who) = posture_lying;
  return 0;
}

// Adds up the bleeding of every slot. A blood mark is left when random_below(5) is below the sum,
// so a sum of 5 or more always leaves one. Loss above 4 times endurance knocks out, above 8 times
// kills: with endurance 10, 41 and 81.
int bleeding_turn(int who, int x, int y) {
  if (!is_body(who)) return 0;
  const int endurance = raw_endurance(who);
  // Cleared first, so a creature that stopped bleeding reads 0.
  if (who != -1) creature_table[who].bleeding_total = 0;
  int sum = 0;
  for (int slot = 0; slot < wound_slot_count; ++slot) sum += read_wound(who, slot).bleeding;
  if (sum == 0) return 0;
  if (random_below(5) < sum) add_crdata_entry(entry_blood, x, y, player_record.day_counter, 1);
  long long loss;
  if (who == -1) {
    PlayerRecord& p = player_record;
    p.blood_loss += sum;
    show_message(p.blood_loss > 3 * endurance ? "!You are about to bleed to death unless physician skills are applied!"
                                              : ":You are bleeding...");
    loss = p.blood_loss;
  } else {
    CreatureRecord& c = creature_table[who];
    // One byte each: the loss stays at its most rather than wrap to a fresh body.
    c.blood_lost = static_cast<uint8_t>(saturated_byte(c.blood_lost + sum));
    c.bleeding_total = static_cast<uint8_t>(saturated_byte(sum));
    loss = c.blood_lost;
    if (loss > endurance / 2 && stanches_bleeding(who, sum, endurance)) stanch_first_bleeding(who);
  }
  if (loss > 4LL * endurance) fall_unconscious(who);
  if (loss > 8LL * endurance) {
    die(who, "You died from bloodloss.");
    return 1;
  }
  return 0;
}

// Injury points in tenths over body endurance, rounded down: 250 points give 25, and with
// endurance 50 that is 50.
int injury_percent(int who) {
  if (!is_body(who)) return 0;
  const int tenths = injury_points(who) / 10;
  return static_cast<int>(std::floor(static_cast<double>(tenths) / body_endurance(who) * 100.0));
}

// Pain of 100 kills before anything else. The total is then recomputed after the bleeding, so this
// turn's death test used the previous total; legs no longer usable lay the player down.
void injury_death_check() {
  PlayerRecord& p = player_record;
  if (p.total_pain >= 100) {
    character_death("Your severe injuries tortured you dead.");
    return;
  }
  if (bleeding_turn(-1, player_x, player_y)) return;
  int pain = 0;
  for (int slot = 0; slot < wound_slot_count; ++slot) {
    if (p.wound_kind[slot] != ailment_free) pain += p.wound_pain[slot];
  }
  p.total_pain = pain;
  if (limb_impairment(-1) >= 1.0f && p.posture == posture_upright) {
    message_context.creature = -1;
    show_message(msg("UNUSABLE_LEGS"));
    fall_prone(-1, 0);
  }
}
