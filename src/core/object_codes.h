// Codes of an object record: its category (TYPE), its sub-kind within the
// category (SPECIAL) and the type codes (ESINE) that requirements name.
#pragma once

// The category of an object.
enum ObjectCategory : int {
  category_empty = 0,     // an empty row
  category_weapon = 1,    // weapon or shield
  category_clothing = 2,  // clothing or armour
  category_container = 3,
  category_carcass = 5,
  category_tool = 6,  // tool or equipment
  category_food = 7,
  category_timber = 8,  // timber and wood
  category_boat = 9,
  category_jewellery = 10,
  category_plant = 11,
};

// The sub-kind of an object within its category.
enum ObjectSubKind : int {
  sub_hand_weapon = 0,  // weapons
  sub_spear = 2,
  sub_missile_launcher = 5,
  sub_missile = 6,
  sub_trap = 12,  // tools
  sub_boat_gear = 13,
  sub_light = 14,
  sub_skis = 40,
  sub_ski_stick = 41,
  sub_fishing_gear = 1,  // the net
  sub_fishing_rod = 2,
  sub_scoop = 7,
  sub_rope = 9,
  sub_horn = 10,
  sub_tree_trunk = 20,  // timber
  sub_log = 21,
  sub_block_of_wood = 22,
  sub_wooden_stake = 23,
  sub_slender_trunk = 24,
  sub_twig = 26,
  sub_food_meat = 4,  // food whose type code is raw meat
  sub_food_flour = 8,
  sub_food_fish = 18,
  sub_food_fat = 27,       // fat cut from a carcass
  sub_food_keeps_28 = 28,  // food that never ages in a cellar
  sub_food_keeps_29 = 29,
  sub_container_water = 99,    // containers that hold water
  sub_container_vessel = 100,  // cups and bowls
};

// Object type codes; requirement codes share their number space.
enum ObjectTypeCode : int {
  type_none = 0,
  type_axe = 50,
  type_knife = 51,
  type_water = 55,
  type_salt = 57,
  type_flour = 61,
  type_milk = 69,
  type_broad_axe = 100,
  type_carving_axe = 101,
  type_woodsmans_axe = 102,
  type_stone_axe = 103,
  type_splitting_axe = 104,
  type_handaxe = 105,
  type_flail = 140,
  type_small_knife = 150,
  type_broad_knife = 151,
  type_hunting_knife = 152,  // also the Kaumolais knife
  type_northern_knife = 153,
  type_sesta = 210,
  type_branch = 203,
  type_stone = 300,
  type_shovel = 309,
  type_shovel_310 = 310,  // the Shovel kind
  type_wooden_shovel = 311,
  type_rope = 330,  // ropes and cords
  type_pot = 331,
  type_bag = 350,
  type_vessel = 351,      // wooden cups and bowls
  type_fresh_skin = 410,  // fresh skins of animals, three kinds
  type_fresh_skin_411 = 411,
  type_animal_hide = 412,
  type_board = 403,
  type_wooden_stake = 404,
  type_leather = 413,
  type_fresh_skin_415 = 415,
  type_plant = 430,  // plants without a kind tag, grasses among them
  type_berries = 431,
  type_pods = 432,
  type_root_vegetables = 433,
  type_seeds = 434,
  type_grains = 435,
  type_herbs = 436,  // leaves
  type_flowers = 437,
  type_grain_plant = 438,
  type_raw_fish = 490,
  type_raw_meat = 500,
  type_mushrooms = 513,
  type_hunting_horn = 601,
  type_northern_spear = 700,
  type_fox_trap = 800,
  type_loop_snare = 801,
  type_punt = 820,
  type_raft = 821,
};
