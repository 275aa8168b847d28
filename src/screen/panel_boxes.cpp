// The side panel's boxes: the mobility field, the wielded weapons and tools,
// and the nutrition, warmth and vigour box.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/inventory.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/side_panel.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "screen/words.h"

namespace {

// The slot value draw_wielded_row treats as an empty hand, just as it treats any slot outside the
// inventory.
constexpr int no_wielded_slot = 1000;
// The length shorten_with_dots cuts a wielded item's name to before it goes into the 220-pixel
// title bar.
constexpr int wielded_name_max = 27;
constexpr int panel_grey_r = 171;

uint32_t panel_grey() { return map_rgb(panel_grey_r, panel_grey_r, panel_grey_r); }

uint32_t solid_window(int r, int g, int b) { return static_cast<uint32_t>(window_solid) + map_rgb(r, g, b); }

void draw_icon(int sprite, int x, int y) { draw_sprite_at(sprite, 1, x, y, SPR_BIGSPRITE); }

// The mobility colour: green when unhindered, towards red as the speed falls.
int hindrance_percent(int speed, int base) {
  // A base of 0 or less counts as fully hindered and avoids a division by zero; speed 45 of base
  // 60 is 75%, so 25 is returned, and a speed above the base gives a negative value.
  if (base <= 0) return 100;
  return 100 - static_cast<int>(std::ceil(100.0f * static_cast<float>(speed) / static_cast<float>(base)));
}

void draw_wielded_row(int hand) {
  int y = 322 + 18 * hand;
  int slot = wielded_slot(hand);
  char name[128] = "-";
  if (slot == no_wielded_slot || slot < 0 || slot >= inventory_slot_count) {
    draw_keycap_label(535, y, "w");
  } else {
    draw_keycap_label(535, y, hand == 1 ? "1" : "2");
    copy_text(name, sizeof name, item_name_count(player_record.inventory_ids[slot], 1, 0));
    shorten_with_dots(name, wielded_name_max);
  }
  draw_title_bar(555, y + 2, 220, name, 4);
}

struct Rgb {
  int r, g, b;
};

Rgb hunger_colour() {
  // Energy 1500 gives c 105, drawn as (105, 150, 0); energy 2550 and above gives pure green,
  // energy 0 pure red.
  int c = std::max(0, 255 - player_record.energy / 10);
  return {c, 255 - c, 0};
}

void draw_hunger_bar(Rgb colour) {
  int h = hunger_value(-1);
  bar_colour_preset = static_cast<int>(map_rgb(colour.r, colour.g, colour.b));
  // The bar counts only what lies above 30, out of 225: a hunger value of 130 fills 100 of 225.
  draw_ratio_bar(678, 211, 75, h > 30 ? h - 30 : 0, 225);
}

void draw_thirst_bar() {
  int thirst = player_record.thirst;
  // Thirst 900 gives e 50, drawn as (50, 205, 0), and fills 750 of 2850, because the first 150
  // leave the bar empty; e stops at 254, so the green part never falls below 1.
  int e = std::min(254, thirst / 18);
  bar_colour_preset = static_cast<int>(map_rgb(e, 255 - e, 0));
  draw_ratio_bar(678, 224, 75, thirst > 150 ? thirst - 150 : 0, 2850);
}

// Four pixels wider than the boxes above it end, so that the title's 23
// letters and their outline stand clear of the title bar's edges.
constexpr int nutrition_box_width = 199;

void draw_nutrition_labels() {
  draw_window(595, 190, nutrition_box_width, 110, "Nutrition/Warmth/Vigour",
              static_cast<int>(solid_window(64, 64, 64)));
  draw_keycap_label(598, 207, "E");
  draw_text(623, 213, "Hunger:", panel_grey(), 1);
  draw_icon(145, 758, 208);
  draw_keycap_label(598, 220, "q");
  draw_text(623, 226, "Thirst:", panel_grey(), 1);
  draw_icon(1, 758, 221);
  draw_text(600, 242, "Nutrition:", panel_grey(), 1);
  draw_icon(81, 600, 263);
}

}  // namespace

void draw_mobility() {
  draw_label_field(670, 170, 115, " Mob.:   km/h", panel_grey());
  int speed = movement_speed(-1);
  // The speed is shown divided by 10, with a blank before a single digit: speed 45 shows as " 4"
  // and 450 as "45", both ending in the same place.
  int s = speed / 10;
  char text[16];
  std::snprintf(text, sizeof text, s <= 9 ? " %d" : "%d", s);
  draw_text(725, 173, text, bar_colour(hindrance_percent(speed, base_speed(-1))), 0);
}

void draw_wielded_box(int redraw) {
  // Redraw 0 draws the frame and the title; any other value draws only the two rows over the frame
  // already there.
  if (redraw == 0) {
    draw_window(530, 320, 253, 65, "", static_cast<int>(solid_window(64, 64, 64)));
    draw_title_bar(530, 320, 253, "Wielded weapons/tools", 3);
  }
  draw_wielded_row(1);
  draw_wielded_row(2);
}

void draw_nutrition_box(int redraw) {
  // Redraw 0 draws the window, its labels and its icons first; otherwise only the values are drawn
  // over them.
  if (redraw == 0) draw_nutrition_labels();
  // One hunger colour tints both the hunger bar and the nutrition word, so the two always match.
  Rgb hunger = hunger_colour();
  draw_hunger_bar(hunger);
  draw_thirst_bar();
  draw_label_field(679, 240, 105, nutrition_word(player_record.energy), map_rgb(hunger.r, hunger.g, hunger.b));
  const char* warmth = temperature_feeling_word(player_record.felt_warmth, 0);
  WordColour c = temperature_word_colour;
  draw_label_field(625, 268, 160, warmth, map_rgb(c.r, c.g, c.b));
  draw_label_field(625, 283, 160, fatigue_word(player_record.exhaustion, 0), panel_grey());
}
