#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include "core/random.h"

namespace harness {

namespace {
std::vector<int> script;
std::size_t next_draw = 0;

int scripted_draw() {
  if (next_draw >= script.size()) {
    ADD_FAILURE() << "random_below drew more often than the script of " << script.size() << " draws allows";
    return 0;
  }
  return script[next_draw++];
}
}  // namespace

ScriptedRandom::ScriptedRandom(std::initializer_list<int> draws) : ScriptedRandom(std::vector<int>(draws)) {}

ScriptedRandom::ScriptedRandom(const std::vector<int>& draws) {
  script = draws;
  next_draw = 0;
  set_random_source(scripted_draw);
}

ScriptedRandom::~ScriptedRandom() {
  set_random_source(nullptr);
  script.clear();
  next_draw = 0;
}

int ScriptedRandom::used() const { return static_cast<int>(next_draw); }
int ScriptedRandom::left() const { return static_cast<int>(script.size() - next_draw); }
void ScriptedRandom::add(std::initializer_list<int> draws) { script.insert(script.end(), draws); }
void ScriptedRandom::add(const std::vector<int>& draws) { script.insert(script.end(), draws.begin(), draws.end()); }

}  // namespace harness

namespace harness {

PinnedTimeSeed::PinnedTimeSeed(int seed) { pin_time_seed(seed); }
PinnedTimeSeed::~PinnedTimeSeed() { pin_time_seed(0); }

}  // namespace harness
