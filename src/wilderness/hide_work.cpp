// Working a skin into a fur or a leather: cleaning, curing, de-hairing and the
// four tanning steps (soak, tanning material, rinse, soften). Each step takes
// the skin out of the pack and gives it back whenever the work does not get
// done, so a refusal or an interruption never costs the skin.
#include "wilderness/hide_work.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "core/actions.h"
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creature_generation.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "items/craft_results.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items/selection_codes.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"
#include "world/weather.h"

namespace {
constexpr int hidework_picture = 202;
// Turns the cured skin's resting days into preparation_minutes.
constexpr int minutes_per_day = 1440;
// Example: a 6 lb skin needs 3 units of water and 0.6 of tanning material.
constexpr float water_per_lb_of_skin = 0.5f;
constexpr float tanning_material_per_lb = 0.1f;
// Multiplies both price fields of a fur or leather made in winter.
constexpr float winter_fur_factor = 1.5f;
constexpr const char* no_need_text = "!There's really no need to perform this task once again!";
constexpr const char* step_ready_text =
    "_This step is complete %s. After that, continue tanning the skin until the whole process is finished off.";

// The skin taken out of the pack for a step.
struct SkinInWork {
  // The id as carried in the pack. take_out and give_back use it, while record is a working copy
  // whose edits never touch the pack item.
  int id = 0;
  ObjectRecord record{};
};

// Asks for a skin; false (with the reason shown) when none fit. Nothing is
// taken out yet.
bool choose_skin(const char* title, const char* verb, SkinInWork* skin) {
  // Only SEL_NOTHING explains itself; other negative results, such as a cancel, return silently.
  const int slot = select_inventory_item(title, verb, SEL_TYPE_ONLY, category_carcass, 0);
  if (slot == SEL_NOTHING) show_message(out_of_items_text(verb));
  if (slot < 0) return false;
  skin->id = player_record.inventory_ids[slot];
  get_object_record(&skin->record, skin->id);
  if (!item_meets_requirement(req_fresh_skin, skin->record)) {
    show_message(msg("NOT_SUITABLE_ITEM"));
    return false;
  }
  if (is_spoiled(&skin->record)) {
    show_message("!The chosen item is spoiled beyond usage!");
    return false;
  }
  return true;
}

void take_out(const SkinInWork& skin) {
  // Removes one carried item with the same id; if none is found, nothing is removed.
  const int slot = find_equal_carried(skin.id);
  if (slot >= 0) remove_from_slot(slot, 1);
}

// The skin goes back into the pack with whatever the requirement search had
// taken or reserved.
void give_back(const SkinInWork& skin) {
  // The requirement search's reserved items are restored before the skin is returned.
  restore_collect_backup();
  give_item(skin.id, 1);
}

void need_first(int action) {
  char first[action_text_size];
  // Always names the cleaning action as the required first step, whatever action was tried.
  copy_text(first, sizeof first, lower_copy(action_name(action_clean_skin)));
  char line[300];
  std::snprintf(line, sizeof line, "!Do %s first! Only then it is possible to %s.", first,
                lower_copy(action_name(action)));
  show_message(line);
}

void add_row(int code, float weight, int remove, int ground) {
  // Each row starts from a cleared requirement. The requested weight equals the weight, and remove
  // and ground are stored as bytes.
  clear_requirement();
  RequirementRow& r = current_requirement;
  r.code = code;
  r.weight = r.requested_weight = weight;
  r.remove = static_cast<uint8_t>(remove);
  r.ground = static_cast<uint8_t>(ground);
  add_requirement();
}

void water_and_blade_rows(float skin_weight) {
  clear_requirement_lists();
  add_row(req_cutting_weapon, 0, 0, 0);
  add_row(req_water, water_per_lb_of_skin * skin_weight, 1, 0);
}

// "<prefix> <animal>-skin", kept within the name field.
void name_skin(ObjectRecord* skin, const char* prefix, const char* animal) {
  // The buffer is larger than the name field, so snprintf never truncates mid-format. copy_text
  // then cuts the name to fit ocdescr.
  char name[sizeof skin->ocdescr + 64];
  std::snprintf(name, sizeof name, "%s %s-skin", prefix, animal);
  copy_text(skin->ocdescr, sizeof skin->ocdescr, name);
}

int skill_grade(int mode, int* roll) {
  *roll = skill_check(0, 0, "HIDEWORKING", mode);
  return craftquality(skill_value(-1, "HIDEWORKING"), *roll);
}

int ceil_weight(float w) { return static_cast<int>(std::ceil(w)); }

// One tanning step by the skin's work stage.
struct TanningStep {
  // The Prot3 value a skin must hold for this step; the step's intermediate result gets stage + 1.
  int stage;
  int action;
  // Passed to skill_check as its mode.
  int practice_mode;
  // Passed to set_quality_list_original with the skin's record.
  int grade_gap;
  // Example: tanning a 6 lb skin gives 6 × 3 + 15 = 33 minutes, and softening 5 lb gives ceil(2.5)
  // × 35 + 10 = 115, both before TYOAIKA_mod.
  int minutes_per_lb;  // times ceil(w), or ceil(w / 2) for the softening
  int minutes_plus;
  const char* start_text;  // a message key when it has no blank
  const char* done_text;
  const char* prefix;  // of the skin's name; null: the fur or leather
};
// clang-format off
constexpr TanningStep tanning_steps[] = {
    {skin_stage_soak_next, action_soak_skin, check_fifth_kept, 0, 1, 5,
     ":You sink the dry skin into the water for its' flexibility to return.",
     ":The skin is now left to soak completely until it can be worked on.", "Soaked"},
    {skin_stage_tanning_next, action_apply_tanning, check_once, 2, 3, 15,
     "HIDEWORK_TANNING_START", "HIDEWORK_TANNING_DONE", "Tanning"},
    {skin_stage_rinse_next, action_rinse_skin, check_third_kept, 0, 2, 10,
     "HIDEWORK_RINSE_START", "HIDEWORK_RINSE_DONE", "Rinsed"},
    {skin_stage_soften_next, action_soften_skin, check_twelve, 2, 35, 10,
     "HIDEWORK_SOFTEN_START", "HIDEWORK_SOFTEN_DONE", nullptr},
};
// clang-format on

const TanningStep* step_of(int stage) {
  // Returns null for a stage with no tanning step, which tan_skin reports as unsuitable.
  for (const TanningStep& s : tanning_steps)
    if (s.stage == stage) return &s;
  return nullptr;
}

const char* step_text(const char* text) {
  // A text with a space is shown as it is, and a single word is looked up as a message key. The
  // soak step's literal lines rely on this.
  for (const char* c = text; *c; ++c)
    if (*c == ' ') return text;
  return msg(text);
}

void tanning_rows(const TanningStep& step, float w) {
  clear_requirement_lists();
  switch (step.stage) {
    case skin_stage_soak_next:
      add_row(req_soaking_place, 0, 0, 0);
      break;
    case skin_stage_tanning_next:
      add_row(req_water, water_per_lb_of_skin * w, 1, 0);
      add_row(req_tanning_material, tanning_material_per_lb * w, 1, 0);
      break;
    case skin_stage_rinse_next:
      add_row(req_water, water_per_lb_of_skin * w, 1, 0);
      break;
    default:
      // The softening step needs a workbench, found on the ground, and a beater.
      add_row(req_workbench, 0, 0, 1);
      add_row(req_beater, 0, 0, 0);
      break;
  }
}
}  // namespace

void clean_skin() {
  SkinInWork skin;
  if (!choose_skin("Select a skin to clean", "clean", &skin)) return;
  // Only a raw skin can be cleaned. The result moves to the tanning stage with Prot1 cleared.
  if (skin.record.Prot3 != skin_stage_raw) {
    show_message(no_need_text);
    return;
  }
  take_out(skin);
  const float w = skin.record.WT;
  water_and_blade_rows(w);
  const char* activity = action_name(action_clean_skin);
  if (!Kay_Tarvikelista(activity)) {
    give_back(skin);
    return;
  }
  rate_chosen_tools();
  // Example: a 6.2 lb skin gives ceil 7 × 8 + 10 = 66 minutes, which tool quality and the roll
  // then adjust.
  int minutes = ceil_weight(w) * 8 + 10;
  int roll = 0;
  const int grade = skill_grade(check_eight_half_kept, &roll);
  const int tool_quality = tool_usability;
  CraftQualityList tally;
  init_quality_list(&tally, 1);
  set_quality_list_original(&tally, 2, &skin.record);
  ObjectRecord clean = skin.record;
  name_skin(&clean, "clean", clean.Skill);
  clean.Prot1 = 0;
  clean.Prot3 = skin_stage_tanning_next;
  clean.octype = skin_worked;
  set_quality_list_result(&tally, &clean);
  add_craft_result(&tally, grade);
  minutes = TYOAIKA_mod(minutes, tool_quality, roll);
  show_activity_picture(hidework_picture);
  show_message(msg("HIDEWORK_CLEAN_START"));
  // The result is only set up before this call. It is delivered, and ground items used, only after
  // the time is fully spent.
  if (!spend_time(minutes, activity)) {
    give_back(skin);
    return;
  }
  consume_reserved_ground_items();
  copy_text(tally.done_text, sizeof tally.done_text, msg("HIDEWORK_CLEAN_DONE"));
  deliver_craft_results(&tally, delivery_inventory, 0, 0);
}

void cure_skin() {
  SkinInWork skin;
  if (!choose_skin("Select a skin to cure", "cure", &skin)) return;
  // A skin already cured, or still raw, is refused before anything is taken out.
  if (skin.record.ESINE == type_fresh_skin_411) {
    show_message(no_need_text);
    return;
  }
  if (skin.record.Prot3 == skin_stage_raw) {
    need_first(action_cure_skin);
    return;
  }
  take_out(skin);
  const float w = skin.record.WT;
  water_and_blade_rows(w);
  const char* activity = action_name(action_cure_skin);
  if (!Kay_Tarvikelista(activity)) {
    give_back(skin);
    return;
  }
  const int roll = skill_check(0, 0, "HIDEWORKING", check_once);
  // Cure time is truncated, not rounded up, and a fixed tool quality of 100 is passed.
  const int minutes = TYOAIKA_mod(static_cast<int>(4.0f * w) + 15, 100, roll);
  show_message(msg("HIDEWORK_CURE_START"));
  show_activity_picture(hidework_picture);
  CraftQualityList tally;
  init_quality_list(&tally, 0);
  ObjectRecord cured = skin.record;
  name_skin(&cured, "Cured", cured.Skill);
  cured.Prot1 = 1;
  cured.ESINE = type_fresh_skin_411;
  set_quality_list_result(&tally, &cured);
  // Graded by the skin's existing quality, not by the roll.
  add_craft_result(&tally, quality_grade(&skin.record));
  if (!spend_time(minutes, activity)) {
    give_back(skin);
    return;
  }
  consume_reserved_ground_items();
  copy_text(tally.done_text, sizeof tally.done_text, msg("HIDEWORK_CURE_DONE"));
  // Example: a 5 lb skin rests int(3.5) = 3 days, which is 4320 minutes, at the player's square.
  tally.preparation_minutes = static_cast<int>(w / 2.0f + 1.0f) * minutes_per_day;
  deliver_craft_results(&tally, delivery_crafting_to_prepare, player_x, player_y);
}

void dehair_skin() {
  SkinInWork skin;
  if (!choose_skin("Select a skin to de-hair", "de-hair", &skin)) return;
  if (skin.record.ESINE == type_fresh_skin_415) {
    show_message(no_need_text);
    return;
  }
  if (skin.record.Prot3 == skin_stage_raw) {
    need_first(action_dehair_skin);
    return;
  }
  take_out(skin);
  const float w = skin.record.WT;
  clear_requirement_lists();
  add_row(req_cutting_weapon, 0, 0, 0);
  // De-hairing needs a blade and a soaking place, but no water by weight.
  add_row(req_soaking_place, 0, 0, 0);
  const char* activity = action_name(action_dehair_skin);
  if (!Kay_Tarvikelista(activity)) {
    give_back(skin);
    return;
  }
  const int roll = skill_check(0, 0, "HIDEWORKING", check_third_kept);
  const int minutes = TYOAIKA_mod(static_cast<int>(3.0f * w) + 5, 100, roll);
  show_activity_picture(hidework_picture);
  if (!spend_time(minutes, activity)) {
    give_back(skin);
    return;
  }
  consume_reserved_ground_items();
  ObjectRecord bare = skin.record;
  name_skin(&bare, "De-haired", bare.Skill);
  // Any nonzero quality value becomes 1. Edge, point, tear and squeeze drop by one but never below
  // 1.
  if (bare.Laatumuuttuja != 0) bare.Laatumuuttuja = 1;
  bare.blunt = static_cast<uint8_t>(bare.blunt / 2);
  bare.warmth = static_cast<uint8_t>(bare.warmth / 2);
  for (uint8_t* p : {&bare.edge, &bare.point, &bare.tear, &bare.squeeze})
    if (*p > 1) --*p;
  bare.Prot3 = skin_stage_soak_next;
  // Clearing Prot2 makes fur_or_leather_object produce leather rather than fur later.
  bare.Prot2 = 0;
  bare.octype = skin_worked;
  bare.ESINE = type_fresh_skin_415;
  const int id = register_object(&bare);
  // The de-haired skin waits on the map as a preparing entry instead of going to the pack.
  const int row = id == 0 ? -1 : add_crdata_entry(entry_preparing, player_x, player_y, id, 1);
  if (row < 0) {
    // No room for the soaking skin on the map: it stays in the pack, unworked.
    give_item(skin.id, 1);
    return;
  }
  // Example: a 5 lb skin is ready 1 + ceil(2.5) = 4 days after the current day.
  crdata[row].Ready_Day = static_cast<uint16_t>(player_record.day_counter + 1 + static_cast<int>(std::ceil(w / 2.0f)));
  show_message(":The skin is now left to soak in the water to make the hair loosen and fall off easily.");
  char line[200];
  std::snprintf(line, sizeof line, "_This process should be complete %s.", ready_time_text(row));
  show_message(line);
}

void tan_skin() {
  SkinInWork skin;
  if (!choose_skin("Select a skin to tan", "tan", &skin)) return;
  ObjectRecord& s = skin.record;
  if (s.Prot3 == skin_stage_raw) {
    need_first(action_tan_skin);
    return;
  }
  // These edits touch only the working copy, which decides the step and feeds the result. A
  // de-haired skin has no fur, and a cured skin restarts at soaking.
  if (s.ESINE == type_fresh_skin_415) s.Prot2 = 0;
  if (s.ESINE == type_fresh_skin_411) s.Prot3 = skin_stage_soak_next;
  const TanningStep* step = step_of(s.Prot3);
  if (!step) {
    show_message(msg("NOT_SUITABLE_ITEM"));
    return;
  }
  take_out(skin);
  const char* activity = action_name(step->action);
  char line[200];
  std::snprintf(line, sizeof line, "#Tanning process now requires you to %s.", lower_copy(activity));
  show_message(line);
  const float w = s.WT;
  tanning_rows(*step, w);
  // A refused requirement list returns the skin before any roll or time is spent.
  if (!Kay_Tarvikelista(activity)) {
    give_back(skin);
    return;
  }
  CraftQualityList tally;
  init_quality_list(&tally, 0);
  set_quality_list_original(&tally, step->grade_gap, &s);
  int roll = 0;
  add_craft_result(&tally, skill_grade(step->practice_mode, &roll));
  const bool softening = step->prefix == nullptr;
  const int base = softening ? ceil_weight(w / 2.0f) * step->minutes_per_lb + step->minutes_plus
                             : ceil_weight(w) * step->minutes_per_lb + step->minutes_plus;
  const int minutes = TYOAIKA_mod(base, 100, roll);
  show_message(step_text(step->start_text));
  show_activity_picture(hidework_picture);
  ObjectRecord result{};
  if (softening) {
    fur_or_leather_object(&result, quality_grade(&s), w, &s);
    set_quality_known(1, &result);
  } else {
    result = s;
    char animal[sizeof s.Skill];
    copy_text(animal, sizeof animal, lower_copy(s.Skill));
    name_skin(&result, step->prefix, animal);
    result.octype = skin_worked;
    result.Prot1 = 0;
    // The next step is found by the stage code one above this one.
    result.Prot3 = static_cast<uint8_t>(step->stage + 1);
    result.ESINE = type_fresh_skin;
    // Example: a 4 lb skin rests ceil(2) × 60 + 30 = 150 minutes before the next step.
    tally.preparation_minutes = ceil_weight(result.WT / 2.0f) * 60 + 30;
    copy_text(tally.ready_text, sizeof tally.ready_text, step_ready_text);
  }
  set_quality_list_result(&tally, &result);
  copy_text(tally.done_text, sizeof tally.done_text, step_text(step->done_text));
  if (!spend_time(minutes, activity)) {
    give_back(skin);
    return;
  }
  consume_reserved_ground_items();
  // Intermediate skins rest at the player's square. Only the finished fur or leather goes to the
  // pack and raises the course event.
  if (!softening) {
    deliver_craft_results(&tally, delivery_crafting_to_prepare, player_x, player_y);
    return;
  }
  deliver_craft_results(&tally, delivery_inventory, 0, 0);
  course_task_event(course_hide_finished);
}

ObjectRecord* fur_or_leather_object(ObjectRecord* out, int grade, float weight, const ObjectRecord* skin) {
  // Builds in the shared template_object, then copies it to out. That template's earlier contents
  // are replaced.
  clear_current_object();
  template_object = *skin;
  ObjectRecord& t = template_object;
  t.TYPE = category_carcass;
  copy_text(t.Skill, sizeof t.Skill, skin->Skill);
  set_quality_grade(grade, &t);
  char name[sizeof t.ocdescr + 16];
  // Keeps the animal part of the name within the Skill field's length.
  constexpr int kind_name_width = sizeof t.Skill - 1;
  // A fur needs both an untouched Prot2 and an animal that has_fur accepts; every other skin
  // becomes leather.
  if (skin->Prot2 != 0 && has_fur(t.Skill)) {
    std::snprintf(name, sizeof name, "%.*s fur", kind_name_width, t.Skill);
    t.ESINE = type_animal_hide;
  } else {
    std::snprintf(name, sizeof name, "%.*s leather", kind_name_width, t.Skill);
    t.ESINE = type_leather;
  }
  copy_text(t.ocdescr, sizeof t.ocdescr, name);
  t.Prot1 = 1;
  t.WT = t.full_weight = weight;
  if (is_winter()) {
    // Example: a price of 10 becomes 15 in winter.
    t.Price *= winter_fur_factor;
    t.PricePerLbs *= winter_fur_factor;
  }
  *out = t;
  return out;
}
