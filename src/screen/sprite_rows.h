// Rows of the picture sheets that the code names: the big-sprite sheet (things,
// markers and the sky) and the tile sheet rows not taken from the terrain table.
#pragma once

enum BigSpriteRow : int {
  big_sprite_fire = 6,
  big_sprite_facing_first = 7,  // seven more follow, one per facing
  big_sprite_sun = 15,
  big_sprite_cloud = 16,
  big_sprite_moon = 17,
  big_sprite_precipitation = 18,
  big_sprite_sound_marker = 19,
  big_sprite_worn_garment = 81,  // the mark of a worn garment in item lists
  big_sprite_aggressive_mark = 20,
  big_sprite_fleeing_mark = 21,
  big_sprite_trap_mark = 22,
  big_sprite_trap_pit = 23,
  big_sprite_burnt_ground = 24,
  big_sprite_blood = 25,
  big_sprite_carcass_mark = 25,  // the blood picture marks a carcass too
  big_sprite_asleep_mark = 26,
  big_sprite_trap_pit_with_stakes = 27,
  big_sprite_net_mark = 35,
  big_sprite_ice_hole = 51,
  big_sprite_big_deadfall = 62,
  big_sprite_small_deadfall = 63,  // also any other trap
  big_sprite_light_lever_trap = 64,
  big_sprite_bear_trap = 65,
};

enum TileRow : int {
  tile_moss = 11,
  tile_horizon = 15,
  tile_slope_low = 23,  // the slope pictures, steeper down the list
  tile_ground = 61,
  tile_unexplored = 74,
  tile_lichen = 99,
  tile_base_rock = 104,
  tile_crag = 105,
  tile_slope_middle = 107,
  tile_slope_high = 108,
  tile_slope_steepest = 109,
};
