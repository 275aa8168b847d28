// The game-information browser: links found on a page's lines, the word
// wrap, the history, the keyword line and the first-timer page, on a fixture
// "GAME.NFO" with scripted keys; and our own "GAME.NFO" read whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/keys.h"
#include "core/text_utils.h"
#include "game_graphics.h"
#include "gameflow/gameflow.h"
#include "gameflow/info_browser.h"
#include "gameflow/info_index.h"
#include "idle_script.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "support/harness.h"

namespace {

// Each page opens with a line holding its key between dots and ends with ***. AX is a
// two-character key, and THE TARNVELD is a key of more than one word.
const char* const fixture_nfo =
    ".START.\n"
    "The first page. Read of ALPHA to begin.\n"
    "***\n"
    ".ALPHA.\n"
    "Alpha leads to BRAVO.\n"
    "***\n"
    ".BRAVO.\n"
    "Bravo leads to CHARLIE.\n"
    "***\n"
    ".CHARLIE.\n"
    "Charlie leads nowhere.\n"
    "***\n"
    ".FIRE.\n"
    "Fire keeps you alive.\n"
    "***\n"
    ".AX.\n"
    "A key of two characters.\n"
    "***\n"
    ".THE TARNVELD.\n"
    "The myth of the land, under the overlay.\n"
    "***\n";

std::vector<std::string> registered_links() {
  std::vector<std::string> links;
  // Reads the names of the links registered from first_link_slot up to browser_pen.link_count.
  for (int slot = first_link_slot; slot < browser_pen.link_count; ++slot) links.emplace_back(page_links[slot]);
  return links;
}

class InfoBrowser : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the fixture GAME.NFO is written into the fresh
  // game before the topic index is read from it.
  InfoBrowser() {
    harness::write_file("GAME.NFO", fixture_nfo);
    harness::copy_game_file("gameinfo");
    load_topic_index();
  }
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
};

TEST_F(InfoBrowser, LinksAreWholeWordsOnceAPageAndNeverTheHeadersOwn) {
  struct Case {
    const char* text;
    const char* header;
    std::vector<std::string> links;
    int first_x;  // the first link's x, past x0 = 60
  };
  // A key links only as a whole word and only once per page, upper or lower case alike, and never
  // on its own page. A two-character key never links. After "[" a key may start a longer word:
  // "dry [firewood" links FIRE at 60 + 5 * 8, and the hotspot lies 2 pixels left of the text.
  const Case cases[] = {
      {"fire, wood", ".CAMP.", {"FIRE"}, 60},
      {"The fire, warm", ".CAMP.", {"FIRE"}, 60 + 4 * 8},
      {"a campfire burns", ".CAMP.", {}, 0},
      {"many fires here", ".CAMP.", {}, 0},
      {"dry [firewood", ".CAMP.", {"FIRE"}, 60 + 5 * 8},
      {"fire, wood", ".FIRE.", {}, 0},
      {"AX, ax and Ax.", ".CAMP.", {}, 0},
      {"Fire, and fire, again", ".CAMP.", {"FIRE"}, 60},
      {"fire.", ".CAMP.", {"FIRE"}, 60},
      {"fire'", ".CAMP.", {"FIRE"}, 60},
      {"fire<", ".CAMP.", {"FIRE"}, 60},
      {"xfire, firex", ".CAMP.", {}, 0},
  };
  for (const Case& c : cases) {
    // Each case starts an empty list and clears the page links, so links from an earlier case
    // neither block nor add to it.
    list_begin(0, "", 0, 0, 800, 600, list_frame_hotspots);
    clear_page_links();
    EXPECT_EQ(mark_page_links(60, 100, c.text, c.header, 0), 0);
    EXPECT_EQ(registered_links(), c.links) << c.text;
    EXPECT_EQ(list_count(), static_cast<int>(c.links.size())) << c.text;
    if (!c.links.empty()) {
      EXPECT_EQ(list_entry(0).x, c.first_x - 2) << c.text;
    }
  }
  // Once linked, a key links again only after "[".
  list_begin(0, "", 0, 0, 800, 600, list_frame_hotspots);
  clear_page_links();
  mark_page_links(60, 100, "fire, wood", ".CAMP.", 0);
  mark_page_links(60, 112, "more fire, here", ".CAMP.", 0);
  EXPECT_EQ(registered_links().size(), 1u);
  mark_page_links(60, 124, "dry [firewood", ".CAMP.", 0);
  EXPECT_EQ(registered_links(), (std::vector<std::string>{"FIRE", "FIRE"}));
  // Measuring draws and registers nothing and gives 20 past the link's end.
  EXPECT_EQ(mark_page_links(60, 136, "Charlie, [fire", ".CAMP.", 1), 60 + 14 * 8 + 20);
  EXPECT_EQ(mark_page_links(60, 136, "Charlie, fire", ".CAMP.", 1), 60 + 7 * 8 + 20) << "FIRE is linked already";
  EXPECT_EQ(registered_links().size(), 2u);
}

TEST_F(InfoBrowser, LinesFlowWrapAndBreak) {
  const std::string long_word(78, 'a');
  struct Case {
    std::vector<std::string> lines;
    int pen_x;
    int lines_down;
  };
  const Case cases[] = {
      {{"one two", "three"}, 60 + 14 * 8, 0},  // two lines of the file, one paragraph
      {{"one", ""}, 60, 2},                    // an empty line: a break and an empty line
      {{"one<br>two"}, 60 + 4 * 8, 1},
      {{"a <br> b"}, 60 + 2 * 8, 1},
      {{std::string(84, 'x') + " yy"}, 60 + 3 * 8, 1},  // "yy" would end past x 740
      // "fire," fits, but with the next word it passes 740 and its link would
      // end past 720: it starts the next line.
      {{long_word + " fire, z"}, 60 + 8 * 8, 1},
      {{long_word + " dire, z"}, 60 + 2 * 8, 1},  // no link: only "z" moves down
  };
  // The pen starts at x 60 and y 60; each character moves it 8 to the right, each word is followed
  // by a space, and each new line moves it down 12.
  for (const Case& c : cases) {
    list_begin(0, "", 0, 0, 800, 600, list_frame_hotspots);
    clear_page_links();
    browser_pen = {};
    for (const std::string& line : c.lines) layout_page_line(line.c_str(), ".CAMP.");
    EXPECT_EQ(browser_pen.x, c.pen_x) << c.lines[0];
    EXPECT_EQ(browser_pen.y, 60 + 12 * c.lines_down) << c.lines[0];
  }
}

TEST_F(InfoBrowser, HistoryGoesBackPageByPage) {
  std::vector<std::string> pages;
  std::vector<int> back_spots;
  // Before each key, the script records the shown page and whether a Back spot is in the list.
  IdleScript script({{SDLK_RETURN}, {SDLK_RETURN}, {SDLK_BACKSPACE}, {SDLK_BACKSPACE}, {SDLK_ESCAPE}},
                    [&](std::size_t) {
                      pages.emplace_back(current_topic);
                      back_spots.push_back(list_find_key(key_backspace) >= 0);
                    });
  // The lower-case topic opens ALPHA, so the lookup ignores case. Two RETURNs follow links forward
  // and two BACKSPACEs return the same way.
  run_info_browser("alpha");
  EXPECT_EQ(pages, (std::vector<std::string>{"ALPHA", "BRAVO", "CHARLIE", "BRAVO", "ALPHA"}));
  EXPECT_EQ(back_spots, (std::vector<int>{0, 1, 1, 1, 0})) << "no Back spot with one page in the history";
}

TEST_F(InfoBrowser, TypedKeywords) {
  struct Case {
    const char* what;
    std::vector<IdleKey> keys;
    std::vector<std::string> pages;  // current_topic before each key
  };
  // SPACE opens the keyword line. An empty keyword goes back like BACKSPACE, and HOME opens START.
  const Case cases[] = {
      {"ESC shows the current page again", {{SDLK_SPACE}, {SDLK_ESCAPE}, {SDLK_ESCAPE}}, {"ALPHA", "ALPHA", "ALPHA"}},
      {"a known keyword opens its page",
       {{SDLK_SPACE}, {SDLK_b}, {SDLK_r}, {SDLK_a}, {SDLK_v}, {SDLK_o}, {SDLK_RETURN}, {SDLK_ESCAPE}},
       {"ALPHA", "ALPHA", "ALPHA", "ALPHA", "ALPHA", "ALPHA", "ALPHA", "BRAVO"}},
      {"an unknown one: the notice, then the page",
       {{SDLK_SPACE}, {SDLK_z}, {SDLK_RETURN}, {SDLK_x}, {SDLK_ESCAPE}},
       {"ALPHA", "ALPHA", "ALPHA", "ALPHA", "ALPHA"}},
      {"a key of two characters never opens",
       {{SDLK_SPACE}, {SDLK_a}, {SDLK_x}, {SDLK_RETURN}, {SDLK_x}, {SDLK_ESCAPE}},
       {"ALPHA", "ALPHA", "ALPHA", "ALPHA", "ALPHA", "ALPHA"}},
      {"an empty keyword goes back",
       {{SDLK_RETURN}, {SDLK_SPACE}, {SDLK_RETURN}, {SDLK_ESCAPE}},
       {"ALPHA", "BRAVO", "BRAVO", "ALPHA"}},
      {"HOME goes to the start page", {{SDLK_HOME}, {SDLK_ESCAPE}}, {"ALPHA", "START"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> pages;
    {
      IdleScript script(c.keys, [&](std::size_t) { pages.emplace_back(current_topic); });
      run_info_browser("ALPHA");
      // Every scripted key must be used, so no case leaves the browser early or waits for more
      // keys.
      EXPECT_EQ(script.given(), c.keys.size()) << c.what;
    }
    EXPECT_EQ(pages, c.pages) << c.what;
  }
}

TEST_F(InfoBrowser, APageOfManyKeysKeepsToTheRoomOfItsList) {
  std::string nfo = ".MANY.\n";
  std::string index;
  for (int n = 0; n < 120; ++n) {
    const std::string key = "KEY" + std::to_string(100 + n);
    index += "." + key + ".\nA key.\n***\n";
    // The MANY page names 120 keys, six to a line, each with its own page, so its links would
    // overflow the list.
    nfo += key + (n % 6 == 5 ? "\n" : " ");
  }
  harness::write_file("GAME.NFO", nfo + "***\n" + index);
  load_topic_index();
  int links = 0, entries = 0;
  IdleScript script({{SDLK_RIGHT}, {SDLK_ESCAPE}}, [&](std::size_t n) {
    if (n == 0) {
      links = static_cast<int>(registered_links().size());
      entries = list_count();
    }
  });
  run_info_browser("MANY");
  // Links stop at page_link_room, leaving room in the list for the three spots.
  EXPECT_EQ(links, page_link_room);
  EXPECT_EQ(entries, list_max_entries - 1) << "the links and three spots: no Back on the first page";
  // RIGHT changes nothing here, and ESC still closes the browser.
  EXPECT_EQ(script.given(), 2u) << "ESC still leaves";
}

TEST_F(InfoBrowser, TheFirstTimerPageIsTheMythUnderTheOverlay) {
  std::string page;
  IdleScript script({{SDLK_ESCAPE}}, [&](std::size_t) { page = current_topic; });
  // The first-timer topic opens the myth page, THE TARNVELD, under the overlay window.
  run_info_browser("first timer info");
  EXPECT_EQ(page, "THE TARNVELD");
  // The overlay's window lies over the page at (60, 290).
  EXPECT_NE(harness::pixel_rgb(300, 400), harness::pixel_rgb(300, 200));
}

TEST_F(InfoBrowser, WithoutTheFileOrThePageOnlyTheNoticeShowsUntilAKey) {
  struct Case {
    const char* what;
    bool file;
    const char* topic;
  };
  const Case cases[] = {{"no GAME.NFO", false, "START"}, {"no such page", true, "NOWHERE"}};
  for (const Case& c : cases) {
    // In the first case the file is removed; in the second the file is there, but the page is not.
    if (!c.file) std::remove("GAME.NFO");
    bool notice = false;
    IdleScript script({{SDLK_x}}, [&](std::size_t) {
      // Looks for the notice's red, 0xA80000, in the band at the top of the page.
      for (int x = 60; x < 300 && !notice; ++x)
        for (int y = 58; y < 72; ++y) notice |= harness::pixel_rgb(x, y) == 0xA80000;
    });
    run_info_browser(c.topic);
    EXPECT_TRUE(notice) << c.what;
    // A single key closes the notice and leaves the browser.
    EXPECT_EQ(script.given(), 1u) << c.what;
  }
}

TEST_F(InfoBrowser, AClosedWindowLeavesAsEscDoes) {
  harness::push_window_close();
  run_info_browser("ALPHA");
  // Closing the window leaves the browser at once, with ALPHA still the current topic.
  EXPECT_EQ(std::string(current_topic), "ALPHA");
}

// --- our own GAME.NFO ---------------------------------------------------------------------

class GameInfoPages : public ::testing::Test {
 protected:
  GameInfoPages() {
    for (const char* name : {"GAME.NFO", "gameinfo", "ini_skills.txt"}) harness::copy_game_file(name);
    load_topic_index();
  }
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
};

std::vector<std::string> index_keys() {
  std::vector<std::string> keys;
  // Empty key slots are skipped, so only written keys are listed.
  for (const char* key : topic_index.keys)
    if (key[0]) keys.emplace_back(key);
  return keys;
}

TEST_F(GameInfoPages, EverySkillAndSubjectHasAPageThatFitsItsWindow) {
  const std::vector<std::string> keys = index_keys();
  EXPECT_LE(keys.size(), 500u);
  // A key written twice leaves its second page out of reach.
  std::set<std::string> seen;
  for (const std::string& key : keys) EXPECT_TRUE(seen.insert(key).second) << key << " is written twice";
  std::vector<std::string> wanted = {"START",      "THE TARNVELD", "FIRST TIMER INFO", "WATER",    "FOOD",    "FIRE",
                                     "SHELTER",    "COLD",         "WOUNDS",           "ILLNESS",  "HUNTING", "TRAPS",
                                     "FISH",       "PLANTS",       "SPIRITS",          "CRAFTING", "TRADE",   "PEOPLES",
                                     "GAME COURSE"};
  std::ifstream skills("ini_skills.txt");
  for (std::string line; std::getline(skills, line);)
    if (line.size() > 2 && line[0] == '.') wanted.push_back(line.substr(1, line.find('.', 1) - 1));
  for (const std::string& topic : wanted) EXPECT_EQ(info_topic_exists(topic.c_str()), 1) << topic;
  for (const std::string& key : keys) {
    const char* summary = info_topic_summary(key.c_str());
    const std::size_t length = std::strlen(summary);
    // Every summary must be non-empty, shorter than 200 characters and end in a full stop.
    EXPECT_TRUE(length > 0 && length < 200 && summary[length - 1] == '.') << key << ": " << summary;
    // Two-character keys never open a page, so only longer keys are laid out.
    if (key.size() <= 2) continue;
    list_begin(0, "", 0, 0, 800, 600, list_frame_hotspots);
    ASSERT_EQ(show_topic_page(key.c_str()), 1) << key;
    // The window starts at y 30 and is 470 high. The last line, 10 pixels tall, must end at least
    // 5 pixels above its bottom, at y 495.
    EXPECT_LE(browser_pen.y + 10, 30 + 470 - 5) << key << " runs below its window";
  }
}

TEST_F(GameInfoPages, Screenshots) {
  struct Case {
    const char* topic;
    std::vector<IdleKey> keys;
    const char* shot;
  };
  const Case cases[] = {
      {"START", {{SDLK_ESCAPE}}, "info_start.bmp"},
      {"FIRE", {{SDLK_ESCAPE}}, "info_fire.bmp"},
      {"FIRST TIMER INFO", {{SDLK_ESCAPE}}, "info_first_timer.bmp"},
  };
  for (const Case& c : cases) {
    IdleScript script(c.keys);
    // The screen is saved before the first key, while the page is shown.
    script.shot_before(0, c.shot);
    run_info_browser(c.topic);
  }
}

}  // namespace
