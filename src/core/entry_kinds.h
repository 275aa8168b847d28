// The kinds of a map-table entry (the TYPE byte of a CrdataEntry) and the
// activity states an entry carries. Every reader and writer of the table uses
// these names; the numbers are what the world and map files store.
#pragma once

enum EntryKind : int {
  entry_empty = 0,              // empty row; the first one ends the used part of the table
  entry_item = 1,               // items lying on the ground
  entry_creature = 4,           // a creature; DATA its creature reference
  entry_stray_creature = 5,     // made by nothing; cleaned up like a creature at map entry
  entry_preparing = 6,          // an item being prepared (cooking, soaking); turns into an item
  entry_old_item = 7,           // made by nothing; drawn like an item
  entry_fire = 8,               // a fire; COUNT its fuel in turns
  entry_field = 9,              // a field or plant patch in its season
  entry_track = 10,             // a track left by a creature
  entry_group = 11,             // a wandering group or an event of the world map
  entry_trap = 27,              // a trap
  entry_net = 28,               // a net set to catch fish
  entry_passed_over = 30,       // made by nothing; the map view passes it over
  entry_deleted = 33,           // deleted row, free for reuse
  entry_carcass = 52,           // a carcass; DATA the dead creature's reference
  entry_skinning_mark = 53,     // the mark left at a skinned carcass
  entry_dormant_patch = 65,     // a plant patch out of season: not shown, not counted
  entry_picked_patch = 66,      // a plant patch picked clean
  entry_favourite_place = 85,   // an animal's favourite place
  entry_taken_off = 88,         // taken off the map, waits for removal
  entry_ice_hole = 94,          // a hole in the ice
  entry_occupying_96 = 96,      // made by nothing; occupies its square
  entry_occupying_97 = 97,      // made by nothing; occupies its square
  entry_burnt_ground = 98,      // burnt ground where a fire went out
  entry_blood = 99,             // blood on the ground
  entry_travelling = 111,       // a world-map entry that travels with the player
  entry_hidden_creature = 112,  // a creature hidden on the player's world cell; arrives as a creature
  entry_building_site = 126,    // unfinished construction; DATA the structure's terrain code
  entry_held_materials = 127,   // materials held by unfinished work
  entry_cultureless = 150,      // made by nothing; its square has no culture
};

// Activity states of an entry.
enum EntryActivity : int {
  activity_none = 0,
  activity_cooking = 1,   // food cooking by a fire
  activity_reserved = 2,  // an item reserved for a task being prepared
  activity_hauled = 4,    // being hauled by `hauler`
  activity_trap_armed = 100,
  activity_trap_triggered = 101,  // something walked into the trap
};

// Extra values and bits that readers of several kinds test.
enum EntryExtra : int {
  extra_group_staged = 2,           // a world-event entry staged from a stored local map, shown for 30 minutes
  extra_item_trap_bit = 2,          // a trap entry whose DATA is an item set as a trap
  extra_track_numerous_bit = 0x20,  // many passes of one kind
  extra_track_mixed_bit = 0x40,     // passes of other kinds over it
  extra_track_hidden_bit = 0x80,
  extra_patch_picked = 100,  // a plant patch picked clean
  // The season state of a plant patch; 0 while it merely grows.
  extra_plant_ripe = 1,
  extra_plant_flowering = 2,
  extra_plant_withered = 100,  // finished withering; drawn as picked clean
};

// Trap kinds: the DATA of a trap entry that is not an item; also the action
// codes that set them.
enum TrapKind : int {
  trap_light_lever = 392,
  trap_small_deadfall = 393,
  trap_big_deadfall = 394,
  trap_heavy_deadfall_bear = 395,
  trap_pit = 396,
  trap_pit_with_stakes = 397,
};
