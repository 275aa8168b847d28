// What a food is worth to an eater: energy and grams from the composition
// bytes, defaults for records that carry none, the price by composition, each
// body's energy capacity and the raw cut that butchering yields.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/creature_predicates.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "screen/logs.h"

namespace {

// Grams per 100 g of each nutrient. The liquid is a percentage of the weight.
struct Composition {
  int carbohydrate;
  int fat;
  int protein;
  int liquid;
};

// Defaults of a record without composition, by its (working) type code.
struct TypeDefault {
  int type_code;
  Composition values;
};
// clang-format off
constexpr TypeDefault type_defaults[] = {
    {type_water,     {0, 0, 0, 100}},
    {type_flour,     {55, 2, 9, 0}},
    {type_milk,      {5, 4, 3, 70}},
    {type_berries,   {7, 0, 0, 70}},
    {type_seeds,     {1, 0, 0, 0}},
    {type_herbs,     {1, 0, 0, 0}},
    {type_flowers,   {1, 0, 0, 0}},
    {type_mushrooms, {3, 1, 2, 0}},
};

// Meat kinds by keywords of the upper-cased name; the first row that matches decides.
struct MeatKind {
  const char* keywords;  // pieces each ended by '*'
  Composition values;
};
// Rows are tried in order, so the " CUT*" catch-all comes last and only matches names no earlier
// row claims.
constexpr MeatKind meat_kinds[] = {
    {"PIG*SOW*BOAR*",   {0, 3, 21, 0}},
    {"ELK*STAG*",       {0, 3, 21, 0}},
    {"SHEEP*RAM*",      {0, 12, 19, 0}},
    {"COW*BULL*",       {0, 3, 21, 0}},
    {"DEER*",           {0, 5, 22, 0}},
    {"BEAR*",           {0, 3, 21, 0}},
    {"HARE*",           {0, 3, 21, 0}},
    {"GROUSE*",         {5, 2, 1, 0}},
    {"SALMON*TROUT*",   {0, 7, 11, 0}},
    {"BREAM*",          {0, 3, 17, 0}},
    {"LAVARET*",        {0, 3, 17, 0}},
    {"RYE BREAD*",      {41, 1, 7, 0}},
    {"FAT*",            {5, 2, 1, 0}},
    {" CUT*",           {0, 3, 21, 0}},
};
// clang-format on
constexpr Composition unknown_meat = {5, 2, 1, 0};
// One past the last row: meat_kind_by_name's answer when nothing matched.
constexpr int meat_kind_none = static_cast<int>(sizeof meat_kinds / sizeof meat_kinds[0]);

constexpr int meat_cut_glyph = 145;
constexpr int meat_cut_fresh_days = 3;
// An animal's energy capacity per unit of Paino: Paino 40 gives 1400, doubled to 2800 for a meat
// eater.
constexpr float animal_energy_per_lb = 35.0f;
constexpr int person_max_energy = 5000;
// creature_energy_cap holds every capacity to this limit.
constexpr int creature_energy_limit = 32767;

int sum(const Composition& c) { return c.carbohydrate + c.fat + c.protein + c.liquid; }

// Words in the name override the record's type. They are checked in turn, so a name holding both
// "water" and "milk" is taken as milk.
int working_type(const ObjectRecord* record) {
  int type = record->ESINE;
  if (std::strstr(record->ocdescr, "berries")) type = type_berries;
  if (std::strstr(record->ocdescr, "water")) type = type_water;
  if (std::strstr(record->ocdescr, "milk")) type = type_milk;
  return type;
}

// Carbohydrate, fat and protein come from the row. The caller's liquid is kept unless the row has
// one. A type with no row leaves the composition unchanged.
Composition default_by_type(int type, Composition c) {
  for (const TypeDefault& row : type_defaults) {
    if (row.type_code != type) continue;
    c.carbohydrate = row.values.carbohydrate;
    c.fat = row.values.fat;
    c.protein = row.values.protein;
    // Only water, milk and berries bring a liquid of their own.
    if (row.values.liquid) c.liquid = row.values.liquid;
    return c;
  }
  return c;
}

// Grams of a per-100-g figure in an item: formed in single precision, truncated.
int grams_in(int per_100g, float weight) { return static_cast<int>(static_cast<float>(per_100g * 5) * weight); }

}  // namespace

// The name is copied into a 64-byte buffer first, so longer names are cut before the keywords are
// searched.
int meat_kind_by_name(const char* upper_name) {
  char name[64];
  copy_text(name, sizeof name, upper_name);
  for (int kind = 0; kind < meat_kind_none; ++kind) {
    if (contains_any_of(meat_kinds[kind].keywords, name)) return kind;
  }
  return meat_kind_none;
}

// Takes the composition from the record's bytes, which water and milk ignore, then from the type
// defaults, then from the meat table by name. The result is written back into the record, so later
// calls find it there. Flour gives 55·4 + 2·9 + 9·4 = 274 kcal per 100 g, 1370 per unit of WT, and
// 2740 for WT 2.
NutritionValues* ravinto(NutritionValues* out, ObjectRecord* record) {
  Composition c = {0, 0, 0, 0};
  if (record->ESINE != type_water && record->ESINE != type_milk) {
    c = {record->blunt, record->edge, record->point, record->Neste};
  }
  if (sum(c) == 0) c = default_by_type(working_type(record), c);
  // The meat table sets only carbohydrate, fat and protein, so the liquid already found is kept.
  if (sum(c) == 0) {
    char name[sizeof record->ocdescr + 1];
    copy_text(name, sizeof name, record->ocdescr);
    int kind = meat_kind_by_name(upper_in_place(name));
    const Composition& meat = kind < meat_kind_none ? meat_kinds[kind].values : unknown_meat;
    c.carbohydrate = meat.carbohydrate;
    c.fat = meat.fat;
    c.protein = meat.protein;
  }
  // Stored back as single bytes, so any value over 255 wraps.
  record->blunt = static_cast<uint8_t>(c.carbohydrate);
  record->edge = static_cast<uint8_t>(c.fat);
  record->point = static_cast<uint8_t>(c.protein);
  record->Neste = static_cast<uint8_t>(c.liquid);

  NutritionValues& v = *out;
  v.kcal_100g = 4 * c.carbohydrate + 9 * c.fat + 4 * c.protein;
  v.kcal_lb = 5 * v.kcal_100g;
  // Rounded up, so any item with nonzero energy and weight is worth at least 1 kcal.
  v.kcal_item = static_cast<int32_t>(std::ceil(static_cast<float>(v.kcal_lb) * record->WT));
  v.carbohydrate = c.carbohydrate;
  v.fat = c.fat;
  v.protein = c.protein;
  v.liquid_percent = c.liquid;
  v.carbohydrate_g = grams_in(c.carbohydrate, record->WT);
  v.fat_g = grams_in(c.fat, record->WT);
  v.protein_g = grams_in(c.protein, record->WT);
  v.liquid_g = grams_in(c.liquid, record->WT);

  char line[256];
  std::snprintf(
      line, sizeof line, "ravinto(%.40s) : Hi,Ra,Pr: %d,%d,%d Neste: %d  kcal/100g: %d  kcal/lbs: %d  kcal/esine: %d",
      record->ocdescr, v.carbohydrate, v.fat, v.protein, v.liquid_percent, v.kcal_100g, v.kcal_lb, v.kcal_item);
  debug_log("eat", line);
  return out;
}

// Price per unit of weight: the squirrel skin factor / 200 for each gram of carbohydrate, fat and
// protein per 100 g. Liquid adds nothing.
float food_value(const ObjectRecord* record) {
  return skin_value_factor("SQUIRREL") / 100.0f / 2.0f *
         static_cast<float>(record->blunt + record->edge + record->point);
}

int max_energy(int who) {
  if (who == -1) return person_max_energy;
  // A number that is not a live creature row gets the person's capacity.
  if (who < 0 || who >= kLiveCreatureRows) return person_max_energy;
  if (!is_animal(who)) return person_max_energy;
  int most = static_cast<int>(animal_energy_per_lb * creature_table[who].Paino);
  if (is_meat_eater(who)) most *= 2;
  return most;
}

int creature_energy_cap(int who) {
  int most = max_energy(who);
  return most < creature_energy_limit ? most : creature_energy_limit;
}

// Built in the shared current_object, which is cleared first and then copied to out. The name ends
// in " cut" so that, uppercased, the meat table's " CUT*" row can match. A template row outside
// the table leaves the nutrients at zero, so ravinto looks the meat up by name instead.
ObjectRecord* meat_cut_object(ObjectRecord* out, const char* animal_name, int template_row, float weight) {
  clear_current_object();
  ObjectRecord& cut = current_object;
  cut.TYPE = category_food;
  cut.SYMBOL = meat_cut_glyph;
  char name[sizeof cut.ocdescr + 8];
  std::snprintf(name, sizeof name, "%.34s cut", animal_name ? animal_name : "");
  copy_text(cut.ocdescr, sizeof cut.ocdescr, name);
  cut.WT = weight;
  cut.full_weight = weight;
  cut.ESINE = type_raw_meat;
  cut.octype = meat_cut_fresh_days;
  cut.use_state = 0;
  copy_text(cut.Skill, sizeof cut.Skill, animal_name ? animal_name : "");
  if (template_row >= 0 && template_row < creature_template_rows) {
    const CreatureRecord& source = creature_templates[template_row];
    cut.blunt = source.meat_nutrients[0];
    cut.edge = source.meat_nutrients[1];
    cut.point = source.meat_nutrients[2];
  }
  // The price is set after the nutrients, since food_value reads them.
  cut.PricePerLbs = food_value(&cut);
  cut.Price = cut.PricePerLbs * weight;
  *out = cut;
  return out;
}
