// Performing rituals through the rituals command: conditions refused before any
// time passes, the time spent, the words shown and what each ritual does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/course_events.h"
#include "core/entry_kinds.h"
#include "core/game_clock.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "items/items_fixture.h"
#include "screen/messages.h"
#include "support/harness.h"
#include "wilderness/ritual_codes.h"
#include "wilderness/rituals.h"
#include "wilderness/spirits.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"

namespace {

// Tests perform_chosen_ritual, which is called as if a ritual were chosen on the rituals screen.
// Each test checks the clock, the forest and water balances, skills, wounds, inventory and world
// entries afterwards. SetUp copies the ritual text files and sets both balances to 5. It also sets
// skill slot 2 to TRACKING at 80 with no boost, and the expected balances and skill values below
// are worked from those numbers. KeysWhenIdle supplies the keys that close each ritual's words
// window or answer its prompts. A refused ritual still returns 1 but spends no time and changes
// nothing.
class Rituals : public ItemsTest {
 protected:
  // Builds the item fixture in recorded-only mode, as the other wilderness tests do.
  Rituals() : ItemsTest(harness::Outward::recorded_only) {}
  PlayerRecord& p = player_record;
  harness::RecordedWaits waits;
  void SetUp() override {
    ItemsTest::SetUp();
    harness::copy_game_file("linedist.arr");
    harness::copy_game_file("HUNT.RIT");
    harness::copy_game_file("BLOODS.RIT");
    harness::copy_game_file("GREET.RIT");
    p.forest_balance = 5;
    p.water_balance = 5;
    p.spirit_acts = 0;
    std::memset(p.spirit_act_states, 0, sizeof p.spirit_act_states);
    std::memset(p.skill_names, 0, sizeof p.skill_names);
    // Copies the eight letters without a terminator, which relies on the memset just above having
    // zeroed the name.
    std::memcpy(p.skill_names[2], "TRACKING", 8);
    p.skill_values[2] = 80;
    p.skill_boosts[2] = 0;
  }
  // Performs the ritual as if chosen on the rituals screen; the command's answer.
  int perform(int code) { return perform_chosen_ritual(code); }
  // The player's running minute count, so the time a ritual takes is the difference between two
  // reads.
  int32_t clock() const { return p.total_minutes; }
};

// 1000 is the answer the rituals screen gives when it is left without a choice, so performing it
// must spend no time and report nothing to the game course.
TEST_F(Rituals, LeavingTheScreenDoesNothing) {
  const int32_t start = clock();
  EXPECT_EQ(perform(1000), 0);
  EXPECT_EQ(clock(), start);
  EXPECT_TRUE(harness::course_actions_reported().empty());
}

TEST_F(Rituals, TheHuntingIncantationInTheMorningOnly) {
  // hour, minute, whether performed
  struct Case {
    int hour, minute;
    bool performed;
  };
  // The cases bracket the morning window: 3:59 and 9:00 are refused, while 4:00 and 8:59 are
  // accepted.
  const Case cases[] = {{3, 59, false}, {9, 0, false}, {8, 59, true}, {4, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hour);
    harness::forget_shown();
    reset_message_window();
    // The hour, skill and balance are reset in every pass, because an accepted case changes them
    // for the next one.
    p.hour = static_cast<uint8_t>(c.hour);
    p.minute = static_cast<uint8_t>(c.minute);
    p.skill_values[2] = 80;
    p.skill_boosts[2] = 0;
    p.forest_balance = 5;
    const int32_t start = clock();
    harness::KeysWhenIdle keys{SDLK_SPACE};
    EXPECT_EQ(perform(ritual_hunting_incantation), 1);
    if (c.performed) {
      EXPECT_EQ(clock(), start + 15);
      // 80 boosted by 30 is capped at 95, so the boost actually recorded is 15. This matches the
      // boost_skill case {80, 30, 240} in the ritual table tests.
      EXPECT_EQ(p.skill_values[2], 95);
      EXPECT_EQ(p.skill_boosts[2], 15);
      EXPECT_EQ(p.skill_boost_minutes[2], 240);
      EXPECT_EQ(p.forest_balance, 5 - 4 + 1) << "the words cost 4, the appeasement gives 1";
    } else {
      EXPECT_TRUE(harness::shown("This incantation must be performed early in the morning."));
      EXPECT_EQ(clock(), start);
      EXPECT_EQ(p.forest_balance, 5);
      EXPECT_EQ(p.skill_values[2], 80);
    }
  }
}

TEST_F(Rituals, ARepeatWhileBoostedGivesNoMoreButCostsTheSame) {
  // Six o'clock lies inside the morning window, so both performances go ahead.
  p.hour = 6;
  {
    harness::KeysWhenIdle keys{SDLK_SPACE};
    perform(ritual_hunting_incantation);
  }
  harness::KeysWhenIdle keys{SDLK_SPACE};
  perform(ritual_hunting_incantation);
  EXPECT_EQ(p.skill_values[2], 95);
  EXPECT_EQ(p.skill_boosts[2], 15);
  // Each performance nets minus 3, a cost of 4 and an appeasement of 1, even though the second
  // adds no boost: 5, then 2, then -1.
  EXPECT_EQ(p.forest_balance, 5 - 3 - 3);
}

TEST_F(Rituals, BloodStanchingSpendsNoTimeAndStopsAllBleeding) {
  // Bleeding values cycle 0, 1, 2 across the slots, so both zero and non-zero slots are covered.
  for (int slot = 0; slot < wound_slot_count; ++slot) p.wound_bleeding[slot] = static_cast<uint8_t>(slot % 3);
  const int32_t start = clock();
  harness::KeysWhenIdle keys{SDLK_SPACE};
  EXPECT_EQ(perform(ritual_blood_stanching_incantation), 1);
  EXPECT_EQ(clock(), start);
  ASSERT_EQ(harness::sounds_played().size(), 1u) << "the words' window sounds its cue";
  for (int slot = 0; slot < wound_slot_count; ++slot) EXPECT_EQ(p.wound_bleeding[slot], 0) << slot;
  // With no time spent, the stanching still costs 4 from each balance: 5 becomes 1.
  EXPECT_EQ(p.forest_balance, 1);
  EXPECT_EQ(p.water_balance, 1);
}

TEST_F(Rituals, AClosedWindowLeavesTheWordsAsAKeyDoes) {
  p.wound_bleeding[0] = 2;
  // A window-close event stands in for the key, and the ritual must still take effect.
  harness::push_window_close();
  EXPECT_EQ(perform(ritual_blood_stanching_incantation), 1);
  EXPECT_EQ(p.wound_bleeding[0], 0);
}

TEST_F(Rituals, RitualsThatAskNothingFirst) {
  std::memcpy(p.skill_names[4], "PHYSICIAN", 9);
  p.skill_values[4] = 40;
  // the ritual, and what its performance left
  struct Case {
    int code;
    bool (*done)();
  };
  // PHYSICIAN at 40 must end at 90, while the other two leave a flag: night_safety or the ritual's
  // own state byte.
  const Case cases[] = {
      {ritual_safety_of_the_night, [] { return night_safety == 1; }},
      {ritual_origin_of_fire, [] { return player_record.spirit_act_states[ritual_origin_of_fire] == 1; }},
      {ritual_blood_stanching_prayer, [] { return player_record.skill_values[4] == 90; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    // Restored each pass, since each ritual takes 4 from the forest balance.
    p.forest_balance = 5;
    const int32_t start = clock();
    EXPECT_EQ(perform(c.code), 1);
    EXPECT_TRUE(c.done());
    EXPECT_EQ(clock(), start + 15);
    EXPECT_EQ(p.forest_balance, 1) << "the words cost both spirits";
  }
  // night_safety is a global outside the player record, so it is cleared here after the loop.
  night_safety = 0;
}

TEST_F(Rituals, RefusalsChangeNothing) {
  // ritual, the refusal (away from water, on a local map)
  struct Case {
    int code;
    const char* refusal;
  };
  const Case cases[] = {
      {ritual_banishing_water_guardian, "You should stand by the water."},
      {ritual_fishers_request, "You should stand by the water!"},
      {ritual_fox_request, "The ritual must be performed on the wilderness map!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    harness::forget_shown();
    // A copy of the whole record, so the memcmp below catches a change to any field.
    const PlayerRecord before = p;
    EXPECT_EQ(perform(c.code), 1);
    EXPECT_TRUE(harness::shown(c.refusal)) << lines();
    EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
  }
}

TEST_F(Rituals, AMissingTextLeavesOutOnlyTheWindow) {
  // With the text file gone, the greeting still takes its 10 minutes and counts, but no window
  // opens, so no sound plays and no key is needed.
  std::remove("GREET.RIT");
  const int32_t start = clock();
  EXPECT_EQ(perform(ritual_greet_the_guardian), 1);
  EXPECT_EQ(clock(), start + 10);
  EXPECT_EQ(spirits_greeted, 1);
  EXPECT_TRUE(harness::sounds_played().empty()) << "no window, no cue";
}

TEST_F(Rituals, TheGreetingOnceThenMeaningless) {
  {
    harness::KeysWhenIdle keys{SDLK_SPACE};
    EXPECT_EQ(perform(ritual_greet_the_guardian), 1);
  }
  EXPECT_TRUE(harness::shown("You feel more comfortable."));
  EXPECT_FALSE(harness::shown("meaningless"));
  harness::KeysWhenIdle keys{SDLK_SPACE};
  // The first greeting set spirits_greeted, so a second one only shows the meaningless message.
  perform(ritual_greet_the_guardian);
  EXPECT_TRUE(harness::shown("Doing this ritual feels meaningless."));
}

TEST_F(Rituals, BreadForTheKillStillCounts) {
  const int bread = thing(0, category_food, "Bread");
  carry(bread);
  // State 6 on the kill ritual is what the bread sacrifice consumes: afterwards the bread has left
  // slot 0, the state is 0 and the forest balance has risen from 5 to 6.
  p.spirit_act_states[ritual_newly_killed_animal] = 6;
  harness::KeysWhenIdle keys{SDLK_RETURN, SDLK_RETURN};
  EXPECT_EQ(perform(ritual_newly_killed_animal), 1);
  EXPECT_TRUE(harness::shown("You feel a bit unsteady.")) << lines();
  EXPECT_EQ(p.inventory_ids[0], 0);
  EXPECT_EQ(p.spirit_act_states[ritual_newly_killed_animal], 0);
  EXPECT_EQ(p.forest_balance, 6);
}

TEST_F(Rituals, TheOathOfIronTakesIronWeaponsByAFire) {
  // the weapon's name and skill word, whether a fire burns beside, whether enchanted
  struct Case {
    const char* name;
    const char* skill;
    bool fire, enchanted;
  };
  // Spear and Knife are marked when a fire burns, and Javelin and Bow are not, even though Javelin
  // carries the SPEAR skill word. A Spear away from a fire is not marked and shows no "not of
  // iron" message.
  const Case cases[] = {
      {"Spear", "SPEAR", true, true},   {"Javelin", "SPEAR", true, false}, {"Bow", "BOW", true, false},
      {"Spear", "SPEAR", false, false}, {"Knife", "DAGGER", true, true},
  };
  harness::copy_game_file("OIRON.RIT");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    harness::forget_shown();
    reset_message_window();
    // Clears every entry, so the previous case's fire cannot stand beside this one.
    harness::only_entries({});
    // The fire is placed on the square just south of the player.
    if (c.fire) harness::place_entry(0, entry_fire, player_x, player_y + 1, 0, 200);
    std::memset(p.inventory_ids, 0, sizeof p.inventory_ids);
    const int weapon = thing(1, category_weapon, c.name);
    copy_text(unique_object_table[1].Skill, sizeof unique_object_table[1].Skill, c.skill);
    carry(weapon);
    p.forest_balance = 5;
    harness::KeysWhenIdle keys{SDLK_RETURN, SDLK_RETURN, SDLK_RETURN, SDLK_SPACE};
    EXPECT_EQ(perform(ritual_oath_of_iron), 1);
    int marked = 0;
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      if (p.inventory_ids[slot] == 0) continue;
      ObjectRecord r{};
      get_object_record(&r, p.inventory_ids[slot]);
      // A record counts as marked when its octype is 10 and its name is still the weapon's own.
      if (r.octype == 10 && std::strcmp(r.ocdescr, c.name) == 0) ++marked;
    }
    EXPECT_EQ(marked, c.enchanted ? 1 : 0) << lines();
    // Only a successful oath costs the 4.
    EXPECT_EQ(p.forest_balance, c.enchanted ? 1 : 5);
    EXPECT_EQ(harness::shown("This weapon is not of iron!"), c.fire && !c.enchanted);
  }
}

TEST_F(Rituals, TheTrapBlessing) {
  harness::copy_game_file("FTRAP.RIT");
  harness::only_entries({});
  // The square chosen is east of the player, and in this first run no trap stands there, so the
  // ritual is refused with no cost.
  harness::choose_squares({{player_x + 1, player_y}});
  {
    harness::KeysWhenIdle keys{SDLK_SPACE};
    perform(ritual_favourable_trap);
  }
  EXPECT_TRUE(harness::shown("You must have a trap set before you can do this ritual!"));
  EXPECT_EQ(p.forest_balance, 5);
  // The trap's count starts at 1, and the blessing must raise it to 3 while netting the forest
  // balance minus 3.
  const int row = harness::place_entry(0, entry_trap, player_x + 1, player_y, 0, 1);
  harness::choose_squares({{player_x + 1, player_y}});
  harness::KeysWhenIdle keys{SDLK_SPACE};
  perform(ritual_favourable_trap);
  EXPECT_EQ(crdata[row].COUNT, 3);
  EXPECT_EQ(p.forest_balance, 5 - 4 + 1);
}

TEST_F(Rituals, TheGameCourseHearsOfRitualsAndOfSpiritsAppeased) {
  // ritual, the hour, the events the game course is told of, in order
  struct Case {
    int code, hour;
    std::vector<int> events;
  };
  harness::copy_game_file("TIMBERP.RIT");
  // The cases run in order against one game state, so the second greeting sees that the first
  // already happened.
  const Case cases[] = {
      {ritual_greet_the_guardian, 12, {course_ritual_performed, course_spirits_appeased}},
      {ritual_greet_the_guardian, 12, {course_ritual_performed}},  // the second greeting means nothing
      {ritual_permission_to_fell, 12, {course_ritual_performed, course_spirits_appeased}},
      {ritual_hunting_incantation, 6, {course_ritual_performed}},
      {ritual_hunting_incantation, 12, {}},  // refused: not in the morning
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " at " << c.hour);
    harness::forget_course_actions();
    p.hour = static_cast<uint8_t>(c.hour);
    {
      harness::KeysWhenIdle keys{SDLK_SPACE};
      perform(c.code);
    }
    std::vector<int> spirit_events;
    // Other course events may also be reported, so only the two spirit events are kept and
    // compared in order.
    for (int code : harness::course_actions_reported())
      if (code == course_ritual_performed || code == course_spirits_appeased) spirit_events.push_back(code);
    EXPECT_EQ(spirit_events, c.events);
  }
}

}  // namespace
