// Keyboard and mouse input: every key the game reads passes through here and
// comes out as a game key code.
//
// Game key codes: plain ASCII for printable keys, 1000 + PC scan code for the
// cursor block and F1..F6, 2000 + letter index for Alt + letter, 13 for a left
// click, 0 for a key without a meaning, -1 for mouse motion or a closed window,
// -2 for a tick of the idle timer.
#pragma once

enum : int {
  key_none = 0,
  key_backspace = 8,
  key_enter = 13,
  key_escape = 27,
  key_space = 32,
  key_f1 = 1059,
  key_f2 = 1060,
  key_f3 = 1061,
  key_f4 = 1062,
  key_f5 = 1063,
  key_f6 = 1064,
  key_home = 1071,
  key_up = 1072,
  key_page_up = 1073,
  key_left = 1075,
  key_right = 1077,
  key_end = 1079,
  key_down = 1080,
  key_page_down = 1081,
  key_alt_a = 2000,
  key_mouse_moved = -1,
  key_timer_tick = -2,
};

// Shows the screen, waits for one event and returns its game key code,
// -1 (mouse motion) or -2 (timer tick). While a window close is pending it
// answers Escape at once, without waiting, so that every dialog open ends and
// the quit command can follow.
int get_key();
// As get_key, but waits for the player's own key even while a close is
// pending: for a question that Escape cannot answer.
int get_key_of_player();
// Shows the screen and waits until a key with a meaning (above 0) comes.
void wait_any_key();
// Waits this many milliseconds with the screen as it is, ending at once on an
// end signal or the window's close, which are acted on as at a key read;
// keys typed meanwhile stay for the next read.
void pause_ms(int ms);
// Waits for one event: the SDL key symbol of a key press, 13 for a left click,
// -1 for mouse motion or a closed window, -2 for a timer tick.
int wait_event();
// The game key code of an SDL key symbol, read with the character and
// modifiers of the last key event.
int translate_key(int symbol);

// Never waits: 1 when a key press or mouse-button press was waiting (it is
// consumed), else 0. Lets long activities be interrupted.
int poll_key();
// The raw SDL key symbol of the key press that poll_key consumed (27 = Escape).
int polled_key_sym();

// 1 when the last event read was a mouse-button press.
int mouse_clicked();
// Position of the last mouse motion that was taken.
int mouse_x();
int mouse_y();
// Reads and drops every waiting event.
void flush_events();
// Drops the keys, clicks and mouse motions waiting in the queue, so that a
// list reads only what is pressed while it is up; a closed window or a
// resized one waiting among them is still taken.
void drop_typed_ahead();
// Drops the mouse motions waiting in the queue, nothing else.
void drop_waiting_motion();
// While above 0, a wait for an event that sees none for this many milliseconds
// ends with a tick of the idle animation (-2), as if a timer had fired. The
// wait is served from the key reader's own thread; 0 turns the ticks off.
void set_idle_tick(int interval_ms);
// The interval set, 0 while the ticks are off.
int idle_tick_interval();
// Forgets what the last key and mouse events left behind, as at start.
void reset_stored_input();
