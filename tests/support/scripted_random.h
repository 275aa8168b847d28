// Scripts the raw draws behind random_below: while alive, each draw takes the
// next value of the script instead of rand(). A draw past the end of the script
// fails the test and gives 0.
#pragma once
#include <initializer_list>
#include <vector>

namespace harness {

class ScriptedRandom {
 public:
  explicit ScriptedRandom(std::initializer_list<int> draws);
  explicit ScriptedRandom(const std::vector<int>& draws);
  ~ScriptedRandom();
  ScriptedRandom(const ScriptedRandom&) = delete;
  ScriptedRandom& operator=(const ScriptedRandom&) = delete;

  // Raw draws taken so far, and draws of the script not yet taken.
  int used() const;
  int left() const;
  // Adds further draws to the end of the script.
  void add(std::initializer_list<int> draws);
  void add(const std::vector<int>& draws);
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
