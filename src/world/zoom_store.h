// The store of local maps, as the map loader uses it.
#pragma once

// Loads the stored local maps of the 5 x 5 block around the centre world cell
// into the layers and crdata.
void assemble_local_area();
// Stores the local maps of the block back.
void split_local_area();

// The index entry of a world cell's stored local map; 0 when it has none.
int zoom_index_find(int world_x, int world_y);
// Drops a world cell's stored local map from the index, with its markers.
void zoom_index_delete(int world_x, int world_y);
// Fills the local-map buffer's height plane from the prepared elevation field,
// for the local map at block position (bx, by).
void compute_height_plane(int bx, int by);
