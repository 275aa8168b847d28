// A small but valid character, written into the working directory as the game
// would find it: the directory "<STEM>/" holding "<STEM>.ZAS". It grows as more
// of the character's files come into the game.
#pragma once

namespace harness {

// Fills the player record with a ready-made character (a summer day on the world
// map) and sets the character stem: the first eight letters of the name in upper
// case. The record stays in player_record for the test to inspect or change.
void make_fixture_character(const char* name = "Tester");

// make_fixture_character, then writes its directory and files. False when a
// file could not be written.
bool write_fixture_character(const char* name = "Tester");

// Writes the player record as it stands into the character directory of the
// current stem (after a test changed it).
bool write_fixture_record();

}  // namespace harness
