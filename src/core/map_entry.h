// Bringing the current map into play and its timed entries.
#pragma once

// Timed entries of the map: cooking that is done becomes an item, ice holes that
// froze over go. Runs on every map entry and every hour.
void areal_itemizer();

// Brings the current map into play: reload 1 when the same area is loaded again.
void GetMap(int reload);
