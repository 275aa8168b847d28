// Using a skill: the command each skill opens, the skills used otherwise, and
// no skill while creatures fight the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/game_loop.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "health/health.h"
#include "health/treatment_codes.h"
#include "health/wound_codes.h"
#include "items/items_fixture.h"
#include "screen/choice_menu.h"
#include "screen/notes.h"
#include "support/creature_turn_fixture.h"

namespace {

using Commands = std::vector<std::string>;

// The wilderness commands are tested on their own: here their opening is only
// recorded, by name. The others run.
Commands commands;
// Installed as skill_command_runner in SetUp, so every command a used skill opens comes here.
// Names in the list below really run; any other name is only appended to commands, which a test
// compares whole, in order and with repeats.
void record_command(const SkillCommand& command) {
  static const Commands running = {"building", "carpentry", "physician", "cookery"};
  if (std::find(running.begin(), running.end(), command.name) != running.end())
    run_skill_command(command);
  else
    commands.emplace_back(command.name);
}

class SkillUse : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    harness::copy_game_file("GAME.NFO");
    harness::copy_game_file("gameinfo");
    load_notes();
    // commands is shared by every test here, so it is emptied before the runner is swapped in;
    // otherwise names opened by an earlier test would spoil the comparison.
    commands.clear();
    skill_command_runner = record_command;
  }
  // The skill in row 3 of the player's table.
  static int skill(const char* name) {
    // Zeroing the field first means a short name keeps no letters of a longer one written earlier.
    // memcpy copies no terminator, so the zeroed tail ends the name. Row 3 is returned so a call
    // reads use_skill_slot(skill(...)).
    std::memset(player_record.skill_names[3], 0, sizeof player_record.skill_names[3]);
    std::memcpy(player_record.skill_names[3], name, std::strlen(name));
    player_record.skill_values[3] = 40;
    return 3;
  }
};

TEST_F(SkillUse, EachSkillOpensItsCommand) {
  struct Case {
    const char* skill;
    bool world_map;
    Commands opened;
  };
  // An empty opened list occurs here only on the world map, and then the wilderness refusal must
  // show. For example, AGRICULTURE on BIGMAP records nothing and is refused, while TRACKING on
  // BIGMAP still records tracks.
  const Case cases[] = {
      {"HERBLORE", false, {"herblore"}},
      {"FISHING", false, {"fishing"}},
      {"AGRICULTURE", true, {}},
      {"FISHING", true, {}},
      {"RITUALS", false, {"rituals"}},
      {"WEATHERLORE", true, {"weatherlore"}},
      {"SWIMMING", false, {"swimming"}},
      {"CLIMBING", true, {"climb"}},
      {"TIMBERCRAFT", false, {"timbercraft"}},
      {"TRAPPING", false, {"traps"}},
      {"HIDEWORKING", true, {"hidework"}},
      {"TRACKING", false, {"tracks"}},
      {"SURVIVAL", true, {"survival"}},
      {"TRACKING", true, {"tracks"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.skill) + (c.world_map ? " on the world map" : ""));
    commands.clear();
    harness::forget_shown();
    std::memset(player_record.map_name, 0, sizeof player_record.map_name);
    std::strcpy(player_record.map_name, c.world_map ? "BIGMAP" : "ZOOMMAP");
    // Starting at turn_free shows that each use, refused or not, leaves turn_plain.
    turn_spent = turn_free;
    use_skill_slot(skill(c.skill));
    EXPECT_EQ(commands, c.opened);
    EXPECT_TRUE(harness::shown(std::string("#Using: ") + c.skill));
    EXPECT_EQ(turn_spent, turn_plain);
    EXPECT_EQ(harness::shown("not allowed on the wilderness map"), c.world_map && c.opened.empty());
  }
}

TEST_F(SkillUse, FightingSkillsAndSkiingHaveTheirOwnCommands) {
  for (const char* name : {"DODGE", "SWORD", "SKIING"}) {
    SCOPED_TRACE(name);
    harness::forget_shown();
    turn_spent = turn_free;
    use_skill_slot(skill(name));
    EXPECT_TRUE(harness::shown("Weapon skills are used by attacking"));
    EXPECT_EQ(turn_spent, turn_plain) << "only the plain turn";
    EXPECT_TRUE(commands.empty());
  }
}

// The wolf is on the square east of the player, fighting with opponent -1. The use is refused
// before any Using line, and unlike the refusals above the turn stays free.
TEST_F(SkillUse, NoSkillWhileAWolfBites) {
  CreatureRecord& wolf = harness::put_creature(3, player_x + 1, player_y);
  wolf.state = state_fighting;
  wolf.opponent = -1;
  wolf.movement_type = mover_ground;
  wolf.posture = posture_upright;
  turn_spent = turn_free;
  use_skill_slot(skill("HERBLORE"));
  EXPECT_TRUE(harness::shown("while you are fighting at close quarters"));
  EXPECT_FALSE(harness::shown("Using:"));
  EXPECT_EQ(turn_spent, turn_free);
  EXPECT_TRUE(commands.empty());
}

// Row 7 emptied, slot -1 and slot skill_slot_count, one past the table, must all return without a
// turn or a shown line.
TEST_F(SkillUse, AnEmptyRowAndAnUnchosenSkillDoNothing) {
  turn_spent = turn_free;
  player_record.skill_names[7][0] = '\0';
  use_skill_slot(7);
  use_skill_slot(-1);
  use_skill_slot(skill_slot_count);
  // Escape is fed when the skills screen waits for a key, so use_skill_command returns 0 without
  // choosing a row.
  harness::KeysWhenIdle leave({SDLK_ESCAPE});
  EXPECT_EQ(use_skill_command(), 0) << "the skills screen was left";
  EXPECT_EQ(turn_spent, turn_free);
  EXPECT_TRUE(harness::shown_lines().empty());
}

// The full twelve letters of the field are read as the name.
TEST_F(SkillUse, ALongNameFillsItsField) {
  use_skill_slot(skill("HIDEWORKING"));
  // The twelve bytes fill the whole field with no terminator, yet the second use records hidework
  // just as the first did.
  std::memcpy(player_record.skill_names[3], "HIDEWORKINGS", 12);
  use_skill_slot(3);
  EXPECT_EQ(commands, (Commands{"hidework", "hidework"}));
  EXPECT_TRUE(harness::shown("#Using: HIDEWORKINGS"));
}

TEST_F(SkillUse, CookeryOpensItsOptions) {
  // COOKERY is one of the commands that really run, so its screen needs keys: R, then Escape
  // twice.
  harness::KeysWhenIdle keys({SDLK_r, SDLK_ESCAPE, SDLK_ESCAPE});
  use_skill_slot(skill("COOKERY"));
  EXPECT_TRUE(harness::shown("COOKERY OPTIONS: Roast"));
}

// The injuries screen picks the wound (ENTER on its line) and the treatment
// menu offers what that wound needs.
TEST_F(SkillUse, PhysicianTreatsThePickedWound) {
  // Row 2 holds a severity 1 cut in the left thigh, which the screen names a shallow cut.
  player_record.wound_kind[2] = ailment_cut;
  player_record.wound_severity[2] = 1;
  player_record.wound_location[2] = location_thigh;
  player_record.wound_side[2] = side_left;
  player_record.wound_pain[2] = 4;
  harness::KeysWhenIdle keys({SDLK_RETURN, SDLK_ESCAPE});
  use_skill_slot(skill("PHYSICIAN"));
  ASSERT_GE(choice_menu.count, 3);
  EXPECT_EQ(choice_menu.entries[0].key, 'C');
  EXPECT_EQ(choice_menu.entries[1].key, 'D');
  EXPECT_TRUE(harness::shown("shallow cut in left thigh"));
}

}  // namespace
