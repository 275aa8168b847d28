// Trees felled and peeled, and trunks and blocks worked into timber.
#include <gtest/gtest.h>

#include <cstring>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/platform.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "items/requirements.h"
#include "screen/prompts.h"
#include "wilderness/outdoor_work.h"
#include "wilderness/wilderness.h"
#include "woodcraft_fixture.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

// The one square that every felling, bark and timbercraft test works on; the villager test stands
// its woodsman on 232,230, one square east of it.
constexpr int tree_x = 231, tree_y = 230;

// Felling tests on top of the Woodcraft fixture. Tests that open a FreshGame call SetUp again
// afterwards, so the birch's name and the Woodcraft setup hold for each case.
class Felling : public Woodcraft {
 protected:
  void SetUp() override {
    Woodcraft::SetUp();
    // Every test starts with the birch terrain row named "Young birch".
    std::strcpy(terrain_table[terrain_birch].name, "Young birch");
  }
  // Carries a woodsman's axe in the given inventory row, with skill "AXE", and returns what
  // carry_tool returns. The last timbercraft test uses that value as a slot of inventory_ids.
  static int woodsmans_axe(int row = 10) {
    return carry_tool(row, category_weapon, "Woodsman's axe", type_woodsmans_axe, "AXE");
  }
  // Minutes of game time since a start read from total_minutes; an action that is refused should
  // leave it at 0.
  static int minutes_since(int start) { return player_record.total_minutes - start; }
};

// A birch is always size 1 and an alder size 4 on a local map. A pine is drawn from 5 to 14, and
// so is an alder once the world map is all alder; 30 draws test each range.
TEST_F(Felling, TheSizeOfATree) {
  EXPECT_EQ(tree_size(terrain_birch), 1) << "a young birch";
  EXPECT_EQ(tree_size(terrain_alder), 4) << "an alder on a local map";
  for (int draw = 0; draw < 30; ++draw) {
    const int pine = tree_size(terrain_pine);
    EXPECT_TRUE(pine >= 5 && pine <= 14) << pine;
  }
  harness::flat_world_map(terrain_alder);
  for (int draw = 0; draw < 30; ++draw) {
    const int alder = tree_size(terrain_alder);
    EXPECT_TRUE(alder >= 5 && alder <= 14) << "seen on the world map: " << alder;
  }
}

// The player's felling, with the square picked from the chosen list. Birch and alder both take 10
// minutes and leave 4 slender trunks. Both pines take 60 minutes and leave one trunk, so here the
// result turns on the kind of tree and not on the size drawn. Every case leaves bare ground and
// raises spirit act state 5 by one.
TEST_F(Felling, TheRightAxeAndAPlainSuccess) {
  struct Case {
    const char* what;
    int code;
    harness::Draws draws;
    int minutes;
    const char* trunk;
    int pieces;
  };
  const Case cases[] = {
      // the birch's size draw, 3 + 1 slender trunks, a success
      {"a young birch, size 1", terrain_birch, then_quiet({{0, 10}, {1, 3}, {2, 4}}), 10, "Slender tree trunk", 4},
      // no size draw, 3 + 1 slender trunks, a success
      {"an alder, size 4", terrain_alder, then_quiet({{1, 3}, {2, 4}}), 10, "Slender tree trunk", 4},
      // a pine of size 5 + 0, a success
      {"a pine of size 5", terrain_pine, then_quiet({{0, 10}, {2, 4}}), 60, "Tree trunk", 1},
      // a pine of size 5 + 6, a success
      {"a pine of size 11", terrain_pine, then_quiet({{6, 10}, {2, 4}}), 60, "Tree trunk", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new game for each case, with SetUp run again on it, so trunks, terrain and act states from
    // earlier cases do not carry over.
    harness::FreshGame again{harness::Outward::recorded_only};
    SetUp();
    woodsmans_axe();
    harness::put_terrain(tree_x, tree_y, c.code);
    harness::choose_squares({{tree_x, tree_y}});
    // Read before felling, so the check can show the felled tree added exactly one.
    const int acts = player_record.spirit_act_states[5];
    const int start = player_record.total_minutes;
    // The scripted draws last until the end of this case's loop body and are used in order: the
    // size draw if the tree has one, then the others.
    harness::ScriptedRandom script(c.draws);
    EXPECT_EQ(fell_tree(0, 0, -1, 0), 1);
    EXPECT_EQ(minutes_since(start), c.minutes);
    EXPECT_EQ(lying(c.trunk, tree_x, tree_y), c.pieces);
    EXPECT_EQ(get_terrain(tree_x, tree_y), terrain_ground);
    EXPECT_EQ(player_record.spirit_act_states[5], acts + 1) << "the forest takes note";
  }
}

// With no tree on the chosen square, felling returns 0 and shows a refusal. The second call has a
// pine, but the chosen-square list was used up by the first call, so it is also refused and the
// pine stays.
TEST_F(Felling, RefusalsLeaveTheSquare) {
  woodsmans_axe();
  harness::choose_squares({{tree_x, tree_y}});
  EXPECT_EQ(fell_tree(0, 0, -1, 0), 0);
  EXPECT_TRUE(harness::shown("There's no proper tree to work with!"));
  harness::put_terrain(tree_x, tree_y, terrain_pine);
  EXPECT_EQ(fell_tree(0, 0, -1, 0), 0) << "no square chosen";
  EXPECT_EQ(get_terrain(tree_x, tree_y), terrain_pine);
}

// A creature's felling: fell_tree with creature 0 and the tree's own square. Mode 0 only writes
// the minutes into goal_durations[0] and leaves the tree standing: 60 with an axe on the pine, 10
// with a knife on the birch. A knife on the pine, or mode 1 with nothing carried, returns 0. Mode
// 1 with the axe then fells the pine into one trunk.
TEST_F(Felling, AVillagerLearnsTheMinutesThenFellsWithTheRightTool) {
  harness::put_terrain(tree_x, tree_y, terrain_pine);
  harness::put_terrain(tree_x, tree_y + 1, terrain_birch);
  CreatureRecord& woodsman = harness::put_creature(0, 232, 230, body_person);
  const int axe = harness::unique_object(20, category_weapon, "Axe");
  // ESINE type_axe together with the "AXE" skill make row 20 an axe; the knife gets only its
  // "DAGGER" skill.
  unique_object_table[20].ESINE = type_axe;
  std::strcpy(unique_object_table[20].Skill, "AXE");
  const int knife = harness::unique_object(21, category_weapon, "Knife");
  std::strcpy(unique_object_table[21].Skill, "DAGGER");
  struct Case {
    int y;
    int tool;
    int mode;
    int result;
    int minutes;  // the first goal's duration afterwards
  };
  const Case cases[] = {
      {tree_y, axe, 0, 1, 60}, {tree_y + 1, knife, 0, 1, 10}, {tree_y, knife, 0, 0, 0},
      {tree_y, 0, 1, 0, 0},    {tree_y + 1, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    // A tool of 0 leaves the creature carrying nothing, for the two refused mode 1 cases.
    woodsman.carried_ids[0] = c.tool;
    // Cleared so that a refused call, expected to write 0, can't pass on the 60 left by an earlier
    // case.
    woodsman.goal_durations[0] = 0;
    EXPECT_EQ(fell_tree(tree_x, c.y, 0, c.mode), c.result) << c.y << " " << c.tool;
    EXPECT_EQ(woodsman.goal_durations[0], c.minutes);
    EXPECT_NE(get_terrain(tree_x, c.y), terrain_ground) << "the tree still stands";
  }
  woodsman.carried_ids[0] = axe;
  EXPECT_EQ(fell_tree(tree_x, tree_y, 0, 1), 1);
  EXPECT_EQ(get_terrain(tree_x, tree_y), terrain_ground);
  EXPECT_EQ(lying("Tree trunk", tree_x, tree_y), 1);
}

// Stripping bark with a small knife never changes the terrain. There is no fresh game between
// cases, so the bark count adds up: 1 after the rowan and 2 after the alder.
TEST_F(Felling, BarkOnlyFromRowanOrAlderAndTheTreeStays) {
  carry_tool(10, category_weapon, "Small knife", type_small_knife, "DAGGER");
  struct Case {
    int code;
    const char* said;
    int bark;
  };
  const Case cases[] = {
      {terrain_ground, "no tree there", 0},
      {terrain_pine, "You may only remove bark from rowan or alder trees.", 0},
      {terrain_rowan, "remove the bark getting a one big sheet", 1},
      {terrain_alder, "remove the bark getting a one big sheet", 2},
  };
  for (const Case& c : cases) {
    harness::put_terrain(tree_x, tree_y, c.code);
    harness::choose_squares({{tree_x, tree_y}});
    remove_bark();
    EXPECT_TRUE(harness::shown(c.said)) << c.said;
    EXPECT_EQ(carried("Bark"), c.bark);
    EXPECT_EQ(get_terrain(tree_x, tree_y), c.code);
  }
}

}  // namespace

namespace {

// Timbercraft tests, which work trunks or blocks lying on the tree square.
class Timbercraft : public Felling {
 protected:
  // Draws giving `result` for each of n skill rolls.
  static harness::Draws rolls(int n, int result) {
    harness::Draws draws;
    for (int i = 0; i < n; ++i) {
      // Each roll takes one draw of `result` out of a range of 4, and the draws follow each other
      // in order. The tests pass 2, which gives a plain success for each piece.
      const harness::Draws one = harness::draws_giving({{result, 4}});
      draws.insert(draws.end(), one.begin(), one.end());
    }
    return draws;
  }
  static harness::Draws quiet(harness::Draws draws) {
    // Pads the script with 200000 zero draws, so every draw after the scripted ones, however many
    // the task takes, is 0.
    draws.insert(draws.end(), 200000, 0);
    return draws;
  }
  // Makes unique row 30 a timber "Block of wood" weighing `pounds` and returns its id, so the
  // firewood tests can set the block's weight.
  static int block_of(float pounds) {
    const int id = harness::unique_object(30, category_timber, "Block of wood");
    unique_object_table[30].WT = pounds;
    return id;
  }
};

// Option 3 with a woodsman's axe makes 8 blocks in 45 minutes. Option 6 with a splitting axe makes
// 20 boards in 120 minutes. Option 2 with a broad axe makes one log in 30 minutes. One piece roll
// is scripted for each piece made.
TEST_F(Timbercraft, WhatEachWorkMakes) {
  struct Case {
    int option;
    int axe_type;
    const char* source;
    const char* product;
    int pieces;
    int minutes;
  };
  const Case cases[] = {
      {3, type_woodsmans_axe, "Tree trunk", "Block of wood", 8, 45},
      {6, type_splitting_axe, "Tree trunk", "Board", 20, 120},
      {2, type_broad_axe, "Tree trunk", "Log", 1, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    harness::FreshGame again{harness::Outward::recorded_only};
    SetUp();
    carry_tool(10, category_weapon, "Axe", c.axe_type, "AXE");
    // A single entry holding two trunks, so the one left afterwards shows that only one was used.
    harness::only_entries({harness::entry(entry_item, tree_x, tree_y, kind_id(c.source), 2)});
    harness::choose_squares({{tree_x, tree_y}});
    const int start = player_record.total_minutes;
    harness::ScriptedRandom script(quiet(rolls(c.pieces, 2)));
    timbercraft(c.option);
    EXPECT_EQ(minutes_since(start), c.minutes);
    EXPECT_EQ(lying(c.product, tree_x, tree_y), c.pieces);
    EXPECT_EQ(lying(c.source, tree_x, tree_y), 1) << "one trunk was worked";
  }
}

// Splitting a 7-pound block: a first draw out of 4 gives the extra pieces, and then one success
// roll follows for each piece. With extra 3 there are 7 rolls and 6 firewood; with 0 there are 3
// rolls and 3 firewood. Either way the block is used up.
TEST_F(Timbercraft, FirewoodByTheWeightOfTheBlock) {
  for (const int extra : {0, 3}) {
    harness::FreshGame again{harness::Outward::recorded_only};
    SetUp();
    carry_tool(10, category_weapon, "Splitting axe", type_splitting_axe, "AXE");
    harness::only_entries({harness::entry(entry_item, tree_x, tree_y, block_of(7), 1)});
    harness::choose_squares({{tree_x, tree_y}});
    harness::Draws draws = harness::draws_giving({{extra, 4}});
    const harness::Draws pieces = rolls(3 + extra, 2);
    draws.insert(draws.end(), pieces.begin(), pieces.end());
    harness::ScriptedRandom script(quiet(draws));
    timbercraft(4);
    EXPECT_EQ(lying("Firewood", tree_x, tree_y), 3 + extra);
    EXPECT_EQ(lying("Block of wood", tree_x, tree_y), 0);
  }
}

// Each option has its own message when its source is missing, and no time passes. Options 3 and 6
// find nothing on the square; options 4 and 2 find only a log, which serves as neither a block nor
// a trunk.
TEST_F(Timbercraft, EachMissingSource) {
  carry_tool(10, category_weapon, "Axe", type_woodsmans_axe, "AXE");
  struct Case {
    int option;
    const char* said;
  };
  const Case cases[] = {
      {3, "There is not any big tree trunk to work with!"},
      {6, "There is no suitable big tree trunk to work with!"},
      {4, "There is no any block of wood to work with!"},
      {2, "There is no tree trunk from which you could make a log!"},
  };
  // A log lies there: no block of wood and no whole trunk for a log.
  for (const Case& c : cases) {
    harness::choose_squares({{tree_x, tree_y}});
    const int start = player_record.total_minutes;
    if (c.option == 3 || c.option == 6) {
      harness::only_entries({});
    } else {
      harness::only_entries({harness::entry(entry_item, tree_x, tree_y, kind_id("Log"), 1)});
    }
    timbercraft(c.option);
    EXPECT_TRUE(harness::shown(c.said)) << c.said;
    EXPECT_EQ(minutes_since(start), 0);
  }
}

// A task cancelled at its first wait shows "Task aborted!". It leaves the block and makes no
// firewood, yet the critical success still counts one practice of TIMBERCRAFT, and the axe stays
// in its slot.
TEST_F(Timbercraft, AnInterruptedTaskKeepsThePracticeAndTheMaterial) {
  std::strcpy(player_record.skill_names[0], "TIMBERCRAFT");
  player_record.skill_values[0] = 30;
  const int axe_slot = carry_tool(10, category_weapon, "Splitting axe", type_splitting_axe, "AXE");
  const int axe = player_record.inventory_ids[axe_slot];
  harness::only_entries({harness::entry(entry_item, tree_x, tree_y, block_of(2), 1)});
  harness::choose_squares({{tree_x, tree_y}});
  // One piece, a critical success whose chance to practise is kept.
  harness::ScriptedRandom script(quiet(harness::draws_giving({{0, 4}, {3, 4}, {0, 3}})));
  // The wait hook sets task_state to cancel, so the task stops at its first wait.
  set_wait_hook([](int) { task_state = task_cancel_now; });
  timbercraft(4);
  // Cleared here, since the hook would otherwise stay in place for later tests.
  set_wait_hook(nullptr);
  EXPECT_TRUE(harness::shown("Task aborted!"));
  EXPECT_EQ(player_record.skill_practice[0], 1);
  EXPECT_EQ(lying("Block of wood", tree_x, tree_y), 1);
  EXPECT_EQ(lying("Firewood", tree_x, tree_y), 0);
  EXPECT_EQ(player_record.inventory_ids[axe_slot], axe);
}

}  // namespace
