// The world subsystem's run-time state in one reset.
#pragma once

// Every run-time value of the world subsystem back to its value at program
// start: the layers and map mode, the culture map, the local-map buffer, the
// markers and area effects, the world's map table, weather, sight and the
// flags of map changes and arrival. What is read from data files (the terrain
// table, the line-of-sight rays) stays.
void reset_world_state();
