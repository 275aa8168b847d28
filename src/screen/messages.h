// The message window at the lower right of the game screen: every line the
// player reads goes through show_message.
#pragma once
#include <cstdint>

extern uint8_t messages_muted;     // 1: show_message and the more-prompt do nothing

// Shows one message (first character: its kind and colour).
void show_message(const char* text);
// Stops with the more-prompt until the player presses Space (nothing while muted).
void more_pause();

extern int more_prompt_off;  // 1: no more-prompt; the line counter stays 0
// Shows the three texts joined as one message.
void show_message3(const char* a, const char* b, const char* c);
// Lines shown since the last command; the more-prompt counts them.
extern uint8_t message_line_count;
