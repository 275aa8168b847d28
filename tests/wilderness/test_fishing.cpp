// Fishing: which fish bite, angling by the roll, the fish landed from a list,
// and nets pulled up after days.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/course_events.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "hidework_fixture.h"
#include "screen/notes.h"
#include "support/creature_turn_fixture.h"
#include "support/scripted_random.h"
#include "wilderness/fishing.h"
#include "wilderness/wilderness.h"

namespace {

harness::Draws draw(int v, int n) { return harness::draws_giving({{v, n}}); }

class Fishing : public HideworkFixture {
 protected:
  void SetUp() override {
    HideworkFixture::SetUp();
    mkdir("HERO", 0755);
    set_kind_directory("HERO");
    define_object_kinds();
    load_notes();
    player_record.month = 7;
    player_record.hour = 10;
  }
  // The lake beside the player on a water cell of the world.
  static void by_the_lake() {
    world_layers.world_terrain[layer_index(player_world_x(), player_world_y())] = terrain_water_183;
    set_terrain(player_x + 1, player_y, terrain_water_244);
  }
  // The fish lying at the player's feet.
  static int fish_at_feet(const char* name = nullptr) {
    int total = 0;
    for (const CrdataEntry& e : crdata) {
      if (e.TYPE != entry_item || e.x != player_x || e.y != player_y) continue;
      const ObjectRecord r = record(e.DATA);
      if (r.TYPE != category_food) continue;
      if (name && std::strcmp(r.ocdescr, name) != 0) continue;
      total += e.COUNT;
    }
    return total;
  }
};

// At three at night on still, shallow water a roach (49 in 100) bites on a
// rod for the draws 0 to 49, a pike never.
TEST_F(Fishing, ARoachBitesAtNightOnHalfTheDrawsAndAPikeNever) {
  set_terrain(player_x, player_y, terrain_water_183);
  for (int roach_draw : {0, 49, 50, 99}) {
    harness::Draws script;
    for (const FishRow& f : fish_table) {
      const int v = std::string(f.name) == "ROACH" ? roach_draw : std::string(f.name) == "PIKE" ? 0 : 99;
      const harness::Draws d = draw(v, 100);
      script.insert(script.end(), d.begin(), d.end());
    }
    harness::ScriptedRandom random(script);
    choose_fish_candidates(player_x, player_y, 3, fish_tackle_rod);
    ASSERT_EQ(fish_candidates.count, roach_draw <= 49 ? 1 : 0) << roach_draw;
    if (fish_candidates.count) {
      EXPECT_STREQ(fish_candidates.rows[0].name, "ROACH");
    }
  }
}

// A few chances counted by hand, 7 in 100 for each point of the fish's terms
// for depth, hour, water, its base and the tackle: the fish bites on a draw of
// its chance, not on one above it.
TEST_F(Fishing, ChancesCountedByHandForSomeFish) {
  const struct {
    const char* fish;
    int terrain, hour, tackle, chance;
  } cases[] = {
      {"PIKE", terrain_water_183, 10, fish_tackle_rod, 56},  // (2 + 2 + 2 + 1 + 1) * 7: shallow, morning
      {"TROUT", terrain_rapids, 20, fish_tackle_net, 42},    // (2 + 1 + 2 + 0 + 1) * 7: evening
      {"SALMON", terrain_river, 12, fish_tackle_club, 28},   // (2 + 1 + 2 - 1 + 0) * 7: day
      {"BURBOT", terrain_sea_180, 23, fish_tackle_rod, 28},  // (1 + 1 + 1 + 0 + 1) * 7: deep, night
  };
  for (const auto& c : cases) {
    set_terrain(player_x, player_y, c.terrain);
    for (int drawn : {c.chance, c.chance + 1}) {
      harness::Draws script;
      for (const FishRow& f : fish_table) {
        const harness::Draws d = draw(std::string(f.name) == c.fish ? drawn : 99, 100);
        script.insert(script.end(), d.begin(), d.end());
      }
      harness::ScriptedRandom random(script);
      choose_fish_candidates(player_x, player_y, c.hour, c.tackle);
      ASSERT_EQ(fish_candidates.count, drawn == c.chance ? 1 : 0) << c.fish << ", draw " << drawn;
      if (fish_candidates.count) {
        EXPECT_STREQ(fish_candidates.rows[0].name, c.fish);
      }
    }
  }
}

// The pike, pike-perch, trout and salmon come at most once from a list; the
// others again and again. A salmon or a trout is reported.
TEST_F(Fishing, FishNotKeptAreLandedOnceAList) {
  for (const char* once : {"PIKE", "PIKE-PERCH", "TROUT", "SALMON"}) {
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    clear_fish_candidates();
    add_fish_candidate(once, 0);
    add_fish_candidate("ROACH", 2);
    harness::KeysWhenIdle keys({SDLK_ESCAPE});  // nothing picked up
    EXPECT_EQ(land_fish(30, player_x, player_y), 0);
    harness::clear_events();
    std::string name = once;
    for (std::size_t i = 1; i < name.size(); ++i) name[i] = static_cast<char>(std::tolower(name[i]));
    EXPECT_EQ(fish_at_feet(name.c_str()), 1) << once;
    EXPECT_GE(fish_at_feet("Roach"), 10);
    EXPECT_LE(fish_at_feet(), 30);
    const bool noble = std::string(once) == "TROUT" || std::string(once) == "SALMON";
    EXPECT_EQ(std::ranges::count(harness::course_actions_reported(), course_salmon_or_trout), noble ? 1 : 0);
  }
}

// Angling lasts by the roll and lands by it: 61 minutes and up to twelve fish
// on a critical success, an hour or more and up to six on a success, longer
// and nothing on a failure. A club lands one fish.
TEST_F(Fishing, AnglingTimeAndCatchFollowTheRoll) {
  wizard_success = skill_test_random;
  int kinds_seen[4] = {};
  for (int seed = 1; seed <= 24; ++seed) {
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    wizard_success = skill_test_random;
    seed_random(seed);
    by_the_lake();
    const bool club = seed % 4 == 0;
    const int gear = thing(20, club ? category_weapon : category_tool, club ? "Club" : "Fishing rod", 1.0f);
    if (club)
      std::strcpy(unique_object_table[20].Skill, "CLUB");
    else
      unique_object_table[20].SPECIAL = sub_fishing_rod;
    carry(gear);
    const int acts = player_record.spirit_act_states[3];
    const int start = player_record.total_minutes;
    {
      harness::KeysWhenIdle keys({SDLK_a, SDLK_ESCAPE});  // the gear; the catch is left lying
      fishing_command();
    }
    harness::clear_events();
    const int minutes = player_record.total_minutes - start;
    const int fish = fish_at_feet();
    EXPECT_TRUE(reported(course_fishing_done)) << lines();
    EXPECT_EQ(harness::shown(club ? "club" : "You bait the hook"), true) << lines();
    if (harness::shown("Not one fish took any notice")) {
      ++kinds_seen[0];
      EXPECT_GE(minutes, 180);
      EXPECT_LE(minutes, 239);
      EXPECT_EQ(fish, 0);
    } else if (harness::shown("The fish would not bite today")) {
      ++kinds_seen[1];
      EXPECT_GE(minutes, 120);
      EXPECT_LE(minutes, 179);
      EXPECT_EQ(fish, 0);
    } else {
      ++kinds_seen[minutes == 61 ? 3 : 2];
      EXPECT_GE(minutes, 60);
      EXPECT_LE(minutes, 119);
      EXPECT_LE(fish, club ? 1 : minutes == 61 ? 12 : 6) << minutes;
      if (harness::shown("You caught some fish")) {
        EXPECT_GE(fish, 1);
        EXPECT_EQ(player_record.spirit_act_states[3], acts + 1) << "the water spirits note each catch";
        EXPECT_TRUE(reported(course_fish_caught));
      }
    }
  }
  for (int k = 0; k < 4; ++k) EXPECT_GT(kinds_seen[k], 0) << "result " << k << " never came up";
}

// The angling time by the roll and the draw of 0..59: only times of 59 or
// less are lengthened to 61, so a success may take just the hour.
TEST_F(Fishing, AnglingTimeOfTheRollAndTheDraw) {
  struct Case {
    int roll, draw, minutes;
  };
  const Case cases[] = {{2, 0, 60}, {3, 59, 61}, {3, 0, 61}};
  const int rod = thing(20, category_tool, "Fishing rod", 1.0f);
  unique_object_table[20].SPECIAL = sub_fishing_rod;
  wizard_success = skill_test_random;
  by_the_lake();
  carry(rod);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "roll " << c.roll << ", draw " << c.draw);
    harness::Draws draws = harness::draws_giving({{c.roll, 4}, {c.draw, 60}});
    draws.insert(draws.end(), 200000, 0);  // whatever the minutes and the catch draw
    harness::ScriptedRandom script(draws);
    const int start = player_record.total_minutes;
    {
      harness::KeysWhenIdle keys({SDLK_a, SDLK_ESCAPE});  // the rod; the catch is left lying
      fishing_command();
    }
    harness::clear_events();
    EXPECT_EQ(player_record.total_minutes - start, c.minutes);
  }
  wizard_success = 0;
}

TEST_F(Fishing, NoWaterNoSpotOrNoTackleRefuse) {
  const int rod = thing(20, category_tool, "Fishing rod", 1.0f);
  unique_object_table[20].SPECIAL = sub_fishing_rod;
  carry(rod);
  fishing_command();
  EXPECT_TRUE(harness::shown("!There's no open water around here!"));
  set_terrain(player_x + 1, player_y, terrain_water_244);
  fishing_command();
  EXPECT_TRUE(harness::shown("!You should find a better spot!"));
  world_layers.world_terrain[layer_index(player_world_x(), player_world_y())] = terrain_water_183;
  const int stick = thing(21, category_weapon, "Stick", 1.0f);
  carry(stick);
  harness::push_text("a");
  fishing_command();
  EXPECT_TRUE(harness::shown("!You can't fish with that!")) << lines();
  EXPECT_FALSE(reported(course_fishing_done));
}

// A net is set on a square of water deep enough for it (depth class 1 or 2),
// remembering the roll and the day; water of code 183 is too shallow, and dry
// land is no place for it.
TEST_F(Fishing, ANetIsSetOnlyOnWaterDeepEnough) {
  struct Case {
    const char* what;
    int code;
    const char* message;
    bool set;
  };
  const Case cases[] = {
      {"water deep enough", terrain_water_244, "You set your net into the water.", true},
      {"water too shallow", terrain_water_183, "The water is not deep enough.", false},
      {"no water at all", terrain_ground, "There's no water there for the net.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    by_the_lake();
    set_terrain(player_x, player_y + 1, c.code);
    const int net = thing(22, category_tool, "Net", 4.0f);
    unique_object_table[22].SPECIAL = sub_fishing_gear;
    carry(net);
    player_record.day_counter = 321;
    wizard_success = skill_test_random;
    harness::ScriptedRandom script(harness::draws_giving({{roll_critical_success, 4}}));
    harness::choose_squares({{player_x, player_y + 1}});
    {
      harness::KeysWhenIdle keys({SDLK_a});  // the net
      fishing_command();
    }
    harness::clear_events();
    wizard_success = 0;
    EXPECT_TRUE(harness::shown(c.message)) << lines();
    const int row = find_crdata_entry(entry_net, player_x, player_y + 1);
    EXPECT_EQ(row >= 0, c.set);
    EXPECT_EQ(carried(net), c.set ? 0 : 1);
    if (c.set && row >= 0) {
      EXPECT_EQ(crdata[row].DATA, net);
      EXPECT_EQ(crdata[row].COUNT, 1);
      EXPECT_EQ(crdata[row].Extra, roll_critical_success);
      EXPECT_EQ(crdata[row].Set_Day, 321);
    }
  }
}

// A net holds fish for two days; after three they are dead, after five
// rotten; a net set with a failed check catches nothing.
TEST_F(Fishing, TheNetCatchesByTheDaysItWasLeft) {
  struct Case {
    int set_result, days;
    const char* message;
    int most_fish;
  };
  const Case cases[] = {
      {roll_critical_success, 0, "The net is empty", 0},
      {roll_critical_success, 2, "You caught some fish", 20},
      {roll_success, 1, "You caught some fish", 12},
      {roll_failure, 2, "The net is empty", 0},
      {roll_critical_success, 3, "!The few fish in your net appear to be dead and inedible.", 0},
      {roll_critical_success, 4, "!The few fish in your net appear to be dead and inedible.", 0},
      {roll_critical_success, 5, "!The fish in your net are rotten and spoiled.", 0},
      {roll_critical_success, 9, "!The fish in your net are rotten and spoiled.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    const int net = thing(22, category_tool, "Net", 4.0f);
    unique_object_table[22].SPECIAL = sub_fishing_gear;
    player_record.day_counter = 100 + c.days;
    const int row = harness::place_entry(7, entry_net, player_x + 1, player_y, net);
    crdata[row].Extra = static_cast<uint8_t>(c.set_result);
    crdata[row].Set_Day = 100;
    {
      harness::KeysWhenIdle keys({SDLK_ESCAPE});  // the catch is left lying
      pull_up_net();
    }
    harness::clear_events();
    EXPECT_TRUE(harness::shown("You pull the net up")) << lines();
    EXPECT_TRUE(harness::shown(c.message)) << lines();
    if (c.most_fish == 0 && c.days < 3) {
      EXPECT_TRUE(harness::shown("You didn't get any fish"));
    }
    if (c.days >= 3) {
      EXPECT_TRUE(harness::shown(":You should propably check your net more often."));
    }
    EXPECT_LE(fish_at_feet(), c.most_fish);
    EXPECT_EQ(crdata[row].TYPE == entry_net, false) << "the net is taken up";
    EXPECT_EQ(carried(net), 1) << "the net always comes back";
  }
  harness::FreshGame again(harness::Outward::recorded_only);
  SetUp();
  pull_up_net();
  EXPECT_TRUE(harness::shown("!There is no net around here!"));
}

// Every fish of the table by every depth, kind of water, band of the hours
// (at its first and last hour) and tackle: a fish is a candidate exactly when
// the draw is at most 7 times the sum of its terms.
TEST_F(Fishing, EachFishBitesByItsTermsForTheWaterTheHourAndTheTackle) {
  struct Fish {
    const char* name;
    int depth[3], time[4], water[3], base, tackle[3];
  };
  const Fish fish[] = {
      {"BURBOT", {-10, 0, 1}, {-10, 1, 0, 1}, {1, 0, -10}, 0, {1, 2, 1}},
      {"PIKE", {2, 1, 0}, {2, 0, 2, -10}, {2, -10, -10}, 1, {1, 0, 1}},
      {"ROACH", {1, 2, 0}, {1, 2, 1, 0}, {2, 1, -10}, 2, {2, -10, -10}},
      {"BREAM", {-2, 2, 0}, {1, 2, 2, 0}, {2, 0, -10}, 2, {0, 2, -10}},
      {"PERCH", {2, 1, -10}, {2, 0, 1, -10}, {2, 1, 0}, 2, {2, 0, -10}},
      {"PIKE-PERCH", {-10, 0, 2}, {-10, 0, 1, 2}, {2, -10, -10}, 0, {-1, 1, -10}},
      {"TROUT", {-10, 2, 2}, {0, 1, 1, 1}, {-2, 2, 2}, 0, {0, 1, -10}},
      {"LAVARET", {-10, 1, 2}, {0, 1, 1, 0}, {1, 0, -10}, 0, {-10, 1, -10}},
      {"SALMON", {0, 2, 1}, {2, 1, 1, 0}, {-10, 2, 1}, -1, {0, 1, 0}},
  };
  struct Water {
    int terrain, depth, kind;
  };
  const Water waters[] = {{terrain_water_183, 0, 0},
                          {terrain_water_244, 1, 0},
                          {terrain_river, 1, 1},
                          {terrain_rapids, 1, 2},
                          {terrain_sea_180, 2, 0}};
  struct Hour {
    int hour, band;  // 0 morning, 1 day, 2 evening, 3 night
  };
  const Hour hours[] = {{5, 3}, {6, 0}, {11, 0}, {12, 1}, {18, 1}, {19, 2}, {21, 2}, {22, 3}};
  for (const Water& w : waters)
    for (const Hour& h : hours)
      for (int tackle : {fish_tackle_rod, fish_tackle_net, fish_tackle_club}) {
        set_terrain(player_x, player_y, w.terrain);
        // First every draw at the fish's chance, then one above it.
        for (int above : {0, 1}) {
          harness::Draws script;
          std::vector<std::string> expected;
          for (const Fish& f : fish) {
            const int chance = (f.depth[w.depth] + f.time[h.band] + f.water[w.kind] + f.base + f.tackle[tackle]) * 7;
            const int drawn = std::clamp(chance + above, 0, 99);
            const harness::Draws d = draw(drawn, 100);
            script.insert(script.end(), d.begin(), d.end());
            if (drawn <= chance) expected.emplace_back(f.name);
          }
          harness::ScriptedRandom random(script);
          choose_fish_candidates(player_x, player_y, h.hour, tackle);
          std::vector<std::string> chosen;
          for (int i = 0; i < fish_candidates.count; ++i) chosen.emplace_back(fish_candidates.rows[i].name);
          EXPECT_EQ(chosen, expected) << "terrain " << w.terrain << ", hour " << h.hour << ", tackle " << tackle
                                      << (above ? ", draws above the chances" : ", draws at the chances");
        }
      }
}

}  // namespace
