// The body over time: what time costs, the words for tiredness, hunger and
// thirst, the turn's vitals, sleep and helpless turns, the daily step of
// wounds and diseases, falls and the felt temperature.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/debug_console.h"
#include "core/file_utils.h"
#include "core/game_clock.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/startup.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/ancestors.h"
#include "gameflow/game_graphics.h"
#include "gameflow/gameflow.h"
#include "gameflow/idle_script.h"
#include "health/death_fixture.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "health/sleep_codes.h"
#include "health/wound_codes.h"
#include "screen/graphics_screen.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "screen/screen_fixture.h"
#include "screen/side_panel.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/terrain_codes.h"
#include "world/weather.h"

namespace {

using harness::draws_giving;

// Joins scripted draw lists in order, so a test can script the draws it cares about and then add
// filler, as the felt-temperature tests add twenty zero draws after the rival part's draw. An
// empty part adds nothing.
harness::Draws join(std::initializer_list<harness::Draws> parts) {
  harness::Draws all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The hourly upkeep without the weather and the felt temperature, so that a
// sleep is not ended by rain or cold the test did not ask for.
void hours_without_weather(const HourlyStep& step, int hour) {
  // Steps are skipped only when their name matches exactly. Every other hourly step, such as the
  // vitals, still runs with the hour.
  if (std::strcmp(step.name, "cloud cover") == 0 || std::strcmp(step.name, "felt temperature") == 0) return;
  step.run(hour);
}
// Only the felt temperature of the weather.
void hours_with_cold(const HourlyStep& step, int hour) {
  // Unlike hours_without_weather, this lets the felt temperature step run, so cold can wake a
  // sleeper while the cloud cover still cannot bring rain.
  if (std::strcmp(step.name, "cloud cover") == 0) return;
  step.run(hour);
}

// A character on level ground whose death can be recorded: fed, watered,
// rested and warm in a summer noon.
class BodyOverTime : public RecordableDeathTest {
 protected:
  using RecordableDeathTest::RecordableDeathTest;
  // The base SetUp runs first, and NOTES.STD is copied before load_notes reads it. Energy 5000
  // with a stomach of 255 gives a hunger value of 0 (see HungerValueAndWords), and thirst and
  // exhaustion of 0 sit under every band that is told, so no vital speaks unless a test raises it.
  // The hourly runner is set last, so any sleep a test starts skips the weather unless the test
  // swaps the runner, as ColdWakesAChosenSleeperShivering does.
  void SetUp() override {
    RecordableDeathTest::SetUp();
    harness::copy_game_file("NOTES.STD");
    load_notes();
    PlayerRecord& p = player_record;
    p.endurance = 12;
    p.body_weight = 160;
    p.posture = posture_upright;
    p.energy = 5000;
    p.stomach = 255;
    p.thirst = 0;
    p.exhaustion = 0;
    p.fatigue = 0.0f;
    p.carried_weight = 0.0f;
    p.felt_warmth = 25;
    p.outdoor_temperature = 20.0f;
    p.pace = 1;
    // Zeroes every slot's wound kind; the frost tests read an untouched slot back as ailment_free.
    std::memset(p.wound_kind, 0, sizeof p.wound_kind);
    p.total_pain = 0;
    p.blood_loss = 0;
    p.pending_effects = 0;
    hourly_step_runner = hours_without_weather;
  }

  // A recorded death leaves game_state at game_character_died until something resets it.
  // DiseasesTakeTheirDailyStep sets game_running before each row for that reason.
  static bool died() { return game_state == game_character_died; }
  // Whether the side panel's posture field shows the word in its colour.
  static bool panel_posture_is(const char* word, int r, int g, int b) {
    // Both the word and its colour must match at the posture field's position; each test passes
    // the colour the panel uses for that posture.
    return text_at(697, 158, word, map_rgb(r, g, b));
  }
  // Whether the Carrying cell shows a weight of three characters.
  static bool panel_carries(const char* weight) { return text_at(526, 47, weight, text_code_colour(14)); }
};

// The same on a screen that waits at every more-prompt, as the game's does.
class BodyOverTimeOnScreen : public BodyOverTime {
 protected:
  // Passes recorded_and_shown to the base, so lines are drawn as well as recorded and a
  // more-prompt waits for keys.
  BodyOverTimeOnScreen() : BodyOverTime(harness::Outward::recorded_and_shown) {}
};

// --- Running costs and fatigue ---------------------------------------------------------

TEST_F(BodyOverTime, RunningCostsByPace) {
  // who is -1 for the player or a creature row number. The draws only matter at pace 0, where
  // spend_energy draws once from 2 for thirst and once from 4 for the stomach.
  struct Case {
    const char* what;
    int who, pace, minutes;
    int energy, exhaustion, thirst, stomach;
    harness::Draws draws;  // pace 0: thirst 0 or 2, then the stomach's 1 in 4
    int energy_after, exhaustion_after, thirst_after, stomach_after;
  };
  // Awake, each minute of these rows costs 2 thirst and 1 stomach. Exhaustion rises by 2 a minute
  // at paces 1 to 5, 8 and 11, by 3 at pace 6 and by 4 at paces 7 and 10. Asleep, 120 minutes take
  // 120 energy and pay off 3 exhaustion a minute, so 300 stops at 0 while 1000 ends at 640. A
  // thirst draw of 1 in 2 adds 2 a minute (0 to 240), and a stomach draw of 0 in 4 takes 1 a
  // minute (200 to 80); draws of 0 and 3 leave both unchanged.
  const Case cases[] = {
      {"sleep pays off exhaustion, not below 0", -1, 0, 120, 1000, 300, 0, 200, draws_giving({{1, 2}, {0, 4}}), 880, 0,
       240, 80},
      {"sleep without thirst or hunger drawn", -1, 0, 120, 1000, 1000, 50, 200, draws_giving({{0, 2}, {3, 4}}), 880,
       640, 50, 200},
      {"idle", -1, 1, 10, 1000, 0, 0, 200, {}, 990, 20, 20, 190},
      {"light work", -1, 2, 10, 1000, 0, 0, 200, {}, 980, 20, 20, 190},
      {"walking", -1, 4, 10, 1000, 0, 0, 200, {}, 980, 20, 20, 190},
      {"pace 5", -1, 5, 10, 1000, 0, 0, 200, {}, 970, 20, 20, 190},
      {"pace 6", -1, 6, 10, 1000, 0, 0, 200, {}, 970, 30, 20, 190},
      {"pace 7", -1, 7, 10, 1000, 0, 0, 200, {}, 960, 40, 20, 190},
      {"hard effort 8", -1, 8, 10, 1000, 0, 0, 200, {}, 980, 20, 20, 190},
      {"running", -1, 10, 10, 1000, 0, 0, 200, {}, 960, 40, 20, 190},
      {"above running", -1, 11, 10, 1000, 0, 0, 200, {}, 980, 20, 20, 190},
      {"the energy stops at 0, the stomach at 0", -1, 7, 60, 100, 0, 0, 30, {}, 0, 240, 120, 0},
      {"a creature runs down to -2000", 0, 10, 1000, 0, 0, 0, 0, {}, -2000, 0, 0, 0},
      {"a creature idles", 0, 1, 30, 100, 0, 0, 0, {}, 70, 0, 0, 0},
  };
  // Awake energy per minute in the table is 1 at pace 1; 2 at paces 2, 4, 8 and 11; 3 at paces 5
  // and 6; and 4 at paces 7 and 10. At pace 7, 60 minutes from 100 energy would cost 240, so the
  // player's energy and stomach stop at 0 while exhaustion and thirst still rise by the full 240
  // and 120. A creature's energy goes below 0 instead, reaching -2000 in the running row, and only
  // its energy is checked.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::ScriptedRandom script(c.draws);
    PlayerRecord& p = player_record;
    if (c.who == -1) {
      p.energy = c.energy;
      p.exhaustion = c.exhaustion;
      p.thirst = c.thirst;
      p.stomach = static_cast<uint8_t>(c.stomach);
      set_pace(-1, c.pace);
      spend_energy(-1, c.minutes);
      EXPECT_EQ(p.energy, c.energy_after);
      EXPECT_EQ(p.exhaustion, c.exhaustion_after);
      EXPECT_EQ(p.thirst, c.thirst_after);
      EXPECT_EQ(p.stomach, c.stomach_after);
    } else {
      CreatureRecord& cr = harness::put_creature(c.who, 240, 240);
      cr.energy = static_cast<int16_t>(c.energy);
      set_pace(c.who, c.pace);
      spend_energy(c.who, c.minutes);
      EXPECT_EQ(cr.energy, c.energy_after);
    }
    // Every scripted draw must be used: pace 0 rows use exactly their two draws, and the empty
    // scripts show that awake paces and creatures draw nothing.
    EXPECT_EQ(script.left(), 0);
  }
  // A row beyond the live table is no body.
  set_pace(kLiveCreatureRows, 3);
  spend_energy(kLiveCreatureRows, 10);
  update_fatigue(kLiveCreatureRows, 1);
}

// Recovery per minute is ENDURANCE / 6, divided again by the turn's divisor. ENDURANCE 12 gives 2
// (10 to 8 asleep) and 1/3 for a plain turn with divisor 6, and the creature's 18 gives 3 / 6 =
// 0.5. Pace 2 halves recovery, and fatigue stops at 0. Walking adds load / D a minute, with D of
// 32, 24, 18, 12 and 8 for paces 3 to 7; a carried 30 is a load of 3, and no load still counts as
// 1. Pace 10 adds the load itself, and the total stops at 100.
TEST_F(BodyOverTime, FatigueRecoversByEnduranceAndRisesByPaceAndLoad) {
  struct Case {
    const char* what;
    int pace, divisor;
    float carried, fatigue, after;
  };
  // ENDURANCE 12: recovery 2 a minute, a third of that a plain turn.
  const Case cases[] = {
      {"asleep, a minute", 0, 1, 0.0f, 10.0f, 8.0f},
      {"idle, a turn", 1, 6, 0.0f, 10.0f, 10.0f - 2.0f / 6.0f},
      {"resting halves it", 2, 6, 0.0f, 10.0f, 10.0f - 1.0f / 6.0f},
      {"not below 0", 1, 1, 0.0f, 1.5f, 0.0f},
      {"walking unladen counts a load of 1", 3, 1, 0.0f, 10.0f, 10.0f + 1.0f / 32.0f},
      {"pace 4", 4, 1, 0.0f, 10.0f, 10.0f + 1.0f / 24.0f},
      {"pace 5", 5, 1, 0.0f, 10.0f, 10.0f + 1.0f / 18.0f},
      {"pace 6", 6, 1, 0.0f, 10.0f, 10.0f + 1.0f / 12.0f},
      {"pace 7 with a load factor of 3", 7, 1, 30.0f, 10.0f, 10.0f + 3.0f / 8.0f},
      {"a turn of pace 7 with load 3", 7, 6, 30.0f, 10.0f, 10.0f + 3.0f / 6.0f / 8.0f},
      {"hard effort is not divided", 10, 1, 30.0f, 10.0f, 13.0f},
      {"held at 100", 10, 1, 30.0f, 99.0f, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::carry_load(0, c.carried);
    player_record.fatigue = c.fatigue;
    set_pace(-1, c.pace);
    // update_fatigue reads the pace just set, which decides between recovery and the walking
    // divisors.
    update_fatigue(-1, c.divisor);
    EXPECT_NEAR(player_record.fatigue, c.after, 1e-4f);
  }
  CreatureRecord& cr = harness::put_creature(3, 240, 240);
  cr.end = 18;
  cr.Fatigue = 5.0f;
  set_pace(3, 1);
  update_fatigue(3, 6);
  EXPECT_NEAR(cr.Fatigue, 4.5f, 1e-4f) << "a creature recovers by its own ENDURANCE";
}

// --- Words -------------------------------------------------------------------------------

TEST(BodyWords, FatigueWordsAtTheirBandEdges) {
  // Each band starts at its lower edge (500, 1000, 1300, 1600, 1800, 2000), and the last band has
  // no top. The second argument to fatigue_word chooses the word with 0 and the phrase told before
  // it with 1.
  struct Case {
    int exhaustion;
    const char* word;
    const char* phrase;
  };
  const Case cases[] = {
      {0, "Vigorous", "You are"},
      {499, "Vigorous", "You are"},
      {500, "Lively", "You feel"},
      {999, "Lively", "You feel"},
      {1000, "A bit tired", "You feel"},
      {1299, "A bit tired", "You feel"},
      {1300, "Tired", "You are getting"},
      {1599, "Tired", "You are getting"},
      {1600, "Weary", "You feel"},
      {1799, "Weary", "You feel"},
      {1800, "Exhausted", "You are sleepy and"},
      {1999, "Exhausted", "You are sleepy and"},
      {2000, "Ready to drop", "You are very sleepy and"},
      {90000, "Ready to drop", "You are very sleepy and"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exhaustion);
    EXPECT_STREQ(fatigue_word(c.exhaustion, 0), c.word);
    EXPECT_STREQ(fatigue_word(c.exhaustion, 1), c.phrase);
  }
}

TEST(BodyWords, HungerValueAndWords) {
  // This test runs outside the fixture, so it builds its own game whose output is recorded.
  harness::FreshGame game(harness::Outward::recorded_only);
  struct Value {
    int energy, stomach, hunger;
  };
  // The rows fit hunger = (255 - stomach), scaled by 1600 / energy when energy is above 1600.
  // Stomach 155 at energy 3200 gives 100 x 0.5 = 50, and stomach 100 at 2000 gives 155 x 0.8 =
  // 124. At 1600 or below the full want counts, so an empty stomach gives 255.
  const Value values[] = {
      {0, 0, 255},                        // an empty body: "starving"
      {3200, 155, 50},                    // 1600 / 3200 halves the want
      {1600, 0, 255},  {2000, 100, 124},  // 155 x 0.8
      {5000, 255, 0},
  };
  for (const Value& v : values) {
    SCOPED_TRACE(v.energy);
    player_record.energy = v.energy;
    player_record.stomach = static_cast<uint8_t>(v.stomach);
    EXPECT_EQ(hunger_value(-1), v.hunger);
  }
  EXPECT_EQ(hunger_value(0), 255) << "a creature is always hungry";

  struct Word {
    int hunger, energy;
    const char* word;
  };
  // Up to 225 only the hunger value counts, in bands starting at 81, 121, 161 and 201, and 80 or
  // less says nothing. Above 225 the energy chooses the word: 1000 and up gives "hungry as a
  // bear", 700 to 999 "famished", 200 to 699 "desperately hungry", and below 200 "starving".
  const Word words[] = {
      {80, 5000, ""},
      {81, 5000, "a bit hungry"},
      {120, 5000, "a bit hungry"},
      {121, 5000, "getting hungry"},
      {160, 5000, "getting hungry"},
      {161, 5000, "hungry"},
      {200, 5000, "hungry"},
      {201, 5000, "very hungry"},
      {225, 0, "very hungry"},  // the body's store counts only above 225
      {226, 1000, "hungry as a bear"},
      {226, 999, "famished"},
      {226, 700, "famished"},
      {226, 699, "desperately hungry"},
      {226, 200, "desperately hungry"},
      {226, 199, "starving"},
  };
  for (const Word& w : words) {
    SCOPED_TRACE(w.hunger);
    player_record.energy = w.energy;
    EXPECT_STREQ(hunger_word(w.hunger), w.word);
  }
  // Ties hunger_value to hunger_word: an empty body reaches 255, and with energy 0 that reads
  // "starving".
  player_record.energy = 0;
  player_record.stomach = 0;
  EXPECT_STREQ(hunger_word(hunger_value(-1)), "starving");

  struct Thirst {
    int thirst;
    const char* word;
  };
  // The bands begin above 700, 1500, 2300, 2700, 3500 and 5000; each edge value still belongs to
  // the band below it. The words carry their own closing punctuation.
  const Thirst thirsts[] = {
      {700, ""},
      {701, "a bit thirsty."},
      {1500, "a bit thirsty."},
      {1501, "thirsty."},
      {2300, "thirsty."},
      {2301, "very thirsty."},
      {2700, "very thirsty."},
      {2701, "craving for water!"},
      {3500, "craving for water!"},
      {3501, "in serious need of water!"},
      {5000, "in serious need of water!"},
      {5001, "dying of thirst!"},
  };
  for (const Thirst& t : thirsts) {
    SCOPED_TRACE(t.thirst);
    EXPECT_STREQ(thirst_word(t.thirst), t.word);
  }
}

// --- The turn's vitals ------------------------------------------------------------------

TEST_F(BodyOverTime, TirednessIsToldAndOverwhelmsThePlayer) {
  // Sleep in the rain under the open sky is refused at once: each refusal
  // shows that the turn tried to put the player to sleep.
  precipitating = 1;
  // The refusal line marks a sleep attempt. With rain set, every attempt ends at once instead of
  // sleeping through the hours.
  const char* refusal = "can't sleep outside in the rain";
  player_record.exhaustion = 1000;
  {
    // No draws are scripted, and at exhaustion 1000 the turn tells nothing.
    harness::ScriptedRandom none({});
    hourly_vitals();
    EXPECT_TRUE(harness::shown_lines().empty()) << "1000 is not yet tired";
  }
  player_record.exhaustion = 1001;
  {
    harness::ScriptedRandom script(draws_giving({{0, 20}}));
    hourly_vitals();
    EXPECT_TRUE(harness::shown("You feel a bit tired."));
  }
  harness::forget_shown();
  player_record.exhaustion = 2001;
  {
    // At 2001 the first draws make the upright player fall, and a draw of 3 in 15 brings no sleep
    // attempt, as the missing refusal shows.
    harness::ScriptedRandom script(draws_giving({{1, 20}, {1, 20}, {3, 15}}));
    hourly_vitals();
    EXPECT_TRUE(harness::shown("too tired to stay on your feet"));
    EXPECT_EQ(player_record.posture, posture_lying);
    EXPECT_FALSE(harness::shown(refusal));
  }
  {
    // The player is already lying, so the fall is not told again. "You need to sleep!" is told,
    // and the single refusal counts the one attempt.
    harness::ScriptedRandom script(draws_giving({{1, 20}, {0, 20}, {4, 15}}));
    hourly_vitals();
    EXPECT_EQ(harness::times_shown("too tired to stay on your feet"), 1) << "a lying player falls no further";
    EXPECT_TRUE(harness::shown("You need to sleep!"));
    EXPECT_EQ(harness::times_shown(refusal), 1) << "a draw of 4 in 15 puts him to sleep";
  }
  harness::forget_shown();
  forget_last_message();
  player_record.exhaustion = 2501;
  {
    harness::ScriptedRandom script(draws_giving({{1, 20}, {1, 20}, {0, 15}}));
    hourly_vitals();
    EXPECT_EQ(harness::times_shown(refusal), 1) << "above 2500 sleep comes at once";
  }
}

// With energy and stomach at 0 the hunger value is 255. A draw of 254 in 1000 tells "You are
// starving!" and 255 stays silent, so the line comes when the draw is below the value.
TEST_F(BodyOverTime, HungerAndThirstAreToldAndThirstKills) {
  player_record.energy = 0;
  player_record.stomach = 0;
  {
    harness::ScriptedRandom script(draws_giving({{254, 1000}}));
    hourly_vitals();
    EXPECT_TRUE(harness::shown("You are starving!"));
  }
  harness::forget_shown();
  {
    harness::ScriptedRandom script(draws_giving({{255, 1000}}));
    hourly_vitals();
    EXPECT_FALSE(harness::shown("starving")) << "told with chance h in 1000";
  }
  player_record.energy = 5000;
  player_record.stomach = 255;

  struct Case {
    const char* what;
    int thirst, draw;
    bool told, fell, died;
  };
  // Thirst above 4000 is drawn against 20000. A draw one below the thirst tells it and fells the
  // player, while a draw equal to it does nothing. Above 6000 a telling draw also kills.
  const Case cases[] = {
      {"not drawn", 4001, 4001, false, false, false},
      {"weak from thirst", 4001, 4000, true, true, false},
      {"over 6000 but not drawn", 6001, 6001, false, false, false},
      {"dies of thirst", 6001, 6000, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::forget_shown();
    // Posture is reset for each row, so a fall in the previous row does not carry over.
    player_record.posture = posture_upright;
    player_record.thirst = c.thirst;
    harness::ScriptedRandom script(draws_giving({{c.draw, 20000}}));
    std::unique_ptr<harness::KeysWhenIdle> death_screen;
    // Spaces answer the death screen's waits; only the dying row needs them.
    if (c.died) death_screen.reset(new harness::KeysWhenIdle{SDLK_SPACE, SDLK_SPACE, SDLK_SPACE});
    hourly_vitals();
    EXPECT_EQ(harness::shown("You are"), c.told);
    EXPECT_EQ(harness::shown("impossible to stand on your shaky legs"), c.fell);
    EXPECT_EQ(player_record.posture == posture_lying, c.fell);
    EXPECT_EQ(died(), c.died);
  }
  // Only the last row died, so the recorded cause is the dehydration one.
  EXPECT_STREQ(ancestors_table[1].cause, "You died because of dehydration.");
}

// --- Sleep --------------------------------------------------------------------------------

TEST_F(BodyOverTime, SleepRefusalsAndHours) {
  seed_random(41);
  night_safety = 1;
  struct Case {
    const char* what;
    int exhaustion, thirst;
    bool rain;
    int minutes;  // slept
    const char* shown;
  };
  // Hours follow exhaustion. 199 is refused, 200 gives two hours, 1500 is held to twelve, and
  // thirst above 3000 halves twelve to six, told as "VERY thirsty". Rain on an open square is
  // refused at an exhaustion that would otherwise sleep.
  const Case cases[] = {
      {"not tired", 199, 0, false, 0, "not tired enough"},
      {"raining on an open square", 1500, 0, true, 0, "can't sleep outside in the rain"},
      {"two hours", 200, 0, false, 2 * 60, "wake up rested"},
      {"held to twelve hours", 1500, 0, false, 12 * 60, "wake up rested"},
      {"thirst halves the hours", 1500, 3001, false, 6 * 60, "VERY thirsty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::forget_shown();
    // night_safety is set again for each row because a completed sleep uses it up, as the last
    // check shows.
    night_safety = 1;
    precipitating = c.rain ? 1 : 0;
    player_record.exhaustion = c.exhaustion;
    player_record.thirst = c.thirst;
    player_record.posture = posture_upright;
    const int start = player_record.total_minutes;
    // Sleep(1) is the chosen sleep; Sleep(0), used elsewhere, is the sleep that exhaustion forces.
    Sleep(1);
    EXPECT_EQ(player_record.total_minutes - start, c.minutes);
    EXPECT_TRUE(harness::shown(c.shown));
    EXPECT_EQ(sleeping, 0);
    // A refusal changes nothing; a safe night lasts one sleep.
    EXPECT_EQ(night_safety, c.minutes == 0 ? 1 : 0);
  }
}

// Thirst 3001 limits the sleep to six hours. Exhaustion falls 185 an hour, from 1500 to 390, and
// energy falls 60 an hour, one a minute as spend_energy charges at pace 0. Fatigue of 40 is gone
// by the waking.
TEST_F(BodyOverTime, AnUndisturbedHourCostsExhaustionAndClearsFatigue) {
  seed_random(7);
  night_safety = 1;
  player_record.exhaustion = 1500;
  player_record.thirst = 3001;  // six hours
  player_record.fatigue = 40.0f;
  Sleep(1);
  EXPECT_EQ(player_record.exhaustion, 1500 - 6 * 185);
  EXPECT_EQ(player_record.fatigue, 0.0f);
  EXPECT_EQ(player_record.energy, 5000 - 6 * 60);
  EXPECT_TRUE(harness::shown("You lie down and fall asleep"));
  EXPECT_TRUE(harness::shown("You wake up rested"));
  EXPECT_EQ(player_record.posture, posture_upright) << "a natural waking stands him up";
  EXPECT_EQ(messages_muted, 0);
}

TEST_F(BodyOverTime, ARoadGivesTheChosenSleeperANightmare) {
  seed_random(3);
  // Makes the player's own square a road.
  set_terrain(player_x, player_y, terrain_road);
  struct Case {
    int mode;
    int minutes;
    bool nightmare;
  };
  // Chosen sleep ends after the first step; forced sleep loses the rest of
  // the first hour to it and sleeps on.
  const Case cases[] = {{1, 2, true}, {0, 2 + 11 * 60, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    harness::forget_shown();
    // Each row restores night_safety, exhaustion and posture, which the previous sleep changed.
    night_safety = 1;
    player_record.exhaustion = 1500;
    player_record.posture = posture_upright;
    const int start = player_record.total_minutes;
    Sleep(c.mode);
    EXPECT_EQ(player_record.total_minutes - start, c.minutes);
    EXPECT_EQ(harness::shown("worst nightmare"), c.nightmare);
    EXPECT_EQ(sleeping, 0);
  }
}

TEST_F(BodyOverTime, ColdWakesAChosenSleeperShivering) {
  // With hours_with_cold the felt temperature runs each hour. At -5 outdoors in month 1, a felt
  // warmth of 15 sinks to 14 or less, which wakes a chosen sleeper before the twelve hours that
  // 1500 exhaustion would buy.
  hourly_step_runner = hours_with_cold;
  night_safety = 1;
  seed_random(5);
  player_record.outdoor_temperature = -5.0f;
  player_record.month = 1;
  player_record.felt_warmth = 15;
  player_record.exhaustion = 1500;
  const int start = player_record.total_minutes;
  Sleep(1);
  EXPECT_TRUE(harness::shown("Brr! You wake up shivering from the coldness."));
  EXPECT_LE(player_record.felt_warmth, 14);
  EXPECT_LT(player_record.total_minutes - start, 12 * 60) << "woken before the hours were slept";
}

TEST_F(BodyOverTime, HelplessTurnsLastWhileShockHolds) {
  player_record.posture = posture_unconscious;
  player_record.endurance = 30;  // passes the shock check at once
  {
    // After three draws of 0 in 6, the 200 zeros cover whatever the helpless turns draw
    // afterwards. A player who comes to is left lying, not upright, and messages are unmuted on
    // both endings.
    harness::ScriptedRandom script(join({draws_giving({{0, 6}, {0, 6}, {0, 6}}), std::vector<int>(200, 0)}));
    helpless_turns();
  }
  EXPECT_TRUE(harness::shown("Slowly you come to your senses again."));
  EXPECT_EQ(player_record.posture, posture_lying);
  EXPECT_EQ(messages_muted, 0);

  harness::forget_shown();
  player_record.posture = posture_unconscious;
  player_record.total_pain = 100;  // the injury check kills on the first pass
  // The death screen waits for keys, and the spaces answer it.
  harness::KeysWhenIdle death_screen{SDLK_SPACE, SDLK_SPACE, SDLK_SPACE};
  helpless_turns();
  EXPECT_TRUE(died());
  EXPECT_FALSE(harness::shown("come to your senses")) << "the dead do not come to";
  EXPECT_EQ(messages_muted, 0);
}

// Exhaustion put him to sleep where he stood; under "You wake up rested." the
// panel shows him lying awake, not still asleep until the next turn.
TEST_F(BodyOverTime, AForcedSleeperIsAwakeOnThePanelWhenHeWakes) {
  seed_random(41);
  night_safety = 1;
  // build_side_panel runs before the sleep so there is a panel to redraw when he wakes. The waking
  // must leave the posture field at "Fallen", in the same colour the "Sleeping" check uses.
  player_record.exhaustion = 200;  // two hours
  build_side_panel();
  Sleep(0);
  ASSERT_TRUE(harness::shown("You wake up rested"));
  EXPECT_TRUE(panel_posture_is("Fallen", 255, 87, 87));
  EXPECT_FALSE(panel_posture_is("Sleeping", 255, 87, 87));
}

// The blow that knocked him senseless came after the turn's panel: under the
// more-prompt after "You lose consciousness!" the panel shows him fainted,
// hurt, and no longer carrying the axe he dropped.
TEST_F(BodyOverTimeOnScreen, ThePanelUnderTheFaintShowsTheBodyAfterTheBlow) {
  // The axe is wielded with a weight of 4.5, so the Carrying cell reads 4.5 before the blow. After
  // fall_unconscious the test expects it at 0.0. With more_prompt_off at 0 the more-prompt waits
  // for a key, and the callback reads the panel only at the first wait (n of 0), while that prompt
  // is up.
  PlayerRecord& p = player_record;
  p.inventory_ids[0] = harness::unique_object(0, category_weapon, "Axe");
  p.inventory_counts[0] = 1;
  unique_object_table[0].WT = 4.5f;
  unique_object_table[0].state_flags = kMarkWielded1;
  p.endurance = 30;  // passes the shock check at once
  build_side_panel();
  refresh_side_panel();
  ASSERT_TRUE(panel_carries("4.5"));
  p.total_pain = 40;
  fall_unconscious(-1);
  more_prompt_off = 0;
  bool fainted = false, empty_handed = false;
  uint32_t injury_bar = 0;
  {
    IdleScript keys({{SDLK_SPACE}, {SDLK_SPACE}}, [&](std::size_t n) {
      if (n != 0) return;  // the more-prompt
      fainted = panel_posture_is("Fainted", 87, 87, 87);
      empty_handed = panel_carries("0.0");
      injury_bar = harness::pixel_rgb(520, 98);
    });
    harness::ScriptedRandom script(join({draws_giving({{0, 6}, {0, 6}, {0, 6}}), std::vector<int>(200, 0)}));
    helpless_turns();
  }
  EXPECT_TRUE(fainted);
  EXPECT_TRUE(empty_handed);
  EXPECT_EQ(injury_bar, 0xA80000u);
}

// --- The daily step -----------------------------------------------------------------------

// One wound in slot 0.
void give_wound(int kind, int severity, int pain, int state = 0) {
  // Fills only slot 0, on the left thigh, and sets total_pain to this wound's pain alone. A state
  // of 0 is a wound with no prognosis yet: WoundsHealByTheirDailyRoll scripts a prognosis roll for
  // it.
  PlayerRecord& p = player_record;
  p.wound_kind[0] = static_cast<uint8_t>(kind);
  p.wound_severity[0] = static_cast<uint8_t>(severity);
  p.wound_location[0] = location_thigh;
  p.wound_side[0] = side_left;
  p.wound_pain[0] = static_cast<uint8_t>(pain);
  p.wound_state[0] = static_cast<uint8_t>(state);
  p.total_pain = pain;
}

TEST_F(BodyOverTime, PrognosisByKindSeverityAndRoll) {
  wizard_success = skill_test_random;  // each roll is one draw of 4
  struct Case {
    int kind, severity, forced, roll, state;
  };
  // Forced rows give the failure state for the cut's severity: 5, 4 and 30. Unforced rows map
  // kind, severity and roll to a state; for example, blunt severity 3 on a critical failure is 61,
  // a state the daily step never heals by itself.
  const Case cases[] = {
      {ailment_cut, 1, 1, roll_critical_success, 5},  // untreated: a failure whatever the roll
      {ailment_cut, 2, 1, roll_critical_success, 4},
      {ailment_cut, 3, 1, roll_critical_success, 30},
      {ailment_blunt, 3, 0, roll_critical_failure, 61},
      {ailment_blunt, 1, 0, roll_critical_success, 100},
      {ailment_blunt, 2, 0, roll_success, 5},
      {ailment_puncture, 2, 0, roll_failure, 20},
      {ailment_puncture, 3, 0, roll_critical_failure, 62},
      {ailment_bite, 2, 0, roll_critical_failure, 30},
      {ailment_bite, 3, 0, roll_success, 20},
      {ailment_burn, 3, 0, roll_critical_success, 4},
      {ailment_frost, 1, 0, roll_critical_failure, 4},
      {ailment_influenza, 2, 0, roll_success, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << "/" << c.severity << "/" << c.roll);
    give_wound(c.kind, c.severity, 5);
    harness::ScriptedRandom script(draws_giving({{c.roll, 4}}));
    EXPECT_EQ(wound_prognosis(-1, 0, 0, c.forced), c.state);
  }
}

TEST_F(BodyOverTime, WoundsHealByTheirDailyRoll) {
  wizard_success = skill_test_random;
  struct Case {
    const char* what;
    int kind, severity, state, roll;
    int state_after, pain_after;
  };
  // Pain starts at 10. A success takes 1, a critical success 2 and a failure nothing. State 100
  // takes 1 with no draw, and state 61 takes none. At state 0 the forced prognosis first draws a
  // failure, giving the minor cut state 5 as in the prognosis table, and then the healing roll
  // follows.
  const Case cases[] = {
      {"first day of a minor cut: state 5, healed on a success", ailment_cut, 1, 0, roll_success, 5, 9},
      {"a critical success heals 2", ailment_cut, 1, 5, roll_critical_success, 5, 8},
      {"a failure heals nothing", ailment_cut, 1, 5, roll_failure, 5, 10},
      {"state 100 heals 1 without a roll", ailment_blunt, 1, 100, -1, 100, 9},
      {"state 61 never heals by itself", ailment_blunt, 3, 61, -1, 61, 10},
      {"nearly sure 20", ailment_puncture, 2, 20, roll_success, 20, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    give_wound(c.kind, c.severity, 10, c.state);
    // The treatment fields start nonzero so the test can show that the daily step clears them.
    player_record.wound_treatment_bits[0] = 3;
    player_record.wound_herb_treatment[0] = 5;
    harness::Draws draws;
    if (c.state == 0) draws = draws_giving({{roll_failure, 4}});  // the forced prognosis still rolls
    if (c.roll >= 0) draws = join({draws, draws_giving({{c.roll, 4}})});
    harness::ScriptedRandom script(draws);
    daily_ailments();
    EXPECT_EQ(player_record.wound_state[0], c.state_after);
    EXPECT_EQ(player_record.wound_pain[0], c.pain_after);
    EXPECT_EQ(player_record.total_pain, c.pain_after);
    EXPECT_EQ(player_record.wound_treatment_bits[0], 0);
    EXPECT_EQ(player_record.wound_herb_treatment[0], 0);
    EXPECT_EQ(script.left(), 0);
  }
}

TEST_F(BodyOverTime, DiseasesTakeTheirDailyStep) {
  wizard_success = skill_test_random;
  struct Case {
    const char* what;
    int kind, state, pain, endurance, roll;
    int state_after, endurance_after;
    bool cured, died;
    const char* shown;
  };
  // Influenza at state 2 rises by 2 even on a critical failure. Poisoning with pain 20 falls by 1
  // on a failure, while pain 19 rises by 2. Plague falls by 2 from 4 on a critical failure and
  // rises by 1 from 3 on a success. State 5 with a success cures, freeing the slot and clearing
  // total_pain, and a Plague cure adds 1 ENDURANCE, up to 18. Plague at state 1 with a critical
  // failure kills.
  const Case cases[] = {
      {"Influenza low always improves by 2", ailment_influenza, 2, 5, 12, roll_critical_failure, 4, 12, false, false,
       "Your Influenza is getting much better."},
      {"Poisoning with pain 20 gets no help", ailment_poisoning, 2, 20, 12, roll_failure, 1, 12, false, false,
       "is getting worse."},
      {"light Poisoning is helped", ailment_poisoning, 2, 19, 12, roll_failure, 4, 12, false, false, "much better"},
      {"a critical failure drops by 2", ailment_plague, 4, 5, 12, roll_critical_failure, 2, 12, false, false,
       "dramatically worse"},
      {"a success eases", ailment_plague, 3, 5, 12, roll_success, 4, 12, false, false, "eases a bit."},
      {"state 5 and a success cure", ailment_influenza, 5, 5, 12, roll_success, 0, 12, true, false,
       "You don't suffer from Influenza anymore."},
      {"curing Plague toughens", ailment_plague, 5, 5, 17, roll_success, 0, 18, true, false, "anymore"},
      {"no more than 18", ailment_plague, 5, 5, 18, roll_success, 0, 18, true, false, "anymore"},
      {"Plague at state 1 kills", ailment_plague, 1, 5, 12, roll_critical_failure, 0, 12, false, true,
       "dramatically worse"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::forget_shown();
    // Resetting game_state makes died() judge only this row.
    game_state = game_running;
    give_wound(c.kind, 2, c.pain, c.state);
    player_record.endurance = static_cast<uint8_t>(c.endurance);
    harness::ScriptedRandom script(draws_giving({{c.roll, 4}}));
    std::unique_ptr<harness::KeysWhenIdle> death_screen;
    if (c.died) death_screen.reset(new harness::KeysWhenIdle{SDLK_SPACE, SDLK_SPACE, SDLK_SPACE});
    daily_ailments();
    EXPECT_EQ(player_record.wound_state[0], c.state_after);
    EXPECT_EQ(player_record.endurance, c.endurance_after);
    EXPECT_EQ(player_record.wound_kind[0] == ailment_free, c.cured);
    EXPECT_EQ(player_record.total_pain, c.cured ? 0 : c.pain);
    EXPECT_EQ(died(), c.died);
    EXPECT_TRUE(harness::shown(c.shown)) << harness::shown_lines().back();
  }
  EXPECT_STREQ(ancestors_table[1].cause, "You died from Plague.");
}

TEST_F(BodyOverTime, HerbsHelpOnceAndBloodComesBack) {
  wizard_success = skill_test_random;
  struct Case {
    int roll, loss, after;
  };
  // A blood loss of 20 comes back by 8 on a critical success, by 4 on a success and by 2 on a
  // failure. A loss of 1 stops at 0.
  const Case cases[] = {
      {roll_critical_success, 20, 12}, {roll_success, 20, 16}, {roll_failure, 20, 18}, {roll_failure, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    player_record.blood_loss = c.loss;
    player_record.pending_effects = (1 << 14) | (1 << 15) | (1 << 3);  // tonic, alterative and another herb
    harness::ScriptedRandom script(draws_giving({{c.roll, 4}}));
    daily_ailments();
    EXPECT_EQ(player_record.blood_loss, c.after);
    EXPECT_EQ(player_record.pending_effects, 1 << 3) << "the day's bits are used up, others kept";
  }
}

// --- Falls --------------------------------------------------------------------------------

TEST_F(BodyOverTime, FallsHurtByTheirHeight) {
  {
    // A height of 5 hurts nothing, draws nothing and shows exactly one line.
    harness::ScriptedRandom none({});
    fall_damage(5);
  }
  EXPECT_TRUE(harness::shown("You drop down without hurting yourself."));
  EXPECT_EQ(harness::shown_lines().size(), 1u);

  // A die for every whole 10 of the height, in thirds of a metre. Every draw
  // 0: the dice show 1 each. What the wound table draws after them is its own.
  const struct {
    int height;
    const char *cause, *fall, *dice;
  } falls[] = {{30, "Hurt after 10 meters fall", "You fall 10 meters and get your", "Putoaminen: 3d6 = 3"},
               {29, "Hurt after 9 meters fall", "You fall 9 meters and get your", "Putoaminen: 2d6 = 2"}};
  // Metres are the height divided by 3, rounded down: 30 gives 10 and 29 gives 9. With every draw
  // 0 the dice sum equals the number of dice. The dice line appears only while debug_messages_on
  // is set, and it is cleared after each fall. last_injury_cause is emptied first, so the check
  // proves the fall wrote it.
  for (const auto& f : falls) {
    SCOPED_TRACE(f.height);
    debug_messages_on = 1;
    harness::forget_shown();
    harness::ScriptedRandom script(std::vector<int>(3000, 0));
    last_injury_cause[0] = '\0';
    fall_damage(f.height);
    debug_messages_on = 0;
    EXPECT_STREQ(last_injury_cause, f.cause);
    EXPECT_TRUE(harness::shown(f.fall));
    EXPECT_TRUE(harness::shown("knocked on the way down."));
    EXPECT_TRUE(harness::shown(f.dice));
  }
}

// --- Felt temperature -------------------------------------------------------------------------

TEST_F(BodyOverTime, FeltWarmthFollowsTheColdHalfWay) {
  // Naked at 0 degrees: hands and feet cold by 12, shoulders by 5 (no level),
  // others less; the sum pulls the target below 10.
  player_record.outdoor_temperature = 0.0f;
  player_record.felt_warmth = 30;
  const int before = player_record.felt_warmth;
  {
    // Drawing the eye as the rival part changes nothing, since the eye has no frost level (see
    // TheEyeIsNeverCold). The twenty zeros are filler.
    harness::ScriptedRandom script(join({draws_giving({{location_eye, 17}}), std::vector<int>(20, 0)}));
    update_felt_temperature(0);
  }
  // The target is 10 less the cold sum of 4: half of 30 - 6 is 12.
  EXPECT_EQ(player_record.felt_warmth, before - 12);
  // Going from 30 to 18 wakes no one. The next pass moves 18 half way toward 6, down by 6 to 12.
  const int first = player_record.felt_warmth;
  EXPECT_EQ(wake_cause, wake_none);
  {
    harness::ScriptedRandom script(join({draws_giving({{location_eye, 17}}), std::vector<int>(20, 0)}));
    update_felt_temperature(0);
  }
  EXPECT_EQ(player_record.felt_warmth, first - 6);
  EXPECT_EQ(wake_cause, wake_cold) << "14 or less wakes a sleeper";
  EXPECT_EQ(player_record.wound_kind[0], ailment_free) << "12 is not below the feet's 12";
}

// Naked at 0 degrees the target is 6: the felt warmth moves half way, from
// 22 to 14, which wakes a sleeper, and from 24 to 15, which does not.
TEST_F(BodyOverTime, AFeltWarmthOf14WakesASleeperAnd15DoesNot) {
  player_record.outdoor_temperature = 0.0f;
  const struct {
    int before, after;
    bool wakes;
  } cases[] = {{22, 14, true}, {24, 15, false}};
  for (const auto& c : cases) {
    player_record.felt_warmth = c.before;
    // wake_cause is cleared for each row, so the second row's result is its own.
    wake_cause = wake_none;
    {
      harness::ScriptedRandom script(join({draws_giving({{location_eye, 17}}), std::vector<int>(20, 0)}));
      update_felt_temperature(0);
    }
    EXPECT_EQ(player_record.felt_warmth, c.after);
    EXPECT_EQ(wake_cause == wake_cold, c.wakes) << "felt warmth " << c.after;
  }
}

TEST_F(BodyOverTime, ALevelOneFrostbiteWarnsAndLeavesAMinorFrostWound) {
  player_record.outdoor_temperature = 0.0f;
  player_record.felt_warmth = 0;
  // The feet are the coldest; the rival draw of the hand, also of level 1,
  // takes their place; then its side and the pain of 7. The felt warmth of 3
  // is below the hand's 12.
  harness::ScriptedRandom script(draws_giving({{location_hand, 17}, {1, 2}, {6, 10}}));
  // The half-way step from 0 toward the naked target of 6 gives the 3. The pain is the draw plus
  // one: a draw of 6 gives 7.
  update_felt_temperature(0);
  EXPECT_EQ(player_record.felt_warmth, 3);
  EXPECT_TRUE(harness::shown("Your hand feels cold.")) << harness::shown_lines().back();
  EXPECT_EQ(player_record.wound_kind[0], ailment_frost);
  EXPECT_EQ(player_record.wound_location[0], location_hand);
  EXPECT_EQ(player_record.wound_severity[0], 1) << "severity 0 is stored as a minor frostbite";
  EXPECT_EQ(player_record.wound_pain[0], 7);
  EXPECT_EQ(harness::more_pauses(), 0) << "a warning asks for no pause";
}

TEST_F(BodyOverTime, DeepColdGivesFrostbiteThatASecondOneWorsens) {
  // Naked at 0 degrees the hand has a light frost (level 1); at -20 with a
  // felt warmth of -30 it is cold by 32 (level 3), below its floor of -10.
  player_record.outdoor_temperature = 0.0f;
  player_record.felt_warmth = 0;
  {
    // A pain draw of 3 gives 4, and this level-1 warning asks for no pause.
    harness::ScriptedRandom script(draws_giving({{location_hand, 17}, {0, 2}, {3, 10}}));
    update_felt_temperature(0);
  }
  EXPECT_EQ(player_record.wound_severity[0], 1);
  EXPECT_EQ(player_record.wound_pain[0], 4);
  EXPECT_EQ(harness::more_pauses(), 0);

  player_record.outdoor_temperature = -20.0f;
  player_record.felt_warmth = -30;
  {
    // The hand's second frostbite worsens slot 0 rather than taking slot 1. The pain draw of 8
    // sets the slot's pain to 9, and total_pain to 9, instead of adding it to the earlier 4. A
    // serious frostbite asks for one pause.
    harness::ScriptedRandom script(draws_giving({{location_hand, 17}, {0, 2}, {8, 10}}));
    update_felt_temperature(0);
  }
  EXPECT_TRUE(harness::shown("You feel a serious frostbite in your hand.")) << harness::shown_lines().back();
  EXPECT_EQ(harness::more_pauses(), 1);
  EXPECT_EQ(player_record.wound_kind[0], ailment_frost);
  EXPECT_EQ(player_record.wound_severity[0], 2) << "the second frostbite of the hand worsens the first";
  EXPECT_EQ(player_record.wound_pain[0], 9);
  EXPECT_EQ(player_record.wound_kind[1], ailment_free);
  EXPECT_EQ(player_record.total_pain, 9);
}

TEST_F(BodyOverTime, TheEyeIsNeverCold) {
  // At -90 every other part is frozen; the rival draw of the eye, with no
  // frost level, leaves the coldest part (a foot) as it is.
  player_record.outdoor_temperature = -90.0f;
  player_record.felt_warmth = -100;
  // One pass uses three draws: the rival part, the side and the pain.
  harness::ScriptedRandom script(draws_giving({{location_eye, 17}, {0, 2}, {0, 10}}));
  update_felt_temperature(0);
  EXPECT_EQ(player_record.wound_kind[0], ailment_frost);
  EXPECT_EQ(player_record.wound_location[0], location_foot);
  EXPECT_EQ(player_record.wound_severity[0], 3) << "level 4: a severe frostbite";
  EXPECT_TRUE(harness::shown("severe frostbite in your foot"));
}

TEST_F(BodyOverTime, AWarmlyDressedBodyFeelsAboveTheWeather) {
  player_record.outdoor_temperature = 20.0f;
  player_record.felt_warmth = 20;
  harness::ScriptedRandom none({});
  update_felt_temperature(0);
  EXPECT_EQ(player_record.felt_warmth, 20) << "naked in 20 degrees: the target is E itself";
  EXPECT_TRUE(harness::shown("A bit cool"));

  // A suit of warmth 10 over every part: no part is cold, and each adds its
  // surplus (|T - 60| / 10, 102 in all) to the target of 102 + 20 - 10.
  const int suit = harness::unique_object(0, 0, "Fur suit");
  // The suit is made in slot 0 of the unique table. Setting its type to clothing and marking it
  // worn lets update_felt_temperature count its warmth.
  ObjectRecord& r = unique_object_table[0];
  r.TYPE = category_clothing;
  r.state_flags = kMarkWorn;
  r.Prot1 = r.Prot2 = r.Prot3 = 0xFF;
  r.warmth = 10;
  player_record.inventory_ids[0] = suit;
  player_record.inventory_counts[0] = 1;
  // Half way from 20 toward the target of 112 is 66.
  update_felt_temperature(0);
  EXPECT_EQ(player_record.felt_warmth, 20 + (112 - 20) / 2);
  EXPECT_TRUE(harness::shown("You feel warm.")) << harness::shown_lines().back();
}

// --- Through the game loop ----------------------------------------------------------------------

// The fixture character on the middle of a local map at noon, as the game
// runs it: one pass of the loop per key.
class BodyThroughTheLoop : public ::testing::Test {
 protected:
  harness::FreshGame game_{harness::Outward::recorded_only};
  GraphicsScreen screen_;

  // The line, message and notes files are copied, the fixture directory is written, and
  // game_directory points at the current directory. The map name's seven letters and terminator
  // fill 8 bytes. last_hour_seen matches the noon hour the game starts at. The vitals match the
  // other fixture so that only the test's own change speaks.
  void SetUp() override {
    harness::copy_game_file("linedist.arr");
    harness::copy_game_file("messages");
    harness::copy_game_file("NOTES.STD");
    load_notes();
    ASSERT_TRUE(harness::write_fixture_directory());
    copy_text(game_directory, sizeof game_directory, get_current_dir());
    std::memcpy(player_record.map_name, "ZOOMMAP", 8);
    player_x = player_y = 230;
    player_record.hour = 12;
    last_hour_seen = player_record.hour;
    reset_game_flags();
    hourly_step_runner = hours_without_weather;
    PlayerRecord& p = player_record;
    p.energy = 5000;
    p.stomach = 255;
    p.thirst = 0;
    p.endurance = 12;
    p.posture = posture_upright;
  }
  // A key that costs nothing after each: the loop charges the turn before it.
  static void turn(SDLKey key) {
    // ASSERT_EQ inside this void helper returns only from turn, so a failed pass does not stop the
    // calling test.
    for (SDLKey k : {key, SDLK_z}) {
      harness::push_key(k, KMOD_NONE, static_cast<uint16_t>(k));
      ASSERT_EQ(game_loop_pass(), 1);
    }
  }
};

TEST_F(BodyThroughTheLoop, AnExhaustedCharacterFallsAsleepSleepsAndWakes) {
  seed_random(41);
  night_safety = 1;
  // An exhaustion of 2600 is above 2500, so the first turn fells the player and sleep starts at
  // once. Twelve hours at 185 an hour bring 2600 down to 380.
  player_record.exhaustion = 2600;
  const int start = player_record.total_minutes;
  turn(SDLK_PERIOD);
  EXPECT_TRUE(harness::shown("too tired to stay on your feet"));
  EXPECT_TRUE(harness::shown("You lie down and fall asleep"));
  EXPECT_TRUE(harness::shown("You wake up rested"));
  EXPECT_EQ(player_record.total_minutes - start, 12 * 60) << "2600 asks for the most hours";
  EXPECT_EQ(player_record.exhaustion, 2600 - 12 * 185);
  EXPECT_EQ(sleeping, 0);
  EXPECT_EQ(messages_muted, 0);
  EXPECT_EQ(drawing_suspended, 0);
}

TEST_F(BodyThroughTheLoop, AWoundHealsOverTheDays) {
  seed_random(12);
  PlayerRecord& p = player_record;
  p.wound_kind[0] = ailment_cut;
  p.wound_severity[0] = 1;
  p.wound_location[0] = location_forearm;
  p.wound_side[0] = side_right;
  p.wound_pain[0] = 3;
  p.total_pain = 3;
  p.hour = 9;
  last_hour_seen = 9;
  // The hour stays 9, matching last_hour_seen, so these turns run on one hour.
  turn(SDLK_PERIOD);  // the day the character entered the world: no step
  for (int day = 0; day < 12 && p.wound_kind[0] != ailment_free; ++day) {
    // Day 30 wraps to 1 and other days advance by one, so each turn sees a new day and the daily
    // step runs. Energy, stomach and thirst are refilled so that up to twelve days of turns bring
    // no hunger or thirst into play.
    p.day = static_cast<uint8_t>(p.day % 30 + 1);
    p.energy = 5000;
    p.stomach = 255;
    p.thirst = 0;
    turn(SDLK_PERIOD);
  }
  EXPECT_EQ(p.wound_kind[0], ailment_free);
  EXPECT_EQ(p.total_pain, 0);
  EXPECT_TRUE(harness::shown("has fully healed!"));
}

// A creature fighting the player wakes him when he chose to sleep; one who
// was overwhelmed by exhaustion is left helpless while the fight goes on.
TEST_F(BodyOverTime, AChosenSleeperWakesAForcedOneLiesHelpless) {
  player_x = player_y = 230;
  player_record.endurance = 40;  // shrugs off the shock of lying helpless
  struct Case {
    int mode;
    bool woken, helpless;
  };
  const Case cases[] = {{1, true, false}, {0, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // Seeding again for each row makes both rows generate and fight the same wolf.
    seed_random(9);
    harness::forget_shown();
    // A wolf of the bestiary beside the bed that bites once.
    generate_creature(creature_kind_wolf);
    const CreatureRecord made = current_creature;
    CreatureRecord& wolf = harness::put_creature(3, 231, 230, made.body_class);
    // Copying the generated creature overwrites the row that put_creature placed, so its position,
    // posture and movement are set again afterwards.
    wolf = made;
    wolf.current_x = 231;
    wolf.current_y = 230;
    wolf.daily_rhythm = 1;
    wolf.posture = posture_upright;
    wolf.movement_type = mover_ground;
    npc_attacks(3, -1, 1);  // one turn of fighting, then it calms down
    night_safety = 1;
    // Starting turn_spent at turn_free lets the chosen sleeper's waking show the turn charged as
    // plain.
    turn_spent = turn_free;
    // As he has just fallen asleep.
    player_record.posture = posture_lying;
    sleeping = 1;
    player_record.exhaustion = 1500;
    const int start = player_record.total_minutes;
    // The sleep asks for 12 hours in the row's mode. The wolf's attack ends it at the first step,
    // 2 minutes in.
    sleep_until_woken(12, c.mode);
    EXPECT_EQ(player_record.total_minutes - start, 2) << "the first step ends the sleep";
    EXPECT_EQ(harness::shown("You awake! You have been attacked."), c.woken);
    EXPECT_EQ(harness::shown("Slowly you come to your senses again."), c.helpless);
    if (c.woken) {
      EXPECT_EQ(turn_spent, turn_plain);
    }
    // Also after the forced sleep's early end: no "Sleeping" on the panel for
    // good, and no safe night carried over to the next sleep.
    EXPECT_EQ(sleeping, 0);
    EXPECT_EQ(night_safety, 0);
    EXPECT_EQ(messages_muted, 0);
    EXPECT_EQ(drawing_suspended, 0);
  }
}

}  // namespace
