// The object kinds: the 400 rows of object_kind_table, their definitions built
// into the game, and the lookups by name and by type code.
#pragma once
#include <cstdint>

#include "core/objects.h"

// Options of the next kind_record_by_code call; the call resets both to 0.
extern uint8_t kind_pick_random;
extern uint8_t kind_excluded_category;
// 1 for every row that the last build defined itself; such a row is never given
// away to a kind stored by name.
extern uint8_t kind_row_built_in[kObjectKindCount];

// The 28 armour coverage classes: the three coverage bytes of each.
struct CoverageClass {
  uint8_t prot1, prot2, prot3;
};
CoverageClass coverage_class_bytes(int coverage_class);

// Rebuilds the kind table from the character's "CONSTANT.OBJ" and the built-in
// definitions, and writes it to both "CONSTANT.OBJ" files.
void define_object_kinds();
// The character directory whose "CONSTANT.OBJ" the build reads and writes.
void set_kind_directory(const char* directory);
const char* kind_directory();
// Writes the whole table (68,800 bytes); false when it could not be written.
bool write_kind_table(const char* path);

// Defines every built-in kind in its row (a step of define_object_kinds).
void define_built_in_kinds();

// Stores current_object as a kind: in row index 0..399; with -1 in the row of a kind
// of the same name, else the first free row; -2 the same, but a namesake must also
// have the same category and type code.
void save_object(int index);
void define_food_kind(const char* name, int type_code, int glyph, int freshness_days, float weight, float value);
ObjectRecord* make_water_object(ObjectRecord* out, float weight);

int find_kind_by_name(const char* name, int exact);
ObjectRecord* kind_record_by_code(ObjectRecord* out, int type_code);
int kind_index_by_code(int type_code);
int kind_index_by_name(const char* name, int category);
int kind_row_by_type(int type_code);
int kind_type_by_name(const char* name);
int bag_full_of(ObjectRecord* record);
void armourdump(const char* label);
