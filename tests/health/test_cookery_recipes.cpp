// Recipes of the cookery files and the COOKERY OPTIONS menu: the rows a
// recipe's marks add, whole recipe jobs from a fixture file, the menu by
// pushed keys, and the rules the shipped files keep.
#include <SDL.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "cooking_fixture.h"
#include "core/debug_console.h"
#include "core/entry_kinds.h"
#include "core/object_kinds.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/timed_activity.h"
#include "gameflow/gameflow.h"
#include "health/cooking.h"
#include "health/cooking_codes.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "items/definitions.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/choice_menu.h"
#include "screen/logs.h"
#include "screen/notes.h"
#include "world/terrain.h"

namespace {

// Three submenus of recipes. A recipe line opens with a dot and each of its ingredient rows with a
// brace. The tests read the starred word as the skill rolled, the bracketed number as pieces, the
// slashed number as work minutes, the backslashed number as preparation minutes and the number
// between colons as the glyph. The cooking marks on the rows set the method; Twice marked and Cold
// cuts carry two marks and none.
constexpr const char* fixture_recipes =
    "[SUBMENU_START:baking]\n"
    "\n"
    ".Flatbread. *COOKERY* (4) /20/ :118:\n"
    "{Flour} #1.0# [remove] [bake]\n"
    "\n"
    ".Herb cake. *HERBLORE* /20/\n"
    "{Herbs} [remove] [bake]\n"
    "\n"
    "[SUBMENU_END:baking]\n"
    "[SUBMENU_START:meat]\n"
    "\n"
    ".Grouse on a spit. *COOKERY* (4) /10/ \\30\\ :145:\n"
    "{Raw meat} (2) [remove] [roast]\n"
    "\n"
    ".Quick grouse. *COOKERY* /10/ :146:\n"
    "{Raw meat} [remove] [roast]\n"
    "\n"
    ".Grouse stew. *COOKERY* (2) /10/ :30: [patch:3]\n"
    "{Raw meat} [remove] [boil] [patchwise] [naming:original]\n"
    "{Raw fish} [remove] [boil] [naming:original]\n"
    "\n"
    ".Soup bones. *COOKERY* /10/\n"
    "{Water} [remove] [boil]\n"
    "\n"
    ".Twice marked. *COOKERY* /10/\n"
    "{Raw meat} [remove] [roast] [boil]\n"
    "\n"
    ".Cold cuts. *COOKERY* /10/\n"
    "{Knife}\n"
    "\n"
    "[SUBMENU_END:meat]\n"
    "[SUBMENU_START:Feast]\n"
    "\n"
    ".Honey bread. *BAKING* /10/\n"
    "{Flour} [remove] [bake]\n"
    "\n"
    "[SUBMENU_END:Feast]\n";

class Recipes : public CookingFixture {
 protected:
  void SetUp() override {
    CookingFixture::SetUp();
    // Each test gets the recipe file, plus a menu file whose Y key opens the Feast group.
    harness::write_file("cookery_test.txt", fixture_recipes);
    harness::write_file("menudef_test.txt", ".Feast. *COOKERY* -Y-\n");
  }
  // Food of a given kind, name and weight with the remaining food fields fixed, so the ingredients
  // in these tests differ only in those.
  static int meat_of(int row, int type, const char* name, float weight) {
    return food(row, type, name, weight, 0, 0, 20, 1.0f);
  }
};

// The cooking marks of the lines decide the vessel and the heat: read off the
// list that an empty pack leaves behind when it refuses the job.
TEST_F(Recipes, TheMarksAddThePotAndTheHeat) {
  struct Case {
    const char* recipe;
    int method;  // of the first row
    std::vector<int> codes;
  };
  const Case cases[] = {
      {"Flatbread", cooking_baked, {req_flour, req_cooking_pot, req_heated_fireplace}},
      {"Soup bones", cooking_boiled, {req_water, req_cooking_pot, req_fire}},
      {"Quick grouse", cooking_roasted, {req_raw_meat, req_fire}},
      {"Twice marked", cooking_roasted, {req_raw_meat, req_fire}},
      {"Cold cuts", cooking_none, {req_knife}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe);
    // ESC is queued before the call so whatever the refused job asks is answered at once.
    // clear_events then drops any key left unused before the next row.
    harness::push_key(SDLK_ESCAPE);
    cook_recipe(c.recipe);
    harness::clear_events();
    std::vector<int> codes;
    // The list ends at the first zero code or after requirement_rows rows.
    for (int i = 0; i < requirement_rows && requirement_list[i].code != 0; ++i)
      codes.push_back(requirement_list[i].code);
    // Baking adds a pot and a heated fireplace, boiling adds a pot and a fire, and roasting adds
    // only a fire. Twice marked, with both roast and boil, reads as roasted, and Cold cuts,
    // without a mark, adds nothing.
    EXPECT_EQ(codes, c.codes);
    EXPECT_EQ(requirement_list[0].cookery_method, c.method);
    // When a pot is added, its remove flag is expected to be set.
    const int pot = find_container_requirement();
    if (pot >= 0) {
      EXPECT_EQ(requirement_list[pot].code, req_cooking_pot);
      EXPECT_EQ(requirement_list[pot].remove, 1);
    }
    // A refused job leaves nothing at the feet, whether cooked or preparing.
    EXPECT_EQ(pieces_at_feet(entry_item) + pieces_at_feet(entry_preparing), 0);
  }
  harness::forget_shown();
  // A recipe name not in the file reports a missing header.
  cook_recipe("Roast swan");
  EXPECT_TRUE(harness::shown("!Error! Object header not found!"));
}

// Whole jobs by a fire: the portions share the dish's weight, carry the
// recipe's glyph and lie to cook, or ready, by the preparation time.
TEST_F(Recipes, PortionsOfTheDishLieAtTheFire) {
  struct Case {
    const char* recipe;
    const char* patches;  // the answer to the patch question; null when not asked
    int portions;
    float portion_weight;
    int glyph;
    int kind;  // of the entries at the feet
    int ready_in;
    const char* name;
    int meat_left;
  };
  // Portion weight follows the ingredients used. On the spit, two cuts of 1.0 share four pieces at
  // 0.5 each and leave one of the three cuts; Quick grouse uses one cut for one piece and leaves
  // two. Only the spit has a preparation time, so its portions lie preparing and are ready 30
  // minutes on.
  const Case cases[] = {
      {"Grouse on a spit", nullptr, 4, 0.5f, 145, entry_preparing, 30, "Grouse on a spit", 1},
      {"Quick grouse", nullptr, 1, 1.0f, 146, entry_item, 0, "Quick grouse", 2},
      {"Grouse stew", "2", 4, 1.25f, 30, entry_item, 0, "Mixed grouse stew", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recipe);
    // A fresh game for each row, with SetUp run again to rewrite the files into it.
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    harness::RecordedWaits waits;
    const int meat = meat_of(10, type_raw_meat, "Grouse cut", 1.0f);
    carry(meat, 3);
    const int fish = meat_of(11, type_raw_fish, "Pike", 0.5f);
    carry(fish, 1);
    fire_beside();
    // Only the stew needs a pot from the pack.
    if (std::strcmp(c.recipe, "Grouse stew") == 0) {
      carry(pot(12));
    }
    if (c.patches) {
      // The stew asks how many patches: 2 gives two patches of two pieces, so four portions.
      harness::push_text(c.patches);
      harness::push_key(SDLK_RETURN);
      harness::push_text("a");  // the pot
    }
    const int start = player_record.total_minutes;
    // With debug messages on, each portion's skill roll shows a line, counted below.
    debug_messages_on = 1;  // each portion's roll says so
    cook_recipe(c.recipe);
    debug_messages_on = 0;
    EXPECT_EQ(harness::times_shown("Kayta no-list taitoa: COOKERY"), c.portions) << "a roll for each portion";
    // Each job, including the two-patch stew, is expected to take ten minutes.
    EXPECT_EQ(player_record.total_minutes - start, 10);
    EXPECT_EQ(carried(meat), c.meat_left);
    int made = 0, ready = 0;
    EXPECT_EQ(pieces_at_feet(c.kind, &made, &ready), c.portions);
    if (c.kind == entry_preparing) {
      EXPECT_EQ(ready - player_record.total_minutes, c.ready_in);
    }
    ObjectRecord r{};
    get_object_record(&r, made);
    EXPECT_STREQ(r.ocdescr, c.name);
    EXPECT_NEAR(r.WT, c.portion_weight, 0.001);
    EXPECT_EQ(r.SYMBOL, c.glyph);
    EXPECT_EQ(r.TYPE, category_food);
    EXPECT_EQ(r.ESINE, type_none) << "a recipe's dish is no raw food";
  }
}

// Meat lying beside the fire goes into the dish as meat from the pack does:
// the reserved pieces are used up, the rest of the stack stays.
TEST_F(Recipes, IngredientsFromTheGroundAreUsedUp) {
  harness::RecordedWaits waits;
  const int meat = meat_of(10, type_raw_meat, "Grouse cut", 1.0f);
  fire_beside();
  // A stack of three cuts lies on the ground beside the player as entry row 1. The spit takes two,
  // so the row keeps one, still a plain item with no activity left on it, and four portions lie
  // preparing.
  harness::place_entry(1, entry_item, player_x + 1, player_y, meat, 3);
  cook_recipe("Grouse on a spit");
  EXPECT_EQ(crdata[1].TYPE, entry_item);
  EXPECT_EQ(crdata[1].DATA, meat);
  EXPECT_EQ(crdata[1].COUNT, 1) << "two of three pieces went into the dish";
  EXPECT_EQ(crdata[1].Activity, activity_none);
  EXPECT_EQ(pieces_at_feet(entry_preparing), 4);
}

TEST_F(Recipes, TheMenuOffersMethodsGroupsAndCategories) {
  struct Case {
    SDLKey key;
    const char* chosen;
    const char* title;
    std::vector<std::string> recipes;
  };
  // A, Y and M each open a group and list its recipes. Only recipes of more than one piece show
  // the count, and every entry carries action 122 and the COOKERY topic. Y reaches Feast through
  // the menu file written in SetUp.
  const Case cases[] = {
      {SDLK_a, "COOKERY OPTIONS: Baking recipes", "BREAD AND BAKING RECIPES", {"Flatbread (4 pieces)"}},
      {SDLK_y, "COOKERY OPTIONS: Feast", "FEAST", {"Honey bread"}},
      {SDLK_m,
       "COOKERY OPTIONS: Meat recipes",
       "MEAT RECIPES",
       {"Grouse on a spit (4 pieces)", "Quick grouse", "Grouse stew (2 pieces)", "Soup bones", "Twice marked",
        "Cold cuts"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    harness::forget_shown();
    // The keys are fed only when the menu waits: first the choice, then ESC to leave.
    harness::KeysWhenIdle keys({c.key, SDLK_ESCAPE});
    cookery_menu();
    EXPECT_TRUE(harness::shown(c.chosen));
    std::vector<std::string> labels;
    for (int i = 0; i < choice_menu.count; ++i) {
      const std::string label = choice_menu.entries[i].label;
      // Labels are compared without their key and dot.
      labels.push_back(label.substr(label.find('.') + 1));
      EXPECT_EQ(choice_menu.entries[i].action_code, 122);
      EXPECT_STREQ(choice_menu.entries[i].topic, "COOKERY");
    }
    EXPECT_EQ(labels, c.recipes);
  }
  // R roasts: the roasting job asks for its food, which the empty pack cannot give.
  harness::forget_shown();
  // R opens the roasting job rather than a recipe list, and the job's requirement list is named
  // Roast.
  harness::KeysWhenIdle keys({SDLK_r, SDLK_ESCAPE});
  cookery_menu();
  EXPECT_TRUE(harness::shown("COOKERY OPTIONS: Roast"));
  EXPECT_STREQ(requirement_activity_name, "Roast");
}

// The rules an author of the cookery files keeps, checked on the shipped files:
// every row names a requirement or a kind, every glyph is one the game's own
// things are drawn with, each recipe group has a COOKERY recipe, and the files show every mark.
TEST(ShippedRecipes, KeepTheAuthorRules) {
  harness::FreshGame game(harness::Outward::recorded_only);
  mkdir("HERO", 0755);
  set_kind_directory("HERO");
  define_object_kinds();
  // The allowed glyphs are those of every defined kind, plus the one a meat cut gets.
  std::set<int> glyphs;
  for (const ObjectRecord& kind : object_kind_table)
    if (kind.TYPE != category_empty) glyphs.insert(kind.SYMBOL);
  ObjectRecord cut{};
  glyphs.insert(meat_cut_object(&cut, "Elk", -1, 1.0f)->SYMBOL);
  std::set<std::string> groups_with_cookery;
  std::set<std::string> seen;
  const std::filesystem::path dir = std::filesystem::path(harness::game_file("GAME.NFO")).parent_path();
  int files = 0;
  for (const auto& file : std::filesystem::directory_iterator(dir)) {
    const std::string name = file.path().filename().string();
    // Only files whose names start with cookery_ are checked.
    if (name.rfind("cookery_", 0) != 0) continue;
    ++files;
    std::ifstream in(file.path());
    std::string line, previous, group;
    while (std::getline(in, line)) {
      SCOPED_TRACE(name + ": " + line);
      EXPECT_LE(line.size(), 399u);
      const size_t start = line.find("SUBMENU_START:");
      // The group name lies between the 14 characters of SUBMENU_START: and the closing bracket.
      if (start != std::string::npos) group = line.substr(start + 14, line.find(']') - start - 14);
      // On an empty line this reads the terminating null, which matches neither branch.
      if (line[0] == '.') {
        EXPECT_TRUE(previous.empty() || previous[0] != '{') << "no blank line before the recipe";
        const std::string recipe = definition_name(line.c_str());
        EXPECT_EQ(recipe.find_first_of("()-/\\:%|*#'"), std::string::npos) << "a delimiter in the name";
        EXPECT_NE(glyphs.count(definition_count(line.c_str())), 0u) << "glyph " << definition_count(line.c_str());
        if (std::strcmp(definition_skill(line.c_str()), "COOKERY") == 0) groups_with_cookery.insert(group);
        // A recipe without a patch tag counts as one patch. Its work minutes times its patches
        // must fit within spend_time_limit.
        const int patches =
            line.find("[patch") == std::string::npos ? 1 : std::atoi(get_tag_value(line.c_str(), "patch", "10"));
        EXPECT_LE(definition_work_minutes(line.c_str()) * patches, spend_time_limit);
        if (definition_pieces(line.c_str()) > 1) seen.insert("pieces");
        if (patches > 1) seen.insert("patch");
        // Every recipe is either prepared or done at once, and the check at the end needs both
        // somewhere in the files.
        seen.insert(definition_prep_minutes(line.c_str()) > 0 ? "prepared" : "done at once");
      }
      if (line[0] == '{') {
        const std::string wanted = text_between(line.c_str(), "{}");
        const int code = requirement_code_by_name(wanted.c_str(), 0);
        // A row must name either a known requirement or an object kind.
        EXPECT_TRUE(code != 0 || find_kind_by_name(wanted.c_str(), 1) != 0) << wanted;
        for (const char* mark : {"[boil]", "[roast]", "[bake]", "[patchwise]"})
          if (line.find(mark) != std::string::npos) seen.insert(mark);
      }
      previous = line;
    }
  }
  EXPECT_GT(files, 0);
  // The menu's help topic has to exist in the shipped topic index.
  harness::copy_game_file("GAME.NFO");
  load_topic_index();
  EXPECT_TRUE(info_topic_exists("COOKERY")) << "the menu's help topic";
  // Each of these five groups needs at least one recipe rolled on COOKERY.
  for (const char* group : {"baking", "porridge", "meat", "fish", "vegetable"})
    EXPECT_EQ(groups_with_cookery.count(group), 1u) << group;
  for (const char* mark : {"[boil]", "[roast]", "[bake]", "[patchwise]", "pieces", "patch", "prepared", "done at once"})
    EXPECT_EQ(seen.count(mark), 1u) << mark;
}

// The menu of the shipped files as the player sees it, saved the moment it
// waits for its key, then left with ESC.
class CookeryScreen : public ItemsTest {};

TEST_F(CookeryScreen, TheShippedMenuOnTheScreen) {
  for (const char* file : {"cookery_dishes.txt", "menudef_cookery.txt"}) harness::copy_game_file(file);
  static int waits = 0;
  waits = 0;
  // The hook runs each time the input queue is empty: the first time it saves the screen, and
  // every time it pushes ESC. The counter is static because the lambda captures nothing, and it is
  // reset so that a repeated run starts at zero. Reaching five waits fails the test instead of
  // looping.
  set_input_queue_empty_hook([] {
    if (waits++ == 0) harness::save_screen_bmp(shot_path("cookery_menu.bmp"));
    ASSERT_LT(waits, 5) << "the menu does not end on ESC";
    harness::push_key(SDLK_ESCAPE);
  });
  cookery_menu();
  set_input_queue_empty_hook(nullptr);
  // One wait means a single ESC closed the menu.
  EXPECT_EQ(waits, 1);
  ASSERT_GT(harness::file_size(shot_path("cookery_menu.bmp")), 0);
  std::vector<std::string> labels;
  for (int i = 0; i < choice_menu.count; ++i) labels.push_back(choice_menu.entries[i].label);
  // The expected entries in the order the menu lists them, with the one-space spacer entries
  // included.
  const std::vector<std::string> expected = {"R.Roast",
                                             "B.Boil / Herbal beverages",
                                             " ",
                                             "A.Baking recipes",
                                             "P.Porridge recipes",
                                             "M.Meat recipes",
                                             "F.Fish recipes",
                                             "V.Vegetable recipes",
                                             "C.Camp cooking",
                                             " ",
                                             "D.Dry (for preservation)",
                                             "S.Salt (for preservation)",
                                             "E.Smoke (for preservation)"};
  EXPECT_EQ(labels, expected);
}

}  // namespace
