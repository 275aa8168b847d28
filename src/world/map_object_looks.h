// How each kind of map-table entry looks on the view: picture, column,
// copies, state markers and tints, chosen before the thing is drawn.
#pragma once
#include "core/crdata_entry.h"
#include "core/entry_kinds.h"

// The state marker drawn over a thing.
enum LookState : int {
  look_plain = 0,
  look_carcass = 1,
  look_asleep = 2,
  look_trap = 3,
  look_down = 4,
  look_aggressive = 5,
  look_fleeing = 6,
  look_track = 10,
};

struct ThingLook {
  int sprite = 0;          // 0 nothing; 1..1000 big sprite row; above 1000 big avatar row + 1000
  int column_value = 0;    // sheet column - 1
  int state = look_plain;  // a LookState
  bool animated = false;
  int shimmer = 0;         // 0 none
  int facing_marker = -1;  // a creature's facing, -1 none
  bool swims = false;      // a water mover: its swimming picture
  bool is_track = false;
  bool building_site = false;
  int site_code = 0;   // the terrain code a building site will become
  int visibility = 0;  // a sight code the entry leaves on its cell, 0 none
};

// Chooses the look of an entry; may change the number of copies drawn.
ThingLook look_of_entry(const CrdataEntry& e, int& copies);
