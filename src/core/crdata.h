// The table of things on the current map.
#pragma once
#include "core/crdata_entry.h"

extern CrdataEntry crdata[10000];

// TYPE := 33 and the entry's place, counts, days and activity := 0.
void delete_crdata_entry(int row);
