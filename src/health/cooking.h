// Cooking: the dish record every cooking job builds, and the recipes of the
// cookery files with their menu. The entry points that other subsystems call
// (Kokkaa, cook_dish, cook_recipe) are declared in health/health.h.
#pragma once
#include <cstdint>

#include "core/objects.h"

// The dish of the cooking job now running; reset at the start of every job.
struct CookedDish {
  ObjectRecord dish;
  int32_t ingredients;                                 // ingredients added
  int32_t priced;                                      // of them, those that had a price
  float price_sum;                                     // their prices per pound
  int32_t carbohydrate_g, fat_g, protein_g, liquid_g;  // grams over all ingredients
  int32_t carbohydrate, fat, protein, liquid;          // per 100 g, as the dish's bytes
  int32_t energy_kcal, energy_kcal_100g;               // for the debug lines only
};
extern CookedDish cooked_dish;

void reset_dish();
// Adds count ingredients of weight lbs each to the dish.
void add_dish_ingredient(int count, float weight, ObjectRecord ingredient);
// Weight divided by factor, composition bytes (held at 255) and price per pound multiplied.
void scale_dish(ObjectRecord* record, float factor);

// The COOKERY OPTIONS menu of the cooking skill.
void cookery_menu();
// Appends the vessel and heat rows that the cooking marks of the listed rows need.
void add_cooking_heat_requirements();
