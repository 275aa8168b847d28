// The player's 100 inventory slots (arrays of the PlayerRecord): finding, adding,
// stacking, splitting, removing, the worn and wielded marks, protection from worn
// clothing and armour, the items creatures carry, leashing pets, and the discard
// and exchange-weapons commands.
#pragma once
#include "core/objects.h"

constexpr int kInventorySlots = 100;

// Protection aspects of the armour rules.
enum ProtectionAspect : int {
  kAspectBlunt = 0,
  kAspectSqueeze = 1,
  kAspectEdge = 2,
  kAspectTear = 3,
  kAspectPoint = 4,
  kAspectWarmth = 5,
  kAspectWarmth2 = 6,
  kAspectAverage = 1000,
};

// Finding and adding. When every slot is used and nothing stacks, the items are put
// down at the player's square with a message instead of being lost: add_item_at then
// gives -1 (else the slot that took them), give_item and add_item_stacking give 0
// (else 1).
int find_equal_carried(int object_id);
int add_item_at(int object_id, int count, int mode, int position);
int give_item(int object_id, int count);
int add_item_stacking(int object_id, int count, int mode);
void merge_equal_stacks(int slot);
void split_one_from_stack(int slot);
void write_back_slot_object(int slot);

// Removing.
int remove_from_slot(int slot, int n);
int remove_from_slot_in_place(int slot, int n);
void compact_inventory();
// 1 when the items lie on the ground, 0 when the map table had no room for them.
int drop_item_at(int count, int object_id, int x, int y);

// Marks, worn items and protection.
int object_has_flag(int unique_row, int mask);
void object_set_flag(int unique_row, int bits);
void object_clear_flag(int unique_row, int bits);
int wielded_slot(int hand);
int launcher_and_missile_wielded();
void wear_starting_clothes();
int object_covers_part(int body_part);
int object_protection(int aspect);
int worn_protection(int body_part, int aspect);
int creature_own_protection(int creature, int body_part, int aspect);
int creature_protection(int creature, int body_part, int aspect);
void damage_worn_armour(int body_part);
int dressing_minutes(const ObjectRecord* record);
int is_spoiled(const ObjectRecord* record);
float grams_to_pounds(float grams);
void mark_quality_known(int object_id);

// Creatures' carried items. creature_add_item gives 1 when added (or nothing to
// add), 0 refused: a live creature bears no more than its body weight; 1000,
// the record under construction, has no load test.
int creature_add_item(int creature, int object_id, int count);
// 1 when the creature (one with the wits and hands for it) took one item of
// that `crdata` row.
int npc_pick_up(int creature, int crdata_row);
int take_from_creature_slot(int creature, int slot, int n);
int remove_from_creature_slot(int creature, int slot, int n);
void creature_drop_item(int creature, int slot, int n);

// Pets.
void leash_pet(int rope_slot);
void unleash_pet(int rope_slot);

// Player commands.
void discard_items();
void exchange_weapons();

// The player's skills by name.
int skill_level_by_name(const char* text);
void set_skill_by_name(const char* text, int value);
void raise_skill_by_20(const char* name);
