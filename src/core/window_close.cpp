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
  // In the menus nothing is at stake: the program ends at once. In play the
  // next command becomes the quit command with its questions.
  if (in_menus) fatal_exit("");
  quit_requested = 1;
}
