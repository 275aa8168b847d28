// Culture numbers: the people of a block of the culture map, of a person and
// of the player. Tables and logic name a culture only through this list.
#pragma once

enum CultureCode : int {
  culture_kaumolainen = 0,
  culture_driikilainen = 1,
  culture_kiesselainen = 2,
  culture_reemilainen = 3,
  culture_sartolainen = 4,
  culture_islander = 5,
  culture_koivulainen = 6,
  culture_kuikka_tribe = 7,
  culture_owl_tribe = 8,
  culture_seal_tribe = 9,
  culture_vagabond = 10,  // no culture: what an empty block of the culture map holds
  culture_rozadev = 11,
  culture_foreigner = 12,
  culture_forester = 13,
};

// Culture numbers with a meaning of their own, by their older names.
constexpr int CULTURE_NONE = culture_vagabond;
constexpr int CULTURE_CAMP = culture_rozadev;  // a camp founded by a wandering group
constexpr int CULTURE_COUNT = 14;

// The region a culture belongs to.
enum CultureRegion : int {
  region_none = 0,
  region_eastern = 1,
  region_western = 2,
  region_northern = 3,
};
