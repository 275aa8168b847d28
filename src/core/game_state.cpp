// The run state of the outer loop, the menus and death.
#include "core/game_state.h"

#include "core/startup.h"

int game_state = game_running;
int in_menus = 0;
int quit_requested = 0;
int end_signal_waiting = 0;
char game_directory[200] = "";
int entering_world = 0;
