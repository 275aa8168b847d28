// Creatures that fight back and the player's attack keys: the fight counter,
// morale, fleeing, companions joining in, the weapon a person takes up, and
// what each attack key does at an empty square, a fence or an unreachable bird.
#include <gtest/gtest.h>

#include <string>

#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/entry_kinds.h"
#include "core/file_utils.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/combat.h"
#include "health/combat_fixture.h"
#include "health/health.h"
#include "screen/logs.h"
#include "screen/notes.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

using harness::draws_giving;

constexpr int wolf = 1;
// Creatures and targets sit on row 230 unless another row is given, so east_x with y 230 is the
// player's east neighbour.
constexpr int east_x = 231;  // the square east of the player

class Fighting : public CombatFixture {
 protected:
  // ASSERT_NO_FATAL_FAILURE ends SetUp when building the fighting character fails. After that
  // step, the notes file is copied in and loaded.
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(fighting_character());
    harness::copy_game_file("NOTES.STD");
    load_notes();
  }

  // A creature of the bestiary on the square, fighting nobody yet.
  static CreatureRecord& bred(int row, int kind, int x, int y = 230) { return bred_creature(row, kind, x, y); }

  // A weapon of unique row `row`; its object id.
  static int weapon(int row, const char* name, const char* skill, int sub, int edge, int attack) {
    // Every weapon gets blunt 1, point 200 and a weight of 2.0. attack_defence packs 2 into the
    // high four bits and the attack into the low four, so an attack of 3 gives 0x23.
    const int id = harness::unique_object(row, category_weapon, name);
    ObjectRecord& r = unique_object_table[row];
    copy_text(r.Skill, sizeof r.Skill, skill);
    r.SPECIAL = static_cast<uint8_t>(sub);
    r.blunt = 1;
    r.edge = static_cast<uint8_t>(edge);
    r.point = 200;
    r.attack_defence = static_cast<uint8_t>(2 << 4 | attack);
    r.WT = 2.0f;
    return id;
  }

  // The row is used both as the inventory slot and as the object row. Any hand other than 1 marks
  // the weapon as wielded in the second hand.
  static void hold(int row, int id, int hand) {
    unique_object_table[row].state_flags = static_cast<uint8_t>(hand == 1 ? kMarkWielded1 : kMarkWielded2);
    player_record.inventory_ids[row] = id;
    player_record.inventory_counts[row] = 1;
  }
};

// --- The attack keys ------------------------------------------------------------------

TEST_F(Fighting, AttackKeysRefuseWhatCannotStrikeAndSpendNothing) {
  struct Case {
    const char* what;
    int key;
    int first_hand_sub;  // -1 nothing in the first hand
    bool both_hands;
    const char* shown;
  };
  // In sub_missile_launcher, sub_missile and sub_hand_weapon, sub is the kind of weapon held in
  // the first hand.
  const Case cases[] = {
      // in an order that never repeats a message, as the window shows a repeat once
      {"a bow", '1', sub_missile_launcher, false, "Throw or shoot it instead"},
      {"a punch at an empty square", '9', -1, false, "nothing there to attack"},
      {"an arrow", '1', sub_missile, false, "Throw or shoot it instead"},
      {"a punch with both hands full", '9', sub_hand_weapon, true, "Both your hands are full"},
      {"a kick with both hands full, at an empty square", '0', sub_hand_weapon, true, "nothing there to attack"},
      {"an empty hand", '1', -1, false, "hold no weapon in that hand"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Slots 0 and 1 and their wield marks are cleared for each case, so a weapon from an earlier
    // case is not held in a later one.
    for (int row = 0; row < 2; ++row) {
      player_record.inventory_ids[row] = player_record.inventory_counts[row] = 0;
      unique_object_table[row].state_flags = 0;
    }
    if (c.first_hand_sub >= 0) hold(0, weapon(0, "Thing", "SWORD", c.first_hand_sub, 4, 3), 1);
    if (c.both_hands) hold(1, weapon(1, "Knife", "KNIFE", sub_hand_weapon, 3, 2), 2);
    harness::choose_squares({{east_x, 230}});
    harness::forget_shown();
    // The turn is reset to free before the key, so the closing check shows that the refused attack
    // spent no turn.
    turn_spent = turn_free;
    attack_menu(c.key);
    EXPECT_TRUE(harness::shown(c.shown)) << (harness::shown_lines().empty() ? std::string("none")
                                                                            : harness::shown_lines().back());
    EXPECT_EQ(turn_spent, turn_free);
  }
}

// The kick key '0' at a fence turns the square to plain ground and spends an ordinary turn.
TEST_F(Fighting, AFenceIsKickedDownOutdoorsOnly) {
  set_terrain(east_x, 230, terrain_fence);
  harness::choose_squares({{east_x, 230}});
  attack_menu('0');
  EXPECT_TRUE(harness::shown("You kick the fence down."));
  EXPECT_EQ(terrain_at(east_x, 230), terrain_ground);
  EXPECT_EQ(turn_spent, turn_plain);
}

TEST_F(Fighting, ABirdInATreeIsOutOfReach) {
  // The wolf is given tree movement to stand in for a bird. The kick is refused, no turn is spent
  // and the first wound slot stays empty.
  CreatureRecord& bird = bred(wolf, creature_kind_wolf, east_x);
  bird.movement_type = mover_in_tree;
  harness::choose_squares({{east_x, 230}});
  attack_menu('0');
  EXPECT_TRUE(harness::shown("It's high above your head."));
  EXPECT_EQ(turn_spent, turn_free);
  EXPECT_EQ(bird.wound_kind[0], 0);
}

TEST_F(Fighting, RepeatAfterACancelledAttackRepeatsTheAttackBefore) {
  bred(wolf, creature_kind_wolf, east_x);
  // The remembered attack is a kick. A punch with no square chosen is cancelled and leaves the
  // memory alone, and then the repeat key '3' strikes with the remembered kick. seed_random fixes
  // the kick's rolls.
  attack_memory = {.last_attack_key = '0', .last_aspect_key = 'B', .last_zone_key = 'B', .repeat = 0};
  attack_menu('9');  // no square chosen: cancelled
  EXPECT_EQ(turn_spent, turn_free);
  EXPECT_EQ(attack_memory.last_attack_key, '0');
  harness::choose_squares({{east_x, 230}});
  seed_random(3);
  attack_menu('3');
  EXPECT_EQ(turn_spent, turn_plain);
  EXPECT_EQ(attack_memory.last_attack_key, '0');
  EXPECT_STREQ(combat_attacker.attack_word, "KICK") << "the kick was repeated";
}

// --- Creatures in a fight ---------------------------------------------------------------

TEST_F(Fighting, AFightWithoutACountLasts255TurnsThenCalmsDown) {
  CreatureRecord& w = bred(wolf, creature_kind_wolf, 240);
  // A target of -1 is the player. A count of 0 gives the full 255 turns, and once the count is
  // forced to 0 the next combat turn ends the fight and clears the opponent.
  npc_attacks(wolf, -1, 0);
  EXPECT_EQ(w.state, state_fighting);
  EXPECT_EQ(w.fighting_turns_left, 255);
  EXPECT_TRUE(harness::shown("attacks you"));
  w.fighting_turns_left = 0;
  npc_combat_turn(wolf, harness::entry_of(wolf));
  EXPECT_TRUE(harness::shown("calms down"));
  EXPECT_EQ(w.state, state_normal);
  EXPECT_EQ(w.opponent, 0);
}

TEST_F(Fighting, AnAnimalWithoutLegsCannotBiteAndFlees) {
  CreatureRecord& w = bred(wolf, creature_kind_wolf, east_x);
  npc_attacks(wolf, -1, 0);
  // Slots 0 and 1 hold location 13 and slots 2 and 3 location 15. Their sides alternate 2, 1, 2,
  // 1, so each leg is wounded at both places. With these wounds no natural attack row is usable,
  // the pick returns 1000, and closing in gives up with -1 and flight.
  for (int slot = 0; slot < 4; ++slot) {
    w.wound_kind[slot] = 2;
    w.wound_severity[slot] = 3;
    w.wound_location[slot] = slot < 2 ? 13 : 15;  // both thighs and both calves
    w.wound_side[slot] = slot % 2 ? 1 : 2;
    w.wound_pain[slot] = 30;
  }
  for (int row = 0; row < 3; ++row) EXPECT_EQ(natural_attack_usable(wolf, row), 0) << row;
  EXPECT_EQ(npc_pick_natural_attack(wolf), 1000);
  w.sees_player = 1;
  ASSERT_EQ(npc_locate_target(wolf), 1);
  EXPECT_EQ(npc_close_and_attack(wolf, harness::entry_of(wolf)), -1);
  EXPECT_EQ(w.state, state_escaping);
}

TEST_F(Fighting, MoraleDecidesBetweenFleeingAndFighting) {
  struct Case {
    const char* what;
    int aggressiveness, d100;
    int state;
    bool threatens;
  };
  const Case cases[] = {
      {"a die at the aggressiveness flees", 40, 40, state_escaping, false},
      {"a die below it threatens and attacks", 40, 39, state_fighting, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CreatureRecord& w = bred(wolf, creature_kind_wolf, east_x);
    w.hyokkaavyys = static_cast<uint8_t>(c.aggressiveness);
    harness::forget_shown();
    {
      // Each case scripts exactly one draw. A result of d100 - 1 out of 100 is a d100 of d100. At
      // 40 against an aggressiveness of 40 the wolf flees, and at 39 it snarls and fights. left()
      // being 0 shows the check drew just this one die.
      harness::ScriptedRandom script(draws_giving({{c.d100 - 1, 100}}));
      npc_morale_check(wolf, -1, 1);
      EXPECT_EQ(script.left(), 0);
    }
    EXPECT_EQ(w.state, c.state);
    EXPECT_EQ(w.opponent, -1);
    EXPECT_EQ(w.haavat, 1);
    EXPECT_EQ(harness::shown("snarls"), c.threatens);
  }
}

// Hitting a villager in his own village stirs up everyone around, unless the
// one hit is a Rozadev, whom the villagers do not take sides for.
TEST_F(Fighting, HittingAVillagerStirsTheVillageButARozadevNone) {
  struct Case {
    const char* what;
    int culture;
    bool companion;
    bool stirs;
  };
  const Case cases[] = {
      {"a villager", culture_driikilainen, false, true},
      {"a Rozadev", culture_rozadev, false, false},
      {"the player's own companion", culture_driikilainen, true, false},
  };
  // The player's block is made a village, and the witness's home is set to that same block, so the
  // hit lands in the witness's own village.
  world_layers.world_terrain[layer_index(player_record.block_world_x, player_record.block_world_y)] = terrain_village;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    CreatureRecord& hit = bred(2, creature_kind_peasant, east_x);
    hit.culture = static_cast<uint8_t>(k.culture);
    hit.companion_flags = k.companion ? companion_bit : 0;
    hit.hyokkaavyys = 50;
    CreatureRecord& witness = bred(3, creature_kind_peasant, 236, 234);
    witness.culture = culture_driikilainen;
    witness.home_world_x = player_record.block_world_x;
    witness.home_world_y = player_record.block_world_y;
    const int attitude = witness.Moraali;
    {
      // A d100 of 99 makes the hit villager flee, so any reaction in the witness comes from the
      // stirring alone.
      harness::ScriptedRandom die(draws_giving({{98, 100}}));  // flees rather than fights back
      npc_morale_check(2, -1, 1);
      EXPECT_EQ(die.left(), 0);
    }
    // Only a stirred witness gets a pending reaction of 10000 and a lowered Moraali. A Rozadev or
    // the player's companion leaves both unchanged.
    EXPECT_EQ(witness.pending_reaction, k.stirs ? 10000 : 0);
    EXPECT_EQ(witness.Moraali < attitude, k.stirs);
    EXPECT_EQ(hit.opponent, -1) << "the hit one turns on the player all the same";
  }
}

TEST_F(Fighting, WithTheDebugLogAnAggressiveCreatureTestsOnlyEveryFifthHit) {
  CreatureRecord& w = bred(wolf, creature_kind_wolf, east_x);
  npc_attacks(wolf, -1, 0);
  w.hyokkaavyys = 100;
  debug_logs_on = 1;
  // Over 15 hits with the debug log on, only hits 5, 10 and 15 draw a die. The empty scripts show
  // the other hits draw none, and a d100 of 11 each time keeps the wolf fighting.
  for (int hit = 1; hit <= 15; ++hit) {
    const bool tested = hit % 5 == 0;
    harness::ScriptedRandom script(tested ? draws_giving({{10, 100}}) : std::vector<int>{});
    npc_morale_check(wolf, -1, 1);
    EXPECT_EQ(script.left(), 0) << hit;
  }
  debug_logs_on = 0;
  EXPECT_EQ(w.state, state_fighting);
}

TEST_F(Fighting, CompanionsNeverFleeAndJoinAgainstTheAttacker) {
  CreatureRecord& w = bred(wolf, creature_kind_wolf, east_x);
  CreatureRecord& friend_ = bred(2, creature_kind_wolf, 229);
  friend_.companion_flags = companion_bit;
  // For a companion, npc_escape returns 0 and its state never becomes escaping.
  EXPECT_EQ(npc_escape(2, wolf), 0);
  EXPECT_NE(friend_.state, state_escaping);
  CreatureRecord& dog = bred(3, creature_kind_dog, 230, 229);
  // The dog with OMISTAJA -1 and the obey bit joins as well as the companion wolf, and both take
  // the attacking wolf as their opponent.
  dog.OMISTAJA = -1;
  dog.follow_bits = behaviour_obeys_bit;
  npc_attacks(wolf, -1, 0);
  w.sees_player = 1;
  allies_join_fight(wolf, harness::entry_of(wolf));
  EXPECT_EQ(friend_.state, state_fighting);
  EXPECT_EQ(friend_.opponent, wolf);
  EXPECT_EQ(dog.opponent, wolf) << "the dog obeys the pet menu's attack";
}

TEST_F(Fighting, AnAggressiveCreatureHitByAnotherTurnsOnIt) {
  CreatureRecord& w = bred(wolf, creature_kind_wolf, east_x);
  bred(2, creature_kind_dog, 232);
  npc_attacks(wolf, -1, 0);
  // The empty script shows that turning on the attacker draws no die. Creature 2 becomes the
  // wolf's opponent, while the player (-1) is not its target.
  harness::ScriptedRandom none({});
  npc_morale_check(wolf, 2, 1);
  EXPECT_EQ(w.opponent, 2);
  EXPECT_EQ(creature_targets_either(2, 7, wolf), 1);
  EXPECT_EQ(creature_targets_either(-1, 7, wolf), 0);
}

// --- A person's weapon ----------------------------------------------------------------

TEST_F(Fighting, APersonPutsABowAwayAndTakesUpASword) {
  // The body class makes this wolf-kind creature a person who can carry and wield weapons. It has
  // SWORD skill 50, a bow in hand and a sword and a club carried. The club's edge 6 beats the
  // sword's 5, but the skilled sword is chosen without any draw.
  CreatureRecord& man = bred(2, creature_kind_wolf, 240);
  man.body_class = body_person;
  man.int_ = man.dex = 12;
  man.Paino = 170.0f;
  copy_text(man.weapon_skill_names[0], sizeof man.weapon_skill_names[0], "SWORD");
  man.weapon_skill_values[0] = 50;
  const int bow = weapon(0, "Bow", "BOW", sub_missile_launcher, 1, 2);
  const int sword = weapon(1, "Sword", "SWORD", sub_hand_weapon, 5, 3);
  const int club = weapon(2, "Club", "CLUB", sub_hand_weapon, 6, 3);
  man.wielded_item = bow;
  ASSERT_EQ(creature_add_item(2, sword, 1), 1);
  ASSERT_EQ(creature_add_item(2, club, 1), 1);
  harness::ScriptedRandom none({});
  EXPECT_EQ(npc_choose_weapon(2), 1);
  EXPECT_EQ(man.wielded_item, sword) << "the skilled choice beats the strong one";
  EXPECT_EQ(man.carried_ids[0], 0) << "the sword left its slot";
  EXPECT_TRUE(harness::shown("puts the bow away"));
  EXPECT_TRUE(harness::shown("takes up"));
}

TEST_F(Fighting, APersonKeepsTheWeaponItHolds29TimesIn30) {
  CreatureRecord& man = bred(2, creature_kind_wolf, 240);
  man.body_class = body_person;
  man.Paino = 170.0f;
  const int knife = weapon(0, "Knife", "KNIFE", sub_hand_weapon, 2, 1);
  const int sword = weapon(1, "Sword", "SWORD", sub_hand_weapon, 5, 3);
  man.wielded_item = knife;
  ASSERT_EQ(creature_add_item(2, sword, 1), 1);
  {
    // Any result except 0 out of 30 keeps the knife. A result of 0 makes him change, and with no
    // skills set he takes the sword, which is stronger than the knife (edge 5, attack 3 against 2
    // and 1).
    harness::ScriptedRandom keeps(draws_giving({{1, 30}}));
    EXPECT_EQ(npc_choose_weapon(2), 0);
    EXPECT_EQ(man.wielded_item, knife);
  }
  harness::ScriptedRandom changes(draws_giving({{0, 30}}));
  EXPECT_EQ(npc_choose_weapon(2), 1);
  EXPECT_EQ(man.wielded_item, sword) << "the stronger sword";
}

}  // namespace
