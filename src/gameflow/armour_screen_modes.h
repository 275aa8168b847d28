// What the armour coverage screen shows: the clothing worn, or the one object
// chosen in the inventory.
#pragma once

enum ArmourScreenMode : int {
  armour_mode_worn = 0,
  armour_mode_selected_object = 1,
};
