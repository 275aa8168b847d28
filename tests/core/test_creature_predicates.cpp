// The questions asked about live creatures.
#include <gtest/gtest.h>

#include <cstring>

#include "core/actions.h"
#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "support/builders.h"
#include "support/harness.h"

namespace {

// Each test gets a fresh game at noon with no catch-up. Rows are filled through the helpers below,
// so any row a test leaves untouched stays as the fresh game left it.
class Predicates : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};

  void SetUp() override {
    catch_up_value = 0;
    player_record.hour = 12;
  }
  // Body 5 is the default animal. DietsAndBodies passes 7 for a hoofed animal and 21 for a bird.
  static CreatureRecord& animal(int row, int body = 5) { return harness::creature(row, body); }
  static CreatureRecord& person(int row) { return harness::creature(row, body_person); }
};

// Row -1 stands for the player. The player counts as a meat eater but not as an animal. Row 500
// lies past the table and reads as not aggressive.
TEST_F(Predicates, ThePlayerAndRowsOutsideTheTable) {
  EXPECT_EQ(is_pet(-1), 0);
  EXPECT_EQ(is_companion(-1), 0);
  EXPECT_EQ(is_animal(-1), 0);
  EXPECT_EQ(is_meat_eater(-1), 1);
  EXPECT_EQ(is_passive_creature(-1), 0);
  // An unconscious player reports posture 4. The posture is put back to upright afterwards, so
  // later checks see a standing player.
  player_record.posture = posture_unconscious;
  EXPECT_EQ(creature_posture(-1), 4);
  player_record.posture = posture_upright;
  EXPECT_EQ(is_aggressive(500), 0);
  EXPECT_EQ(has_hooves(-1), 0);
}

// An owner of -1 makes an animal a pet, and so does the tied-pet role. A person with the same
// owner is no pet. Temper class 2 makes an animal belong to the player without being a pet.
TEST_F(Predicates, PetsCompanionsAndWhatBelongsToThePlayer) {
  animal(1).OMISTAJA = -1;
  animal(2).role_code = role_tied_pet;
  person(3).OMISTAJA = -1;
  animal(4).temper_class = 2;
  person(5).state = state_waiting_to_join;
  EXPECT_EQ(is_pet(1), 1);
  EXPECT_EQ(is_pet(2), 1) << "leashed";
  EXPECT_EQ(is_pet(3), 0) << "people are no pets";
  EXPECT_EQ(is_pet(4), 0);
  EXPECT_EQ(belongs_to_player(4), 1) << "a domestic animal";
  // Asking this question is not free of effects. A person waiting to join is switched to the
  // normal state and given companion flag 256.
  EXPECT_EQ(is_companion(5), 1);
  EXPECT_EQ(creature_table[5].state, state_normal) << "joined on the first question";
  EXPECT_EQ(creature_table[5].companion_flags & 256, 256);
  EXPECT_EQ(is_companion(6), 0);
}

TEST_F(Predicates, ActiveHours) {
  struct Case {
    int rhythm, state, hour, catch_up, active;
  };
  // Each row holds rhythm, state, hour, catch-up and the expected result. Rhythm 7 at noon is
  // inactive, but it turns active once catch_up_value is 100.
  const Case cases[] = {
      {1, 0, 7, 0, 0},   // a day creature at seven, calm
      {1, 2, 7, 0, 1},   // the same, aggressive
      {1, 8, 12, 0, 1},  // asleep at noon, awake by rhythm
      {0, 0, 12, 0, 0}, {0, 0, 22, 0, 1}, {0, 0, 6, 0, 1},    {0, 0, 7, 0, 0},  {1, 0, 8, 0, 1},
      {2, 0, 19, 0, 0}, {2, 0, 20, 0, 1}, {3, 0, 11, 0, 1},   {3, 0, 12, 0, 0}, {3, 8, 22, 0, 1},
      {4, 0, 3, 0, 1},  {7, 0, 12, 0, 0}, {7, 0, 12, 100, 1},
  };
  // The same row 1 serves every case. Every input is set again each time, so the order of the
  // cases cannot change a result.
  for (const Case& c : cases) {
    CreatureRecord& elk = animal(1);
    elk.daily_rhythm = static_cast<uint8_t>(c.rhythm);
    elk.state = static_cast<uint8_t>(c.state);
    player_record.hour = static_cast<uint8_t>(c.hour);
    catch_up_value = c.catch_up;
    EXPECT_EQ(is_active_hour(1), c.active) << c.rhythm << " " << c.state << " " << c.hour;
  }
}

TEST_F(Predicates, DietsAndBodies) {
  CreatureRecord& wolf = animal(1, 7);
  // A bit in the second diet word alone makes the wolf a meat eater. The hare, with only a
  // first-word bit and meat_eater 0, eats crops for choices 0 and 1 but not for 2.
  wolf.ruokavalio[1] = 0x10000;
  EXPECT_EQ(is_meat_eater(1), 1);
  CreatureRecord& hare = animal(2);
  hare.ruokavalio[0] = 0x200;
  hare.meat_eater = 0;
  EXPECT_EQ(is_meat_eater(2), 0);
  EXPECT_EQ(eats_crops(2, 0), 1);
  EXPECT_EQ(eats_crops(2, 1), 1);
  EXPECT_EQ(eats_crops(2, 2), 0);
  EXPECT_EQ(eats_crops(2, 5), 1) << "other values test both words";
  animal(3).meat_eater = 1;
  EXPECT_EQ(is_meat_eater(3), 1);
  person(4).ruokavalio[0] = 0x2;
  EXPECT_EQ(is_meat_eater(4), 0);
  EXPECT_EQ(eats_crops(4, 0), 0);
  EXPECT_EQ(has_hooves(1), 1);
  animal(5, 21);
  EXPECT_EQ(is_bird(5), 1);
  EXPECT_EQ(can_leave_ground(5), 1);
  EXPECT_EQ(is_ground_animal(5), 0);
  EXPECT_EQ(is_ground_animal(1), 1);
  // Habitat 128 lets a non-bird leave the ground. Row -1 reads current_creature, here with habitat
  // 64.
  animal(6).habitat = 128;
  EXPECT_EQ(can_leave_ground(6), 1);
  current_creature.habitat = 64;
  EXPECT_EQ(can_leave_ground(-1), 1);
}

// Kind 615 stays passive despite Pakene 50, while Pakene 50 alone is not passive. A person needs
// follow_bits 2 to count as passive.
TEST_F(Predicates, PassiveCreatures) {
  animal(1).kind_code = 615;
  animal(1).Pakene = 50;
  animal(2).Pakene = 50;
  animal(3);  // no reactions at all
  person(4);
  person(5).follow_bits = 2;
  EXPECT_EQ(is_passive_creature(1), 1);
  EXPECT_EQ(is_passive_creature(2), 0);
  EXPECT_EQ(is_passive_creature(3), 1);
  EXPECT_EQ(is_passive_creature(4), 0);
  EXPECT_EQ(is_passive_creature(5), 1);
}

// Disposition 2 is recruitable unless the person is at home. Each refusal overwrites
// recruit_refusal_text, so the text is checked right after the call that set it.
TEST_F(Predicates, Recruiting) {
  person(1).disposition = 2;
  person(2).disposition = 2;
  creature_table[2].state = state_at_home;
  person(3).disposition = 4;
  creature_table[3].role_code = role_shaman;
  person(4).disposition = 1;
  person(5).disposition = 3;
  creature_table[5].role_code = role_woman;
  EXPECT_EQ(can_recruit(1), 1);
  EXPECT_EQ(can_recruit(2), 0);
  EXPECT_STREQ(recruit_refusal_text, "I really can't leave from here.");
  EXPECT_EQ(can_recruit(3), 0);
  EXPECT_STREQ(recruit_refusal_text, "No, I'm not interested.");
  EXPECT_EQ(can_recruit(4), 0);
  EXPECT_EQ(can_recruit(5), 0);
}

TEST_F(Predicates, AttitudeAndReactions) {
  // Attitude stops at -500: -400 plus -300 gives -500, and 50 more then gives -450.
  person(1).Moraali = -400;
  adjust_attitude(1, -300);
  EXPECT_EQ(creature_table[1].Moraali, -500);
  adjust_attitude(1, 50);
  EXPECT_EQ(creature_table[1].Moraali, -450);

  NpcReaction reaction{};
  init_npc_reaction(&reaction, 452);
  EXPECT_EQ(reaction.reach, 100);
  EXPECT_EQ(reaction.attitude_change, -5);
  EXPECT_EQ(reaction.third_value, 100);
  const char* name = action_name(452);
  EXPECT_STREQ(reaction.name, name[0] ? name : "act like you lived here");
  // Action 10000 yields reach 0, change -100 and third value 0.
  init_npc_reaction(&reaction, 10000);
  EXPECT_EQ(reaction.reach, 0);
  EXPECT_EQ(reaction.attitude_change, -100);
  EXPECT_EQ(reaction.third_value, 0);

  // A value of 71 in slot 3 marks a skilled fighter, while 70 in slot 0 does not.
  person(2).weapon_skill_values[3] = 71;
  EXPECT_EQ(is_skilled_fighter(2), 1);
  person(3).weapon_skill_values[0] = 70;
  EXPECT_EQ(is_skilled_fighter(3), 0);
}

}  // namespace
