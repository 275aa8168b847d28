// The message window at the lower right of the game screen: every line the
// player reads goes through show_message.
#pragma once
#include <cstdint>

constexpr int MESSAGE_BUFFER_SIZE = 1024;
constexpr int MESSAGE_TEXT_MAX = 1020;  // characters of a caller's text kept

extern char message_buffer[MESSAGE_BUFFER_SIZE];  // the text being shown
extern uint8_t no_caps;                           // 1: leave the case of letters alone
extern char joined_message[MESSAGE_BUFFER_SIZE];
extern int message_pen[2];  // x, y of the next word
extern int message_end[2];  // x, y of the pen after the last message
// Lines begun since the last reset, 0..10; 100 marks a forced pause.
extern uint8_t message_line_count;
// The line that finds the count at this asks for the more-prompt first.
constexpr int lines_before_more_prompt = 10;
extern uint8_t messages_muted;     // 1: show_message and the more-prompt do nothing
extern uint8_t fade_old_messages;  // 1: the next message greys the old text first
extern int repeat_messages;        // 1: an identical repeat shows all the same
extern int more_prompt_off;        // 1: no more-prompt; the line counter stays 0

// Shows one message (first character: its kind and colour).
void show_message(const char* text);
// A damaged or cut file the player must hear of: shown even while messages
// are muted (map loading mutes its own), and kept in the "_system" debug log.
void show_file_fault(const char* text);
// Joins the three texts and shows the result.
void show_message3(const char* a, const char* b, const char* c);
// Shows the text with its letters' case untouched.
void show_message_nocaps(const char* text);
// The next message shows even if it repeats the last one.
void forget_last_message();
// Everything the window remembers back to its start: no message shown yet, no
// pause due, every switch off.
void reset_message_window();
// Plays the sound that the keywords of a text call for.
void message_sound_cues(const char* text);
// The name of that sound, or null when the text calls for none.
const char* sound_cue_for(const char* text);

// Forces the more-prompt now (the screen is saved first).
void more_pause();
// The same with the label at (x, y); the caller has put the screen to return
// to into snapshot slot 1.
void more_pause_at(int x, int y);
// The next more-prompt offers F1 for this game-information topic.
void attach_info_topic(const char* topic);
void open_attached_topic();

// Draws the frame and empties the text area; the line counter goes to 0.
void clear_message_window();
// Keeps the window as now drawn, to be put back over older snapshots; every
// drawing into it calls this at its end.
void keep_message_window_drawn();
// Counts one new line and shows the more-prompt when it is due; x 0 means the
// default label position.
void count_message_line(uint32_t colour, int save_first, int x, int y);
// Scrolls the text area up one line and puts the pen at the bottom line.
void new_message_line();
// The colour of the message window's background.
uint32_t message_background();
