// Builders of the things tests put on the map and into the tables: object
// records, map-table entries and live creatures, one way of writing each.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "core/crdata.h"
#include "core/objects.h"
#include "creatures/creature_record.h"

namespace harness {

// An object record as the game clears one, with its type code and name.
ObjectRecord object_named(int type, const char* name);
// That object put into unique-object row `row`; its object id.
int unique_object(int row, int type, const char* name);

// The player's pack ends in one load of that many pounds (unique-object row
// `row`, the last inventory slot); 0 pounds leaves the slot empty.
void carry_load(int row, float pounds);

// A map-table entry of a kind at (x, y) holding data, count 1 unless given.
CrdataEntry entry(int type, int x, int y, int data = 0, int count = 1);
// That entry written into crdata row `row`; the row.
int place_entry(int row, int type, int x, int y, int data = 0, int count = 1);

// The map table holds these entries from row 0 on, and nothing else.
void only_entries(std::initializer_list<CrdataEntry> entries);

// Live creature row `row` given the body class; the rest of the row is as the
// test left it (empty in a fresh game).
CreatureRecord& creature(int row, int body_class);

}  // namespace harness
