// Damaged and cut files are told to the player whatever mutes the messages:
// map loading mutes its own chatter, not the news that a file was mended or
// refused.
#include <cstdint>

#include "screen/logs.h"
#include "screen/messages.h"

void show_file_fault(const char* text) {
  debug_log("_system", text);
  uint8_t muted = messages_muted;
  messages_muted = 0;
  show_message(text);
  messages_muted = muted;
}
