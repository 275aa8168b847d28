// The step rules: slopes, ice and water, directions, fences, doors, villagers
// at home, leashed pets, boats and the door and hide commands.
#include <gtest/gtest.h>

#include <string>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/templates.h"
#include "support/builders.h"
#include "support/harness.h"
#include "support/step_fixture.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

class StepRules : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    harness::copy_game_file("messages");
    // Every test starts on flat ground around (230, 230); later tests treat that square as the
    // player's, and each test rewrites only the cells it needs.
    harness::flat_local_map(terrain_ground, 230, 230, 0);
  }
  // Live row 0 of the body class, its entry at (x, y).
  static CreatureRecord& creature_at(int x, int y, int body_class = 2) {
    // Every other entry is replaced by this single creature entry, so fires, items or earlier
    // creatures from a previous case are gone before row 0 is returned.
    harness::only_entries({harness::entry(entry_creature, x, y, 1000)});
    return harness::creature(0, body_class);
  }
  static void set_height(int x, int y, int h) {
    // The height layer is written directly and the value is cast to uint8_t, so a height above 255
    // would wrap.
    world_layers.height_layer[layer_index(x, y)] = static_cast<uint8_t>(h);
  }
};

// The cases fit this rule. A creature with agi 0 to 13 may rise 1 but not 2, and agi 14 lets it
// rise 2. The player (who -1) rises 2 but not 3. When a step is allowed, the result equals the
// target height above the flat start, so a level step gives 0.
TEST_F(StepRules, SlopeLimitsByAgility) {
  struct Case {
    int who;  // -1 the player
    int agi;
    int height;
    int result;
  };
  const Case cases[] = {
      {0, 0, 1, 1},  {0, 0, 2, slope_too_steep},  {0, 13, 1, 1}, {0, 13, 2, slope_too_steep}, {0, 14, 2, 2},
      {-1, 0, 2, 2}, {-1, 0, 3, slope_too_steep}, {-1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "who " << c.who << " agi " << c.agi << " height " << c.height);
    harness::creature(0, 2).agi = static_cast<uint8_t>(c.agi);
    set_height(231, 230, c.height);
    EXPECT_EQ(slope_step_check(c.who, 230, 230, 231, 230), c.result);
  }
  // A high cliff refuses even the player when there is no difference in height, so this terrain
  // alone counts as too steep.
  harness::put_terrain(231, 230, terrain_high_cliff);
  set_height(231, 230, 0);
  EXPECT_EQ(slope_step_check(-1, 230, 230, 231, 230), slope_too_steep);
}

// Fresh water is fully frozen (2) in December, January and February, and partly frozen (1) in
// March and November. It is open in June. An ice-hole entry on the cell opens it even in January,
// and water_at reports 1 only where ice_state is 0.
TEST_F(StepRules, IceByMonthAndIceHoles) {
  struct Case {
    int month;
    bool ice_hole;
    int ice;
    int water;
  };
  const Case cases[] = {
      {12, false, 2, 0}, {1, false, 2, 0}, {2, false, 2, 0}, {3, false, 1, 0},
      {11, false, 1, 0}, {6, false, 0, 1}, {1, true, 0, 1},
  };
  harness::put_terrain(240, 240, terrain_water_182);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "month " << c.month << (c.ice_hole ? " ice hole" : ""));
    player_record.month = static_cast<uint8_t>(c.month);
    // The entries are emptied in every case, so an ice hole from one case never reaches the next.
    harness::only_entries({});
    if (c.ice_hole) harness::place_entry(0, entry_ice_hole, 240, 240);
    EXPECT_EQ(ice_state(240, 240), c.ice);
    EXPECT_EQ(water_at(240, 240), c.water);
  }
  // Around a player at the map's west edge, the square west of him is off the map.
  player_record.month = 6;
  // In the (-1, -1) form, water_at takes its square from the player's position. From x 239 it
  // reaches the water put at (240, 240), and from x 0 it finds none.
  player_x = 0;
  player_y = 240;
  EXPECT_EQ(water_at(-1, -1), 0);
  player_x = 239;
  EXPECT_EQ(water_at(-1, -1), 1);
  player_record.month = 1;
  // With x -1, the second argument is taken as a terrain code. January freezes fresh water to 2
  // but leaves sea and ground at 0.
  EXPECT_EQ(ice_state(-1, terrain_water_182), 2);
  EXPECT_EQ(ice_state(-1, terrain_sea_180), 0) << "the sea does not freeze";
  EXPECT_EQ(ice_state(-1, terrain_ground), 0);
}

// Directions count from 0 at x+1 through 1 at (x+1, y-1) and 2 at y-1, around to 7 at (x+1, y+1).
// The same cell also gives 0.
TEST_F(StepRules, DirectionBetweenCells) {
  struct Case {
    int x2, y2, direction;
  };
  const Case cases[] = {{11, 10, 0}, {11, 9, 1},  {10, 9, 2},  {9, 9, 3},  {9, 10, 4},
                        {9, 11, 5},  {10, 11, 6}, {11, 11, 7}, {10, 10, 0}};
  for (const Case& c : cases) EXPECT_EQ(direction_between(10, 10, c.x2, c.y2), c.direction) << c.x2 << "," << c.y2;
}

// A light hare (weight 3) slips through, and a wolf crosses only while escaping. An animal already
// standing on a fence cannot cross, even an aggressive bear. A cow of weight 300 and a person are
// always stopped. The second check shows that a cell without a fence is an obstacle to this rule.
TEST_F(StepRules, WhoCrossesAFence) {
  struct Case {
    const char* what;
    int body_class;
    float weight;
    int kind;
    int state;
    bool stands_on_fence;
    int result;
  };
  const Case cases[] = {
      {"a hare slips through", 2, 3.0f, 600, state_normal, false, step_free},
      {"a fleeing wolf jumps it", 2, 40.0f, creature_kind_wolf, state_escaping, false, step_free},
      {"a calm wolf stays", 2, 40.0f, creature_kind_wolf, state_normal, false, step_obstacle},
      {"not from the fence itself", 2, 40.0f, creature_kind_bear, state_aggressive, true, step_obstacle},
      {"a cow never", 2, 300.0f, 609, state_escaping, false, step_obstacle},
      {"a person never", body_person, 3.0f, 540, state_escaping, false, step_obstacle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::put_terrain(231, 230, terrain_fence);
    // The creature's own cell is set in every case, so a fence left there by the previous case
    // cannot leak into the next one.
    harness::put_terrain(230, 229, c.stands_on_fence ? terrain_fence : terrain_ground);
    CreatureRecord& animal = creature_at(230, 229, c.body_class);
    animal.Paino = c.weight;
    animal.kind_code = c.kind;
    animal.state = static_cast<uint8_t>(c.state);
    EXPECT_EQ(animal_crosses_fence(0, 231, 230), c.result);
    EXPECT_EQ(animal_crosses_fence(0, 232, 230), step_obstacle) << "no fence there";
  }
}

// The door is put back closed in every pass, so both values of dex start from the same state. With
// dex 9 the door opens and the result is step_free, but the creature stays at x 225 and the
// opening uses its turn. With dex 0 the door stays shut.
TEST_F(StepRules, ADoorOpensForHandsAndTheOpenerStaysThisTurn) {
  for (int dex : {0, 9}) {
    SCOPED_TRACE(dex);
    harness::put_terrain(226, 226, terrain_door);
    CreatureRecord& person = creature_at(225, 226, body_person);
    person.dex = static_cast<uint8_t>(dex);
    int result = creature_step_rule(0, 226, 226, 1);
    EXPECT_EQ(result, dex ? step_free : step_obstacle);
    EXPECT_EQ(get_terrain(226, 226), dex ? terrain_open_door : terrain_door);
    EXPECT_EQ(crdata[0].x, 225) << "the opener stays where it is";
  }
}

// The villager at home may step onto the inside of the building at (221, 221). It is refused the
// plain ground at (220, 222).
TEST_F(StepRules, AVillagerAtHomeKeepsToTheFloor) {
  harness::put_terrain(221, 221, terrain_inside_of_a_building);
  CreatureRecord& villager = creature_at(220, 221, body_person);
  villager.state = state_at_home;
  EXPECT_EQ(creature_step_rule(0, 220, 222, 0), step_refused);
  EXPECT_EQ(creature_step_rule(0, 221, 221, 0), step_free);
}

// The tied pet at (233, 230) tries to move further from the player. The result is step_free, but
// the pet is set down at (229, 230), behind the player. From there, a step to (231, 232) is
// refused.
TEST_F(StepRules, ALeashedPetFarBehindIsPutBehindThePlayer) {
  CreatureRecord& dog = creature_at(233, 230);
  dog.role_code = role_tied_pet;
  EXPECT_EQ(creature_step_rule(0, 234, 230, 1), step_free);
  EXPECT_EQ(crdata[0].x, 229);  // the player at 230 faces east
  EXPECT_EQ(crdata[0].y, 230);
  EXPECT_EQ(creature_step_rule(0, 231, 232, 0), step_refused) << "near the player it may not stray";
}

// A step onto (230, 230), where the player stands, is refused. So is a step onto the cell of the
// fire entry in row 1. The free diagonal (228, 228) is allowed.
TEST_F(StepRules, AStepOntoTheOwnCellOrACreatureIsRefused) {
  creature_at(229, 229);
  EXPECT_EQ(creature_step_rule(0, 230, 230, 0), step_refused);
  harness::place_entry(1, entry_fire, 228, 229);
  EXPECT_EQ(creature_step_rule(0, 228, 229, 0), step_refused);
  EXPECT_EQ(creature_step_rule(0, 228, 228, 1), step_free);
}

// The punt is the item entry at (230, 230), which is row 0 through kUniqueIdBase. The pole is row
// 1, wielded, in inventory slot 0. A step onto the sea returns -1 with "too deep", yet vessel_mode
// is already the pole. Fresh water 183 returns 1 and switches to boat movement.
TEST_F(StepRules, APoleCannotPushABoatOntoTheSea) {
  ObjectRecord& punt = unique_object_table[0] = harness::object_named(category_boat, "Punt");
  punt.SPECIAL = sub_boat_gear;
  ObjectRecord& pole = unique_object_table[1] = harness::object_named(category_tool, "Sesta");
  pole.SPECIAL = sub_boat_gear;
  pole.state_flags = kMarkWielded1;
  player_record.inventory_ids[0] = kUniqueIdBase + 1;
  player_record.inventory_counts[0] = 1;
  harness::place_entry(0, entry_item, 230, 230, kUniqueIdBase);
  harness::put_terrain(231, 230, terrain_sea_180);
  EXPECT_EQ(water_step(231, 230), -1);
  EXPECT_TRUE(harness::shown("too deep"));
  EXPECT_EQ(vessel_mode, vessel_pole);
  harness::put_terrain(231, 230, terrain_water_183);
  EXPECT_EQ(water_step(231, 230), 1);
  EXPECT_EQ(player_record.movement_mode, movement_by_boat);
}

// A command returns 1 only when it changes the terrain. A door already in the asked state, or no
// door at all, returns 0 and leaves the code as it was.
TEST_F(StepRules, TheDoorCommands) {
  struct Case {
    int code_before;
    int (*command)();
    int result;
    int code_after;
    const char* shown;
  };
  const Case cases[] = {
      {terrain_door, open_door_command, 1, terrain_open_door, "You open the door"},
      {terrain_open_door, open_door_command, 0, terrain_open_door, "already open"},
      {terrain_open_door, close_door_command, 1, terrain_door, "You close the door"},
      {terrain_door, close_door_command, 0, terrain_door, "already closed"},
      {terrain_ground, close_door_command, 0, terrain_ground, "no door there"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    harness::put_terrain(231, 230, c.code_before);
    // The square prompt is answered in advance, so each command acts on (231, 230).
    harness::choose_squares({{231, 230}});
    EXPECT_EQ(c.command(), c.result);
    EXPECT_EQ(get_terrain(231, 230), c.code_after);
    EXPECT_TRUE(harness::shown(c.shown));
  }
}

TEST_F(StepRules, HidingStartsAndStops) {
  harness::copy_game_file("linedist.arr");  // the side panel shows the hiding
  toggle_hiding();
  // Each call flips sneaking between 1 and 0 and shows the matching message.
  EXPECT_EQ(sneaking, 1);
  EXPECT_TRUE(harness::shown("start hiding"));
  toggle_hiding();
  EXPECT_EQ(sneaking, 0);
  EXPECT_TRUE(harness::shown("stop hiding"));
}

// If the text contains "." followed by the key, the test treats the entry as missing. heard_text
// holds the heard form of the last message looked up, and only the keys marked heard have one.
TEST_F(StepRules, EveryMessageOfTheStepsHasItsEntry) {
  struct Case {
    const char* key;
    bool heard;  // told as seen or heard: it has a heard text
  };
  const Case cases[] = {
      {"NPC_WITHDRAWS", true},    {"MOVEMENT_NPC_AHEAD", false}, {"MOVEMENT_OBSTACLE_AHEAD", false},
      {"DO_OPEN_DOOR", true},     {"DO_CLOSE_DOOR", false},      {"DOOR_ALR_OPEN", false},
      {"DOOR_ALR_CLOSED", false}, {"DOOR_NOT", false},           {"HIDING_START", false},
      {"HIDING_STOP", false},     {"HIDING_CANT", false},
  };
  message_context.creature = 0;
  // Message context and row 0 are set up so that texts naming a creature have one to name.
  harness::creature(0, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    std::string text = msg(c.key);
    EXPECT_EQ(text.find(std::string(".") + c.key), std::string::npos) << text;
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(heard_text[0] != '\0', c.heard);
  }
  // This text keeps a %s for the name of the terrain in the way.
  EXPECT_NE(std::string(msg("MOVEMENT_OBSTACLE_AHEAD")).find("%s"), std::string::npos) << "the terrain goes there";
}

}  // namespace
