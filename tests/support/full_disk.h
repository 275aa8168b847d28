// A full disk as the game meets one, for as long as the object lives: no file
// may grow past a size, and a write beyond it fails (EFBIG, not a signal),
// as a write to a disk with no room left does.
#pragma once
#include <sys/resource.h>

#include <csignal>

namespace harness {

class FullDisk {
 public:
  // Room for this many bytes in any one file; 0 leaves no room at all.
  explicit FullDisk(rlim_t room = 0);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  struct rlimit before_ {};
  void (*signal_before_)(int) = nullptr;
};

}  // namespace harness
