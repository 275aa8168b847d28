// The dish being cooked: one working record rebuilt by every cooking job, to
// which each cooked ingredient adds its weight, price and grams; its
// composition per 100 g follows from the gram totals.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/object_codes.h"
#include "core/text_utils.h"
#include "health/cooking.h"
#include "health/health.h"
#include "screen/logs.h"

// The dish record is shared by add_dish_ingredient and reset_dish; a dish starts from reset_dish,
// and every added ingredient updates it.
CookedDish cooked_dish;

namespace {

// A composition byte holds at most this; drying multiplies the bytes tenfold.
constexpr int most_in_byte = 255;
// 100 g out of the 500 g that a pound counts as.
constexpr double hundred_grams_per_lb = 0.2;

// Clamps to 0..255 and truncates: 300.7 gives 255, 12.9 gives 12, and a negative value gives 0.
int byte_held(double value) {
  if (value <= 0) return 0;
  if (value >= most_in_byte) return most_in_byte;
  return static_cast<int>(value);
}

// Grams per 100 g of the dish; 0 for a dish that weighs nothing.
int per_hundred_grams(int32_t grams, float weight) {
  if (weight <= 0) return 0;
  // The weight is in pounds. 50 g of fat in a 2 lb (1000 g) dish gives 50 × 0.2 / 2 = 5 per 100 g;
  // 51 g gives 5.1, which rounds up to 6.
  return byte_held(std::ceil(grams * hundred_grams_per_lb / weight));
}

void add_to_name_group(ObjectRecord& dish, const ObjectRecord& ingredient, const char* group_word) {
  // The dish keeps its Skill while every ingredient matches it; the first mismatch replaces it
  // with the group word.
  if (std::strcmp(ingredient.Skill, dish.Skill) != 0) copy_text(dish.Skill, sizeof dish.Skill, group_word);
}

}  // namespace

void reset_dish() { cooked_dish = CookedDish{}; }

// The price per pound falls back to Price / WT. An ingredient with no price adds nothing to
// price_sum and is not counted in priced.
void add_dish_ingredient(int count, float weight, ObjectRecord ingredient) {
  CookedDish& d = cooked_dish;
  ++d.ingredients;
  float per_lb = ingredient.PricePerLbs;
  if (per_lb == 0 && ingredient.WT > 0) per_lb = ingredient.Price / ingredient.WT;
  if (per_lb != 0) {
    d.price_sum += per_lb;
    ++d.priced;
  }
  ObjectRecord one = ingredient;
  one.WT = weight;
  NutritionValues v{};
  // Nutrition is taken for one item of the given weight and multiplied by count, but the kcal per
  // 100 g values are summed unweighted.
  ravinto(&v, &one);
  d.carbohydrate_g += count * v.carbohydrate_g;
  d.fat_g += count * v.fat_g;
  d.protein_g += count * v.protein_g;
  d.liquid_g += count * v.liquid_g;
  d.energy_kcal += count * v.kcal_item;
  d.energy_kcal_100g += v.kcal_100g;

  const float added = static_cast<float>(count) * weight;
  // The first ingredient becomes the dish's template record. Later ingredients OR in their
  // Yrttivaikutus bits and add count × weight.
  if (d.ingredients == 1) {
    d.dish = one;
    d.dish.WT = added;
  } else {
    d.dish.Yrttivaikutus |= one.Yrttivaikutus;
    d.dish.WT += added;
    if (one.ESINE == type_herbs) add_to_name_group(d.dish, one, "mixed");
    if (one.ESINE == type_mushrooms) add_to_name_group(d.dish, one, "mushrooms");
  }
  d.dish.full_weight = d.dish.WT;
  // The composition is recomputed from the gram totals on every call, so it always matches the
  // current weight. It is stored into the dish's blunt, edge, point and Neste bytes.
  d.carbohydrate = per_hundred_grams(d.carbohydrate_g, d.dish.WT);
  d.fat = per_hundred_grams(d.fat_g, d.dish.WT);
  d.protein = per_hundred_grams(d.protein_g, d.dish.WT);
  d.liquid = per_hundred_grams(d.liquid_g, d.dish.WT);
  d.dish.blunt = static_cast<uint8_t>(d.carbohydrate);
  d.dish.edge = static_cast<uint8_t>(d.fat);
  d.dish.point = static_cast<uint8_t>(d.protein);
  d.dish.Neste = static_cast<uint8_t>(d.liquid);

  if (!debug_messages_on) return;
  char line[200];
  std::snprintf(line, sizeof line, "lisaa yhteisravinto: %.40s maara: %d paino: %.2f", one.ocdescr, count,
                static_cast<double>(weight));
  debug_message(line);
  std::snprintf(line, sizeof line, "yhteisravintoesine %d,%d,%d neste: %d paino: %.2f", d.carbohydrate, d.fat,
                d.protein, d.liquid, static_cast<double>(d.dish.WT));
  debug_message(line);
}

void scale_dish(ObjectRecord* record, float factor) {
  // A null record or a factor of 0 or less leaves the record unchanged.
  if (record == nullptr || factor <= 0) return;
  // Weight is divided and composition multiplied by the factor. At factor 10, a 2 lb dish with fat
  // 30 becomes 0.2 lb with fat 255 (300 clamped), and the price per pound is ten times higher.
  record->WT /= factor;
  record->full_weight /= factor;
  record->blunt = static_cast<uint8_t>(byte_held(std::ceil(record->blunt * static_cast<double>(factor))));
  record->edge = static_cast<uint8_t>(byte_held(std::ceil(record->edge * static_cast<double>(factor))));
  record->point = static_cast<uint8_t>(byte_held(std::ceil(record->point * static_cast<double>(factor))));
  record->Neste = static_cast<uint8_t>(byte_held(std::ceil(record->Neste * static_cast<double>(factor))));
  record->PricePerLbs *= factor;
}
