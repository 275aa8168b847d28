// Cooking methods, as the cook is asked for a dish. They are also the action
// codes that run them (baking only in recipes).
#pragma once

enum CookingMethod : int {
  cooking_none = 0,  // a row that is not cooked: a tool, a vessel, a condition
  cooking_dried = 103,
  cooking_salted = 105,
  cooking_baked = 119,
  cooking_boiled = 120,
  cooking_roasted = 121,
  cooking_smoked = 123,
};
