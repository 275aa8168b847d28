// The game's binary files that any bytes fit (the font, the palette) cannot be
// checked by their form: the build writes the size and sum of each into a list
// beside them, and start-up holds the files to it. The pictures and sounds read
// at start-up and entry are checked by decoding them.
#pragma once
#include <cstddef>

// The list, in the game directory.
inline constexpr const char* asset_sums_file = "asset_sums.txt";

// Writes the list for the summed files found in `directory` (the build's
// tool); false when a file cannot be read or the list cannot be written.
bool write_asset_sums(const char* directory);

// The first summed file of the working directory that differs from the list,
// with the message naming it in `why`; nullptr when all hold. Without the list
// (a game directory laid out by hand) every file is taken as it is, and a
// missing file keeps the handling its reader gives it.
const char* damaged_summed_file(char* why, std::size_t size);

// Ends the program, naming the file on stderr (and on screen while the font
// can still draw the message), when a file start-up has read is damaged.
void end_on_damaged_start_up_files();

// The pictures entry decodes for the first time (the map's sheets); false with
// the message that names the first damaged one.
bool entry_pictures_are_sound(char* why, std::size_t size);
