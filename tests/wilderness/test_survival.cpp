// A fire built on dropped firewood, a hole made in the ice, the sauna, and
// the weather foretold.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/game_clock.h"
#include "core/object_codes.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/prompts.h"
#include "wilderness/outdoor_work.h"
#include "wilderness/rituals.h"
#include "wilderness/wilderness.h"
#include "woodcraft_fixture.h"
#include "world/layers.h"
#include "world/terrain_codes.h"
#include "world/weather.h"

namespace {

// The square one east of the player's start at 230, 230, which the fixture's tests check player_x
// and player_y against.
constexpr int fire_x = 231, fire_y = 230;

class Survival : public Woodcraft {
 protected:
  // Firewood whose fuel value is the count: each piece half a pound of timber.
  static CrdataEntry firewood(int count, int x = fire_x, int y = fire_y) {
    // Each call rewrites unique object 40, so every pile in a test is the same firewood kind,
    // weighing 0.5 per piece.
    const int id = harness::unique_object(40, category_timber, "Firewood");
    unique_object_table[40].WT = 0.5f;
    return harness::entry(entry_item, x, y, id, count);
  }
  // The player's own square already burnt: no first smoke to notice.
  static CrdataEntry burnt_here() { return harness::entry(entry_burnt_ground, player_x, player_y); }
  // A fire counts as lit only if a fire entry on the square has COUNT 10; the sauna test builds a
  // burning stove the same way.
  static bool fire_at(int x, int y) {
    const int row = find_crdata_entry(entry_fire, x, y);
    return row >= 0 && crdata[row].COUNT == 10;
  }
  // Scripts the random draws in this order: a roll out of 4, then dice dice each showing face,
  // then 200000 zero draws for whatever the action draws after that.
  static harness::Draws roll_and_dice(int roll, int dice, int face) {
    harness::Draws draws = harness::draws_giving({{roll, 4}});
    const harness::Draws d = harness::dice_showing(dice, face);
    draws.insert(draws.end(), d.begin(), d.end());
    draws.insert(draws.end(), 200000, 0);
    return draws;
  }
};

TEST_F(Survival, BranchesOrSpruceTwigsAtThePlayersFeet) {
  // cut_branches needs a knife in hand.
  carry_tool(10, category_weapon, "Knife", type_knife, "DAGGER");
  struct Case {
    int code;
    const char* product;
  };
  // Spruce yields spruce twigs and birch yields branches. Either way the work takes 10 minutes and
  // 10 to 19 pieces land at the player's feet, not on the tree's square.
  for (const Case& c : {Case{terrain_spruce, "Spruce twig"}, Case{terrain_birch, "Branch"}}) {
    harness::only_entries({});
    harness::put_terrain(fire_x, fire_y, c.code);
    harness::choose_squares({{fire_x, fire_y}});
    const int start = player_record.total_minutes;
    cut_branches();
    EXPECT_EQ(player_record.total_minutes - start, 10);
    const int pieces = lying(c.product, player_x, player_y);
    EXPECT_TRUE(pieces >= 10 && pieces <= 19) << c.product << ": " << pieces;
  }
  // Bare ground has no tree to cut.
  harness::put_terrain(fire_x, fire_y, terrain_ground);
  harness::choose_squares({{fire_x, fire_y}});
  cut_branches();
  EXPECT_TRUE(harness::shown("There's no tree!"));
}

TEST_F(Survival, EnoughFuelOnOpenGroundAndInAFireplace) {
  struct Case {
    int code;
    int fuel;
    const char* refusal;  // null: the fire is lit
  };
  // Open ground needs 6 pieces (5 is refused), and a fireplace needs 16 (15 is refused). No
  // firewood at all and a big rock each have their own refusal.
  const Case cases[] = {
      {terrain_ground, 5, "too little firewood there"},
      {terrain_ground, 6, nullptr},
      {terrain_fireplace, 15, "The fireplace needs to be filled with more firewood"},
      {terrain_fireplace, 16, nullptr},
      {terrain_ground, 0, "Drop, throw or move some firewood over there first!"},
      {terrain_big_rock, 6, "You can't build a fire over there!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + " with fuel " + std::to_string(c.fuel));
    harness::forget_shown();
    harness::put_terrain(fire_x, fire_y, c.code);
    // This first call stands for the case with no fuel; with fuel, the next line replaces the
    // entries with the same burnt square plus the pile.
    harness::only_entries({burnt_here()});
    if (c.fuel) harness::only_entries({burnt_here(), firewood(c.fuel)});
    harness::choose_squares({{fire_x, fire_y}});
    // Roll 2 lights the fire according to the roll test below, so any failure here comes from the
    // fuel or terrain checks.
    harness::ScriptedRandom script(roll_and_dice(2, 2, 1));
    build_fire();
    EXPECT_EQ(fire_at(fire_x, fire_y), c.refusal == nullptr);
    if (c.refusal) {
      EXPECT_TRUE(harness::shown(c.refusal));
    }
  }
}

TEST_F(Survival, ThickIceTakesAFireWhateverItsFlags) {
  player_record.month = 1;
  // In month 1, with the terrain table rebuilt, this water code is thick ice, which the assertion
  // confirms through ice state 2.
  build_terrain_table(1);
  harness::put_terrain(fire_x, fire_y, terrain_water_244);
  ASSERT_EQ(ice_state(fire_x, fire_y), 2);
  harness::only_entries({burnt_here(), firewood(6)});
  harness::choose_squares({{fire_x, fire_y}});
  harness::ScriptedRandom script(roll_and_dice(2, 2, 1));
  build_fire();
  EXPECT_TRUE(fire_at(fire_x, fire_y));
}

TEST_F(Survival, MinutesByTheRollAndOnlySuccessesLight) {
  struct Case {
    int roll;
    int face;
    int minutes;
    bool lit;
  };
  // The roll out of 4 decides success: 3 and 2 light the fire, 1 and 0 fail. The roll also sets
  // how many dice are thrown, and higher faces shorten the work. For example, roll 3 takes 7
  // minutes with every die showing 1 but 2 minutes with every die showing 6, and roll 0 throws no
  // dice and takes 10.
  const Case cases[] = {
      {3, 1, 7, true},  {3, 6, 2, true},  {2, 1, 8, true},   {2, 6, 2, true},
      {1, 1, 9, false}, {1, 6, 4, false}, {0, 1, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("roll " + std::to_string(c.roll) + ", every die " + std::to_string(c.face));
    harness::only_entries({burnt_here(), firewood(6)});
    harness::choose_squares({{fire_x, fire_y}});
    harness::ScriptedRandom script(roll_and_dice(c.roll, c.roll, c.face));
    const int start = player_record.total_minutes;
    build_fire();
    EXPECT_EQ(player_record.total_minutes - start, c.minutes);
    EXPECT_EQ(fire_at(fire_x, fire_y), c.lit);
    EXPECT_TRUE(harness::shown(c.lit ? "The tinder catches" : "won't catch fire"));
    // The pile is not used up, whether the tinder catches or not.
    EXPECT_EQ(lying("Firewood", fire_x, fire_y), 6) << "the fuel stays";
  }
}

TEST_F(Survival, TheSureFireRitualMakesACriticalSuccessOnce) {
  harness::only_entries({burnt_here(), firewood(6)});
  harness::choose_squares({{fire_x, fire_y}});
  // Ritual flag 30 is set, and roll 0 is scripted, which fails without the flag, yet the fire
  // lights.
  set_ritual_flag(30);
  harness::ScriptedRandom script(roll_and_dice(0, 3, 1));
  build_fire();
  EXPECT_TRUE(fire_at(fire_x, fire_y));
  // take_ritual_flag returns 0 afterwards, so lighting the fire consumed the flag.
  EXPECT_EQ(take_ritual_flag(30), 0) << "used up";
}

TEST_F(Survival, AHoleInThickIceIsOpenForADay) {
  player_record.month = 1;
  build_terrain_table(1);
  carry_tool(10, category_weapon, "Axe", type_axe, "AXE");
  harness::put_terrain(fire_x, fire_y, terrain_water_244);
  harness::choose_squares({{fire_x, fire_y}});
  const int start = player_record.total_minutes;
  make_ice_hole();
  // Cutting the hole takes 70 minutes. The hole entry is ready 1440 minutes, one day, after the
  // work ends, and the ice there reads as open water until then.
  EXPECT_EQ(player_record.total_minutes - start, 70);
  const int row = find_crdata_entry(entry_ice_hole, fire_x, fire_y);
  ASSERT_GE(row, 0);
  EXPECT_EQ(crdata[row].Ready_Tick, player_record.total_minutes + 1440);
  EXPECT_EQ(ice_state(fire_x, fire_y), 0) << "open water till then";
  // The square just south is plain ground, which gets the refusal.
  harness::put_terrain(fire_x, fire_y + 1, terrain_ground);
  harness::choose_squares({{fire_x, fire_y + 1}});
  make_ice_hole();
  EXPECT_TRUE(harness::shown("There's no ice!"));
}

// A hole is never cut under anyone: whoever stands on the ice there, a
// companion or any other creature, would be left swimming in it. The refusal
// costs no time; on an empty cell the hole is made.
struct IceUnderfoot {
  const char* what;
  int body_class;  // body_free_row: nobody there
  bool companion;
};
// Lets gtest print a case by its what text instead of raw bytes.
void PrintTo(const IceUnderfoot& c, std::ostream* out) { *out << c.what; }

const IceUnderfoot ice_underfoot[] = {
    {"a companion", body_person, true},
    {"a wolf", body_wolf, false},
    {"nobody", body_free_row, false},
};

class IceHoleUnderfoot : public Survival, public testing::WithParamInterface<IceUnderfoot> {};

TEST_P(IceHoleUnderfoot, TheHoleIsCutOnlyWhereNobodyStands) {
  const IceUnderfoot& c = GetParam();
  player_record.month = 1;
  build_terrain_table(1);
  carry_tool(10, category_weapon, "Axe", type_axe, "AXE");
  harness::put_terrain(fire_x, fire_y, terrain_water_244);
  harness::only_entries({});
  // The creature is placed in table row 3 and reached from the map through an entry whose
  // reference is kCreatureReferenceBase plus the row.
  constexpr int row = 3;
  if (c.body_class != body_free_row) {
    CreatureRecord& someone = harness::creature(row, c.body_class);
    if (c.companion) someone.companion_flags = companion_bit;
    harness::place_entry(0, entry_creature, fire_x, fire_y, kCreatureReferenceBase + row);
  }
  harness::choose_squares({{fire_x, fire_y}});
  const int start = player_record.total_minutes;
  make_ice_hole();
  const bool nobody = c.body_class == body_free_row;
  EXPECT_EQ(find_crdata_entry(entry_ice_hole, fire_x, fire_y) >= 0, nobody);
  EXPECT_EQ(ice_state(fire_x, fire_y) == 0, nobody);
  // A refused cut costs no time, while a made hole costs the same 70 minutes as above.
  EXPECT_EQ(player_record.total_minutes - start, nobody ? 70 : 0);
  EXPECT_EQ(harness::shown("There's a creature standing there!"), !nobody);
  EXPECT_EQ(harness::shown("You made a hole in the ice."), nobody);
}

// Each instance is named after its what text, through row_name.
INSTANTIATE_TEST_SUITE_P(Cells, IceHoleUnderfoot, testing::ValuesIn(ice_underfoot),
                         [](const auto& info) { return harness::row_name(info.param.what); });

TEST_F(Survival, TheSaunaWarmsOnlyWhenTheStoveIsHot) {
  // Water lies to the east for throwing and a fireplace lies to the west as the stove.
  harness::put_terrain(player_x + 1, player_y, terrain_water_244);
  harness::put_terrain(player_x - 1, player_y, terrain_fireplace);
  player_record.outdoor_temperature = 5;
  player_record.felt_warmth = 5;
  // With no fire entry on the fireplace, the water is wasted and the felt warmth stays at 5.
  throw_sauna_water();
  EXPECT_TRUE(harness::shown("the water is wasted"));
  EXPECT_EQ(player_record.felt_warmth, 5);
  // A fire entry with COUNT 10 on the stove square makes the throw raise steam and warmth.
  harness::only_entries({harness::entry(entry_fire, player_x - 1, player_y, 0, 10)});
  throw_sauna_water();
  EXPECT_TRUE(harness::shown("a cloud of steam"));
  EXPECT_GT(player_record.felt_warmth, 5 + 20) << "half the way from 45 toward the room's warmth";
}

TEST_F(Survival, TheWordsOfTheForecast) {
  struct Word {
    float degrees;
    const char* word;
  };
  // The -15 and -15.5 rows show that cold reaches down to -15 and that anything colder is
  // freezing.
  for (const Word& w :
       {Word{25, "very warm"}, Word{10, "warm"}, Word{0, "chilly"}, Word{-15, "cold"}, Word{-15.5f, "freezing"}}) {
    EXPECT_STREQ(temperature_word(w.degrees), w.word) << w.degrees;
  }
  struct Sky {
    int cover;
    const char* phrase;
  };
  // The bands are: below 50 no clouds, 50 to 69 partly clouded, 70 to 85 pretty cloudy, and 86 to
  // 100 big and dark. A cover above 100 gives its own phrase. Each phrase is matched as a
  // substring.
  const Sky skies[] = {
      {49, "no clouds"},     {50, "partly clouded"}, {69, "partly clouded"}, {70, "pretty cloudy"},
      {85, "pretty cloudy"}, {86, "big and dark"},   {100, "big and dark"},  {101, "small clouds sail"},
  };
  for (const Sky& s : skies) EXPECT_NE(std::string(sky_phrase(s.cover)).find(s.phrase), std::string::npos) << s.cover;
}

TEST_F(Survival, TheForecastAsTheRollAndTheSkyHaveIt) {
  struct Case {
    int roll;
    int cover;
    int rain;
    int unsettled;
    std::vector<std::string> lines;
    const char* never;
  };
  // Rolls 0 and 1 make the forecast unsure. While it is raining, the cover picks the outlook: 120
  // eases, 90 continues and 70 only says it is raining now. On a wet day, roll 2 at cover 81 to 85
  // brings rain within an hour but not at 80. Roll 3 brings it in a few more hours at cover 59 and
  // below but not at 60. A dry day is simply forecast as dry.
  const Case cases[] = {
      {0, 60, 0, 0, {"not very sure about this forecast", "possible that it's going to rain soon"}, nullptr},
      {1, 60, 1, 0, {"not very sure about this forecast", "continue and maybe get even harder"}, nullptr},
      {2, 120, 1, 0, {"The weather is", "ease a bit soon"}, "not very sure"},
      {2, 90, 1, 0, {"continue raining for some time"}, "not very sure"},
      {2, 70, 1, 0, {"well, it's raining now"}, nullptr},
      {2, 85, 0, 1, {"possibility of rain today", "within an hour"}, "few more hours"},
      {2, 81, 0, 1, {"possibility of rain today", "within an hour"}, "few more hours"},
      {2, 80, 0, 1, {"possibility of rain today"}, "within an hour"},
      {3, 60, 0, 1, {"possibility of rain today"}, "few more hours"},
      {3, 59, 0, 1, {"possibility of rain today", "few more hours"}, "within an hour"},
      {3, 50, 0, 1, {"possibility of rain today", "few more hours"}, "within an hour"},
      {3, 50, 0, 0, {"It seems like it's not going to rain today."}, "possibility"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("roll " + std::to_string(c.roll) + ", cover " + std::to_string(c.cover));
    harness::forget_shown();
    cloud_cover = static_cast<uint8_t>(c.cover);
    precipitating = static_cast<uint8_t>(c.rain);
    wet_day = static_cast<uint8_t>(c.unsettled);
    // The roll comes out of 4, followed by a 0 out of 10 and a 0 out of 2, then zeros.
    harness::Draws draws = harness::draws_giving({{c.roll, 4}, {0, 10}, {0, 2}});
    draws.insert(draws.end(), 200000, 0);
    harness::ScriptedRandom script(draws);
    weatherlore();
    for (const std::string& line : c.lines) EXPECT_TRUE(harness::shown(line)) << line;
    if (c.never) {
      EXPECT_FALSE(harness::shown(c.never));
    }
  }
}

// Rain that sets in while the player reads the sky is in the forecast; the
// sky's phrase is the one he saw.
TEST_F(Survival, RainThatSetsInWhileForecastingIsForecast) {
  // Static so that the lambda, which captures nothing, can set it.
  static bool rain_came;
  rain_came = false;
  // Each hourly step runs as usual, and right after the cloud cover step the rain is switched on.
  hourly_step_runner = [](const HourlyStep& step, int hour) {
    run_hourly_step(step, hour);
    if (std::string(step.name) == "cloud cover") {
      precipitating = 1;
      rain_came = true;
    }
  };
  // Minute 55 leaves the forecast's own minutes enough room to cross the hour.
  player_record.minute = 55;
  cloud_cover = 70;
  precipitating = 0;
  wet_day = 0;
  harness::Draws draws = harness::draws_giving({{3, 4}, {9, 10}});
  draws.insert(draws.end(), 200000, 0);
  {
    harness::ScriptedRandom script(draws);
    weatherlore();
  }
  // The real runner is restored before the ASSERT, so a failed ASSERT returning early cannot leave
  // the stub in place for later tests.
  hourly_step_runner = run_hourly_step;
  ASSERT_TRUE(rain_came) << "the forecast's minutes passed the hour";
  // The sky phrase is the one for the cover of 70 read at the start, yet the rain that began
  // meanwhile is in the forecast.
  EXPECT_TRUE(harness::shown("pretty cloudy"));
  EXPECT_TRUE(harness::shown("About the rain...well, it's raining now."));
  EXPECT_FALSE(harness::shown("not going to rain today"));
}

}  // namespace
