// Gameplay actions by action code.
#pragma once
#include <cstdint>

constexpr int action_text_size = 100;  // a remembered action text: 99 characters

// The action the repeat key runs again; lives for the whole run.
struct LastAction {
  int32_t code;
  int32_t argument;
  char text[action_text_size];
};
extern LastAction last_action;

// The display name of an action code; an empty text for a code without one.
const char* action_name(int code);
