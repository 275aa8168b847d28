// The game-information index read from "GAME.NFO": topic keys and summaries.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

constexpr int topic_index_slots = 500;
constexpr int topic_text_size = 200;  // 199 characters and the terminator

struct TopicIndex {
  char keys[topic_index_slots][topic_text_size];       // upper-case keys; empty = free
  char summaries[topic_index_slots][topic_text_size];  // the summary of the key's header
};
extern TopicIndex topic_index;

// The summary of a topic, or "Info missing. Report!"; overwritten by the next
// call.
const char* info_topic_summary(const char* topic);
// The line the hint bar shows for a text: at most 92 characters, ".." added
// unless it ends in a full stop.
void hint_line(char* out, int size, const char* text);
// The browser of the information pages at a topic; returns with the screen as
// it was drawn.
void run_info_browser(const char* topic);
// The lines of "GAME.NFO" against its format: at least one page, a line
// ".KEY.KEY." of its topic keys. Lines outside pages are comment. False with
// the reason.
bool info_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size);
