/*
 * Replaces the game's random source with a script held in file-level state. Each constructor
 * copies its draws into one shared list, resets the read position and installs scripted_draw. The
 * destructor removes the source and empties the list. scripted_draw hands out the raw values in
 * order and checks each one against the range it was written for. Because the list and the
 * position are shared, a second ScriptedRandom overwrites the first one's script and position.
 */
#include "support/scripted_random.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/random.h"

namespace harness {

namespace {
Draws script;
std::size_t next_draw = 0;

void describe_range(std::ostream& out, int range) {
  if (range == 0) {
    out << "a raw draw";
  } else {
    out << "random_below(" << range << ")";
  }
}

// Failures are reported, not thrown, so the run goes on. Past the end of the script the test fails
// and the draw gives 0. A range mismatch fails the test but still returns the raw value and
// advances. Example: a draw {7, 4} taken by random_below(6) is reported as raw 7, giving 3, meant
// for random_below(4).
int scripted_draw(int asked_range) {
  if (next_draw >= script.size()) {
    ADD_FAILURE() << "random_below drew more often than the script of " << script.size() << " draws allows";
    return 0;
  }
  const ScriptedDraw& d = script[next_draw];
  if (d.range != 0 && d.range != asked_range) {
    std::ostringstream out;
    out << "draw " << next_draw << " of the script (raw " << d.raw << ", giving " << d.raw % d.range
        << ") is meant for random_below(" << d.range << ") but was taken by ";
    describe_range(out, asked_range);
    ADD_FAILURE() << out.str();
  }
  ++next_draw;
  return d.raw;
}
}  // namespace

ScriptedRandom::ScriptedRandom(std::initializer_list<int> draws) : ScriptedRandom(std::vector<int>(draws)) {}

ScriptedRandom::ScriptedRandom(const std::vector<int>& draws) : ScriptedRandom(Draws(draws)) {}

ScriptedRandom::ScriptedRandom(const Draws& draws) {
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
// next_draw only advances while it is below the script's size, and add only appends, so the
// unsigned difference never wraps.
int ScriptedRandom::left() const { return static_cast<int>(script.size() - next_draw); }
void ScriptedRandom::add(std::initializer_list<int> draws) { script.insert(script.end(), draws.begin(), draws.end()); }
void ScriptedRandom::add(const std::vector<int>& draws) { script.insert(script.end(), draws.begin(), draws.end()); }
void ScriptedRandom::add(const Draws& draws) { script.insert(script.end(), draws.begin(), draws.end()); }

}  // namespace harness

namespace harness {

PinnedTimeSeed::PinnedTimeSeed(int seed) { pin_time_seed(seed); }
PinnedTimeSeed::~PinnedTimeSeed() { pin_time_seed(0); }

}  // namespace harness
