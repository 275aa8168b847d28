// Bringing the current map into play: loading it, catching its timed entries
// and creatures up for the days away, cleaning its entries, placing what
// travelled with the player; and keeping the local-map store from growing
// without end.
#pragma once

// The map's squares: lowest x and y and the two extents.
struct MapBounds {
  int low_x, low_y;
  int extent_x, extent_y;
};
extern MapBounds map_bounds;

struct MapEntryFlags {
  // Set at the end of every map entry; cleared when a character is loaded.
  int first_entry_done = 0;
};
extern MapEntryFlags map_entry_flags;

// reload 1: the same area again (re-centring, sleeping); 0 after a real change.
void GetMap(int reload);
// A quiet save and reload of the current map (sleeping).
void save_and_reload_map();

// The catch-up value for the creature upkeep of an entry: 0 on a reload, 0
// when no map has been entered since loading; on the world map 50 a day away,
// at most 200. The current value otherwise.
int entry_catch_up(int reload, int first_entry, int world_map, int days_away, int current);
// The days from a visit to today. Both come from files, so the difference is
// held within an int (never its lowest value) whatever they hold.
int days_away(int today, int visit_day);

// Timed entries of the map: cooking that is done becomes an item, ice holes that
// froze over go. Runs on every map entry and every hour.
void areal_itemizer();
// Blood and burnt ground older than a day go.
void expire_marks();
// One day of spoilage for the items lying on the map.
void spoil_map_items();
// The transport list onto the map.
void place_pending_drops();

// Rebuilds the store without the maps not worth keeping. False when it was
// abandoned (the old store is then kept as it was).
bool map_maintenance();
