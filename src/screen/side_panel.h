// The side panel and the redraw of the whole game screen.
#pragma once

// Which screen the game-screen redraw is drawing: 33 while a map is entered
// (the frame stays), 22 right after entering the world (the map area stays black).
extern int screen_value;
