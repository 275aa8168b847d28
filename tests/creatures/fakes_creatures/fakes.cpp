// Fakes of placeholder services the creature files and the player's step ask:
// a test generator of creatures and the swimming effort.
#include "fakes.h"

#include <cstdio>

#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "wilderness/wilderness.h"

namespace fakes {

std::vector<int> generated;
std::vector<int> empty_kinds;
std::vector<int> swimming_results;

void reset() {
  generated.clear();
  empty_kinds.clear();
  swimming_results.clear();
}

}  // namespace fakes

using namespace fakes;

// A creature of the kind, named for it and numbered by its generation.
void generate_creature(int kind) {
  clear_creature();
  for (int k : empty_kinds)
    if (k == kind) return;
  generated.push_back(kind);
  current_creature.body_class = 2;
  current_creature.kind_code = kind;
  std::snprintf(current_creature.kind_name, sizeof current_creature.kind_name, "beast %d #%d", kind,
                static_cast<int>(generated.size()));
}

int swimming_exertion(int) {
  if (swimming_results.empty()) return 2;
  int result = swimming_results.front();
  swimming_results.erase(swimming_results.begin());
  return result;
}
