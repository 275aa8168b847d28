// The developer's console: behind the command key '+' and a two-key lock, single
// keys and typed command words inspect and change the running game. Its switches
// are read all over the game; every one is 0 at start and in normal play.
#pragma once
#include <cstddef>
#include <cstdint>

// Switches that live with the code that reads them most: see_through_mode
// (world/terrain.h), debug_messages_on (screen/logs.h), DEBUG_kasveja_aina
// (worldgen/worldgen.h) and object_maintenance_needed (core/objects.h).
#include "core/objects.h"
#include "screen/logs.h"
#include "world/terrain.h"
#include "worldgen/worldgen.h"

// The game loop shows the number of used unique-object rows.
extern uint8_t object_count_shown;
// spend_time returns at once while either is on.
extern int instant_tasks;
extern int instant_tasks_alt;
// Creatures take no steps.
extern int freeze_creatures;
// Wounds are not applied.
extern int no_damage;
// Creatures do not perceive the player.
extern int cloaking;
extern uint8_t player_unseen;
// Skill rolls forced: 0 off, 1 random result, 2 every skill 80 and random, 3 always
// a critical failure.
extern int wizard_success;

// The two keys that must follow '+' before the console takes a command.
constexpr int debug_console_lock[2] = {'d', 'c'};

// Called by the game loop on '+'; reads its further keys itself. Only '.' spends
// the turn.
void debug_console();

// One line of the program's standard input into out (at most size - 1
// characters, always terminated, line end cut off). Waits for a line only when
// fd is a terminal; otherwise it takes what is already there and never blocks.
// False when no line could be read (nothing waiting, end of input, error).
bool read_console_input_line(int fd, char* out, std::size_t size);
