// Keys given one at a time whenever the game waits for input, with a look at
// the game before each key: its state recorded, or the screen saved as a BMP.
// A wait after the last key fails the test instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/platform.h"
#include "support/harness.h"

struct IdleKey {
  SDLKey key;
  uint16_t unicode = 0;  // 0: the key's own character when it has one
};

class IdleScript {
 public:
  IdleScript(std::vector<IdleKey> keys, std::function<void(std::size_t)> before_key = {})
      : keys_(std::move(keys)), before_key_(std::move(before_key)) {
    current() = this;
    set_input_queue_empty_hook(on_idle);
  }
  ~IdleScript() {
    set_input_queue_empty_hook(nullptr);
    current() = nullptr;
  }
  IdleScript(const IdleScript&) = delete;
  IdleScript& operator=(const IdleScript&) = delete;
  // Saves the screen under build/test/screenshots/<name> before key n.
  void shot_before(std::size_t n, const std::string& name) { shots_[n] = name; }
  std::size_t given() const { return given_; }

 private:
  static IdleScript*& current() {
    static IdleScript* script = nullptr;
    return script;
  }
  static void on_idle() {
    IdleScript& s = *current();
    const std::size_t n = s.given_;
    if (s.before_key_) s.before_key_(n);
    if (s.shots_.count(n)) harness::save_screen_bmp(std::string(TARNVELD_BINARY_DIR) + "/screenshots/" + s.shots_[n]);
    if (n >= s.keys_.size()) return harness::script_ran_out();
    ++s.given_;
    const IdleKey& k = s.keys_[n];
    const uint16_t unicode = k.unicode ? k.unicode : (k.key < 128 ? static_cast<uint16_t>(k.key) : 0);
    harness::push_key(k.key, k.unicode >= 'A' && k.unicode <= 'Z' ? KMOD_LSHIFT : KMOD_NONE, unicode);
  }
  std::vector<IdleKey> keys_;
  std::function<void(std::size_t)> before_key_;
  std::map<std::size_t, std::string> shots_;
  std::size_t given_ = 0;
};
