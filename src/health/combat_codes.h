// Codes of a combat exchange: the attack actions and defences a side takes,
// the aspects of a weapon with the aspect classes of the force they deal, the
// player's unarmed blows and the hit options against a helpless target.
#pragma once

// The action of a side: an attack, or the defence chosen against one.
enum CombatActionCode : int {
  attack_melee = 1,
  attack_missile = 3,
  defence_block = 10,
  defence_dodge = 11,
  defence_counterstrike = 12,
  defence_move_dodge = 13,
  defence_ignore = 15,
};

// The aspect of a weapon used, and the aspect class (kind of force) of a hit;
// natural attacks and other causes give any class 0..6.
enum WeaponAspect : int {
  aspect_blunt = 0,
  aspect_edge = 1,
  aspect_point = 2,
  aspect_class_blunt = 0,
  aspect_class_edge = 2,
  aspect_class_bite = 3,
  aspect_class_point = 4,
  aspect_class_burn = 5,
  aspect_class_frost = 6,
};

// The player's unarmed blows, passed as the weapon of an unarmed attack.
enum UnarmedBlow : int {
  blow_kick = 3,
  blow_punch = 4,
};

// What an attack on a helpless or tied target is for.
enum HitOption : int {
  hit_option_none = 0,
  hit_option_deathblow = 1,
  hit_option_butchering = 2,
};
