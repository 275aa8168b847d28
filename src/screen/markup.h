// The word stream: longer texts are poured in word by word and drawn (or
// measured) as a word-wrapped paragraph with a few colour tags; also the
// screen-help sections of "gameinfo/trv_scrinfo.txt".
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int word_slot_count = 5000;
constexpr int word_max = 129;
struct WordStream {
  char words[word_slot_count][word_max + 1];  // an empty slot ends the stream
  int index;                                  // write position and read cursor
};
extern WordStream word_stream;

constexpr int paragraph_text_max = 1023;
// The plain text of the last paragraph drawn or measured.
extern char paragraph_text[paragraph_text_max + 1];

void clear_words();
void add_words(int clear, const char* text);
void rewind_words();
const char* current_word();
const char* next_word();
// Turns the comma list 'a,' 'b,' 'c,' at the end of the stream into 'a,' 'b and' 'c'.
void join_last_with_and(int first, int minimum);
// Draws the stream as a paragraph at (x, y), wrapped at x + width; height -1
// only measures and returns the offset of the last line below y.
int draw_markup_text(int x, int y, int width, int height, uint32_t colour, int outline);
void load_screen_info(const char* key);
// The lines of "gameinfo/trv_scrinfo.txt" against its format: at least one
// section, a line holding its key between two dots. False with the reason.
bool screen_info_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size);
