/*
 * Builds and runs a keyed choice menu. Callers clear it and add entries; info text, help topics
 * and terrain pictures can be attached, and the topic and picture setters act on the entry added
 * last. choice_run hands the entries to the list widget, lets F1 or '?' open the info browser,
 * restores the screen, echoes the choice as a message and performs the entry's action. The menu
 * lives in the global choice_menu from choice_clear to choice_run; choice_last_index holds the
 * list index the widget returned last.
 */
#include "screen/choice_menu.h"

#include <cstdio>
#include <cstring>

#include "core/actions.h"
#include "core/keys.h"
#include "core/text_utils.h"
#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "screen/markup.h"
#include "screen/messages.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "world/terrain.h"

ChoiceMenu choice_menu;
// Reset to 0 by choice_run, then set to every LIST_GO result, negative ones included.
int choice_last_index = 0;

namespace {

// A key of -1 asks for a blank separator row; the list gets it as key 0 with empty text.
constexpr int key_gap = -1;
constexpr int menu_x = 505;
constexpr int menu_y = 190;
constexpr int menu_w = 290;
constexpr int info_x = 515;
constexpr int info_w = 270;
constexpr int picture_panel_y = 452;
// A gap row needs some label, as an empty label marks a free entry.
constexpr const char* gap_label = " ";

// Hands out the zeroed slot at count without counting it; callers raise count only once the entry
// is filled. On a full menu it returns null and every adder drops the entry silently.
ChoiceEntry* next_free_entry() {
  if (choice_menu.count >= choice_entry_count) return nullptr;
  ChoiceEntry& entry = choice_menu.entries[choice_menu.count];
  entry = ChoiceEntry{};
  return &entry;
}

ChoiceEntry* last_added() {
  if (choice_menu.count <= 0) return nullptr;
  return &choice_menu.entries[choice_menu.count - 1];
}

// Key 'a' and "Spear" give "a.Spear"; echo_choice later skips these two leading characters.
void make_label(ChoiceEntry& entry, int key, const char* text) {
  char key_text[3] = {static_cast<char>(key), '.', '\0'};
  copy_text(entry.label, sizeof entry.label, key_text);
  append_text(entry.label, sizeof entry.label, text);
}

// The common rules of choice_add: first-letter keys, gap rows and cut labels.
ChoiceEntry* add_with_label_rules(int key, const char* text) {
  if (!text) text = "";
  ChoiceEntry* entry = next_free_entry();
  if (!entry) return nullptr;
  // Only explicit keys have long labels cut: the label ends in ".." and is choice_label_max
  // characters long. Gap rows and first-letter labels are not cut here.
  if (key == key_gap) {
    copy_text(entry->label, sizeof entry->label, gap_label);
  } else if (key == 0) {
    // Key 0 takes the upper-cased first letter: "spear" gets key 'S' and the label "S.spear".
    key = static_cast<unsigned char>(upper_copy(text)[0]);
    make_label(*entry, key, text);
  } else {
    make_label(*entry, key, text);
    if (static_cast<int>(std::strlen(entry->label)) > choice_label_max) {
      std::strcpy(entry->label + choice_label_max - 2, "..");
    }
  }
  entry->key = key;
  ++choice_menu.count;
  return entry;
}

// The topic of a name is its part before the first '(' ("Spear (long)" is
// "Spear"), kept only when the browser knows it.
void take_topic_from(ChoiceEntry& entry, const char* name) {
  char topic[choice_text_size];
  copy_text(topic, sizeof topic, name);
  if (char* paren = std::strchr(topic, '(')) *paren = '\0';
  // Trailing spaces are trimmed, so "Spear (long)" looks up "Spear", not "Spear ".
  for (int n = static_cast<int>(std::strlen(topic)); n > 0 && topic[n - 1] == ' '; --n) topic[n - 1] = '\0';
  if (topic[0] && info_topic_exists(topic)) copy_text(entry.topic, sizeof entry.topic, topic);
}

// --- running ----------------------------------------------------------------

struct RunLayout {
  int shown;
  int height;
  int info_height;
  bool pictures;
};

// The info text is measured with draw_markup_text at height -1; its result plus a 20-pixel margin
// is the height kept for the info block.
int measure_info() {
  add_words(1, choice_menu.info_text);
  return draw_markup_text(info_x, menu_y, info_w, -1, 0, 0) + 20;
}

RunLayout lay_out() {
  RunLayout layout{};
  // Entries past choice_shown_max are dropped from the menu itself. Each row takes 12 pixels plus
  // 60 for the frame, so 5 entries give 120 before the info block.
  if (choice_menu.count > choice_shown_max) choice_menu.count = choice_shown_max;
  layout.shown = choice_menu.count;
  layout.height = layout.shown * 12 + 60;
  if (choice_menu.info_text[0]) {
    layout.info_height = measure_info();
    layout.height += layout.info_height;
  }
  for (int i = 0; i < layout.shown; ++i) {
    if (choice_menu.entries[i].picture) layout.pictures = true;
  }
  return layout;
}

void build_list(const char* title, const RunLayout& layout) {
  list_begin(0, title, menu_x, menu_y, menu_w, layout.height, list_frame_smoke_window);
  list_set_options(colour_white(), "", "", 0, 1);
  // One list row per entry, in order and gaps included, so list index i is entry i for every i
  // below shown.
  for (int i = 0; i < layout.shown; ++i) {
    const ChoiceEntry& entry = choice_menu.entries[i];
    if (entry.key == key_gap)
      list_add(0, "");
    else
      list_add(entry.key, entry.label);
  }
  // A blank row and ESC.Cancel (key 27) follow the entries; their indices are at least shown, so
  // entry_at_list_index gives null for them.
  list_add(0, "");
  list_add(27, "ESC.Cancel");
  list_end_selectable();
  // Saved so open_topic can reload the list after the info browser has used the widget.
  list_save_file();
}

const ChoiceEntry* entry_at_list_index(int index, const RunLayout& layout) {
  if (index < 0 || index >= layout.shown) return nullptr;
  return &choice_menu.entries[index];
}

void draw_pictures(const RunLayout& layout) {
  draw_window(menu_x, picture_panel_y, menu_w, 100, "GRAPHICAL PRESENTATION", window_stone | window_double);
  for (int i = 0; i < layout.shown; ++i) {
    const ChoiceEntry& entry = choice_menu.entries[i];
    if (!entry.picture) continue;
    const TerrainType& terrain = terrain_table[entry.picture];
    // Terrain marked 64 is drawn centred on the point; other terrain is offset by (-18, -20). The
    // selected entry's picture gets a white veil at alpha 64.
    if (terrain.centre_only == 64)
      draw_sprite_at(terrain.tile, 1, entry.picture_x, entry.picture_y, SPR_TILE | SPR_MIDDLE);
    else
      draw_sprite_at(terrain.tile, 1, entry.picture_x - 18, entry.picture_y - 20, SPR_TILE);
    if (i == list_selection()) fill_rect_alpha(entry.picture_x - 5, entry.picture_y - 5, 28, 30, colour_white(), 64);
  }
}

void draw_info(const RunLayout& layout) {
  if (!choice_menu.info_text[0]) return;
  add_words(1, choice_menu.info_text);
  draw_markup_text(info_x, menu_y + layout.height - layout.info_height, info_w, layout.info_height,
                   map_rgb(255, 215, 0), 1);
}

bool any_topic(const RunLayout& layout) {
  for (int i = 0; i < layout.shown; ++i) {
    if (choice_menu.entries[i].topic[0]) return true;
  }
  return false;
}

// The bar shows the selected entry's topic, else "-" when some other entry has one, else nothing.
void draw_help_bar(const RunLayout& layout) {
  const ChoiceEntry* selected = entry_at_list_index(list_selection(), layout);
  if (selected && selected->topic[0])
    info_hint_bar(selected->topic, "", 0);
  else if (any_topic(layout))
    info_hint_bar("-", "", 0);
}

void open_topic(const char* topic) {
  open_info_browser(topic);
  list_load_file();
}

// Runs the list until a key other than the browser keys is chosen; its list index.
int run_list(const RunLayout& layout) {
  // The last selection not on the F1 row: F1 opens that entry's topic, and the selection returns
  // there after either browser key. Negative results from LIST_GO only redraw.
  int last_real = list_selection();
  for (;;) {
    list_draw();
    draw_info(layout);
    draw_help_bar(layout);
    if (list_entry_key(list_selection()) != key_f1) last_real = list_selection();
    int chosen = LIST_GO();
    choice_last_index = chosen;
    if (layout.pictures) draw_pictures(layout);
    if (chosen < 0) continue;
    int key = list_entry_key(chosen);
    if (key == key_f1) {
      const ChoiceEntry* real = entry_at_list_index(last_real, layout);
      if (real && real->topic[0]) open_topic(real->topic);
    } else if (key == '?') {
      const ChoiceEntry* entry = entry_at_list_index(chosen, layout);
      if (entry && entry->topic[0]) open_topic(entry->topic);
    } else {
      return chosen;
    }
    list_set_selection(last_real);
  }
}

void echo_choice(const char* title, const ChoiceEntry& entry) {
  char choice[choice_text_size];
  // The text after "K.", cut at the first '|', is shown as "#Title: text"; a gap label of length 1
  // gives empty text.
  copy_text(choice, sizeof choice, std::strlen(entry.label) >= 2 ? entry.label + 2 : "");
  if (char* bar = std::strchr(choice, '|')) *bar = '\0';
  char line[2 * choice_text_size + 8];
  std::snprintf(line, sizeof line, "#%s: %s", title, choice);
  show_message(line);
}

}  // namespace

void choice_clear() { choice_menu = ChoiceMenu{}; }

void choice_add(int key, const char* text) { add_with_label_rules(key, text); }

// No first-letter key, label cutting or topic here, unlike the other adders.
void choice_add_action(int key, const char* text, int action_code) {
  ChoiceEntry* entry = next_free_entry();
  if (!entry) return;
  make_label(*entry, key, text ? text : "");
  entry->key = key;
  entry->action_code = action_code;
  ++choice_menu.count;
}

void choice_add_item(int key, const char* name, int action_code, int argument) {
  if (!name) name = "";
  // An unnamed build action takes its terrain's name, which also supplies its topic.
  if (!name[0] && action_code == action_build_structure) name = terrain_name(argument);
  ChoiceEntry* entry = add_with_label_rules(key, name);
  if (!entry) return;
  entry->action_code = action_code;
  entry->action_argument = argument;
  take_topic_from(*entry, name);
}

void choice_add_action_text(int key, const char* text, int action_code, const char* action_text) {
  if (!text) text = "";
  ChoiceEntry* entry = add_with_label_rules(key, text);
  if (!entry) return;
  entry->action_code = action_code;
  copy_text(entry->action_text, sizeof entry->action_text, action_text ? action_text : "");
  take_topic_from(*entry, text);
}

void choice_add_info(const char* text) {
  if (!text) return;
  // Info text that would overflow is dropped whole, not cut.
  if (std::strlen(choice_menu.info_text) + std::strlen(text) > choice_info_size - 1) return;
  append_text(choice_menu.info_text, sizeof choice_menu.info_text, text);
}

void choice_set_topic(const char* topic) {
  if (ChoiceEntry* entry = last_added()) copy_text(entry->topic, sizeof entry->topic, topic ? topic : "");
}

void choice_set_topic_all(const char* topic) {
  for (int i = 0; i < choice_menu.count; ++i) {
    ChoiceEntry& entry = choice_menu.entries[i];
    // Gap rows (key -1) and key 0 entries keep their topic.
    if (entry.key > 0) copy_text(entry.topic, sizeof entry.topic, topic ? topic : "");
  }
}

void choice_set_picture(int x, int y, int picture) {
  ChoiceEntry* entry = last_added();
  if (!entry) return;
  // Picture 0 on a build entry means its own terrain. The index is stored in 8 bits; 0 means no
  // picture.
  if (picture == 0 && entry->action_code == action_build_structure) picture = entry->action_argument;
  entry->picture_x = x;
  entry->picture_y = y;
  entry->picture = static_cast<uint8_t>(picture);
}

// Returns 0 for ESC, else the chosen row's key. Rows past the entries return their key with no
// echo or action. The entries stay in choice_menu afterwards, and the action runs only after the
// screen is restored.
int choice_run(const char* title) {
  if (!title) title = "";
  choice_last_index = 0;
  save_screen_1();
  RunLayout layout = lay_out();
  build_list(title, layout);
  if (layout.pictures) draw_pictures(layout);
  int chosen = run_list(layout);
  restore_screen_1();
  flip_screen();
  int key = list_entry_key(chosen);
  if (key == 27) return 0;
  const ChoiceEntry* entry = entry_at_list_index(chosen, layout);
  if (!entry) return key;
  echo_choice(title, *entry);
  if (entry->action_code) perform_action(entry->action_code, entry->action_argument, entry->action_text);
  return key;
}
