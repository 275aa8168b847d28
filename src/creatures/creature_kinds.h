// Creature kind codes that the code names: the template row a creature is made
// from. The list grows with the creatures subsystem.
#pragma once

enum CreatureKind : int {
  creature_kind_camp_founder = 500,  // a wandering group of this kind may found a camp
  creature_kind_rozadev_warrior = 500,
  creature_kind_foreign_trader = 510,
  creature_kind_adventurer = 550,
  creature_kind_fox = 601,
  creature_kind_glutton = 602,
  creature_kind_squirrel = 604,
  creature_kind_bear = 605,
  creature_kind_lynx = 608,
  creature_kind_cow = 609,
  creature_kind_bull = 610,
  creature_kind_wolf = 611,
  creature_kind_wild_boar = 613,
  creature_kind_wild_sow = 614,
  creature_kind_pig = 615,
  creature_kind_sheep = 616,
  creature_kind_ram = 617,
  creature_kind_dog = 618,
  creature_kind_reindeer = 619,
  creature_kind_forest_reindeer = 620,
  creature_kind_horse = 621,
  creature_kind_beaver = 623,
  creature_kind_swan = 631,
};

// Species that never start a fight.
constexpr int passive_creature_kinds[] = {609, 610, 615, 616, 617, 618, 619, 621};
