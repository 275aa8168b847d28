// The fixed tables of combat and what reads them: weapon tests and profiles,
// the injury table and applying a hit, and the outcome tables through
// melee_result with the tactical advantage.
#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "health/combat.h"
#include "health/combat_codes.h"
#include "health/combat_fixture.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "health/wound_codes.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"

namespace {

using harness::draws_giving;

// Both wrap harness helpers for building scripted draws. The tests join them so that one
// ScriptedRandom serves a run of calls, such as a pain draw followed by a set of dice.
harness::Draws join(std::initializer_list<harness::Draws> parts) { return harness::joined(parts); }
harness::Draws dice(int n, int face) { return harness::dice_showing(n, face); }

// Builds a weapon object from the three aspect impacts. It packs the two ratings into one byte,
// attack in the low four bits and defence in the high four, so attack 3 with defence 1 gives 0x13.
// The tests keep both ratings within 0..15 so the halves stay apart.
ObjectRecord weapon(int blunt, int edge, int point, int attack, int defence) {
  ObjectRecord r = harness::object_named(category_weapon, "Sword");
  r.blunt = static_cast<uint8_t>(blunt);
  r.edge = static_cast<uint8_t>(edge);
  r.point = static_cast<uint8_t>(point);
  r.attack_defence = static_cast<uint8_t>(defence << 4 | attack);
  return r;
}

class CombatTables : public CombatFixture {
 protected:
  // Every test in this file starts from a fresh creature map and a player with endurance 15 and
  // body weight 160.
  void SetUp() override {
    harness::creature_map();
    player_record.endurance = 15;
    player_record.body_weight = 160;
  }
};

// Each row builds an object from a category, a sub kind kept in SPECIAL, a skill text and Prot3,
// then checks all four predicates together. The rows show that a hand weapon with the LONGBOW
// skill still counts as a bow, that a spear with Prot3 1 is both melee and lodging, and that a
// tool is none of the four whatever its sub kind or skill.
TEST_F(CombatTables, WeaponTests) {
  struct Case {
    const char* what;
    int category, sub_kind;
    const char* skill;
    int prot3;
    int bow, arrow, melee, lodging;
  };
  const Case cases[] = {
      {"a launcher", category_weapon, sub_missile_launcher, "BOW", 0, 1, 0, 0, 0},
      {"a weapon of a bow skill", category_weapon, sub_hand_weapon, "LONGBOW", 0, 1, 0, 0, 0},
      {"an arrow of a bow skill", category_weapon, sub_missile, "BOW", 0, 0, 1, 0, 1},
      {"a sword", category_weapon, sub_hand_weapon, "SWORD", 0, 0, 0, 1, 0},
      {"a throwing spear", category_weapon, sub_spear, "SPEAR", 1, 0, 0, 1, 1},
      {"a tool", category_tool, sub_hand_weapon, "BOW", 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ObjectRecord r = harness::object_named(c.category, "thing");
    r.SPECIAL = static_cast<uint8_t>(c.sub_kind);
    copy_text(r.Skill, sizeof r.Skill, c.skill);
    r.Prot3 = static_cast<uint8_t>(c.prot3);
    EXPECT_EQ(is_bow(r), c.bow);
    EXPECT_EQ(is_arrow(r), c.arrow);
    EXPECT_EQ(is_melee_weapon(r), c.melee);
    EXPECT_EQ(is_lodging_missile(r), c.lodging);
  }
}

// An impact of 200 marks an aspect as unusable in these rows. The best aspect takes the largest
// impact, and a tie goes to the later aspect. The random aspect is drawn again until it lands on a
// usable one: in the third row, draws 0 and 2 hit the 200s before 1 picks the edge.
TEST_F(CombatTables, WeaponProfiles) {
  struct Case {
    const char* what;
    int blunt, edge, point;
    harness::Draws draws;  // the random aspect's draws of random_below(3)
    int best_impact, best_aspect, best_class, random_aspect;
  };
  const Case cases[] = {
      {"the largest impact", 3, 6, 4, draws_giving({{0, 3}}), 6, aspect_edge, aspect_class_edge, aspect_blunt},
      {"a later aspect wins a tie", 4, 4, 4, draws_giving({{2, 3}}), 4, aspect_point, aspect_class_point, aspect_point},
      {"a missing aspect is drawn again", 200, 5, 200, draws_giving({{0, 3}, {2, 3}, {1, 3}}), 5, aspect_edge,
       aspect_class_edge, aspect_edge},
      {"nothing usable strikes blunt at 0", 200, 200, 200, {}, 0, aspect_blunt, aspect_class_blunt, aspect_blunt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::ScriptedRandom script(c.draws);
    // Attack 3 and defence 1 are packed by weapon(), so the profile's attack_rating is expected to
    // read back 3 in every row.
    const WeaponProfile p = weapon_profile_of(weapon(c.blunt, c.edge, c.point, 3, 1), 1);
    EXPECT_EQ(p.best_impact, c.best_impact);
    EXPECT_EQ(p.best_aspect, c.best_aspect);
    EXPECT_EQ(p.best_aspect_class, c.best_class);
    EXPECT_EQ(p.random_aspect, c.random_aspect);
    EXPECT_EQ(p.attack_rating, 3);
    // Checks that every scripted draw was used, so the row with three draws shows the redraw ran
    // three times.
    EXPECT_EQ(script.left(), 0);
  }
}

// Four weapons sit in the unique object table: two with edge 5 and two with edge 4, with attack
// ratings 3, 1, 4 and 1. Compared with the first, an equally strong weapon returns 2 and a weaker
// one with a better attack rating returns 2. A weaker one with no better rating returns 1. The
// fixed seed keeps the run repeatable.
TEST_F(CombatTables, ComparingWeaponsAndClasses) {
  unique_object_table[0] = weapon(2, 5, 2, 3, 1);
  unique_object_table[1] = weapon(2, 5, 2, 1, 1);
  unique_object_table[2] = weapon(2, 4, 2, 4, 1);
  unique_object_table[3] = weapon(2, 4, 2, 1, 1);
  seed_random(7);
  EXPECT_EQ(compare_weapons(kUniqueIdBase, kUniqueIdBase + 1), 2) << "as strong is better";
  EXPECT_EQ(compare_weapons(kUniqueIdBase, kUniqueIdBase + 2), 2) << "a better attack rating";
  EXPECT_EQ(compare_weapons(kUniqueIdBase, kUniqueIdBase + 3), 1) << "weaker and no better rated";

  EXPECT_EQ(weapon_class_modifier(3, 2), 5) << "a class 3 attack against a dodge";
  EXPECT_EQ(weapon_class_modifier(2, 6), -20) << "a shield of defence 6 against attack 2";
  // 0x103 gives the same 5 as attack 3, since only the low byte of each argument counts.
  EXPECT_EQ(weapon_class_modifier(0x103, 2), 5) << "both taken as bytes";
  struct Dice {
    int impact, limit;
  };
  // Impact to dice limit: -1 gives 3, 0 gives 1, 1 and 4 give 2, and 5 and 30 give 4.
  for (const Dice& d : {Dice{-1, 3}, Dice{0, 1}, Dice{1, 2}, Dice{4, 2}, Dice{5, 4}, Dice{30, 4}})
    EXPECT_EQ(dice_limit(d.impact), d.limit) << d.impact;
}

// Each row checks the raw table entry for an aspect class, impact and location, then the effects
// read from that entry. Class 1 and the unknown class 9 both read group 0 of the table.
TEST_F(CombatTables, InjuryTableLookups) {
  struct Case {
    const char* what;
    int aspect_class, impact, location;
    const char* entry;
    InjuryEffects effects;  // pain left out
  };
  const Case cases[] = {
      {"blunt 5 to the skull", aspect_class_blunt, 5, location_skull, "yE2  ", {.severity = 1, .shock = 2}},
      {"blunt 19 to the skull",
       aspect_class_blunt,
       19,
       location_skull,
       "rB1K5",
       {.severity = 3, .bleeding = 1, .fatal = 5, .shock = 6}},
      {"class 1 reads group 0", 1, 7, location_hip, "yS4E1", {.severity = 1, .stumble = 4, .shock = 1}},
      {"an edge of 17 to the hand",
       aspect_class_edge,
       17,
       location_hand,
       "rB1A6",
       {.severity = 3, .bleeding = 1, .amputation = 6}},
      {"a bite of 9 to the eye",
       aspect_class_bite,
       9,
       location_eye,
       "oB1E3",
       {.severity = 2, .bleeding = 1, .shock = 3}},
      {"a point of 21 to the hand",
       aspect_class_point,
       21,
       location_hand,
       "oB1E2",
       {.severity = 2, .bleeding = 1, .shock = 2}},
      {"a point of 10 to the elbow", aspect_class_point, 10, location_elbow, "yF3  ", {.severity = 1, .fumble = 3}},
      {"a burn of 30 to the thorax",
       aspect_class_burn,
       30,
       location_thorax,
       "rK4  ",
       {.severity = 3, .fatal = 4, .shock = 5}},
      {"frost of 11 to the upper arm",
       aspect_class_frost,
       11,
       location_upper_arm,
       "oF3E3",
       {.severity = 2, .fumble = 3, .shock = 3}},
      {"an unknown class reads group 0", 9, 13, location_neck, "oK3  ", {.severity = 2, .fatal = 3, .shock = 4}},
      {"a tail", aspect_class_edge, 14, location_tail, "rS4A3", {.severity = 3, .stumble = 4, .amputation = 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_STREQ(injury_entry(c.aspect_class, c.impact, c.location), c.entry);
    // Pain is the one random part. With the draw scripted to 4 of 10, severity 1 expects pain 5,
    // severity 2 expects 15 and severity 3 expects 25.
    harness::ScriptedRandom pain(draws_giving({{4, 10}}));
    const InjuryEffects e = injury_table_lookup(c.aspect_class, c.impact, c.location);
    EXPECT_EQ(e.severity, c.effects.severity);
    EXPECT_EQ(e.pain, 5 + 10 * (c.effects.severity - 1));
    EXPECT_EQ(e.fumble, c.effects.fumble);
    EXPECT_EQ(e.stumble, c.effects.stumble);
    EXPECT_EQ(e.bleeding, c.effects.bleeding);
    EXPECT_EQ(e.fatal, c.effects.fatal);
    EXPECT_EQ(e.shock, c.effects.shock);
    EXPECT_EQ(e.amputation, c.effects.amputation);
  }
}

// Each top is the highest impact of its level, and one more starts the next level. For group 0, 6
// is level 0, 7 is level 1, 18 is level 2 and 19 is level 3. An impact of 500 lands in the last
// level, so group 3, with two tops, has three levels.
TEST_F(CombatTables, LevelsByGroup) {
  struct Case {
    int group;
    std::vector<int> tops;  // the highest impact of each level but the last
  };
  const Case cases[] = {{0, {6, 12, 18}}, {1, {8, 12, 16}}, {2, {10, 15, 20}}, {3, {10, 20}}};
  for (const Case& c : cases) {
    for (int level = 0; level < static_cast<int>(c.tops.size()); ++level) {
      EXPECT_EQ(injury_level(c.group, c.tops[level]), level) << c.group;
      EXPECT_EQ(injury_level(c.group, c.tops[level] + 1), level + 1) << c.group;
    }
    EXPECT_EQ(injury_level(c.group, 500), static_cast<int>(c.tops.size())) << c.group;
  }
}

TEST_F(CombatTables, RealImpact) {
  {
    harness::ScriptedRandom script(join({dice(1, 2), dice(1, 5)}));
    // Two dice scripted to show 2 and 5, plus the added 3, give 10.
    EXPECT_EQ(RealImpact(2, 3, hit_option_none), 10);
  }
  // With an empty script neither option is expected to draw. A deathblow counts each of three dice
  // as 6, giving 18 plus 2, and butchering counts its one die as 6.
  harness::ScriptedRandom none({});
  EXPECT_EQ(RealImpact(3, 2, hit_option_deathblow), 20) << "every die counts 6";
  EXPECT_EQ(RealImpact(1, 0, hit_option_butchering), 6);
}

// A creature without armour for the hits of the tests.
CreatureRecord& victim(int row, int endurance, float weight) {
  // Puts a person on the given creature row at 233,230, stores the endurance in end and the weight
  // in Paino, and resets state to normal so every case starts from a living creature.
  CreatureRecord& c = harness::put_creature(row, 233, 230, body_person);
  c.end = static_cast<uint8_t>(endurance);
  c.Paino = weight;
  c.state = state_normal;
  return c;
}

TEST_F(CombatTables, AmputationsShockAndBleed) {
  struct Case {
    const char* what;
    int location;
    int amputated, bleeding, posture, state;
  };
  // Weight 60 lb: the limb holds while the dice show at most 6 in all. Dice of
  // 1 make a shock check of level 5 fail against ENDURANCE 4, and one of level
  // 4 pass.
  const Case cases[] = {
      {"the hand comes off", location_hand, 1, 2, posture_unconscious, state_normal},
      {"the hand holds", location_hand, 0, 1, posture_upright, state_normal},
      {"off at the neck is death", location_neck, 1, 5, posture_upright, state_dead},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::forget_shown();
    CreatureRecord& v = victim(0, 4, 60.0f);
    // The amputation check rolls four dice at the neck and six elsewhere. For the hand, six dice
    // of 6 total 36 and sever it, while six dice of 1 total 6 and it holds; at the neck, four dice
    // of 6 sever.
    const int level = c.location == location_neck ? 4 : 6;
    // Pain, the amputation dice, then (for the hand) shock dice and the slot.
    harness::Draws draws = join({draws_giving({{0, 10}}), c.amputated ? dice(level, 6) : dice(level, 1)});
    harness::ScriptedRandom script(draws);
    if (c.location != location_neck) {
      // Only a hand wound draws shock dice here. A severed hand is checked at level 5 and a held
      // one at level 4, which is why the counts differ.
      script.add(dice(c.amputated ? 5 : 4, 1));
    }
    // Fatal dice, falls, death and the wound's slot: whatever they draw.
    script.add(std::vector<int>(3000, 0));
    // An edge of 17 to the hand reads the severity 3 entry checked in InjuryTableLookups, which
    // matches the expected wound_severity of 3.
    apply_wound(0, aspect_class_edge, 17, c.location, side_right, -1);
    EXPECT_EQ(harness::shown("severs"), c.amputated == 1);
    EXPECT_EQ(v.state, c.state);
    // A dead victim's posture and wound slots are not checked.
    if (c.state == state_dead) continue;
    EXPECT_EQ(v.posture, c.posture);
    EXPECT_EQ(v.wound_kind[0], ailment_cut);
    EXPECT_EQ(v.wound_location[0], c.location);
    EXPECT_EQ(v.wound_severity[0], 3);
    // A severed hand is expected to bleed 2 and a held one 1.
    EXPECT_EQ(v.wound_bleeding[0], c.bleeding);
    EXPECT_EQ(v.wound_side[0], side_right);
  }
}

// Natural protection 6 against an edge of 6 stops the blow before any draw, so the empty script is
// enough. No wound, no wounded flag and no change to the advantage follow.
TEST_F(CombatTables, ArmourThatHoldsLeavesNoMark) {
  CreatureRecord& v = victim(0, 12, 100.0f);
  v.natural_protection[aspect_class_edge] = 6;
  set_tactical_advantage(no_tactical_advantage);
  harness::ScriptedRandom none({});
  apply_wound(0, aspect_class_edge, 6, location_thigh, side_left, -1);
  EXPECT_TRUE(harness::shown("does not get through"));
  EXPECT_EQ(read_wound(0, 0).kind, ailment_free);
  EXPECT_EQ(v.LastActionBit & (1 << turn_flag_wounded), 0);
  EXPECT_EQ(TACTICAL_ADVANTAGE, no_tactical_advantage);
}

TEST_F(CombatTables, ALegWoundThatFellsGivesTheAttackerTheAdvantage) {
  CreatureRecord& v = victim(0, 12, 100.0f);
  v.agi = 3;
  set_tactical_advantage(no_tactical_advantage);
  // A blunt 7 to the thigh: minor, a stumble check of level 4.
  harness::ScriptedRandom script(join({draws_giving({{2, 10}}), dice(4, 3)}));
  script.add(std::vector<int>(500, 0));
  // The pain draw of 2 becomes wound_pain 3. Four dice of 3 total 12 against agility 3, so the
  // stumble check fails and the victim falls. The advantage is expected at -1, the value passed
  // here as the last argument.
  apply_wound(0, aspect_class_blunt, 7, location_thigh, side_left, -1);
  EXPECT_EQ(v.posture, posture_lying);
  EXPECT_EQ(TACTICAL_ADVANTAGE, -1);
  EXPECT_NE(v.LastActionBit & (1 << turn_flag_wounded), 0);
  EXPECT_EQ(v.wound_pain[0], 3);
}

TEST_F(CombatTables, FullWoundTablesLoseARandomSlot) {
  CreatureRecord& v = victim(0, 12, 100.0f);
  for (int slot = 0; slot < kCreatureWoundSlots; ++slot) {
    v.wound_kind[slot] = ailment_bite;
    v.wound_pain[slot] = 1;
  }
  {
    // The draw of 7 out of 20 chooses slot 7 to overwrite. The checks on slots 6 and 8 show that
    // only that slot changes.
    harness::ScriptedRandom script(draws_giving({{7, 20}}));
    // A point wound is stored as a puncture, with the given pain of 14.
    store_combat_wound(0, aspect_class_point, 2, location_calf, side_left, 14, 1);
  }
  EXPECT_EQ(v.wound_kind[7], ailment_puncture);
  EXPECT_EQ(v.wound_pain[7], 14);
  EXPECT_EQ(v.wound_kind[6], ailment_bite);
  EXPECT_EQ(v.wound_kind[8], ailment_bite);

  // The player's total stays the pain of the slots in use.
  PlayerRecord& p = player_record;
  for (int slot = 0; slot < wound_slot_count; ++slot) {
    p.wound_kind[slot] = ailment_blunt;
    p.wound_pain[slot] = 2;
  }
  // The total starts consistent with the slots, two per slot.
  p.total_pain = 2 * wound_slot_count;
  {
    harness::ScriptedRandom script(draws_giving({{3, 20}}));
    store_combat_wound(-1, aspect_class_edge, 1, location_hand, side_right, 9, 0);
  }
  EXPECT_EQ(p.wound_kind[3], ailment_cut);
  // Overwriting slot 3 takes its 2 off the total and adds the new pain of 9.
  EXPECT_EQ(p.total_pain, 2 * wound_slot_count - 2 + 9);
}

TEST_F(CombatTables, NoDamageSwitch) {
  CreatureRecord& v = victim(0, 12, 100.0f);
  // With no_damage set, neither call writes a wound or shows a line. The flag is cleared before
  // the checks so later tests run with damage on.
  no_damage = 1;
  harness::ScriptedRandom script(draws_giving({{0, 20}}));
  apply_wound(0, aspect_class_edge, 30, location_thigh, side_left, -1);
  store_combat_wound(0, aspect_class_edge, 3, location_thigh, side_left, 25, 2);
  no_damage = 0;
  EXPECT_EQ(v.wound_kind[0], ailment_free);
  EXPECT_TRUE(harness::shown_lines().empty());
}

TEST_F(CombatTables, DebugHurtWoundsThePlayerThreeTimes) {
  seed_random(11);
  debug_hurt_player();
  int wounds = 0;
  for (int slot = 0; slot < wound_slot_count; ++slot) wounds += player_record.wound_kind[slot] != ailment_free;
  // The seed fixes the draws, but the test only bounds the result: between one and three slots end
  // up in use.
  EXPECT_GE(wounds, 1);
  EXPECT_LE(wounds, 3);
}

// --- Outcome tables ------------------------------------------------------------------

// The five tables as the rules give them, rows by the attacker's result.
struct Table {
  // Each cells string holds four rows, one for each attacker result 0 to 3, split by slashes. Each
  // row has four cells, one for each defender result 0 to 3.
  int defence;
  const char* cells;
};
// Dodge and move dodge share the same table, and the ignore table depends only on the attacker's
// row.
const Table expected_tables[] = {
    {defence_block, "BF4 AF3 AF4 AF5 / DF3 Blk . AF3 / A*2 A*1 Blk . / A*3 A*2 A*1 Blk"},
    {defence_counterstrike, "BF3 AF4 D*2 D*3 / A*1 . D*1 D*2 / A*3 A*2 B*1 D*1 / A*4 A*3 A*1 B*1"},
    {defence_dodge, "BS3 AF3 DTA DTA / DS3 . . DTA / A*2 A*1 . . / A*3 A*2 A*1 ."},
    {defence_move_dodge, "BS3 AF3 DTA DTA / DS3 . . DTA / A*2 A*1 . . / A*3 A*2 A*1 ."},
    {defence_ignore, "A*1 A*1 A*1 A*1 / A*2 A*2 A*2 A*2 / A*3 A*3 A*3 A*3 / A*4 A*4 A*4 A*4"},
};

// Turns one cell into the outcome it stands for. On a cell longer than two characters, a trailing
// digit is the count: A*2 sets two attacker dice, and BF3 sets both fumbles to 3. Blk sets block
// and a dot sets miss; DTA matches no code and gives an all-zero outcome.
MeleeOutcome outcome_of(const std::string& cell) {
  MeleeOutcome o{};
  const std::string code = cell.substr(0, cell.size() > 2 && std::isdigit(cell.back()) ? cell.size() - 1 : cell.size());
  const uint8_t n = static_cast<uint8_t>(std::isdigit(cell.back()) ? cell.back() - '0' : 0);
  if (code == "A*") o.attacker_dice = n;
  if (code == "D*") o.defender_dice = n;
  if (code == "B*") o.attacker_dice = o.defender_dice = n;
  if (code == "AF") o.attacker_fumble = n;
  if (code == "DF") o.defender_fumble = n;
  if (code == "BF") o.attacker_fumble = o.defender_fumble = n;
  if (code == "AS") o.attacker_stumble = n;
  if (code == "DS") o.defender_stumble = n;
  if (code == "BS") o.attacker_stumble = o.defender_stumble = n;
  if (code == "Blk") o.block = 1;
  if (code == ".") o.miss = 1;
  return o;
}

// Prints the eight outcome fields as digits in a fixed order: attacker dice, defender dice, block,
// both stumbles, both fumbles, then miss. So 00100000 is a block and 10000000 is one attacker die,
// and a mismatch shows every field at once.
std::string bytes(const MeleeOutcome& o) {
  std::ostringstream s;
  s << int(o.attacker_dice) << int(o.defender_dice) << int(o.block) << int(o.attacker_stumble)
    << int(o.defender_stumble) << int(o.attacker_fumble) << int(o.defender_fumble) << int(o.miss);
  return s.str();
}

class Outcomes : public CombatTables {
 protected:
  void SetUp() override {
    CombatTables::SetUp();
    // Two armed people on their feet, neither of them the player.
    harness::put_creature(1, 232, 230, body_person).wielded_item = harness::unique_object(1, 1, "spear");
    harness::put_creature(2, 233, 230, body_person).wielded_item = harness::unique_object(2, 1, "axe");
    fight_attacker = 1;
    fight_defender = 2;
    combat_attacker = CombatAction{};
    combat_defender = CombatAction{};
    combat_attacker.dice_limit = combat_defender.dice_limit = 4;
    combat_attacker.armed = combat_defender.armed = 1;
    set_tactical_advantage(no_tactical_advantage);
  }
};

TEST_F(Outcomes, EveryCellOfEveryTable) {
  // The empty script means no cell is expected to draw.
  harness::ScriptedRandom none({});
  for (const Table& t : expected_tables) {
    std::istringstream cells(t.cells);
    for (int a = 0; a < 4; ++a) {
      for (int d = 0; d < 4; ++d) {
        std::string cell;
        cells >> cell;
        SCOPED_TRACE("defence " + std::to_string(t.defence) + " cell " + std::to_string(a) + "," + std::to_string(d) +
                     " " + cell);
        // Clearing the advantage before each cell also clears the last holder, so a DTA cell can
        // still win it right after the previous DTA cell did.
        set_tactical_advantage(no_tactical_advantage);
        EXPECT_EQ(bytes(melee_result(attack_melee, a, t.defence, d)), bytes(outcome_of(cell)));
        // A DTA cell leaves the outcome all zero and gives the advantage to 2.
        EXPECT_EQ(TACTICAL_ADVANTAGE, cell == "DTA" ? 2 : no_tactical_advantage);
      }
      std::string bar;
      // Skips the slash between rows.
      cells >> bar;
    }
  }
  // Any other defence meets the blow as if ignored.
  EXPECT_EQ(melee_result(attack_melee, 2, 0, 1).attacker_dice, 3);
}

TEST_F(Outcomes, CellsThatChangeOnTheWay) {
  struct Case {
    const char* what;
    int defence, a, d;
    bool unarmed_attacker, lying_defender;
    int dice_limit;
    const char* bytes;
    const char* shown;
  };
  // Each row starts from a plain table cell. The unarmed attacker's AF4 becomes a stumble of 4,
  // and the lying defender's DS3 becomes a miss. The ignored A*4 is cut to one die by dice limit
  // 1, and the block table's dot shows as a parry.
  const Case cases[] = {
      {"a clean block", defence_block, 1, 1, false, false, 4, "00100000", "blocked cleanly"},
      {"an unarmed attacker stumbles instead", defence_block, 0, 2, true, false, 4, "00040000", nullptr},
      {"a lying defender just lets it miss", defence_dodge, 1, 0, false, true, 4, "00000001", "misses"},
      {"ignored, cut to a punch's one die", defence_ignore, 3, 0, false, false, 1, "10000000", "grazes"},
      {"both counterstrike with a die", defence_counterstrike, 2, 2, false, false, 4, "11000000", "both strike"},
      {"a parried blow", defence_block, 1, 2, false, false, 4, "00000001", "parries the blow"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::forget_shown();
    // Puts the weapon back for the armed cases, since one case leaves the attacker empty handed.
    creature_table[1].wielded_item = c.unarmed_attacker ? 0 : kUniqueIdBase + 1;
    creature_table[2].posture = c.lying_defender ? posture_lying : posture_upright;
    combat_attacker.dice_limit = c.dice_limit;
    harness::ScriptedRandom none({});
    EXPECT_EQ(bytes(melee_result(attack_melee, c.a, c.defence, c.d)), c.bytes);
    if (c.shown) {
      EXPECT_TRUE(harness::shown(c.shown));
    }
  }
}

TEST_F(Outcomes, TheAdvantageIsNotWonTwiceRunning) {
  harness::ScriptedRandom none({});
  // A critical failure against a successful dodge is a DTA cell here. So the defender, 2, wins the
  // advantage and is also recorded as its last holder.
  melee_result(attack_melee, roll_critical_failure, defence_dodge, roll_success);
  EXPECT_EQ(TACTICAL_ADVANTAGE, 2);
  EXPECT_EQ(LAST_TACTICAL_ADVANTAGE, 2);
  // The advantage used, the same defender wins it again: nobody holds it.
  TACTICAL_ADVANTAGE = no_tactical_advantage;
  // Only TACTICAL_ADVANTAGE was cleared, so LAST_TACTICAL_ADVANTAGE still reads 2, and that is
  // what blocks the second win.
  melee_result(attack_melee, roll_critical_failure, defence_dodge, roll_success);
  EXPECT_EQ(TACTICAL_ADVANTAGE, no_tactical_advantage);
  // Both sides earning it in one exchange: nobody keeps it.
  set_tactical_advantage(no_tactical_advantage);
  set_tactical_advantage(1);
  set_tactical_advantage(2);
  EXPECT_EQ(TACTICAL_ADVANTAGE, no_tactical_advantage);
  // Setting no advantage also resets the last holder, which the fixture and the outcome loop both
  // rely on.
  set_tactical_advantage(no_tactical_advantage);
  EXPECT_EQ(LAST_TACTICAL_ADVANTAGE, no_tactical_advantage);
}

TEST_F(Outcomes, SoundsOnlyWhereThePlayerFights) {
  struct Case {
    const char* what;
    int attacker, defender, defence, a, d;
    std::vector<std::string> sounds;
  };
  // -1 marks the player as attacker or defender. The first row, between creatures 1 and 2, expects
  // no sound at all.
  const Case cases[] = {
      {"creatures among themselves", 1, 2, defence_ignore, 1, 0, {}},
      {"the player hits", -1, 2, defence_ignore, 1, 0, {"smash", "hit_npc"}},
      {"the player is hit hard", 1, -1, defence_ignore, 2, 0, {"smash", "hit_grievous"}},
      {"the player strikes back", 1, -1, defence_counterstrike, 1, 3, {"smash", "hit_npc"}},
      {"the player's counterstroke", -1, 2, defence_counterstrike, 1, 3, {"smash", "hit_serious"}},
      {"a dodged blow", -1, 2, defence_dodge, 0, 2, {"miss"}},
      {"a block", -1, 2, defence_block, 1, 1, {"block"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fight_attacker = c.attacker;
    fight_defender = c.defender;
    const size_t before = harness::sounds_played().size();
    const int waits_before = waits_.count();
    harness::ScriptedRandom none({});
    melee_result(attack_melee, c.a, c.defence, c.d);
    // Only the sounds played by this call are compared, by slicing the log from the length it had
    // before the call.
    const std::vector<std::string> played(harness::sounds_played().begin() + static_cast<long>(before),
                                          harness::sounds_played().end());
    EXPECT_EQ(played, c.sounds);
    // A landed blow pauses whoever fights.
    const bool blow = c.defence == defence_ignore || c.defence == defence_counterstrike;
    EXPECT_EQ(waits_.count() - waits_before, blow ? 1 : 0);
  }
}

}  // namespace
