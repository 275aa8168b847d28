// The HERBLORE information: which effects of a plant the player's knowledge
// lists, under which heading, and the window's text and place.
#include <gtest/gtest.h>

#include <string>

#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "gameflow/game_graphics.h"
#include "gameflow/idle_script.h"
#include "health/health.h"
#include "screen/markup.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "wilderness/herb_codes.h"
#include "wilderness/herb_info.h"
#include "wilderness/plant_knowledge.h"
#include "wilderness/wilderness.h"

namespace {

class HerbInfo : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    ASSERT_TRUE(harness::write_fixture_character());
    init_herb_effect_table();
    harness::write_file("flora_test.txt",
                        ".Mint. :42: (3) [flower]\n[NAME:mint]\n\n"
                        ".Bitterroot. :42: (3) [root]\n[NAME:bitterroot][REMOVE_BOILED:gut_irritating]\n\n"
                        ".Deathcap. :42: (3) [mushroom]\n[NAME:deathcap]\n\n");
  }
  // A plant kind with the raw mask, in row 0 with the index; the object's own index.
  static ObjectRecord plant_in_row(const char* name, int32_t raw, int row_index, int object_index) {
    ObjectRecord r = harness::object_named(category_plant, name);
    r.ESINE = type_plant;
    r.Yrttivaikutus = raw;
    register_plant_knowledge(1, 0, &r);
    plant_knowledge[0].unid_index = static_cast<uint8_t>(row_index);
    r.un_id = static_cast<uint8_t>(object_index);
    return r;
  }
  static void forget_herblore() {
    for (auto& name : player_record.skill_names)
      if (std::string(name) == "HERBLORE") name[0] = 0;
    ASSERT_EQ(skill_value(-1, "HERBLORE"), 1000);
  }
  static std::string words() {
    std::string all;
    for (int i = 0; i < word_slot_count && word_stream.words[i][0]; ++i) all += std::string(word_stream.words[i]) + " ";
    return all;
  }
};

constexpr int32_t bit(int b) { return int32_t{1} << b; }

TEST_F(HerbInfo, TheListsFollowKnowledgeAndHowThePlantIsTaken) {
  struct Case {
    const char* plant;
    int32_t raw;
    int row_index, object_index, herblore, ml;
    int32_t learned;
    int listed, edibility, list, in_list;
    const char* first;
  };
  const int32_t six = bit(1) | bit(2) | bit(3) | bit(7) | bit(8) | bit(9);
  const Case cases[] = {
      // Never felt and not identified: nothing.
      {"Mint", six, 5, 5, 45, 20, 0, 0, herb_edibility_none, herb_list_any_form, 0, ""},
      // Felt but not identified: the felt words.
      {"Mint", six, 5, 5, 45, 20, bit(9), 1, herb_edibility_none, herb_list_any_form, 1, "makes you feel a bit cooler"},
      // Identified, HERBLORE 45 against ML 20: four free reveals, and it is edible.
      {"Mint", six, 1, 1, 45, 20, 0, 5, herb_edible, herb_list_any_form, 4, "causes nausea and urge to vomit"},
      // ... and a learned effect beyond them.
      {"Mint", six, 1, 1, 45, 20, bit(9), 6, herb_edible, herb_list_any_form, 5, "causes nausea and urge to vomit"},
      {"Bitterroot", bit(herb_bit_gut_irritating), 1, 1, 45, 20, 0, 2, herb_not_edible_raw, herb_list_unless_boiled, 1,
       "is mildly poisonous and irritates the stomach and throat"},
      {"Deathcap", bit(herb_bit_poisonous), 1, 1, 45, 20, 0, 2, herb_not_edible, herb_list_any_form, 1, "is poisonous"},
      // A skill not held counts as none, not as a level of 1000 that would reveal all.
      {"Mint", six, 1, 1, 1000, 20, 0, 0, herb_edibility_none, herb_list_any_form, 0, ""},
  };
  for (const Case& c : cases) {
    reset_plant_knowledge();
    ObjectRecord object = plant_in_row(c.plant, c.raw, c.row_index, c.object_index);
    plant_knowledge[0].ml = static_cast<uint8_t>(c.ml);
    plant_knowledge[0].learned = c.learned;
    set_skill_by_name("HERBLORE", c.herblore > 100 ? 0 : c.herblore);
    if (c.herblore > 100) forget_herblore();
    EXPECT_EQ(herb_information(0, &object), c.listed) << c.plant << " " << c.learned;
    EXPECT_EQ(herb_info_lists.edibility, c.edibility) << c.plant;
    EXPECT_EQ(herb_info_lists.counts[c.list], c.in_list) << c.plant;
    if (c.in_list) {
      EXPECT_STREQ(herb_info_lists.texts[c.list][0], c.first) << c.plant;
    }
  }
}

TEST_F(HerbInfo, ListsReadAsSentences) {
  herb_info_lists = HerbInfoLists{};
  herb_info_lists.listed = 4;
  herb_info_lists.total = 4;
  copy_text(herb_info_lists.texts[herb_list_boiled][0], herb_info_text_size, "a");
  herb_info_lists.counts[herb_list_boiled] = 1;
  for (const char* t : {"a", "b", "c"})
    copy_text(herb_info_lists.texts[herb_list_topical][herb_info_lists.counts[herb_list_topical]++],
              herb_info_text_size, t);
  herb_information_text("Mint", 1);
  // The words of the stream; the paragraph sets a full stop against its word.
  const std::string text = words();
  EXPECT_NE(text.find("<black> it a . "), std::string::npos) << text;
  EXPECT_NE(text.find("<black> it a, b and c . "), std::string::npos) << text;
  EXPECT_NE(text.find("completely known"), std::string::npos) << text;
}

TEST_F(HerbInfo, ATallWindowIsRaisedButNeverAboveTen) {
  struct Case {
    int text_height, top;
  };
  for (const Case& c : {Case{100, 200}, Case{185, 200}, Case{300, 420 - 335}, Case{500, 10}})
    EXPECT_EQ(herb_window_top(c.text_height), c.top) << c.text_height;
}

// The window drawn: a plant recognised at hand only, with every list in use,
// is taller than the room below 200 and is raised; its red closing line and
// its text stay inside the frame, and the prompt waits at its bottom left.
TEST(HerbInfoWindow, ATallWindowIsRaisedAndHoldsItsText) {
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  GameGraphics graphics;
  herb_info_lists = HerbInfoLists{};
  const char* const texts[] = {"causes nausea and urge to vomit",
                               "increases physical activity",
                               "increases appetite",
                               "is cooling remedy which can be helpful in the case of fevers",
                               "makes you sleepy",
                               "eases pain"};
  for (int list = 0; list < herb_list_count; ++list) {
    for (int t = 0; t < 3; ++t)
      copy_text(herb_info_lists.texts[list][herb_info_lists.counts[list]++], herb_info_text_size,
                texts[(list + t) % 6]);
  }
  herb_info_lists.edibility = herb_not_edible_raw;
  herb_info_lists.listed = herb_info_lists.total = 16;
  more_prompt_off = 0;  // the window waits for its key
  // On the cleared screen the window and its prompt are what is not black.
  int top = -1, bottom = -1, red_inside = 0, red_outside = 0;
  {
    IdleScript script({{SDLK_SPACE}}, [&](std::size_t) {
      int y = 0;
      while (y < 600 && harness::pixel_rgb(275, y) == 0) ++y;
      top = y;
      // Up from the foot of the screen: the prompt, the gap above it, the window.
      y = 599;
      for (const bool black : {true, false, true})
        while (y > top && (harness::pixel_rgb(275, y) == 0) == black) --y;
      bottom = y + 1;
      for (y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x)
          if (harness::pixel_rgb(x, y) == 0xA80000)
            (x >= 270 && x < 570 && y >= top && y < bottom ? red_inside : red_outside)++;
    });
    script.shot_before(0, "herblore_window_tall.bmp");
    show_herblore_information("henbane", 2);
  }
  EXPECT_GT(top, 10);
  EXPECT_LT(top, 200) << "raised above its usual top";
  EXPECT_NEAR(bottom, 420, 2) << "its foot where the room below ends";
  EXPECT_GT(red_inside, 500) << "not edible raw; not confident in all occasions";
  EXPECT_EQ(red_outside, 0);
}

}  // namespace
