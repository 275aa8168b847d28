// Eating: how much the player wants of a food, the meal itself with its taste
// and its time, what a meal or a drink does to the stomach, the energy store
// and the thirst, and the food in the pack that ages by the day.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/course_events.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creature_record.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items/selection.h"
#include "items/selection_codes.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"

namespace {

// Stomach value of a full stomach; nourish jumps straight to it once a gain reaches
// stomach_full_from.
constexpr int stomach_full = 255;
constexpr int stomach_full_from = 250;  // a gain past 249 fills it
// Cap on one meal's wanted amount, before an appetite bonus is added.
constexpr float most_meal_lbs = 3.0f;
constexpr float appetite_extra_lbs = 1.0f;
constexpr int least_stomach_gain = 20;
constexpr int drink_stomach_thirst = 25;  // above this thirst a drink passes the stomach by
// A quench that comes within this much of the thirst clears all of it.
constexpr int quench_margin = 50;
// Above this energy, raw fish or meat is refused.
constexpr int raw_meat_energy_limit = 500;
constexpr int longest_meal_minutes = 25;
constexpr int hungry_from = 150;
// Carrying more food than this after a meal raises the food-store course event.
constexpr float pack_food_course_lbs = 10.0f;
// Pending effect bits that eating sets and reads.
constexpr int32_t nausea_bit = 2;
// Set by a herb or other effect; it adds appetite_extra_lbs to the next meal's need.
constexpr int32_t appetite_bit = 8;

bool is_raw_flesh(int type) { return type == type_raw_fish || type == type_raw_meat; }

bool is_inedible(int type) {
  return type == type_seeds || type == type_grains || type == type_salt || type == type_flour;
}

// Always logged; shown on screen only while debug messages are on.
void debug_line(const char* text) {
  debug_log("eat", text);
  if (debug_messages_on) debug_message(text);
}

// The ending of the taste line: plain, hungry, or starving (which wins).
const char* taste_ending(int taste) {
  struct Row {
    int taste_from;
    const char* hungry;
    const char* starving;
  };
  static constexpr Row rows[] = {
      {4, " and is devoured with great appetite.", ", which you barely notice while gobbling it down."},
      {3, " and happily consumed too.", " and you dig in like a starving person does."},
      {0, " but your stomach welcomes it.", " but you couldn't care less at the moment."},
  };
  for (const Row& row : rows) {
    if (taste < row.taste_from) continue;
    if (player_record.starvation) return row.starving;
    if (hunger_value(-1) > hungry_from) return row.hungry;
    return ".";
  }
  return ".";
}

void show_taste(const ObjectRecord* food) {
  // Raw fish and meat always taste as grade 1, whatever their quality.
  int taste = is_raw_flesh(food->ESINE) ? 1 : quality_grade(food);
  char key[32];
  std::snprintf(key, sizeof key, "EATMSG_TASTE:%d", taste);
  char text[256];
  copy_text(text, sizeof text, msg(key));
  append_text(text, sizeof text, taste_ending(taste));
  show_message(text);
  debug_log("eat", text);
}

void show_with_name(const char* key, const char* name) {
  char text[256];
  fill_percent_s(text, sizeof text, msg(key), lower_copy(name));
  show_message(text);
}

// Weight of all carried food: each food slot's count times its unit weight.
float carried_food_lbs() {
  float total = 0.0f;
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    int id = player_record.inventory_ids[slot];
    if (id <= 0) continue;
    ObjectRecord r;
    get_object_record(&r, id);
    if (r.TYPE == category_food) total += static_cast<float>(player_record.inventory_counts[slot]) * r.WT;
  }
  return total;
}

// Herb bits are always added to pending_effects, but herblore notes are marked only for plant
// items.
void note_herb_bits(const ObjectRecord* food) {
  player_record.pending_effects |= food->Yrttivaikutus;
  if (!is_plant_item(food)) return;
  int row = find_herblore_row(food);
  if (row >= 0) mark_herb_effects_noted(row, food->Yrttivaikutus);
}

void vitals_line(const char* head) {
  char line[160];
  std::snprintf(line, sizeof line, "%sVatsa: %d Energia: %d Jano: %d", head, player_record.stomach,
                player_record.energy, player_record.thirst);
  debug_line(line);
}

}  // namespace

// The need is the larger of the stomach's room and the hunger. Dividing by the same kcal_100g + 50
// that nourish uses for stomach gain gives the weight that fills it. Example: stomach 100, hunger
// 80, kcal_100g 250: need 155, so 155 / 300 + 0.05 = 0.567 lbs.
float Itemruoan_Tarve(int, const NutritionValues* values) {
  int need = stomach_full - player_record.stomach;
  int hunger = hunger_value(-1);
  if (hunger > need) need = hunger;
  if (need <= 0) return 0.0f;
  float lbs = static_cast<float>(need) / static_cast<float>(values->kcal_100g + 50) + 0.05f;
  if (lbs > most_meal_lbs) lbs = most_meal_lbs;
  if (debug_messages_on) {
    char line[160];
    std::snprintf(line, sizeof line, "Itemruoan_Tarve: ruoka = %d kcal/lbs -> massun vetoisuus %d Tarve: %.2f",
                  values->kcal_lb, need, static_cast<double>(lbs));
    debug_message(line);
  }
  return lbs;
}

// Mode 0 is a meal and mode 1 a drink. Every gain is at least least_stomach_gain, except a
// player's drink, which replaces it. A creature gets energy only and returns early. A who other
// than -1 that is outside the creature rows changes nothing.
void nourish(int who, int mode, float lbs, const NutritionValues* values) {
  PlayerRecord& p = player_record;
  int stomach_gain = static_cast<int>(static_cast<float>(values->kcal_100g + 50) * lbs);
  if (stomach_gain < least_stomach_gain) stomach_gain = least_stomach_gain;
  if (who == -1 && mode == 1) {
    // When thirsty past drink_stomach_thirst, a drink adds nothing to the stomach; otherwise it
    // adds by kcal_100g + 12 rather than + 50.
    stomach_gain =
        p.thirst > drink_stomach_thirst ? 0 : static_cast<int>(static_cast<float>(values->kcal_100g + 12) * lbs);
  }
  int energy_gain = static_cast<int>(std::ceil(static_cast<float>(values->kcal_lb) * lbs));
  if (who != -1) {
    if (who < 0 || who >= kLiveCreatureRows) return;
    // Summed in 32 bits: the 16-bit word would wrap for a big well-fed animal.
    int energy = creature_table[who].energy + energy_gain;
    int most = creature_energy_cap(who);
    creature_table[who].energy = static_cast<int16_t>(energy < most ? energy : most);
    return;
  }
  p.energy += energy_gain;
  if (p.energy > max_energy(-1)) p.energy = max_energy(-1);
  // A gain reaching 250 fills the stomach to 255, and only a meal says so.
  if (p.stomach + stomach_gain >= stomach_full_from) {
    p.stomach = stomach_full;
    if (mode == 0) show_message(msg("EAT_FULL"));
  } else {
    p.stomach = static_cast<uint8_t>(p.stomach + stomach_gain);
  }
  int quench = static_cast<int>(static_cast<float>(values->liquid_percent) * lbs * 10.0f);
  // Example: thirst 300, quench 260: 260 + 50 >= 300, so the thirst drops to 0.
  if (quench != 0 && quench + quench_margin >= p.thirst) {
    quench = p.thirst;
    show_message("=Your thirst is extinguished.");
  }
  p.thirst -= quench;
}

// True only for the player, and only above 250. A meal that fills the stomach sets it to 255,
// which counts.
int is_full(int who) { return who == -1 && player_record.stomach > stomach_full_from ? 1 : 0; }

// Only root vegetables can need cooking, and one whose name contains "BOILED" in any case never
// does. Otherwise the plant's ROOT_USE tag, read from the asciidata that hae_asciidata just
// loaded, must mention "cooked".
int needs_cooking(const ObjectRecord* record) {
  if (record->ESINE != type_root_vegetables) return 0;
  char name[sizeof record->ocdescr + 1];
  copy_text(name, sizeof name, record->ocdescr);
  if (std::strstr(upper_in_place(name), "BOILED")) return 0;
  hae_asciidata(1, herb_plant_name(record));
  return std::strstr(get_tag_value(asciidata, "ROOT_USE", ""), "cooked") ? 1 : 0;
}

void eat(int slot) {
  if (slot < 0 || slot >= inventory_slot_count) return;
  PlayerRecord& p = player_record;
  int id = p.inventory_ids[slot];
  if (id <= 0) return;
  message_context.item = id;
  ObjectRecord food;
  get_object_record(&food, id);
  NutritionValues values;
  ravinto(&values, &food);
  char line[200];
  std::snprintf(line, sizeof line, "void eat(%d) - Item: %.40s", slot, food.ocdescr);
  debug_log("eat", line);
  std::snprintf(line, sizeof line, "Vatsa: %d kcal/100g:%d", p.stomach, values.kcal_100g);
  debug_log("eat", line);

  float need = Itemruoan_Tarve(-1, &values);
  // Appetite adds a fixed extra pound before the checks, so it can turn a zero need into a meal.
  if (p.pending_effects & appetite_bit) need += appetite_extra_lbs;
  // The appetite is spent on this meal even when it is refused below.
  p.pending_effects &= ~appetite_bit;
  std::snprintf(line, sizeof line, "Itemruoan_Vatsatarve: %.2f", static_cast<double>(need));
  debug_line(line);
  if (need <= 0.0f) {
    show_message(msg("EAT_CANT"));
    return;
  }
  if (needs_cooking(&food)) {
    show_message("!It tastes far too bad to be eaten just like that!");
    return;
  }
  // Quality becomes known here, even when a later check refuses the food.
  mark_quality_known(id);
  if (need > food.WT) need = food.WT;
  if (is_inedible(food.ESINE)) {
    show_message(msg("EAT_UNEDIBLE"));
    return;
  }
  if (is_raw_flesh(food.ESINE) && p.energy > raw_meat_energy_limit) {
    show_message("!You aren't hungry enough yet to happily eat raw meat.");
    return;
  }
  // Takes one minute per 100 kcal eaten, from 1 to 25 minutes. Example: kcal_lb 1200 and need 0.5
  // give 600 / 100 = 6 minutes.
  int minutes = static_cast<int>(std::ceil(static_cast<float>(values.kcal_lb) * need)) / 100;
  if (minutes > longest_meal_minutes) minutes = longest_meal_minutes;
  if (minutes < 1) minutes = 1;
  show_taste(&food);

  copy_text(activity_run.task_sound_name, sizeof activity_run.task_sound_name, "EAT");
  if (!spend_time(minutes, "eating")) return;

  // The slot is read again after the time has passed, so the messages and the leftover check use
  // the record as it is now.
  get_object_record(&food, p.inventory_ids[slot]);
  message_context.item = p.inventory_ids[slot];
  show_with_name(food.WT > need ? "EAT_PARTIAL" : "EAT_COMPLETE", food.ocdescr);
  vitals_line("");
  nourish(-1, 0, need, &values);
  std::snprintf(line, sizeof line, "RAVITSE: %.40s*%.2f -> ", food.ocdescr, static_cast<double>(need));
  vitals_line(line);
  float taken = reduce_container_contents(slot, need);
  // A meal that leaves food over ends with a full stomach.
  if (food.WT > taken) p.stomach = stomach_full;
  // Raw fish or meat leaves the nausea bit set.
  if (is_raw_flesh(food.ESINE)) p.pending_effects |= nausea_bit;
  note_herb_bits(&food);
  refresh_side_panel();
  if (carried_food_lbs() > pack_food_course_lbs) course_task_event(course_food_store);
  debug_line("---- eat complete ----");
}

// Keeps asking for food until the player cancels, no food is left, or the stomach counts as full.
void eat_command() {
  for (;;) {
    int slot = select_inventory_item_of_type("What do you want to eat?", "eat", category_food);
    if (slot == SEL_NOTHING) {
      show_message(out_of_items_text("eat"));
      return;
    }
    if (slot < 0) return;
    eat(slot);
    if (is_full(-1)) return;
  }
}

// Only ids at or above kUniqueIdBase age. A nonzero result puts a newly registered aged record
// into the same slot with the same count. Only result 2 counts as spoiled. Returns 1 when
// something spoiled and the warning was shown, else 0.
int spoil_carried_food() {
  PlayerRecord& p = player_record;
  bool spoiled = false;
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    int id = p.inventory_ids[slot];
    if (id < kUniqueIdBase) continue;
    ObjectRecord aged;
    int result = spoil_object(id, 0, 0, &aged);
    if (result == 0) continue;
    if (result == 2) spoiled = true;
    int count = p.inventory_counts[slot];
    p.inventory_ids[slot] = 0;
    p.inventory_counts[slot] = 0;
    int aged_id = register_object(&aged);
    if (aged_id > 0) add_item_at(aged_id, count, 1, slot);
  }
  // Compacts once, after every slot has been replaced.
  compact_inventory();
  if (!spoiled) return 0;
  show_message("+Something in your pack is smelling foul!");
  return 1;
}
