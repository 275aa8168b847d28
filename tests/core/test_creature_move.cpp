// The per-turn update of the map table: fires, cooking, carcass marks, groups
// on the world map and the creatures' turns, with scripted chance.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/game_state.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/layers.h"
#include "world/terrain.h"

namespace {

// Raw draws that make random_below(n) give v: a first draw that differs, then v.
harness::Draws draw(int v, int n) { return harness::draws_giving({{v, n}}); }

// Joins several draw scripts into one, used in the order given, so a test can spell out each
// random result a turn must take, one part per roll.
harness::Draws draws(std::initializer_list<harness::Draws> parts) { return harness::joined(parts); }

// Each test starts from a fresh game on the local map "ZOOMMAP": player at 100,100, day 100,
// minute 5000. The static helpers write straight into the shared crdata table and terrain layers.
class CreatureMoveTest : public ::testing::Test {
 protected:
  harness::FreshGame game;

  void SetUp() override {
    // The player record is cleared first, so the day, minute and map name set below are not wiped
    // afterwards.
    clear_player_record();
    build_terrain_table(6);
    on_map("ZOOMMAP");
    player_x = 100;
    player_y = 100;
    player_record.day_counter = 100;
    player_record.total_minutes = 5000;
    // Names the character stem "T" and makes a directory of that name in the working directory.
    std::snprintf(character_stem, sizeof character_stem, "T");
    mkdir("T", 0755);
  }
  static void on_map(const char* name) {
    // Sets the map name and then calls is_world_map, dropping its answer. Tests switch between
    // "ZOOMMAP" and "BIGMAP" only through here.
    std::snprintf(player_record.map_name, sizeof player_record.map_name, "%s", name);
    is_world_map();
  }
  static int put(int row, int type, int x, int y, int data, int count) {
    return harness::place_entry(row, type, x, y, data, count);
  }
  // Fills the 64 by 64 block of squares from 200 to 263 on both axes. The squares the fire tests
  // use, such as 230,230 and 240,240, lie inside it.
  static void fill_terrain(int code) {
    for (int y = 200; y < 264; ++y)
      for (int x = 200; x < 264; ++x) world_layers.terrain_layer[layer_index(x, y)] = static_cast<uint8_t>(code);
  }
  // Counts every fire row on the exact square rather than finding one, so two fires on one square
  // show as 2 (see 231,230 after a spread).
  static int fires_at(int x, int y) {
    int n = 0;
    for (const CrdataEntry& e : crdata) n += e.TYPE == entry_fire && e.x == x && e.y == y;
    return n;
  }
};

// --- Fires ------------------------------------------------------------------

TEST_F(CreatureMoveTest, FireWithOneFuelBurnsOutLeavingBurntGroundAndALoneFireNeverSpreads) {
  fill_terrain(terrain_spruce_mire);
  put(0, entry_fire, 230, 230, 0, 1);
  // An empty script: this turn is expected to need no random draws at all.
  harness::ScriptedRandom none({});
  CreatureMove();
  EXPECT_EQ(fires_at(230, 230), 0);
  EXPECT_GE(find_crdata_entry(entry_burnt_ground, 230, 230), 0);
  // 100 is the day_counter set in SetUp.
  EXPECT_EQ(crdata[find_crdata_entry(entry_burnt_ground, 230, 230)].COUNT, 100);
  EXPECT_EQ(get_terrain(230, 230), terrain_ground);
  EXPECT_EQ(fires_at(230, 229) + fires_at(230, 231) + fires_at(229, 230), 0);
}

TEST_F(CreatureMoveTest, FireOnAFireplaceLeavesTheFireplace) {
  fill_terrain(terrain_spruce_mire);
  set_terrain(230, 230, terrain_fireplace);
  put(0, entry_fire, 230, 230, 0, 1);
  // A burning neighbour is what lets a fire spread. The empty script below allows no spread draw,
  // and the north square stays free of fire.
  put(1, entry_fire, 231, 230, 0, 40);
  harness::ScriptedRandom none({});
  CreatureMove();
  EXPECT_EQ(get_terrain(230, 230), terrain_fireplace);
  EXPECT_EQ(fires_at(230, 229), 0);
}

TEST_F(CreatureMoveTest, FuelDropsByOnePerTurnAndItemsOnTheFireFeedAndBurnAway) {
  fill_terrain(terrain_spruce_mire);
  unique_object_table[0].TYPE = category_timber;  // timber: twice its weight
  std::snprintf(unique_object_table[0].ocdescr, 40, "Log");
  unique_object_table[0].WT = 2.5f;
  put(0, entry_fire, 230, 230, 0, 16);
  put(1, entry_item, 230, 230, kUniqueIdBase, 1);
  put(2, entry_blood, 230, 230, 0, 1);
  // A second fire away from the first, with nothing on its square, is the control: it only loses
  // its one fuel per turn, 16 to 15.
  put(3, entry_fire, 240, 240, 0, 16);
  CreatureMove();
  EXPECT_EQ(crdata[0].COUNT, 15 + 2 * 5);
  // Both the log and the blood on the fire's square are gone after one turn.
  EXPECT_EQ(crdata[1].TYPE, entry_deleted);
  EXPECT_EQ(crdata[2].TYPE, entry_deleted);
  EXPECT_EQ(crdata[3].COUNT, 15);
}

// With a last argument of 0, burn_items_at only reckons the fuel and leaves the row. With 1 it
// deletes the items that gave fuel, and rows giving 0 stay. Worked case: bread of weight 1 times
// count 3 is 3 lb, half is 1.5, rounded up to 2.
TEST_F(CreatureMoveTest, BurnItemsAtAddsByMaterialAndRoundsUp) {
  struct Case {
    uint8_t category;
    const char* name;
    const char* skill;
    float weight;
    int count;
    int fuel;
  } cases[] = {
      {7, "Bread", "", 1.0f, 3, 2},                                              // half of 3 lb
      {1, "Spear", "SPEAR", 2.0f, 1, 2},                                         // a weapon that is no blade
      {1, "Sword", "SWORD", 2.0f, 1, 0},                                         // blades do not burn
      {1, "Rock", "THROW", 2.0f, 1, 0},   {6, "Wooden shovel", "", 1.0f, 1, 2},  // wooden: twice; a shovel no more
      {3, "Fur bag", "", 1.0f, 1, 3},                                            // half, and twice for the fur
      {2, "Linen shirt", "", 1.0f, 1, 0},
  };
  for (const Case& c : cases) {
    // The table and the object record are reset for each case, so a name or skill from the case
    // before cannot carry over.
    harness::only_entries({});
    unique_object_table[0] = ObjectRecord{};
    unique_object_table[0].TYPE = c.category;
    std::snprintf(unique_object_table[0].ocdescr, 40, "%s", c.name);
    std::snprintf(unique_object_table[0].Skill, 40, "%s", c.skill);
    unique_object_table[0].WT = c.weight;
    put(0, entry_item, 50, 50, kUniqueIdBase, c.count);
    EXPECT_EQ(burn_items_at(50, 50, 0), c.fuel) << c.name;
    EXPECT_EQ(crdata[0].TYPE, entry_item) << c.name;
    burn_items_at(50, 50, 1);
    EXPECT_EQ(crdata[0].TYPE, c.fuel > 0 ? entry_deleted : entry_item) << c.name;
  }
}

TEST_F(CreatureMoveTest, FireBesideABurningSquareSpreadsToBurnableNeighboursUnlessTooManyFiresBurnNearby) {
  // The fires counted are the others plus the one at 231,230. With 24 others that is 25, which
  // still spreads; with 25 others it is 26, which does not.
  for (int others : {24, 25}) {
    SCOPED_TRACE(others);
    harness::only_entries({});
    fill_terrain(terrain_spruce_mire);
    set_terrain(230, 229, terrain_water_244);  // north: water does not burn
    put(0, entry_fire, 230, 230, 0, 1);
    put(1, entry_fire, 231, 230, 0, 40);
    for (int i = 0; i < others; ++i) put(2 + i, entry_fire, 205 + i, 255, 0, 40);
    bool spreads = others + 1 <= 25;
    harness::Draws script;
    // One spread roll of 50, then one roll of 30 for each of the three burnable neighbours: south,
    // west and east. Each roll adds to a base fuel of 30.
    if (spreads) script = draws({draw(7, 50), draw(3, 30), draw(4, 30), draw(5, 30)});
    harness::ScriptedRandom random(script);
    CreatureMove();
    // Every scripted draw was used, and none more were asked for.
    EXPECT_EQ(random.left(), 0);
    EXPECT_EQ(fires_at(230, 229), 0);
    EXPECT_EQ(fires_at(230, 231), spreads ? 1 : 0);
    EXPECT_EQ(fires_at(229, 230), spreads ? 1 : 0);
    // East already held a fire, so the spread puts a second fire row on the same square.
    EXPECT_EQ(fires_at(231, 230), spreads ? 2 : 1);
    if (spreads) {
      int south = -1;
      for (int row = 0; row < kCrdataRows; ++row)
        if (crdata[row].TYPE == entry_fire && crdata[row].x == 230 && crdata[row].y == 231) south = row;
      EXPECT_GE(crdata[south].COUNT, 32);  // 30 + 3, less a turn when it came after the fire that lit it
    }
  }
}

TEST_F(CreatureMoveTest, FireDoesNotSpreadOnTheOneDrawInFifty) {
  fill_terrain(terrain_spruce_mire);
  put(0, entry_fire, 230, 230, 0, 1);
  put(1, entry_fire, 231, 230, 0, 40);
  // Draw 1 of 50 is the roll that blocks the spread, unlike draw 7 in the test above.
  harness::ScriptedRandom random(draw(1, 50));
  CreatureMove();
  EXPECT_EQ(fires_at(230, 231) + fires_at(229, 230) + fires_at(230, 229), 0);
}

TEST_F(CreatureMoveTest, BurningOutOnTheWorldMapTurnsTheCellToGround) {
  on_map("BIGMAP");
  // 1000,700 lies outside the local block, and both the layer and the world terrain are set there,
  // so both can be checked to turn to ground.
  int i = layer_index(1000, 700);
  world_layers.terrain_layer[i] = world_layers.world_terrain[i] = terrain_spruce_mire;
  put(0, entry_fire, 1000, 700, 0, 1);
  harness::ScriptedRandom none({});
  CreatureMove();
  EXPECT_EQ(world_terrain_at(1000, 700), terrain_ground);
  EXPECT_EQ(get_terrain(1000, 700), terrain_ground);
  // On the world map no burnt-ground row is left behind; only the terrain changes.
  EXPECT_EQ(find_crdata_entry(entry_burnt_ground, 1000, 700), -1);
}

TEST_F(CreatureMoveTest, StandingInAFireWoundsOncePerCommandOnALocalMapAndThriceOnTheWorldMap) {
  struct Case {
    const char* map;
    int burns;
  } cases[] = {{"ZOOMMAP", 1}, {"BIGMAP", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.map);
    harness::only_entries({});
    on_map(c.map);
    // The flag is cleared, so this command may burn the player.
    tick_flags.burnt_this_turn = 0;
    put(0, entry_fire, player_x, player_y, 0, 40);
    player_record.endurance = 15;
    // All wound slots start free, so counting burn wounds afterwards gives exactly the burns of
    // this turn.
    for (int slot = 0; slot < wound_slot_count; ++slot) player_record.wound_kind[slot] = ailment_free;
    // Each burn: the thorax, an impact of 14, its pain, a shock test of three
    // dice that the player stands, and the wound's slot.
    harness::Draws shock = draws({draw(0, 6), draw(0, 6), draw(0, 6)});
    harness::Draws script;
    for (int n = 0; n < c.burns; ++n)
      script = draws({script, draw(40, 100), draw(4, 10), draw(2, 10), shock, draw(0, 20)});
    {
      harness::ScriptedRandom random(script);
      CreatureMove();
      EXPECT_EQ(random.left(), 0);
    }
    EXPECT_EQ(tick_flags.burnt_this_turn, 1);
    EXPECT_STREQ(last_injury_cause, "Burned by fire");
    int burns = 0;
    for (int slot = 0; slot < wound_slot_count; ++slot) burns += player_record.wound_kind[slot] == ailment_burn;
    EXPECT_EQ(burns, c.burns);
    harness::ScriptedRandom none({});
    // The flag is still set, and the empty script allows no draws, so a second burn would break
    // the test.
    CreatureMove();  // the same command: no second burn
  }
}

// --- Cooking --------------------------------------------------------------------

TEST_F(CreatureMoveTest, CookingThatIsReadyBecomesAnItem) {
  put(0, entry_preparing, 120, 120, kUniqueIdBase, 1);
  // Cooking turns into an item once total_minutes reaches Ready_Tick: it stays at 5000 and turns
  // at 5001.
  crdata[0].Ready_Tick = 5001;
  CreatureMove();
  EXPECT_EQ(crdata[0].TYPE, entry_preparing);
  player_record.total_minutes = 5001;
  CreatureMove();
  EXPECT_EQ(crdata[0].TYPE, entry_item);
}

TEST_F(CreatureMoveTest, FoodLeftOnTheFireMayBeSmeltFromThreeHoursBeforeAndBurnsWhenItsTimeComes) {
  unique_object_table[0].TYPE = category_food;
  unique_object_table[0].octype = 5;
  std::snprintf(unique_object_table[0].ocdescr, 40, "Roast");
  put(0, entry_item, 120, 120, kUniqueIdBase, 1);
  crdata[0].Activity = activity_cooking;
  crdata[0].Activity_Tick = 10000;
  put(1, entry_fire, 121, 120, 0, 1000);
  // Activity_Tick 10000 less 180 gives 9820. At 9820 no draw is made; at 9821, inside the three
  // hours, one roll of 2 decides whether a smell of burning is reported.
  player_record.total_minutes = 9820;
  {
    harness::ScriptedRandom none({});
    CreatureMove();
  }
  player_record.total_minutes = 9821;
  {
    harness::ScriptedRandom random(draw(1, 2));
    CreatureMove();
    EXPECT_EQ(random.left(), 0);
  }
  player_record.total_minutes = 10000;
  {
    harness::ScriptedRandom none({});
    CreatureMove();
  }
  EXPECT_EQ(crdata[0].Activity, 0);
  EXPECT_EQ(crdata[0].Activity_Tick, 0);
  // The burnt food gets another object id. The shared record keeps octype 5, so other items made
  // from it are not changed.
  ASSERT_NE(crdata[0].DATA, kUniqueIdBase);
  ObjectRecord burnt;
  get_object_record(&burnt, crdata[0].DATA);
  EXPECT_EQ(burnt.octype, 255);
  EXPECT_EQ(unique_object_table[0].octype, 5);
}

// A fire that goes out leaves the food beside it off the fire: no smell of
// burning, and it lies unspoilt long after it would have burnt. A fireplace
// whose fire has gone out (its burnt-out fire still in it) is no fire either.
TEST_F(CreatureMoveTest, FoodBesideAFireThatHasGoneOutStopsCookingAndCannotBurn) {
  struct Case {
    const char* what;
    // Cases: no fire at all; a full fire two squares off at 122, out of reach; a fire with 1 fuel
    // that goes out on the first turn; a fireplace holding only burnt ground.
    int fire_fuel;  // 0 no fire
    int fire_x;
    bool cold_fireplace;
  } cases[] = {{"no fire", 0, 121, false},
               {"fire two squares off", 1000, 122, false},
               {"fire burning out", 1, 121, false},
               {"fireplace whose fire has gone out", 0, 121, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::only_entries({});
    harness::forget_shown();
    unique_object_table[0].TYPE = category_food;
    unique_object_table[0].octype = 5;
    put(0, entry_item, 120, 120, kUniqueIdBase, 1);
    crdata[0].Activity = activity_cooking;
    crdata[0].Activity_Tick = 10000;
    if (c.fire_fuel) put(1, entry_fire, c.fire_x, 120, 0, c.fire_fuel);
    if (c.cold_fireplace) {
      set_terrain(c.fire_x, 120, terrain_fireplace);
      put(1, entry_burnt_ground, c.fire_x, 120, 0, player_record.day_counter);
    }
    // Draws are allowed on the first turn at 9000. After it, the empty script proves nothing rolls
    // for burning or smell, up to 10240.
    seed_random(1);
    player_record.total_minutes = 9000;
    CreatureMove();
    harness::ScriptedRandom none({});  // not even a smell of burning
    for (int minute : {9900, 9950, 10000, 10240}) {
      player_record.total_minutes = minute;
      CreatureMove();
    }
    EXPECT_EQ(crdata[0].Activity, activity_none);
    EXPECT_EQ(crdata[0].DATA, kUniqueIdBase);
    EXPECT_EQ(unique_object_table[0].octype, 5);
    EXPECT_TRUE(harness::shown_lines().empty());
  }
}

// --- Carcass marks ------------------------------------------------------------------

TEST_F(CreatureMoveTest, CarcassMarkOlderThanFourDaysLetsItsCarcassGo) {
  struct Case {
    int made;
    bool expires;
  } cases[] = {{95, true}, {96, false}, {100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.made);
    harness::only_entries({});
    put(0, entry_carcass, 130, 130, 1005, 1);
    put(1, entry_skinning_mark, 130, 130, c.made, 1);
    CreatureMove();
    EXPECT_EQ(crdata[0].TYPE, c.expires ? entry_taken_off : entry_carcass);
    EXPECT_EQ(crdata[1].TYPE, c.expires ? entry_deleted : entry_skinning_mark);
  }
}

// --- Groups and tracks on the world map ----------------------------------------------

class WorldGroups : public CreatureMoveTest {
 protected:
  // Switches to the world map and lays spruce mire over the 20 by 20 squares around 1000,700, so
  // groups there have open ground to move over.
  void SetUp() override {
    CreatureMoveTest::SetUp();
    on_map("BIGMAP");
    for (int y = 690; y < 710; ++y)
      for (int x = 990; x < 1010; ++x) world_layers.terrain_layer[layer_index(x, y)] = terrain_spruce_mire;
  }
};

TEST_F(WorldGroups, AGroupStaysFourTimesInFiveAndFadesAsItsTurnsRunOut) {
  put(0, entry_group, 1000, 700, 600, 2);
  put(1, entry_track, 1001, 701, 600, 1);
  {
    // Draw 3 of 5 is a stay. The group keeps its square, its COUNT drops from 2 to 1, and the
    // track row is deleted on this turn.
    harness::ScriptedRandom random(draw(3, 5));
    CreatureMove();
  }
  EXPECT_EQ(crdata[0].x, 1000);
  EXPECT_EQ(crdata[0].COUNT, 1);
  EXPECT_EQ(crdata[1].TYPE, entry_deleted);
  {
    harness::ScriptedRandom random(draw(3, 5));
    CreatureMove();
  }
  // With COUNT at 1, a second stay removes the group.
  EXPECT_EQ(crdata[0].TYPE, entry_deleted);
}

TEST_F(WorldGroups, AGroupStepsAroundItsOwnTrackAndDeletesAnotherGroupsTrack) {
  put(0, entry_group, 1000, 700, 600, 0);
  crdata[0].Extra = 1;
  put(1, entry_track, 1001, 700, 600, 0);  // its own track east
  put(2, entry_track, 1000, 701, 601, 0);  // another group's track south
  // Draw 0 of 5 makes the group move, and two direction rolls of 4 follow. It ends south on the
  // other group's track, which is deleted; its own track east is kept, and Extra goes back to 0.
  harness::ScriptedRandom random(draws({draw(0, 5), draw(2, 4), draw(1, 4)}));
  CreatureMove();
  EXPECT_EQ(random.left(), 0);
  EXPECT_EQ(crdata[0].x, 1000);
  EXPECT_EQ(crdata[0].y, 701);
  EXPECT_EQ(crdata[0].Extra, 0);
  EXPECT_EQ(crdata[1].TYPE, entry_track);
  EXPECT_EQ(crdata[2].TYPE, entry_deleted);
}

TEST_F(WorldGroups, LandCreaturesKeepOutOfWaterAndStagedGroupsExpire) {
  world_layers.terrain_layer[layer_index(1000, 699)] = terrain_water_244;
  put(0, entry_group, 1000, 700, 600, 0);
  put(1, entry_group, 1005, 705, 601, 0);
  crdata[1].Extra = 2;
  // A group with Extra 2 whose tick is 1921 minutes before now is deleted this turn.
  crdata[1].Activity_Tick = 5000 - 1921;
  // Draw 0 of 5 moves group 0. With water to the north at 1000,699 it ends one square west.
  harness::ScriptedRandom random(draws({draw(0, 5), draw(0, 4), draw(3, 4)}));
  CreatureMove();
  EXPECT_EQ(random.left(), 0);
  EXPECT_EQ(crdata[0].x, 999);
  EXPECT_EQ(crdata[0].y, 700);
  EXPECT_EQ(crdata[1].TYPE, entry_deleted);
}

// --- Creatures ---------------------------------------------------------------------------

class Creatures : public CreatureMoveTest {
 protected:
  // Sets LastActionBit to 1, so a creature that takes its turn shows it by the bit going back to
  // 0. Its crdata row is row c, with DATA kCreatureReferenceBase + c.
  static CreatureRecord& creature(int c, int body_class, int x, int y) {
    harness::creature(c, body_class).LastActionBit = 1;
    put(c, entry_creature, x, y, kCreatureReferenceBase + c, 1);
    return creature_table[c];
  }
};

TEST_F(Creatures, EachCreatureTakesItsTurnExceptTheEncounterClass) {
  creature(0, 7, 110, 111);
  creature(1, 5, 112, 113);
  tick_flags.encounter_body_class = 5;
  CreatureMove();
  EXPECT_EQ(creature_table[0].current_x, 110);
  EXPECT_EQ(creature_table[0].current_y, 111);
  EXPECT_EQ(creature_table[0].LastActionBit, 0);
  // The skipped creature's current_x is never filled from its row and stays 0; the creature that
  // acted has 110,111 from its row.
  EXPECT_EQ(creature_table[1].current_x, 0);
  EXPECT_EQ(creature_table[1].LastActionBit, 1);
}

TEST_F(Creatures, TacticalAdvantageLetsOnlyItsHolderActAndIsTakenUp) {
  creature(0, 7, 110, 110);
  creature(1, 7, 112, 112);
  TACTICAL_ADVANTAGE = 1;
  CreatureMove();
  // Only creature 1, the one named by TACTICAL_ADVANTAGE, acts; the other keeps its bit at 1.
  EXPECT_EQ(creature_table[0].LastActionBit, 1);
  EXPECT_EQ(creature_table[1].LastActionBit, 0);
  EXPECT_EQ(TACTICAL_ADVANTAGE, no_tactical_advantage);
}

TEST_F(Creatures, StatesAndPostures) {
  creature(0, 7, 110, 110).posture = posture_falling_unconscious;  // falls unconscious
  creature(1, 1, 112, 112).state = state_at_home;                  // at home
  creature(2, 7, 114, 114).state = state_waiting_to_join;          // another state ends
  creature(3, 7, 116, 116).state = state_aggressive;               // aggressive: may pick up
  push_goal(2, goal_rest, 5);                                      // the one that ends its state rests on
  // The villager at home, away from settlements by day, goes for a wander
  // (no felling); the aggressive one picks nothing up and, with no fighting
  // turns left, calms down to the state it had.
  // The unconscious one fails its shock test on 3d6.
  harness::ScriptedRandom random(draws({draw(0, 6), draw(0, 6), draw(0, 6), draw(1, 10), draw(3, 15), draw(4, 10)}));
  CreatureMove();
  EXPECT_EQ(random.left(), 0);
  // Three zero dice make the unconscious creature fail its shock test, which leaves posture 4.
  EXPECT_EQ(creature_table[0].posture, 4);
  EXPECT_EQ(creature_table[1].goal_codes[0], goal_wander);
  EXPECT_EQ(tick_flags.dwelling_flag, 1);
  EXPECT_EQ(creature_table[2].state, 0);
  EXPECT_EQ(creature_table[3].state, state_normal);
}

TEST_F(Creatures, HomeDwellerIsFoundNearOrAnywhere) {
  creature(0, 1, 110, 110);
  creature(1, 1, 130, 130).state = state_at_home;
  creature(2, 1, 104, 96).state = state_at_home;
  // With 0 the answer is creature 1, the first at-home creature in table order, though creature 2
  // is closer. With 1 only creatures near the square count: creature 2 at 104,96 near 100,100, and
  // none near 50,50, which gives 1000.
  EXPECT_EQ(find_home_dweller_near(0, 100, 100), 1);
  EXPECT_EQ(find_home_dweller_near(1, 100, 100), 2);
  EXPECT_EQ(find_home_dweller_near(1, 50, 50), 1000);
  // Row 0 now refers to a stored id rather than a live creature, and the scan stops there with 0.
  crdata[0].DATA = 1600;  // a creature of a stored id ends the scan
  EXPECT_EQ(find_home_dweller_near(0, 100, 100), 0);
}

TEST_F(Creatures, TheWalkStopsWhenTheCharacterHasDied) {
  creature(0, 7, 110, 110);
  game_state = game_character_died;
  CreatureMove();
  // The creature never acts once the character has died, so its bit stays 1.
  EXPECT_EQ(creature_table[0].LastActionBit, 1);
}

}  // namespace

namespace {

TEST_F(CreatureMoveTest, AVisibleFireAboutToBurnOutIsReportedOnALocalMapOnly) {
  harness::HeadlessScreen screen;
  fill_terrain(terrain_spruce_mire);
  player_x = 230;
  player_y = 232;
  put(0, entry_fire, 230, 230, 0, 16);
  world_layers.visibility_layer[layer_index(230, 230)] = '4';
  message_buffer[0] = 0;
  // The fire drops from 16 to 15 fuel on this turn, and that turn brings the warning.
  CreatureMove();
  EXPECT_STREQ(message_buffer, "The fire is about to burn out soon.");
  message_buffer[0] = 0;
  // Both the buffer and the last-message memory are cleared, so an empty buffer after the next
  // turn can only mean no warning was raised.
  forget_last_message();
  CreatureMove();  // fuel 14 now: no second warning
  EXPECT_STREQ(message_buffer, "");
  world_layers.visibility_layer[layer_index(230, 230)] = ':';
}

}  // namespace
