// Drinking from the water beside the player or from a carried vessel, and the
// one way contents get into a container: the contents record names its vessel.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/course_events.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items/selection.h"
#include "items/selection_codes.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"

namespace {

// Floor on any drink, so even a player with no thirst takes a little.
constexpr float least_drink_lbs = 0.1f;
// At this amount or more the message is a gulp; from drink_from_lbs up to here it is a drink, and
// below that a sip.
constexpr float gulp_from_lbs = 1.5f;
constexpr float drink_from_lbs = 0.5f;
// Quality grade that Sailioi gives to contents it builds from a type code.
constexpr int content_quality_grade = 3;

}  // namespace

// Returns the amount whose quench in nourish (liquid_percent x lbs x 10) equals the whole thirst.
// Example: thirst 300 and liquid_percent 100 give 300 / 1000 = 0.3 lbs. With no liquid it returns
// 0. The creature argument is ignored.
float drink_amount(int, const NutritionValues* values) {
  if (values->liquid_percent <= 0) return 0.0f;
  return static_cast<float>(player_record.thirst) / (static_cast<float>(values->liquid_percent) * 10.0f);
}

void drink_message(int object_id, float lbs) {
  message_context.item = object_id;
  const char* key = lbs >= gulp_from_lbs ? "DRINK:GULP" : lbs >= drink_from_lbs ? "DRINK:DRINK" : "DRINK:SIP";
  show_message(msg(key));
}

// Drinks a 1 lb water object. Time is the amount rounded up, at least one minute: 0.3 lbs takes 1
// minute, 2.2 lbs takes 3. Nothing is drunk when spend_time fails. Mode 1 makes nourish treat it
// as a drink.
void drink_from_source() {
  ObjectRecord water;
  make_water_object(&water, 1.0f);
  NutritionValues values;
  ravinto(&values, &water);
  float lbs = drink_amount(-1, &values);
  if (lbs < least_drink_lbs) lbs = least_drink_lbs;
  int minutes = static_cast<int>(std::ceil(lbs));
  if (minutes < 1) minutes = 1;
  if (!spend_time(minutes, "Drinking")) return;
  drink_message(register_object(&water), lbs);
  nourish(-1, 1, lbs, &values);
  refresh_side_panel();
  course_task_event(course_drank_from_nature);
}

// Unlike the natural source, a vessel drink always takes one minute, and the amount is capped at
// what the vessel holds.
void drink_from_container(int slot) {
  if (slot < 0 || slot >= inventory_slot_count) return;
  ObjectRecord held;
  get_object_record(&held, player_record.inventory_ids[slot]);
  if (container_class(&held) == 0) {
    show_message(msg("NOT_SUITABLE_ITEM"));
    return;
  }
  if (container_is_empty(&held)) {
    char text[120];
    fill_percent_s(text, sizeof text, "!The %s is empty!", lower_copy(held.ocdescr));
    show_message(text);
    return;
  }
  NutritionValues values;
  ravinto(&values, &held);
  // Contents without liquid cannot be drunk: no amount would quench anything.
  if (values.liquid_percent <= 0) {
    show_message(msg("NOT_SUITABLE_ITEM"));
    return;
  }
  float lbs = drink_amount(-1, &values);
  if (lbs < least_drink_lbs) lbs = least_drink_lbs;
  if (lbs > held.WT) lbs = held.WT;
  // One vessel is split off its stack so that only one vessel's contents shrink.
  split_one_from_stack(slot);
  if (!spend_time(1, "drinking")) return;
  drink_message(player_record.inventory_ids[slot], lbs);
  nourish(-1, 1, lbs, &values);
  // The vessel's herb bits join pending_effects, where the day's healing consumes them as bonuses.
  player_record.pending_effects |= held.Yrttivaikutus;
  int row = find_herblore_row(&held);
  if (row >= 0) mark_herb_effects_noted(row, held.Yrttivaikutus);
  reduce_container_contents(slot, lbs);
  refresh_side_panel();
}

// A natural source is offered first. A declined offer, or no water here, falls through to the
// vessel choice. A selection value other than SEL_NOTHING below 0 does nothing.
void drink_command() {
  if (water_at(-1, -1) && ask_yes_no("Drink from the natural source?")) {
    drink_from_source();
    return;
  }
  int slot = select_inventory_item_of_type("What do you want to drink?", "drink", category_container);
  if (slot == SEL_NOTHING) {
    show_message(out_of_items_text("drink"));
    return;
  }
  if (slot >= 0) drink_from_container(slot);
}

// Returns the id of the contents record now inside the vessel, or 0 when registration fails. A
// type_code of 0 moves the existing object contents_id. Any other code builds new contents from a
// copy of the vessel record under that kind's name.
int Sailioi(int contents_id, int target_id, int type_code, int count) {
  ObjectRecord target;
  get_object_record(&target, target_id);
  int container_id = target_id;
  float inside = 0.0f;
  // A target that is already contents is not itself the vessel: its own vessel is used instead,
  // and its weight is added to the new amount.
  if (target.Sailio != 0) {
    container_id = target.Sailio;
    inside = target.WT;
    if (debug_messages_on) {
      char line[120];
      std::snprintf(line, sizeof line, "Sailioi; kohde (%.40s) jo valmiiksi sailiossa #%d", target.ocdescr,
                    container_id);
      debug_message(line);
    }
  }
  ObjectRecord container;
  get_object_record(&container, container_id);
  if (debug_messages_on) {
    char line[120];
    std::snprintf(line, sizeof line, "Sailioi: säiliöidään esineeseen %.40s (ESINE:%d)", container.ocdescr,
                  container.ESINE);
    debug_message(line);
  }
  ObjectRecord contents;
  if (type_code == 0) {
    get_object_record(&contents, contents_id);
  } else {
    contents = container;
    set_quality_grade(content_quality_grade, &contents);
    set_quality_known(1, &contents);
    contents.TYPE = category_container;
    contents.ESINE = type_code;
    contents.WT = container.full_weight;
    contents.Price = 0.0f;
    contents.blunt = contents.edge = contents.point = 0;
    copy_text(contents.ocdescr, sizeof contents.ocdescr, requirement_name(type_code));
  }
  float total = contents.WT;
  // Cleared so a single item never carries a unit weight left in the copied record.
  contents.reserved168 = 0;
  if (count >= 2) {
    total = contents.WT * static_cast<float>(count);
    // The last word keeps the weight of one, as a float's bytes.
    static_assert(sizeof contents.reserved168 == sizeof contents.WT);
    std::memcpy(&contents.reserved168, &contents.WT, sizeof contents.WT);
  }
  if (debug_messages_on) {
    char line[80];
    std::snprintf(line, sizeof line, "sailio max_wt: %.2f", static_cast<double>(container.full_weight));
    debug_message(line);
    if (contents.Sailio != 0) debug_message("Sailioitava esine jo sailio");
  }
  total += inside;
  contents.SYMBOL = container.SYMBOL;
  contents.Sailio = container_id;
  // The total is capped at the vessel's capacity. Example: capacity 2.0, three items of 0.5 and
  // 0.8 already inside give 1.5 + 0.8 = 2.3, stored as 2.0.
  if (total > container.full_weight) total = container.full_weight;
  contents.WT = total;
  contents.full_weight = container.full_weight;
  // New contents, and contents still named by a kind id, get a unique row of
  // their own: a kind id taken as a row would overwrite an unrelated object.
  if (type_code != 0 || !is_unique_id(contents_id)) contents_id = register_object(&contents);
  if (contents_id <= 0) return 0;
  store_object_at(contents_id, &contents);
  return contents_id;
}
