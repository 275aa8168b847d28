// Switches of the developer console that the rest of the game reads; all 0 in
// normal play.
#pragma once

// Timed activities finish at once, without time passing.
extern int instant_tasks;
extern int instant_tasks_alt;
