// The main of every test program. A program's tests run a share to a process
// (starting a sanitized process costs more than most tests do), so each test
// starts from what a new process would give it: the game's run-time state
// reset, the draws of a new process, no hook of an earlier test left in place,
// and the working directory the program started in.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/harness.h"

namespace {

class EachTestStartsFresh : public ::testing::EmptyTestEventListener {
 public:
  EachTestStartsFresh() : start_dir_(std::filesystem::current_path().string()) {}

 private:
  void OnTestStart(const ::testing::TestInfo&) override {
    std::error_code ignored;
    std::filesystem::current_path(start_dir_, ignored);
    harness::start_as_a_new_process();
  }
  std::string start_dir_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new EachTestStartsFresh);
  return RUN_ALL_TESTS();
}
