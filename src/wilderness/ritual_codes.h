// Ritual numbers: the entries of the player's list of known rituals and the
// ritual texts. Tables and logic name a ritual only through this list.
#pragma once

enum RitualCode : int {
  ritual_none = 0,
  ritual_newly_killed_animal = 1,
  ritual_general_sacrifice = 2,
  ritual_fishers_catch_sacrifice = 3,
  ritual_permission_to_sleep = 4,
  ritual_permission_to_fell = 5,
  ritual_hunting_incantation = 6,
  ritual_blood_stanching_incantation = 10,
  ritual_blood_stanching_prayer = 11,
  ritual_banishing_water_guardian = 15,
  ritual_safety_of_the_night = 16,
  ritual_fox_request = 20,
  ritual_fishers_request = 21,
  ritual_origin_of_fire = 30,
  ritual_oath_of_iron = 40,
  ritual_greet_the_guardian = 41,
  ritual_favourable_trap = 42,
};

// Modes of the rituals screen: choosing a ritual to perform, the second ritual
// at creation, learning one from the spirits, and marking new ones to learn.
enum RitualsScreenMode : int {
  rituals_screen_perform = 1,
  rituals_screen_creation = 10,
  rituals_screen_learn = 20,
  rituals_screen_mark_new = 30,
};
