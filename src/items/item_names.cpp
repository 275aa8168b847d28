// The names of things as the player reads them, built when shown from the
// object's record: quality word, spoiled prefix, plant parts, plural, measure
// and vessel. Names are always lower case.
#include <cstdio>
#include <cstring>

#include "core/object_codes.h"
#include "core/objects.h"
#include "core/scratch.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "items/items.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"

namespace {

// At this octype the prefix becomes "Rotten " for carcasses or "Spoiled " otherwise, and it
// replaces any quality word.
constexpr uint8_t spoiled_freshness = 255;
// Only un_id values from here up to flora_unique_name_rows name a plant by its own flora name.
constexpr uint8_t unidentified_plant_min = 2;

// Either no-quality flag hides the quality word. flag_no_plant_description forces un_id to 1 so no
// flora name is used. flag_second_name uses the plant's Skill text and "berry". flag_name_vessel
// names the vessel's record instead.
enum : int {
  flag_count = 0x01,
  flag_no_quality = 0x02,
  flag_no_quality_too = 0x04,
  flag_no_plant_description = 0x08,
  flag_second_name = 0x10,
  flag_name_vessel = 0x20,
};

// The first row matching the record's category wins; the -1 row is last and catches all others.
// Words are indexed by grade minus one.
struct QualityRow {
  int category;  // -1 any other category
  const char* words[5];
};

// clang-format off
constexpr QualityRow quality_rows[] = {
    {category_weapon,    {"crude",  "rough",    "decent", "fine",  "masterwork"}},
    {category_clothing,  {"crude",  "rough",    "decent", "fine",  "masterwork"}},
    {category_container, {"leaky",  "rough",    "decent", "fine",  "beautiful"}},
    {category_food,      {"awful",  "bland",    "decent", "tasty", "delicious"}},
    {category_carcass,   {"ragged", "harsh",    "decent", "fine",  "superior"}},
    {-1,                 {"poor",   "inferior", "decent", "fine",  "perfect"}},
};
// Missiles are named by their own row whatever their category.
constexpr const char* arrow_quality_words[5] = {"curved", "rough", "decent", "fine", "superior"};

// by_count parts take the singular word for a count of 1 or less; plural parts always use the
// plural word, as in "berries".
enum class PartForm { plural, by_count };
struct PlantPartRow {
  int type_code;
  const char* singular;
  const char* plural;
  PartForm form;
};
constexpr PlantPartRow plant_part_rows[] = {
    {type_flour,            "flour",    "flour",     PartForm::plural},
    {type_plant,            "grass",    "grasses",   PartForm::by_count},
    {type_berries,          "berry",    "berries",   PartForm::plural},
    {type_pods,             "bean",     "beans",     PartForm::plural},
    {type_root_vegetables,  "root",     "roots",     PartForm::by_count},
    {type_seeds,            "seed",     "seeds",     PartForm::plural},
    {type_grains,           "grain",    "grains",    PartForm::plural},
    {type_herbs,            "leaf",     "leaves",    PartForm::plural},
    {type_flowers,          "flower",   "flowers",   PartForm::plural},
    {type_grain_plant,      "cereal",   "cereals",   PartForm::by_count},
    {type_mushrooms,        "mushroom", "mushrooms", PartForm::by_count},
};

struct MeasureRow {
  int measure;
  const char* singular;
  const char* plural;
};
constexpr MeasureRow measure_rows[] = {
    {1, "fistful", "fistfuls"},
    {2, "pinch",   "pinches"},
    {3, "bunch",   "bunches"},
};
// clang-format on

// The record plant_item_name fills and item_name(-1, ...) names.
ObjectRecord plant_scratch;

// Id -1 names the copy in plant_scratch. With flag_name_vessel and a vessel present, the vessel's
// record replaces the item's own.
const ObjectRecord& record_of(ObjectRecord* out, int id, int flags) {
  if (id == -1) {
    *out = plant_scratch;
  } else {
    get_object_record(out, id);
  }
  if ((flags & flag_name_vessel) && out->Sailio != 0) get_object_record(out, out->Sailio);
  return *out;
}

// Copies as much as fits in the scratch buffer, one letter at a time through lower_letter.
char* lower_scratch(const char* text) {
  char* out = scratch_text();
  std::size_t i = 0;
  for (; text[i] && i + 1 < scratch_text_size; ++i) out[i] = lower_letter(text[i]);
  out[i] = 0;
  return out;
}

// Berry plants are checked first, then the part table by ESINE; anything else is a plant or a
// fruit by category.
const char* plant_part_word(const ObjectRecord& r, int count, int flags) {
  bool single = count <= 1;
  if (r.ESINE == type_berries && r.TYPE == category_plant) {
    if (flags & flag_second_name) return "berry";
    return single ? "berry shrub" : "berry shrubs";
  }
  for (const PlantPartRow& row : plant_part_rows) {
    if (row.type_code != r.ESINE) continue;
    return row.form == PartForm::by_count && single ? row.singular : row.plural;
  }
  if (r.TYPE == category_plant) return single ? "plant" : "plants";
  return single ? "fruit" : "fruits";
}

}  // namespace

// The grade is clamped to 1..5, so grade 0 reads as index 0 and grade 7 as index 4.
const char* quality_adjective(const ObjectRecord* record, int grade) {
  int index = grade - 1;
  if (index < 0) index = 0;
  if (index > 4) index = 4;
  if (record->SPECIAL == sub_missile) return arrow_quality_words[index];
  for (const QualityRow& row : quality_rows) {
    if (row.category == record->TYPE || row.category == -1) return row.words[index];
  }
  return "";
}

int is_plant_item(const ObjectRecord* record) {
  if (record->TYPE == category_plant) return 1;
  switch (record->ESINE) {
    case type_flour:
    case type_plant:
    case type_berries:
    case type_pods:
    case type_root_vegetables:
    case type_seeds:
    case type_grains:
    case type_herbs:
    case type_flowers:
    case type_grain_plant:
    case type_mushrooms:
      return 1;
    default:
      return 0;
  }
}

namespace {
// "block of wood" counts its blocks, not its wood: the word before " of " is
// the one made plural, unless the name carries its own plural.
void make_name_plural(char* name, std::size_t size) {
  // Names without " of ", or with a '/', are made plural whole.
  const char* of = std::strstr(name, " of ");
  if (!of || std::strchr(name, '/')) {
    copy_text(name, size, plural_of(name));
    return;
  }
  char head[128];
  copy_text(head, sizeof head, name);
  // The head is cut at " of ", or at 127 characters when that is nearer.
  head[of - name < static_cast<std::ptrdiff_t>(sizeof head) ? of - name : sizeof head - 1] = '\0';
  char whole[256];
  std::snprintf(whole, sizeof whole, "%s%s", plural_of(head), of);
  copy_text(name, size, whole);
}
}  // namespace

// An unknown quality counts as grade 3, and grade 3 ("decent") is never printed. Example: a known
// grade-5 weapon counted twice reads "masterwork " plus the plural name. Plants, water and milk
// carry no quality word. The result is lower-cased, so "Spoiled " ends as "spoiled ".
const char* item_name(int object_id, int count, int flags) {
  ObjectRecord r;
  record_of(&r, object_id, flags);
  char prefix[64] = "";
  int grade = quality_known(&r) ? quality_grade(&r) : 3;
  bool no_quality = r.TYPE == category_plant || r.ESINE == type_water || r.ESINE == type_milk ||
                    (flags & (flag_no_quality | flag_no_quality_too)) || grade == 3;
  if (!no_quality) std::snprintf(prefix, sizeof prefix, "%s ", quality_adjective(&r, grade));
  if (r.octype == spoiled_freshness)
    copy_text(prefix, sizeof prefix, r.TYPE == category_carcass ? "Rotten " : "Spoiled ");

  char name[sizeof r.ocdescr + 8];
  copy_text(name, sizeof name, r.ocdescr);
  if (count > 1) make_name_plural(name, sizeof name);
  // Liquids held in a vessel are named plainly, without their record's description.
  if (r.Sailio != 0 && r.ESINE == type_water) copy_text(name, sizeof name, "water");
  if (r.Sailio != 0 && r.ESINE == type_milk) copy_text(name, sizeof name, "milk");

  char base[128];
  copy_text(base, sizeof base, name);
  if (is_plant_item(&r)) {
    int n = (flags & flag_no_plant_description) ? 1 : r.un_id;
    if ((flags & flag_second_name) && r.TYPE == category_plant) copy_text(base, sizeof base, r.Skill);
    // The byte comes from saved objects: only a row inside the table names a plant.
    if (n >= unidentified_plant_min && n < flora_unique_name_rows) {
      // Example: a flora name followed by "berries" for several berries, or by "root" for a single
      // root.
      std::snprintf(base, sizeof base, "%s %s", flora_unique_names[n], plant_part_word(r, count, flags));
    }
  }
  char whole[256];
  std::snprintf(whole, sizeof whole, "%s%s", prefix, base);
  return lower_scratch(whole);
}

// Contents in a vessel read "vessel of contents", with the contents named for one. Otherwise a
// measure row wraps the name, e.g. "pinches of salt". flag_count then adds the number, e.g. "3
// pinches of salt".
const char* item_name_count(int object_id, int count, int flags) {
  ObjectRecord r;
  record_of(&r, object_id, flags);
  char text[512];
  copy_text(text, sizeof text, item_name(object_id, count, flags));
  if (r.Sailio != 0) {
    char vessel[256];
    copy_text(vessel, sizeof vessel, item_name(r.Sailio, count, flags));
    std::snprintf(text, sizeof text, "%s of %s", vessel, item_name(object_id, 1, flags));
  } else {
    for (const MeasureRow& row : measure_rows) {
      if (row.measure != r.measure) continue;
      char named[256];
      copy_text(named, sizeof named, text);
      std::snprintf(text, sizeof text, "%s of %s", count <= 1 ? row.singular : row.plural, named);
    }
  }
  if ((flags & flag_count) && count > 1) {
    char named[512];
    copy_text(named, sizeof named, text);
    std::snprintf(text, sizeof text, "%d %.480s", count, named);
  }
  return lower_scratch(text);
}

// Counts above 1 keep their number; one item is given the indefinite phrase instead.
const char* item_count_phrase(int object_id, int count) {
  const char* named = item_name_count(object_id, count, flag_count);
  if (count > 1) return named;
  char* out = scratch_text();
  copy_text(out, scratch_text_size, indefinite_item_phrase(named));
  return out;
}

// Non-plants give "" and plants without a herblore row give "unknown". The name is built from a
// copy put in plant_scratch.
const char* plant_item_name(const ObjectRecord* record) {
  if (!is_plant_item(record)) return "";
  if (find_herblore_row(record) < 0) return "unknown";
  plant_scratch = *record;
  return item_name(-1, 1, flag_second_name + flag_no_quality);
}

const char* record_name_without_quality(const ObjectRecord* record) {
  plant_scratch = *record;
  return item_name(-1, 1, flag_no_quality_too);
}

// The base is the price per pound times the weight, or the flat Price when no per-pound price is
// set. Grades outside 1..5 count as 3 (factor 1). Example: 2 per lb, 10 lbs, grade 5 gives 30.
float object_trade_value(const ObjectRecord* record) {
  float base = record->PricePerLbs != 0 ? record->PricePerLbs * record->WT : record->Price;
  constexpr float grade_factors[6] = {1.0f, 0.25f, 0.5f, 1.0f, 1.25f, 1.5f};
  int grade = quality_grade(record);
  if (grade < 1 || grade > 5) grade = 3;
  return base * grade_factors[grade];
}
