// Cooking methods, as the cook is asked for a dish.
#pragma once

enum CookingMethod : int {
  cooking_dried = 103,
  cooking_salted = 105,
  cooking_roasted = 121,
  cooking_smoked = 123,
};
