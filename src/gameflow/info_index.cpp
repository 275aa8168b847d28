// "GAME.NFO": its topic index, the lookups against it, the hint bar and the
// launcher of the browser.
#include "gameflow/info_index.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/file_utils.h"
#include "core/keys.h"
#include "core/text_utils.h"
#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/notes.h"
#include "screen/snapshots.h"
#include "screen/window.h"

TopicIndex topic_index = {};

namespace {

constexpr const char* info_file_name = "GAME.NFO";
constexpr const char* hand_off_file_name = "GFX.NFO";
constexpr const char* topics_debug_file_name = "debug_topics.txt";
constexpr int hint_text_max = 92;
constexpr int hand_off_topic_max = 79;

// info_topic_summary returns this shared buffer, which its next call overwrites.
char summary_result[topic_text_size];

// The first two lines after a header, joined by one blank.
void read_summary(std::FILE* file, char* summary, int size) {
  // The two lines are joined with one space, unless the first line already ends in one. The
  // summary is empty when no line follows the header.
  char line[topic_text_size];
  summary[0] = '\0';
  if (!read_line(line, sizeof line, file)) return;
  copy_text(summary, size, line);
  std::size_t length = std::strlen(summary);
  if (length == 0 || summary[length - 1] != ' ') append_text(summary, size, " ");
  if (read_line(line, sizeof line, file)) append_text(summary, size, line);
}

// The summary ends just after its first full stop, when it has one.
void cut_after_full_stop(char* summary) {
  // For example, "Owls hunt at night. They nest in pines" becomes "Owls hunt at night.". A summary
  // without a full stop is kept whole.
  char* stop = std::strchr(summary, '.');
  if (stop) stop[1] = '\0';
}

void write_topics_debug_file() {
  WholeFile out;
  if (!begin_whole_file(out, topics_debug_file_name)) return;
  // Every key slot is written, so empty slots give empty lines. Each line ends with "\n\r".
  for (const char* key : topic_index.keys) {
    std::fputs(key, out.file);
    std::fputs("\n\r", out.file);
  }
  finish_whole_file(out);
}

int find_topic(const char* topic) {
  // A null or empty topic finds nothing. The query is upper-cased to match the keys, empty slots
  // are skipped, and the first equal key wins.
  if (!topic || !topic[0]) return -1;
  char wanted[topic_text_size];
  copy_text(wanted, sizeof wanted, upper_copy(topic));
  for (int slot = 0; slot < topic_index_slots; ++slot)
    if (topic_index.keys[slot][0] && std::strcmp(topic_index.keys[slot], wanted) == 0) return slot;
  return -1;
}

void write_hand_off(const char* topic) {
  // The topic is kept in "GFX.NFO" so that open_info_browser("FILE") can read it back later. A
  // file that cannot be opened is passed over without notice.
  if (std::FILE* file = std::fopen(hand_off_file_name, "w")) {
    std::fprintf(file, "%s\n", topic);
    std::fclose(file);
  }
}

uint32_t khaki() { return map_rgb(240, 230, 140); }
uint32_t yellow() { return map_rgb(252, 252, 84); }

}  // namespace

void load_topic_index() {
  // All keys are cleared first, so a reload keeps no stale keys, and a missing file leaves the
  // index empty. The debug list is written in either case.
  for (char* key : topic_index.keys) key[0] = '\0';
  int next = 0;
  if (std::FILE* file = std::fopen(info_file_name, "rb")) {
    char line[topic_text_size];
    while (read_line(line, sizeof line, file)) {
      if (line[0] != '.') continue;
      char header[topic_text_size];
      // Every dot-separated piece of a header becomes a key with the same summary. For example,
      // ".OWL-TRIBE.OWLS." gives the keys "OWL-TRIBE" and "OWLS".
      copy_text(header, sizeof header, upper_copy(lower_copy(line)));
      char summary[topic_text_size];
      // The summary reading uses up the two lines after the header, so the loop looks for the next
      // header after them.
      read_summary(file, summary, sizeof summary);
      cut_after_full_stop(summary);
      // Keys beyond the index's room are left out; the pages are still there.
      char* rest = nullptr;
      for (char* piece = strtok_r(header, ".", &rest); piece && next < topic_index_slots;
           piece = strtok_r(nullptr, ".", &rest)) {
        copy_text(topic_index.keys[next], topic_text_size, piece);
        copy_text(topic_index.summaries[next], topic_text_size, summary);
        ++next;
      }
    }
    std::fclose(file);
  }
  write_topics_debug_file();
}

int info_topic_exists(const char* topic) { return find_topic(topic) >= 0 ? 1 : 0; }

const char* info_topic_summary(const char* topic) {
  int slot = find_topic(topic);
  // An unknown topic gets a fixed notice in place of a summary.
  copy_text(summary_result, sizeof summary_result, slot >= 0 ? topic_index.summaries[slot] : "Info missing. Report!");
  return summary_result;
}

void hint_line(char* out, int size, const char* text) {
  // The text is cut to 92 characters. ".." is added when it does not end in a full stop, so "Hunts
  // at night" becomes "Hunts at night..".
  char line[hint_text_max + 1];
  copy_text(line, sizeof line, text ? text : "");
  copy_text(out, size, line);
  std::size_t length = std::strlen(line);
  if (length == 0 || line[length - 1] != '.') append_text(out, size, "..");
}

void info_hint_bar(const char* topic, const char* text, int) {
  if (!topic) topic = "";
  // The hand-off file is written for every topic, even an unknown one. The bar is drawn, and F1 is
  // enabled and then disabled again when the index lacks the topic. The third argument is not
  // used.
  write_hand_off(topic);
  draw_window(5, 545, 790, 53, "", window_stone);
  list_enable_key(key_f1);
  if (!info_topic_exists(topic)) {
    list_disable_key(key_f1);
    return;
  }
  draw_text(15, 552, upper_copy(topic), khaki(), 1);
  char line[hint_text_max + 3];
  // A non-empty text given by the caller takes the place of the index's summary.
  hint_line(line, sizeof line, text && text[0] ? text : info_topic_summary(topic));
  draw_text(15, 563, line, yellow(), 1);
  list_save_colours();
  list_set_colours(map_rgb(176, 196, 222), 1);
  // A bar drawn again over its old self (the selection moved) draws the key
  // spot again too; the list keeps its one F1 entry.
  constexpr const char* f1_label = "F1.Launch the game info-browser and learn more";
  if (list_find_key(key_f1) < 0) {
    list_add_textspot(key_f1, 10, 575, f1_label);
  } else {
    const uint32_t colour = keycap_text_colour;
    const int outline = keycap_text_outline;
    keycap_text_colour = map_rgb(176, 196, 222);
    keycap_text_outline = 1;
    draw_keycap_label(10, 575, f1_label);
    keycap_text_colour = colour;
    keycap_text_outline = outline;
  }
  list_restore_colours();
}

void open_info_browser(const char* topic) {
  // The screen is pushed under the name "infobrowser", and on every way out it is handed back to
  // Palauta_Ruutu under that name. A missing "GFX.NFO" returns without opening the browser.
  push_named_screen("infobrowser");
  char chosen[hand_off_topic_max + 1];
  copy_text(chosen, sizeof chosen, topic ? topic : "");
  if (std::strcmp(chosen, "FILE") == 0) {
    std::FILE* file = std::fopen(hand_off_file_name, "r");
    if (!file) {
      Palauta_Ruutu("infobrowser");
      return;
    }
    char line[hand_off_topic_max + 1];
    // Only the first line of the hand-off file is used, up to 79 characters. An empty line opens
    // the start page.
    if (!read_line(line, sizeof line, file)) line[0] = '\0';
    std::fclose(file);
    copy_text(chosen, sizeof chosen, line);
  }
  run_info_browser(chosen);
  Palauta_Ruutu("infobrowser");
}

bool info_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size) {
  // The check returns true at the first line starting with '.' for which text_between gives a
  // non-empty result. When no line qualifies, including an empty list, the fault text is written
  // and the result is false.
  for (const std::string& line : lines) {
    if (line[0] == '.' && text_between(line.c_str(), "..")[0] != '\0') return true;
  }
  std::snprintf(fault, size, "it holds no page with its topic keys");
  return false;
}
