// The character's files.
#pragma once

// Saves the character; mode 0 quietly, mode 1 with the save messages and the
// marker files.
bool save_character(int mode);
