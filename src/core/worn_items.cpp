// Worn and wielded marks, protection from worn clothing and armour, and the wear
// that armour takes from blows.
#include <cmath>

#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "screen/messages.h"

namespace {

// Every slot loop below reads ids through this, and the same slot index is used for
// player_record.inventory_counts, so ids()[slot] and inventory_counts[slot] always describe one
// stack.
int32_t* ids() { return player_record.inventory_ids; }

// Guards the public flag functions: a row outside 0 to kUniqueObjectCount - 1, -1 included, reads
// as unset and any write to it is dropped.
bool unique_row_in_range(int row) { return row >= 0 && row < kUniqueObjectCount; }

// A unique id maps to its table row by subtracting kUniqueIdBase. Any id that is_unique_id rejects
// gives nullptr, so the callers below treat that slot as holding nothing worn or wielded.
ObjectRecord* unique_in_slot(int slot) {
  int id = ids()[slot];
  return is_unique_id(id) ? &unique_object_table[id - kUniqueIdBase] : nullptr;
}

// Prot1 to Prot3 form a 24-bit mask, one bit per body part. For example, part 13 reads byte 13 / 8
// = 1 (Prot2) at bit 13 % 8 = 5. A part outside 0 to 23 is covered by nothing, which also keeps
// the byte index inside the array.
bool covers_part(const ObjectRecord& r, int body_part) {
  if (body_part < 0 || body_part > 23) return false;
  uint8_t bytes[3] = {r.Prot1, r.Prot2, r.Prot3};
  return (bytes[body_part / 8] >> (body_part % 8)) & 1;
}

// A null record counts as not worn, so callers can pass unique_in_slot's result straight in.
bool is_worn_clothing(const ObjectRecord* r) {
  return r && r->TYPE == category_clothing && (r->state_flags & kMarkWorn);
}

// The worn piece over the body part loses r per cent of its weight and value.
// Gives 1 when it broke apart.
int wear_piece(ObjectRecord& r) {
  // One draw of 1 to 10 serves for both weight and price. For example, with full_weight 200 and a
  // draw of 7, WT drops by 14.
  int wear = random_below(10) + 1;
  r.WT -= r.full_weight * wear / 100;
  // Once WT falls below a tenth of full_weight (20 for a full weight of 200), the price is zeroed
  // outright; otherwise it drops by the same per cent as the weight.
  if (r.WT < r.full_weight / 10)
    r.Price = 0;
  else
    r.Price -= r.Price * wear / 100;
  // Breaking is judged by price alone, so a piece whose price was already 0 counts as broken at
  // its next blow.
  return r.Price == 0;
}

}  // namespace

// Returns 1 or 0 rather than the masked bits, so a caller may compare the result with 1 whatever
// bit the mask selects.
int object_has_flag(int unique_row, int mask) {
  if (!unique_row_in_range(unique_row)) return 0;
  return (unique_object_table[unique_row].state_flags & mask) ? 1 : 0;
}

void object_set_flag(int unique_row, int bits) {
  if (unique_row_in_range(unique_row)) unique_object_table[unique_row].state_flags |= bits;
}

void object_clear_flag(int unique_row, int bits) {
  if (unique_row_in_range(unique_row)) unique_object_table[unique_row].state_flags &= static_cast<uint8_t>(~bits);
}

// Hand 1 looks for kMarkWielded1 and any other value looks for kMarkWielded2. The lowest slot
// carrying the mark wins. 1000 means none; callers must test for it, as
// launcher_and_missile_wielded does, before indexing.
int wielded_slot(int hand) {
  uint8_t mark = hand == 1 ? kMarkWielded1 : kMarkWielded2;
  for (int slot = 0; slot < kInventorySlots; ++slot) {
    const ObjectRecord* r = unique_in_slot(slot);
    if (r && (r->state_flags & mark)) return slot;
  }
  return 1000;
}

// Both hands must hold something. The result is the hand whose object has SPECIAL 6 while the
// other hand's has 5: first 5 and second 6 gives 2, first 6 and second 5 gives 1, and every other
// pairing gives 0.
int launcher_and_missile_wielded() {
  int first = wielded_slot(1), second = wielded_slot(2);
  if (first == 1000 || second == 1000) return 0;
  int a = unique_in_slot(first)->SPECIAL, b = unique_in_slot(second)->SPECIAL;
  if (a == 5 && b == 6) return 2;
  if (a == 6 && b == 5) return 1;
  return 0;
}

// Only slots 0 to 49 are checked, and only for a single piece of clothing. state_flags is
// assigned, not or-ed, so any other mark on the piece is cleared.
void wear_starting_clothes() {
  for (int slot = 0; slot < 50; ++slot) {
    ObjectRecord* r = unique_in_slot(slot);
    if (r && player_record.inventory_counts[slot] == 1 && r->TYPE == category_clothing) r->state_flags = kMarkWorn;
  }
}

// Both functions read current_object, so load_object must come first; the protection loops below
// load each piece before calling them.
int object_covers_part(int body_part) { return covers_part(current_object, body_part) ? 1 : 0; }

int object_protection(int aspect) {
  const ObjectRecord& r = current_object;
  switch (aspect) {
    case kAspectBlunt:
      return r.blunt;
    case kAspectSqueeze:
      return r.squeeze;
    case kAspectEdge:
      return r.edge;
    case kAspectTear:
      return r.tear;
    case kAspectPoint:
      return r.point;
    case kAspectWarmth:
    case kAspectWarmth2:
      return r.warmth;
    // The six values are averaged with integer division and floored at 1. For example, blunt 3,
    // edge 2 and the rest 0 gives 5 / 6 = 0, which is returned as 1.
    case kAspectAverage: {
      int average = (r.blunt + r.edge + r.point + r.tear + r.squeeze + r.warmth) / 6;
      return average < 1 ? 1 : average;
    }
    default:
      return 0;
  }
}

// load_object replaces current_object on every matching slot, so each object_protection call reads
// the piece just loaded, and current_object is left holding the last one.
int worn_protection(int body_part, int aspect) {
  int sum = 0;
  for (int slot = 0; slot < kInventorySlots; ++slot) {
    const ObjectRecord* r = unique_in_slot(slot);
    if (!is_worn_clothing(r) || !covers_part(*r, body_part)) continue;
    load_object(ids()[slot]);
    sum += object_protection(aspect);
  }
  return sum;
}

// Body part 1 gets no natural protection. Aspects 0 to 4 index natural_protection directly, both
// warmth aspects use entry 5, and any other aspect gives 0.
int creature_own_protection(int creature, int body_part, int aspect) {
  const CreatureRecord* c = creature_record_of(creature);
  if (!c || body_part == 1) return 0;
  if (aspect >= 0 && aspect <= 4) return c->natural_protection[aspect];
  if (aspect == kAspectWarmth || aspect == kAspectWarmth2) return c->natural_protection[5];
  return 0;
}

// Zero ids are skipped. The covering test comes after load_object because object_covers_part reads
// current_object. The creature's own protection is added even when nothing is worn.
int creature_protection(int creature, int body_part, int aspect) {
  const CreatureRecord* c = creature_record_of(creature);
  if (!c) return 0;
  int sum = 0;
  for (int id : c->worn_ids) {
    if (id == 0) continue;
    load_object(id);
    if (object_covers_part(body_part)) sum += object_protection(aspect);
  }
  return sum + creature_own_protection(creature, body_part, aspect);
}

void damage_worn_armour(int body_part) {
  // Every worn piece over the part takes the blow; broken pieces leave gaps that
  // are closed once at the end, so no piece is skipped.
  bool broke = false;
  for (int slot = 0; slot < kInventorySlots; ++slot) {
    ObjectRecord* r = unique_in_slot(slot);
    if (!is_worn_clothing(r) || !covers_part(*r, body_part)) continue;
    if (!wear_piece(*r)) continue;
    show_message3("+Your ", r->ocdescr, " breaks apart.");
    ids()[slot] = 0;
    player_record.inventory_counts[slot] = 0;
    broke = true;
  }
  if (broke) compact_inventory();
}

// The result is at least one minute, and a piece weighing over 2 never takes just one minute: a
// result of 1 is raised to 2.
int dressing_minutes(const ObjectRecord* record) {
  int minutes = static_cast<int>(std::ceil(record->WT / 3));
  if (minutes < 1) minutes = 1;
  if (minutes == 1 && record->WT > 2) minutes = 2;
  return minutes;
}

// An octype of 255 marks the record as spoiled.
int is_spoiled(const ObjectRecord* record) { return record->octype == 255 ? 1 : 0; }

float grams_to_pounds(float grams) { return grams / 453; }

// -1 selects template_object. An id that is neither -1 nor unique changes nothing. The 0x80 bit is
// added only when some quality bit is already set, so a record with quality_bits 0 stays 0.
void mark_quality_known(int object_id) {
  ObjectRecord* r = nullptr;
  if (object_id == -1)
    r = &template_object;
  else if (is_unique_id(object_id))
    r = &unique_object_table[object_id - kUniqueIdBase];
  if (r && r->quality_bits != 0) r->quality_bits |= 0x80;
}
