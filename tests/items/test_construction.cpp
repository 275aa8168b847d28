// Building, pausing and taking down structures on a small fixture map.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/course_events.h"
#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/game_loop.h"
#include "core/object_kinds.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/timed_activity.h"
#include "health/skill_codes.h"
#include "items/construction.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/messages.h"
#include "work_fixture.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/look.h"
#include "world/terrain.h"

namespace {

// The test square lies inside the block from 200 to 259 that lay_ground covers, so every layout
// below, reaching at most 3 squares away, stays on plain ground.
constexpr int X = 232, Y = 232;

// Each test starts on ground around the square and with "biy_test.txt" holding five structure
// definitions, which the build calls in these tests read their materials from.
class Construction : public WorkTest {
 protected:
  void SetUp() override {
    WorkTest::SetUp();
    lay_ground();
    // The Northern wall's /100/ is the work that APausedWallIsContinued scales by one and a half.
    // Its stone row has [remove] and its pole row has none, which is why a paused wall takes the
    // stones but leaves the pole in the pack.
    harness::write_file("biy_test.txt",
                        ".Shelter. *BUILDING* /20/\n{Birch pole} (2) [remove]\n\n"
                        ".Door. *BUILDING* /20/\n{Birch pole} (2) [remove]\n\n"
                        ".Bench. *BUILDING* /30/ [indoors]\n{Stone} (3) [remove]\n\n"
                        ".Framework. *BUILDING* /20/\n{Birch pole} (2) [remove]\n\n"
                        ".Northern wall. *BUILDING* /100/\n{Stone} (2) [remove]\n{Birch pole}\n");
  }
  // Laying the ground again wipes rocks, walls and frameworks that an earlier case put down.
  // PlacementRules relies on this between its cases.
  static void lay_ground() {
    for (int y = 200; y < 260; ++y)
      for (int x = 200; x < 260; ++x) set_terrain(x, y, terrain_ground);
  }
  // Birch poles in the pack; the unique object's id.
  static int carry_poles(int count) {
    const int id = thing(10, category_timber, "Birch pole");
    carry(id, count);
    return id;
  }
  // Counts crdata rows of one type on one square. A count lets the tests tell a cleared square (0)
  // from a doubled entry (2), which a single lookup could not.
  static int entries_of(int type, int x, int y) {
    int n = 0;
    for (const CrdataEntry& e : crdata)
      if (e.TYPE == type && e.x == x && e.y == y) ++n;
    return n;
  }
};

// The placement rules, each on its own small layout around the square (X, Y).
TEST_F(Construction, PlacementRules) {
  // code is the terrain being placed, lay builds its surroundings, allowed is the expected return,
  // and refusal is a text that must appear when the placement is refused.
  struct Case {
    const char* what;
    int code;
    std::function<void()> lay;
    int allowed;
    const char* refusal;
  };
  // Pairs of cases bracket each rule. A kota corner is accepted with the framework 2 squares east
  // and 2 south, but refused at 3 and 3. A ceiling is refused with 2 northern-wall squares above
  // it and accepted with 3. A track leaves the square usable, while a dropped item or food being
  // prepared blocks it.
  const Case cases[] = {
      {"corner with the framework 2 east and 2 south", terrain_kota_north_west_corner,
       [] { set_terrain(X + 2, Y + 2, terrain_framework); }, 1, ""},
      {"corner with the framework 3 and 3 away", terrain_kota_north_west_corner,
       [] { set_terrain(X + 3, Y + 3, terrain_framework); }, 0,
       "Placing north-west corner of a kota there is either too far or incorrectly aligned"},
      {"a wall on the framework itself", terrain_kota_western_wall,
       [] {
         set_terrain(X, Y, terrain_framework);
         set_terrain(X + 1, Y, terrain_framework);
       },
       0, "The framework center here should be left open and intact."},
      {"ceiling with two carrying squares", terrain_inside_of_a_building,
       [] {
         set_terrain(X - 1, Y - 1, terrain_northern_wall);
         set_terrain(X, Y - 1, terrain_northern_wall);
       },
       0, "You can't build a ceiling there yet!"},
      {"ceiling with three carrying squares", terrain_inside_of_a_building,
       [] {
         for (int dx = -1; dx <= 1; ++dx) set_terrain(X + dx, Y - 1, terrain_northern_wall);
       },
       1, ""},
      {"door between walls on an impassable square", terrain_door,
       [] {
         set_terrain(X, Y, terrain_big_rock);
         set_terrain(X - 1, Y, terrain_western_wall);
         set_terrain(X + 1, Y, terrain_eastern_wall);
       },
       1, ""},
      {"door beside one wall", terrain_door, [] { set_terrain(X - 1, Y, terrain_western_wall); }, 0,
       "You can build a door only to a location in between two solid walls"},
      {"bench on the ground", terrain_bench, [] {}, 0, "You can build that only inside of a building"},
      {"food being prepared on the square", terrain_shelter, [] { harness::place_entry(0, entry_preparing, X, Y); }, 0,
       "The chosen location must be clear of any objects."},
      {"bench under a ceiling", terrain_bench, [] { set_terrain(X, Y, terrain_inside_of_a_building); }, 1, ""},
      {"shelter on a rock", terrain_shelter, [] { set_terrain(X, Y, terrain_big_rock); }, 0,
       "The location must be an open area and free of obstacles!"},
      {"framework beside a rock", terrain_framework, [] { set_terrain(X + 1, Y + 1, terrain_big_rock); }, 0,
       "should also be open area all around it!"},
      {"a dropped item on the square", terrain_shelter,
       [] { harness::place_entry(0, entry_item, X, Y, harness::unique_object(3, category_tool, "Cup")); }, 0,
       "The chosen location must be clear of any objects."},
      {"a track on the square", terrain_shelter, [] { harness::place_entry(0, entry_track, X, Y); }, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from bare ground with no entries and no shown lines, so one case's rocks or
    // refusals cannot decide the next.
    lay_ground();
    harness::only_entries({});
    harness::forget_shown();
    c.lay();
    // The last argument is true only for the bench, the one definition marked [indoors]. On bare
    // ground it gets the indoors refusal, and under a ceiling it is accepted.
    EXPECT_EQ(structure_placement_allowed(c.code, X, Y, c.code == terrain_bench), c.allowed);
    // An accepted placement must show no text at all, not merely avoid a refusal.
    if (c.allowed)
      EXPECT_TRUE(harness::shown_lines().empty());
    else
      EXPECT_TRUE(harness::shown(c.refusal));
  }
}

// Tracks and plants on the square go with a finished build and stay after a
// cancelled one, which also puts the poles back into the pack.
TEST_F(Construction, TheSquareIsClearedOnlyByAFinishedBuild) {
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "finished");
    // The second pass gets a new game, and SetUp is run inside it so that the ground and
    // definition file are there again.
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    // Three poles against the shelter's two: a finished build leaves 3 - 2 = 1, and a cancelled
    // one puts all 3 back.
    const int poles = carry_poles(3);
    harness::only_entries({harness::entry(entry_track, player_x + 1, player_y, 1),
                           harness::entry(entry_field, player_x + 1, player_y, 1)});
    harness::choose_squares({{player_x + 1, player_y}});
    harness::RecordedWaits waits;
    // The hook is a captureless lambda, so it reads a static flag. When finishing, the flag starts
    // true and no ESC is typed. When cancelling, ESC is typed at the first wait and the flag then
    // stops any more.
    static bool pressed = false;
    pressed = !cancel;
    set_wait_hook([](int) {
      if (!pressed) harness::type_ahead(SDLK_ESCAPE);
      pressed = true;
    });
    const int built = build_structure(terrain_shelter, 0);
    // Removing the hook keeps later waits from typing ESC.
    set_wait_hook(nullptr);
    EXPECT_EQ(built, cancel ? 0 : 1);
    EXPECT_EQ(entries_of(entry_track, player_x + 1, player_y), cancel ? 1 : 0);
    EXPECT_EQ(entries_of(entry_field, player_x + 1, player_y), cancel ? 1 : 0);
    EXPECT_EQ(carried_of(poles), cancel ? 3 : 1);
    EXPECT_EQ(terrain_at(player_x + 1, player_y), cancel ? terrain_ground : terrain_shelter);
    // The finished shelter keeps its used poles as one held-materials row on its square.
    EXPECT_EQ(entries_of(entry_held_materials, player_x + 1, player_y), cancel ? 0 : 1);
  }
}

// A bench built under a ceiling leaves the ceiling's materials where they
// are; what no standing structure holds is cleared with the rest.
TEST_F(Construction, AStructureOnAnotherKeepsItsMaterials) {
  const int sx = player_x + 1, sy = player_y;
  // The square is under a ceiling, and nothing on it is a northern wall. This makes the
  // wall-tagged row below belong to no standing structure.
  set_terrain(sx, sy, terrain_inside_of_a_building);
  const int pole = thing(10, category_timber, "Birch pole");
  harness::only_entries(
      {harness::entry(entry_held_materials, sx, sy, pole, 2), harness::entry(entry_held_materials, sx, sy, pole, 1)});
  // only_entries puts the two rows in order, so row 0 is tagged as the ceiling's materials and row
  // 1 as a northern wall's.
  crdata[0].Extra = terrain_inside_of_a_building;
  crdata[1].Extra = terrain_northern_wall;
  // Three stones, as the bench's {Stone} (3) row asks.
  carry(kind_meeting_requirement(req_stone), 3);
  harness::choose_squares({{sx, sy}});
  harness::RecordedWaits waits;
  ASSERT_EQ(build_structure(terrain_bench, 0), 1);
  // Held rows are tallied by the structure code in Extra. The ceiling's row must stay, the wall's
  // must go, and the bench adds exactly one.
  int ceiling = 0, wall = 0, bench = 0;
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_held_materials) continue;
    ceiling += e.Extra == terrain_inside_of_a_building;
    wall += e.Extra == terrain_northern_wall;
    bench += e.Extra == terrain_bench;
  }
  EXPECT_EQ(ceiling, 1);
  EXPECT_EQ(wall, 0);
  EXPECT_EQ(bench, 1);
}

// The game course hears of every finished job, of a shelter, of a shelter
// where no people live, and of a job that closes the player's room.
TEST_F(Construction, CourseEventsOfAFinishedJob) {
  struct Case {
    const char* what;
    int code;
    int culture;
    bool room;
    std::vector<int> events;
  };
  const Case cases[] = {
      {"shelter", terrain_shelter, culture_kaumolainen, false, {course_building_finished, course_shelter_built}},
      {"shelter in no man's land",
       terrain_shelter,
       culture_vagabond,
       false,
       {course_building_finished, course_shelter_built, course_shelter_in_no_mans_land}},
      {"door closing the room",
       terrain_door,
       culture_kaumolainen,
       true,
       {course_building_finished, course_built_while_enclosed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    set_culture_at(player_x, player_y, c.culture);
    // Walls go on all eight squares around the player. The east square is then opened again, so
    // the door built there closes the room the player stands in.
    if (c.room) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (dx != 0 || dy != 0) set_terrain(player_x + dx, player_y + dy, terrain_western_wall);
      set_terrain(player_x + 1, player_y, terrain_ground);
    }
    // Two poles, as both the Shelter and the Door definitions ask.
    carry_poles(2);
    harness::choose_squares({{player_x + 1, player_y}});
    harness::RecordedWaits waits;
    EXPECT_EQ(build_structure(c.code, 0), 1);
    // The whole ordered list is compared, so a missing, extra or reordered event fails the case.
    EXPECT_EQ(work_events(), c.events);
  }
}

// Taking down: an indoor item leaves the floor, other structures the ground;
// held materials lie there again, or one item per used-up row when a
// structure holds none; a framework that carries kota walls stays.
TEST_F(Construction, Deconstruction) {
  // held tells whether row 0's materials belong to the structure being taken down. left is the
  // terrain expected on the square afterwards, and said is the message that must appear.
  struct Case {
    const char* what;
    int code;
    bool held;
    int left;
    const char* said;
  };
  const Case cases[] = {
      {"bench with its materials", terrain_bench, true, terrain_inside_of_a_building,
       "You successfully deconstructed the bench."},
      {"wall without held materials", terrain_northern_wall, false, terrain_ground,
       "You successfully deconstructed the northern wall."},
      {"framework beside a kota wall", terrain_framework, false, terrain_framework,
       "The framework may not be disassembled as long as it's supporting construction!"},
      {"a birch", terrain_birch, false, terrain_birch, "That is something you can't deconstruct!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    const int sx = player_x + 1, sy = player_y;
    set_terrain(sx, sy, c.code);
    // A kota wall just east makes the framework one that supports construction, so it must be
    // refused.
    if (c.code == terrain_framework) set_terrain(sx + 1, sy, terrain_kota_eastern_wall);
    const int pole = thing(10, category_timber, "Birch pole");
    // Materials of the ceiling under the bench stay with the ceiling.
    harness::only_entries(
        {harness::entry(entry_held_materials, sx, sy, pole, 2), harness::entry(entry_held_materials, sx, sy, pole, 1)});
    // Without held materials, row 0 is tagged as the ceiling's. Then neither row belongs to the
    // structure, and both must be left alone.
    crdata[0].Extra = static_cast<uint8_t>(c.held ? c.code : terrain_inside_of_a_building);
    crdata[1].Extra = terrain_inside_of_a_building;
    harness::choose_squares({{sx, sy}});
    harness::RecordedWaits waits;
    deconstruct_command();
    EXPECT_TRUE(harness::shown(c.said));
    EXPECT_EQ(terrain_at(sx, sy), c.left);
    EXPECT_EQ(crdata[1].TYPE, entry_held_materials) << "another structure's materials";
    if (c.held) {
      // The bench's own held row becomes a plain item on the ground with its structure tag
      // cleared.
      EXPECT_EQ(crdata[0].TYPE, entry_item);
      EXPECT_EQ(crdata[0].Extra, 0);
    } else {
      EXPECT_EQ(crdata[0].TYPE, entry_held_materials);
    }
    // The wall held nothing, so its stones come from the definition: the "{Stone} (2) [remove]"
    // row gives one ground entry of two stones.
    if (c.code == terrain_northern_wall) {
      const int stones = find_crdata_entry(entry_item, sx, sy);
      ASSERT_GE(stones, 0);
      EXPECT_EQ(crdata[stones].DATA, kind_meeting_requirement(req_stone));
      EXPECT_EQ(crdata[stones].COUNT, 2);
    }
  }
}

// A wall of the console's "wallbuild" paused at 30 percent is a site named by its stage in look-here; the
// next stint asks only for what was not used up and finishes it.
TEST_F(Construction, APausedWallIsContinued) {
  wizard_success = skill_test_all_fumble;  // the work takes one and a half times its 100 minutes
  const int stone_kind = kind_meeting_requirement(req_stone);
  // Exactly what the wall's two rows ask for: two stones and one pole.
  carry(stone_kind, 2);
  const int poles = carry_poles(1);
  harness::RecordedWaits waits;
  set_wait_hook([](int) {
    // ESC at 45 of the 150 minutes pauses the wall at 30 percent.
    if (activity_run.minutes_spent == 45) harness::type_ahead(SDLK_ESCAPE);
  });
  harness::choose_squares({{player_x, player_y - 1}});
  // The console's lock, a typed line and the word.
  harness::push_text("dc");
  harness::push_key(SDLK_RETURN, KMOD_NONE, 13);
  harness::push_text("wallbuild");
  harness::push_key(SDLK_RETURN, KMOD_NONE, 13);
  debug_console();
  set_wait_hook(nullptr);
  const int site = find_crdata_entry(entry_building_site, player_x, player_y - 1);
  ASSERT_GE(site, 0);
  // Ready_Tick is the fumbled total of 150 minutes, and Activity_Tick is the 45 done, which is 30
  // percent.
  EXPECT_EQ(crdata[site].Ready_Tick, 150);
  EXPECT_EQ(crdata[site].Activity_Tick, 45);
  // The stones went into one held row on the site, and the pole row, without [remove], left the
  // pole in the pack.
  EXPECT_EQ(entries_of(entry_held_materials, player_x, player_y - 1), 1);
  EXPECT_EQ(carried_of(stone_kind), 0);
  EXPECT_EQ(carried_of(poles), 1) << "only needed";
  harness::forget_shown();
  describe_things_here(player_x, player_y - 1);
  EXPECT_TRUE(harness::shown("partially built Northern wall (under construction)"));

  harness::forget_shown();
  harness::choose_squares({{player_x, player_y - 1}});
  // The second stint starts from the site. Its requirement list has only the pole row before the
  // end marker, because the stones are already held.
  EXPECT_EQ(build_structure_pausable(terrain_northern_wall, 0), 1);
  EXPECT_TRUE(harness::shown("partially built Northern wall (under construction)"));
  EXPECT_EQ(requirement_list[0].code, req_specific_item);
  EXPECT_EQ(requirement_list[1].code, req_end_of_list) << "the stones were not asked again";
  EXPECT_EQ(terrain_at(player_x, player_y - 1), terrain_northern_wall);
  // Finishing turns the site into the wall terrain and removes the site entry, keeping the one
  // held row of stones.
  EXPECT_EQ(entries_of(entry_building_site, player_x, player_y - 1), 0);
  EXPECT_EQ(entries_of(entry_held_materials, player_x, player_y - 1), 1);
  // wizard_success is shared by later tests, so the fumble is switched off again.
  wizard_success = skill_test_off;
}

// Stage names follow done as a percent of work. Up to 20 is "initially prepared", 21 to 40
// "partially built", 41 to 60 "half-finished", 61 to 80 "semi-finished", and above 80 "finishing",
// including 150, which is past the whole work.
TEST_F(Construction, SiteNamesByStage) {
  struct Case {
    int done, work;
    const char* name;
  };
  const Case cases[] = {
      {20, 100, "initially prepared Fence (under construction)"},
      {21, 100, "partially built Fence (under construction)"},
      {40, 100, "partially built Fence (under construction)"},
      {41, 100, "half-finished Fence (under construction)"},
      {60, 100, "half-finished Fence (under construction)"},
      {61, 100, "semi-finished Fence (under construction)"},
      {80, 100, "semi-finished Fence (under construction)"},
      {81, 100, "finishing Fence (under construction)"},
      {150, 100, "finishing Fence (under construction)"},
  };
  for (const Case& c : cases) {
    build_pause(X, Y, terrain_fence, c.done, c.work);
    // build_pause is called on the same square for every case, so each call must replace the site
    // rather than add a second one.
    ASSERT_EQ(entries_of(entry_building_site, X, Y), 1) << "one site a square";
    EXPECT_STREQ(construction_site_name(find_crdata_entry(entry_building_site, X, Y)), c.name);
  }
  // Indexes outside the table, below 0 or at kCrdataRows, give an empty name.
  EXPECT_STREQ(construction_site_name(-1), "");
  EXPECT_STREQ(construction_site_name(kCrdataRows), "");
}

// The Shelter from the shipped files through the game loop: M, B for the
// building menu, the entry; ESC in the work puts the pack and the ground back.
TEST_F(Construction, AShelterThroughTheLoop) {
  for (bool cancel : {true, false}) {
    SCOPED_TRACE(cancel ? "cancelled" : "finished");
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    // The shipped definitions are copied in and the test file is removed, so only the shipped
    // Shelter can be chosen.
    harness::copy_game_file("biy_buildings.txt");
    std::remove("biy_test.txt");
    const int trunks = find_kind_by_name("Slender tree trunk", 1);
    carry(trunks, 3);
    const int twig = find_kind_by_name("Spruce twig", 1);
    // Twelve twigs lie one square west; a finished shelter takes 10 of them from the ground.
    harness::only_entries({harness::entry(entry_item, player_x - 1, player_y, twig, 12)});
    carry(find_kind_by_name("Woodsman's axe", 1));
    harness::choose_squares({{player_x + 1, player_y}});
    harness::RecordedWaits waits;
    static bool pressed = false;
    pressed = !cancel;
    // The flag is set only once an activity runs, so the menu ESCs are not mistaken for the one in
    // the work.
    set_wait_hook([](int) {
      if (!pressed && activity_run.activity_running) harness::type_ahead(SDLK_ESCAPE);
      if (activity_run.activity_running) pressed = true;
    });
    harness::push_key(SDLK_m, KMOD_LSHIFT, 'M');
    // After Shift+M: B opens the building menu and 1 picks the entry. The two ESCs close whatever
    // is still open.
    harness::KeysWhenIdle keys({SDLK_b, SDLK_1, SDLK_ESCAPE, SDLK_ESCAPE});
    game_loop_pass();
    set_wait_hook(nullptr);
    EXPECT_EQ(terrain_at(player_x + 1, player_y), cancel ? terrain_ground : terrain_shelter);
    EXPECT_EQ(carried_of(trunks), cancel ? 3 : 0);
    const int ground = find_crdata_entry(entry_item, player_x - 1, player_y);
    ASSERT_GE(ground, 0);
    // 12 - 10 = 2 are left after the build. A cancel returns all 12, and the stack must not stay
    // marked with the work's activity.
    EXPECT_EQ(crdata[ground].COUNT, cancel ? 12 : 2);
    EXPECT_EQ(crdata[ground].Activity, activity_none);
    int held_trunks = 0, held_twigs = 0;
    for (const CrdataEntry& e : crdata) {
      if (e.TYPE != entry_held_materials) continue;
      // Every held row belongs to the shelter. Twigs and trunks are summed apart to check 10 and
      // 3.
      EXPECT_EQ(e.Extra, terrain_shelter);
      if (e.DATA == twig)
        held_twigs += e.COUNT;
      else
        held_trunks += e.COUNT;
    }
    EXPECT_EQ(held_twigs, cancel ? 0 : 10);
    EXPECT_EQ(held_trunks, cancel ? 0 : 3);
    if (!cancel) {
      EXPECT_EQ(work_events(), (std::vector<int>{course_building_finished, course_shelter_built}));
    }
  }
}

}  // namespace
