// The crafting menus built from definition files, and the rules the shipped
// handcraft files keep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/actions.h"
#include "core/object_kinds.h"
#include "core/platform.h"
#include "core/text_utils.h"
#include "items/crafting_menus.h"
#include "items/definitions.h"
#include "items/items.h"
#include "items/requirement_codes.h"
#include "items_fixture.h"
#include "screen/choice_menu.h"
#include "screen/notes.h"
#include "screen/sprites.h"
#include "support/harness.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

// Each test runs on a fresh game that only records its outward effects. SetUp defines the built-in
// kinds and terrain table 6, which are the kinds and terrain names the menu tests below look up.
class CraftingMenus : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    define_built_in_kinds();
    build_terrain_table(6);
  }

  // The labels of the open choice menu, "K.Text" each.
  static std::vector<std::string> labels() {
    // Copies the labels in menu order so a whole menu can be compared with one expected vector.
    std::vector<std::string> out;
    for (int i = 0; i < choice_menu.count; ++i) out.push_back(choice_menu.entries[i].label);
    return out;
  }
};

// The file has entries outside and inside a "weapon" submenu. ".No such thing." matches no kind
// and is dropped, ".Staff." carries a pieces field of 3, and ".Tent peg." has an alias and a "-P-"
// key.
TEST_F(CraftingMenus, EntriesBySubmenuWithTheirKeys) {
  harness::write_file("diy_a.txt",
                      ".Board. *CARPENTRY*\n{Log}\n\n"
                      "[SUBMENU_START:weapon]\n"
                      ".Club. *CLUB*\n\n"
                      ".No such thing. *CLUB*\n\n"
                      ".Staff. *CARPENTRY* (3)\n\n"
                      ".Tent peg. *CARPENTRY* \"Wooden stake\" -P-\n\n"
                      "[SUBMENU_END:weapon]\n"
                      ".Paddle. *CARPENTRY*\n");
  struct Case {
    const char* skill;
    const char* submenu;
    std::vector<std::string> expected;
  };
  // An empty skill admits any skill, so the weapon submenu shows both Club and Staff. With
  // CARPENTRY and "allmenu", entries from both levels are listed with numbers counted afresh: Club
  // is left out, and Tent peg keeps its letter.
  const Case cases[] = {
      {"", "weapon", {"1.Club", "3.Staff (3 pieces)", "P.Tent peg"}},  // the left-out entry still took "2"
      {"", "", {"1.Board", "2.Paddle"}},
      {"CARPENTRY", "allmenu", {"1.Board", "2.Staff (3 pieces)", "P.Tent peg", "3.Paddle"}},
  };
  for (const Case& c : cases) {
    choice_clear();
    build_definition_menu("diy_*.*", c.skill, c.submenu);
    EXPECT_EQ(labels(), c.expected) << c.submenu;
  }
  // Rebuilding the weapon submenu checks its actions. Staff crafts req_staff through action_craft,
  // and Tent peg's action text is its own name, not the quoted "Wooden stake".
  choice_clear();
  build_definition_menu("diy_*.*", "", "weapon");
  EXPECT_EQ(choice_menu.entries[1].action_code, action_craft);
  EXPECT_EQ(choice_menu.entries[1].action_argument, req_staff);
  EXPECT_STREQ(choice_menu.entries[2].action_text, "Tent peg");
}

// The header is built from the table's terrain name so that it resolves. The label shows the
// quoted alias, and the action builds terrain_shelter. "Castle in the air" names no terrain and is
// not listed.
TEST_F(CraftingMenus, BuildingsShowTheirAliasButBuildTheirTerrain) {
  const std::string terrain = terrain_name(terrain_shelter);
  harness::write_file("biy_a.txt", "." + terrain + ". *BUILDING* \"Lean-to\"\n\n.Castle in the air. *BUILDING*\n");
  choice_clear();
  build_definition_menu("biy_*.*", "BUILDING", "");
  ASSERT_EQ(labels(), std::vector<std::string>{"1.Lean-to"});
  EXPECT_EQ(choice_menu.entries[0].action_code, action_build_structure);
  EXPECT_EQ(choice_menu.entries[0].action_argument, terrain_shelter);
}

class MakeMenu : public ItemsTest {};

TEST_F(MakeMenu, CategoriesAfterTheFixedEntries) {
  harness::write_file("menudef_a.txt",
                      ".Fishing gear. *MAKE* -F-\n.Hidden. *MAKE* -B-\n.Stew. *COOKERY* -S-\n.Keyless. *MAKE*\n");
  // The categories are loaded before the menu is cleared and filled. That way the count holds only
  // categories, and Stew (a COOKERY entry) and Keyless (no key) are expected to be left out.
  load_menu_categories("make");
  choice_clear();
  add_menu_categories();
  ASSERT_EQ(choice_menu.count, 2);
  EXPECT_STREQ(choice_menu.entries[0].label, "F.Fishing gear");
  EXPECT_STREQ(choice_menu.entries[1].label, "B.Hidden");
  // B is "Building" in the MAKE menu: the category behind it is never opened.
  harness::KeysWhenIdle keys{SDLK_b, SDLK_d, SDLK_ESCAPE};  // ESC: no square to take down
  handcraft_menu();
  EXPECT_TRUE(harness::shown("HANDCRAFT OPTIONS: Building"));
  EXPECT_TRUE(harness::shown("BUILDING OPTIONS: Deconstruct something"));
}

// The MAKE menu of the shipped files as the player sees it: saved the moment
// the menu waits for its key, then left with ESC.
TEST_F(MakeMenu, TheShippedMenuOnTheScreen) {
  // Copies the three shipped files the MAKE menu reads into the game's file area.
  for (const char* file : {"diy_tools.txt", "diy_weapons.txt", "menudef_make.txt"}) harness::copy_game_file(file);
  // waits is a static local so the capture-less hook lambda can count its calls. It is reset
  // because a static keeps its value across runs.
  static int waits = 0;
  waits = 0;
  set_input_queue_empty_hook([] {
    // The first wait saves the screen and every wait pushes ESC. The assertion stops a menu that
    // keeps waiting, and the later check for 1 wait means the first ESC ended it.
    if (waits++ == 0) harness::save_screen_bmp(shot_path("make_menu.bmp"));
    ASSERT_LT(waits, 5) << "the menu does not end on ESC";
    harness::push_key(SDLK_ESCAPE);
  });
  handcraft_menu();
  // The hook is cleared so later code does not get ESC keys pushed into its input.
  set_input_queue_empty_hook(nullptr);
  EXPECT_EQ(waits, 1);
  EXPECT_GT(harness::file_size(shot_path("make_menu.bmp")), 0);
}

// The rules an author of the handcraft files keeps, checked on the shipped files.
TEST_F(CraftingMenus, ShippedFilesKeepTheAuthorRules) {
  // The shipped files are found in the directory that holds GAME.NFO. Only diy_, menudef_ and biy_
  // files are checked.
  const std::filesystem::path dir = std::filesystem::path(harness::game_file("GAME.NFO")).parent_path();
  for (const auto& file : std::filesystem::directory_iterator(dir)) {
    const std::string name = file.path().filename().string();
    const bool diy = name.rfind("diy_", 0) == 0;
    const bool menudef = name.rfind("menudef_", 0) == 0;
    const bool biy = name.rfind("biy_", 0) == 0;
    if (!diy && !menudef && !biy) continue;
    std::ifstream in(file.path());
    std::string line, previous = "";
    int patches = 1, work = 0;
    while (std::getline(in, line)) {
      SCOPED_TRACE(name + ": " + line);
      // Menudef lines may be at most 299 characters long and the other files' lines at most 399.
      EXPECT_LE(line.size(), menudef ? 299u : 399u);
      // On an empty line, line[0] reads the terminating '\0' that std::string guarantees, so blank
      // lines pass both prefix tests.
      if (line[0] == '.') {
        // An entry header must not directly follow a requirement line. Without a blank line
        // between them, the entry would be read as part of the previous body.
        EXPECT_TRUE(previous.empty() || previous[0] != '{') << "no blank line before the entry";
        const std::string entry = definition_name(line.c_str());
        // A "(" in a name is read as the pieces field, as the definition_pieces case ".Pot
        // (large). (2)" shows.
        EXPECT_EQ(entry.find_first_of("()"), std::string::npos);
        // A "-" in the name would be read as the hotkey field's start.
        if (entry.find('-') != std::string::npos) {
          // Every hyphen on the line must belong to the name, so such an entry has no "-K-" key
          // field. definition_hotkey gives 'c' for ".Big-cup. -K-".
          EXPECT_EQ(std::count(line.begin(), line.end(), '-'), std::count(entry.begin(), entry.end(), '-'));
        }
        if (diy) {
          // A diy entry must resolve in at least one way: by a requirement code, by its own name
          // as a kind, or by its quoted alias as a kind.
          const bool resolves = definition_requirement_code(line.c_str()) != 0 ||
                                find_kind_by_name(entry.c_str(), 1) != 0 ||
                                find_kind_by_name(definition_alias(line.c_str()), 1) != 0;
          EXPECT_TRUE(resolves) << entry;
          work = definition_work_minutes(line.c_str());
          // Without a "[patch" tag, patches is 1; otherwise it is the tag's value, with "10" as
          // the default text. Work of 40 minutes with 10 patches gives 400, which fails the 384
          // limit.
          patches =
              line.find("[patch") == std::string::npos ? 1 : std::atoi(get_tag_value(line.c_str(), "patch", "10"));
          EXPECT_LE(work * patches, 384) << entry;
        }
        // A slow hand with a poor axe still finishes within the longest task.
        if (biy) {
          EXPECT_LE(definition_work_minutes(line.c_str()), 240) << entry;
        }
      }
      if (line[0] == '{') {
        // If the braced name is a known requirement, it must be written in the exact case of
        // requirement_name, since "{log}" is read as a specific item and not as req_log.
        const std::string wanted = text_between(line.c_str(), "{}");
        const int code = requirement_code_by_name(wanted.c_str(), 1);
        if (code != 0) {
          EXPECT_STREQ(requirement_name(code), wanted.c_str()) << "the name's case";
        }
        // Erases the span from the first single quote to the last, so any quote left behind is
        // unmatched. A line with one quote has open equal to close, nothing is erased, and the
        // check fails.
        std::string outside = line;
        const size_t open = outside.find('\''), close = outside.rfind('\'');
        if (open != close) outside.erase(open, close - open + 1);
        EXPECT_EQ(outside.find('\''), std::string::npos);
      }
      // The previous line is kept so the next header can check for the separating blank line.
      previous = line;
    }
  }
}

// Every entry of the shipped building files builds a terrain type of its own
// name and is listed by the building menu or one of its submenus, none of
// which holds more than the 25 entries a menu shows.
TEST_F(CraftingMenus, ShippedBuildingEntriesAreListed) {
  // Gathers every header of the shipped biy_ files, copying each file into the game area so the
  // menus below can read it.
  const std::filesystem::path dir = std::filesystem::path(harness::game_file("GAME.NFO")).parent_path();
  std::vector<std::string> headers;
  for (const auto& file : std::filesystem::directory_iterator(dir)) {
    const std::string name = file.path().filename().string();
    if (name.rfind("biy_", 0) != 0) continue;
    harness::copy_game_file(name);
    std::ifstream in(file.path());
    std::string line;
    while (std::getline(in, line))
      if (!line.empty() && line[0] == '.') headers.push_back(line);
  }
  ASSERT_FALSE(headers.empty());
  std::vector<int> listed;
  // Collects the terrain arguments of the top menu and of the "kota" and "building" submenus into
  // one list.
  for (const char* submenu : {"", "kota", "building"}) {
    choice_clear();
    build_definition_menu("biy_*.*", "BUILDING", submenu);
    EXPECT_LE(choice_menu.count, 25) << submenu;
    for (int i = 0; i < choice_menu.count; ++i) listed.push_back(choice_menu.entries[i].action_argument);
  }
  for (const std::string& header : headers) {
    SCOPED_TRACE(header);
    // Each header must resolve to a non-zero terrain whose name equals the header's name. That
    // terrain must appear exactly once among all three menus, so an entry listed twice fails.
    const int code = definition_terrain_type(header.c_str());
    ASSERT_NE(code, 0);
    EXPECT_EQ(std::string(terrain_name(code)), definition_name(header.c_str()));
    EXPECT_EQ(std::count(listed.begin(), listed.end(), code), 1);
  }
  // The pieces the game's rules name by their codes are all there.
  for (int code : {terrain_shelter,
                   terrain_fence,
                   terrain_framework,
                   terrain_kota_inside,
                   terrain_kota_doorway,
                   terrain_kota_western_wall,
                   terrain_kota_eastern_wall,
                   terrain_kota_northern_wall,
                   terrain_kota_southern_wall,
                   terrain_kota_north_west_corner,
                   terrain_kota_north_east_corner,
                   terrain_kota_south_west_corner,
                   terrain_kota_south_east_corner,
                   terrain_northern_wall,
                   terrain_eastern_wall,
                   terrain_western_wall,
                   terrain_southern_wall,
                   terrain_north_east_corner,
                   terrain_south_west_corner,
                   terrain_south_east_corner,
                   terrain_north_west_corner,
                   terrain_door,
                   terrain_inside_of_a_building,
                   terrain_fireplace,
                   terrain_sleeping_bunk,
                   terrain_bench,
                   terrain_table_240}) {
    // Each of these codes must be listed exactly once across the three menus.
    EXPECT_EQ(std::count(listed.begin(), listed.end(), code), 1) << terrain_name(code);
  }
}

// The kota and wooden-building menus of the shipped files as the player sees
// them, their pieces drawn where they stand: saved the moment the menu waits
// for its key.
TEST_F(MakeMenu, TheBuildingMenusOnTheScreen) {
  // The building file, terrain table and sprites are loaded so the submenus can draw their pieces.
  harness::copy_game_file("biy_buildings.txt");
  build_terrain_table(6);
  load_sprites();
  struct Case {
    const char* key;
    const char* chosen;
    const char* shot;
  };
  for (const Case& c : {Case{"k", "BUILDING OPTIONS: Kota", "kota_menu.bmp"},
                        Case{"w", "BUILDING OPTIONS: Wooden building", "building_menu.bmp"}}) {
    // Statics let the capture-less hook reach the current case. current points into the
    // initializer list, which outlives each building_menu call.
    static const Case* current = nullptr;
    static int waits = 0;
    current = &c;
    waits = 0;
    set_input_queue_empty_hook([] {
      ++waits;
      ASSERT_LT(waits, 5) << "the menus do not end on ESC";
      // The first wait types the case's key to open its submenu. The second wait saves the submenu
      // on screen and presses ESC, and any later wait presses ESC again.
      if (waits == 1) {
        harness::push_text(current->key);
        return;
      }
      if (waits == 2) harness::save_screen_bmp(shot_path(current->shot));
      harness::push_key(SDLK_ESCAPE);
    });
    building_menu();
    // Clearing the hook keeps the next case and later tests free of pushed keys.
    set_input_queue_empty_hook(nullptr);
    EXPECT_TRUE(harness::shown(c.chosen));
    EXPECT_GT(harness::file_size(shot_path(c.shot)), 0);
  }
}

}  // namespace
