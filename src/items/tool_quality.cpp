// How good the chosen equipment is: the suitability of each tool for the job
// and its grade give a usability and a grade limit; the grades of the used
// materials, weighed by weight or counted, give a material grade limit. Also
// what a made thing takes from its materials: the word for its name, the
// record of a garment sewn from hides, the material of a garment to repair.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/object_codes.h"
#include "core/objects.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/words.h"

// Tools and materials chosen for a job are rated from the shared requirement_list and
// used_item_list, and the results go into tool_usability, tool_grade and material_grade. Those
// start at 100, 5 and 5. rate_chosen_tools turns each tool's suitability percent into a handiness
// of 1 to 5, remarks on poor fits, and averages usability and grade limit over the chosen tools.
// rate_materials averages material grades by weight and by count. The remaining functions give a
// made item's naming word, the combined record of a hide garment, and the leather and fur flags of
// a garment to repair.
uint8_t tool_usability = 100;
uint8_t tool_grade = 5;
uint8_t material_grade = 5;
// Both repair flags are reset and set by repair_material_flags.
int repair_leather_flag = 0;
int repair_fur_flag = 0;

namespace {

// Suitability of the six axes (type codes 100..105) for an axe class, and of
// anything else.
struct AxeSuitability {
  int tool_class;
  int by_axe[6];  // broad, carving, woodsman's, stone, splitting, hand
  // This value is used when the chosen item's type lies outside the six axe codes.
  int other;
};
// clang-format off
constexpr AxeSuitability axe_suitability[] = {
    //  class               broad carv wood stone split hand  other
    {req_axe,             {40,  70,  60,  20,  45,  100}, 10},
    {req_broad_axe,       {100, 70,  40,  20,  35,  60},  50},
    {req_carving_axe,     {60,  100, 40,  30,  55,  70},  50},
    {req_woodsmans_axe,   {50,  40,  100, 35,  65,  80},  30},
    {req_stone_axe,       {50,  50,  50,  100, 50,  50},  50},
    {req_splitting_axe,   {80,  70,  90,  5,   100, 50},  50},
    {req_handaxe,         {40,  70,  60,  20,  45,  100}, 10},
};
// clang-format on

constexpr const char* handiness_words[] = {"",         "a very unhandy", "an awkward", "a tolerable", "a satisfactory",
                                           "the right"};

// This is a ceiling for positive operands, for example ceil_div(7, 2) = 4.
int ceil_div(int a, int b) { return (a + b - 1) / b; }
int clamp_grade(int g) { return g < 1 ? 1 : g > 5 ? 5 : g; }

// Each entry records a tool already seen in this rating, so a repeat gets a short remark or none.
struct RemarkedTool {
  int object_id;
  int handiness;
  int grade;
};

// The remark on one tool, or "" when none is due.
void tool_remark(char* out, std::size_t size, int object_id, int h, int g, bool again) {
  ObjectRecord r;
  get_object_record(&r, object_id);
  char quality[100];
  copy_text(quality, sizeof quality, quality_adjective(&r, g));
  char name[200];
  copy_text(name, sizeof name, item_name(object_id, 1, 4));
  // A tool met on an earlier row gets the short one-step sentence instead.
  if (again) {
    std::snprintf(out, size, "For one step that %s is %s tool.", name, handiness_words[h]);
    return;
  }
  std::snprintf(out, size, "%s is %s tool here", with_the(name), handiness_words[h]);
  char tail[200] = ".";
  // Grade 3 adds nothing, so the tail stays ".". Good or poor grades add a clause that either
  // agrees or contrasts with the handiness.
  if (h >= 3 && g <= 2) std::snprintf(tail, sizeof tail, " but suffers from %s quality.", quality);
  if (h >= 3 && g >= 4) std::snprintf(tail, sizeof tail, " and its %s quality certainly helps.", quality);
  if (h <= 2 && g <= 2) std::snprintf(tail, sizeof tail, " and, what is worse, of %s quality.", quality);
  if (h <= 2 && g >= 4) std::snprintf(tail, sizeof tail, " even though its %s quality counts.", quality);
  append_text(out, size, tail);
}

}  // namespace

// Values outside 1..5 give the empty word.
const char* handiness_word(int handiness) { return handiness >= 1 && handiness <= 5 ? handiness_words[handiness] : ""; }

int tool_suitability(int tool_class, ObjectRecord item) {
  // For an axe class, an axe item gets its table value by type code. For example,
  // req_splitting_axe with a woodsman's axe gives 90, while a non-axe item gets 50.
  for (const AxeSuitability& row : axe_suitability) {
    if (row.tool_class != tool_class) continue;
    if (item.ESINE >= type_broad_axe && item.ESINE <= type_handaxe) return row.by_axe[item.ESINE - type_broad_axe];
    return row.other;
  }
  // Classes 0 and cutting-weapon-or-hand accept anything at 100. The default compares the item's
  // type code with the class code itself.
  switch (tool_class) {
    case 0:
    case req_cutting_weapon_or_hand:
      return 100;
    case req_small_knife:
      return item.ESINE == type_small_knife ? 100 : 60;
    case req_flail:
      return item.ESINE == type_flail ? 100 : 50;
    case req_shovel:
      return item.ESINE == type_shovel || item.ESINE == type_shovel_310 ? 100 : 30;
    default:
      return item.ESINE == tool_class ? 100 : 50;
  }
}

int row_tool_suitability(int row) {
  // Invalid rows, empty rows and rows needing no tool count as fully suitable. A tool row with
  // nothing chosen gets 40.
  if (row < 0 || row >= requirement_rows) return 100;
  const RequirementRow& r = requirement_list[row];
  if (r.code == 0 || r.tool_class == 0) return 100;
  if (r.chosen == 0) return 40;
  ObjectRecord item;
  get_object_record(&item, r.chosen);
  return tool_suitability(r.tool_class, item);
}

int chosen_tool_grade(int row) {
  if (row < 0 || row >= requirement_rows) return 0;
  const RequirementRow& r = requirement_list[row];
  // Removed or empty rows grade 0.
  if (r.code == 0 || r.chosen == 0 || r.remove) return 0;
  ObjectRecord item;
  get_object_record(&item, r.chosen);
  return quality_grade(&item);
}

int rate_chosen_tools() {
  RemarkedTool remembered[10] = {};
  int remembered_count = 0;
  int k = 0, usability_sum = 0, grade_sum = 0;
  // The scan ends at the first empty row.
  for (int i = 0; i < requirement_rows && requirement_list[i].code != 0; ++i) {
    const RequirementRow& r = requirement_list[i];
    if (r.chosen == 0 || r.remove) continue;
    const int s = row_tool_suitability(i);
    // Suitability maps to handiness by steps of 20: 60 gives 3, 100 gives 5, 5 gives 1, and 0 is
    // raised to 1.
    const int h = clamp_grade(ceil_div(s, 20));
    const int g = chosen_tool_grade(i);
    ++k;
    if (debug_messages_on) {
      char line[200];
      std::snprintf(line, sizeof line, "%s k\xE4tevyys: %d%% = %d  laatu: %d", item_name(r.chosen, 1, 0), s, h, g);
      debug_message(line);
    }
    // again means the same object appeared on an earlier row. same also needs equal handiness and
    // grade, and then no remark is made.
    bool again = false, same = false;
    for (int t = 0; t < remembered_count; ++t) {
      if (remembered[t].object_id != r.chosen) continue;
      again = true;
      if (remembered[t].handiness == h && remembered[t].grade == g) same = true;
    }
    // The right tool of grade 3 or better needs no remark.
    const bool right_and_good = h == 5 && g >= 3;
    // Only ten tools are remembered. Further ones keep overwriting entry 9.
    remembered[remembered_count < 10 ? remembered_count++ : 9] = {r.chosen, h, g};
    if (!right_and_good && !same) {
      char remark[400];
      tool_remark(remark, sizeof remark, r.chosen, h, g, again);
      show_message3("!", remark, "");
    }
    // Each grade above 3 adds 10 percent and each grade below takes 10, with a floor of 5. For
    // example, s=60 and g=1 give 40, while s=20 and g=1 give 0, raised to 5.
    const int u = s + (g - 3) * 10;
    usability_sum += u < 5 ? 5 : u;
    // The grade limit is g+h-3 clamped to 1..5. For example, g=4 and h=5 give 6, which becomes 5.
    grade_sum += clamp_grade(g + h - 3);
  }
  // With no chosen tools, the three globals keep their earlier values.
  if (k > 0) {
    tool_usability = static_cast<uint8_t>(ceil_div(usability_sum, k));
    tool_grade = static_cast<uint8_t>(ceil_div(grade_sum, k));
  }
  if (debug_messages_on) {
    char line[100];
    std::snprintf(line, sizeof line, "use: %d%% maxqua: %d", tool_usability, tool_grade);
    debug_message(line);
  }
  return tool_usability;
}

void rate_materials() {
  float weight_sum = 0, weighted = 0;
  int n = 0, count_sum = 0;
  for (int i = 0; i < requirement_rows; ++i) {
    const RequirementRow& r = used_item_list[i];
    // The first empty row, row with nothing chosen, or noquality row ends the scan. Later rows are
    // not read.
    if (r.code == 0 || r.chosen == 0 || r.noquality) break;
    ObjectRecord item;
    get_object_record(&item, r.chosen);
    const int g = quality_grade(&item);
    // A row with a weight adds its grade weighted by that weight. Otherwise a row with a count
    // adds its grade once. A row with neither is skipped.
    if (r.weight != 0) {
      weight_sum += r.weight;
      weighted += static_cast<float>(g) * r.weight;
    } else if (r.count != 0) {
      ++n;
      count_sum += g;
    }
  }
  int grades = 0, total = 0;
  if (weight_sum != 0) {
    // The weighted average is rounded down and a result of 0 is raised to 1. For example, grade 2
    // at weight 3 and grade 5 at weight 1 give 11/4 = 2.75, which becomes 2.
    const int w = static_cast<int>(std::floor(weighted / weight_sum));
    total += w == 0 ? 1 : w;
    ++grades;
  }
  if (n != 0) {
    const int c = ceil_div(count_sum, n);
    total += c == 0 ? 1 : c;
    ++grades;
  }
  // The two averages combine by ceiling: 2 and 5 give 4. With no graded rows the grade is 5.
  const int grade = grades == 0 ? 5 : ceil_div(total, grades);
  material_grade = static_cast<uint8_t>(grade == 0 ? 1 : grade);
}

// The word lives in a static buffer that the next call overwrites. It is the plant name by
// default, the full lower-cased name for raw fish or naming_full_name, and the name's last word
// for naming_last_word.
const char* material_name_for_naming(int mode, ObjectRecord item) {
  static char word[100];
  const int id = register_object(&item);
  char full[100];
  copy_text(full, sizeof full, lower_copy(item_name(id, 1, 4)));
  copy_text(word, sizeof word, plant_item_name(&item));
  if (item.ESINE == type_raw_fish || mode == naming_full_name) copy_text(word, sizeof word, full);
  if (mode == naming_last_word) copy_text(word, sizeof word, last_word(full));
  return word;
}

// The result starts from base when base has a description. keep also counts base's protection
// values as one part of the averages. Each hide or leather row adds its row weight, or the item's
// WT, times its count.
void combine_clothing_materials(ObjectRecord* out, int keep, const ObjectRecord* base) {
  float total = 0;
  int parts = 0;
  bool have_record = false;
  int sums[6] = {};
  auto bytes = [](ObjectRecord& r) {
    return std::array<uint8_t*, 6>{&r.blunt, &r.edge, &r.point, &r.tear, &r.squeeze, &r.warmth};
  };
  if (base && base->ocdescr[0]) {
    *out = *base;
    have_record = true;
    if (keep) {
      parts = 1;
      const auto b = bytes(*out);
      for (int k = 0; k < 6; ++k) sums[k] = *b[k];
    }
  }
  for (const RequirementRow& r : used_item_list) {
    if ((r.code != req_animal_hide && r.code != req_leather) || r.chosen == 0) continue;
    ObjectRecord m;
    get_object_record(&m, r.chosen);
    const float mass = (r.weight != 0 ? r.weight : m.WT) * static_cast<float>(r.count);
    if (!have_record) {
      *out = m;
      have_record = true;
    }
    // The material becomes "mixed" when a different one brings at least a fifth of the mass so
    // far. A row of at least 1.6 times that mass replaces it with its own. For example, masses 2
    // then 1 of another material give "mixed".
    if (std::strncmp(out->Skill, m.Skill, sizeof m.Skill) != 0 && mass >= total / 5)
      copy_text(out->Skill, sizeof out->Skill, "mixed");
    if (mass >= total * 1.6f) copy_text(out->Skill, sizeof out->Skill, m.Skill);
    total += mass;
    ++parts;
    const auto b = bytes(m);
    for (int k = 0; k < 6; ++k) sums[k] += *b[k];
  }
  // Weight is the hide mass alone, even when a base record was copied.
  out->WT = out->full_weight = total;
  if (std::strcmp(out->Skill, "tuntematon") == 0) copy_text(out->Skill, sizeof out->Skill, "mixed");
  const auto b = bytes(*out);
  // Each of the six protection values is the ceiling average over parts, so 3 and 4 give 4.
  for (int k = 0; k < 6; ++k) *b[k] = static_cast<uint8_t>(parts > 0 ? ceil_div(sums[k], parts) : sums[k]);
}

void repair_material_flags(int object_id) {
  repair_leather_flag = repair_fur_flag = 0;
  ObjectRecord r;
  get_object_record(&r, object_id);
  if (r.TYPE != category_clothing) return;
  // The trailing spaces make the words match only when more of the name follows them.
  const char* name = upper_copy(r.ocdescr);
  if (std::strstr(name, "LEATHER ")) repair_leather_flag = 1;
  if (std::strstr(name, "FUR ")) repair_fur_flag = 1;
}
