// The game-information browser: the pages of "GAME.NFO" word-wrapped in a
// window, every topic key of the index on a page made a link, a history of
// the pages read, and the keyword line.
#pragma once
#include "gameflow/info_index.h"

constexpr int page_link_slots = 100;
// The list holds 100 entries and the choice bar takes four of them.
constexpr int page_link_room = 96;
constexpr int first_link_slot = 2;
constexpr int topic_history_slots = 30;

// The topic of each link of the page shown; the list's entry n is slot n + 2.
extern char page_links[page_link_slots][topic_text_size];
// Pages shown, oldest first; slot 29 is the page shown now.
extern char topic_history[topic_history_slots][topic_text_size];
// The upper-case topic of the last page shown whole.
extern char current_topic[topic_text_size];

// Where the next word of a page goes, and the next free link slot.
struct BrowserPen {
  int x = 60;
  int y = 60;
  int link_count = first_link_slot;
};
extern BrowserPen browser_pen;
void reset_info_browser_state();

int browse_topics(const char* topic);
// 1 when the page was drawn; 0 for a topic of two characters or fewer, or
// one no header of "GAME.NFO" holds.
int show_topic_page(const char* topic);
// "QUIT", "START", " " (type a keyword), "" (Back) or a link's topic.
const char* read_browser_choice();
void layout_page_line(const char* line, const char* header);
// Draw mode (measure 0) draws and registers the line's links and returns 0;
// measure mode returns 20 past the end of the farthest link, or 0.
int mark_page_links(int x0, int y, const char* text, const char* header, int measure);
void page_new_line();
void clear_page_links();
void add_page_link(const char* topic);
void history_push(const char* topic);
// pop 0: the page before the current one; pop 1: the same, taken off.
const char* history_previous(int pop);
void show_no_info_notice(const char* topic);
void draw_page_window(const char* title);
void draw_first_timer_overlay();
