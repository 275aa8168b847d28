// Making leather and fur garments and mending worn ones. A garment's wear is
// its weight fallen below its full weight; mending sews in new material.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/course_events.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "gameflow/gameflow.h"
#include "health/skill_codes.h"
#include "items/craft_results.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items/selection_codes.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"

namespace {

// A 1.5 lb garment takes floor(40 * 1.5) = 60 minutes before the tools adjust it.
constexpr float minutes_per_lb_made = 40.0f;
// Mending pays for whole missing pounds only, with least_mending_minutes as the floor. A garment
// missing 0.6 lb takes 20 minutes, and one missing 2.3 lb takes 50.
constexpr int minutes_per_lb_mended = 25;
constexpr int least_mending_minutes = 20;
// repair_clothing refuses garments above this condition as needing no repair, and below
// beyond_repair_below as worn out.
constexpr int no_need_above = 95;  // condition in percent
constexpr int beyond_repair_below = 40;
// A mended garment's weight is set to this share of its full weight, so its condition reads 97.
constexpr float mended_share = 0.97f;
// Weights are written in tenths and hundredths; a float a hair below a whole
// number must not lose it.
constexpr float weight_slack = 0.001f;
constexpr float condition_slack = 0.01f;  // percent

void add_row(int code, float weight, int remove) {
  clear_requirement();
  current_requirement.code = code;
  current_requirement.weight = weight;
  current_requirement.remove = static_cast<uint8_t>(remove);
  add_requirement();
}

// Weight over full weight in percent, rounded up.
int garment_condition(const ObjectRecord& garment) {
  // A garment with no positive full weight counts as undamaged. 1.81 lb of 2.0 lb gives
  // ceil(90.49) = 91.
  if (garment.full_weight <= 0) return 100;
  return static_cast<int>(std::ceil(garment.WT / garment.full_weight * 100.0f - condition_slack));
}

// True when a used row with a nonzero code chose this object as material.
bool material_taken_from(int object_id) {
  for (const RequirementRow& r : used_item_list)
    if (r.code != 0 && r.chosen == object_id) return true;
  return false;
}

}  // namespace

void make_clothing(const char* kind_name) {
  const int kind = find_kind_by_name(kind_name, 1);
  if (kind <= 0) {
    show_message("!Error! Object header not found!");
    return;
  }
  const ObjectRecord garment = object_kind_table[kind];
  // A description containing "Fur" asks for animal hide instead of leather.
  const bool fur = std::strstr(garment.ocdescr, "Fur") != nullptr;
  int minutes = static_cast<int>(std::floor(minutes_per_lb_made * garment.WT + weight_slack));
  clear_requirement_lists();
  // The material must weigh as much as the garment and is used up. The knife is kept.
  add_row(fur ? req_animal_hide : req_leather, garment.WT, 1);
  add_row(req_knife, 0, 0);
  if (!Kay_Tarvikelista(kind_name)) return;
  rate_chosen_tools();
  rate_materials();
  CraftQualityList tally;
  init_quality_list(&tally, 1);
  // No skill is rolled: the time is that of a plain success.
  minutes = TYOAIKA_mod(minutes, tool_usability, roll_success);
  ObjectRecord product;
  combine_clothing_materials(&product, 0, &garment);
  char name[sizeof product.ocdescr];
  // A named material such as the Skill text is put before the garment's name. "mixed" or an empty
  // Skill keeps the plain name.
  if (std::strcmp(product.Skill, "mixed") == 0 || product.Skill[0] == '\0') {
    copy_text(name, sizeof name, garment.ocdescr);
  } else {
    char word[sizeof product.Skill + 1];
    copy_text(word, sizeof word, product.Skill);
    copy_text(name, sizeof name, word);
    append_text(name, sizeof name, " ");
    append_text(name, sizeof name, garment.ocdescr);
  }
  copy_text(product.ocdescr, sizeof product.ocdescr, name);
  set_quality_list_result(&tally, &product);
  if (!spend_time(minutes, "MAKING A CLOTH")) {
    restore_collect_backup();
    return;
  }
  consume_reserved_ground_items();
  // The best grade the tools and the materials allow.
  add_craft_result(&tally, 5);
  if (fur) course_task_event(course_fur_garment_made);
  deliver_craft_results(&tally, delivery_inventory, 0, 0);
}

void repair_clothing() {
  const int slot =
      select_inventory_item("Select a piece clothing to repair", "repair", SEL_TYPE_ONLY, category_clothing, 0);
  if (slot == SEL_NOTHING) {
    show_message(out_of_items_text("repair"));
    return;
  }
  // SEL_NOTHING is handled above. Any other negative selection returns without a message.
  if (slot < 0) return;
  int id = player_record.inventory_ids[slot];
  message_context.item = id;
  repair_material_flags(id);
  // Leather wins when both flags are set.
  const int material = repair_leather_flag ? req_leather : repair_fur_flag ? req_animal_hide : 0;
  if (material == 0) {
    show_message(msg("REPAIR_CANT"));
    return;
  }
  ObjectRecord garment;
  get_object_record(&garment, id);
  const int condition = garment_condition(garment);
  char line[300];
  if (condition > no_need_above) {
    std::snprintf(line, sizeof line, "+There's really no need to repair your %s yet.", item_name(id, 1, 0));
    show_message(line);
    return;
  }
  if (condition < beyond_repair_below) {
    std::snprintf(line, sizeof line, "!Unfortunately this %s has been worn out beyond repair.", item_name(id, 1, 0));
    show_message(line);
    return;
  }
  // One garment is split off its stack and the slot's id is read again, so only that one is
  // mended.
  split_one_from_stack(slot);
  id = player_record.inventory_ids[slot];
  get_object_record(&garment, id);
  const float missing = garment.full_weight - garment.WT;
  int minutes = minutes_per_lb_mended * static_cast<int>(std::floor(missing + weight_slack));
  if (minutes < least_mending_minutes) minutes = least_mending_minutes;
  clear_requirement_lists();
  add_row(material, missing, 1);
  add_row(req_knife, 0, 0);
  if (!Kay_Tarvikelista("REPAIR A PIECE OF CLOTHING")) return;
  // A garment whose name holds its material would be offered as its own patch.
  if (material_taken_from(id)) {
    restore_collect_backup();
    std::snprintf(line, sizeof line, "!You can't mend your %s with a piece of itself.", item_name(id, 1, 0));
    show_message(line);
    return;
  }
  rate_chosen_tools();
  if (!spend_time(TYOAIKA_mod(minutes, tool_usability, roll_success), "REPAIRING")) {
    restore_collect_backup();
    return;
  }
  consume_reserved_ground_items();
  ObjectRecord repaired;
  combine_clothing_materials(&repaired, 1, &garment);
  copy_text(repaired.ocdescr, sizeof repaired.ocdescr, garment.ocdescr);
  repaired.full_weight = garment.full_weight;
  // The weight is set to 97% of full however much was missing, not raised by the sewn weight.
  repaired.WT = mended_share * garment.full_weight;
  // The same id carries the mended garment.
  if (is_unique_id(id)) unique_object_table[id - kUniqueIdBase] = repaired;
  std::snprintf(line, sizeof line, "+You finish repairing your %s.", item_name(id, 1, 0));
  show_message(line);
}
