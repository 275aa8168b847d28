// The text files the game reads from its own directory, checked against their
// formats before a character enters the world, so that a damaged one is named
// to the player instead of being read into play (and into the character's
// files). Each reader owns the check of its format; this is where they meet.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The lines of a text data file, each without its line end; a last line
// without its line end counts, and a byte-order mark at its start and a
// closing end-of-file byte (0x1A) are dropped, as the readers drop them.
// False with the reason in `fault` when it cannot be read, is empty or holds
// a byte that is no text (a zero or another control byte).
bool read_text_data_lines(const char* path, std::vector<std::string>& lines, char* fault, std::size_t size);

// A reader's check of the lines of its file: false with the reason in `fault`.
using TextLinesCheck = bool (*)(const std::vector<std::string>& lines, char* fault, std::size_t size);

// Every such file of the working directory against its reader's check; false
// with the message that names the first damaged one. A missing file keeps the
// handling its reader gives it.
bool game_files_are_sound(char* why, std::size_t size);
// The same for the files read at start-up (the game-information pages and the
// screen help): false with the line that names the first damaged one.
bool start_up_files_are_sound(char* why, std::size_t size);
