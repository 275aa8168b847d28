// The run state of the outer loop, and what closing the window means in it.
#include "core/game_state.h"
#include "core/keys.h"
#include "core/startup.h"
#include "gameflow/fatal_exit.h"

int game_state = game_running;
int in_menus = 0;
int quit_requested = 0;
char game_directory[200] = "";
int entering_world = 0;

void on_window_close() {
  flush_events();
  // In the menus nothing is at stake: the program ends at once. In play every
  // open dialog ends and the next command becomes the quit command with its
  // questions; a signal already pending keeps its stronger meaning.
  if (in_menus) fatal_exit("");
  if (quit_requested != quit_by_signal) quit_requested = quit_by_close;
}

void on_end_signal() {
  if (in_menus) fatal_exit("");
  quit_requested = quit_by_signal;
}
