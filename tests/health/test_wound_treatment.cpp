// Treating the player's wounds: the methods each wound still needs, the
// materials they take, herbs that suit the wound and the new prognosis.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cooking_fixture.h"
#include "core/debug_console.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "health/treatment_codes.h"
#include "health/wound_codes.h"
#include "screen/choice_menu.h"
#include "screen/logs.h"
#include "support/scripted_random.h"

namespace {

// Adds GAME.NFO to the cooking fixture's files; the helpers put one wound in the player's slot 0
// and build the bandage and herbs a treatment uses.
class Treatment : public CookingFixture {
 protected:
  void SetUp() override {
    CookingFixture::SetUp();
    harness::copy_game_file("GAME.NFO");
  }
  // The player's slot 0 holds the wound.
  static void wound(int kind, int severity, int bleeding = 0, int location = location_thigh) {
    player_record.wound_kind[0] = static_cast<uint8_t>(kind);
    player_record.wound_severity[0] = static_cast<uint8_t>(severity);
    player_record.wound_bleeding[0] = static_cast<uint8_t>(bleeding);
    player_record.wound_location[0] = static_cast<uint8_t>(location);
    player_record.wound_side[0] = side_right;
    player_record.wound_pain[0] = 5;
    player_record.wound_state[0] = prognosis_average;
    player_record.blood_loss = 0;
    player_record.endurance = 15;  // a bleeding body that lasts the few minutes
  }
  // The keys of the treatment menu's choices, in order.
  static std::string menu_keys() {
    std::string keys;
    for (int i = 0; i < choice_menu.count; ++i)
      if (choice_menu.entries[i].key > 0) keys += static_cast<char>(choice_menu.entries[i].key);
    return keys;
  }
  static void physician(int value) {
    std::strcpy(player_record.skill_names[0], "PHYSICIAN");
    player_record.skill_values[0] = static_cast<uint8_t>(value);
  }
  static int bandage(int row) { return thing(row, category_tool, "Linen bandage", 0.1f); }
  // Herbs are food of type type_herbs; their effect bits are the bits herbal_treatment_needs
  // masks, so 1 << 13 suits a dressing.
  static int herbs(int row, int effects) {
    const int id = thing(row, category_food, "Yarrow leaves", 0.2f);
    unique_object_table[row].ESINE = type_herbs;
    unique_object_table[row].Yrttivaikutus = effects;
    return id;
  }
};

// B stops the blood, C cleans, D dresses, S splints and W warms, with ? last. A bleeding cut
// offers only B, a method already in wound_treatment_bits drops out so a cleaned cut shows only D,
// and the dressed grievous cut's remaining need has no method to offer.
TEST_F(Treatment, TheMenuOffersWhatTheWoundStillNeeds) {
  struct Case {
    const char* what;
    int kind, severity, bleeding, applied;
    std::string keys;
  };
  const Case cases[] = {
      {"a bleeding cut: only stopping the blood", ailment_cut, 1, 3, 0, "B?"},
      {"a minor cut: clean and dress", ailment_cut, 1, 0, 0, "CD?"},
      {"a minor cut once cleaned", ailment_cut, 1, 0, treatment_need_clean, "D?"},
      {"a grievous cut dressed: nothing left but the information", ailment_cut, 3, 0, treatment_need_dress, "?"},
      {"a fracture: a splint", ailment_blunt, 2, 0, 0, "S?"},
      {"a serious burn: clean before the compress", ailment_burn, 2, 0, 0, "CA?"},
      {"frostbite: warming", ailment_frost, 2, 0, 0, "W?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wound(c.kind, c.severity, c.bleeding);
    player_record.wound_treatment_bits[0] = c.applied;
    // ESC at the first idle moment closes the menu with nothing chosen.
    harness::KeysWhenIdle keys({SDLK_ESCAPE});
    treat_wound(0);
    EXPECT_EQ(menu_keys(), c.keys);
    EXPECT_STREQ(choice_menu.entries[choice_menu.count - 1].topic, "WOUND TREATMENT");
    EXPECT_EQ(player_record.wound_treatment_bits[0], c.applied) << "ESC treats nothing";
  }
}

TEST_F(Treatment, NothingToChooseSaysWhy) {
  struct Case {
    const char* what;
    int kind, severity, applied;
    const char* said;
  };
  const Case cases[] = {
      {"a cut cleaned and dressed today", ailment_cut, 1, treatment_need_clean | treatment_need_dress,
       "done all you can"},
      {"influenza", ailment_influenza, 1, 0, "!There is no external treatment for influenza!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::forget_shown();
    wound(c.kind, c.severity);
    player_record.wound_treatment_bits[0] = c.applied;
    // The menu is emptied first, so a count of 0 shows treat_wound built none and only said why.
    choice_clear();
    treat_wound(0);
    EXPECT_TRUE(harness::shown(c.said));
    EXPECT_EQ(choice_menu.count, 0) << "no menu";
  }
}

// needed_treatments gives a mask of needs and count_bits16 the number of methods in it, counting
// only bits 0 to 15. Kind 7 is no known kind and needs nothing; treatment_name falls back to
// "Treat the wound" for code 9.
TEST(TreatmentNeeds, ByKindAndSeverity) {
  struct Case {
    int kind, severity, needs, methods;
  };
  const Case cases[] = {
      {ailment_blunt, 1, treatment_need_compress, 1},
      {ailment_blunt, 3, treatment_need_dress | treatment_need_beyond_methods, 2},
      {ailment_cut, 0, treatment_need_clean | treatment_need_dress, 2},
      {ailment_bite, 2, treatment_need_dress | treatment_need_beyond_methods, 2},
      {ailment_puncture, 3, treatment_need_dress | treatment_need_beyond_methods, 2},
      {ailment_burn, 3, treatment_need_compress | treatment_need_dress, 2},
      {ailment_frost, 3, treatment_need_warm_up, 1},
      {ailment_plague, 2, treatment_need_none_external, 1},
      {7, 1, 0, 0},  // no such kind: a damaged save
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind * 10 + c.severity);
    EXPECT_EQ(needed_treatments(c.kind, c.severity), c.needs);
    EXPECT_EQ(count_bits16(static_cast<uint32_t>(c.needs)), c.methods);
  }
  EXPECT_EQ(count_bits16(0xffff0000u), 0) << "only the low sixteen bits count";
  EXPECT_STREQ(treatment_name(treatment_splint), "Splint the fractured bone");
  EXPECT_STREQ(treatment_name(9), "Treat the wound");
}

// The masks are herb effect bits: bit 11 alone while bleeding, bits 12, 20 and 21 for cleaning, 11
// to 13 for dressing, none for a disease such as nausea.
TEST_F(Treatment, HerbsThatSuitTheMethod) {
  struct Case {
    const char* what;
    int bleeding, kind, method, mask;
  };
  const Case cases[] = {
      {"bleeding: astringent", 2, ailment_cut, treatment_stop_bleeding, 1 << 11},
      {"cleaning", 0, ailment_cut, treatment_clean, (1 << 12) | (1 << 20) | (1 << 21)},
      {"dressing", 0, ailment_cut, treatment_dress, (1 << 11) | (1 << 12) | (1 << 13)},
      {"a disease", 0, ailment_nausea, treatment_dress, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    wound(c.kind, 1, c.bleeding);
    EXPECT_EQ(herbal_treatment_needs(0, c.method), c.mask);
  }
}

// A prognosis that opens the wound is not stored: the state stays prognosis_average and bleeding
// becomes 2. Every other state is stored with its message; wound() resets bleeding to 0 each case.
TEST_F(Treatment, TheNewPrognosisIsShownAndKept) {
  struct Case {
    int state;
    const char* said;
    int kept_state, bleeding;
  };
  const Case cases[] = {
      {prognosis_opens_bleeding_badly, "to start bleeding", prognosis_average, 2},
      {prognosis_very_serious, "looks very serious", prognosis_very_serious, 0},
      {prognosis_average_slow, "neither good nor bad", prognosis_average_slow, 0},
      {prognosis_good, "looks good", prognosis_good, 0},
      {prognosis_healing, "looks very good", prognosis_healing, 0},
      {prognosis_uncertain, "looks bad", prognosis_uncertain, 0},
      {prognosis_opens_bleeding, "!The treatment causes the shallow cut in right thigh", prognosis_average, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    harness::forget_shown();
    wound(ailment_cut, 1);
    show_treatment_result(0, c.state);
    EXPECT_TRUE(harness::shown(c.said));
    EXPECT_EQ(player_record.wound_state[0], c.kept_state);
    EXPECT_EQ(player_record.wound_bleeding[0], c.bleeding);
  }
}

// A dressing with herbs: herbs that suit the wound add 25 to the check (the
// debug line of the check shows its bonus); herbs of no use add nothing; both
// are recorded on the slot, and the bandage and herbs are used up.
TEST_F(Treatment, HerbsInADressing) {
  struct Case {
    const char* what;
    int effects;
    const char* bonus;
  };
  const Case cases[] = {
      {"vulnerary", 1 << 13, "[+25]"},
      {"only psychoactive", 1 << 0, "[+0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::forget_shown();
    harness::RecordedWaits waits;
    // Debug messages are on only around treat_wound so that the check's bonus line is shown.
    debug_messages_on = 1;
    physician(40);
    // Emptying slots 0 and 1 lets carry put the bandage and herbs there again in each case.
    player_record.inventory_ids[0] = 0;
    player_record.inventory_ids[1] = 0;
    const int b = bandage(1);
    const int h = herbs(2, c.effects);
    carry(b);
    carry(h);
    wound(ailment_cut, 1);
    player_record.wound_treatment_bits[0] = 0;
    player_record.wound_herb_treatment[0] = 0;
    // d picks the dressing and the returns accept what follows.
    harness::KeysWhenIdle keys({SDLK_d, SDLK_RETURN, SDLK_RETURN, SDLK_RETURN});
    treat_wound(0);
    debug_messages_on = 0;
    EXPECT_TRUE(harness::shown(c.bonus));
    // The herbs' effects are stored on the slot even when they add nothing to the check.
    EXPECT_EQ(player_record.wound_herb_treatment[0], c.effects);
    EXPECT_EQ(player_record.wound_treatment_bits[0], treatment_need_dress);
    EXPECT_EQ(carried(b), 0);
    EXPECT_EQ(carried(h), 0);
  }
}

// Without a bandage the dressing goes no further: the escapes back out, the herbs stay carried and
// the slot keeps its bits, herbs and prognosis.
TEST_F(Treatment, WithoutABandageNothingIsTakenOrChanged) {
  harness::RecordedWaits waits;
  const int h = herbs(2, 1 << 13);
  carry(h);
  wound(ailment_cut, 1);
  harness::KeysWhenIdle keys({SDLK_d, SDLK_ESCAPE, SDLK_ESCAPE, SDLK_ESCAPE});
  treat_wound(0);
  EXPECT_EQ(carried(h), 1);
  EXPECT_EQ(player_record.wound_treatment_bits[0], 0);
  EXPECT_EQ(player_record.wound_herb_treatment[0], 0);
  EXPECT_EQ(player_record.wound_state[0], prognosis_average);
}

// Stopping the blood: a PHYSICIAN below 50 gets the shortfall as a bonus, a
// player without the skill none. Every raw draw is 40: each roll is a 41.
TEST_F(Treatment, StoppingTheBloodWithTheLowSkillBonus) {
  struct Case {
    const char* what;
    int physician;  // 0: the player lacks the skill
    bool stopped;
  };
  const Case cases[] = {
      {"a beginner, raised to 50", 10, true},
      {"just below the limit, raised to 50", 49, true},
      {"without the skill: no bonus", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::forget_shown();
    harness::RecordedWaits waits;
    wizard_success = skill_test_off;
    // The skill name is cleared each case so the no-skill case does not keep the last case's
    // PHYSICIAN.
    player_record.skill_names[0][0] = '\0';
    if (c.physician) physician(c.physician);
    wound(ailment_cut, 1, 3);
    // Every draw is 40, so each roll is 41: PHYSICIAN 10 gets a bonus of 40 and 49 a bonus of 1,
    // both reaching 50 and stopping the blood, while the player without the skill gets no bonus
    // and the blood keeps flowing.
    harness::ScriptedRandom script(std::vector<int>(20000, 40));
    // b chooses stopping the blood and ESC then closes the menu.
    harness::KeysWhenIdle keys({SDLK_b, SDLK_ESCAPE});
    treat_wound(0);
    EXPECT_EQ(player_record.wound_bleeding[0], c.stopped ? 0 : 3);
    EXPECT_TRUE(harness::shown(c.stopped ? "=Bleeding of the shallow cut in right thigh" : "still continues to bleed"));
    EXPECT_EQ(player_record.wound_state[0], prognosis_average) << "stopping the blood gives no new prognosis";
  }
}

// ESC in the middle of the work puts the bandage and herbs back and leaves the
// slot as it was.
TEST_F(Treatment, AnInterruptedDressingChangesNothing) {
  harness::RecordedWaits waits;
  // Escape comes after the first minute of work; set_wait_hook(nullptr) below takes the hook off
  // so later tests run without it.
  escape_after_first_minute();
  const int b = bandage(1);
  const int h = herbs(2, 1 << 13);
  carry(b);
  carry(h);
  wound(ailment_cut, 1);
  harness::KeysWhenIdle keys({SDLK_d, SDLK_RETURN, SDLK_RETURN, SDLK_RETURN});
  treat_wound(0);
  set_wait_hook(nullptr);
  EXPECT_TRUE(harness::shown("Task aborted!"));
  EXPECT_EQ(carried(b), 1);
  EXPECT_EQ(carried(h), 1);
  EXPECT_EQ(player_record.wound_treatment_bits[0], 0);
  EXPECT_EQ(player_record.wound_herb_treatment[0], 0);
  EXPECT_EQ(player_record.wound_state[0], prognosis_average);
}

}  // namespace
