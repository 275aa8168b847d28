// Small English word services: articles, plurals, counted item phrases, a
// counted list of names, and the fixed words of the side panel. Results live
// in static texts or in scratch texts (core/scratch.h); callers copy what they keep.
#pragma once
#include <cstddef>
#include <cstdint>

// The text with "a " or "an " in front; empty texts, texts that begin with an
// article or a digit stay as they are (an empty text comes back itself).
const char* with_article(const char* text);
const char* with_the(const char* text);
const char* plural_of(const char* word);
// Style for a count above 1: 0 "Arrows * 3", 1 "3 arrows", 2 "arrows",
// 3 "some arrows (3)". Caps 1 puts the article in front of a single thing.
const char* counted_item_phrase(int count, const char* name, int style, int caps);
const char* indefinite_item_phrase(const char* name);
// In place: a text of n or more characters is cut to n ending in "..".
void shorten_with_dots(char* text, int n);
const char* cut_at_slash(const char* name);
const char* out_of_items_text(const char* item_name);

constexpr int NAME_LIST_ROWS = 100;
constexpr int NAME_LIST_NAME_SIZE = 100;
struct NameCountList {
  char names[NAME_LIST_ROWS][NAME_LIST_NAME_SIZE];  // empty = free row
  int32_t counts[NAME_LIST_ROWS];
};
extern NameCountList name_count_list;
void name_list_clear();
void name_list_add(const char* name);
// "2 wolves, bear and elk"
const char* name_list_text();

void capitalize_first(char* text);
void lowercase_first(char* text);

void time_of_day_word(int hour, char* buffer, size_t size);

struct WordColour {
  uint8_t r, g, b;
};
// The colour of the last temperature word (not of a lead-in).
extern WordColour temperature_word_colour;
// How warm the character feels, or with lead_in set the words before it.
const char* temperature_feeling_word(int temperature, int lead_in);
const char* nutrition_word(int nutrition);
