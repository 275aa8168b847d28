// Coded notes and the delimiter and tag parsers.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "screen/messages.h"
#include "screen/notes.h"
#include "support/harness.h"

namespace {

using harness::write_file;

// One row of the text_between table: the text, a two-character string whose first character opens
// and whose second closes, and the text wanted back.
struct BetweenCase {
  const char* text;
  const char* pair;
  const char* expected;
};

TEST(TextBetween, TakesTheTextBetweenTheDelimiters) {
  const BetweenCase cases[] = {
      {"{fall}You fall.", "{}", "fall"},
      {"You fall.", "{}", ""},
      {".NAME. more", "..", "NAME"},
      {"a..b.", "..", ".b"},  // the closing one is sought from the second character on
      {"x}y{z}", "{}", "z"},
      {"{open only", "{}", ""},
      {"end.", "..", ""},  // opening delimiter is the last character
      {"(npc)", "()", "npc"},
      {"k\x84s", "kk", ""},
      {"<k\x84r>", "<>", "k\xE4r"},  // the font's a-umlaut becomes Latin-1
  };
  // The streamed text and pair name the failing row. The "x}y{z}" row shows that a closer standing
  // before the first opener is passed over. The "k\x84s" row shows that an opener with no closer
  // after it gives an empty result.
  for (const auto& c : cases) EXPECT_STREQ(text_between(c.text, c.pair), c.expected) << c.text << " " << c.pair;
}

TEST(TextBetween, CutsTo127Characters) {
  // 300 characters sit between the brackets, but only the first 127 come back.
  std::string text = "[" + std::string(300, 'x') + "]";
  EXPECT_EQ(std::string(text_between(text.c_str(), "[]")), std::string(127, 'x'));
}

TEST(TagValue, ReadsTheValueOrGivesTheDefaultItself) {
  const char* line = "[TERRAIN:forest] [SIZE:3]";
  EXPECT_STREQ(get_tag_value(line, "SIZE", "1"), "3");
  const char* fallback = "1";
  // EXPECT_EQ compares the pointers here, so a missing tag hands back the very default that was
  // passed in, not a copy of its text.
  EXPECT_EQ(get_tag_value(line, "WATER", fallback), fallback);
  EXPECT_STREQ(get_tag_value("[NAME: Big pine ]", "NAME", ""), " Big pine ");
  EXPECT_STREQ(get_tag_value("[NAME:open to the end", "NAME", ""), "open to the end");
  EXPECT_STREQ(get_tag_value("[size:3]", "SIZE", "d"), "d");  // letters compared exactly
}

TEST(Notes, FindsTheNoteOfItsSectionWithoutTheLetter) {
  harness::TempWorkDir dir;
  // A line starting with '*' opens the section named by its next character. Every other line is a
  // note whose last character is its letter, and that letter is stripped from the note's text.
  // Both CRLF and LF endings occur. Section 'a' appears twice: its 'X' is met in the first 'a'
  // before "Shadowed alpha.X", and its 'Z' is found in the second.
  write_file("NOTES.STD",
             "*a first section\r\n"
             "!Alpha note.X\r\n"
             "Qy\n"
             "*b second\n"
             "Beta note.X\n"
             "*a again\n"
             "Later alpha.Z\n"
             "Shadowed alpha.X\n");
  // load_notes reads NOTES.STD from the temporary working directory into notes_table, so it must
  // run before note_text.
  load_notes();
  const struct {
    char section, letter;
    const char* text;
  } cases[] = {
      {'a', 'X', "!Alpha note."},
      {'b', 'X', "Beta note."},
      {'a', 'y', "Q"},  // a two-character line is a note of one character
      {'a', 'Z', "Later alpha."},
      {'c', 'X', " "},  // no such note: the last row, a blank
  };
  for (const auto& c : cases) {
    // note_text returns nothing and leaves its result in message_buffer.
    note_text(c.section, c.letter);
    EXPECT_STREQ(message_buffer, c.text) << c.section << c.letter;
  }
}

TEST(Notes, MissingFileLeavesBlankNotes) {
  harness::TempWorkDir dir;
  // The fresh temporary directory holds no NOTES.STD.
  load_notes();
  note_text('a', 'X');
  EXPECT_STREQ(message_buffer, " ");
}

TEST(Notes, LongLinesAreCutAndOnly300AreRead) {
  harness::TempWorkDir dir;
  std::string content = "*s\n" + std::string(200, 'w') + "K\n";
  // 400 section lines after the first two make 402 lines, more than the 300 rows that are read.
  for (int i = 0; i < 400; ++i) content += "*x\n";
  write_file("NOTES.STD", content);
  load_notes();
  // Row 0 is "*s". Row 1 is the long line cut to 129 characters, so the 'K' is lost and the last
  // 'w' becomes its letter. That is why note_text('s', 'w') finds it and gives the other 128.
  EXPECT_EQ(std::string(notes_table[1]), std::string(129, 'w'));
  EXPECT_STREQ(notes_table[299], "*x");
  note_text('s', 'w');
  EXPECT_EQ(std::string(message_buffer), std::string(128, 'w'));
}

}  // namespace
