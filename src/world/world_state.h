// The world subsystem's run-time state in one reset.
#pragma once

// The world subsystem's run-time values back to their value at program start,
// in two parts. One character's play: the layers and map mode, the culture
// map, the local-map buffer, the markers and area effects, the world's map
// table, weather, sight and the flags of map changes and arrival.
void reset_world_play_state();
// The whole run's: the console's see-through switch. What is read from data
// files (the terrain table, the line-of-sight rays) stays.
void reset_world_run_state();
