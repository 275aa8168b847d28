// The store of local maps, as the map loader uses it.
#pragma once

// Loads the stored local maps of the 5 x 5 block around the centre world cell
// into the layers and crdata.
void assemble_local_area();
// Stores the local maps of the block back.
void split_local_area();
