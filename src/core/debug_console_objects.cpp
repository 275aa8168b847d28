// The console's object dump and the tweak of a carried item.
#include <cstring>
#include <initializer_list>

#include "core/bits.h"
#include "core/debug_console_parts.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "items/items.h"
#include "screen/messages.h"
#include "screen/prompts.h"

namespace console {

namespace {

// Any result outside 0..inventory_slot_count-1, a negative one included, becomes -1, so callers
// need only test slot >= 0 to know a real slot was picked.
int choose_carried_item(const char* verb) {
  int slot = select_inventory_item("ITEMINFO", verb, 2, 7, 31);
  return slot >= 0 && slot < inventory_slot_count ? slot : -1;
}

void show_kind_line(const ObjectRecord& r, const char* prefix) {
  show("%sTYPE: %d SYMBOL: %d ESINE: %d B,E,P: %d,%d,%d Neste: %d", prefix, r.TYPE, r.SYMBOL, r.ESINE, r.blunt, r.edge,
       r.point, r.Neste);
}

// The 24 coverage bits, bit 0 of each byte first, a blank between the bytes.
void show_coverage(const ObjectRecord& r) {
  // Room for "prot:" (5), three groups of a blank and 8 digits (27) and the terminator (1): 33
  // bytes, filled exactly by the loop below.
  char text[5 + 3 * 9 + 1] = "prot:";
  std::size_t n = std::strlen(text);
  for (uint8_t byte : {r.Prot1, r.Prot2, r.Prot3}) {
    text[n++] = ' ';
    // Bit 0 is written first, so a byte of 5 shows as 10100000 and a byte of 128 as 00000001.
    for (int bit = 0; bit < 8; ++bit) text[n++] = (byte >> bit) & 1 ? '1' : '0';
  }
  text[n] = 0;
  show_message(text);
}

void show_contents(int contents_id) {
  ObjectRecord contents;
  get_object_record(&contents, contents_id);
  show("Sailio: %.40s", contents.ocdescr);
  show_kind_line(contents, "Sailio ");
}

void dump_object(int id) {
  ObjectRecord r;
  get_object_record(&r, id);
  show("=ocdescr: %.40s", r.ocdescr);
  show("=ekuvaus: %s", item_name_count(id, 1, 0));
  show_kind_line(r, "");
  // attack_defence holds two values in one byte: the low nibble is shown as A and the high nibble
  // as D.
  show("A/D:%d/%d", nibble_low(r.attack_defence), nibble_high(r.attack_defence));
  show("Prot1 %d Prot2 %d Prot3 %d", r.Prot1, r.Prot2, r.Prot3);
  show("un_id: %d", r.un_id);
  show("Price: %.2f PricePerLbs: %.2f WT: %.2f", r.Price, r.PricePerLbs, r.WT);
  show("octype: %d", r.octype);
  float value = object_trade_value(&r);
  // The second figure is the trade value divided by 8; a value of 20 shows as 20.00 and 2.50.
  show("Esinehinta: %.2f (= %.2f rahaa)", value, value / 8);
  if (r.TYPE == category_clothing) show_coverage(r);
  show("Yrttivaikutus: %d", r.Yrttivaikutus);
  show("SPECIAL: %d Sailio: %d", r.SPECIAL, r.Sailio);
  show("Laatu: %d Laatumuuttuja: %d", r.Laatu, r.Laatumuuttuja);
  show("Laatu: %d (arvo %d) tiedossa: %d", quality_grade(&r), r.quality_bits, quality_known(&r));
  show(" Skill: %.40s Itemmatskill: %s", r.Skill, plant_item_name(&r));
  // Only a positive Sailio is read as an object id and dumped in turn; 0 or a negative value shows
  // nothing more.
  if (r.Sailio > 0) show_contents(r.Sailio);
}

}  // namespace

void object_dump() {
  // Dumps one chosen item after another until a pick gives no valid slot.
  for (int slot = choose_carried_item(""); slot >= 0; slot = choose_carried_item(""))
    dump_object(player_record.inventory_ids[slot]);
}

void tweak_item() {
  int slot = choose_carried_item("tweak");
  if (slot < 0) return;
  int id = player_record.inventory_ids[slot];
  // An empty slot (id 0 or below) is left untouched.
  if (id <= 0) return;
  // A kind's row is shared by every item of the kind: the tweak goes to a unique copy.
  if (!is_unique_id(id)) {
    id = make_unique_object(id);
    // If no unique copy could be made, the slot keeps its old id and nothing is tweaked.
    if (!is_unique_id(id)) return;
    player_record.inventory_ids[slot] = id;
  }
  // Unique ids start at kUniqueIdBase, so id minus the base is the row; the reference makes every
  // change below land in that copy.
  ObjectRecord& r = unique_object_table[id - kUniqueIdBase];
  if (ask_yes_no("set quality?")) {
    int grade = 0;
    // A cancelled or non-numeric answer leaves the quality as it was.
    if (read_number(10, &grade)) {
      if (grade >= 1 && grade <= 5) {
        // The grade and its being known are set together, so a tweaked grade is always shown as
        // known.
        set_quality_grade(grade, &r);
        set_quality_known(1, &r);
      } else {
        show("!No quality grade %d: grades run from 1 to 5.", grade);
      }
    }
  }
  // Asked whether or not the quality was set.
  if (ask_yes_no("recognize?")) r.un_id = 1;
}

}  // namespace console
