// The word stream, mark-up paragraphs and the screen-help file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "screen/draw.h"
#include "screen/font.h"
#include "screen/markup.h"
#include "screen_fixture.h"

namespace {
// The stream is rewound first and read until an empty word, which marks its end.
std::vector<std::string> stream_words() {
  std::vector<std::string> words;
  rewind_words();
  for (const char* w = next_word(); w[0]; w = next_word()) words.push_back(w);
  return words;
}

using Words = std::vector<std::string>;
}  // namespace

// One extra blank of a double space stays on the word before it ("b "). A leading blank becomes
// its own " " word. A blank after <br> is dropped, but two blanks after it leave one. An empty
// text gives two <br> tags, and a trailing blank vanishes. A first argument of 1 starts a new
// stream, while 0 appends, as the "Hello world" case shows.
TEST(WordStream, SplitsTextsIntoWordsAndTags) {
  struct Case {
    const char* text;
    Words words;
  } cases[] = {
      {"a b  c", {"a", "b ", "c"}},
      {" indented", {" ", "indented"}},
      {"x<br>y", {"x", "<br>", "y"}},
      {"x<br> y", {"x", "<br>", "y"}},
      {"<br>  two", {"<br>", " ", "two"}},
      {"", {"<br>", "<br>"}},
      {"plums, pears.", {"plums,", "pears."}},
      {"end ", {"end"}},
  };
  for (const Case& c : cases) {
    add_words(1, c.text);
    EXPECT_EQ(stream_words(), c.words) << '"' << c.text << '"';
  }
  add_words(1, "Hello");
  add_words(0, "world");
  EXPECT_EQ(stream_words(), (Words{"Hello", "world"}));
}

// A 300-letter word is cut to word_max letters. Past word_slot_count words, further words are
// dropped, and an empty text adds no tags to a full stream either.
TEST(WordStream, CutsLongWordsAndDropsWordsBeyondTheLastSlot) {
  std::string long_word(300, 'w');
  add_words(1, long_word.c_str());
  EXPECT_EQ(stream_words(), Words{std::string(word_max, 'w')});

  clear_words();
  for (int i = 0; i < word_slot_count + 10; ++i) add_words(0, "x y");
  EXPECT_EQ(stream_words().size(), static_cast<size_t>(word_slot_count));
  add_words(0, "");
  EXPECT_EQ(stream_words().size(), static_cast<size_t>(word_slot_count));
}

// In the first case the trailing comma goes and " and" joins the second-to-last word. With 3 on
// the two-word list only the comma goes. With a first argument of 2 the words "You see:" are left
// alone.
TEST(WordStream, JoinsTheEndOfAListWithAnd) {
  add_words(1, "bread, fish, berries,");
  join_last_with_and(0, 2);
  EXPECT_EQ(stream_words(), (Words{"bread,", "fish and", "berries"}));

  add_words(1, "bread, fish,");
  join_last_with_and(0, 3);
  EXPECT_EQ(stream_words(), (Words{"bread,", "fish"}));

  add_words(1, "You see: bread, fish,");
  join_last_with_and(2, 2);
  EXPECT_EQ(stream_words(), (Words{"You", "see:", "bread and", "fish"}));
}

using MarkupTest = ScreenTest;

// With -1 the call only measures and returns the height beyond the first line: 0 for one line, 10
// for two. No white pixel is drawn.
TEST_F(MarkupTest, MeasuresLinesTenPixelsApart) {
  add_words(1, "A short line.");
  EXPECT_EQ(draw_markup_text(100, 100, 300, -1, colour_white(), 0), 0);
  EXPECT_STREQ(paragraph_text, "A short line.");
  add_words(0, "<br>");
  add_words(0, "Next.");
  EXPECT_EQ(draw_markup_text(100, 100, 300, -1, colour_white(), 0), 10);
  EXPECT_EQ(count_pixels(colour_white()), 0) << "measuring draws nothing";
}

// Glyphs are 8 pixels wide, so 80 pixels hold 10. "aaaa bbbb" is 9 characters and "cccc" starts a
// second line at y 60. 'b' lands at 100 + 5 * 8 = 140.
TEST_F(MarkupTest, WrapsWordsAtTheWidthWithoutTheirBlank) {
  uint32_t white = colour_white();
  add_words(1, "aaaa bbbb cccc");
  EXPECT_EQ(draw_markup_text(100, 50, 80, -1, white, 0), 10);
  EXPECT_EQ(draw_markup_text(100, 50, 80, 100, white, 0), 0);
  EXPECT_TRUE(glyph_at(100, 50, 'a', white));
  EXPECT_TRUE(glyph_at(140, 50, 'b', white));
  EXPECT_TRUE(glyph_at(100, 60, 'c', white));
  EXPECT_STREQ(paragraph_text, "aaaa bbbb cccc");

  add_words(1, "aaaaaaaaaa b");  // a one-letter word never wraps
  EXPECT_EQ(draw_markup_text(0, 0, 80, -1, white, 0), 0);
}

// A word that starts with '.' is joined to the word before it with no blank.
TEST_F(MarkupTest, WordsBeforeAFullStopWordGetNoBlank) {
  add_words(1, "word");
  add_words(0, ".end");
  draw_markup_text(0, 0, 400, -1, 0, 0);
  EXPECT_STREQ(paragraph_text, "word.end");
}

// A colour tag changes the ink until any closing tag, even one naming another colour, as
// "</green>" ends red. The unknown tag <b> is dropped from both the drawing and the text. x
// positions follow 8 pixels per character: "warm " ends at 50, "cold " at 90 and "x " at 106.
TEST_F(MarkupTest, ColourTagsChangeTheInkAndUnknownTagsVanish) {
  uint32_t base = colour_white();
  add_words(1, "<red>warm</green> cold <b>x <blue>sky</lightgray> y");
  draw_markup_text(10, 10, 700, 100, base, 0);
  EXPECT_TRUE(glyph_at(10, 10, 'w', map_rgb(168, 0, 0)));
  EXPECT_TRUE(glyph_at(50, 10, 'c', base));
  EXPECT_TRUE(glyph_at(90, 10, 'x', base));
  EXPECT_TRUE(glyph_at(106, 10, 's', map_rgb(0, 0, 255)));
  EXPECT_TRUE(glyph_at(138, 10, 'y', base));
  EXPECT_STREQ(paragraph_text, "warm cold x sky y");
}

// Once the nine-letter words no longer fit paragraph_text_max, the one-letter "z" is still added
// at the end.
TEST_F(MarkupTest, ParagraphTextKeepsWhatFits) {
  clear_words();
  for (int i = 0; i < 300; ++i) add_words(0, "abcdefghi");
  add_words(0, "z");
  draw_markup_text(0, 0, 780, -1, 0, 0);
  size_t length = std::strlen(paragraph_text);
  EXPECT_LE(length, static_cast<size_t>(paragraph_text_max));
  EXPECT_EQ(paragraph_text[length - 1], 'z') << "a shorter word may still be added";
}

namespace {
void write_help(const char* text) { std::ofstream("gameinfo/trv_scrinfo.txt") << text; }
}  // namespace

// A key is found as ".KEY." anywhere in a line, and ".SKILLS." does not match inside
// ".SKILLS_IMPROVE.". A section runs until "***", a blank line (with CR LF endings too) or the end
// of the file. Without the file, the stream holds its path and the dotted key.
TEST_F(MarkupTest, ScreenHelpSectionsAreFoundByTheirDottedKey) {
  std::filesystem::create_directory("gameinfo");
  write_help(
      "Header line\n"
      ".SKILLS_IMPROVE.\nRaise a skill.\n***\n"
      "x .SKILLS. x\r\nYour skills\r\nand levels.\r\n\r\nnot this\n"
      ".LAST.\nfirst\nsecond");
  load_screen_info("SKILLS");
  EXPECT_EQ(stream_words(), (Words{"Your", "skills", "and", "levels."}));
  load_screen_info("SKILLS_IMPROVE");
  EXPECT_EQ(stream_words(), (Words{"Raise", "a", "skill."}));
  load_screen_info("LAST");
  EXPECT_EQ(stream_words(), (Words{"first", "second"}));
  load_screen_info("NOSUCH");
  EXPECT_TRUE(stream_words().empty());

  std::filesystem::remove_all("gameinfo");
  load_screen_info("WOUNDS");
  EXPECT_EQ(stream_words(), (Words{"gameinfo/trv_scrinfo.txt", ".WOUNDS."}));
}

// The width and height limits keep every section inside the space its screen gives it.
TEST_F(MarkupTest, TheGameHelpFileHoldsEveryScreenSection) {
  harness::copy_game_file("gameinfo");
  struct Section {
    const char* key;
    int width, most_height;  // as the screens that show them draw them
  } sections[] = {{"WOUNDS", 370, 90}, {"SKILLS", 235, 200}, {"SKILLS_IMPROVE", 235, 200}, {"ENCYCLOPEDIA", 680, 70}};
  for (const Section& s : sections) {
    load_screen_info(s.key);
    EXPECT_GT(stream_words().size(), 5u) << s.key;
    EXPECT_LE(draw_markup_text(0, 0, s.width, -1, 0, 0), s.most_height) << s.key;
  }
}
