// Stumbling, fumbling, shock, fatal wounds, bleeding, and what the turn of a
// body does with them.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/entry_kinds.h"
#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "gameflow/ancestors.h"
#include "gameflow/game_graphics.h"
#include "gameflow/gameflow.h"
#include "health/death_fixture.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/scripted_random.h"

namespace {

using harness::draws_giving;

class Bodies : public RecordableDeathTest {
 protected:
  // The base setup runs first, then the fixed statistics that the expected numbers below are
  // worked against: endurance 15 gives InjuryPercent its 26, and agility 10 is what StumbleChecks'
  // dice fall either side of.
  void SetUp() override {
    RecordableDeathTest::SetUp();
    player_record.endurance = 15;
    player_record.agility = 10;
    player_record.dexterity = 10;
    player_record.body_weight = 160;
    player_record.posture = posture_upright;
  }
};

// The parts are joined in the order they are consumed, so the dice a check throws come before any
// padding placed after them.
harness::Draws join(std::initializer_list<harness::Draws> parts) { return harness::joined(parts); }
harness::Draws dice(int n, int face) { return harness::dice_showing(n, face); }

TEST_F(Bodies, StumbleChecks) {
  struct Case {
    const char* what;
    int posture, level, face;
    int result, posture_after;
    const char* shown;
  };
  // A face of 0 scripts no dice at all; the lying body and level 0 must answer without a draw. At
  // level 3 the three dice total 3 with ones and 18 with sixes, below and above the fixture's
  // agility of 10.
  const Case cases[] = {
      {"a lying body cannot stumble", posture_lying, 3, 0, 0, posture_lying, nullptr},
      {"level 0 only asks", posture_upright, 0, 0, 1, posture_upright, nullptr},
      {"agility holds", posture_upright, 3, 1, 0, posture_upright, "You stumble but keep your feet"},
      {"agility fails", posture_upright, 3, 6, 1, posture_lying, "You stumble and fall"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::forget_shown();
    player_record.posture = static_cast<uint8_t>(k.posture);
    // A fall's alert sound draws as well.
    const bool falls = k.posture_after != k.posture;
    harness::ScriptedRandom script(
        join({k.face ? dice(k.level, k.face) : std::vector<int>{}, std::vector<int>(falls ? 500 : 0, 0)}));
    // Index -1 names the player here, as in the other checks below.
    EXPECT_EQ(stumble_check(-1, k.level, 1), k.result);
    EXPECT_EQ(player_record.posture, k.posture_after);
    if (k.shown) {
      EXPECT_TRUE(harness::shown(k.shown));
    }
    if (!falls) {
      EXPECT_EQ(script.left(), 0);
    }
  }
}

TEST_F(Bodies, OnlyAnArmedPersonFumbles) {
  CreatureRecord& c = harness::put_creature(0, 235, 230, body_person);
  c.dex = 10;
  // The empty script covers the checks up to the spear: an unarmed person, a wolf with a stick,
  // and level 0 with a weapon are all expected to answer without a draw.
  harness::ScriptedRandom none({});
  EXPECT_EQ(fumble_check(0, 0, 0), 0);
  EXPECT_EQ(fumble_check(0, 4, 0), 0);
  // The wolf holds a weapon and still answers 0, so holding one is not enough on its own.
  harness::put_creature(1, 236, 230, body_wolf).wielded_item = harness::unique_object(1, 1, "stick");
  EXPECT_EQ(fumble_check(1, 4, 0), 0);
  c.wielded_item = harness::unique_object(0, 1, "Spear");
  EXPECT_EQ(fumble_check(0, 0, 0), 1);
  {
    // The block keeps the four sixes to the one check at level 4; that fumble takes the spear out
    // of the hand and leaves it as an item entry on the creature's square.
    harness::ScriptedRandom low(dice(4, 6));
    EXPECT_EQ(fumble_check(0, 4, 0), 1);
  }
  EXPECT_EQ(c.wielded_item, 0);
  EXPECT_NE(find_crdata_entry(entry_item, 235, 230), -1);
}

TEST_F(Bodies, FatalLevel99AlwaysKills) {
  CreatureRecord& c = harness::put_creature(0, 235, 230, body_person);
  c.end = 250;
  // Endurance 250 against 99 dice all showing 1, the lowest roll there is, still kills, so level
  // 99 does not depend on the throw.
  harness::ScriptedRandom script(dice(99, 1));
  EXPECT_EQ(fatal_check(0, 99), 1);
  EXPECT_EQ(c.state, state_dead);
}

TEST_F(Bodies, FaintingWithTwoWeaponsDropsBoth) {
  PlayerRecord& p = player_record;
  const int first = harness::unique_object(0, 1, "Axe");
  const int second = harness::unique_object(1, 1, "Knife");
  // The two marks put the axe in the first hand and the knife in the second, matching inventory
  // slots 0 and 1.
  unique_object_table[0].state_flags = kMarkWielded1;
  unique_object_table[1].state_flags = kMarkWielded2;
  p.inventory_ids[0] = first;
  p.inventory_counts[0] = 1;
  p.inventory_ids[1] = second;
  p.inventory_counts[1] = 1;
  EXPECT_EQ(fall_unconscious(-1), 1);
  EXPECT_EQ(p.posture, posture_unconscious);
  EXPECT_TRUE(harness::shown("You drop your axe"));
  EXPECT_TRUE(harness::shown("You drop your knife"));
  // After the faint neither hand holds anything, which wielded_slot answers with 1000.
  EXPECT_EQ(wielded_slot(1), 1000);
  EXPECT_EQ(wielded_slot(2), 1000);
  // Already out: nothing more happens.
  harness::forget_shown();
  EXPECT_EQ(fall_unconscious(-1), 1);
  EXPECT_TRUE(harness::shown_lines().empty());
}

TEST_F(Bodies, ThePlayerBleedsFaintsAndDies) {
  PlayerRecord& p = player_record;
  p.wound_kind[4] = ailment_cut;
  p.wound_severity[4] = 2;
  p.wound_bleeding[4] = 2;
  seed_random(5);
  struct Step {
    int loss_before;
    const char* shown;
    int posture;
    int died;
  };
  // Each step sets the loss before its turn, so the two points lost per turn never carry from one
  // step to the next; the posture does carry, which is why the body is still unconscious at 118.
  const Step steps[] = {
      {42, "You are bleeding", posture_upright, 0},
      {44, "about to bleed to death", posture_upright, 0},
      {58, nullptr, posture_upright, 0},  // the same warning is not repeated
      {59, "You lose consciousness", posture_unconscious, 0},
      {118, nullptr, posture_unconscious, 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.loss_before);
    harness::forget_shown();
    p.blood_loss = s.loss_before;
    EXPECT_EQ(bleeding_turn(-1, player_x, player_y), s.died);
    EXPECT_EQ(p.blood_loss, s.loss_before + 2);
    if (s.shown) {
      EXPECT_TRUE(harness::shown(s.shown));
    }
    EXPECT_EQ(p.posture, s.posture);
  }
  // The spaces answer the death screens when the game waits for a key; without them the death
  // could not run to the end.
  harness::KeysWhenIdle keys{SDLK_SPACE, SDLK_SPACE, SDLK_SPACE};
  p.blood_loss = 119;
  EXPECT_EQ(bleeding_turn(-1, player_x, player_y), 1);
  EXPECT_EQ(game_state, game_character_died);
  EXPECT_STREQ(ancestors_table[1].cause, "You died from bloodloss.");
}

TEST_F(Bodies, ACreatureMayStanchItsBleeding) {
  struct Case {
    const char* what;
    int body_class;
    int lost_before;
    int face;  // of each of the 6d6 when they are thrown
    int bleeding_after;
  };
  // With endurance 10, a loss of 5 (6 after the turn) lets the creature try to stanch: six ones
  // total 6 and stop the bleeding, six sixes total 36 and do not. A loss of 4 throws no dice and
  // keeps bleeding.
  const Case cases[] = {
      {"6d6 below ENDURANCE stops it", body_hare, 5, 1, 0},
      {"6d6 above ENDURANCE", body_hare, 5, 6, 1},
      {"loss not above half the ENDURANCE", body_hare, 4, 0, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CreatureRecord& c = harness::put_creature(0, 235, 230, k.body_class);
    c.end = 10;
    c.blood_lost = static_cast<uint8_t>(k.lost_before);
    c.wound_kind[0] = ailment_bite;
    c.wound_bleeding[0] = 1;
    // An unrelated scripted draw comes first, then the 6d6 when they are thrown; left() of 0
    // proves nothing more was drawn.
    harness::ScriptedRandom script(join({draws_giving({{4, 5}}), k.face ? dice(6, k.face) : std::vector<int>{}}));
    EXPECT_EQ(bleeding_turn(0, 235, 230), 0);
    EXPECT_EQ(c.wound_bleeding[0], k.bleeding_after);
    EXPECT_EQ(c.bleeding_total, 1);
    EXPECT_EQ(c.blood_lost, k.lost_before + 1);
    EXPECT_EQ(script.left(), 0);
  }
  // A creature's loss stays at the most its byte holds.
  CreatureRecord& big = harness::put_creature(1, 236, 230, body_bear);
  big.end = 40;
  // 250 plus a bleeding of 9 would pass 255, so the result is held at 255; seed 3 fixes the draws,
  // which are not scripted here.
  big.blood_lost = 250;
  big.wound_kind[0] = ailment_cut;
  big.wound_bleeding[0] = 9;
  seed_random(3);
  bleeding_turn(1, 236, 230);
  EXPECT_EQ(big.blood_lost, 255);
}

TEST_F(Bodies, InjuryPercent) {
  player_record.total_pain = 45;
  EXPECT_EQ(injury_percent(-1), 26);  // 4 / 15
  player_record.endurance = 0;        // a damaged record divides by 1
  // With the divisor taken as 1 the 4 becomes 400 %.
  EXPECT_EQ(injury_percent(-1), 400);
  CreatureRecord& c = harness::put_creature(0, 235, 230, body_hare);
  c.Injury = 100;
  c.end = 10;
  EXPECT_EQ(injury_percent(0), 100);
}

TEST_F(Bodies, CreatureTurnsOfHurtBodies) {
  // Seed 11 fixes every draw of the single turn that CreatureMove gives all five creatures, each
  // on its own square.
  seed_random(11);
  // Above 99 % a creature dies.
  CreatureRecord& dying = harness::put_creature(0, 240, 230, body_hare);
  dying.wound_kind[0] = ailment_bite;
  dying.wound_pain[0] = 100;
  // A bleeder leaves blood where it stands.
  CreatureRecord& bleeder = harness::put_creature(1, 242, 236, body_hare);
  bleeder.end = 30;
  bleeder.wound_kind[0] = ailment_cut;
  bleeder.wound_pain[0] = 2;
  bleeder.wound_bleeding[0] = 6;
  // Endurance 30 always passes the shock test of 3d6.
  CreatureRecord& fainted = harness::put_creature(2, 244, 230, body_hare);
  fainted.end = 30;
  fainted.posture = posture_unconscious;
  CreatureRecord& lying = harness::put_creature(3, 246, 230, body_person);
  lying.posture = posture_lying;
  CreatureRecord& lame = harness::put_creature(4, 248, 230, body_person);
  lame.posture = posture_lying;
  lame.wound_kind[0] = ailment_cut;
  lame.wound_location[0] = location_knee;
  lame.wound_side[0] = side_left;
  lame.wound_pain[0] = 16;
  CreatureMove();
  EXPECT_EQ(dying.state, state_dead);
  EXPECT_NE(find_crdata_entry(entry_blood, 242, 236), -1);
  // The unconscious hare comes round to lying and the lying person gets up, while the person with
  // a knee wound of pain 16 stays down.
  EXPECT_EQ(fainted.posture, posture_lying);
  EXPECT_EQ(lying.posture, posture_upright);
  EXPECT_EQ(lame.posture, posture_lying);
}

TEST_F(Bodies, ThePlayersInjuriesAfterASpentTurn) {
  PlayerRecord& p = player_record;
  // Useless legs: down he goes.
  p.wound_kind[0] = ailment_cut;
  p.wound_location[0] = location_thigh;
  p.wound_side[0] = side_right;
  p.wound_pain[0] = 16;
  p.total_pain = 3;
  injury_death_check();
  // The check recomputes the total from the wounds, so the 3 set before becomes the single wound's
  // 16.
  EXPECT_EQ(p.total_pain, 16);
  EXPECT_EQ(p.posture, posture_lying);
  EXPECT_TRUE(harness::shown("Your legs will not carry you"));
  EXPECT_TRUE(harness::shown("You fall down"));
  // Pain of 100 kills at the next check.
  p.total_pain = 100;
  harness::KeysWhenIdle keys{SDLK_SPACE, SDLK_SPACE, SDLK_SPACE};
  injury_death_check();
  EXPECT_EQ(game_state, game_character_died);
  EXPECT_STREQ(ancestors_table[1].cause, "Your severe injuries tortured you dead.");
}

}  // namespace
