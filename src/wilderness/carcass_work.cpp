// What the hunter makes of a dead animal on the spot: the carcass cut into
// meat and fat, and its skin taken off, and the skin record that the tanner
// and the traders' pelts start from.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/course_events.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/craft_results.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/messages.h"
#include "wilderness/hide_work.h"
#include "wilderness/wilderness.h"
#include "world/culture_codes.h"
#include "world/layers.h"

namespace {
// Work longer than this is cut short to two or three hours of steady work.
constexpr int longest_plain_work = 200;
// Together these make long work last random_below(60) plus 120 minutes.
constexpr int long_work_least = 120;
constexpr int long_work_spread = 60;
constexpr int fat_glyph = 145;
constexpr int fat_fresh_days = 5;
constexpr int fat_per_100_grams = 100;
constexpr int skin_glyph = 57;
constexpr int skin_name_letters = 25;
constexpr int kind_word_only = 1;
// Kaumo hunters skin the small fur animals themselves: the lighter ones count.
constexpr float small_fur_animal_below = 100.0f;
constexpr float fur_season_factor = 1.1f;

void add_row(int code, int ground) {
  clear_requirement();
  current_requirement.code = code;
  current_requirement.ground = static_cast<uint8_t>(ground);
  add_requirement();
}

void carcass_and_knife_rows() {
  clear_requirement_lists();
  add_row(req_carcass, 1);
  add_row(req_knife, 0);
}

// The carcass row the search chose, its creature made the current creature;
// -1 (with the reservations given back) when the row holds no carcass.
int chosen_carcass() {
  // Returns a crdata row. Its range and entry type are checked here before it is used.
  const int row = LoydettyTarvike(req_carcass);
  if (row < 0 || row >= kCrdataRows || crdata[row].TYPE != entry_carcass) {
    restore_collect_backup();
    return -1;
  }
  // The carcass entry's DATA refers to a creature. If no live row can be found for it, the
  // reservations are undone just as they are when the row is not a carcass.
  const int live = live_row_of_reference(crdata[row].DATA);
  if (live < 0) {
    restore_collect_backup();
    return -1;
  }
  current_creature = creature_table[live];
  return row;
}

// Example: 250 minutes is over 200, so it becomes 120 plus a random part below 60. 150 minutes
// stays 150.
int long_work(int minutes) {
  return minutes > longest_plain_work ? random_below(long_work_spread) + long_work_least : minutes;
}

void set_task_sound(const char* name) {
  copy_text(activity_run.task_sound_name, sizeof activity_run.task_sound_name, name);
}

// The carcass and a skinning mark on its square are taken off the map.
void take_off_carcass(int row) {
  CrdataEntry& carcass = crdata[row];
  // Every skinning mark on the carcass's square is cleared before the carcass, and each change is
  // reported.
  for (CrdataEntry& e : crdata) {
    if (e.TYPE != entry_skinning_mark || e.x != carcass.x || e.y != carcass.y) continue;
    e.TYPE = entry_taken_off;
    note_crdata_entry_changed(e);
  }
  carcass.TYPE = entry_taken_off;
  note_crdata_row_changed(row);
}

// Months 10 and above, and 2 and below, count as fur season.
bool in_fur_season(int month) { return month >= 10 || month <= 2; }

bool kaumo_small_fur(const CreatureRecord& c) {
  return has_fur(c.kind_name) && c.Paino < small_fur_animal_below &&
         culture_of_world_cell(player_world_x(), player_world_y()) == culture_kaumolainen;
}
}  // namespace

void cut_carcass() {
  carcass_and_knife_rows();
  // This returns when the required carcass and knife are not there or not chosen. Nothing is
  // reserved at that point, so no backup needs restoring.
  if (!Kay_Tarvikelista("CUT THE CARCASS")) return;
  const int row = chosen_carcass();
  if (row < 0) return;
  // A copy is taken, so the values below stay fixed while time passes in spend_time.
  const CreatureRecord c = current_creature;
  char meat_name[sizeof c.kind_name];
  copy_text(meat_name, sizeof meat_name, creature_name(kCreatureReferenceBase, kind_word_only));
  char line[200];
  std::snprintf(line, sizeof line, "You start to cut the %s carcass...", meat_name);
  show_message(line);
  // Example: Paino 50 and meat_yield 0.4 give ceil(40) = 40 cuts, and the work takes long_work(50)
  // = 50 minutes.
  int cuts = static_cast<int>(std::ceil(c.Paino * c.meat_yield * 2.0f));
  if (cuts < 1) cuts = 1;
  // Example: carcass_factor 2 gives 7 / 2 / 10 = 0.35. A factor of 0 or less gives fat with no
  // weight instead of a division by zero.
  const float fat_weight = c.carcass_factor > 0 ? 7.0f / c.carcass_factor / 10.0f : 0.0f;
  set_task_sound("SLITS");
  // When the time is not spent, the reserved items are given back and nothing is produced.
  if (!spend_time(long_work(cuts + 10), "CUTTING THE CARCASS")) {
    restore_collect_backup();
    return;
  }
  course_task_event(course_carcass_cut);
  if (c.Paino >= c.Keskip && c.body_class == body_deer) course_task_event(course_big_elk);

  ObjectRecord cut;
  meat_cut_object(&cut, meat_name, c.kind_code, 1.0f);
  // The meat record is also stored as template_object.
  template_object = cut;
  give_item(register_object(&cut), cuts);
  std::snprintf(line, sizeof line, "You got %d edible cuts of %s meat plus the fat from the carcass.", cuts, meat_name);
  show_message(line);

  // The fat starts as a copy of the meat record, so any field not overwritten below keeps the
  // meat's value.
  ObjectRecord fat = cut;
  fat.TYPE = category_food;
  fat.SYMBOL = fat_glyph;
  char fat_name[sizeof fat.ocdescr + 8];
  // At most 30 characters of the meat name are used, so the name plus " fat" fits the description.
  std::snprintf(fat_name, sizeof fat_name, "%.30s fat", meat_name);
  copy_text(fat.ocdescr, sizeof fat.ocdescr, fat_name);
  fat.WT = fat.full_weight = fat_weight;
  fat.Price = 1.0f;
  fat.PricePerLbs = 0.0f;
  fat.SPECIAL = sub_food_fat;
  fat.octype = fat_fresh_days;
  fat.use_state = 0;
  fat.blunt = 0;
  fat.edge = fat_per_100_grams;
  fat.point = 0;
  give_item(register_object(&fat), 1);
  take_off_carcass(row);
}

void skin_carcass() {
  carcass_and_knife_rows();
  if (!Kay_Tarvikelista("Skin an animal")) return;
  // tool_usability is read right after the tool dialog, so the value used is the one rated for the
  // chosen knife.
  const int tool_quality = tool_usability;
  CraftQualityList tally;
  init_quality_list(&tally, 1);
  const int row = chosen_carcass();
  if (row < 0) return;
  if (current_creature.body_class == body_person) {
    restore_collect_backup();
    show_message("!Skinning a human is too crude and difficult to do!");
    return;
  }
  // When the carcass is already skinned, the reservations are released before returning.
  if (carcass_ready(row)) {
    restore_collect_backup();
    show_message("!The carcass is already skinned!");
    return;
  }
  // Example: Paino 60 gives 60 / 2 + 20 = 50 minutes. That time is then scaled by the tool's
  // usability percentage.
  int minutes = long_work(static_cast<int>(current_creature.Paino / 2.0f + 20.0f));
  const int roll = skill_check(0, 0, "HIDEWORKING", 2);
  const int grade = craftquality(skill_value(-1, "HIDEWORKING"), roll);
  minutes = work_time_by_percent(minutes, tool_quality);
  add_craft_result(&tally, grade);
  ObjectRecord skin;
  // The skin is built and graded before the time is spent, and it is delivered only when
  // spend_time succeeds.
  skin_object(&skin, grade, &current_creature);
  set_quality_list_result(&tally, &skin);
  set_task_sound("SLITS");
  if (!spend_time(minutes, "SKINNING THE CARCASS")) {
    restore_collect_backup();
    return;
  }
  // The skinning mark is stored in the carcass entry's Extra field.
  crdata[row].Extra = entry_skinning_mark;
  deliver_craft_results(&tally, delivery_inventory, 0, 0);
  if (kaumo_small_fur(current_creature)) course_task_event(course_kaumo_fur);
}

ObjectRecord* skin_object(ObjectRecord* out, int grade, const CreatureRecord* creature) {
  clear_object_record(out);
  char animal[skin_name_letters + 1];
  // Both the name and the Skill field come from current_creature's kind name, cut to 25 letters. A
  // wolf gives "wolf-skin".
  copy_text(animal, sizeof animal, current_creature.kind_name);
  char name[sizeof out->ocdescr + 8];
  std::snprintf(name, sizeof name, "%s-skin", animal);
  copy_text(out->ocdescr, sizeof out->ocdescr, name);
  copy_text(out->Skill, sizeof out->Skill, animal);
  out->TYPE = category_carcass;
  out->ESINE = type_fresh_skin;
  out->SYMBOL = skin_glyph;
  // The hide keeps the animal's own protection, blunt, edge, point, tear,
  // squeeze and warmth, as the body's list orders them.
  const uint8_t* p = creature->natural_protection;
  // The list is read out of order: index 0 blunt, 1 squeeze, 2 edge, 3 tear, 4 point and 6 warmth.
  // Index 5 is not used.
  out->blunt = p[0];
  out->edge = p[2];
  out->point = p[4];
  out->tear = p[3];
  out->squeeze = p[1];
  out->warmth = p[6];
  out->Prot1 = 0;
  // Grades above 5 are stored as 5.
  set_quality_grade(grade > 5 ? 5 : grade, out);
  set_quality_known(1, out);
  const int fur = has_fur(creature->kind_name);
  out->Prot2 = static_cast<uint8_t>(fur);
  out->Prot3 = skin_stage_raw;
  out->octype = skin_fresh;
  // The hide weight comes from 7 / carcass_factor, which is ten times the fat weight used in
  // cut_carcass, adjusted by skinning_grade_factor for the grade.
  const float hide = creature->carcass_factor > 0 ? 7.0f / creature->carcass_factor : 0.0f;
  out->WT = out->full_weight = skinning_grade_factor(grade, hide);
  out->Price = skin_value_factor(creature->kind_name);
  if (fur && in_fur_season(player_record.month)) out->Price *= fur_season_factor;
  out->SPECIAL = 0;
  out->use_state = creature->body_class;
  // A zero weight gives a price per pound of 0 rather than a division by zero.
  out->PricePerLbs = out->WT > 0 ? out->Price / out->WT : 0.0f;
  return out;
}
