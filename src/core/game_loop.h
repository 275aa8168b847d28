// The game loop: one pass per player command while a character is in the
// world. Each pass lets the world react to the previous command (time, the map
// table's turn, the daily routine, death, vitals and encounters), redraws,
// completes a pending map change, and reads and runs the next command.
#pragma once
#include <cstdint>

// How the last command spent time.
constexpr int turn_free = 0;   // no game time passed
constexpr int turn_plain = 1;  // a plain turn: the loop adds 6 seconds
constexpr int turn_step = 2;   // the player's step charged its own time

constexpr int plain_turn_seconds = 6;

extern unsigned char turn_spent;
// The loop redraws the view before the next command.
extern unsigned char redraw_needed;
// A map change waits for the loop to load the new map.
extern unsigned char map_change_pending;
// The player walked off the middle local map: the loop re-centres the block.
extern int recentre_pending;
// 0 none, 1 an animal or group encounter, 2 a random happening, 3 a spirit event.
extern unsigned char pending_encounter;
// Turning keys pressed on a local map since the last spent turn.
extern unsigned char turn_key_count;
// Day of month on which the daily routine last ran; 0 not yet since entering.
extern unsigned char last_daily_day;
// Set by the rest command: the loop looks for a site to enter here.
extern unsigned char site_check_pending;
// The Running mode.
extern unsigned char running;

// Runs passes until a command ends the game or the character dies.
void game_loop();
// One pass of the loop; 0 when the loop ends.
int game_loop_pass();
// Reads and runs one command: 0 to leave the game loop, else 1.
int run_command();
// Runs one command key as the dispatcher does, once it has been read.
int dispatch_command_key(int key);
// Completes a pending map change; reload 1 loads the same area again.
void finish_map_change(int reload);
// Re-centres the block of local maps on the player.
void recentre_local_area();
// The menu of the extended commands.
void extended_commands_menu();
