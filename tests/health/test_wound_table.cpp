// The ailment slots: hit locations, body-part names, adding and healing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"

namespace {

// Each case scripts just the draws random_hit_location should take: a draw of n out of 100 is the
// roll n + 1, and a draw out of 2 picks the side of a paired location, 0 right and 1 left. For
// "head r 87" the draw 86 gives roll 87, a hip band of zone_head, and the draw 0 of 2 gives
// side_right; the unpaired skull takes no side draw.
TEST(HitLocation, BandsAdjustmentsAndSides) {
  harness::FreshGame game(harness::Outward::recorded_only);
  struct Case {
    const char* what;
    int zone;
    int who;  // -1 the player, else row 0 with the body class
    int body_class;
    harness::Draws draws;
    int location;
    int side;
  };
  using harness::draws_giving;
  // The body-class cases remap row 0's locations: a limbless body's roll 31 of zone_head becomes
  // the skull and its roll 91 of zone_body the abdomen; a bird's roll 81 of zone_legs becomes a
  // paired knee, its roll 41 the abdomen and its upper-arm roll 21 the thorax; roll 85 of
  // zone_body is the groin for a person but the abdomen for a wolf. In zone_legs the rolls 97 and
  // 100 are thrown away and the third, roll 27, is the groin.
  const Case cases[] = {
      {"head r 87", zone_head, -1, 0, draws_giving({{86, 100}, {0, 2}}), location_hip, side_right},
      {"head r 99", zone_head, -1, 0, draws_giving({{98, 100}, {1, 2}}), location_hip, side_left},
      {"head r 100", zone_head, -1, 0, draws_giving({{99, 100}, {1, 2}}), location_hip, side_left},
      {"arms r 3", zone_arms, -1, 0, draws_giving({{2, 100}, {0, 2}}), location_hip, side_right},
      {"head r 16 unpaired", zone_head, -1, 0, draws_giving({{15, 100}}), location_skull, side_none},
      {"legs draw again above 95", zone_legs, -1, 0, draws_giving({{96, 100}, {99, 100}, {26, 100}}), location_groin,
       side_none},
      {"exact groin", zone_exact, location_groin, 0, {}, location_groin, side_none},
      {"exact thigh", zone_exact, location_thigh, 0, draws_giving({{1, 2}}), location_thigh, side_left},
      {"limbless neck", zone_head, 0, body_limbless, draws_giving({{30, 100}}), location_skull, side_none},
      {"limbless thigh", zone_body, 0, body_limbless, draws_giving({{90, 100}}), location_abdomen, side_none},
      {"bird calf", zone_legs, 0, body_bird, draws_giving({{80, 100}, {0, 2}}), location_knee, side_right},
      {"bird thigh", zone_legs, 0, body_bird, draws_giving({{40, 100}}), location_abdomen, side_none},
      {"bird upper arm", zone_body, 0, body_bird, draws_giving({{20, 100}}), location_thorax, side_none},
      {"wolf groin", zone_body, 0, body_wolf, draws_giving({{84, 100}}), location_abdomen, side_none},
      {"person groin", zone_body, 0, body_person, draws_giving({{84, 100}}), location_groin, side_none},
  };
  // With zone_exact the who field carries the location itself, so "exact groin" rolls nothing and
  // "exact thigh" takes only the side draw.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Row 0 gets each case's body class, 0 in the player cases, so no case keeps the previous
    // case's body.
    creature_table[0].body_class = static_cast<uint8_t>(k.body_class);
    harness::ScriptedRandom script(k.draws);
    EXPECT_EQ(random_hit_location(k.zone, k.who), k.location);
    // The side lands in two globals that must agree, side_none for an unpaired location.
    EXPECT_EQ(last_hit_side, k.side);
    EXPECT_EQ(last_hit_side_word, k.side);
    // No draw may be left over, which shows that an unpaired location took no side draw and that
    // the legs case used all three rolls.
    EXPECT_EQ(script.left(), 0);
  }
}

// Each edge between two bands of a zone, from both sides: the roll r (1..100)
// of the edge's last number, and the one after it.
TEST(HitLocation, EveryBandEdgeOfEveryZone) {
  // Read down a zone, the edges give its bands; in zone_head skull is 1 to 16, eye 17 to 20, and
  // the hip returns at 87 and again at 99 to 100.
  harness::FreshGame game(harness::Outward::recorded_only);
  struct Edge {
    int zone;
    int r;          // the last roll of the lower band
    int below, at;  // the location at r and at r + 1
  };
  // clang-format off
  const Edge edges[] = {
      {zone_head,  16, location_skull,     location_eye},
      {zone_head,  20, location_eye,       location_face},
      {zone_head,  27, location_face,      location_neck},
      {zone_head,  43, location_neck,      location_shoulder},
      {zone_head,  75, location_shoulder,  location_upper_arm},
      {zone_head,  79, location_upper_arm, location_elbow},
      {zone_head,  81, location_elbow,     location_forearm},
      {zone_head,  86, location_forearm,   location_hip},
      {zone_head,  87, location_hip,       location_hand},
      {zone_head,  93, location_hand,      location_thorax},
      {zone_head,  97, location_thorax,    location_abdomen},
      {zone_head,  98, location_abdomen,   location_hip},
      {zone_arms,   1, location_skull,     location_eye},
      {zone_arms,   2, location_eye,       location_hip},
      {zone_arms,   3, location_hip,       location_face},
      {zone_arms,   5, location_face,      location_neck},
      {zone_arms,   7, location_neck,      location_shoulder},
      {zone_arms,  21, location_shoulder,  location_upper_arm},
      {zone_arms,  33, location_upper_arm, location_elbow},
      {zone_arms,  39, location_elbow,     location_forearm},
      {zone_arms,  69, location_forearm,   location_hand},
      {zone_arms,  89, location_hand,      location_upper_arm},
      {zone_arms,  95, location_upper_arm, location_thorax},
      {zone_arms,  97, location_thorax,    location_abdomen},
      {zone_arms,  98, location_abdomen,   location_hip},
      {zone_body,   2, location_skull,     location_eye},
      {zone_body,   4, location_eye,       location_face},
      {zone_body,   6, location_face,      location_neck},
      {zone_body,   8, location_neck,      location_shoulder},
      {zone_body,  16, location_shoulder,  location_upper_arm},
      {zone_body,  24, location_upper_arm, location_elbow},
      {zone_body,  28, location_elbow,     location_forearm},
      {zone_body,  32, location_forearm,   location_hand},
      {zone_body,  34, location_hand,      location_shoulder},
      {zone_body,  39, location_shoulder,  location_thorax},
      {zone_body,  55, location_thorax,    location_abdomen},
      {zone_body,  67, location_abdomen,   location_hip},
      {zone_body,  84, location_hip,       location_groin},
      {zone_body,  85, location_groin,     location_hip},
      {zone_body,  86, location_hip,       location_thigh},
      {zone_body,  95, location_thigh,     location_knee},
      {zone_body,  97, location_knee,      location_calf},
      {zone_legs,   2, location_forearm,   location_hand},
      {zone_legs,   4, location_hand,      location_thorax},
      {zone_legs,   6, location_thorax,    location_abdomen},
      {zone_legs,  11, location_abdomen,   location_hip},
      {zone_legs,  25, location_hip,       location_groin},
      {zone_legs,  28, location_groin,     location_hip},
      {zone_legs,  32, location_hip,       location_thigh},
      {zone_legs,  63, location_thigh,     location_knee},
      {zone_legs,  75, location_knee,      location_calf},
      {zone_legs,  89, location_calf,      location_foot},
  };
  // clang-format on
  for (const Edge& e : edges) {
    // Side 0 tests the last roll of the lower band and side 1 the first of the upper, so the
    // zone_head edge 16 checks roll 16 (skull) and roll 17 (eye).
    for (int side = 0; side < 2; ++side) {
      const int r = e.r + side;
      SCOPED_TRACE("zone " + std::to_string(e.zone) + ", r " + std::to_string(r));
      // The side's draw is there for a paired location and left for any other.
      harness::ScriptedRandom script(harness::draws_giving({{r - 1, 100}, {0, 2}}));
      // The draw r - 1 out of 100 is the roll r, e.g. draw 15 for roll 16.
      EXPECT_EQ(random_hit_location(e.zone, -1), side == 0 ? e.below : e.at);
    }
  }
}

// With hit_location_given at 1 the first argument is taken as the aimed location itself, here the
// knee with one side draw, and the call sets the flag back to 0; the next call with zone_head
// rolls again, draw 0 giving roll 1, the skull.
TEST(HitLocation, AnAimedLocationIsTakenOnce) {
  harness::FreshGame game(harness::Outward::recorded_only);
  hit_location_given = 1;
  {
    // The braces end this script before the next is made, so each call sees only its own draws.
    harness::ScriptedRandom script(harness::draws_giving({{0, 2}}));
    EXPECT_EQ(random_hit_location(location_knee, -1), location_knee);
  }
  EXPECT_EQ(hit_location_given, 0);
  harness::ScriptedRandom script(harness::draws_giving({{0, 100}}));
  EXPECT_EQ(random_hit_location(zone_head, -1), location_skull);
}

TEST(BodyPartName, EachBodyNamesItsOwnParts) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::copy_game_file("messages");
  struct Case {
    int body_class;  // 0 the player
    int location;
    const char* name;
  };
  const Case cases[] = {
      {0, location_upper_arm, "upper arm"}, {body_wolf, location_hand, "paw"},
      {body_deer, location_foot, "hoof"},   {body_bird, location_forearm, "wing"},
      {body_bird, location_calf, "shank"},  {body_wolf, location_thigh, "hind leg"},
      {body_person, location_hand, "hand"},
  };
  for (const Case& k : cases) {
    creature_table[0].body_class = static_cast<uint8_t>(k.body_class);
    // The second argument is -1 for the player, whose upper arm keeps its plain name, or creature
    // row 0, whose body class picks the names: a wolf's hand is a paw and its thigh a hind leg, a
    // deer's foot a hoof, a bird's forearm a wing and its calf a shank.
    EXPECT_STREQ(body_part_name(k.location, k.body_class ? 0 : -1), k.name) << k.body_class << " " << k.location;
  }
}

// Writes one slot of the player's wound arrays with severity 1; total_pain and blood_loss are left
// alone, so each test sets them to match.
void fill_slot(int slot, int kind, int location, int side, int pain, int bleeding, int state) {
  PlayerRecord& p = player_record;
  p.wound_kind[slot] = static_cast<uint8_t>(kind);
  p.wound_location[slot] = static_cast<uint8_t>(location);
  p.wound_side[slot] = static_cast<uint8_t>(side);
  p.wound_severity[slot] = 1;
  p.wound_pain[slot] = static_cast<uint8_t>(pain);
  p.wound_bleeding[slot] = static_cast<uint8_t>(bleeding);
  p.wound_state[slot] = static_cast<uint8_t>(state);
}

// Slot 0's influenza is met before the free slot 1, so the second influenza's pain 4 joins it, 5 +
// 4 = 9, and total_pain follows from 5 to 9.
TEST(AddWound, FindsItsSlot) {
  harness::FreshGame game(harness::Outward::recorded_only);
  PlayerRecord& p = player_record;

  // A second influenza adds to its slot while no free slot comes first.
  fill_slot(0, ailment_influenza, 0, side_none, 5, 0, 2);
  p.total_pain = 5;
  add_wound(4, 0, 1, 0, ailment_influenza);
  EXPECT_EQ(p.wound_pain[0], 9);
  EXPECT_EQ(p.wound_kind[1], ailment_free);
  EXPECT_EQ(p.total_pain, 9);

  // With a free slot before it the new case takes the free slot.
  fill_slot(0, ailment_free, 0, 0, 0, 0, 0);
  fill_slot(1, ailment_influenza, 0, side_none, 5, 0, 2);
  add_wound(4, 0, 3, 0, ailment_influenza);
  EXPECT_EQ(p.wound_kind[0], ailment_influenza);
  EXPECT_EQ(p.wound_pain[0], 4);
  EXPECT_EQ(p.wound_state[0], 3);
  EXPECT_EQ(p.wound_pain[1], 5);
}

// Aspect 6 is frost. Pain 3 on a hand already at 6 changes neither the slot nor total_pain; pain
// 10 lifts the slot to 10 and severity 2, total_pain by the difference from 6 to 10, and opens no
// second slot.
TEST(AddWound, DeeperFrostRaisesTheSlotMilderChangesNothing) {
  harness::FreshGame game(harness::Outward::recorded_only);
  PlayerRecord& p = player_record;
  fill_slot(0, ailment_frost, location_hand, side_left, 6, 0, 0);
  p.total_pain = 6;
  // add_wound takes the side from last_hit_side, which must match slot 0's left for the frosts to
  // meet in one slot.
  last_hit_side = side_left;
  add_wound(3, location_hand, 1, 0, 6);
  EXPECT_EQ(p.wound_pain[0], 6);
  EXPECT_EQ(p.wound_severity[0], 1);
  EXPECT_EQ(p.total_pain, 6);
  add_wound(10, location_hand, 2, 0, 6);
  EXPECT_EQ(p.wound_pain[0], 10);
  EXPECT_EQ(p.wound_severity[0], 2);
  EXPECT_EQ(p.total_pain, 10);
  EXPECT_EQ(p.wound_kind[1], ailment_free);
  // The other hand is another slot.
  last_hit_side = side_right;
  add_wound(3, location_hand, 1, 0, 6);
  EXPECT_EQ(p.wound_kind[1], ailment_frost);
  EXPECT_EQ(p.wound_side[1], side_right);
}

// With every slot taken, the new cut lands in slot 19 and slot 18 keeps its blunt wound. The
// expected pain 7 and bleeding 3 are the old slot's 2 and 1 plus the new 5 and 2, while total_pain
// rises by 5, 40 to 45, and blood_loss by 2.
TEST(AddWound, AFullTableOverwritesTheLastSlot) {
  harness::FreshGame game(harness::Outward::recorded_only);
  PlayerRecord& p = player_record;
  for (int i = 0; i < wound_slot_count; ++i) fill_slot(i, ailment_blunt, location_thorax, side_none, 2, 1, 1);
  p.total_pain = 40;
  p.blood_loss = 0;
  last_hit_side = side_right;
  add_wound(5, location_knee, 0, 2, 2);
  EXPECT_EQ(p.wound_kind[19], ailment_cut);
  EXPECT_EQ(p.wound_location[19], location_knee);
  EXPECT_EQ(p.wound_side[19], side_right);
  EXPECT_EQ(p.wound_severity[19], 1);
  EXPECT_EQ(p.wound_pain[19], 7);
  EXPECT_EQ(p.wound_bleeding[19], 3);
  EXPECT_EQ(p.total_pain, 45);
  EXPECT_EQ(p.blood_loss, 2);
  EXPECT_EQ(p.wound_kind[18], ailment_blunt);
}

// Aspects 0 to 7 map to the listed kinds, aspect 7 to code 7, each in the slot of its number; the
// location alternates so that aspects 0 and 1, both blunt, open two slots instead of meeting in
// one.
TEST(AddWound, AspectsGiveKinds) {
  harness::FreshGame game(harness::Outward::recorded_only);
  const int kinds[] = {ailment_blunt,    ailment_blunt, ailment_cut,   ailment_bite,
                       ailment_puncture, ailment_burn,  ailment_frost, 7};
  for (int aspect = 0; aspect < 8; ++aspect) {
    add_wound(1, location_face + aspect % 2, 1, 0, aspect);
    EXPECT_EQ(player_record.wound_kind[aspect], kinds[aspect]) << aspect;
  }
}

// heal_wound takes the amount off the slot's pain and total_pain: 5 - 2 leaves 3 and the slot
// kept. An amount beyond the pain, 9 against 5, frees it with total_pain 0, and state 0 frees it
// even with pain left, total_pain 4. A freed slot's bleeding 2 comes off blood_loss, 10 to 8, and
// its herb treatment is cleared.
TEST(HealWound, BeyondThePainOrWithoutPrognosisFreesTheSlot) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::copy_game_file("messages");
  PlayerRecord& p = player_record;
  struct Case {
    int pain, state, amount;
    int pain_after;
    bool freed;
  };
  const Case cases[] = {{5, 3, 2, 3, false}, {5, 3, 9, 0, true}, {5, 0, 1, 4, true}};
  for (const Case& k : cases) {
    fill_slot(2, ailment_cut, location_thigh, side_left, k.pain, 2, k.state);
    p.wound_herb_treatment[2] = 7;
    p.total_pain = k.pain;
    p.blood_loss = 10;
    heal_wound(2, k.amount);
    EXPECT_EQ(p.total_pain, k.pain_after);
    EXPECT_EQ(p.wound_kind[2] == ailment_free, k.freed);
    EXPECT_EQ(p.wound_bleeding[2], k.freed ? 0 : 2);
    EXPECT_EQ(p.blood_loss, k.freed ? 8 : 10);
    EXPECT_EQ(p.wound_herb_treatment[2], k.freed ? 0 : 7);
  }
  EXPECT_TRUE(harness::shown("Shallow cut in left thigh has fully healed!"));
}

// ailment_name takes kind, location, severity and side: a cut of severity 3 is deep and a blunt
// wound of 2 a fracture. wound_description gives a slot's short form, -1 for the player or a
// creature row: "Hallucinating", "Vague ailment" for the unknown kind 40, and "(bleeding)" on a
// bleeding slot.
TEST(WoundTexts, NamesDiseasesAndWounds) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::copy_game_file("messages");
  EXPECT_STREQ(ailment_name(ailment_hallucination, 0, 1, 3), "Nausea and altered consciousness");
  EXPECT_STREQ(ailment_name(ailment_cut, location_thigh, 3, side_right), "Deep cut in right thigh");
  EXPECT_STREQ(ailment_name(ailment_blunt, location_neck, 2, side_none), "Fracture in neck");
  fill_slot(0, ailment_hallucination, 0, side_none, 1, 0, 1);
  fill_slot(1, 40, 0, side_none, 1, 0, 1);
  fill_slot(2, ailment_bite, location_calf, side_left, 1, 2, 1);
  EXPECT_STREQ(wound_description(-1, 0), "Hallucinating");
  EXPECT_STREQ(wound_description(-1, 1), "Vague ailment");
  EXPECT_STREQ(wound_description(-1, 2), "Shallow tear in left calf (bleeding)");
  CreatureRecord& c = creature_table[3];
  c.body_class = body_wolf;
  c.wound_kind[0] = ailment_cut;
  c.wound_severity[0] = 2;
  c.wound_location[0] = location_foot;
  c.wound_side[0] = side_right;
  // A creature's wound takes its body's part names, the wolf's foot being its paw, and severity 2
  // names the cut serious.
  EXPECT_STREQ(wound_description(3, 0), "Serious cut in right paw");
  EXPECT_EQ(read_wound(3, 0).state, 4);
}

}  // namespace
