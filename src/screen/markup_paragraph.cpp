// The word stream drawn or measured as a word-wrapped paragraph with colour tags.
#include <cstring>

#include "screen/draw.h"
#include "screen/font.h"
#include "screen/markup.h"

namespace {
// A tag either moves the cursor down one line, sets one of the table's fixed colours, or goes back
// to the colour the paragraph began with.
enum TagEffect { tag_new_line, tag_colour, tag_base_colour };

struct MarkupTag {
  const char* tag;
  TagEffect effect;
  int r, g, b;
};
// A tag is matched only as a whole word, by exact comparison. Both closing tags restore the base
// colour, not the colour before the opening tag, so a "</green>" after "<blue>" also ends the
// blue.
constexpr MarkupTag markup_tags[] = {
    {"<br>", tag_new_line, 0, 0, 0},
    {"<blue>", tag_colour, 0, 0, 255},
    {"<red>", tag_colour, 168, 0, 0},
    {"<green>", tag_colour, 0, 168, 0},
    {"</green>", tag_base_colour, 0, 0, 0},
    {"<lightgray>", tag_colour, 171, 171, 171},
    {"</lightgray>", tag_base_colour, 0, 0, 0},
    {"<black>", tag_colour, 0, 0, 0},
};

const MarkupTag* find_markup_tag(const char* word) {
  for (const auto& row : markup_tags)
    if (std::strcmp(row.tag, word) == 0) return &row;
  return nullptr;  // an unknown tag is swallowed
}

struct Pen {
  int left;
  uint32_t base_colour;
  uint32_t colour;
};

// Because the caller skips every word starting with '<', an unknown tag is neither drawn nor put
// into paragraph_text. A new line starts at pen.left, which is the paragraph's x.
void apply_tag(const char* word, Pen& pen) {
  const MarkupTag* tag = find_markup_tag(word);
  if (!tag) return;
  switch (tag->effect) {
    case tag_new_line:
      set_text_cursor(pen.left, text_cursor_y() + line_height());
      break;
    case tag_colour:
      pen.colour = map_rgb(tag->r, tag->g, tag->b);
      break;
    case tag_base_colour:
      pen.colour = pen.base_colour;
      break;
  }
}

// A word that would push paragraph_text past 1023 characters is skipped whole rather than cut, so
// the text stays terminated. A shorter word later on may still fit.
void append_to_paragraph_text(const char* word) {
  if (std::strlen(paragraph_text) + std::strlen(word) <= static_cast<size_t>(paragraph_text_max))
    std::strcat(paragraph_text, word);
}
}  // namespace

// Only height -1 is looked at; any other height draws and returns 0. The stream is rewound first,
// so the same words can be measured and then drawn.
int draw_markup_text(int x, int y, int width, int height, uint32_t colour, int outline) {
  bool measuring = height == -1;
  rewind_words();
  Pen pen = {x, colour, colour};
  paragraph_text[0] = 0;
  set_text_cursor(x, y);
  for (;;) {
    const char* taken = next_word();
    if (!taken[0]) return measuring ? text_cursor_y() - y : 0;
    if (taken[0] == '<') {
      apply_tag(taken, pen);
      continue;
    }
    // The buffer is one larger than a slot, which leaves room for a 129-character word plus the
    // blank added below.
    char word[word_max + 2];
    std::strcpy(word, taken);
    // A word of a single character never wraps. Example: with x 100 and width 200, a cursor at 280
    // and a word 30 wide reach 310, which passes 300, so the word starts at x 100 one line lower.
    // The width test uses the word before its trailing blank is added.
    if (text_cursor_x() + text_width(word) > x + width && std::strlen(word) > 1)
      set_text_cursor(x, text_cursor_y() + line_height());
    const char* following = current_word();
    // A blank follows a word unless the stream ends or the next word starts with '.'. So "end"
    // followed by "." reads "end.".
    if (following[0] && following[0] != '.') std::strcat(word, " ");
    append_to_paragraph_text(word);
    // When measuring, the cursor is moved by the word's own width, blank included, so wrapping
    // follows the same path as drawing does.
    if (measuring)
      set_text_cursor(text_cursor_x() + text_width(word), text_cursor_y());
    else
      draw_text(text_cursor_x(), text_cursor_y(), word, pen.colour, outline);
  }
}
