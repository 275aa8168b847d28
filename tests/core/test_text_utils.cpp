// Text helpers: bounded copies, the case copies with the umlaut vowels, word
// and pattern matching, the token walk and the small text edits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/scratch.h"
#include "core/text_utils.h"

// copy_text keeps at most size - 1 characters and always writes the terminator, so "Tarnveld" in 6
// bytes becomes "Tarnv". A null source gives "". append_text stops at the same limit: "ab" plus
// "cdefg" is "abcde", and a full buffer takes nothing more.
TEST(BoundedText, CopiesAlwaysEndInsideTheBuffer) {
  char small[6];
  // Filling with 'x' makes a missing terminator show up as trailing x characters in the compared
  // string.
  std::memset(small, 'x', sizeof small);
  EXPECT_STREQ(copy_text(small, sizeof small, "Tarnveld"), "Tarnv");
  EXPECT_STREQ(copy_text(small, sizeof small, nullptr), "");
  copy_text(small, sizeof small, "ab");
  EXPECT_STREQ(append_text(small, sizeof small, "cdefg"), "abcde");
  EXPECT_STREQ(append_text(small, sizeof small, "z"), "abcde");
}

// fill_percent_s puts the argument in place of the first "%s" only, as plain text, so "%n" is
// copied verbatim and the second "%s" stays. A template without a slot is copied as it is. The
// result is cut to fit the buffer: "ab" plus "12345678" in 8 bytes keeps "ab12345", seven
// characters and the terminator.
TEST(BoundedText, PercentSIsFilledWithoutFormatting) {
  char text[64];
  EXPECT_STREQ(fill_percent_s(text, sizeof text, "You see %s here.", "a fox"), "You see a fox here.");
  // Only the first "%s" is filled, and nothing else in a data file's text is a format.
  EXPECT_STREQ(fill_percent_s(text, sizeof text, "%d%% of %s and %s", "%n"), "%d%% of %n and %s");
  EXPECT_STREQ(fill_percent_s(text, sizeof text, "no slot", "x"), "no slot");
  char tiny[8];
  EXPECT_STREQ(fill_percent_s(tiny, sizeof tiny, "ab%scd", "12345678"), "ab12345");
}

// The lower-case umlaut bytes of both code pages map to one upper-case form, and the reverse for
// lower_copy.
TEST(CaseCopies, FoldTheUmlautVowelsOfBothCodePages) {
  EXPECT_STREQ(upper_copy("k\xE4rp\xE4t \x84\x94\x8E\x99\xF6"), "K\xC4RP\xC4T \xC4\xD6\xC4\xD6\xD6");
  EXPECT_STREQ(lower_copy("K\xC4RP\xC4T \x84\x94\x8E\x99\xD6"), "k\xE4rp\xE4t \xE4\xF6\xE4\xF6\xF6");
  std::string long_text(700, 'a');
  // The copies are capped at 500 characters: a 700-character input comes back 500 long.
  EXPECT_EQ(std::strlen(upper_copy(long_text.c_str())), 500u);
  EXPECT_EQ(std::strlen(lower_copy(long_text.c_str())), 500u);

  char text[] = "Mixed \xE4 Case";
  // The in-place forms change only the ASCII letters and leave the umlaut byte as it is, unlike
  // the copies. A null pointer is returned unchanged.
  EXPECT_STREQ(upper_in_place(text), "MIXED \xE4 CASE");
  EXPECT_STREQ(lower_in_place(text), "mixed \xE4 case");
  EXPECT_EQ(upper_in_place(nullptr), nullptr);
}

// scratch_text hands out buffers in a ring of scratch_ring_size. The first buffer survives
// scratch_ring_size - 1 further calls, and the next call returns it again with its text cleared. A
// caller must finish with a scratch text before that many more are taken.
TEST(ScratchRing, FiftyTextsStayValid) {
  char* first = scratch_text();
  copy_text(first, scratch_text_size, "kept");
  for (int i = 0; i < scratch_ring_size - 1; ++i) EXPECT_NE(scratch_text(), first);
  EXPECT_STREQ(first, "kept");
  EXPECT_EQ(scratch_text(), first);
  EXPECT_STREQ(first, "") << "handed out again, cleared";
}

TEST(TextEdits, WordsAndPieces) {
  EXPECT_STREQ(last_word("Fine Bone Needle"), "Needle");
  EXPECT_STREQ(last_word("Needle"), "Needle");

  char name[] = "Fine Bone Needle";
  // The return value is the number of characters removed, 5 for "bone ", matched without regard to
  // case; 0 means no match and no change.
  EXPECT_EQ(remove_substring_nocase(name, "bone "), 5);
  EXPECT_STREQ(name, "Fine Needle");
  EXPECT_EQ(remove_substring_nocase(name, "axe"), 0);
  EXPECT_STREQ(name, "Fine Needle");

  char pct[8] = "7%";
  // Pads on the left with spaces up to width 4: "7%" becomes "  7%", while "100%" already fills
  // the width and stays.
  pad_left(pct, sizeof pct, 4);
  EXPECT_STREQ(pct, "  7%");
  char full[8] = "100%";
  pad_left(full, sizeof full, 4);
  EXPECT_STREQ(full, "100%");

  // The percentage is rounded up: 1 of 3 is 33.3, giving 34. It is capped at 100, and a zero total
  // gives 0.
  EXPECT_EQ(percent_capped(1, 3), 34);
  EXPECT_EQ(percent_capped(3, 1), 100);
  EXPECT_EQ(percent_capped(5, 0), 0);

  char digits[34];
  int_to_text(0, digits, 10);
  EXPECT_STREQ(digits, "0");
  int_to_text(105, digits, 10);
  EXPECT_STREQ(digits, "105");
  EXPECT_STREQ(reverse_text(nullptr), "");

  // Control keys get word labels and the two codes 1072 and 1080 get one-byte labels; a printable
  // key is its own character.
  EXPECT_STREQ(key_label(13), "ENTER");
  EXPECT_STREQ(key_label(27), "ESC");
  EXPECT_STREQ(key_label(32), "SPACE");
  EXPECT_STREQ(key_label(1072), "\x18");
  EXPECT_STREQ(key_label(1080), "\x19");
  EXPECT_STREQ(key_label('e'), "e");
}

// '*' matches any run, including an empty one, and '?' exactly one character, without regard to
// case. "a*c" against "abcbc" must get past the first 'c' to match at the end, and "*a*a" must
// backtrack through "banana".
TEST(Patterns, WildcardMatch) {
  struct Case {
    const char* pattern;
    const char* text;
    int match;
  };
  const Case cases[] = {
      {"A*b?d", "axxbcd", 1},
      {"*.txt", "readme.TXT", 1},
      {"a?", "a", 0},
      {"a**", "a", 1},
      {"diy_*.*", "diy_tools.def", 1},
      {"diy_*.*", "menudef_x.def", 0},
      {"*", "", 1},
      {"", "", 1},
      {"a*c", "abcbc", 1},
      {"a*c", "abcb", 0},
      {"?", "", 0},
      {"*a*a", "banana", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(wildcard_match(c.pattern, c.text), c.match) << c.pattern << " " << c.text;
}

// The pattern lists alternatives each ended by a '*'; the text matches if it contains any of them,
// with case counted. "SNOW" without a closing star is not tried, and the empty piece in "RAIN**"
// is found in any text.
TEST(Patterns, ContainsAnyOf) {
  EXPECT_EQ(contains_any_of("RAIN*SNOW*", "HEAVY SNOW"), 1);
  EXPECT_EQ(contains_any_of("RAIN*SNOW", "HEAVY SNOW"), 0);
  EXPECT_EQ(contains_any_of("RAIN*SNOW*", "heavy snow"), 0);
  EXPECT_EQ(contains_any_of("RAIN**", "DRY"), 1);
}

// Works like strtok: leading and repeated delimiters are skipped. Once the text is used up it
// keeps returning nullptr, and tokens_begin starts a new text.
TEST(Tokens, SplitAsStrtokAndStayEmptyOnceUsedUp) {
  tokens_begin("  one,two;;three ", " ,;");
  EXPECT_STREQ(tokens_next(), "one");
  EXPECT_STREQ(tokens_next(), "two");
  EXPECT_STREQ(tokens_next(), "three");
  EXPECT_EQ(tokens_next(), nullptr);
  EXPECT_EQ(tokens_next(), nullptr);
  tokens_begin("again", " ");
  EXPECT_STREQ(tokens_next(), "again");
}

// The text is cut to 1023 characters, so the space at position 1100 is dropped and only one token
// comes back.
TEST(Tokens, LongTextsAndDelimiterSetsAreCut) {
  std::string text(1500, 'a');
  text[1100] = ' ';
  tokens_begin(text.c_str(), " ");
  const char* token = tokens_next();
  ASSERT_NE(token, nullptr);
  EXPECT_EQ(std::strlen(token), 1023u);
  EXPECT_EQ(tokens_next(), nullptr);

  // Only the first 31 delimiters count.
  std::string delimiters(31, '.');
  // The comma is the 32nd delimiter, past the cut, so "b,c" stays one token.
  delimiters += ',';
  tokens_begin("a.b,c", delimiters.c_str());
  EXPECT_STREQ(tokens_next(), "a");
  EXPECT_STREQ(tokens_next(), "b,c");
}
