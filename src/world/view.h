// The map view.
#pragma once

// Recomputes what the player sees and draws the map.
void update_view();
