// Creature kind codes: the template row a creature is made from. People are
// ten roles in steps of ten, animals the 33 kinds from 600 on.
#pragma once

enum CreatureKind : int {
  creature_kind_camp_founder = 500,  // a wandering group of this kind may found a camp
  creature_kind_rozadev_warrior = 500,
  creature_kind_foreign_trader = 510,
  creature_kind_woman = 520,
  creature_kind_peasant = 530,
  creature_kind_woodsman = 540,
  creature_kind_adventurer = 550,
  creature_kind_elder = 560,
  creature_kind_sage = 570,
  creature_kind_craftsman = 580,
  creature_kind_child = 590,
  creature_kind_hare = 600,
  creature_kind_fox = 601,
  creature_kind_glutton = 602,
  creature_kind_arctic_fox = 603,
  creature_kind_squirrel = 604,
  creature_kind_bear = 605,
  creature_kind_elk = 606,
  creature_kind_stag = 607,
  creature_kind_lynx = 608,
  creature_kind_cow = 609,
  creature_kind_bull = 610,
  creature_kind_wolf = 611,
  creature_kind_ermine = 612,
  creature_kind_wild_boar = 613,
  creature_kind_wild_sow = 614,
  creature_kind_pig = 615,
  creature_kind_sheep = 616,
  creature_kind_ram = 617,
  creature_kind_dog = 618,
  creature_kind_reindeer = 619,
  creature_kind_forest_reindeer = 620,
  creature_kind_horse = 621,
  creature_kind_snake = 622,
  creature_kind_beaver = 623,
  creature_kind_badger = 624,
  creature_kind_weasel = 625,
  creature_kind_pine_marten = 626,
  creature_kind_polecat = 627,
  creature_kind_black_grouse = 628,
  creature_kind_swan = 629,
  creature_kind_mallard = 630,
  creature_kind_tufted_duck = 631,
  creature_kind_capercaillie = 632,
};

// Species that never start a fight.
constexpr int passive_creature_kinds[] = {creature_kind_cow,      creature_kind_bull, creature_kind_pig,
                                          creature_kind_sheep,    creature_kind_ram,  creature_kind_dog,
                                          creature_kind_reindeer, creature_kind_horse};

// Which kinds choose_encounter_kind may give.
enum EncounterMode : int {
  encounter_any = 0,
  encounter_predators = 1,
  encounter_no_visitors = 2,  // no warriors, foreign traders or adventurers
  encounter_leaves_ground = 3,
};
