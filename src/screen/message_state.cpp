// The message window's texts and switches, shared with the notes, prompts and
// the game loop.
#include "screen/messages.h"

char message_buffer[MESSAGE_BUFFER_SIZE];
uint8_t no_caps = 0;
char joined_message[MESSAGE_BUFFER_SIZE];
int message_pen[2];
int message_end[2];
uint8_t message_line_count = 0;
uint8_t messages_muted = 0;
uint8_t fade_old_messages = 0;
int repeat_messages = 0;
int more_prompt_off = 0;
