// A trap construction laid straight into the map table, as the tests of traps need it.
#pragma once
#include <cstdint>

#include "core/crdata.h"
#include "core/entry_kinds.h"

// A construction of the kind at (x, y) of the grade, armed unless said otherwise; its row.
inline int trap_entry_at(int x, int y, int kind, int grade, int activity = activity_trap_armed) {
  clear_crdata_staging();
  crdata_staging.TYPE = entry_trap;
  crdata_staging.x = static_cast<uint16_t>(x);
  crdata_staging.y = static_cast<uint16_t>(y);
  crdata_staging.DATA = kind;
  crdata_staging.COUNT = static_cast<uint16_t>(grade);
  crdata_staging.Activity = static_cast<uint8_t>(activity);
  return insert_crdata_staging(-1);
}
