// Codes of sleep: why the player's sleep ended.
#pragma once

// wake_cause: 0 while the sleep goes on.
enum WakeCause : int {
  wake_none = 0,
  wake_attacked = 1,
  wake_nightmare = 2,
  wake_something_stirs = 3,  // the encounter check found something
  wake_no_longer_lying = 4,
  wake_cold = 5,
  wake_rain = 6,  // rain or snow on a sleeper outdoors
  wake_strange_noises = 10,
};
