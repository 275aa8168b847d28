// Codes of a creature's condition: its state, posture, how it moves, its body
// class and role. The player's posture and movement mode use the same codes.
#pragma once

// The state byte of a creature.
enum CreatureState : int {
  state_normal = 0,
  state_aggressive = 2,
  state_at_home = 3,  // in its dwelling
  state_escaping = 4,
  state_fleeing = 5,
  state_waiting_to_join = 6,
  state_running_off = 7,
  state_asleep = 8,
  state_being_milked = 12,
  state_dead = 13,
  state_fighting = 99,  // aggressive, in a fight
};

// The posture byte of a creature and of the player.
enum Posture : int {
  posture_upright = 0,
  posture_lying = 1,  // fallen, prone or asleep
  posture_falling_unconscious = 3,
  posture_unconscious = 4,
};

// The player's movement mode.
enum MovementMode : int {
  movement_unset = 0,  // taken as walking
  movement_walking = 1,
  movement_swimming = 2,
  movement_by_boat = 3,
  movement_skiing = 7,
  movement_hauling = 9,
};

// A creature's movement type.
enum MoverType : int {
  mover_ground = 0,
  mover_water = 100,  // air or water; drawn whole in water
  mover_in_tree = 200,
};

// The body class byte of a creature.
enum BodyClass : int {
  body_free_row = 0,
  body_person = 1,
  body_hare = 2,
  body_wolf = 3,
  body_bear = 4,
  body_swine = 5,
  body_cow = 7,
  body_bull = 8,
  body_sheep = 9,
  body_deer = 10,
  body_limbless = 11,
  body_lynx = 12,
  body_rodent = 13,
  body_dog = 15,
  body_hoofed = 17,
  body_fox = 18,
  body_beaver = 19,
  body_glutton = 20,
  body_bird = 21,
  body_badger = 22,
  body_mustelid = 23,
};

// The role code byte of a creature.
enum CreatureRole : int {
  role_none = 0,
  role_never_joins = 5,  // the foreign trader
  role_tied_pet = 9,
  role_adventurer = 11,
  role_woodsman = 12,
  role_shaman = 13,
  role_woman = 14,
  role_child = 15,
};

// Bit of the companion flag word: the creature belongs to the player's party.
constexpr int companion_bit = 256;
// Bit of the companion flag word: the companion stays where it was told to.
constexpr int companion_staying_bit = 512;
// Bits of the companion flag word: what a recruit comes along for, and that it
// agreed to come once it has what it needs.
enum : int {
  companion_hunting_bit = 2,
  companion_working_bit = 4,
  companion_adventuring_bit = 8,
  companion_agreed_bit = 1024,
};
// Bits of the recruitment needs word.
enum : int {
  recruit_need_pending = 2,
  recruit_need_food = 4,
  recruit_need_weapons = 8,
};

// Bits of the name byte: the personal name is known to the player, or given by him.
enum : uint8_t {
  name_bit_known = 1,
  name_bit_given = 2,
};

// Where a creature is named (an owner, the one who acts), this stands for the player.
constexpr int creature_the_player = -1;
// An owner field naming nobody.
constexpr int creature_nobody = 0;

// Bits of the behaviour byte.
constexpr int behaviour_obeys_bit = 1;  // a pet that takes commands
constexpr int behaviour_passive_bit = 2;
constexpr int behaviour_called_bit = 4;       // a pet called to come to the player
constexpr int behaviour_comes_along_bit = 8;  // comes along on the next map change

// The habitat byte of a creature.
enum CreatureHabitat : int {
  habitat_land = 0,
  habitat_flier = 64,
  habitat_swimmer = 96,
  habitat_water_fowl = 128,
};

// The attitude class byte: the creature is the player's (made so at loading).
constexpr int attitude_owned_by_player = 20;
// The temper class byte: a domestic animal (what a bought animal becomes).
constexpr int temper_domestic = 2;

// Bit numbers of the per-turn action bits (set_creature_turn_flag).
enum TurnFlag : int {
  turn_flag_attacked = 0,
  turn_flag_moved = 1,
  turn_flag_defended = 2,
  turn_flag_wounded = 3,
};

// The daily rhythm byte: when a creature is about.
enum DailyRhythm : int {
  rhythm_always = 4,  // day and night
};
