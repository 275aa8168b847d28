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

// The run-time switches of trap work.
struct TrapState {
  // The TRAPPING bonus of the check made when the trap being set is done.
  int trap_bonus = 0;
  // While the catch check places its animals: creature_mess makes each one
  // it loads always active, so that the catch roams near its trap.
  bool placing_caught_animal = false;
};
extern TrapState trap_state;
void reset_trap_state();

// Fills the requirement list of a construction kind and sets trap_bonus; its
// setting minutes, 0 (and nothing changed) for any other kind.
int prepare_trap_requirements(int kind);
// How many kinds the catch check draws: the mean of the days since the
// armed traps' cells were last visited, at most 10; 0 with no armed trap.
int trap_catch_candidates();
// The catches of the drawn kinds, in order, in the armed traps of grade 3:
// each trap takes the first kind it can catch and the animal comes, free and
// always active, to open ground within 16 squares of it (none found in 500
// tries: that trap catches nothing). An animal over 15 lb ends the catching,
// else the fourth catch.
void catch_in_traps(const int* kinds, int count);
// A caught animal of the kind at (x, y) of the current map; x 0 draws an
// unseen square of open ground. The map is saved first and the creatures are
// loaded again with the new one among them.
void place_caught_animal(int kind, int x, int y);
