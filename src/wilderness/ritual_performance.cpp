// Performing a ritual: the rituals command, sacrifices, the words of a rite in
// their window, and the effects of the incantations.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/course_events.h"
#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/file_utils.h"
#include "core/game_clock.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creature_kinds.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "items/items.h"
#include "items/requirement_codes.h"
#include "items/requirements.h"
#include "items/selection_codes.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/snapshots.h"
#include "screen/window.h"
#include "screen/words.h"
#include "wilderness/ritual_codes.h"
#include "wilderness/rituals.h"
#include "wilderness/spirits.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/view.h"

namespace {

constexpr int ritual_picture = 101;
constexpr int ritual_minutes = 10;
constexpr int incantation_minutes = 15;
constexpr int words_cost = -4;
constexpr const char* performing_text = "PERFORMING RITUAL";
constexpr const char* saved_screen_name = "ritual";

// The window of the words: its corner, width, rows and the row step.
constexpr int window_x = 45;
constexpr int window_y = 30;
constexpr int window_width = 370;
constexpr int row_step = 12;
constexpr int first_row_y = 50;
constexpr int row_x = 50;
constexpr int row_chars = 79;
constexpr int window_frame = 40;
// The rows that fit on the screen below the window's top and frame.
constexpr int rows_on_screen = (screen_height - window_y - window_frame) / row_step;
constexpr int text_black = 0;

enum SacrificeKind : int { sacrifice_raw_meat = 0, sacrifice_raw_fish = 1, sacrifice_any_food = 2 };

// The hours of the morning for the hunting incantation.
constexpr int morning_first_hour = 4;
constexpr int morning_last_hour = 8;
// The weapons whose iron knows the oath, by their skill words.
constexpr const char* iron_weapon_words = " DAGGER AXE SWORD SPEAR ";
// The enchanted weapon's mark in its state byte.
constexpr uint8_t iron_oath_mark = 10;
// A blessed trap takes this grade of its setting.
constexpr uint16_t blessed_trap_grade = 3;
// Where the mother of foxes sends her foxes, in world cells from the player.
constexpr int near_fox_radius = 5;
constexpr int far_fox_radius = 50;

// Reads the file's rows: lines of up to 79 characters, a longer line going on in
// the next row, a final line break one more, empty row.
int read_ritual_rows(const char* file_name, char rows[][row_chars + 1], int max_rows) {
  std::FILE* f = open_text_file(file_name);
  if (!f) return -1;
  int n = 0;
  int length = 0;
  int c;
  bool row_open = false;
  while ((c = std::fgetc(f)) != EOF && !is_closing_end_of_file_byte(c, f)) {
    if (c == '\r') continue;
    if (!row_open) {
      length = 0;
      row_open = true;
    }
    if (c == '\n') {
      if (n < max_rows) rows[n][length] = '\0';
      ++n;
      row_open = false;
      continue;
    }
    if (length == row_chars) {
      if (n < max_rows) rows[n][length] = '\0';
      ++n;
      length = 0;
    }
    if (n < max_rows) rows[n][length] = static_cast<char>(c);
    ++length;
  }
  if (row_open) {
    if (n < max_rows) rows[n][length] = '\0';
  } else if (n < max_rows) {
    rows[n][0] = '\0';
  }
  ++n;
  std::fclose(f);
  return n;
}

// The oath of iron: a weapon of iron chosen, a fire near, the words, and the
// weapon comes back as a unique object with its mark.
void oath_of_iron() {
  const int slot = select_inventory_item("Select a weapon to enchant", "enchant", SEL_TYPE_ONLY, category_weapon, 0);
  if (slot == SEL_NOTHING) show_message(out_of_items_text("enchant"));
  if (slot < 0) return;
  ObjectRecord weapon;
  get_object_record(&weapon, player_record.inventory_ids[slot]);
  char word[sizeof weapon.Skill + 2] = " ";
  copy_text(word + 1, sizeof weapon.Skill, weapon.Skill);
  std::strcat(word, " ");
  char name[sizeof weapon.ocdescr + 1];
  copy_text(name, sizeof name, weapon.ocdescr);
  if (word[1] == ' ' || word[1] == '\0' || std::strstr(iron_weapon_words, word) == nullptr ||
      std::strstr(name, "Javelin") != nullptr) {
    show_message("!This weapon is not of iron!");
    return;
  }
  clear_requirement_lists();
  clear_requirement();
  current_requirement.code = req_fire;
  add_requirement();
  if (!Kay_Tarvikelista("perform a ritual")) return;
  if (!perform_ritual(0, 0, incantation_minutes, "OIRON.RIT")) return;
  weapon.octype = iron_oath_mark;
  remove_from_slot(slot, 1);
  const int id = register_object(&weapon);
  if (id != 0) add_item_at(id, 1, 1, -1);
}

// The blessing of a trap the player points at.
void bless_trap() {
  update_view();
  show_message("+Now select to which trap you wish to target the ritual to.");
  choose_location("where is the trap");
  const int row = find_crdata_entry(entry_trap, target_square.x, target_square.y);
  if (row < 0) {
    show_message("!You must have a trap set before you can do this ritual!");
    return;
  }
  if (!perform_ritual(1, 0, incantation_minutes, "FTRAP.RIT")) return;
  crdata[row].COUNT = blessed_trap_grade;
  appease_spirits(1, 0);
}

}  // namespace

void show_ritual_text(const char* file_name) {
  static char rows[rows_on_screen][row_chars + 1];
  const int counted = read_ritual_rows(file_name, rows, rows_on_screen);
  if (counted < 0) return;
  // A longer file is cut so that the window stays on the screen.
  const int n = counted < rows_on_screen ? counted : rows_on_screen;
  // The window widens to its longest row, so that no words run past its frame.
  int width = window_width;
  for (int i = 0; i < n; ++i) width = std::max(width, text_width(rows[i]) + 2 * (row_x - window_x));
  width = std::min(width, screen_width - window_x - (row_x - window_x));
  push_named_screen(saved_screen_name);
  show_activity_picture(ritual_picture);
  draw_window(window_x, window_y, width, row_step * n + window_frame, "RITUAL PERFORMANCE", 2);
  for (int i = 0; i < n; ++i) draw_text_palette(row_x, first_row_y + row_step * i, rows[i], text_black);
  flip_screen();
  message_sound_cues("MANAUS");
  // A closed window ends the reading as a key does, so the quit can follow.
  flip_screen();
  while (get_key() <= 0 && !quit_requested) {
  }
  Palauta_Ruutu(saved_screen_name);
}

int perform_ritual(int spirit_kind, int world_map_only, int minutes, const char* file_name) {
  if (world_map_only && !is_world_map()) {
    show_message("!The ritual must be performed on the wilderness map!");
    return 0;
  }
  if (minutes > 0) {
    show_activity_picture(ritual_picture);
    if (!spend_time(minutes, performing_text)) return 0;
  }
  add_spirit_balance(spirit_kind, words_cost);
  show_ritual_text(file_name);
  course_task_event(course_ritual_performed);
  return 1;
}

int offer_sacrifice(int kind) {
  const int slot =
      select_inventory_item("What do you want to sacrifice?", "sacrifice", SEL_TYPE_ONLY, category_food, 0);
  if (slot == SEL_NOTHING) show_message(out_of_items_text("sacrifice"));
  if (slot < 0) return 0;
  ObjectRecord item;
  get_object_record(&item, player_record.inventory_ids[slot]);
  char line[120];
  std::snprintf(line, sizeof line, "+You gently set the %s on the ground as a sacrifice.", item.ocdescr);
  show_message(line);
  const bool matches = item.TYPE == category_food &&
                       (kind == sacrifice_any_food || (kind == sacrifice_raw_meat && item.ESINE == type_raw_meat) ||
                        (kind == sacrifice_raw_fish && item.ESINE == type_raw_fish));
  show_message(matches ? "#You feel comfortable." : "#You feel a bit unsteady.");
  remove_from_slot(slot, 1);
  course_task_event(course_ritual_performed);
  return 1;
}

void ritual_effect(int code) {
  PlayerRecord& p = player_record;
  switch (code) {
    case ritual_hunting_incantation:
      if (p.hour < morning_first_hour || p.hour > morning_last_hour) {
        show_message("!This incantation must be performed early in the morning.");
        return;
      }
      if (!perform_ritual(1, 0, incantation_minutes, "HUNT.RIT")) return;
      appease_spirits(1, 0);
      boost_skill("TRACKING", 30, 240);
      return;
    case ritual_blood_stanching_incantation:
      if (!perform_ritual(0, 0, 0, "BLOODS.RIT")) return;
      std::memset(p.wound_bleeding, 0, sizeof p.wound_bleeding);
      return;
    case ritual_blood_stanching_prayer:
      if (perform_ritual(0, 0, incantation_minutes, "BLOODP.RIT")) boost_skill("PHYSICIAN", 50, 60);
      return;
    case ritual_banishing_water_guardian:
      if (!water_at(-1, 0)) {
        show_message("!You should stand by the water.");
        return;
      }
      if (perform_ritual(2, 0, incantation_minutes, "NBAN.RIT")) boost_skill("SWIMMING", 50, 120);
      return;
    case ritual_safety_of_the_night:
      if (perform_ritual(0, 0, incantation_minutes, "NSAFE.RIT")) night_safety = 1;
      return;
    case ritual_fishers_request:
      if (!water_at(-1, 0)) {
        show_message("!You should stand by the water!");
        return;
      }
      if (perform_ritual(2, 0, incantation_minutes, "FREQ.RIT")) boost_skill("FISHING", 30, 60);
      return;
    case ritual_fox_request:
      if (!perform_ritual(1, 1, incantation_minutes, "FOXREQ.RIT")) return;
      // One fox near enough to find soon, and one further out.
      for (int radius : {near_fox_radius, far_fox_radius})
        if (random_land_spot(radius)) add_crdata_entry(entry_group, found_spot.x, found_spot.y, creature_kind_fox, 0);
      return;
    case ritual_oath_of_iron:
      oath_of_iron();
      return;
    case ritual_favourable_trap:
      bless_trap();
      return;
    case ritual_origin_of_fire:
      if (perform_ritual(0, 0, incantation_minutes, "FORIGIN.RIT")) set_ritual_flag(ritual_origin_of_fire);
      return;
    default:
      return;
  }
}

namespace {

bool has_own_effect(int code) {
  switch (code) {
    case ritual_hunting_incantation:
    case ritual_blood_stanching_incantation:
    case ritual_blood_stanching_prayer:
    case ritual_banishing_water_guardian:
    case ritual_safety_of_the_night:
    case ritual_fox_request:
    case ritual_fishers_request:
    case ritual_origin_of_fire:
    case ritual_oath_of_iron:
    case ritual_favourable_trap:
      return true;
    default:
      return false;
  }
}

// The highest number a chosen ritual may have; the screen gives 1000 for none.
constexpr int last_ritual_number = 250;

}  // namespace

int rituals_command() { return perform_chosen_ritual(rituals_screen(rituals_screen_perform)); }

int perform_chosen_ritual(int n) {
  if (n <= ritual_none || n > last_ritual_number) return 0;
  if (has_own_effect(n)) {
    ritual_effect(n);
    return 1;
  }
  int spirits = 0;
  const char* text = nullptr;
  switch (n) {
    case ritual_newly_killed_animal:
      if (!offer_sacrifice(sacrifice_raw_meat)) return 1;
      spirits = 1;
      break;
    case ritual_general_sacrifice:
      if (!offer_sacrifice(sacrifice_any_food)) return 1;
      break;
    case ritual_fishers_catch_sacrifice:
      if (!offer_sacrifice(sacrifice_raw_fish)) return 1;
      spirits = 2;
      break;
    case ritual_permission_to_sleep:
      spirits = 1;
      text = "SLEEPP.RIT";
      break;
    case ritual_permission_to_fell:
      spirits = 1;
      text = "TIMBERP.RIT";
      break;
    case ritual_greet_the_guardian:
      text = "GREET.RIT";
      break;
    default:
      break;
  }
  if (text) {
    show_activity_picture(ritual_picture);
    if (!spend_time(ritual_minutes, performing_text)) return 1;
    show_ritual_text(text);
  }
  course_task_event(course_ritual_performed);
  if (appease_spirits(spirits, n) == 0) {
    show_message("!Doing this ritual feels meaningless.");
  } else if (spirits != 2) {
    course_task_event(course_spirits_appeased);
  }
  return 1;
}
