// What an animal's skin is worth and whether it is a fur, by the animal's name.
#include <cstddef>
#include <cstring>

#include "core/text_utils.h"
#include "creatures/creature_generation.h"
#include "creatures/creatures.h"

namespace {

struct SkinValueRow {
  const char* name_parts[3];
  float factor;
};

// Tried in order; the last row with a part occurring in the name wins.
constexpr SkinValueRow skin_values[] = {
    {{"LYNX"}, 400},
    {{"BEAR"}, 360},
    {{"GLUTTON"}, 360},
    {{"WOLF"}, 240},
    {{"REINDEER", "STAG", "ELK"}, 160},
    {{"FOX"}, 80},
    {{"ARCTIC FOX"}, 160},
    {{"BEAVER"}, 160},
    {{"PINE-MARTEN"}, 120},
    {{"POLECAT"}, 80},
    {{"HORSE"}, 48},
    {{"COW", "BULL"}, 32},
    {{"SHEEP", "RAM"}, 32},
    {{"BADGER"}, 32},
    {{"PIG", "BOAR", "SOW"}, 24},
    {{"HARE"}, 16},
    {{"ERMINE", "WEASEL"}, 9.6f},
    {{"SQUIRREL"}, 8},
};

// Plain substrings, so "RAM" also occurs in longer names.
constexpr const char* fur_animals[] = {
    "LYNX",    "SHEEP",    "RAM",    "REINDEER", "STAG",        "ELK",     "BEAR",   "WOLF",       "FOX",    "HARE",
    "GLUTTON", "SQUIRREL", "ERMINE", "WEASEL",   "PINE-MARTEN", "POLECAT", "BADGER", "ARCTIC FOX", "BEAVER",
};

constexpr float skin_value_default = 4;
constexpr std::size_t animal_name_max = 127;

}  // namespace

float skin_value_factor(const char* animal_name) {
  if (!animal_name) return skin_value_default;
  char name[animal_name_max + 1];
  // Names are plain ASCII words; only a-z need folding here.
  upper_in_place(copy_text(name, sizeof name, animal_name));
  float factor = skin_value_default;
  for (const SkinValueRow& row : skin_values) {
    for (const char* part : row.name_parts) {
      if (part && std::strstr(name, part)) factor = row.factor;
    }
  }
  return factor;
}

int has_fur(const char* animal_name) {
  if (!animal_name) return 0;
  char name[animal_name_max + 1];
  upper_in_place(copy_text(name, sizeof name, animal_name));
  for (const char* part : fur_animals) {
    if (std::strstr(name, part)) return 1;
  }
  return 0;
}
