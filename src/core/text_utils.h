// Text helpers shared by every subsystem. Game texts are Latin-1 bytes; the case
// copies also fold the code-page-437 codes of the umlaut vowels into Latin-1.
#pragma once
#include <cstddef>

// Copies src into dest of size bytes, cut to fit and always terminated (size > 0).
// Every text from a file or the keyboard goes into a fixed buffer through this.
char* copy_text(char* dest, std::size_t size, const char* src);
// Appends src to the text in dest, cut to fit and always terminated.
char* append_text(char* dest, std::size_t size, const char* src);
// Copies format into dest with its first "%s" replaced by value; nothing else in
// format is interpreted, so texts from data files never act as printf formats.
char* fill_percent_s(char* dest, std::size_t size, const char* format, const char* value);

// Case copies of at most the first 500 characters: upper_copy into its own
// buffer (overwritten by the next call), lower_copy into a scratch text.
const char* upper_copy(const char* text);
const char* lower_copy(const char* text);
// One ASCII letter in the other case; every other byte as it is.
constexpr char upper_ascii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// One letter of a game text in the other case, the two umlaut vowels (Latin-1)
// included.
char upper_letter(char c);
char lower_letter(char c);
// ASCII letters only, in place; a null text is passed back.
char* upper_in_place(char* text);
char* lower_in_place(char* text);

// The part after the last blank; the whole text when it has none.
const char* last_word(const char* text);
// Cuts the first occurrence of part (compared without case) out of text in
// place; the length of part, or 0 when it is not there.
int remove_substring_nocase(char* text, const char* part);
// 1 when the whole text matches the pattern ("*" any run, "?" any one character),
// without regard to case.
int wildcard_match(const char* pattern, const char* text);
// 1 when text contains one of the pieces of patterns, each ended by "*"
// ("RAIN*SNOW*"); a last piece without its "*" is not tested.
int contains_any_of(const char* patterns, const char* text);

// The one token walk, split as strtok splits, over a copy of at most 1,023
// characters and at most 31 delimiters. tokens_next gives null once the text is
// used up, and null again until tokens_begin runs again.
void tokens_begin(const char* text, const char* delimiters);
const char* tokens_next();
// The token walk as at start: used up, nothing held.
void reset_tokens();

// Right-aligns text in its buffer of size bytes to width by putting blanks in
// front; a text of width or more characters stays as it is.
void pad_left(char* text, std::size_t size, int width);
// ceil(a / b * 100) held at 100; 0 when b is 0.
int percent_capped(int a, int b);
// The digits of value in base (callers pass 10) into text of at least 34 bytes.
void int_to_text(int value, char* text, int base);
// Reverses text in place; a null text gives an empty text.
char* reverse_text(char* text);
// The label of a key for help lines, in a scratch text.
const char* key_label(int key_code);
