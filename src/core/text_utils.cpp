/*
 * Fixed-buffer text helpers: copying and appending cut to fit and, for any size above 0,
 * terminate, and fill_percent_s is built on both. The case copies fold through one byte table
 * under a 500-character limit, upper_copy into a static buffer and lower_copy, like key_label,
 * into a scratch text. The token walk keeps its copy, delimiters and position in file-level state
 * shared by its three functions, so one walk runs at a time.
 */
#include "core/text_utils.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include "core/scratch.h"

// memmove lets dest and src overlap; a null src writes an empty text, and size 0 writes nothing.
char* copy_text(char* dest, std::size_t size, const char* src) {
  if (size == 0) return dest;
  std::size_t n = src ? std::strlen(src) : 0;
  if (n >= size) n = size - 1;
  std::memmove(dest, src ? src : "", n);
  dest[n] = '\0';
  return dest;
}

char* append_text(char* dest, std::size_t size, const char* src) {
  // strnlen stops at size, so a dest with no terminator inside its buffer is emptied rather than
  // read past.
  std::size_t used = strnlen(dest, size);
  if (used >= size) return copy_text(dest, size, "");
  copy_text(dest + used, size - used, src);
  return dest;
}

char* fill_percent_s(char* dest, std::size_t size, const char* format, const char* value) {
  const char* slot = std::strstr(format, "%s");
  if (!slot) return copy_text(dest, size, format);
  std::size_t head = static_cast<std::size_t>(slot - format);
  // The size head+1 makes copy_text stop just before the slot: with "You see %s." and "a wolf" the
  // head "You see " is copied, the value appended, then "." from past the two slot characters.
  copy_text(dest, head + 1 < size ? head + 1 : size, format);
  append_text(dest, size, value);
  return append_text(dest, size, slot + 2);
}

namespace {
constexpr std::size_t case_copy_limit = 500;

unsigned char ascii_upper(unsigned char c) { return static_cast<unsigned char>(upper_ascii(static_cast<char>(c))); }
unsigned char ascii_lower(unsigned char c) { return static_cast<unsigned char>(lower_ascii(static_cast<char>(c))); }

// The umlaut vowels: Latin-1 and code-page-437 forms fold into one Latin-1 letter.
struct UmlautFold {
  unsigned char code;
  unsigned char upper;
  unsigned char lower;
};
// A byte found here takes its row's letter; every other byte is folded as ASCII.
constexpr UmlautFold umlaut_folds[] = {
    {0x84, 0xC4, 0xE4}, {0x8E, 0xC4, 0xE4}, {0xE4, 0xC4, 0xE4}, {0xC4, 0xC4, 0xE4},
    {0x94, 0xD6, 0xF6}, {0x99, 0xD6, 0xF6}, {0xF6, 0xD6, 0xF6}, {0xD6, 0xD6, 0xF6},
};

const UmlautFold* umlaut_fold(unsigned char c) {
  for (const UmlautFold& f : umlaut_folds) {
    if (f.code == c) return &f;
  }
  return nullptr;
}

// Writes at most limit bytes plus the terminator, so dest needs limit+1; a null text gives an
// empty one. Each byte maps to one byte, so positions in dest match those in text.
void fold_upper(char* dest, const char* text, std::size_t limit) {
  std::size_t i = 0;
  for (; text && text[i] && i < limit; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    const UmlautFold* f = umlaut_fold(c);
    dest[i] = static_cast<char>(f ? f->upper : ascii_upper(c));
  }
  dest[i] = '\0';
}

void fold_lower(char* dest, const char* text, std::size_t limit) {
  std::size_t i = 0;
  for (; text && text[i] && i < limit; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    const UmlautFold* f = umlaut_fold(c);
    dest[i] = static_cast<char>(f ? f->lower : ascii_lower(c));
  }
  dest[i] = '\0';
}
}  // namespace

char upper_letter(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (u == 0xE4) return static_cast<char>(0xC4);
  if (u == 0xF6) return static_cast<char>(0xD6);
  return upper_ascii(c);
}

char lower_letter(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  if (u == 0xC4) return static_cast<char>(0xE4);
  if (u == 0xD6) return static_cast<char>(0xF6);
  return lower_ascii(c);
}

const char* upper_copy(const char* text) {
  static char upper[case_copy_limit + 1];
  fold_upper(upper, text, case_copy_limit);
  return upper;
}

const char* lower_copy(const char* text) {
  char* lower = scratch_text();
  fold_lower(lower, text, case_copy_limit);
  return lower;
}

char* upper_in_place(char* text) {
  for (char* p = text; p && *p; ++p) *p = static_cast<char>(ascii_upper(static_cast<unsigned char>(*p)));
  return text;
}

char* lower_in_place(char* text) {
  for (char* p = text; p && *p; ++p) *p = static_cast<char>(ascii_lower(static_cast<unsigned char>(*p)));
  return text;
}

const char* last_word(const char* text) {
  const char* blank = std::strrchr(text, ' ');
  return blank ? blank + 1 : text;
}

int remove_substring_nocase(char* text, const char* part) {
  char folded_text[case_copy_limit + 1];
  char folded_part[case_copy_limit + 1];
  fold_upper(folded_text, text, case_copy_limit);
  fold_upper(folded_part, part, case_copy_limit);
  const char* found = std::strstr(folded_text, folded_part);
  if (!found) return 0;
  // The fold keeps one byte per byte, so the place found in the folded copy is the same place in
  // text; cut is part's own length, and the check keeps the move inside text when part is longer
  // than the limit.
  std::size_t at = static_cast<std::size_t>(found - folded_text);
  std::size_t cut = std::strlen(part);
  std::size_t length = std::strlen(text);
  if (at + cut > length) return 0;
  std::memmove(text + at, text + at + cut, length - at - cut + 1);
  return static_cast<int>(cut);
}

int wildcard_match(const char* pattern, const char* text) {
  char p_buf[312];
  char t_buf[304];
  fold_lower(p_buf, pattern, sizeof p_buf - 1);
  fold_lower(t_buf, text, sizeof t_buf - 1);
  const char* p = p_buf;
  const char* t = t_buf;
  // Up to the first star every character must match or be "?"; a text that ends first falls
  // through with the rest of the pattern.
  while (*t && *p != '*') {
    if (*p != *t && *p != '?') return 0;
    ++p;
    ++t;
  }
  const char* star_p = nullptr;
  const char* star_t = nullptr;
  // After a star, a mismatch sends p back to just past the last star and restarts t one character
  // further on, so the star takes one more character each time: "*.txt" against "debug_1.txt"
  // retries until t reaches ".txt".
  while (*t) {
    if (*p == '*') {
      if (!*++p) return 1;
      star_p = p;
      star_t = t + 1;
    } else if (*p == *t || *p == '?') {
      ++p;
      ++t;
    } else {
      p = star_p;
      t = star_t++;
    }
  }
  while (*p == '*') ++p;
  return *p ? 0 : 1;
}

int contains_any_of(const char* patterns, const char* text) {
  std::string_view haystack(text);
  const char* piece = patterns;
  // Each piece runs up to its star; an empty piece, as between the stars of "**", is found in any
  // text.
  for (const char* star; (star = std::strchr(piece, '*')) != nullptr; piece = star + 1) {
    std::string_view needle(piece, static_cast<std::size_t>(star - piece));
    if (haystack.find(needle) != std::string_view::npos) return 1;
  }
  return 0;
}

namespace {
// The one shared token walk.
char token_text[1024];
char token_delimiters[32];
char* token_rest = nullptr;
int token_state = -1;  // 0 before the first token, tokens given so far, -1 used up
}  // namespace

// The text and delimiters are copied, so the caller's buffers may change during the walk; tokens
// point into token_text and last until the next tokens_begin.
void tokens_begin(const char* text, const char* delimiters) {
  copy_text(token_text, sizeof token_text, text);
  copy_text(token_delimiters, sizeof token_delimiters, delimiters);
  token_rest = nullptr;
  token_state = 0;
}

const char* tokens_next() {
  if (token_state < 0) return nullptr;
  // Only the first call after tokens_begin passes token_text; later ones go on from token_rest.
  char* token = strtok_r(token_state == 0 ? token_text : nullptr, token_delimiters, &token_rest);
  if (!token) {
    token_state = -1;
    return nullptr;
  }
  ++token_state;
  return token;
}

void reset_tokens() {
  token_text[0] = token_delimiters[0] = '\0';
  token_rest = nullptr;
  token_state = -1;
}

void pad_left(char* text, std::size_t size, int width) {
  int length = static_cast<int>(std::strlen(text));
  // The padded text needs width+1 bytes, so a width of size or more leaves text alone; "7" with
  // width 3 becomes "  7".
  if (length >= width || static_cast<std::size_t>(width) >= size) return;
  int blanks = width - length;
  std::memmove(text + blanks, text, static_cast<std::size_t>(length) + 1);
  std::memset(text, ' ', static_cast<std::size_t>(blanks));
}

int percent_capped(int a, int b) {
  if (b == 0) return 0;
  // Multiplied before dividing, in double: a share of exactly 15 % must not round up to 16.
  double percent = std::ceil(static_cast<double>(a) * 100.0 / static_cast<double>(b));
  // 1 of 3 gives 33.3, raised to 34; 30 of 20 gives 150, held at 100.
  return percent > 100.0 ? 100 : static_cast<int>(percent);
}

void int_to_text(int value, char* text, int base) {
  if (base < 2 || base > 16) base = 10;
  // Widened so that the most negative int has a magnitude too.
  long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  // Digits come out lowest first and the sign last, then reverse_text turns them round: -255 in
  // base 16 builds "ff-" and ends as "-ff".
  int n = 0;
  do {
    text[n++] = "0123456789abcdef"[magnitude % base];
    magnitude /= base;
  } while (magnitude > 0);
  if (value < 0) text[n++] = '-';
  text[n] = '\0';
  reverse_text(text);
}

char* reverse_text(char* text) {
  static char empty[1] = "";
  if (!text) return empty;
  std::size_t n = std::strlen(text);
  for (std::size_t i = 0; i < n / 2; ++i) {
    char c = text[i];
    text[i] = text[n - 1 - i];
    text[n - 1 - i] = c;
  }
  return text;
}

namespace {
struct KeyLabel {
  int key_code;
  const char* label;
};
// The arrows are the font's arrow glyphs 24 and 25.
constexpr KeyLabel key_labels[] = {
    {13, "ENTER"}, {27, "ESC"}, {32, "SPACE"}, {1072, "\x18"}, {1080, "\x19"},
};
}  // namespace

const char* key_label(int key_code) {
  char* label = scratch_text();
  for (const KeyLabel& k : key_labels) {
    if (k.key_code == key_code) return copy_text(label, 1024, k.label);
  }
  // A key without a label shows as the single byte of its low eight bits, so 97 gives "a".
  label[0] = static_cast<char>(key_code & 0xFF);
  label[1] = '\0';
  return label;
}
