// Scripts the raw draws behind random_below: while alive, each draw takes the
// next value of the script instead of rand(). A draw past the end of the script
// fails the test and gives 0. A draw that names the range it is meant for
// (draws_giving writes them so) fails the test, naming the draw, when the game
// takes it for another range: the value it gives would then only match by luck.
#pragma once
#include <initializer_list>
#include <vector>

namespace harness {

// One raw draw, and the n of random_below(n) it is meant for (0: any range).
// A plain number converts to a draw of any range, so scripts of plain numbers
// read as before.
struct ScriptedDraw {
  int raw = 0;
  int range = 0;
  ScriptedDraw(int raw_draw) : raw(raw_draw) {}
  ScriptedDraw(int raw_draw, int meant_range) : raw(raw_draw), range(meant_range) {}
};
// A script: draws_giving's draws with their ranges, joined with plain ones.
struct Draws : std::vector<ScriptedDraw> {
  using std::vector<ScriptedDraw>::vector;
  Draws() = default;
  Draws(const std::vector<int>& plain) : std::vector<ScriptedDraw>(plain.begin(), plain.end()) {}
};

class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::initializer_list<int> draws);
  explicit ScriptedRandom(const std::vector<int>& draws);
  explicit ScriptedRandom(const Draws& draws);
  ~ScriptedRandom();
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // Raw draws taken so far, and draws of the script not yet taken.
  int used() const;
  int left() const;
  // Adds further draws to the end of the script.
  void add(std::initializer_list<int> draws);
  void add(const std::vector<int>& draws);
  void add(const Draws& draws);
};

}  // namespace harness

namespace harness {

// Pins the seed that seeding from the time takes, while alive, so a scripted
// run of a screen that seeds from the time replays the same draws.
class PinnedTimeSeed {
 public:
  explicit PinnedTimeSeed(int seed);
  ~PinnedTimeSeed();
  PinnedTimeSeed(const PinnedTimeSeed&) = delete;
  PinnedTimeSeed& operator=(const PinnedTimeSeed&) = delete;
};

}  // namespace harness
