// How creatures are named and described to the player.
#include <gtest/gtest.h>

#include <string>

#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/draw.h"
#include "screen/prompts.h"
#include "screen/screen_fixture.h"
#include "support/builders.h"
#include "support/harness.h"

namespace {

// Each test starts from a fresh game that only records outward effects, and copies the messages
// game file before any name is built.
struct CreatureNames : ::testing::Test {
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override { harness::copy_game_file("messages"); }
  // Fills row `row` through harness::creature with the given body, then sets the kind name, the
  // personal name (empty by default) and name_bits, and returns the record so a test can set more
  // fields on it.
  CreatureRecord& someone(int row, int body, const char* kind, const char* personal = "", int bits = 0) {
    CreatureRecord& c = harness::creature(row, body);
    copy_text(c.kind_name, sizeof c.kind_name, kind);
    copy_text(c.personal_name, sizeof c.personal_name, personal);
    c.name_bits = static_cast<uint8_t>(bits);
    return c;
  }
};

// The table pins how flags and name_bits combine. An unnamed fox gets "the" only with flag 2. A
// dog with bits 2 shows its bare name unless flag 4 asks for the kind ("dog called Rekku"), and 6
// adds "the" as well. A person with bits 1 gets "Aino the Kaumolais Maiden" only under flag 4, and
// flag 1 turns any person into "human". Animal kinds come out lower-cased, while a person's kind
// keeps its capitals.
TEST_F(CreatureNames, FormsByFlagsAndNameBits) {
  struct Case {
    int body;
    const char* kind;
    const char* personal;
    int bits, flags;
    const char* expected;
  };
  const Case cases[] = {
      {body_fox, "Fox", "", 0, 0, "fox"},
      {body_fox, "Fox", "", 0, 4, "fox"},
      {body_fox, "Fox", "", 0, 2, "the fox"},
      {body_fox, "Fox", "", 0, 1, "fox"},
      {body_dog, "Dog", "Rekku", 2, 0, "Rekku"},
      {body_dog, "Dog", "Rekku", 2, 2, "Rekku"},
      {body_dog, "Dog", "Rekku", 2, 4, "dog called Rekku"},
      {body_dog, "Dog", "Rekku", 2, 6, "the dog called Rekku"},
      {body_person, "Kaumolais Maiden", "Aino", 1, 4, "Aino the Kaumolais Maiden"},
      {body_person, "Kaumolais Maiden", "Aino", 1, 0, "Aino"},
      {body_person, "Kaumolais Maiden", "Aino", 1, 2, "Aino"},
      {body_person, "Kaumolais Maiden", "Aino", 1, 6, "Aino"},
      {body_person, "Kaumolais Maiden", "Aino", 1, 1, "human"},
      {body_person, "Kaumolais Maiden", "Aino", 0, 2, "the Kaumolais Maiden"},
      {body_person, "Aino' the Kaumolais Maiden", "Aino", 0, 4, "Aino the Kaumolais Maiden"},
  };
  for (const Case& c : cases) {
    someone(0, c.body, c.kind, c.personal, c.bits);
    EXPECT_STREQ(creature_name(0, c.flags), c.expected) << c.kind << " flags " << c.flags;
  }
  // A negative row has no record to name, yet flag 4 still yields "human".
  EXPECT_STREQ(creature_name(-1, 4), "human");
}

// Size words come from comparing Paino with Keskip. State words come before injury words, the
// party note goes last, and a dead creature keeps only its size word: no state, no wound and no
// tree text.
TEST_F(CreatureNames, LookLineWordsAndTheirOrder) {
  struct Case {
    float weight;
    int state, injury, movement;
    bool party;
    const char* expected;
  };
  const Case cases[] = {
      {0.3f, state_normal, 0, mover_ground, false, "small squirrel"},
      {0.5f, state_normal, 0, mover_ground, false, "big squirrel"},
      {0.4f, state_normal, 0, mover_ground, false, "squirrel"},
      {0.4f, state_normal, 0, mover_in_tree, false, "squirrel up in a tree"},
      {0.4f, state_asleep, 30, mover_ground, true, "sleeping, badly wounded squirrel - in your party"},
      {0.4f, state_escaping, 5, mover_ground, false, "fleeing, lightly wounded squirrel"},
      {0.3f, state_dead, 30, mover_in_tree, false, "small squirrel"},
  };
  for (const Case& c : cases) {
    CreatureRecord& s = someone(2, body_rodent, "Squirrel");
    // With Keskip fixed at 0.4, the weights 0.3 and 0.5 fall on either side of it, while 0.4
    // itself gives no size word.
    s.Keskip = 0.4f;
    s.Paino = c.weight;
    s.state = static_cast<uint8_t>(c.state);
    s.Injury = static_cast<uint8_t>(c.injury);
    // With end fixed at 5, only Injury differs between the wounded cases: 30 reads "badly wounded"
    // and 5 reads "lightly wounded".
    s.end = 5;
    s.movement_type = c.movement;
    s.companion_flags = c.party ? companion_bit : 0;
    EXPECT_STREQ(creature_look_line(2, 0), c.expected);
  }
}

// Fatigue stands for the weight at death and Paino for the weight now. For example, 100 down to 84
// gives 16 ("partially") and 85 gives 15 ("slightly"), so the two words part between 15 and 16. A
// weight of 0 at death gives 0 instead of a division. For the peasant, 20 of 70 is 28.6, which is
// expected as 29.
TEST_F(CreatureNames, CarcassesByTheShareEaten) {
  struct Case {
    int body;
    const char* kind;
    float at_death, now;
    int eaten;
    const char* expected;
  };
  const Case cases[] = {
      {body_deer, "Elk", 100, 84, 16, "partially eaten elk carcass"},
      {body_deer, "Elk", 100, 85, 15, "slightly eaten elk carcass"},
      {body_deer, "Elk", 100, 20, 80, "largely eaten elk carcass"},
      {body_deer, "Elk", 100, 100, 0, "elk carcass"},
      {body_deer, "Elk", 0, 0.5f, 0, "elk carcass"},  // no weight at death: nothing to divide
      {body_person, "Kaumolais peasant", 70, 50, 29, "Dead Kaumolais peasant"},
  };
  for (const Case& c : cases) {
    CreatureRecord& d = someone(4, c.body, c.kind);
    d.state = state_dead;
    d.Fatigue = c.at_death;
    d.Paino = c.now;
    EXPECT_EQ(percent_eaten(4), c.eaten) << c.kind << " " << c.now;
    std::string name = dead_creature_name(4);
    // Only the end of the name is compared, because the person's share word goes before "Dead" and
    // is checked in full just below.
    EXPECT_EQ(name.substr(name.size() - std::string(c.expected).size()), c.expected);
    if (c.eaten == 29) {
      EXPECT_EQ(name, std::string("partially eaten ") + c.expected);
    }
  }
  // A record not marked dead reports 0, even though its weight has fallen to half of Fatigue.
  CreatureRecord& living = someone(5, body_deer, "Elk");
  living.Fatigue = 100;
  living.Paino = 50;
  living.current_x = 3;
  EXPECT_EQ(percent_eaten(5), 0);
}

// The truegfx game file is copied before the screen fixture's own setup runs, so it is already in
// place when that setup starts.
class LookPage : public ScreenTest {
  void SetUp() override {
    harness::copy_game_file("truegfx");
    ScreenTest::SetUp();
  }
};

// The target lies 8 squares left, then right, of the player, so mark_x is 18*8+231 = 375 on the
// right side and 231-144 = 87 on the left.
TEST_F(LookPage, OnTheRightHalfItOpensToTheLeft) {
  harness::copy_game_file("messages");
  player_x = 30;
  player_y = 30;
  for (int side : {-1, 1}) {
    // The screen is cleared to 0 before each side, so the pixel counts only see that side's page.
    fill_rect(0, 0, screen_width - 1, screen_height - 1, 0);
    CreatureRecord& peasant = harness::creature(1, body_person);
    copy_text(peasant.kind_name, sizeof peasant.kind_name, "Kaumolais peasant");
    peasant.state = state_asleep;
    // Worn and carried objects give the page content to draw, including a stack of 12 arrows.
    peasant.worn_ids[0] = harness::unique_object(0, category_clothing, "Leather shoes");
    peasant.worn_ids[3] = harness::unique_object(1, category_clothing, "Woollen tunic");
    peasant.carried_ids[0] = harness::unique_object(2, category_weapon, "Arrow");
    peasant.carried_counts[0] = 12;
    target_square = {player_x + side * 8, player_y};
    int mark_x = 18 * (target_square.x - player_x) + 231;
    // A space key press is queued before describe_creature, so the page finds a key already
    // waiting.
    harness::push_key(SDLK_SPACE);
    describe_creature(1);
    if (side > 0) {
      harness::save_screen_bmp(std::string(TARNVELD_BINARY_DIR) + "/screenshots/look_page_right.bmp");
      // On the right side, every pixel from 20 columns past the mark to the screen edge must stay
      // 0, while the 300 columns left of the mark must hold drawing: the page opened leftwards.
      EXPECT_EQ(count_pixels(0, mark_x + 20, 0, screen_width - 1, screen_height - 1),
                (screen_width - mark_x - 20) * screen_height);
      EXPECT_LT(count_pixels(0, mark_x - 300, 0, mark_x - 1, screen_height - 1), (300) * screen_height);
    } else {
      // On the left side, the 300 columns from 20 past the mark must hold drawing instead.
      EXPECT_LT(count_pixels(0, mark_x + 20, 0, mark_x + 319, screen_height - 1), 300 * screen_height);
    }
  }
}

}  // namespace
