// Start-up and the outer loop: the state other parts read.
#pragma once

// 1 from the start of enter_world until the game loop begins.
extern int entering_world;
// Read by the game-screen redraw: 22 while a character enters the world, 33
// when only the map view is to be set up, 1 after a map load.
extern int screen_value;
