// The message window at the lower right of the game screen: every line the
// player reads goes through show_message.
#pragma once
#include <cstdint>

extern uint8_t messages_muted;     // 1: show_message and the more-prompt do nothing

// Shows one message (first character: its kind and colour).
void show_message(const char* text);
// The more-prompt at once: "Press [SPACE] to continue" until a key.
void more_pause();
