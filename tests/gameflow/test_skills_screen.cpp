// The skills screen: its boxes by group, its rows, choosing a skill, raising
// and lowering at creation, the browser from F1, and the Alt + letter keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/keys.h"
#include "core/player_record.h"
#include "game_graphics.h"
#include "gameflow/course.h"
#include "gameflow/creation.h"
#include "gameflow/gameflow.h"
#include "gameflow/info_browser.h"
#include "gameflow/skills_screen.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "idle_script.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "support/harness.h"

namespace {

// Group words as players' files have them: none, CRAFT, LORE, "PHYSICAL
// SKILLS", PHYSICAL and COMBAT.
const char* const fixture_skills =
    ".BEE. [def:1]\nATTRIBS [ATTRIBS:str]\nKEY [KEY:b]\n\n"
    ".ACORN. [def:1]\nATTRIBS [ATTRIBS:str]\nGROUP [GROUP:CRAFT]\nKEY [KEY:a]\n\n"
    ".CEDAR. [def:1]\nATTRIBS [ATTRIBS:str]\nGROUP [GROUP:LORE]\nKEY [KEY:c]\n\n"
    ".RUNNING. [def:1]\nATTRIBS [ATTRIBS:str]\nGROUP [GROUP:PHYSICAL SKILLS]\nKEY [KEY:r]\n\n"
    ".ROWING. [def:1]\nATTRIBS [ATTRIBS:str]\nGROUP [GROUP:PHYSICAL]\nKEY [KEY:r]\n\n"
    ".SPEAR. [def:1]\nATTRIBS [ATTRIBS:str]\nGROUP [GROUP:COMBAT]\nKEY [KEY:p]\n\n"
    ".DODGE. [def:1]\nATTRIBS [ATTRIBS:str]\nGROUP [GROUP:COMBAT]\nKEY [KEY:d]\n\n"
    ".AXE. [def:1]\nATTRIBS [ATTRIBS:str]\nGROUP [GROUP:COMBAT]\nKEY [KEY:x]\n\n";

// value goes into both the current and the starting value of the slot, and base into its learning
// value.
struct FixtureSkill {
  const char* name;
  int value, base;
};
// Slot order; the bases 9, 10 and 14 give one, two and three stars.
const FixtureSkill fixture_rows[] = {
    {"BEE", 20, 9},    {"ACORN", 30, 10}, {"CEDAR", 40, 14}, {"RUNNING", 50, 9},
    {"ROWING", 60, 9}, {"SPEAR", 70, 9},  {"DODGE", 15, 9},  {"AXE", 25, 9},
};
// Names the slots in the order of fixture_rows, so cases can say acorn rather than 1.
enum FixtureSlot { bee, acorn, cedar, running, rowing, spear, dodge, axe };

class SkillsScreen : public ::testing::Test {
 protected:
  // Both files are written before load_topic_index so the index sees the BEE topic that the F1
  // test opens.
  SkillsScreen() {
    harness::write_file("ini_skills.txt", fixture_skills);
    harness::write_file("GAME.NFO", ".BEE.\nBees give honey.\n\n.START.\nStart.\n***\n");
    harness::copy_game_file("gameinfo");
    load_topic_index();
    give_skills(fixture_rows, 8);
  }
  // All names are cleared first so slots past count read as empty, then each row fills the slot of
  // the same index.
  static void give_skills(const FixtureSkill* rows, int count) {
    std::memset(player_record.skill_names, 0, sizeof player_record.skill_names);
    for (int slot = 0; slot < count; ++slot) {
      std::strncpy(player_record.skill_names[slot], rows[slot].name, sizeof player_record.skill_names[slot]);
      player_record.skill_values[slot] = static_cast<uint8_t>(rows[slot].value);
      player_record.skill_start_values[slot] = static_cast<uint8_t>(rows[slot].value);
      player_record.skill_learning[slot] = static_cast<uint8_t>(rows[slot].base);
    }
  }
  // The top of each row on the screen, by the list entry of the row.
  static int row_top(int row) { return list_entry(row).y; }
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
};

// Rows are 12 pixels apart and a box is 40 + 12 n high: lore holds three rows, giving 76, so
// physical starts 76 + 10 below the first row; physical holds two, giving 64, so combat starts 76
// + 10 + 64 + 10 = 160 below it.
TEST_F(SkillsScreen, GroupsFollowTheGroupWordAndRowsTheirKeys) {
  sort_skills_by_group();
  struct Case {
    SkillGroupClass group;
    std::vector<int> slots;
  };
  const Case cases[] = {
      {skill_group_lore, {bee, acorn, cedar}},  // no GROUP, CRAFT and LORE alike
      {skill_group_physical, {running, rowing}},
      {skill_group_combat, {spear, dodge, axe}},
  };
  for (const Case& c : cases) {
    const SkillGroupList& list = skill_group_lists[c.group];
    // Each group's list ends with no_skill_slot right after its last slot.
    for (std::size_t n = 0; n < c.slots.size(); ++n) EXPECT_EQ(list.slots[n], c.slots[n]) << c.group << " " << n;
    EXPECT_EQ(list.slots[c.slots.size()], no_skill_slot);
  }
  // draw_skill_boxes adds its rows to the list begun here, and list_entry reads them back by row.
  list_begin(-1, "", 10, 50, 500, 485, list_frame_hotspots);
  draw_skill_boxes();
  // Keys b, a, c are shown a, b, c; of the two r's the later slot comes first;
  // combat keeps the table's order.
  const std::vector<int> shown = {acorn, bee, cedar, rowing, running, spear, dodge, axe};
  for (std::size_t row = 0; row < shown.size(); ++row) EXPECT_EQ(skill_display_order[row], shown[row]) << row;
  EXPECT_EQ(list_entry(0).key, 'a');
  EXPECT_EQ(list_entry(3).key, 'r');
  EXPECT_EQ(list_entry(4).key, 'r') << "both rows keep their key";
  // Boxes of 40 + 12 n pixels, 10 apart: three rows, two rows, then combat.
  EXPECT_EQ(row_top(1) - row_top(0), 12);
  EXPECT_EQ(row_top(3) - row_top(0), 76 + 10);
  EXPECT_EQ(row_top(5) - row_top(0), 76 + 10 + 64 + 10);
}

// Only BEE and SPEAR: lore's box is 40 + 12 = 52, then a gap of 10, the empty physical box at 40,
// and another gap of 10, so SPEAR's row is 112 pixels below BEE's.
TEST_F(SkillsScreen, AnEmptyBoxIsFortyPixelsHigh) {
  const FixtureSkill no_physical[] = {{"BEE", 20, 9}, {"SPEAR", 70, 9}};
  give_skills(no_physical, 2);
  sort_skills_by_group();
  list_begin(-1, "", 10, 50, 500, 485, list_frame_hotspots);
  draw_skill_boxes();
  EXPECT_EQ(row_top(1) - row_top(0), 52 + 10 + 40 + 10) << "the empty physical box still takes its 40 pixels";
}

TEST_F(SkillsScreen, AptitudeStarsFollowTheBase) {
  struct Case {
    int slot;
    int stars;
  };
  const Case cases[] = {{bee, 1}, {acorn, 2}, {cedar, 3}};
  for (const Case& c : cases) {
    // The screen is cleared for each case so stars of the last slot drawn cannot count.
    fill_rect(0, 0, 799, 599, 0);
    draw_skill_value(100, 100, c.slot);
    int cells = 0;
    // The stars sit in four 8-pixel cells from 215 pixels right of the row's x; a cell counts as a
    // star when any pixel of its 8 by 10 area has the star colour.
    for (int cell = 0; cell < 4; ++cell) {
      bool inked = false;
      for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 10; ++y) inked |= harness::pixel_rgb(100 + 215 + cell * 8 + x, 105 + y) == 0xABABAB;
      cells += inked;
    }
    EXPECT_EQ(cells, c.stars) << fixture_rows[c.slot].name;
  }
}

TEST_F(SkillsScreen, KeysAreFoundAcrossTheGroups) {
  sort_skills_by_group();
  struct Case {
    char letter;
    int slot;
  };
  // Position by position, lore before physical before combat.
  const Case cases[] = {{'b', bee}, {'a', acorn}, {'r', running}, {'p', spear}, {'x', axe}, {'q', -1}};
  // Unlike the display order, 'r' finds RUNNING because the physical group list holds RUNNING
  // before ROWING; 'q' belongs to no skill and gives -1.
  for (const Case& c : cases) EXPECT_EQ(find_skill_by_key(c.letter), c.slot) << c.letter;
  // Alt + a letter no skill has does nothing.
  use_skill_by_key('q' - 'a');
  EXPECT_TRUE(harness::shown_lines().empty());
}

TEST_F(SkillsScreen, ChoosingReturnsTheSlotOfTheKeyOrAThousandOnEscape) {
  struct Case {
    std::vector<IdleKey> keys;
    int result;
  };
  // 'r' picks ROWING because the screen shows it before RUNNING; the cursor starts on ACORN, so
  // one down chooses BEE, and page down reaches AXE, the last row.
  const Case cases[] = {
      {{{SDLK_c}}, cedar},
      {{{SDLK_r}}, rowing},  // the first row with the key
      {{{SDLK_DOWN}, {SDLK_RETURN}}, bee},
      {{{SDLK_ESCAPE}}, no_skill_slot},
      {{{SDLK_PAGEDOWN}, {SDLK_RETURN}}, axe},
  };
  for (const Case& c : cases) {
    // The script hands the screen one key each time it waits for input.
    IdleScript script(c.keys);
    EXPECT_EQ(skills_screen(0), c.result) << c.keys[0].key;
  }
}

TEST_F(SkillsScreen, F1OpensTheBrowserAndComesBackToTheSameRow) {
  std::vector<std::string> topics;
  // The hook runs as each key is given; at n of 2 the ESC is about to go to the browser that F1
  // opened, so current_topic is read while it shows.
  IdleScript script({{SDLK_DOWN}, {SDLK_F1}, {SDLK_ESCAPE}, {SDLK_RETURN}}, [&](std::size_t n) {
    if (n == 2) topics.push_back(current_topic);
  });
  // The RETURN after ESC chooses BEE, so the cursor was still on the row F1 was pressed on.
  EXPECT_EQ(skills_screen(0), bee);
  EXPECT_EQ(topics, std::vector<std::string>{"BEE"}) << "the browser opened at the row's topic";
}

TEST_F(SkillsScreen, AdjustingRaisesAndLowersUntilNoOptionsRemain) {
  // Two options and a starting level equal to each current value, so a lowered skill cannot drop
  // below where it began.
  skill_adjustment = {};
  skill_adjustment.options = 2;
  skill_adjustment.max_raise = 2;
  for (int slot = 0; slot < skill_slot_count; ++slot)
    skill_adjustment.start_levels[slot] = player_record.skill_values[slot];
  std::vector<int> acorn_values;
  uint32_t dodge_key_red = 0;
  // Values are recorded before each key: ACORN is 30, then 40 after plus, 30 after minus and 40
  // after plus again; the down moves to BEE, whose plus adds its base 9 as ACORN's added its base
  // 10, and uses the last option.
  IdleScript script({{SDLK_PLUS}, {SDLK_MINUS}, {SDLK_PLUS}, {SDLK_DOWN}, {SDLK_PLUS}}, [&](std::size_t n) {
    acorn_values.push_back(player_record.skill_values[acorn]);
    if (n == 0) {
      // DODGE is the seventh row; its key letter is drawn again in red.
      const MenuListEntry& row = list_entry(6);
      for (int x = row.x + 8; x < row.x + 16; ++x)
        for (int y = row.y + 5; y < row.y + 15; ++y)
          if (harness::pixel_rgb(x, y) == 0xA80000) dodge_key_red = 1;
    }
  });
  EXPECT_EQ(skills_screen(1), no_skill_slot);
  EXPECT_EQ(acorn_values, (std::vector<int>{30, 40, 30, 40, 40}));
  EXPECT_EQ(player_record.skill_values[bee], 20 + 9);
  EXPECT_EQ(skill_adjustment.options, 0);
  EXPECT_EQ(dodge_key_red, 1u);
  EXPECT_EQ(script.given(), 5u) << "the screen returns once no options remain";
}

TEST_F(SkillsScreen, MoreSkillsThanTheScreenHoldsGoToASecondPage) {
  std::vector<FixtureSkill> many;
  std::string file;
  // Static so the names outlive the pointers that many keeps to them until give_skills copies
  // them.
  static char names[40][12];
  for (int n = 0; n < 40; ++n) {
    std::snprintf(names[n], sizeof names[n], "SKILL%02d", n);
    many.push_back({names[n], 10 + n, 9});
    // Keys run 'a' + n % 26, so from the 27th skill on the letters repeat.
    file += std::string(".") + names[n] +
            ". [def:1]\nATTRIBS [ATTRIBS:str]\nKEY [KEY:" + static_cast<char>('a' + n % 26) + "]\n\n";
  }
  harness::write_file("ini_skills.txt", file);
  give_skills(many.data(), 40);
  int bottom_first = 0, rows_first = 0, rows_second = 0;
  IdleScript script({{SDLK_PAGEDOWN}, {SDLK_ESCAPE}}, [&](std::size_t n) {
    int bottom = 0;
    // A row's bottom is its top plus the 12-pixel row height.
    for (int row = 0; row < list_selectable_count(); ++row) bottom = std::max(bottom, list_entry(row).y + 12);
    (n == 0 ? rows_first : rows_second) = list_selectable_count();
    if (n == 0) bottom_first = bottom;
  });
  skills_screen(0);
  EXPECT_LE(bottom_first, skill_rows_bottom) << "every row stays above the hint bar";
  // Together the two pages hold every one of the 40 skills once.
  EXPECT_EQ(rows_first + rows_second, 40);
}

TEST_F(SkillsScreen, AClosedWindowLeavesAsEscDoes) {
  harness::push_window_close();
  // The close event ends the screen with the same result as ESC.
  EXPECT_EQ(skills_screen(0), no_skill_slot);
}

// The shipped skills file: every skill a player uses from the skills screen or
// with Alt + letter has a letter no other skill has, the combat skills share
// what is left, and the course texts name the letters the file gives.
TEST_F(SkillsScreen, TheShippedKeysGiveEveryNonCombatSkillALetterOfItsOwn) {
  // Names are read from lines starting with '.', between that dot and the next, and are given to
  // slots in file order, so slot i holds names[i] and find_skill_by_key must return i.
  harness::copy_game_file("ini_skills.txt");
  std::vector<std::string> names;
  std::ifstream file("ini_skills.txt");
  for (std::string line; std::getline(file, line);)
    if (line.size() > 1 && line[0] == '.') names.push_back(line.substr(1, line.find('.', 1) - 1));
  ASSERT_GE(names.size(), 36u);
  std::vector<FixtureSkill> rows;
  // The rows point into names, which is not changed after this, so give_skills copies names that
  // still exist.
  for (const std::string& name : names) rows.push_back({name.c_str(), 20, 9});
  give_skills(rows.data(), static_cast<int>(rows.size()));
  sort_skills_by_group();
  std::string letters;
  for (const std::string& name : names)
    letters += static_cast<char>(read_skill_definition(-1, name.c_str(), definition_key));
  for (std::size_t i = 0; i < names.size(); ++i) {
    const char key = letters[i];
    EXPECT_TRUE(key >= 'a' && key <= 'z') << names[i];
    // Combat skills may share letters, so only the other groups are checked for being unique.
    if (read_skill_definition(-1, names[i].c_str(), definition_group_class) == skill_group_combat) continue;
    const auto sharing = std::count(letters.begin(), letters.end(), key);
    EXPECT_EQ(sharing, 1) << names[i] << " shares " << key;
    EXPECT_EQ(find_skill_by_key(key), static_cast<int>(i)) << names[i];
  }
  // "Alt+x" in a course text follows the name of the skill whose letter x is.
  for (int id = 1; id <= 49; ++id) {
    make_task_record(id);
    std::string text;
    for (const char* piece : task_buffer.description) text += piece;
    // For each "Alt+" the nearest earlier "NAME skill" in the text names the skill, and the letter
    // right after "Alt+", at offset 4, must be that skill's letter.
    for (std::size_t at = text.find("Alt+"); at != std::string::npos; at = text.find("Alt+", at + 1)) {
      std::size_t named = std::string::npos;
      char key = 0;
      for (std::size_t i = 0; i < names.size(); ++i) {
        const std::size_t where = text.rfind(names[i] + " skill", at);
        if (where != std::string::npos && (named == std::string::npos || where > named))
          named = where, key = letters[i];
      }
      ASSERT_NE(named, std::string::npos) << "task " << id << ": " << text;
      EXPECT_EQ(text[at + 4], key) << "task " << id << ": " << text;
    }
  }
}

TEST_F(SkillsScreen, ScreenshotOfTheStartingSkills) {
  for (const char* name : {"ini_skills.txt", "GAME.NFO"}) harness::copy_game_file(name);
  load_topic_index();
  std::memset(player_record.skill_names, 0, sizeof player_record.skill_names);
  // Row r gets value 5 + 3r, start 3r and learning 8 + r % 8, e.g. row 2 shows 11 from a start of
  // 6 with learning 10; slot 3 also counts a gain today.
  for (int row = 0; row < initial_skill_count; ++row) {
    std::strncpy(player_record.skill_names[row], initial_skill_name(row), sizeof player_record.skill_names[row]);
    player_record.skill_values[row] = static_cast<uint8_t>(5 + row * 3);
    player_record.skill_start_values[row] = static_cast<uint8_t>(row * 3);
    player_record.skill_learning[row] = static_cast<uint8_t>(8 + row % 8);
  }
  player_record.skill_gains_today[3] = 1;
  IdleScript script({{SDLK_DOWN}, {SDLK_ESCAPE}});
  // The shot is taken before the second key, ESC, so it shows the cursor one row down.
  script.shot_before(1, "skills_screen.bmp");
  EXPECT_EQ(skills_screen(0), no_skill_slot);
}

}  // namespace
