// Place names of the 32 x 32 blocks of world cells, and "names.dat".
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int names_grid_rows = 64;
constexpr int names_grid_columns = 96;
constexpr int names_file_size = names_grid_rows * names_grid_columns * 2;  // 12,288 bytes
constexpr int fixed_place_name_rows = 255;
constexpr int fixed_place_name_size = 32;

// A block's name: with bit 15 clear, the first part in the low byte and the
// second in bits 8-14; with bit 15 set, a row of fixed_place_names.
extern uint16_t names_grid[names_grid_rows][names_grid_columns];
extern char fixed_place_names[fixed_place_name_rows][fixed_place_name_size];
extern uint16_t fixed_place_name_count;

void set_first_part(int index, const char* finnish, const char* english);
void set_second_part(int index, const char* finnish, const char* english);
// Chooses block (bx, by)'s name by the generated world terrain.
void assign_block_name(int bx, int by);
void assign_all_names();
// Names the generated world and writes "<dir>/names.dat" whole; false when it
// could not be written.
bool make_names_file(const char* character_dir);
