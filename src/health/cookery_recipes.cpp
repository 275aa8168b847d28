// Recipes of the cookery files and the COOKERY OPTIONS menu: a recipe's
// ingredient lines become requirement rows, its cooking marks add the heat and
// vessel, and the dish is portioned and graded by COOKERY rolls.
#include <cstring>

#include "core/actions.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "health/cooking.h"
#include "health/cooking_codes.h"
#include "health/health.h"
#include "items/craft_results.h"
#include "items/crafting_menus.h"
#include "items/definitions.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/choice_menu.h"
#include "screen/messages.h"
#include "screen/notes.h"

namespace {

// Reads a named recipe from cookery data set 2, turns each of its body lines into a requirement
// row, and adds the vessel and heat rows that its cooking marks need. cook_recipe then has the
// player gather the rows, makes the dish through cook_dish, rolls COOKERY once per portion and
// delivers the graded portions. cookery_menu offers the single-food methods, the five recipe
// groups and the categories read from the data, and opens a definition menu for the chosen group
// or category. Every row goes through the shared current_requirement, so each is cleared, filled
// and added in that order.
constexpr int cookery_set = 2;
// Size of every text buffer here: recipe name, header and body line.
constexpr int header_size = 450;

// The recipe groups of the menu: key, label, the submenu word of the files, title.
struct RecipeGroup {
  int key;
  const char* label;
  const char* submenu;
  const char* title;
};
// clang-format off
constexpr RecipeGroup recipe_groups[] = {
    {'A', "Baking recipes",    "baking",    "BREAD AND BAKING RECIPES"},
    {'P', "Porridge recipes",  "porridge",  "PORRIDGE RECIPES"},
    {'M', "Meat recipes",      "meat",      "MEAT RECIPES"},
    {'F', "Fish recipes",      "fish",      "FISH RECIPES"},
    {'V', "Vegetable recipes", "vegetable", "VEGETABLE RECIPES"},
};
// clang-format on

// The cooking marks of a body line; a later mark wins.
struct CookingMark {
  const char* tag;
  int method;
};
constexpr CookingMark cooking_marks[] = {
    {"[boil]", cooking_boiled},
    {"[roast]", cooking_roasted},
    {"[bake]", cooking_baked},
};

// Reads body lines until the reader answers "NOT FOUND", making one row per line. The lists are
// cleared first so that no row of an earlier job stays. A [patchwise] line is scaled by patches: 2
// pieces of 0.1 lb with 3 patches become 6 pieces and 0.3 lb.
void load_recipe_body(int patches) {
  clear_requirement_lists();
  for (;;) {
    char line[header_size];
    copy_text(line, sizeof line, fread_Tekodata(cookery_set, "", 1));
    if (std::strcmp(line, "NOT FOUND") == 0) break;
    clear_requirement();
    parse_requirement_line(line);
    // Marks are tested in table order, so a line carrying both [boil] and [roast] ends as roasted.
    for (const CookingMark& mark : cooking_marks)
      if (std::strstr(line, mark.tag)) current_requirement.cookery_method = mark.method;
    if (std::strstr(line, "[patchwise]")) {
      current_requirement.count *= patches;
      current_requirement.weight *= static_cast<float>(patches);
    }
    add_requirement();
  }
}

// Builds the menu from definitions in files matching cookery_*.*, filtered by skill and submenu
// word, and gives every entry the COOKERY topic. The key that choice_run returns is not used.
void run_recipe_menu(const char* submenu, const char* skill, const char* title) {
  choice_clear();
  build_definition_menu("cookery_*.*", skill, submenu);
  choice_set_topic_all("COOKERY");
  choice_run(title);
}

}  // namespace

// Baking and boiling need a cooking pot, held as a used-up container row. Boiling and roasting
// need a fire, and baking a heated fireplace. A recipe with one [boil] and one [bake] row gets
// pot, fire and fireplace, with the pot added once.
void add_cooking_heat_requirements() {
  bool baked = false, boiled = false, roasted = false;
  // The scan stops at the first row with code 0, so rows after a gap are not looked at.
  for (int i = 0; i < requirement_rows && requirement_list[i].code != 0; ++i) {
    const int method = requirement_list[i].cookery_method;
    baked = baked || method == cooking_baked;
    boiled = boiled || method == cooking_boiled;
    roasted = roasted || method == cooking_roasted;
  }
  if (baked || boiled) {
    clear_requirement();
    current_requirement.code = req_cooking_pot;
    current_requirement.container = 1;
    current_requirement.remove = 1;
    add_requirement();
  }
  if (boiled || roasted) {
    clear_requirement();
    current_requirement.code = req_fire;
    add_requirement();
  }
  if (baked) {
    clear_requirement();
    current_requirement.code = req_heated_fireplace;
    add_requirement();
  }
}

// On a missing header or no patches the data file is closed. On a failed ingredient list the
// collect backup is restored instead.
void cook_recipe(const char* recipe_name) {
  char name[header_size];
  copy_text(name, sizeof name, recipe_name ? recipe_name : "");
  char header[header_size];
  copy_text(header, sizeof header, fread_Tekodata(cookery_set, name, 0));
  if (std::strcmp(header, "NOT FOUND") == 0) {
    close_tekodata();
    show_message("!Error! Object header not found!");
    return;
  }
  const int improve_mode = definition_improve_mode(header);
  const int bonus = definition_skill_bonus(header);
  const int pieces = definition_pieces(header);
  const int patches = ask_definition_patches(header);
  // A patch count of zero or less ends the job before any row is built.
  if (patches <= 0) {
    close_tekodata();
    return;
  }
  load_recipe_body(patches);
  add_cooking_heat_requirements();
  if (!Kay_Tarvikelista("INGREDIENTS")) {
    restore_collect_backup();
    return;
  }
  // cooking_none makes make_dish keep each row's own count even with no vessel, skip the
  // boiled-herb effects and give the dish no food type of its own.
  const int dish_id = cook_dish(cooking_none, action_cook_recipe, name, definition_work_minutes(header));
  if (dish_id < 0) return;

  CraftQualityList tally;
  init_quality_list(&tally, 0);
  tally.plain_names = 1;
  tally.quality_hidden = 1;
  // One roll per portion, all with the same improve mode: 4 pieces and 2 patches give 8 rolls.
  for (int portion = 0; portion < pieces * patches; ++portion) {
    const int roll = skill_check(0, bonus, "COOKERY", improve_mode);
    add_craft_result(&tally, craftquality(skill_value(-1, "COOKERY"), roll));
  }
  ObjectRecord dish{};
  get_object_record(&dish, dish_id);
  dish.SYMBOL = static_cast<uint8_t>(definition_count(header));
  // The weight is split by pieces only, not by patches: with 4 pieces a 2 lb dish record becomes
  // 0.5 lb, and full_weight likewise.
  if (pieces > 1) {
    dish.WT /= static_cast<float>(pieces);
    dish.full_weight /= static_cast<float>(pieces);
  }
  store_object_at(dish_id, &dish);
  // The split record is stored back first, then handed to the tally as the result that every
  // portion carries.
  set_quality_list_result(&tally, &dish);
  const int preparation = definition_prep_minutes(header);
  // A recipe with preparation minutes is delivered as still to prepare. Otherwise the portions go
  // to the ground at the player.
  if (preparation != 0) {
    tally.preparation_minutes = preparation;
    deliver_craft_results(&tally, delivery_cooking_to_prepare, player_x, player_y);
  } else {
    deliver_craft_results(&tally, delivery_cooking_ground, player_x, player_y);
  }
}

void cookery_menu() {
  choice_clear();
  choice_add_item('R', action_name(cooking_roasted), cooking_roasted, 0);
  choice_add_item('B', "Boil / Herbal beverages", cooking_boiled, 0);
  choice_add(-1, "");
  for (const RecipeGroup& group : recipe_groups) choice_add(group.key, group.label);
  load_menu_categories("COOKERY");
  add_menu_categories();
  choice_add(-1, "");
  choice_add_item('D', action_name(cooking_dried), cooking_dried, 0);
  choice_add_item('S', action_name(cooking_salted), cooking_salted, 0);
  choice_add_item('E', action_name(cooking_smoked), cooking_smoked, 0);
  choice_set_topic_all("COOKERY");
  const int key = choice_run("COOKERY OPTIONS");
  // A key of 0 ends the menu with nothing run.
  if (key == 0) return;
  // A group key opens that group's submenu filtered by the COOKERY skill. Otherwise a category
  // whose hotkey matches opens with its name as submenu, its name in capitals as title and no
  // skill filter.
  for (const RecipeGroup& group : recipe_groups) {
    if (group.key != key) continue;
    run_recipe_menu(group.submenu, "COOKERY", group.title);
    return;
  }
  for (const MenuCategory& row : menu_category_table) {
    // Categories with hotkey 0 are skipped, so a row without a key never matches.
    if (row.hotkey == 0 || row.hotkey != key) continue;
    char title[sizeof row.name];
    copy_text(title, sizeof title, upper_copy(row.name));
    run_recipe_menu(row.name, "", title);
    return;
  }
}
