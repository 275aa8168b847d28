// The game-information browser over the pages of "GAME.NFO".
#include "gameflow/info_browser.h"

#include <cstdio>
#include <cstring>

#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/text_utils.h"
#include "gameflow/gameflow.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/markup.h"
#include "screen/prompts.h"
#include "screen/sprites.h"
#include "screen/window.h"

// Slots 0 and 1 are never written by add_page_link, because link_count starts at first_link_slot
// and clear_page_links resets it there; a page's links fill slots 2 upwards in the order they are
// drawn.
char page_links[page_link_slots][topic_text_size] = {};
// history_push moves every entry down a slot and writes the new topic into the last slot, so the
// array keeps only the 30 most recent distinct pages.
char topic_history[topic_history_slots][topic_text_size] = {};
char current_topic[topic_text_size] = {};
BrowserPen browser_pen;

namespace {

constexpr const char* info_file_name = "GAME.NFO";
constexpr const char* browser_music = "music_munni.ogg";
constexpr const char* first_timer_topic = "FIRST TIMER INFO";
constexpr const char* first_timer_page = "THE TARNVELD";
constexpr int page_left = 60;
constexpr int page_top = 60;
constexpr int page_right = 740;
constexpr int link_margin = 20;
constexpr int line_step = 12;
constexpr int page_line_size = 150;  // page lines of 149 characters
constexpr int keyword_max = 30;
constexpr int last_history = topic_history_slots - 1;

uint32_t yellow() { return map_rgb(252, 252, 84); }
uint32_t link_blue() { return map_rgb(60, 90, 152); }

// A key counts as a whole word only when it starts the text or follows one of these marks. For
// example "OWL" inside "HOWLS" is not linked, because it follows 'H'.
bool is_link_start_mark(char c) { return c == ',' || c == '.' || c == '\'' || c == ' '; }
bool is_link_end_mark(char c) { return c == '\0' || c == '<' || is_link_start_mark(c); }

// Each key is linked at most once per page. The scan covers only the slots filled since
// clear_page_links, from first_link_slot up to link_count.
bool already_linked(const char* key) {
  for (int slot = first_link_slot; slot < browser_pen.link_count; ++slot)
    if (std::strcmp(page_links[slot], key) == 0) return true;
  return false;
}

// A header holds its keys between full stops.
bool header_holds(const char* header, const char* key) {
  // The buffer has two bytes more than a topic to hold the surrounding full stops. For example,
  // the key "OWL" becomes ".OWL.", which does not match inside the header ".OWL-TRIBE.TRIBES.", so
  // "OWL" can still be a link on that page.
  char wanted[topic_text_size + 2];
  copy_text(wanted, sizeof wanted, ".");
  append_text(wanted, sizeof wanted, key);
  append_text(wanted, sizeof wanted, ".");
  return std::strstr(header, wanted) != nullptr;
}

// Ends the output line: its links are marked and the pen goes down a line.
void finish_output_line(int& x0, int& y, char* so_far, const char* header) {
  // The links of the finished line are marked at its own origin before x0 and y move. Because x0
  // and y are references, the caller's later marking uses the new line's origin.
  mark_page_links(x0, y, so_far, header, 0);
  page_new_line();
  x0 = browser_pen.x;
  y = browser_pen.y;
  set_text_cursor(x0, y);
  so_far[0] = '\0';
}

// Waits for a key with a meaning; a closed window counts as one.
void wait_for_key() {
  // quit_requested also ends the wait, so a closed window cannot leave the browser stuck on a
  // notice.
  for (;;) {
    if (get_key() > 0 || quit_requested) return;
  }
}

void draw_choice_bar_text() {
  draw_window(50, 505, 700, 90, "", window_bark);
  clear_words();
  load_screen_info("ENCYCLOPEDIA");
  draw_markup_text(60, 515, 680, 100, map_rgb(238, 232, 170), 1);
}

}  // namespace

void reset_info_browser_state() {
  // The page links, the history and the current topic are emptied. browser_pen = {} puts the pen
  // back at (60, 60) with link_count at slot 2.
  for (auto& link : page_links) link[0] = '\0';
  for (auto& topic : topic_history) topic[0] = '\0';
  current_topic[0] = '\0';
  browser_pen = {};
}

void page_new_line() {
  // The pen returns to the left margin (60) and moves down one line step of 12 pixels.
  browser_pen.x = page_left;
  browser_pen.y += line_step;
}

void clear_page_links() {
  for (auto& link : page_links) link[0] = '\0';
  browser_pen.link_count = first_link_slot;
}

void add_page_link(const char* topic) {
  // The topic is written at link_count, which advances only while it is 98 or less, so the index
  // never passes 99 and stays inside the array. mark_page_links stops registering links at slot
  // 98, so that cap matters only to other callers.
  copy_text(page_links[browser_pen.link_count], topic_text_size, topic);
  if (browser_pen.link_count <= page_link_slots - 2) ++browser_pen.link_count;
}

void history_push(const char* topic) {
  // A topic equal to the newest entry is not stored twice. This is why redrawing the current page,
  // or the page Back has just uncovered, leaves the history as it is.
  if (std::strcmp(topic_history[last_history], topic) == 0) return;
  for (int slot = 0; slot < last_history; ++slot)
    copy_text(topic_history[slot], topic_text_size, topic_history[slot + 1]);
  copy_text(topic_history[last_history], topic_text_size, topic);
}

const char* history_previous(int pop) {
  // With pop 0 the history is only read, which is how the Back label names the earlier page. With
  // pop 1 every entry moves up a slot, slot 0 empties and the old second-newest entry becomes the
  // newest. For example, with "A" and "B" in the last two slots, the call returns "A". Showing "A"
  // then finds it already newest, so it is not pushed again.
  if (!pop) return topic_history[last_history - 1];
  for (int slot = last_history; slot > 0; --slot)
    copy_text(topic_history[slot], topic_text_size, topic_history[slot - 1]);
  topic_history[0][0] = '\0';
  return topic_history[last_history];
}

void draw_page_window(const char* title) { draw_window(50, 30, 700, 470, title, window_light); }

void show_no_info_notice(const char* topic) {
  draw_page_window(topic);
  draw_text(60, 60, "Sorry, but there's no information available about this topic.", map_rgb(168, 0, 0), 0);
  draw_keycap_label(60, 80, "Press a key to continue");
  flip_screen();
  wait_for_key();
}

int mark_page_links(int x0, int y, const char* text, const char* header, int measure) {
  // The match runs on an upper-case copy, so the upper-case keys of the index are found whatever
  // the page's case. Only the first occurrence of each key in the text is considered.
  char upper[paragraph_text_max + 1];
  copy_text(upper, sizeof upper, upper_copy(text));
  const std::size_t length = std::strlen(upper);
  int result = 0;
  if (length <= 2) return 0;
  for (const char* key : topic_index.keys) {
    const std::size_t key_length = std::strlen(key);
    if (key_length <= 2) continue;
    const char* found = std::strstr(upper, key);
    if (!found) continue;
    const std::size_t at = static_cast<std::size_t>(found - upper);
    // A key is linked when it is not linked yet on this page, is not one of the page's own header
    // keys, and stands as a whole word.
    bool link = !already_linked(key) && !header_holds(header, key) && (at == 0 || is_link_start_mark(upper[at - 1])) &&
                is_link_end_mark(upper[at + key_length]);
    // A key that follows '[' is always linked, even when it is already linked or belongs to the
    // page's header.
    if (at != 0 && upper[at - 1] == '[') link = true;
    if (!link) continue;
    // A position in the text becomes a pixel position through a fixed glyph width. For example, a
    // key at index 4 is drawn 4 × glyph_width to the right of x0.
    const int x = x0 + glyph_width * static_cast<int>(at);
    const int width = glyph_width * static_cast<int>(key_length);
    // In measure mode nothing is drawn or registered. The result grows to 20 pixels past the end
    // of any link that reaches beyond the current result.
    if (measure) {
      if (x + width > result) result = x + width + link_margin;
      continue;
    }
    // The list has room for so many links beside the choice bar; the rest
    // stay plain text.
    if (browser_pen.link_count >= first_link_slot + page_link_room) continue;
    // The hotspot reaches 2 pixels left of the word and 3 pixels above it, and is 15 pixels tall.
    // The link is drawn again in blue over the plain word, with an underline 8 pixels down. The
    // word keeps the text's own case, not the upper-case key.
    list_add_hotspot(key_none, x - 2, y - 3, width + 3, 15);
    draw_line(x, y + 8, x + width, y + 8, link_blue());
    char shown[topic_text_size];
    copy_text(shown, key_length + 1 < sizeof shown ? key_length + 1 : sizeof shown, text + at);
    draw_text(x, y, shown, link_blue(), 0);
    // The link is registered in the same order as its hotspot. read_browser_choice depends on this
    // order when it maps list entry n to slot n + 2.
    add_page_link(key);
  }
  return measure ? result : 0;
}

void layout_page_line(const char* line, const char* header) {
  char text[page_line_size + 10];
  copy_text(text, sizeof text, line);
  // An empty line ends a paragraph and leaves one empty output line.
  if (!std::strstr(text, "<br>") && std::strlen(text) <= 2) append_text(text, sizeof text, "<br><br>");
  // x0 and y hold the origin of the output line being built. so_far gathers that line's text, so
  // its links can be marked once it is complete.
  add_words(1, text);
  rewind_words();
  int x0 = browser_pen.x;
  int y = browser_pen.y;
  set_text_cursor(x0, y);
  char so_far[paragraph_text_max + 1] = "";
  while (current_word()[0]) {
    char word[word_max + 1];
    copy_text(word, sizeof word, next_word());
    // A line is broken before a word that would pass the right edge at 740 pixels, and at every
    // "<br>". Tags themselves are never drawn.
    if (text_cursor_x() + text_width(word) > page_right || std::strcmp(word, "<br>") == 0)
      finish_output_line(x0, y, so_far, header);
    if (word[0] == '<') continue;
    // A link that the next word would push past the edge moves the word down
    // with it, so that a link is never split from its line's end.
    char ahead[2 * word_max + 4];
    copy_text(ahead, sizeof ahead, word);
    append_text(ahead, sizeof ahead, " ");
    append_text(ahead, sizeof ahead, current_word());
    append_text(ahead, sizeof ahead, " ");
    if (text_cursor_x() + text_width(ahead) > page_right) {
      char extended[paragraph_text_max + 1];
      copy_text(extended, sizeof extended, so_far);
      append_text(extended, sizeof extended, ahead);
      if (mark_page_links(x0, y, extended, header, 1) > page_right) finish_output_line(x0, y, so_far, header);
    }
    // The coordinates -1, -1 draw at the text cursor, so the words follow one another. A space is
    // added only when the word does not already end in one.
    draw_text(-1, -1, word, 0, 0);
    append_text(so_far, sizeof so_far, word);
    const std::size_t length = std::strlen(word);
    if (length == 0 || word[length - 1] != ' ') {
      draw_text(-1, -1, " ", 0, 0);
      append_text(so_far, sizeof so_far, " ");
    }
  }
  // The pen is left where the words end, so the next line of the file continues the same output
  // line, unless an empty line has added breaks. The cursor is set again after the last links are
  // drawn, so the next line starts where the words ended.
  browser_pen.x = text_cursor_x();
  browser_pen.y = text_cursor_y();
  mark_page_links(x0, y, so_far, header, 0);
  set_text_cursor(browser_pen.x, browser_pen.y);
}

int show_topic_page(const char* topic) {
  // The list is begun before any check, so a failed lookup also starts with a fresh list.
  list_begin(yellow(), "", 0, 0, screen_width, screen_height, list_frame_hotspots);
  list_set_text_style(1, 1);
  list_enable_scrolling();
  char wanted[topic_text_size];
  copy_text(wanted, sizeof wanted, upper_copy(topic ? topic : ""));
  // Topics of two characters or fewer are refused. An empty history slot also lands here.
  if (std::strlen(wanted) <= 2) return 0;
  browser_pen.x = page_left;
  browser_pen.y = page_top;
  std::FILE* file = std::fopen(info_file_name, "rb");
  if (!file) return 0;
  char needle[topic_text_size + 2];
  copy_text(needle, sizeof needle, ".");
  append_text(needle, sizeof needle, wanted);
  append_text(needle, sizeof needle, ".");
  char header[topic_text_size];
  bool found = false;
  // Any upper-cased line holding ".TOPIC." counts as the page's header. It is kept for
  // header_holds, so the page's own keys are not linked.
  while (read_line(header, sizeof header, file)) {
    copy_text(header, sizeof header, upper_copy(header));
    if (std::strstr(header, needle)) {
      found = true;
      break;
    }
  }
  if (!found) {
    std::fclose(file);
    return 0;
  }
  // The topic enters the history only after its header has been found. A missing page leaves the
  // history unchanged.
  history_push(wanted);
  draw_page_window(wanted);
  clear_page_links();
  set_text_cursor(30, 60);
  char line[page_line_size];
  while (read_line(line, sizeof line, file)) {
    // A line starting with '%' is followed by a picture name. The picture is shown only when the
    // '%' line contains "POP", placed 15 pixels below the pen. Outlining is forced on for the
    // picture and then set back to its earlier value. After the picture name, the next line is
    // read as text.
    if (line[0] == '%') {
      char picture[page_line_size];
      if (!read_line(picture, sizeof picture, file)) break;
      if (std::strstr(line, "POP")) {
        flip_screen();
        const int outline = picture_outline;
        picture_outline = 1;
        show_picture(picture, 70, browser_pen.y + 15);
        picture_outline = outline;
        flip_screen();
      }
      if (!read_line(line, sizeof line, file)) break;
    }
    // Lines starting with '.', which are other headers, are skipped without ending the page. Only
    // "***" or the end of the file ends it.
    if (line[0] != '.' && !std::strstr(line, "***")) layout_page_line(line, header);
    if (std::strstr(line, "***")) break;
  }
  std::fclose(file);
  copy_text(current_topic, sizeof current_topic, wanted);
  return 1;
}

const char* read_browser_choice() {
  // The result is a static buffer that the next call overwrites, so the caller copies it at once.
  static char choice[topic_text_size];
  list_add_textspot(key_home, 55, 550, "HOME.Start page");
  // The Back spot appears only when the history holds a page before the current one.
  if (topic_history[last_history - 1][0]) {
    char label[list_text_size];
    const char back[] = {static_cast<char>(key_escape), '-', '.', '\0'};
    copy_text(label, sizeof label, back);
    append_text(label, sizeof label, "Back to \"");
    append_text(label, sizeof label, topic_history[last_history - 1]);
    append_text(label, sizeof label, "\"");
    list_add_textspot(key_backspace, 235, 550, label);
  }
  list_add_textspot(key_escape, 655, 550, "ESC.Exit");
  list_add_textspot(key_space, 55, 570, "SPACE.Type a keyword");
  const int chosen = LIST_GO();
  // A negative result from LIST_GO is treated like ESC and ends the browser.
  const int key = chosen >= 0 ? list_entry_key(chosen) : key_escape;
  switch (key) {
    case key_escape:
      return "QUIT";
    case key_home:
      return "START";
    case key_space:
      return " ";
    case key_backspace:
      return "";
    default:
      break;
  }
  // List entries map to link slots with an offset of two. A slot past the array gives "", which
  // browse_topics treats as Back.
  const int slot = chosen + first_link_slot;
  copy_text(choice, sizeof choice, slot < page_link_slots ? page_links[slot] : "");
  return choice;
}

void draw_first_timer_overlay() {
  static constexpr const char* lines[] = {
      "You are about to enter The Tarnveld for the first time with this character.",
      "From the main game-screen you can see a list of game commands by pressing the ?-key.",
      "From here on you may start to learn the secrets of the game.<br><br>",
      "This is an online help system called the game-info browser which you can bring up anytime you like.",
      "You are also notified during game-play when there's more information available about a topic.<br><br>",
      "The world beyond the game is rich, exciting and deeper than it first seems and exploring",
      "it via game-info browser may greatly stimulate your imagination and give greater texture",
      "and depth to the game. You'll also find answers to most of the questions about The Tarnveld and the game "
      "here.<br><br>",
      "Feel free to browse the game information now, or exit the browser to start the game.",
      "We'll start with the myth of The Tarnveld - go to start page for main topics.",
  };
  clear_words();
  for (const char* line : lines) add_words(0, line);
  draw_window(60, 290, 640, 205, "FIRST TIMER INFO", window_stone);
  draw_markup_text(65, 320, 630, 100, colour_white(), 1);
}

int browse_topics(const char* topic) {
  // Flips are held back while a page is composed, so the page appears at once on the next flip.
  flips_suppressed = 1;
  char started[topic_text_size];
  copy_text(started, sizeof started, topic);
  // The first-timer topic always shows the start page with the overlay on top, even when that page
  // is not found.
  if (std::strcmp(started, first_timer_topic) == 0) {
    show_topic_page(first_timer_page);
    draw_first_timer_overlay();
  } else if (!show_topic_page(started)) {
    return 0;
  }
  for (;;) {
    flips_suppressed = 1;
    draw_choice_bar_text();
    flips_suppressed = 0;
    flip_screen();
    char choice[topic_text_size];
    copy_text(choice, sizeof choice, read_browser_choice());
    // SPACE opens a keyword line of up to 30 characters in the choice bar.
    if (choice[0] == ' ') {
      draw_title_bar(235, 572, 400, "", 4);
      set_text_cursor(240, 575);
      copy_text(choice, sizeof choice, input_line(yellow(), keyword_max));
    }
    // A choice that begins with the escape character shows the current page again. Any choice
    // containing "QUIT", including a typed keyword, ends the browser.
    if (choice[0] == key_escape) copy_text(choice, sizeof choice, current_topic);
    if (std::strstr(choice, "QUIT")) return 1;
    if (choice[0]) {
      // A key the index holds whose page cannot be drawn (too short a key, a
      // header gone since the index was read) gets the notice as well.
      if (!info_topic_exists(choice) || !show_topic_page(choice)) {
        show_no_info_notice(choice);
        show_topic_page(current_topic);
      }
    } else if (!show_topic_page(history_previous(1))) {
      show_topic_page(started);
    }
  }
}

void run_info_browser(const char* topic) {
  // The history is emptied at each launch, so Back never reaches the pages of an earlier visit.
  for (auto& slot : topic_history) slot[0] = '\0';
  play_music(browser_music, -1);
  const int flips_before = flips_suppressed;
  flips_suppressed = 1;
  draw_window(0, 0, screen_width, screen_height, "TARNVELD HYPERTEXT GAME-INFO BROWSER", window_smoke);
  draw_title_bar(5, 5, 790, "TARNVELD ENCYCLOPEDIA", 5);
  set_draw_colour(palette_colour(15));
  clear_page_links();
  char wanted[topic_text_size];
  copy_text(wanted, sizeof wanted, upper_copy(topic ? topic : ""));
  // Each '*' in the topic becomes a double quote.
  for (char* c = wanted; *c; ++c)
    if (*c == '*') *c = '"';
  if (!wanted[0]) {
    browse_topics("START");
  } else if (!browse_topics(wanted)) {
    // Flips are allowed again here, so the notice is seen even though no page was drawn.
    flips_suppressed = 0;
    flip_screen();
    show_no_info_notice(wanted);
  }
  // The music is stopped only when it is still the browser's own tune. Flip suppression then
  // returns to its state before the browser opened.
  if (std::strcmp(music_name, browser_music) == 0) stop_music();
  flips_suppressed = flips_before;
}
