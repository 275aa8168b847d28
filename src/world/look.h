// Looking at places: what lies on a square, the description of its ground,
// and the look command.
#pragma once

// Points at squares until cancelled: a creature is described, else the square.
void look_command();
// Describes the square: its terrain and what lies there.
void look_at_cell(int x, int y);
// Lists the things occupying the square (with the world-map marker notes
// first); the number of occupying entries, 0 for none.
int describe_things_here(int x, int y);
// "Moss covered crag", "Ice-covered water": the ground of a square, in a
// buffer kept until the next call.
const char* describe_cell(int x, int y);
// -1 base rock or marshland, 0 crag, 1 diggable soil.
int digging_class_at(int x, int y);
