// One row of the table of things on the current map. The same 36 bytes are
// stored whole in the world's data file, in every stored local map and in the
// per-map save, so the layout is a file format: little-endian, no padding.
#pragma once
#include <cstdint>

struct CrdataEntry {
  uint16_t x;    // square x (meaning depends on the table holding the row)
  uint16_t y;    // square y
  uint8_t TYPE;  // kind of entry; 0 empty, 33 deleted
  uint8_t reserved_5;
  int16_t hauler;  // -1 the player, else a creature index, while Activity is 4
  uint16_t COUNT;  // number of items or a counter of the kind
  uint8_t reserved_10[2];
  int32_t DATA;   // object id, creature reference or a value of the kind
  uint8_t Extra;  // state of the kind
  uint8_t reserved_17;
  uint16_t Set_Day;    // day counter from which the entry counts; 0 none
  uint16_t Ready_Day;  // day counter at which the entry is ready; 0 none
  uint8_t reserved_22[2];
  int32_t Ready_Tick;     // total game minutes at which the entry is ready; 0 none
  int32_t Activity_Tick;  // total game minutes when made or last acted on
  uint8_t Activity;       // activity state
  uint8_t reserved_33[3];
};
static_assert(sizeof(CrdataEntry) == 36, "CrdataEntry is a 36-byte file record");
