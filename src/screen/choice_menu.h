// The choice menu: the game's standard "what next?" window, a short list of
// keyed choices in a panel at the right of the screen, with an optional info
// paragraph, help topics for the game-information browser and terrain
// pictures. Clear it, add choices, run it; a choice that carries an action code
// is performed by the menu itself.
#pragma once
#include <cstdint>

constexpr int choice_entry_count = 50;
constexpr int choice_shown_max = 25;
constexpr int choice_text_size = 100;   // labels, action texts, topics: 99 characters
constexpr int choice_info_size = 1024;  // the info paragraph: 1,023 characters
constexpr int choice_label_max = 34;    // longer labels of choice_add are cut to 32 + ".."
constexpr int choice_picture_origin_x = 515;
constexpr int choice_picture_origin_y = 482;

struct ChoiceEntry {
  char label[choice_text_size];  // "K.Text": key character, '.', text; empty = free
  int key;                       // game key code; -1 a gap row
  int picture_x;
  int picture_y;
  uint8_t picture;  // terrain code whose tile pictures the choice; 0 none
  int action_code;  // performed when chosen; 0 none
  int action_argument;
  char action_text[choice_text_size];
  char topic[choice_text_size];  // help topic of the browser; empty none
};

struct ChoiceMenu {
  ChoiceEntry entries[choice_entry_count];
  int count;
  char info_text[choice_info_size];
};

extern ChoiceMenu choice_menu;
// The list index the last run chose (the attack choice tells rows apart by it).
extern int choice_last_index;

void choice_clear();
// key 0: the text's first letter upper-cased is the key; -1: a gap row.
void choice_add(int key, const char* text);
void choice_add_action(int key, const char* text, int action_code);
void choice_add_item(int key, const char* name, int action_code, int argument);
void choice_add_action_text(int key, const char* text, int action_code, const char* action_text);
void choice_add_info(const char* text);
void choice_set_topic(const char* topic);
void choice_set_topic_all(const char* topic);
void choice_set_picture(int x, int y, int picture);
// The chosen key, or 0 when cancelled.
int choice_run(const char* title);
