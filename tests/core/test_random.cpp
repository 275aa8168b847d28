// random_below never gives its first draw unless ten redraws in a row equal it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "core/random.h"
#include "support/scripted_random.h"

TEST(RandomBelow, ZeroDrawsNothing) {
  harness::ScriptedRandom draws({});
  EXPECT_EQ(random_below(0), 0);
  EXPECT_EQ(draws.used(), 0);
}

TEST(RandomBelow, OneMakesElevenDrawsAndGivesZero) {
  harness::ScriptedRandom draws({5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 99});
  EXPECT_EQ(random_below(1), 0);
  EXPECT_EQ(draws.used(), 11);
}

TEST(RandomBelow, RedrawsUntilTheFirstDrawIsLeft) {
  struct Case {
    int n;
    std::initializer_list<int> draws;
    int result;
    int used;
  };
  const Case cases[] = {
      {2, {0, 1}, 1, 2},                              // the opposite of the first draw at once
      {2, {1, 3, 5, 0}, 0, 4},                        // equal draws are thrown away
      {10, {13, 23, 33, 47}, 7, 4},                   // compared modulo n
      {6, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, 4, 11},  // ten equal redraws: the tenth stands
      {6, {4, 4, 4, 4, 4, 4, 4, 4, 4, 2}, 2, 10},     // the ninth redraw still counts
  };
  for (const Case& c : cases) {
    harness::ScriptedRandom draws(c.draws);
    EXPECT_EQ(random_below(c.n), c.result) << "n = " << c.n;
    EXPECT_EQ(draws.used(), c.used) << "n = " << c.n;
  }
}

TEST(RandomBelow, StaysInRangeWithTheRealGenerator) {
  seed_random(1234);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int r = random_below(7);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 7);
    seen.insert(r);
  }
  EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomBelow, SameSeedSameSequence) {
  int first[20];
  seed_random(666 + 3);
  for (int& r : first) r = random_below(100);
  seed_random(666 + 3);
  for (int r : first) EXPECT_EQ(random_below(100), r);
}

#ifdef __GLIBC__
// Seeds saved before the game had its own generator must replay as they did.
TEST(DrawRand, GivesTheSequenceOfTheCLibrarysRand) {
  for (int seed : {1, 2, 1234, 2147483647}) {
    std::srand(static_cast<unsigned>(seed));
    seed_random(seed);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(draw_rand(), std::rand()) << "seed " << seed << ", draw " << i;
  }
}
#endif

TEST(PickRandomText, ChoosesAmongTheTextsBeforeTheEmptyOne) {
  {
    harness::ScriptedRandom draws({0, 2});
    EXPECT_STREQ(pick_random_text({"a", "b", "c", "", "never"}), "c");
  }
  std::set<std::string> seen;
  seed_random(77);
  for (int i = 0; i < 200; ++i) seen.insert(pick_random_text({"a", "b", "c", ""}));
  EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}
