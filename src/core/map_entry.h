// Bringing the current map into play and its timed entries.
#pragma once

// Timed entries of the map: cooking that is done becomes an item, ice holes that
// froze over go. Runs on every map entry and every hour.
void areal_itemizer();

// Brings the current map into play: reload 1 when the same area is loaded again.
void GetMap(int reload);

// Rebuilds the local-map store without the maps not worth keeping.
void map_maintenance();
// One day of spoilage for the items lying on the map.
void spoil_map_items();
