// The game-information index read from "GAME.NFO", its lookups and the hint
// bar.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/keys.h"
#include "gameflow/gameflow.h"
#include "gameflow/info_index.h"
#include "screen/list_widget.h"
#include "support/harness.h"

namespace {

// Headers are lines that open and close with full stops and hold one or more keys split by full
// stops. The cases below show that the summary kept is the text up to the first full stop, with
// the header's lines joined: "snow " already ends in a blank, so the join adds none. Text before
// the first header gets no key.
const char* const fixture_nfo =
    "Lines before the first header are ignored.\n"
    ".IGNORED.\n"
    "Not ignored: this header's summary.\n"
    "\n"
    ".FIRE.CAMPFIRE.\n"
    "Fire keeps you alive. It also cooks\n"
    "your food.\n"
    "***\n"
    ".SKIS.\n"
    "Skis carry you over deep snow \n"
    "and frozen lakes\n"
    "***\n"
    ".FIREWOOD.\n"
    "Dry wood burns best.\n"
    "***\n";

class InfoIndex : public ::testing::Test {
 protected:
  void SetUp() override {
    harness::write_file("GAME.NFO", fixture_nfo);
    load_topic_index();
  }
  // game_ is built with the fixture, before SetUp runs, so the file is written and the index
  // loaded inside the fresh game it sets up.
  harness::FreshGame game_{harness::Outward::recorded_only};
};

TEST_F(InfoIndex, HeadersGiveKeysWithTheirSummaries) {
  struct Case {
    const char* topic;
    int exists;
    const char* summary;
  };
  const Case cases[] = {
      {"FIRE", 1, "Fire keeps you alive."},
      {"campfire", 1, "Fire keeps you alive."},  // two keys of one header share it
      {"Fire", 1, "Fire keeps you alive."},
      {"SKIS", 1, "Skis carry you over deep snow and frozen lakes"},  // no second blank
      {"FIREW", 0, "Info missing. Report!"},                          // whole keys only
      {"IRE", 0, "Info missing. Report!"},
      {"", 0, "Info missing. Report!"},
      {"Lines before the first header are ignored", 0, "Info missing. Report!"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(info_topic_exists(c.topic), c.exists) << c.topic;
    EXPECT_STREQ(info_topic_summary(c.topic), c.summary) << c.topic;
  }
  // Keys take slots in file order, and a header with two keys fills two slots. The header right
  // after the leading lines is kept like any other.
  EXPECT_STREQ(topic_index.keys[0], "IGNORED");
  EXPECT_STREQ(topic_index.keys[1], "FIRE");
  EXPECT_STREQ(topic_index.keys[2], "CAMPFIRE");
  // Each of the 500 slots writes two bytes besides its key. The five keys give 7 + 4 + 8 + 4 + 8 =
  // 31, so the file holds 31 + 1000 = 1031 bytes.
  EXPECT_EQ(harness::file_size("debug_topics.txt"), 5 * 2 + 7 + 4 + 8 + 4 + 8 + (500 - 5) * 2);
}

TEST_F(InfoIndex, TheIndexIsBoundedAndEmptyWithoutItsFile) {
  std::string big;
  // 600 headers, K0 to K599, each with a 300-character summary line, overrun both the key count
  // and the summary length.
  for (int i = 0; i < 600; ++i) big += ".K" + std::to_string(i) + ".\n" + std::string(300, 'w') + "\n\n";
  harness::write_file("GAME.NFO", big);
  load_topic_index();
  EXPECT_EQ(info_topic_exists("K499"), 1);
  EXPECT_EQ(info_topic_exists("K500"), 0) << "keys beyond 500 are left out";
  EXPECT_EQ(std::strlen(info_topic_summary("K3")), 199u) << "summaries are cut at 199 characters";
  // Damaged endings: a header of nothing but full stops, a line of control
  // bytes, then a header with no summary lines and no line end.
  harness::write_file("GAME.NFO", ".....\none\ntwo\n\x01\x02\xff\r\n.LAST.");
  load_topic_index();
  EXPECT_EQ(info_topic_exists("LAST"), 1);
  EXPECT_STREQ(info_topic_summary("LAST"), "");
  // The header made only of full stops adds no key that an empty topic could match.
  EXPECT_EQ(info_topic_exists(""), 0);
  std::filesystem::remove("GAME.NFO");
  load_topic_index();
  EXPECT_EQ(info_topic_exists("K3"), 0) << "no GAME.NFO gives an empty index";
}

TEST_F(InfoIndex, HintLinesAreCutTo92CharactersAndMarkedUnlessTheyEndAFullStop) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // 92 characters is the cut. A 100-character line keeps 92, and a line of exactly 92 still gains
  // the ".." mark because it does not end in a full stop.
  const Case cases[] = {
      {std::string(100, 'a'), std::string(92, 'a') + ".."},
      {"Ends here.", "Ends here."},
      {"Runs on", "Runs on.."},
      {std::string(92, 'b'), std::string(92, 'b') + ".."},
  };
  for (const Case& c : cases) {
    // 120 bytes hold the 92 kept characters, the two-dot mark and the terminator.
    char line[120];
    hint_line(line, sizeof line, c.text.c_str());
    EXPECT_EQ(std::string(line), c.shown);
  }
}

TEST_F(InfoIndex, TheHintBarHandsItsTopicOnAndOffersF1OnlyForKnownTopics) {
  harness::HeadlessScreen screen;
  // An open list is needed for the bar's F1 entry; with "Something" already in it, the count
  // becomes 2 once F1 is added.
  list_begin(0, "", 10, 10, 100, 100, list_frame_none);
  list_add(0, "Something");
  info_hint_bar("Fire", "", 0);
  // The bar writes its topic and a line end to GFX.NFO and replaces the file each call, so after
  // "Unknown thing" the file holds only those 14 bytes.
  EXPECT_EQ(harness::file_bytes("GFX.NFO"), (std::vector<uint8_t>{'F', 'i', 'r', 'e', '\n'}));
  int f1 = list_find_key(key_f1);
  ASSERT_GE(f1, 0);
  EXPECT_EQ(list_entry(f1).disabled, 0);
  info_hint_bar("Fire", "", 0);
  EXPECT_EQ(list_count(), 2) << "one F1 entry only";
  info_hint_bar("Unknown thing", "", 0);
  EXPECT_EQ(harness::file_bytes("GFX.NFO").size(), std::strlen("Unknown thing\n")) << "written for unknown topics too";
  // f1 still indexes the same entry, because later calls reuse it and only set disabled to 1 for a
  // topic the index lacks.
  EXPECT_EQ(list_entry(f1).disabled, 1);
}

// Every topic the game opens by name must be in our own GAME.NFO.
TEST(GameInfoFile, HoldsEveryTopicTheCodeOpensByName) {
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::copy_game_file("GAME.NFO");
  load_topic_index();
  // Captures the string literal given as the first argument to any of the three calls. Calls with
  // a computed topic are not seen.
  std::regex opened(R"re((?:open_info_browser|info_hint_bar|info_topic_exists)\s*\(\s*"([^"]*)")re");
  std::set<std::string> topics;
  for (const auto& file : std::filesystem::recursive_directory_iterator(std::string(TARNVELD_SOURCE_DIR) + "/src")) {
    if (!file.is_regular_file()) continue;
    std::ifstream in(file.path());
    std::stringstream text;
    text << in.rdbuf();
    std::string source = text.str();
    for (std::sregex_iterator it(source.begin(), source.end(), opened), end; it != end; ++it)
      topics.insert((*it)[1].str());
  }
  topics.erase("FILE");  // the topic of the last hint bar, not a page
  topics.erase("-");     // an empty hint bar on purpose
  // START is required as well, whether or not a literal call names it.
  topics.insert("START");
  for (const std::string& topic : topics) EXPECT_EQ(info_topic_exists(topic.c_str()), 1) << topic;
}

}  // namespace
