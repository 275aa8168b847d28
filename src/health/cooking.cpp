// Cooking and preserving one raw food by a method (roasting, boiling, drying,
// salting, smoking), and the dish that every cooking job makes from the items
// it used: its composition, keeping time, price, name and vessel.
#include "health/cooking.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/actions.h"
#include "core/course_events.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "gameflow/gameflow.h"
#include "health/cooking_codes.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "items/craft_results.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/logs.h"
#include "screen/notes.h"
#include "wilderness/wilderness.h"

namespace {

// What a cooked row's method gives the dish.
struct MethodEffect {
  // Cooks or preserves one raw food by a method, and builds the dish record that every cooking job
  // makes from its used rows. Kokkaa looks up the method's job and builds its rows: the food row,
  // then tools, heat, water, salt or tying by method. It lets the player collect them or takes a
  // given food, and calls make_dish. It then rolls COOKERY once per piece and delivers the results
  // with a preparation time. make_dish walks used_item_list and adds each cooked ingredient to the
  // shared cooked_dish. It sets keep days, price and weight from the method table, names the dish,
  // spends the time and registers the dish, inside the vessel when one was used.
  int method;
  int keep_days;          // raw meat or fish
  int keep_days_not_raw;  // any other ingredient
  float price_factor;     // 0: none
  float weight_divisor;   // 0: none
};
// clang-format off
constexpr MethodEffect method_effects[] = {
//  method           keep  not raw  price  divisor
    {cooking_dried,   180,  180,     1.5f,  10},
    {cooking_salted,  254,  254,     1.8f,  0},
    {cooking_baked,   5,    8,       1.2f,  0},
    {cooking_boiled,  4,    8,       1.1f,  0},
    {cooking_roasted, 5,    8,       1.15f, 0},
    {cooking_smoked,  80,   80,      1.6f,  8},
};
// clang-format on
constexpr int default_keep_days = 5;
// Boiled herbs or flowers become a beverage whose keep days are this, replacing the days that the
// method table gave.
constexpr int beverage_keep_days = 20;

// How the player works one method.
struct MethodJob {
  int method;
  int most_pieces;  // of the food row
  const char* name_format;
  int bonus;          // of the COOKERY check
  int improve_mode;   // of the first check
  int minutes_times;  // work minutes = pieces * times / per
  int minutes_per;
  // When above 0 the delivery waits this many days in minutes: drying's 25 days are 36000 minutes.
  // At 0 the minutes come from the food's type.
  int preparation_days;
};
// clang-format off
constexpr MethodJob method_jobs[] = {
//  method           most  name           bonus mode                   times per days
    {cooking_boiled,  10, "boiled %s",   50,   check_third_kept,        1,    2,  0},
    {cooking_roasted, 10, "roasted %s",  50,   check_third_kept,        1,    2,  0},
    {cooking_dried,   50, "dried %s",    10,   check_once,              2,    1,  25},
    {cooking_salted,  50, "salted %s",   20,   check_eight_half_kept,   2,    1,  5},
    {cooking_smoked,  50, "smoked %s",   0,    check_twelve,            2,    1,  16},
};
// clang-format on
constexpr int least_work_minutes = 3;
constexpr int minutes_per_day = 1440;
// Boiling 2 lb of food asks for 2.6 lb of water, with least_water_lbs set as the row's requested
// weight.
constexpr float water_per_lb_of_food = 1.3f;
constexpr float least_water_lbs = 1.0f;
// Count factor on the food row's pieces.
constexpr float tying_per_piece = 0.1f;
// Weight factor on the food row's lbs: 3 lb of meat takes 0.3 lb of salt.
constexpr float salt_per_lb = 0.1f;

// Minutes a piece needs on the fire after the work, by the food's type.
constexpr int root_preparation_minutes = 20;
constexpr int mushroom_preparation_minutes = 10;
constexpr int other_preparation_minutes = 15;
// Rounded up, then raised to the least value: 0.5 lb gives 8 and so 10 minutes; 1.2 lb gives 18.
constexpr float meat_preparation_minutes_per_lb = 15.0f;
constexpr int least_meat_preparation_minutes = 10;

// Returns nullptr for a method not in the table, such as cooking_none, which then gets
// default_keep_days and no price or weight change.
const MethodEffect* effect_of(int method) {
  for (const MethodEffect& e : method_effects)
    if (e.method == method) return &e;
  return nullptr;
}

// Baking has no job, so Kokkaa returns -1 for it.
const MethodJob* job_of(int method) {
  for (const MethodJob& j : method_jobs)
    if (j.method == method) return &j;
  return nullptr;
}

bool is_herb(const ObjectRecord& item) { return item.ESINE == type_herbs || item.ESINE == type_flowers; }

void add_plain_row(int code) {
  clear_requirement();
  current_requirement.code = code;
  add_requirement();
}

// The row starts at count 0 with max_pieces from the job. It carries the job's method, so
// make_dish takes what is picked as a cooked ingredient, and the job's name format as naming text.
void add_food_row(int food_code, const MethodJob& job) {
  clear_requirement();
  RequirementRow& r = current_requirement;
  r.code = food_code;
  r.max_pieces = job.most_pieces;
  r.count = 0;
  r.remove = 1;
  r.cookery_method = job.method;
  r.naming_mode = naming_full_name;
  copy_text(r.naming_text, sizeof r.naming_text, job.name_format);
  add_requirement();
}

// A used-up row whose amount follows the food row: pieces (counted) or lbs.
void add_share_row(int code, int food_code, float factor, bool weighed) {
  clear_requirement();
  RequirementRow& r = current_requirement;
  r.code = code;
  r.remove = 1;
  r.count = 0;
  if (weighed) {
    r.weight_source = food_code;
    r.weight_factor = factor;
  } else {
    r.count_source = food_code;
    r.count_factor = factor;
  }
  add_requirement();
}

// The lists are cleared first so the food row is always the first row. A method not handled below
// keeps the food row alone.
void build_method_rows(const MethodJob& job, int food_code) {
  clear_requirement_lists();
  add_food_row(food_code, job);
  switch (job.method) {
    case cooking_boiled:
    case cooking_roasted:
      add_plain_row(req_fire);
      // Roasting leaves here with the fire alone. Boiling goes on to add the pot and the water.
      if (job.method != cooking_boiled) break;
      clear_requirement();
      current_requirement.code = req_cooking_pot;
      current_requirement.container = 1;
      current_requirement.remove = 1;
      add_requirement();
      clear_requirement();
      // The water row has no cooking method, so make_dish skips it unless water_into_the_dish
      // marks it.
      current_requirement.code = req_water;
      current_requirement.remove = 1;
      current_requirement.weight_source = food_code;
      current_requirement.weight_factor = water_per_lb_of_food;
      current_requirement.requested_weight = least_water_lbs;
      add_requirement();
      break;
    case cooking_dried:
      add_plain_row(req_dry_cold_weather);
      add_plain_row(req_drying_place);
      add_plain_row(req_knife);
      add_share_row(req_tying_equipment, food_code, tying_per_piece, false);
      break;
    case cooking_salted:
      add_plain_row(req_knife);
      add_share_row(req_salt, food_code, salt_per_lb, true);
      break;
    case cooking_smoked:
      add_plain_row(req_heated_room);
      add_share_row(req_tying_equipment, food_code, tying_per_piece, false);
      break;
    default:
      break;
  }
}

// The settlements' food: the given food goes in as it is, with no collection.
void take_given_food(int food_code, int food_id) {
  // Every listed row up to the first empty one is copied to the used list. The food row first gets
  // the given item and a count of 1, and the other rows go in as they stand.
  for (int i = 0; i < requirement_rows && requirement_list[i].code != 0; ++i) {
    RequirementRow& r = requirement_list[i];
    if (r.code == food_code) {
      r.chosen = food_id;
      r.count = 1;
    }
    add_used_item(r);
  }
  char line[80];
  std::snprintf(line, sizeof line, "Kokkaa - item(%d) tapa ->predefined food", food_id);
  debug_log("eat", line);
}

// Herbs and flowers are boiled into the water: it becomes part of the drink.
void water_into_the_dish() {
  // Both lists are marked so that make_dish, which reads used_item_list, counts the water as a
  // boiled ingredient. Every row up to requirement_rows is tested, empty or not.
  for (RequirementRow* list : {requirement_list, used_item_list})
    for (int i = 0; i < requirement_rows; ++i)
      if (list[i].code == req_water) list[i].cookery_method = cooking_boiled;
}

int preparation_minutes(const ObjectRecord& food) {
  switch (food.ESINE) {
    case type_root_vegetables:
      return root_preparation_minutes;
    case type_raw_fish:
    case type_raw_meat: {
      const int minutes = static_cast<int>(std::ceil(meat_preparation_minutes_per_lb * food.WT));
      return minutes < least_meat_preparation_minutes ? least_meat_preparation_minutes : minutes;
    }
    case type_mushrooms:
      return mushroom_preparation_minutes;
    default:
      return other_preparation_minutes;
  }
}

// The ingredient of a used row: its item, or water of the row's weight from the open water.
ObjectRecord ingredient_of(const RequirementRow& row) {
  ObjectRecord item{};
  // On a water row chosen 1 is not an object id: a water object of the row's weight is made
  // instead of reading a record.
  if (row.code == req_water && row.chosen == 1) return *make_water_object(&item, row.weight);
  get_object_record(&item, row.chosen);
  return item;
}

// The boiled herb loses and gains the effects its flora block names.
void apply_boiled_effects(ObjectRecord& herb) {
  // The herb's data block is found by its Skill field. Removal runs before addition, so an effect
  // named in both tags ends set.
  hae_asciidata(1, herb.Skill);
  const char* removed = get_tag_value(asciidata, "REMOVE_BOILED", "");
  if (removed[0]) herb.Yrttivaikutus &= ~herb_effect_bits(0, removed);
  const char* added = get_tag_value(asciidata, "EFFECT_BOILED", "");
  if (added[0]) herb.Yrttivaikutus |= herb_effect_bits(0, added);
}

// The name words of a dish: the first material word, "Mixed" when they differ.
struct DishNaming {
  // printf form with one %s for the word.
  char format[requirement_naming_size] = "";
  char word[100] = "";
  // Set once any named row has been seen.
  bool found = false;
};

// Every call takes the row's naming text as format, so the latest row's format is kept while the
// words agree. Once words differ the word is "Mixed" and stays so, and the format becomes "%s "
// and the lowered recipe name: with recipe "Stew" the name is "Mixed stew".
void name_by_row(DishNaming& n, const RequirementRow& row, const ObjectRecord& item, int method,
                 const char* recipe_name) {
  copy_text(n.format, sizeof n.format, row.naming_text);
  int mode = row.naming_mode;
  // Outside cooking_none jobs a boiled herb or flower is named by the text-format mode, whatever
  // the row's own mode.
  if (method != cooking_none && row.cookery_method == cooking_boiled && is_herb(item)) mode = naming_text_format;
  const char* word = material_name_for_naming(mode, item);
  if (!n.found) {
    copy_text(n.word, sizeof n.word, word);
    n.found = true;
  } else if (std::strcmp(n.word, word) != 0) {
    copy_text(n.word, sizeof n.word, "Mixed");
    n.format[0] = '\0';
  }
  if (n.format[0] == '\0') {
    copy_text(n.format, sizeof n.format, "%s ");
    append_text(n.format, sizeof n.format, lower_copy(recipe_name));
  }
}

// The type code the dish keeps: a plain food, or what the ingredients all were.
void set_dish_type(ObjectRecord& dish, int common_type, int method, DishNaming& naming) {
  const int type = common_type < 0 || method == cooking_none ? type_none : common_type;
  const bool kept = (type >= type_berries && type <= type_root_vegetables) || type == type_mushrooms;
  if (kept) {
    dish.ESINE = type;
    return;
  }
  if (type != type_herbs && type != type_flowers) {
    dish.ESINE = type_none;
    return;
  }
  dish.ESINE = type;
  if (method != cooking_boiled) return;
  // Only a set format is replaced, so a word like "Mint" names the dish "Mint beverage".
  if (naming.format[0]) copy_text(naming.format, sizeof naming.format, "%s beverage");
  dish.TYPE = category_container;
  dish.octype = beverage_keep_days;
}

// The job itself; automatic is the settlements' cooking: no time, no course.
int make_dish(int method, const char* recipe_name, int minutes, bool automatic) {
  reset_dish();
  int keep_days = default_keep_days;
  float price_factor = 0;
  float weight_divisor = 0;
  DishNaming naming;
  // common_type stays unset until the first non-water ingredient and becomes mixed once two types
  // differ. Water never counts.
  constexpr int type_unset = -2;
  constexpr int type_mixed = -1;
  int common_type = type_unset;
  const bool has_container = find_container_requirement() >= 0;
  const char* recipe = recipe_name ? recipe_name : "";

  for (int i = 0; i < requirement_rows; ++i) {
    const RequirementRow& row = used_item_list[i];
    // Rows that are not cooked, such as tools, vessels and conditions, and rows with no chosen
    // item are skipped.
    if (row.cookery_method == cooking_none || row.chosen == 0) continue;
    ObjectRecord item = ingredient_of(row);
    if (row.naming_mode != naming_none) name_by_row(naming, row, item, method, recipe);
    if (item.ESINE != type_water) {
      if (common_type == type_unset)
        common_type = item.ESINE;
      else if (common_type != item.ESINE)
        common_type = type_mixed;
    }
    int count = row.count;
    float weight = item.WT;
    // A weighed row, such as water, goes in as one ingredient of the row's weight.
    if (row.weight > 0) {
      count = 1;
      weight = row.weight;
    }
    // In a cooked job with no vessel each row is added once: six roasted fish add one ingredient
    // of one fish's weight.
    if (!has_container && method != cooking_none) count = 1;
    const MethodEffect* effect = effect_of(row.cookery_method);
    const bool raw = item_meets_requirement(req_raw_meat_or_fish, item) != 0;
    // Each row overwrites these values, so the last cooked row's method decides the dish's keep
    // days, price factor and weight divisor.
    keep_days = effect ? (raw ? effect->keep_days : effect->keep_days_not_raw) : default_keep_days;
    price_factor = effect ? effect->price_factor : 0;
    weight_divisor = effect ? effect->weight_divisor : 0;
    if (method != cooking_none && row.cookery_method == cooking_boiled && is_herb(item)) apply_boiled_effects(item);
    if (price_factor != 0) item.Price *= price_factor;
    add_dish_ingredient(count, weight, item);
  }
  // With no ingredient nothing is made. Only a player job restores its collect backup.
  if (cooked_dish.ingredients == 0) {
    if (!automatic) restore_collect_backup();
    return -1;
  }

  ObjectRecord dish = cooked_dish.dish;
  dish.TYPE = category_food;
  dish.SPECIAL = 0;
  dish.octype = static_cast<uint8_t>(keep_days);
  dish.Sailio = 0;
  dish.measure = 0;
  // With no priced ingredient the dish has no price of its own.
  dish.PricePerLbs = cooked_dish.priced > 0 ? cooked_dish.price_sum / static_cast<float>(cooked_dish.priced) : 0;
  if (price_factor != 0) dish.PricePerLbs *= price_factor;
  // A dried dish of 10 lb becomes 1 lb, with its composition and price per pound raised through
  // scale_dish.
  if (weight_divisor != 0) scale_dish(&dish, weight_divisor);
  if (debug_messages_on) {
    char line[80];
    std::snprintf(line, sizeof line, "Yhteisravintoesine perlbs price: %.2f", static_cast<double>(dish.PricePerLbs));
    debug_message(line);
  }
  set_dish_type(dish, common_type == type_unset ? type_none : common_type, method, naming);
  const int container_row = find_container_requirement();
  const int vessel_id = container_row >= 0 ? requirement_list[container_row].chosen : 0;
  dish.un_id = 1;

  // Time is spent only for a job of 1 minute or more. If spend_time fails the backup is restored
  // and no dish is made.
  if (minutes >= 1) {
    if (!spend_time(minutes, "COOKING")) {
      restore_collect_backup();
      return -1;
    }
  }
  // What was taken from the ground goes into the dish as what was taken from the pack does.
  if (!automatic) consume_reserved_ground_items();

  // The dish is named by the filled format. Failing that it takes the recipe name, and otherwise
  // it keeps the name it was built with.
  if (naming.found) {
    char named[200];
    fill_percent_s(named, sizeof named, naming.format, naming.word);
    copy_text(dish.ocdescr, sizeof dish.ocdescr, named);
  } else if (recipe[0]) {
    copy_text(dish.ocdescr, sizeof dish.ocdescr, recipe);
  }

  int dish_id = 0;
  // Ids below 2 give no vessel. The vessel is emptied and stored back when its id is unique, or
  // registered as a new object otherwise, and the new dish is put into it with Sailioi.
  if (vessel_id >= 2) {
    ObjectRecord vessel{};
    get_object_record(&vessel, vessel_id);
    set_container_empty(&vessel);
    int pot = vessel_id;
    if (is_unique_id(vessel_id))
      store_object_at(vessel_id, &vessel);
    else
      pot = register_object(&vessel);
    dish_id = register_object(&dish);
    if (dish_id > 0 && pot > 0) dish_id = Sailioi(dish_id, pot, 0, 0);
  } else {
    dish_id = register_object(&dish);
  }
  if (dish_id <= 0) return -1;
  // Only player jobs count toward the course.
  if (!automatic) course_task_event(course_food_cooked);
  return dish_id;
}

}  // namespace

// recipe_action is not used, and a recipe dish is never automatic.
int cook_dish(int method, int recipe_action, const char* recipe_name, int minutes) {
  (void)recipe_action;
  return make_dish(method, recipe_name, minutes, false);
}

int Kokkaa(int method, const char* text, int mode, int food_id) {
  (void)text;
  const MethodJob* job = job_of(method);
  if (job == nullptr) return -1;
  // Mode 1 with a given food id is the settlements' cooking; any other call has the player collect
  // the rows.
  const bool automatic = mode == 1 && food_id != 0;
  const bool meat_only =
      method == cooking_dried || method == cooking_salted || method == cooking_roasted || method == cooking_smoked;
  // Drying, salting, roasting and smoking take raw meat or fish. Boiling takes any raw ingredient.
  const int food_code = meat_only ? req_raw_meat_or_fish : req_raw_ingredients;
  build_method_rows(*job, food_code);
  if (automatic) {
    take_given_food(food_code, food_id);
  } else if (!Kay_Tarvikelista(action_name(method))) {
    restore_collect_backup();
    return -1;
  }

  // The food row's count is the number of pieces the player collected.
  const RequirementRow& food_row = requirement_list[IdkohtaTarvike(food_code)];
  int pieces = food_row.count;
  ObjectRecord food{};
  get_object_record(&food, food_row.chosen);
  if (is_herb(food)) water_into_the_dish();
  // With a vessel the whole batch is one piece: one roll and one dish.
  if (find_container_requirement() >= 0) pieces = 1;

  // Boiling 7 pieces gives 7*1/2 = 3 minutes, and 1 piece gives 0, raised to 3. Drying 20 pieces
  // gives 40.
  int minutes = pieces * job->minutes_times / job->minutes_per;
  if (minutes < least_work_minutes) minutes = least_work_minutes;
  if (automatic) minutes = 0;
  const int dish_id = make_dish(method, "", minutes, automatic);
  // An automatic job ends with the dish, with no rolls and no delivery.
  if (dish_id < 0 || automatic) return dish_id;

  CraftQualityList tally;
  init_quality_list(&tally, 0);
  get_object_record(&tally.result, dish_id);
  tally.plain_names = 1;
  tally.quality_hidden = 1;
  int check_mode = job->improve_mode;
  for (int piece = 0; piece < pieces; ++piece) {
    const int roll = skill_check(0, job->bonus, "COOKERY", check_mode);
    add_craft_result(&tally, craftquality(skill_value(-1, "COOKERY"), roll));
    // Only the first roll uses the job's improve mode. Every later piece uses check_fifth_kept.
    check_mode = check_fifth_kept;
  }
  tally.preparation_minutes =
      job->preparation_days > 0 ? job->preparation_days * minutes_per_day : preparation_minutes(food);
  deliver_craft_results(&tally, delivery_cooking_to_prepare, player_x, player_y);
  return dish_id;
}
