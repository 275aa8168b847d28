// The character's files.
#pragma once

// Saves the character; mode 0 quietly, mode 1 with the save messages and the
// marker files.
bool save_character(int mode);
// Reads the save, the unique objects, the creature templates and the markers.
// A missing save or object file ends the program.
void load_character();
// -1 when the character died while entering, else 0.
int enter_world();
