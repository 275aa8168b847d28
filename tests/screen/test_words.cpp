// Articles, plurals, counted phrases, the name list and the fixed words.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

#include "screen/words.h"
#include "support/harness.h"

namespace {

TEST(Words, Articles) {
  EXPECT_STREQ(with_article("apple"), "an apple");
  EXPECT_STREQ(with_article("stone"), "a stone");
  EXPECT_STREQ(with_article("Apple"), "an Apple");
  EXPECT_STREQ(with_article("3 arrows"), "3 arrows");
  EXPECT_STREQ(with_article("an axe"), "an axe");
  const char* empty = "";
  EXPECT_EQ(with_article(empty), empty);
  EXPECT_STREQ(with_the("knife"), "the knife");
}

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
  EXPECT_EQ(std::string(counted_item_phrase(1, long_name.c_str(), 2, 0)).size(), 111u);
}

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
  EXPECT_EQ(std::string(cut_at_slash(std::string(60, 'n').c_str())).size(), 39u);
}

TEST(Words, NameListCountsAndJoins) {
  name_list_clear();
  for (const char* name : {"wolf", "wolf", "bear", "elk"}) name_list_add(name);
  EXPECT_STREQ(name_list_text(), "2 wolves, bear and elk");
  name_list_clear();
  name_list_add("elk");
  EXPECT_STREQ(name_list_text(), "elk");
  name_list_clear();
  for (int i = 0; i < NAME_LIST_ROWS; ++i) name_list_add(("name" + std::to_string(i)).c_str());
  name_list_add("newcomer");
  name_list_add("name5");
  EXPECT_EQ(name_count_list.counts[5], 2);
  std::string text = name_list_text();
  EXPECT_EQ(text.find("newcomer"), std::string::npos);
  EXPECT_LE(text.size(), 1023u);
}

TEST(Words, CaseOfTheFirstLetter) {
  char text[] = "\xE4t";
  capitalize_first(text);
  EXPECT_STREQ(text, "\xC4t");
  lowercase_first(text);
  EXPECT_STREQ(text, "\xE4t");
}

TEST(Words, TimeTemperatureAndNutritionBands) {
  char word[32];
  const struct {
    int hour;
    const char* word;
  } hours[] = {{0, "Midnight"},    {24, "Midnight"}, {-1, "Midnight"},       {1, "After midnight"},
               {3, "Small hours"}, {12, "Noon"},     {16, "Late afternoon"}, {23, "Late night"}};
  for (const auto& c : hours) {
    time_of_day_word(c.hour, word, sizeof word);
    EXPECT_STREQ(word, c.word) << c.hour;
  }
  EXPECT_STREQ(temperature_feeling_word(15, 0), "Cold");
  EXPECT_EQ(temperature_word_colour.b, 219);
  EXPECT_STREQ(temperature_feeling_word(16, 0), "Chilly");
  EXPECT_STREQ(temperature_feeling_word(-40, 0), "Freezing");
  EXPECT_STREQ(temperature_feeling_word(500, 0), "Sweating a lot");
  EXPECT_STREQ(temperature_feeling_word(16, 0), "Chilly");
  EXPECT_STREQ(temperature_feeling_word(5, 1), "You feel ");
  EXPECT_EQ(temperature_word_colour.b, 203);  // a lead-in leaves the colour alone
  EXPECT_STREQ(nutrition_word(3200), "Nourished");
  EXPECT_STREQ(nutrition_word(3201), "Well-fed");
  EXPECT_STREQ(nutrition_word(199), "Starving");
  EXPECT_STREQ(nutrition_word(3701), "Abundant");
}

}  // namespace

namespace {

TEST(Words, OutOfItemsFillsItsTemplate) {
  harness::TempWorkDir dir;
  mkdir("messages", 0755);
  FILE* file = fopen("messages/trv_w.txt", "wb");
  ASSERT_NE(file, nullptr);
  fputs(".OUT_OF_ITEMS.\n!You have no %s left.\n\n", file);
  fclose(file);
  EXPECT_STREQ(out_of_items_text("arrows"), "!You have no arrows left.");
  EXPECT_STREQ(out_of_items_text("100% %s"), "!You have no 100% %s left.");
}

}  // namespace
