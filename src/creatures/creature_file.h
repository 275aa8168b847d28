// The character's creature file "<stem>/<stem>.CRS": slots of one creature
// record each, no header; slot k holds the creature whose id is 1000 + k. The
// file is updated in place, so its writes go through the save batch while a
// save runs, and its reads see what the save has written.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "creatures/creature_record.h"

constexpr int creature_file_id_base = 1000;
// A new character's file, and what a map entry adds when few slots are free.
constexpr int creature_file_first_slots = 3000;
constexpr int creature_file_growth = 100;
constexpr int creature_file_low_free = 49;

// The path of the file; false when the stem is not a plain name.
bool creature_file_path(char* out, std::size_t size);
// Whole slots the file holds (with what a running save has written), after a
// torn tail was cut off and reported; -1 when the file cannot be opened for
// reading and writing.
int open_creature_file();
// One slot into the record (texts terminated); false when it lies beyond the
// file or cannot be read.
bool read_creature_slot(int slot, CreatureRecord* out);
// One slot written; false when it could not be.
bool write_creature_slot(int slot, const CreatureRecord& record);
// Appends n cleared slots, flushed before anything refers to them; false when
// the file could not grow.
bool grow_creature_file(int n);
// 1 per slot that is free (its body class 0), for every slot of the file.
std::vector<uint8_t> creature_file_free_slots(int slots);
// Writes a new character's file of cleared slots whole.
bool create_creature_file(int slots);
// The template file "CONSTANT.CRE" into creature_templates: at most its rows,
// texts terminated; a short file leaves the rest as they were. False when it
// cannot be opened.
bool read_creature_template_file(const char* path);
