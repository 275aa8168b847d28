// The trap constructions' table and the trap services besides those
// wilderness.h gives the game.
#pragma once

struct TrapKindRow {
  int kind;     // 392..397, also the action that sets it
  int minutes;  // setting time
  int bonus;    // TRAPPING bonus of the check made when it is set
  float above;  // the lightest non-human caught lies above this (or at it)
  bool from_inclusive;
  float up_to;  // the heaviest non-human caught
  bool catches_people;
  int hits_low, hits_high;      // hits on one who walks in
  int impact_low, impact_high;  // drawn once for all the hits
  int aspect;                   // wound aspect: 0 blunt, 4 point
};

// The row of a construction kind; null for any other.
const TrapKindRow* trap_kind_row(int kind);
