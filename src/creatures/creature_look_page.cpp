// The look page of a creature: a window beside the target mark with its looks,
// hunger, weapon, wounds, clothes and belongings.
#include <cstdio>
#include <cstring>

#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/draw.h"
#include "screen/logs.h"
#include "screen/markup.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/snapshots.h"
#include "screen/templates.h"
#include "screen/window.h"
#include "screen/words.h"

namespace {

// The text column is text_width wide, inset text_left from the window's left and text_top from its
// top.
constexpr int page_width = 300;
constexpr int text_left = 10;
constexpr int text_top = 30;
constexpr int text_width = 280;
// A mark further right than this opens the page to its left.
constexpr int opens_left_from = 320;
constexpr int window_flags = 2;

// Screen corner of the map square the look command marked.
int mark_screen_x() { return 18 * (target_square.x - player_x) + 231; }
// Each square is 18 pixels across and 20 down from the player's square at 231,310. A mark two
// squares right gives x 267.
int mark_screen_y() { return 20 * (target_square.y - player_y) + 310; }

// Formats one value into a 512-byte line before adding it, and longer text is cut.
void add_formatted(const char* format, const char* text) {
  char line[512];
  std::snprintf(line, sizeof line, format, text);
  add_words(0, line);
}

// Adds the lowercased text followed by a comma, as one entry of a list later passed to
// join_last_with_and.
void add_lower_listed(const char* text) {
  char line[512];
  std::snprintf(line, sizeof line, "%s,", lower_copy(text));
  add_words(0, line);
}

// Only pet dogs show hunger, and later thresholds override earlier ones. With a maximum energy of
// 100, 40 reads hungry, 20 very hungry and -1 starved, while 50 or more adds nothing.
void add_hunger(int creature, const CreatureRecord& c) {
  if (!is_pet(creature) || c.kind_code != creature_kind_dog) return;
  name_list_clear();
  int most = max_energy(creature);
  const char* hunger = nullptr;
  if (c.energy < most / 2) hunger = "hungry";
  if (c.energy < most / 4) hunger = "very hungry";
  if (c.energy < 0) hunger = "starved";
  if (hunger) name_list_add(hunger);
  if (!hunger) return;
  char looks[256];
  copy_text(looks, sizeof looks, msg("NPC_LOOKS_LIKE"));
  capitalize_first(looks);
  add_words(0, looks);
  add_words(0, name_list_text());
  add_words(0, ".<br><br>");
}

bool add_wounds(int creature, const CreatureRecord& c) {
  int first = -1;
  for (int slot = 0; slot < kCreatureWoundSlots; ++slot) {
    if (c.wound_kind[slot] == 0) continue;
    if (first < 0) {
      // The stream index before the heading is kept, so the join starts from it.
      first = word_stream.index;
      add_formatted("<red>%s<black>", msg("NPC_IS_INJURED"));
    }
    add_lower_listed(wound_description(creature, slot));
  }
  if (first < 0) return false;
  join_last_with_and(first, 2);
  add_words(0, ".");
  return true;
}

// Items of a list of slots under their heading; false when there were none.
bool add_items(const char* heading, const int32_t* ids, const uint8_t* counts, int slots, const char* ending) {
  int first = -1;
  for (int slot = 0; slot < slots; ++slot) {
    if (ids[slot] == 0) continue;
    if (first < 0) {
      first = word_stream.index;
      add_words(0, "<blue>");
      add_words(0, msg(heading));
      add_words(0, "<black>");
    }
    // With no counts, as for worn items, each name is asked for with a count of 1 and flag 0.
    add_lower_listed(counts ? item_name_count(ids[slot], counts[slot], 1) : item_name_count(ids[slot], 1, 0));
  }
  if (first < 0) return false;
  join_last_with_and(first, 2);
  add_words(0, ending);
  return true;
}

void add_debug_lines(int creature, const CreatureRecord& c) {
  char line[256];
  char bits[17];
  // Shows the low 16 bits of ruokavalio[0], bit 0 first, with 1 for set and a dot for clear.
  for (int i = 0; i < 16; ++i) bits[i] = (c.ruokavalio[0] >> i) & 1 ? '1' : '.';
  bits[16] = 0;
  auto add = [&](const char* text) { add_words(0, text); };
  std::snprintf(line, sizeof line, "RV0: %s<br>", bits);
  add(line);
  std::snprintf(line, sizeof line, "energy: %d/%d<br>", c.energy, max_energy(creature));
  add(line);
  std::snprintf(line, sizeof line, "ruokavalio #1:%d #2:%d<br>", c.ruokavalio[0], c.ruokavalio[1]);
  add(line);
  std::snprintf(line, sizeof line, "lauma: %d johtaja: %d lstatus: %d<br>", c.lauma, c.johtaja, c.lstatus);
  add(line);
  std::snprintf(line, sizeof line, "PUUHA: %d (aika: %d) saalistaako:%d<br>", c.goal_codes[0], c.goal_durations[0],
                is_hunting_or_eating(creature));
  add(line);
  std::snprintf(line, sizeof line, "SOTU: %d OMISTAJA: %d<br>", c.SOTU, c.OMISTAJA);
  add(line);
  std::snprintf(line, sizeof line, "HERBLORE: %d<br>SWIMMING: %d<br>CROSSBOW: %d<br>",
                skill_value(creature, "HERBLORE"), skill_value(creature, "SWIMMING"),
                skill_value(creature, "CROSSBOW"));
  add(line);
  std::snprintf(line, sizeof line, "Paino: %.2f (Keskip.: %2.f Kerroin:%d)<br>", c.Paino, c.Keskip, c.Kerroin);
  add(line);
  std::snprintf(line, sizeof line, "Load: %d, Encumbrance: %d Injury:%d<br>", c.Load, encumbrance_percent(creature),
                c.Injury);
  add(line);
  std::snprintf(line, sizeof line, "Fatigue rate: %.2f, Fatigue: %.2f<br>", fatigue_rate(creature), c.Fatigue);
  add(line);
  std::snprintf(line, sizeof line, "INVA o-j:%.2f v-j:%.2f o-k:%.2f v-k:%.2f<br>", limb_wound_load(creature, 1, 1),
                limb_wound_load(creature, 1, 2), limb_wound_load(creature, 2, 1), limb_wound_load(creature, 2, 2));
  add(line);
  int speed = movement_speed(creature);
  std::snprintf(line, sizeof line, "km/h kaynti:%d max:%d - actual: %d (%d km/h)<br>", c.kaynti, c.max_speed, speed,
                speed / 10);
  add(line);
  std::snprintf(line, sizeof line, "LastActionBit: %d<br>", c.LastActionBit);
  add(line);
  std::snprintf(line, sizeof line, "korkeus: %.2f keskipiste: %.2f<br>", creature_elevation(creature),
                target_size_factor(creature));
  add(line);
  std::snprintf(line, sizeof line, "Pako x,y: %d,%d (viimeisin x,y: %d,%d)<br>", c.Pako_x, c.Pako_y, c.current_x,
                c.current_y);
  add(line);
  std::snprintf(line, sizeof line, "Moraali: %d<br>", c.Moraali);
  add(line);
  std::snprintf(line, sizeof line, "Moraali<br>Karta:%d Pakene:%d Hyokkaa:%d<br>", c.Karta, c.Pakene, c.Hyokkaa);
  add(line);
  std::snprintf(line, sizeof line, "Varovaisuus:%d<br>", c.Varovaisuus);
  add(line);
}

// The page runs in order: look line, hunger, wielded weapon, wounds, leg injuries, then worn and
// carried items. Debug lines follow when they are on.
void fill_page(int creature, const CreatureRecord& c) {
  char first_line[1100];
  copy_text(first_line, sizeof first_line, creature_look_line(creature, 0));
  capitalize_first(first_line);
  clear_words();
  add_words(0, first_line);
  add_words(0, ".<br>");
  add_hunger(creature, c);
  if (c.wielded_item != 0) {
    // The wielded item goes into the message context before the message is fetched.
    message_context.item = c.wielded_item;
    add_formatted("<red>%s<black><br>", msg("NPC_INFO_WIELDING"));
  }
  add_words(0, "<br>");
  bool wounded = add_wounds(creature, c);
  char legs[256];
  copy_text(legs, sizeof legs, leg_injury_text(creature));
  // Leg injuries appear only when leg_injury_text gives text.
  if (legs[0]) {
    add_words(0, msg("SUBJ_PRES:<who>"));
    add_words(0, "<red>");
    add_words(0, legs);
    add_words(0, "<black>.");
  }
  // The blank lines after wounds come only when some wound was listed.
  if (wounded) add_words(0, "<br><br>");
  add_items("NPC_IS_WEARING", c.worn_ids, nullptr, kWornItemSlots, ".<br><br>");
  add_items("NPC_IS_CARRYING", c.carried_ids, c.carried_counts, kCarriedItemSlots, ".<br>");
  if (debug_messages_on) {
    add_words(0, "<br><br>");
    add_debug_lines(creature, c);
  }
}

// The game-information topic of the kind, when the game information has one.
void attach_kind_topic(const CreatureRecord& c) {
  char topic[sizeof c.kind_name];
  copy_text(topic, sizeof topic, upper_copy(c.kind_name));
  // Any kind name containing ROZADEV shares the topic ROZADEVIT.
  if (std::strstr(topic, "ROZADEV")) copy_text(topic, sizeof topic, "ROZADEVIT");
  if (info_topic_exists(topic)) attach_info_topic(topic);
}

}  // namespace

void describe_creature(int creature) {
  const CreatureRecord* record = creature_record_of(creature);
  if (!record) return;
  // The page works on a copy of the record.
  const CreatureRecord c = *record;
  int x = mark_screen_x() + 20;
  int y = mark_screen_y() - 10;
  message_context.creature = creature;
  fill_page(creature, c);
  save_screen_1();
  // The text is laid out once at 0,0 with height -1, and its return plus 35 becomes the window
  // height. The text is then drawn again inside the window.
  int height = draw_markup_text(0, 0, text_width, -1, 0, 0) + 35;
  // A page reaching lower than 60 above the screen bottom is moved up to end 75 above it.
  if (y + height > screen_height - 60) y = screen_height - 75 - height;
  // Example: a mark five squares right sits at 321, so x would be 341. That is past 320, so the
  // page opens left at 21.
  if (x > opens_left_from) x = mark_screen_x() - page_width;
  draw_window(x, y, page_width, height, c.kind_name, window_flags);
  draw_markup_text(x + text_left, y + text_top, text_width, height, map_rgb(0, 0, 0), 0);
  attach_kind_topic(c);
  more_pause_at(x, y + height);
}
