// The flags through which commands and other parts talk to the game loop.
#include "core/game_loop.h"

unsigned char turn_spent = turn_free;
unsigned char redraw_needed = 1;
unsigned char map_change_pending = 0;
int recentre_pending = 0;
unsigned char pending_encounter = 0;
unsigned char turn_key_count = 0;
unsigned char last_daily_day = 0;
unsigned char site_check_pending = 0;
unsigned char running = 0;
