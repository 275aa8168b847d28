/*
 * Lowers the per-file size limit while the object lives, ignoring SIGXFSZ, and restores both the
 * limit and the handler on destruction.
 */
#include "support/full_disk.h"

#include <gtest/gtest.h>

namespace harness {

FullDisk::FullDisk(rlim_t room) {
  EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &before_), 0);
  signal_before_ = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit full = before_;
  full.rlim_cur = room;
  EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
}

FullDisk::~FullDisk() {
  setrlimit(RLIMIT_FSIZE, &before_);
  std::signal(SIGXFSZ, signal_before_);
}

}  // namespace harness
