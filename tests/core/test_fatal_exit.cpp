#include <gtest/gtest.h>

#include <string>

#include "gameflow/fatal_exit.h"

TEST(FatalExit, EmptyMessageIsTheWindowCloseAndEndsCleanly) {
  EXPECT_EXIT(fatal_exit(""), testing::ExitedWithCode(0), "^$");
}

TEST(FatalExit, RealFailureEndsWithErrorStatusAndCutMessage) {
  EXPECT_EXIT(fatal_exit("ZaV couldn't open linedist.arr"), testing::ExitedWithCode(1), "linedist.arr");
  std::string long_text(150, 'x');
  std::string cut(100, 'x');
  EXPECT_EXIT(fatal_exit((long_text + "TAIL").c_str()), testing::ExitedWithCode(1), "^Tarnveld: " + cut + "\n$");
}
