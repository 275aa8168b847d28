// Setting, re-triggering, baiting, staking and taking apart traps; walking
// into one; how many kinds the catch check draws.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/actions.h"
#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/game_clock.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_file.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_states.h"
#include "health/health.h"
#include "items/requirements.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/creature_file_fixture.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "support/step_fixture.h"
#include "wilderness/trap_entries.h"
#include "wilderness/traps.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

// The fixture builds the terrain table for month 7 and defines the built-in object kinds. It
// starts with an empty entry table. Copying 8 bytes of "ZOOMMAP" includes its terminator. The
// square east of the player is made plain ground.
class TrapWork : public ::testing::Test {
 protected:
  harness::FreshGame game_{harness::Outward::recorded_only};
  harness::HeadlessScreen screen_;
  harness::RecordedWaits waits_;
  void SetUp() override {
    harness::creature_map();
    seed_random(7);
    player_record.month = 7;
    build_terrain_table(player_record.month);
    define_built_in_kinds();
    harness::only_entries({});
    std::memcpy(player_record.map_name, "ZOOMMAP", 8);
    harness::put_terrain(x_, y_, terrain_ground);
  }
  // Object kinds that meet the requirement codes, put into the pack.
  static void carry(int code, int count) {
    const int kind = kind_meeting_requirement(code);
    ASSERT_GT(kind, 0) << code;
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      if (player_record.inventory_ids[slot] != 0) continue;
      player_record.inventory_ids[slot] = kind;
      player_record.inventory_counts[slot] = count;
      return;
    }
  }
  // Sums the counts of every slot holding that kind, so a kind split over several slots is counted
  // in full.
  static int carried(int code) {
    const int kind = kind_meeting_requirement(code);
    int n = 0;
    for (int slot = 0; slot < inventory_slot_count; ++slot)
      if (player_record.inventory_ids[slot] == kind) n += player_record.inventory_counts[slot];
    return n;
  }
  // Sums COUNT rather than rows, so one entry of 23 and three entries of 3, 10 and 10 both give
  // 23.
  static int entries_at(int type, int x, int y) {
    int n = 0;
    for (const CrdataEntry& e : crdata) n += e.TYPE == type && e.x == x && e.y == y ? e.COUNT : 0;
    return n;
  }
  // 3 trunks, 10 branches and 10 twigs: the 23 units that the pit cases expect to move.
  static void carry_pit_materials() {
    carry(req_slender_trunk, 3);
    carry(req_branch, 10);
    carry(req_spruce_twig, 10);
  }
  // Joins the shown messages, one per line, for failure output.
  static std::string lines() {
    std::string all;
    for (const std::string& line : harness::shown_lines()) all += line + "\n";
    return all;
  }
  // Set from player_x when the fixture is built, before SetUp runs: the square just east of the
  // player.
  const int x_ = player_x + 1, y_ = player_y;
};

TEST_F(TrapWork, APitBecomesATrapAndIsTakenApartAgain) {
  harness::put_terrain(x_, y_, terrain_hole_in_the_ground);
  carry_pit_materials();
  // The chosen square answers the square prompt of the next call.
  harness::choose_squares({{x_, y_}});
  set_trap(trap_pit, -1);
  const int row = find_crdata_entry(entry_trap, x_, y_);
  ASSERT_GE(row, 0) << harness::shown_lines().size();
  EXPECT_EQ(crdata[row].DATA, trap_pit);
  EXPECT_EQ(crdata[row].Activity, activity_trap_armed);
  // The grade is stored in COUNT and is expected to fall from 1 to 5.
  EXPECT_GE(crdata[row].COUNT, 1);
  EXPECT_LE(crdata[row].COUNT, 5);
  // All 23 units leave the pack and are kept on the trap square as held materials.
  EXPECT_EQ(entries_at(entry_held_materials, x_, y_), 23);
  EXPECT_EQ(carried(req_slender_trunk) + carried(req_branch) + carried(req_spruce_twig), 0);
  EXPECT_TRUE(harness::shown("The trap pit is now set and readied."));

  harness::choose_squares({{x_, y_}});
  // Taking the trap apart springs it first, then turns the held materials back into 23 items lying
  // on the square.
  take_apart_trap();
  EXPECT_LT(find_crdata_entry(entry_trap, x_, y_), 0);
  EXPECT_EQ(entries_at(entry_held_materials, x_, y_), 0);
  EXPECT_EQ(entries_at(entry_item, x_, y_), 23) << "the materials lie on the square as items";
  EXPECT_TRUE(harness::shown("You trigger and release the trap pit."));
  EXPECT_TRUE(harness::shown("Ok, you have disassembled the trap pit now."));
}

// A snare from the pack is set in five minutes and comes back as an item when
// it is sprung by hand.
TEST_F(TrapWork, ASnareFromThePack) {
  const int snare = harness::unique_object(5, category_tool, "Loop snare");
  // ESINE is set to the loop-snare type on the object just made, which is what makes it settable
  // as a trap.
  unique_object_table[5].ESINE = type_loop_snare;
  player_record.inventory_ids[0] = snare;
  player_record.inventory_counts[0] = 1;
  const int minutes = player_record.total_minutes;
  harness::choose_squares({{x_, y_}});
  set_trap(action_set_trap, 0);
  EXPECT_EQ(player_record.total_minutes - minutes, 5);
  const int row = find_crdata_entry(entry_trap, x_, y_);
  ASSERT_GE(row, 0);
  // The trap entry keeps the object's id, not a trap kind, and Extra carries only the item-trap
  // bit.
  EXPECT_EQ(crdata[row].DATA, snare);
  EXPECT_EQ(crdata[row].Extra, extra_item_trap_bit);
  EXPECT_EQ(player_record.inventory_ids[0], 0);

  harness::choose_squares({{x_, y_}});
  take_apart_trap();
  EXPECT_LT(find_crdata_entry(entry_trap, x_, y_), 0);
  const int item = find_crdata_entry(entry_item, x_, y_);
  ASSERT_GE(item, 0);
  EXPECT_EQ(crdata[item].DATA, snare);
  EXPECT_EQ(crdata[item].COUNT, 1);
  // The total is still 5, so all the time was spent setting the snare.
  EXPECT_EQ(player_record.total_minutes - minutes, 5) << "springing a snare by hand takes no time";
}

// Materials lying beside the player are used up from the ground, and the trap
// is graded although taking them off packs the table.
TEST_F(TrapWork, MaterialsFromTheGround) {
  harness::put_terrain(x_, y_, terrain_hole_in_the_ground);
  // The materials lie as items on the player's own square, not in the pack.
  harness::only_entries(
      {harness::entry(entry_item, player_x, player_y, kind_meeting_requirement(req_slender_trunk), 3),
       harness::entry(entry_item, player_x, player_y, kind_meeting_requirement(req_branch), 10),
       harness::entry(entry_item, player_x, player_y, kind_meeting_requirement(req_spruce_twig), 10)});
  harness::choose_squares({{x_, y_}});
  set_trap(trap_pit, -1);
  const int row = find_crdata_entry(entry_trap, x_, y_);
  ASSERT_GE(row, 0);
  // A grade of at least 1 shows the trap was still graded after the items were removed.
  EXPECT_GE(crdata[row].COUNT, 1);
  EXPECT_EQ(entries_at(entry_item, player_x, player_y), 0);
  EXPECT_EQ(entries_at(entry_held_materials, x_, y_), 23);
}

TEST_F(TrapWork, SettingRefusals) {
  struct Case {
    const char* what;
    int kind;
    int terrain;
    bool trap_there;
    const char* refusal;
  };
  const Case cases[] = {
      {"a pit trap without a pit", trap_pit, terrain_ground, false, "First you need to dig a pit over there!"},
      {"a second trap", trap_light_lever, terrain_ground, true, "There's a trap already!"},
      {"re-triggering nothing", 400, terrain_ground, false, "There's no trap construction!"},
      {"re-triggering an armed trap", 400, terrain_ground, true, "The trap is in use"},
  };
  // Each case starts with no entries and no shown messages, so a trap or refusal from the case
  // before cannot leak in.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::only_entries({});
    harness::forget_shown();
    harness::put_terrain(x_, y_, c.terrain);
    // A trap made without an activity argument counts as in use, which is what the armed
    // re-trigger case relies on.
    if (c.trap_there) trap_entry_at(x_, y_, trap_small_deadfall, 2);
    const int minutes = player_record.total_minutes;
    harness::choose_squares({{x_, y_}});
    set_trap(c.kind, -1);
    EXPECT_TRUE(harness::shown(c.refusal));
    // No refusal costs any time.
    EXPECT_EQ(player_record.total_minutes, minutes);
  }
}

TEST_F(TrapWork, AnInterruptedSettingGivesTheMaterialsBack) {
  harness::put_terrain(x_, y_, terrain_hole_in_the_ground);
  carry_pit_materials();
  harness::choose_squares({{x_, y_}});
  // A lambda without captures is needed to pass as a hook, so the flag is static. It is reset here
  // so that Escape is typed on the first wait only.
  static bool pressed;
  pressed = false;
  set_wait_hook([](int) {
    if (!pressed) harness::type_ahead(SDLK_ESCAPE);
    pressed = true;
  });
  set_trap(trap_pit, -1);
  // The hook is removed so that later waits are not interrupted.
  set_wait_hook(nullptr);
  EXPECT_LT(find_crdata_entry(entry_trap, x_, y_), 0);
  EXPECT_EQ(entries_at(entry_held_materials, x_, y_), 0);
  EXPECT_EQ(carried(req_slender_trunk), 3);
  EXPECT_EQ(carried(req_branch), 10);
  EXPECT_EQ(carried(req_spruce_twig), 10);
}

TEST_F(TrapWork, ReTriggeringAReleasedBigDeadfallTakesAThirdOfItsTime) {
  const int row = trap_entry_at(x_, y_, trap_big_deadfall, 2, activity_none);
  const int minutes = player_record.total_minutes;
  harness::choose_squares({{x_, y_}});
  set_trap(400, -1);
  // Re-triggering a released big deadfall costs 15 minutes, and the trap ends up armed again.
  EXPECT_EQ(player_record.total_minutes - minutes, 15);
  EXPECT_EQ(crdata[row].Activity, activity_trap_armed) << lines();
}

TEST_F(TrapWork, StakesMakeAPitATrapPitWithStakes) {
  struct Case {
    int kind;
    int becomes;
  };
  // A pit takes the stakes and becomes a staked pit. A big deadfall is refused and keeps its kind.
  for (const Case& c : {Case{trap_pit, trap_pit_with_stakes}, Case{trap_big_deadfall, trap_big_deadfall}}) {
    SCOPED_TRACE(c.kind);
    harness::only_entries({});
    harness::forget_shown();
    // The pack is emptied each case so that carry puts the stakes in a slot no earlier case has
    // filled.
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    const int row = trap_entry_at(x_, y_, c.kind, 3);
    carry(req_wooden_stake, 6);
    harness::choose_squares({{x_, y_}});
    // Mode 1 is the staking improvement. All 6 stakes are used up on the pit.
    trap_cover_bait_improve(1);
    EXPECT_EQ(crdata[row].DATA, c.becomes) << lines();
    EXPECT_EQ(carried(req_wooden_stake), c.kind == trap_pit ? 0 : 6);
    EXPECT_EQ(harness::shown("You can only improve not covered pit-type traps!"), c.kind != trap_pit);
  }
}

TEST_F(TrapWork, BaitLiesOnTheTrapsSquare) {
  trap_entry_at(x_, y_, trap_small_deadfall, 3);
  const int meat = harness::unique_object(4, category_food, "Piece of meat");
  player_record.inventory_ids[0] = meat;
  player_record.inventory_counts[0] = 2;
  harness::choose_squares({{x_, y_}});
  // The two queued Return keys answer the prompts of the bait step when it waits for input.
  harness::KeysWhenIdle keys{SDLK_RETURN, SDLK_RETURN};
  trap_cover_bait_improve(2);
  const int bait = find_crdata_entry(entry_item, x_, y_);
  ASSERT_GE(bait, 0);
  EXPECT_EQ(crdata[bait].DATA, meat);
  // One of the two pieces of meat leaves the pack and lies on the trap square as bait.
  EXPECT_EQ(player_record.inventory_counts[0], 1);
  EXPECT_TRUE(harness::shown("Ok. The bait has been set."));
}

// A trap of grade 3 at (x, 100), on a local map of a world cell of its own
// last visited `days` ago.
void trap_visited(int x, int kind, int days) {
  // The marker for the trap's world cell records a visit `days` before the current day. The day is
  // narrowed to 16 bits.
  trap_entry_at(x, 100, kind, 3);
  MarkerRecord& m = marker_table[marker_index(world_x_of(x), world_y_of(100))];
  m.world_x = static_cast<uint16_t>(world_x_of(x));
  m.world_y = static_cast<uint16_t>(world_y_of(100));
  m.visit_day = static_cast<uint16_t>(player_record.day_counter - days);
}

TEST_F(TrapWork, CandidatesByTheDaysAway) {
  struct Case {
    const char* what;
    std::vector<int> days_away;
    int candidates;
  };
  // Only these pairs are pinned: two traps 12 and 4 days away give 8, a visit today gives 0, 40
  // and 30 days give 10, and no trap gives 0.
  const Case cases[] = {
      {"12 and 4 days", {12, 4}, 8},
      {"today", {0}, 0},
      {"long away", {40, 30}, 10},
      {"no trap", {}, 0},
  };
  player_record.day_counter = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::only_entries({});
    // Markers are cleared each case so that visit days from earlier cases do not count.
    clear_marker_table();
    int x = 100;
    for (int days : c.days_away) {
      trap_visited(x, trap_pit, days);
      // A step of 64 squares puts each trap in a world cell of its own.
      x += 64;
    }
    EXPECT_EQ(trap_catch_candidates(), c.candidates);
  }
}

TEST_F(TrapWork, MoreThanThreeLivingCreaturesCatchNothing) {
  player_record.day_counter = 100;
  clear_marker_table();
  harness::only_entries({harness::entry(entry_creature, 90, 90), harness::entry(entry_creature, 91, 90),
                         harness::entry(entry_creature, 92, 90), harness::entry(entry_creature, 93, 90)});
  trap_visited(100, trap_pit, 5);
  // Not one draw: no skill check, no kind drawn.
  harness::ScriptedRandom draws({});
  trap_catch_check();
  EXPECT_EQ(draws.used(), 0);
  EXPECT_EQ(crdata[find_crdata_entry(entry_trap, 100, 100)].Activity, activity_trap_armed);
  EXPECT_LT(find_crdata_entry(entry_creature, 100, 100), 0);
}

TEST_F(TrapWork, CatchesEndAfterAHeavyAnimalOrTheFourthSmallOne) {
  struct Case {
    const char* what;
    // The traps lie at x 100, 104, 108 and so on, on row 100.
    std::vector<int> traps;  // in table order, 4 squares apart
    std::vector<int> grades;
    std::vector<int> kinds;
    int catches;
  };
  const int lever = trap_light_lever, pit = trap_pit;
  const int squirrel = creature_kind_squirrel, elk = creature_kind_elk;
  // Five squirrel-sized lever traps stop at the fourth catch. One elk caught by a pit ends the
  // round at once. In the mixed row each trap takes the first offered kind it can hold, so two
  // catches. A grade 5 trap is left out. A lone pit cannot hold a squirrel.
  const Case cases[] = {
      {"squirrels: the fourth ends it", {lever, lever, lever, lever, lever}, {3, 3, 3, 3, 3}, {squirrel, squirrel}, 4},
      {"an elk ends it at once", {pit, pit}, {3, 3}, {elk, squirrel}, 1},
      {"each trap takes the first it can", {lever, pit, lever}, {3, 3, 3}, {squirrel, elk}, 2},
      {"grade 5 takes no part", {pit, pit}, {5, 3}, {elk}, 1},
      {"nothing a trap can hold", {pit}, {3}, {squirrel}, 0},
  };
  // Creature records are written once before the cases, and each catch is then placed from them.
  harness::write_creature_file(creature_file_first_slots, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::only_entries({});
    for (size_t i = 0; i < c.traps.size(); ++i)
      trap_entry_at(100 + 4 * static_cast<int>(i), 100, c.traps[i], c.grades[i]);
    seed_random(21);
    catch_in_traps(c.kinds.data(), static_cast<int>(c.kinds.size()));
    // The flag that marks a placement in progress must be clear once the round ends.
    EXPECT_FALSE(trap_state.placing_caught_animal);
    int catches = 0;
    // Every creature entry present is a catch, since each case starts with an empty table.
    for (const CrdataEntry& e : crdata) catches += e.TYPE == entry_creature ? 1 : 0;
    EXPECT_EQ(catches, c.catches);
    // The catch only comes near: no trap springs on it by the check itself.
    for (size_t i = 0; i < c.traps.size(); ++i) {
      const int trap = find_crdata_entry(entry_trap, 100 + 4 * static_cast<int>(i), 100);
      ASSERT_GE(trap, 0);
      EXPECT_EQ(crdata[trap].Activity, activity_trap_armed) << "trap " << i;
    }
  }
}

TEST_F(TrapWork, ACatchComesFreeToOpenGroundNearItsTrap) {
  struct Case {
    const char* what;
    int open_x0, open_y0, open_x1, open_y1;  // the open ground, the rest water
    bool placed;
  };
  // The trap at (200, 200): the animal may come to x and y of 184..215.
  const Case cases[] = {
      {"a patch within the square", 210, 186, 213, 189, true},
      {"open ground only on the trap's row", 184, 200, 215, 200, true},
      {"open ground only just outside the square", 216, 170, 230, 230, false},
  };
  harness::write_creature_file(creature_file_first_slots, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A 100 by 100 block around the trap is repainted for every case, so the open patch is the
    // only land near the trap.
    for (int x = 150; x < 250; ++x)
      for (int y = 150; y < 250; ++y) {
        const bool open = x >= c.open_x0 && x <= c.open_x1 && y >= c.open_y0 && y <= c.open_y1;
        harness::put_terrain(x, y, open ? terrain_ground : terrain_water_182);
      }
    harness::only_entries({});
    trap_entry_at(200, 200, trap_pit, 3);
    const int elk = creature_kind_elk;
    seed_random(5);
    catch_in_traps(&elk, 1);
    int found = 0;
    for (int row = 0; row < kCrdataRows; ++row) {
      const CrdataEntry& e = crdata[row];
      if (e.TYPE != entry_creature) continue;
      ++found;
      EXPECT_TRUE(terrain_has_flag(terrain_at(e.x, e.y), T_OPEN)) << e.x << ", " << e.y;
      EXPECT_TRUE(e.x >= c.open_x0 && e.x <= c.open_x1 && e.y >= c.open_y0 && e.y <= c.open_y1);
      // Each placed catch is set to be active at all hours.
      EXPECT_EQ(creature_table[entry_creature_index(row)].daily_rhythm, rhythm_always);
    }
    EXPECT_EQ(found, c.placed ? 1 : 0);
    // Placing a catch never changes the trap's armed state.
    EXPECT_EQ(crdata[find_crdata_entry(entry_trap, 200, 200)].Activity, activity_trap_armed);
  }
}

TEST_F(TrapWork, ACatchOnAMapOfWaterOnlyIsGivenUp) {
  // A whole 64 by 64 area of water leaves no open square for the hare near (0, 0), so no creature
  // entry may appear.
  for (int x = 0; x < 64; ++x)
    for (int y = 0; y < 64; ++y) harness::put_terrain(x, y, terrain_water_182);
  seed_random(3);
  place_caught_animal(creature_kind_hare, 0, 0);
  for (const CrdataEntry& e : crdata) EXPECT_NE(e.TYPE, entry_creature);
}

}  // namespace
