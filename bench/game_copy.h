// A scratch copy of the game directory for a benchmark program: the game
// writes logs and files where it runs, and a benchmark must leave the built
// game as it found it. Made once per program and removed when it exits.
#pragma once

// The copy's path, made on the first call; nullptr when it cannot be made.
const char* scratch_game_dir();
// Changes into the copy; false when there is none.
bool enter_scratch_game_dir();
