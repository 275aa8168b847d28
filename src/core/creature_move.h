// The per-turn update of the map table: every entry of crdata gets its turn by
// kind. Fires burn, spread and go out, cooking food becomes ready or burns,
// old carcass marks expire, groups on the world map wander and fade, and every
// creature on the map takes its turn.
#pragma once

// The switches of the world's tick that commands and map changes share; {} at start.
struct TickFlags {
  // Set when a fire has burnt the player during this command; the command reader
  // clears it, and map entry sets it so that arriving on embers hurts nobody.
  int burnt_this_turn = 0;
  // Set while the things about belong to someone at home: from the player's
  // in-dwelling byte on loading and at the start of play, cleared by every
  // CreatureMove and set again by a creature that stays at home.
  int dwelling_flag = 0;
  // The body class of the creatures an encounter is being set up for; they take
  // no turn meanwhile. 0 when no encounter is being set up.
  int encounter_body_class = 0;
  // The creature kind the encounter announced, so that the player is put by one
  // of that kind; 0 when none.
  int encounter_kind = 0;
};
extern TickFlags tick_flags;

// One tick of the world on the current map.
void CreatureMove();

// One creature's turn, by the crdata row of its entry.
void creature_turn(int row);
void creature_act(int row);
void creature_state_turn(int creature);
// The first creature at home (state 3), anywhere (near 0) or within 4 squares of
// (x, y) in both axes; 0 when a creature of a stored id ends the scan, 1000 when
// none.
int find_home_dweller_near(int near, int x, int y);

// Fires.
void fire_burns_out(int row);
int is_burnable_terrain(int code);
// Fuel value of the burnable things on a square; with consume 1 they go, with
// the square's plants, tracks, burnt-ground marks and blood.
int burn_items_at(int x, int y, int consume);

// Cooking on the fire and food left on it.
void food_ready_check(int row);
void food_burning_check(int row);

// A group of creatures on the world map.
void wander_world_record(int row);
void set_cell_culture_and_terrain(int x, int y, int terrain, int culture);
