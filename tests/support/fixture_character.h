// A small but valid character, written into the working directory as the game
// would find it: the directory "<STEM>/" holding "<STEM>.TRS".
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

// The whole directory that entering the world reads, with the player on the
// fixture world's middle cell: the save, an object file holding a few objects,
// the kinds, creature templates and a creature file of two animals, empty
// marker files and the world files. False when a file could not be written.
bool write_fixture_directory(const char* name = "Tester");

// Unique rows of the fixture's object file.
constexpr int fixture_arrow_row = 0;    // an arrow without impacts
constexpr int fixture_handaxe_row = 1;  // a handaxe without its type code
constexpr int fixture_knife_row = 2;    // a plain knife with glyph 156
// Creature kind of the two animals, and its template's diet words.
constexpr int fixture_animal_kind = 600;
constexpr int fixture_diet[2] = {0x11, 0x22};

}  // namespace harness
