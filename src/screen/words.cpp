// Articles, plurals, counted phrases and the fixed words of the side panel.
#include "screen/words.h"

#include <climits>
#include <cstdio>
#include <cstring>

#include "core/scratch.h"
#include "core/text_utils.h"
#include "screen/templates.h"

NameCountList name_count_list;
WordColour temperature_word_colour;

namespace {

// Each scratch text written in this file is bounded by this size.
constexpr size_t SCRATCH_SIZE = scratch_text_size;

bool ends_with(const char* text, const char* tail) {
  size_t n = strlen(text);
  size_t t = strlen(tail);
  return n >= t && strcmp(text + n - t, tail) == 0;
}

// Checking for '\0' first is needed because strchr finds the terminator of its own set, which
// would make '\0' count as a vowel.
bool is_vowel(char c) { return c != '\0' && strchr("aeiouAEIOU", c) != nullptr; }

// Replaces the last `cut` characters of the text by `tail`, within size.
void replace_tail(char* text, size_t size, size_t cut, const char* tail) {
  size_t n = strlen(text);
  if (cut > n) cut = n;
  snprintf(text + n - cut, size - (n - cut), "%s", tail);
}

// Text is added only when at least one more character fits, and snprintf cuts off whatever
// overflows.
void append(char* text, size_t size, const char* more) {
  size_t n = strlen(text);
  if (n + 1 < size) snprintf(text + n, size - n, "%s", more);
}

// The plural of a counted item name, in place.
void make_counted_plural(char* name, size_t size) {
  char work[256];
  const char* of = strstr(name, " of ");
  if (of) {
    size_t head = static_cast<size_t>(of - name);
    snprintf(work, sizeof work, "%.*s%s%s", static_cast<int>(head), name,
             head > 0 && name[head - 1] == 'h' ? "es" : "s", of);
  } else {
    snprintf(work, sizeof work, "%ss", name);
  }
  // Endings are checked in order on the text with its added "s". "glass" becomes "glasss" and then
  // "glasses", "knife" becomes "knifes" and then "knives", and "berry" becomes "berrys" and then
  // "berries".
  if (ends_with(work, "ss") || ends_with(work, "hs")) replace_tail(work, sizeof work, 1, "es");
  if (ends_with(work, "rses")) replace_tail(work, sizeof work, 2, "");
  if (ends_with(work, "fes")) replace_tail(work, sizeof work, 3, "ves");
  if (ends_with(work, "eses")) replace_tail(work, sizeof work, 2, "");
  if (ends_with(work, "rrys")) replace_tail(work, sizeof work, 2, "ies");
  snprintf(name, size, "%s", work);
}

struct HourWord {
  int first, last;
  const char* word;
};
// The ranges do not overlap. Hours that match no row, such as 0 or 24, fall back to "Midnight".
constexpr HourWord hour_words[] = {
    {1, 1, "After midnight"}, {2, 3, "Small hours"}, {4, 6, "Early morning"},    {7, 9, "Morning"},
    {10, 12, "Noon"},         {13, 14, "Afternoon"}, {15, 16, "Late afternoon"}, {17, 18, "Evening"},
    {19, 20, "Late evening"}, {21, 22, "Night"},     {23, 23, "Late night"},
};

struct TemperatureRow {
  int up_to;  // highest temperature of the row
  const char* word;
  const char* lead_in;
  WordColour colour;
};
// Rows are ordered by up_to, and the first row whose up_to is at or above the temperature wins.
// For example, 20 skips 0, 10, 15 and 19 and lands on "A bit cool". The INT_MAX row catches
// everything above 139.
constexpr TemperatureRow temperature_rows[] = {
    {0, "Freezing", "You are", {171, 171, 255}},
    {10, "Bitterly cold", "You feel ", {171, 171, 235}},
    {15, "Cold", "You feel", {171, 171, 219}},
    {19, "Chilly", "You feel", {171, 171, 203}},
    {24, "A bit cool", "You feel", {171, 171, 187}},
    {29, "Comfortably warm", "You feel", {187, 171, 171}},
    {59, "Rather warm", "You are feeling", {203, 171, 171}},
    {79, "Warm", "You feel ", {219, 171, 171}},
    {114, "Hot", "You are feeling", {235, 171, 171}},
    {139, "Sweaty", "You are", {230, 171, 171}},
    {INT_MAX, "Sweating a lot", "You are", {255, 171, 171}},
};

struct NutritionRow {
  int up_to;
  const char* word;
};
// Checked in the same way, from the lowest row up: 2500 falls in the row ending at 2699, "Good".
constexpr NutritionRow nutrition_rows[] = {
    {199, "Starving"}, {699, "Malnourished"}, {1199, "Insufficient"}, {1699, "Scarce"},      {2199, "Temperate"},
    {2699, "Good"},    {3200, "Nourished"},   {3700, "Well-fed"},     {INT_MAX, "Abundant"},
};

}  // namespace

const char* with_article(const char* text) {
  if (!text[0]) return text;
  char* out = scratch_text();
  unsigned char first = static_cast<unsigned char>(text[0]);
  // Only a lowercase "a " or "an " counts as an article already present. An uppercase "A " gets a
  // second one.
  if (strncmp(text, "a ", 2) == 0 || strncmp(text, "an ", 3) == 0 || (first >= '0' && first <= '9')) {
    snprintf(out, SCRATCH_SIZE, "%s", text);
  } else {
    snprintf(out, SCRATCH_SIZE, is_vowel(text[0]) ? "an %s" : "a %s", text);
  }
  return out;
}

const char* with_the(const char* text) {
  char* out = scratch_text();
  snprintf(out, SCRATCH_SIZE, "the %s", text);
  return out;
}

// Works on a lowercased scratch copy, so the plural always comes back in lowercase.
const char* plural_of(const char* word) {
  char* w = scratch_text();
  snprintf(w, SCRATCH_SIZE, "%s", lower_copy(word));
  // A name may carry its own plural after a "/".
  if (const char* slash = strchr(w, '/')) {
    // Everything after the first '/' is used as the plural, so a name written "goose/geese" gives
    // "geese".
    memmove(w, slash + 1, strlen(slash + 1) + 1);
    return w;
  }
  // "block of wood": only the head is counted, "blocks of wood".
  if (char* of = strstr(w, " of ")) {
    // The tail is saved before the head is cut off at " of " and pluralised by a recursive call,
    // which takes a scratch text of its own.
    char tail[SCRATCH_SIZE];
    snprintf(tail, sizeof tail, "%s", of);
    *of = '\0';
    snprintf(w, SCRATCH_SIZE, "%s%s", plural_of(w), tail);
    return w;
  }
  size_t n = strlen(w);
  if (n == 0) return w;
  if (ends_with(w, "fe")) {
    replace_tail(w, SCRATCH_SIZE, 2, "ves");
    return w;
  }
  // A final 'f' after l, r or a vowel becomes "ves", so "wolf" gives "wolves". "staff" ends in a
  // double f and so needs its own rule, giving "staves". Any other 'f' word just takes "s".
  if (w[n - 1] == 'f') {
    char before = n >= 2 ? w[n - 2] : '\0';
    if (before == 'l' || before == 'r' || is_vowel(before)) {
      replace_tail(w, SCRATCH_SIZE, 1, "ves");
      return w;
    }
    if (n > 4 && ends_with(w, "staff")) {
      replace_tail(w, SCRATCH_SIZE, 2, "ves");
      return w;
    }
  } else if (n > 2 && ends_with(w, "ch")) {
    append(w, SCRATCH_SIZE, "es");
    return w;
  } else if (n > 2 && ends_with(w, "ry")) {
    replace_tail(w, SCRATCH_SIZE, 1, "ies");
    return w;
  }
  // A word that already ends in 's' is treated as plural and left as it is.
  if (w[n - 1] != 's') append(w, SCRATCH_SIZE, "s");
  return w;
}

// Returns one static buffer, so each call overwrites the phrase from the one before. Any style
// other than 0, 1 or 3 gives the bare plural, as style 2 does.
const char* counted_item_phrase(int count, const char* name, int style, int caps) {
  static char phrase[128];
  char base[128];
  // The copy is limited to 111 characters, which leaves room in base for the plural ending.
  snprintf(base, 112, "%s", lower_copy(name));
  if (count > 1) make_counted_plural(base, sizeof base);
  if (caps == 0) base[0] = upper_letter(base[0]);
  phrase[0] = '\0';
  if (count > 1) {
    char number[16];
    snprintf(number, sizeof number, "%d", count);
    const char* pieces[4] = {base, "", "", ""};
    if (style == 0) {
      pieces[1] = " * ";
      pieces[2] = number;
    } else if (style == 1) {
      pieces[0] = number;
      pieces[1] = " ";
      pieces[2] = base;
    } else if (style == 3) {
      pieces[0] = "some ";
      pieces[1] = base;
      pieces[2] = " (";
      pieces[3] = number;
    }
    for (const char* piece : pieces) append(phrase, sizeof phrase, piece);
    if (style == 3) append(phrase, sizeof phrase, ")");
  } else if (caps == 1 && count == 1 && base[0] && !ends_with(base, "s")) {
    append(phrase, sizeof phrase, is_vowel(base[0]) ? "An " : "A ");
    append(phrase, sizeof phrase, base);
  } else {
    append(phrase, sizeof phrase, base);
  }
  // Whatever the style or caps value, the first letter of the result is always made uppercase.
  phrase[0] = upper_letter(phrase[0]);
  return phrase;
}

// The whole phrase is lowercased afterwards, so "An Apple" comes back as "an apple".
const char* indefinite_item_phrase(const char* name) {
  static char phrase[128];
  snprintf(phrase, sizeof phrase, "%s", counted_item_phrase(1, name, 1, 1));
  for (char* p = phrase; *p; ++p) *p = lower_letter(*p);
  return phrase;
}

// The text's buffer must hold at least n + 1 characters. Example: "Longsword" with n 6 becomes
// "Long..".
void shorten_with_dots(char* text, int n) {
  if (n < 2 || static_cast<int>(strlen(text)) < n) return;
  text[n - 2] = '.';
  text[n - 1] = '.';
  text[n] = '\0';
}

// Keeps up to 39 characters before the first '/', in a static buffer that each call overwrites.
const char* cut_at_slash(const char* name) {
  static char cut[40];
  size_t length = strcspn(name, "/");
  if (length > sizeof cut - 1) length = sizeof cut - 1;
  memcpy(cut, name, length);
  cut[length] = '\0';
  return cut;
}

const char* out_of_items_text(const char* item_name) {
  char* out = scratch_text();
  fill_percent_s(out, SCRATCH_SIZE, msg("OUT_OF_ITEMS"), item_name);
  return out;
}

void name_list_clear() { memset(&name_count_list, 0, sizeof name_count_list); }

// Rows fill strictly in order and are emptied only by name_list_clear, so the first empty row
// marks the end of the list. Names are compared on their first 99 characters. When all 100 rows
// are taken, a new name is not stored.
void name_list_add(const char* name) {
  for (int row = 0; row < NAME_LIST_ROWS; ++row) {
    char* listed = name_count_list.names[row];
    if (!listed[0]) {
      snprintf(listed, NAME_LIST_NAME_SIZE, "%s", name);
      name_count_list.counts[row] = 1;
      return;
    }
    if (strncmp(listed, name, NAME_LIST_NAME_SIZE - 1) == 0) {
      ++name_count_list.counts[row];
      return;
    }
  }
}

const char* name_list_text() {
  char* out = scratch_text();
  auto filled = [](int row) { return row < NAME_LIST_ROWS && name_count_list.names[row][0] != '\0'; };
  for (int row = 0; row < NAME_LIST_ROWS; ++row) {
    if (!filled(row)) continue;
    const char* name = name_count_list.names[row];
    if (name_count_list.counts[row] > 1) {
      char counted[256];
      snprintf(counted, sizeof counted, "%d %s", name_count_list.counts[row], plural_of(name));
      append(out, SCRATCH_SIZE, counted);
    } else {
      append(out, SCRATCH_SIZE, name);
    }
    // The separator depends on how many filled rows follow. If two or more follow it is ", ", and
    // before the final name it is " and ". The last name gets no separator.
    if (filled(row + 1)) append(out, SCRATCH_SIZE, filled(row + 2) ? ", " : " and ");
  }
  return out;
}

void capitalize_first(char* text) {
  if (text) text[0] = upper_letter(text[0]);
}

void lowercase_first(char* text) {
  if (text) text[0] = lower_letter(text[0]);
}

// The last row matching the hour wins. Because the ranges do not overlap, at most one row matches.
void time_of_day_word(int hour, char* buffer, size_t size) {
  const char* word = "Midnight";
  for (const auto& row : hour_words) {
    if (hour >= row.first && hour <= row.last) word = row.word;
  }
  snprintf(buffer, size, "%s", word);
}

// With lead_in set, the colour is not updated, so temperature_word_colour stays with the last word
// that was returned.
const char* temperature_feeling_word(int temperature, int lead_in) {
  for (const auto& row : temperature_rows) {
    if (temperature > row.up_to) continue;
    if (lead_in) return row.lead_in;
    temperature_word_colour = row.colour;
    return row.word;
  }
  return "";
}

const char* nutrition_word(int nutrition) {
  for (const auto& row : nutrition_rows) {
    if (nutrition <= row.up_to) return row.word;
  }
  return "";
}
