// Construction: structures are terrain codes built square by square from the
// building definition files; unfinished work is a building-site entry and the
// materials a structure took stay at its square as held-material entries.
#pragma once

// Replaces the building site at (x, y) by one that has done minutes_done of
// minutes_of_work.
void build_pause(int x, int y, int terrain_code, int minutes_done, int minutes_of_work);
// How far the site entry of the row is, 0..100.
int construction_percent_done(int crdata_row);
void delete_construction_sites_at(int x, int y);
// The placement rules of a structure on the square (x, y): 1 allowed, 0 refused
// with the reason shown. indoors: the entry may stand only inside a building.
int structure_placement_allowed(int terrain_code, int x, int y, int indoors);
