// The word stream: texts poured in word by word, read back in order.
#include <cstring>

#include "screen/markup.h"

// Splits texts into words kept in the fixed slots of word_stream and lets callers read them back
// one at a time. A private cursor, word_stream.index, is used both for writing and for reading.
// add_words pours a text in character by character: it breaks at single spaces, keeps each tag
// from '<' to '>' as a word of its own, and leaves the cursor on a fresh empty slot. rewind_words
// puts the cursor back at the start for next_word to read. join_last_with_and scans backwards from
// the cursor for words that end in a comma and rewrites them as an English list.
WordStream word_stream = {};
char paragraph_text[paragraph_text_max + 1] = {};

namespace {
// A cursor at word_slot_count, one past the last slot, counts as out of the stream, so no slot is
// returned for it.
bool index_in_stream() { return word_stream.index >= 0 && word_stream.index < word_slot_count; }

char* current_slot() { return index_in_stream() ? word_stream.words[word_stream.index] : nullptr; }

bool current_empty() {
  const char* slot = current_slot();
  return !slot || !slot[0];
}

// The cursor stops at word_slot_count. From then on current_slot is null, and everything poured is
// dropped.
void advance() {
  if (word_stream.index < word_slot_count) ++word_stream.index;
}

// Characters past the longest word, and words past the last slot, are dropped.
void append_char(char c) {
  char* slot = current_slot();
  if (!slot) return;
  size_t length = std::strlen(slot);
  if (length >= static_cast<size_t>(word_max)) return;
  slot[length] = c;
  slot[length + 1] = 0;
}

void add_whole_word(const char* word) {
  for (const char* c = word; *c; ++c) append_char(*c);
  advance();
}

// The character may look at the next one (c[1]), so c must point into a nul-terminated text.
void pour_character(const char* c) {
  switch (*c) {
    // A tag always begins a word of its own. Anything already in the slot is closed off first, so
    // "a<b>" gives the words "a" and "<b>".
    case '<':
      if (!current_empty()) advance();
      append_char('<');
      break;
    case '>':
      append_char('>');
      advance();
      break;
    // A doubled space keeps one space inside the word and then splits. "a  b" gives "a " and "b",
    // because the first space is appended and the second one sees 'b' next.
    case ' ':
      if (c[1] == ' ')
        append_char(' ');
      else if (!current_empty())
        advance();
      break;
    default:
      append_char(*c);
  }
}
}  // namespace

// Also empties paragraph_text, so that a fresh pour starts with no paragraph left over.
void clear_words() {
  std::memset(word_stream.words, 0, sizeof word_stream.words);
  word_stream.index = 0;
  paragraph_text[0] = 0;
}

void add_words(int clear, const char* text) {
  if (clear) clear_words();
  if (!text[0]) {
    // An empty line in a poured text is a paragraph break.
    add_whole_word("<br>");
    add_whole_word("<br>");
    return;
  }
  // Only a single leading space counts as an indent. Two leading spaces are handled by
  // pour_character as a kept space instead.
  if (text[0] == ' ' && text[1] && text[1] != ' ') {
    add_whole_word(" ");  // an indent
    ++text;
  }
  for (const char* c = text; *c; ++c) pour_character(c);
  // The cursor is left on an empty slot, so the next text never joins onto the last word of this
  // one.
  if (!current_empty()) advance();
}

void rewind_words() { word_stream.index = 0; }

// Past the end of the stream the result is "", never null. Otherwise it points into the slot
// itself, which is overwritten by later pours or by clear_words.
const char* current_word() {
  const char* slot = current_slot();
  return slot ? slot : "";
}

// Stays on the end of the stream, so words added after reading join it.
const char* next_word() {
  const char* word = current_word();
  if (word[0]) advance();
  return word;
}

namespace {
void drop_final_comma(char* word) {
  size_t length = std::strlen(word);
  if (length && word[length - 1] == ',') word[length - 1] = 0;
}

bool ends_in_comma(const char* word) {
  size_t length = std::strlen(word);
  return length && word[length - 1] == ',';
}
}  // namespace

// Only words from index first up to the cursor are scanned, newest first. The slot under the
// cursor is included, and it is clamped to the last slot when the stream is full.
void join_last_with_and(int first, int minimum) {
  if (first < 0) first = 0;
  int top = word_stream.index < word_slot_count ? word_stream.index : word_slot_count - 1;
  int count = 0;
  char* last = nullptr;
  char* before_last = nullptr;
  // The first comma word met is the newest (last). The second one is the word before it. Older
  // comma words keep their commas.
  for (int i = top; i >= first; --i) {
    char* word = word_stream.words[i];
    if (!ends_in_comma(word)) continue;
    ++count;
    if (count == 1) last = word;
    if (count == 2) before_last = word;
  }
  // Example: "bread," "fish," "salt," becomes "bread," "fish and" "salt". When fewer than minimum
  // comma words are found, only the last comma is dropped.
  if (before_last && count >= minimum) {
    drop_final_comma(before_last);
    std::strncat(before_last, " and", word_max - std::strlen(before_last));
  }
  if (last) drop_final_comma(last);
}
