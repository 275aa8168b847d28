// The pieces of an item row in the selection dialog (category headings, the
// usage bar, the worn, wielded and in-use marks, the weight) and the closer
// look the inventory command takes at one carried item.
#include <cmath>
#include <cstdio>

#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/scratch.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "gameflow/armour_screen_modes.h"
#include "gameflow/gameflow.h"
#include "items/items.h"
#include "items/selection.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/messages.h"
#include "screen/snapshots.h"
#include "screen/sprite_rows.h"
#include "screen/sprites.h"
#include "screen/templates.h"

// Negative categories head the preferred list; categories not in the table get "".
const char* item_category_name(int category) {
  struct Heading {
    int category;
    const char* name;
  };
  static constexpr Heading headings[] = {
      {category_weapon, "Weapons"},       {category_clothing, "Armours & Clothes"},
      {category_container, "Containers"}, {category_carcass, "Hides & Skins"},
      {category_tool, "Tools"},           {category_food, "Foods"},
      {category_timber, "Timber"},        {category_boat, "Vehicles"},
      {category_jewellery, "Valuables"},  {category_plant, "Plants"},
  };
  if (category < 0) return "Preferred types";
  for (const Heading& h : headings)
    if (h.category == category) return h.name;
  return "";
}

// Returns 2 for pots, vessels and containers, 1 for bags or anything holding contents in Sailio,
// and 0 otherwise or for a null record.
int container_class(const ObjectRecord* record) {
  if (!record) return 0;
  if (record->ESINE == type_pot || record->ESINE == type_vessel || record->TYPE == category_container) return 2;
  if (record->ESINE == type_bag) return 1;
  return record->Sailio != 0 ? 1 : 0;
}

int container_is_empty(const ObjectRecord* record) { return record && record->Sailio == 0; }

void draw_usage_bar_at(int x, int y, const ObjectRecord* record) {
  // A record at its full weight draws nothing.
  if (!record || record->WT == record->full_weight) return;
  if (container_class(record) != 0 && container_is_empty(record)) {
    draw_text(x, y, "empty", colour_grey(), 0);
    return;
  }
  // Skipped when no full weight is set, which keeps the division below from using zero. Example: 3
  // of 12 lbs draws a 25 percent bar.
  if (record->full_weight <= 0.0f) return;
  draw_bar(x, y - 2, 30, static_cast<int>(record->WT / record->full_weight * 100.0f));
}

namespace {

void draw_glyph(int sheet_row, int x, int y) { draw_sprite_at(sheet_row, 1, x, y, SPR_BIGSPRITE); }

// The name of the live creature tied with this link, or null.
const char* tied_creature_name(int link) {
  for (int row = 0; row < kLiveCreatureRows; ++row) {
    if (creature_source_ids[row] == link) return creature_name(row, 0);
  }
  return nullptr;
}

}  // namespace

// Worn garments get the garment glyph, and each wielded hand gets the item's own symbol with "1st"
// or "2nd". A tool in use shows its glyph; a light source shows fire instead, and a rope also
// shows the tied creature's name to the left.
void draw_in_use_marks_at(int x, int y, const ObjectRecord* record) {
  if (!record) return;
  if (record->TYPE == category_clothing && (record->state_flags & kMarkWorn))
    draw_glyph(big_sprite_worn_garment, x, y - 4);
  if (record->state_flags & kMarkWielded1) {
    draw_glyph(record->SYMBOL, x, y - 4);
    draw_text(x + 20, y, "1st", colour_white(), 1);
  }
  if (record->state_flags & kMarkWielded2) {
    draw_glyph(record->SYMBOL, x, y - 4);
    draw_text(x + 20, y, "2nd", colour_white(), 1);
  }
  if (record->TYPE == category_tool && record->use_state != 0) {
    if (record->SPECIAL == sub_rope) {
      if (const char* name = tied_creature_name(record->use_state)) {
        char text[64];
        std::snprintf(text, sizeof text, "(%s)", name);
        draw_text(x - 80, y, text, colour_white(), 1);
      }
    }
    draw_glyph(record->SPECIAL == sub_light ? static_cast<int>(big_sprite_fire) : record->SYMBOL, x, y - 4);
  }
}

const char* weight_text(int object_id, int count) {
  ObjectRecord r;
  get_object_record(&r, object_id);
  const float w = static_cast<float>(count) * r.WT;
  const int rounded_up = static_cast<int>(std::ceil(w));
  char* text = scratch_text();
  // Weights are rounded up, so 1.2 lbs reads "2 lbs", 0.9 or 1.0 reads "1 lb" and anything under
  // 0.8 reads "<1 lbs".
  if (rounded_up > 1)
    std::snprintf(text, scratch_text_size, "%d lbs", rounded_up);
  else
    copy_text(text, scratch_text_size, w < 0.8f ? "<1 lbs" : "1 lb");
  return text;
}

void examine_item(int slot) {
  if (slot < 0 || slot >= inventory_slot_count) return;
  load_object(player_record.inventory_ids[slot]);
  message_context.item = player_record.inventory_ids[slot];
  if (current_object.TYPE == category_weapon) {
    // The low four bits give the attack class and the high four bits the defence class.
    message_context.attack_class = current_object.attack_defence & 0x0F;
    message_context.defense_class = current_object.attack_defence >> 4;
    char line[MESSAGE_BUFFER_SIZE];
    fill_percent_s(line, sizeof line, msg("EXAMINE_ITEM_SKILL"), current_object.Skill);
    show_message(line);
    show_message(msg("EXAMINE_ITEM_CLASS"));
    more_pause();
  } else if (current_object.TYPE == category_clothing) {
    // The armour screen is drawn over a screen saved under "examine" and restored from it
    // afterwards.
    push_named_screen("examine");
    armour_screen(armour_mode_selected_object);
    Palauta_Ruutu("examine");
  } else {
    show_message("_Only weapons, armours and clothes can be examined.");
  }
}
