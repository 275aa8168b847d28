// Articles, plurals, counted phrases, the name list and the fixed words.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "screen/words.h"
#include "support/harness.h"

namespace {

// The article is "an" before a vowel in either case. Text starting with a digit or already
// carrying "an " is left alone.
TEST(Words, Articles) {
  EXPECT_STREQ(with_article("apple"), "an apple");
  EXPECT_STREQ(with_article("stone"), "a stone");
  EXPECT_STREQ(with_article("Apple"), "an Apple");
  EXPECT_STREQ(with_article("3 arrows"), "3 arrows");
  EXPECT_STREQ(with_article("an axe"), "an axe");
  const char* empty = "";
  // For empty input, the very same pointer comes back, not a copy.
  EXPECT_EQ(with_article(empty), empty);
  EXPECT_STREQ(with_the("knife"), "the knife");
}

// After a slash, the given plural is used. Most f and fe endings become ves, but "cliff" just
// takes s. An ending in x takes s, while ch takes es. A capital is lowered, "pants" stays as it
// is, and in an "of" phrase only the head word changes.
TEST(Words, Plurals) {
  const struct {
    const char* word;
    const char* plural;
  } cases[] = {
      {"berry/berries", "berries"},
      {"torch", "torches"},
      {"knife", "knives"},
      {"staff", "staves"},
      {"roof", "rooves"},
      {"wolf", "wolves"},
      {"leaf", "leaves"},
      {"axe", "axes"},
      {"pants", "pants"},
      {"Berry", "berries"},
      {"", ""},
      {"cliff", "cliffs"},
      {"ox", "oxs"},
      {"\xC4T", "\xE4ts"},
      {"block of wood", "blocks of wood"},
      {"bunch of berries", "bunches of berries"},
  };
  for (const auto& c : cases) EXPECT_STREQ(plural_of(c.word), c.plural) << c.word;
}

// The style picks the shape: 0 gives "Name * n", 1 gives the count or an article, 2 gives the bare
// plural, and 3 gives "Some ... (n)". With caps 1 the noun inside stays lowercase, while caps 0
// keeps it capitalised after "Some".
TEST(Words, CountedItemPhrases) {
  const struct {
    int count;
    const char* name;
    int style, caps;
    const char* phrase;
  } cases[] = {
      {1, "apple", 1, 1, "An apple"},
      {1, "tongs", 1, 1, "Tongs"},
      {3, "arrow", 0, 0, "Arrows * 3"},
      {3, "arrow", 1, 1, "3 arrows"},
      {5, "bunch of berries", 3, 1, "Some bunches of berries (5)"},
      {5, "bunch of berries", 3, 0, "Some Bunches of berries (5)"},
      {2, "glass", 2, 1, "Glasses"},
      {2, "torch", 2, 1, "Torches"},
      {2, "pliers", 2, 1, "Pliers"},
      {2, "knife", 2, 1, "Knives"},
      {2, "berry", 2, 1, "Berries"},
      {1, "Stone", 1, 1, "A stone"},
  };
  for (const auto& c : cases) {
    EXPECT_STREQ(counted_item_phrase(c.count, c.name, c.style, c.caps), c.phrase) << c.count << " " << c.name;
  }
  EXPECT_STREQ(indefinite_item_phrase("Axe"), "an axe");
  std::string long_name(300, 'z');
  // However long the name, the phrase is capped at 111 characters.
  EXPECT_EQ(std::string(counted_item_phrase(1, long_name.c_str(), 2, 0)).size(), 111u);
}

// A text at least as long as the limit is cut to that many characters, the last two being dots:
// "abcdef" with 6 gives "abcd..". Shorter text is untouched.
TEST(Words, ShortenWithDotsAndCutAtSlash) {
  char exact[] = "abcdef";
  shorten_with_dots(exact, 6);
  EXPECT_STREQ(exact, "abcd..");
  char longer[] = "abcdefgh";
  shorten_with_dots(longer, 5);
  EXPECT_STREQ(longer, "abc..");
  char shorter[] = "abc";
  shorten_with_dots(shorter, 5);
  EXPECT_STREQ(shorter, "abc");
  EXPECT_STREQ(cut_at_slash("berry/berries"), "berry");
  // Without a slash, a 60-character name still comes back cut to 39 characters.
  EXPECT_EQ(std::string(cut_at_slash(std::string(60, 'n').c_str())).size(), 39u);
}

// Repeats are counted and shown pluralised, and the list is joined with commas and a final "and".
TEST(Words, NameListCountsAndJoins) {
  name_list_clear();
  for (const char* name : {"wolf", "wolf", "bear", "elk"}) name_list_add(name);
  EXPECT_STREQ(name_list_text(), "2 wolves, bear and elk");
  name_list_clear();
  name_list_add("elk");
  EXPECT_STREQ(name_list_text(), "elk");
  name_list_clear();
  // Once all NAME_LIST_ROWS rows are taken, a new name is dropped but a name already listed still
  // counts up.
  for (int i = 0; i < NAME_LIST_ROWS; ++i) name_list_add(("name" + std::to_string(i)).c_str());
  name_list_add("newcomer");
  name_list_add("name5");
  // Rows keep their order of insertion, so name5 sits in row 5.
  EXPECT_EQ(name_count_list.counts[5], 2);
  std::string text = name_list_text();
  EXPECT_EQ(text.find("newcomer"), std::string::npos);
  EXPECT_LE(text.size(), 1023u);
}

TEST(Words, CaseOfTheFirstLetter) {
  char text[] = "\xE4t";
  // Case changes on the first letter also cover the high-byte letter, not just ASCII.
  capitalize_first(text);
  EXPECT_STREQ(text, "\xC4t");
  lowercase_first(text);
  EXPECT_STREQ(text, "\xE4t");
}

TEST(Words, EveryHourHasItsWord) {
  const char* const words[24] = {
      "Midnight",      "After midnight", "Small hours",  "Small hours",    "Early morning",  "Early morning",
      "Early morning", "Morning",        "Morning",      "Morning",        "Noon",           "Noon",
      "Noon",          "Afternoon",      "Afternoon",    "Late afternoon", "Late afternoon", "Evening",
      "Evening",       "Late evening",   "Late evening", "Night",          "Night",          "Late night",
  };
  char word[32];
  for (int hour = 0; hour < 24; ++hour) {
    time_of_day_word(hour, word, sizeof word);
    EXPECT_STREQ(word, words[hour]) << hour;
  }
  // Hours outside 0 to 23 fall back to "Midnight".
  for (int hour : {24, -1}) {
    time_of_day_word(hour, word, sizeof word);
    EXPECT_STREQ(word, "Midnight") << hour;
  }
}

// Both ends of every band: the word, its colour and its lead-in.
TEST(Words, FeltTemperatureBandsFromEndToEnd) {
  // Mode 0 returns the word and sets temperature_word_colour, tinting blue on the cold side and
  // red on the warm side. Mode 1 returns the lead-in and leaves the colour as it was.
  const struct {
    int first, last;
    const char* word;
    const char* lead_in;
    uint8_t r, g, b;
  } bands[] = {
      {-40, 0, "Freezing", "You are", 171, 171, 255},
      {1, 10, "Bitterly cold", "You feel ", 171, 171, 235},
      {11, 15, "Cold", "You feel", 171, 171, 219},
      {16, 19, "Chilly", "You feel", 171, 171, 203},
      {20, 24, "A bit cool", "You feel", 171, 171, 187},
      {25, 29, "Comfortably warm", "You feel", 187, 171, 171},
      {30, 59, "Rather warm", "You are feeling", 203, 171, 171},
      {60, 79, "Warm", "You feel ", 219, 171, 171},
      {80, 114, "Hot", "You are feeling", 235, 171, 171},
      {115, 139, "Sweaty", "You are", 230, 171, 171},
      {140, 500, "Sweating a lot", "You are", 255, 171, 171},
  };
  for (const auto& band : bands) {
    // Checking both ends of each band exposes an off-by-one at any boundary.
    for (int t : {band.first, band.last}) {
      EXPECT_STREQ(temperature_feeling_word(t, 0), band.word) << t;
      EXPECT_EQ(temperature_word_colour.r, band.r) << t;
      EXPECT_EQ(temperature_word_colour.g, band.g) << t;
      EXPECT_EQ(temperature_word_colour.b, band.b) << t;
      EXPECT_STREQ(temperature_feeling_word(t, 1), band.lead_in) << t;
      EXPECT_EQ(temperature_word_colour.b, band.b) << t << ": a lead-in leaves the colour alone";
    }
  }
}

// Nutrition bands meet at exact edges: 3200 is still "Nourished" and 3201 is "Well-fed".
TEST(Words, NutritionBandsFromEndToEnd) {
  const struct {
    int first, last;
    const char* word;
  } bands[] = {
      {-500, 199, "Starving"},   {200, 699, "Malnourished"}, {700, 1199, "Insufficient"},
      {1200, 1699, "Scarce"},    {1700, 2199, "Temperate"},  {2200, 2699, "Good"},
      {2700, 3200, "Nourished"}, {3201, 3700, "Well-fed"},   {3701, 100000, "Abundant"},
  };
  for (const auto& band : bands) {
    EXPECT_STREQ(nutrition_word(band.first), band.word) << band.first;
    EXPECT_STREQ(nutrition_word(band.last), band.word) << band.last;
  }
}

}  // namespace

namespace {

// These Words tests have no fixture, so this one makes its own directory and template file.
TEST(Words, OutOfItemsFillsItsTemplate) {
  harness::TempWorkDir dir;
  mkdir("messages", 0755);
  FILE* file = fopen("messages/trv_w.txt", "wb");
  ASSERT_NE(file, nullptr);
  fputs(".OUT_OF_ITEMS.\n!You have no %s left.\n\n", file);
  fclose(file);
  EXPECT_STREQ(out_of_items_text("arrows"), "!You have no arrows left.");
  // The name fills %s as plain text, so a % or %s inside it stays literal.
  EXPECT_STREQ(out_of_items_text("100% %s"), "!You have no 100% %s left.");
}

}  // namespace
