// Start-up scenarios: the list, choosing and rejecting, the story file and
// the story shown at every entry.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/object_codes.h"
#include "core/objects.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "game_graphics.h"
#include "gameflow/creation.h"
#include "gameflow/creation_modes.h"
#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "screen/sprites.h"
#include "support/harness.h"

namespace {

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void write_scenario(int n) {
  const std::string digit = std::to_string(n);
  harness::write_file("RNDCAMP." + digit, "Title " + digit + "\r\nSummary " + digit + "\npicture" + digit +
                                              ".png 100x50\nStory of " + digit + "\n  A new paragraph.\n");
}

// The mouse moved over a place as the player moves it; the list reads where
// it is on its next round, before the click that follows.
void move_mouse(int x, int y) {
  SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
  harness::clear_events();
  SDL_Event motion{};
  motion.type = motion.motion.type = SDL_MOUSEMOTION;
  motion.motion.x = static_cast<Uint16>(x);
  motion.motion.y = static_cast<Uint16>(y);
  motion.motion.xrel = static_cast<Sint16>(x);  // a move, not a repeat of the last
  motion.motion.yrel = static_cast<Sint16>(y);
  SDL_PushEvent(&motion);
}

// Each wait of the screens: what the list and the story file held, then the next event.
struct Script {
  std::vector<int> list_counts;
  std::vector<std::string> stories;
  std::vector<void (*)()> events;
};
Script* script = nullptr;

void on_wait() {
  Script& s = *script;
  const std::size_t n = s.list_counts.size();
  s.list_counts.push_back(list_count());
  if (n == 0) harness::save_screen_bmp(std::string(TARNVELD_BINARY_DIR) + "/screenshots/scenario_list.bmp");
  s.stories.push_back(read_text("HERO/story.txt"));
  if (n >= s.events.size()) {
    std::string counts;
    for (int c : s.list_counts) counts += std::to_string(c) + " ";
    ADD_FAILURE() << "a wait after the script; lists of " << counts;
    std::_Exit(EXIT_FAILURE);
  }
  s.events[n]();
}

class Scenarios : public ::testing::Test {
 protected:
  Scenarios() {
    mkdir("HERO", 0755);
    std::strcpy(new_directory_name, "HERO");
    creation_mode = creation_custom;
  }
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
};

TEST_F(Scenarios, TheListEndsAtTheFirstMissingFileAndNoWritesTheStoryAgain) {
  for (int n : {0, 1, 2, 3, 4, 6}) write_scenario(n);
  Script s;
  // The third scenario, rejected; then the fifth, chosen.
  s.events = {[] { move_mouse(30, 40 + 2 * 45); },
              [] { harness::push_click(30, 40 + 2 * 45); },
              [] { harness::push_key(SDLK_n, KMOD_NONE, 'n'); },
              [] { move_mouse(30, 40 + 4 * 45); },
              [] { harness::push_click(30, 40 + 4 * 45); },
              [] { harness::push_key(SDLK_y, KMOD_NONE, 'y'); }};
  script = &s;
  set_input_queue_empty_hook(on_wait);
  const char* directory = choose_startup_scenario();
  set_input_queue_empty_hook(nullptr);
  script = nullptr;
  EXPECT_STREQ(directory, "HERO");
  ASSERT_EQ(s.list_counts.size(), 6u);
  EXPECT_EQ(s.list_counts[0], 5) << "files 0 to 4; file 6 is not reached";
  EXPECT_EQ(s.list_counts[3], 5) << "the list again after no";
  EXPECT_EQ(s.stories[2], "Scenario: Title 2\npicture2.png 100x50\nStory of 2\n  A new paragraph.\n");
  EXPECT_EQ(read_text("HERO/story.txt"), "Scenario: Title 4\npicture4.png 100x50\nStory of 4\n  A new paragraph.\n");
  EXPECT_EQ(player_record.scenario_event, 104);
  EXPECT_STREQ(player_record.story_dir, "HERO");
}

// The lightness of a screen pixel.
int lightness_at(int x, int y) {
  uint8_t r, g, b;
  SDL_GetRGB(get_pixel(x, y), screen_surface->format, &r, &g, &b);
  return (299 * r + 587 * g + 114 * b) / 1000;
}

// A winter start shows its scene under snow; a summer start the green one.
TEST_F(Scenarios, TheStoryPictureShowsTheSeasonOfTheStart) {
  harness::write_file("HERO/story.txt", "Scenario: The camp site\nscenario_9.png\nStory.\n");
  std::strcpy(player_record.story_dir, "HERO");
  player_record.scenario_event = 9;
  const struct {
    int month;
    float temperature;
    bool snow;
  } cases[] = {{1, -10.0f, true}, {12, 2.0f, true}, {7, 18.0f, false}, {11, -5.0f, true}, {8, 5.0f, false}};
  for (const auto& c : cases) {
    player_record.month = c.month;
    player_record.outdoor_temperature = c.temperature;
    harness::KeysWhenIdle keys{SDLK_SPACE};
    show_first_timer_info();
    // The ground in front of the camp, low in the picture at (390, 25).
    EXPECT_EQ(lightness_at(390 + 60, 25 + 250) > 180, c.snow) << "month " << c.month;
  }
}

// The story runs across the water of the morning picture: nothing there is
// as bright as its light steel-blue letters (lightness 194).
TEST_F(Scenarios, TheStoryRunsOverCalmDarkWater) {
  show_picture("aamu.jpg", 0, 0);
  int palest = 0;
  for (int y = 305; y < 600; ++y)
    for (int x = 0; x < 800; ++x) palest = std::max(palest, lightness_at(x, y));
  EXPECT_LT(palest, 150);
}

TEST(ScenarioFiles, WithoutTheFirstOneCreationEndsNamingIt) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::write_file("RNDCAMP.1", "Title\nSummary\npicture.png\n");
  EXPECT_EXIT(choose_startup_scenario(), ::testing::ExitedWithCode(1), "RNDCAMP.0");
}

TEST_F(Scenarios, OnlyTheFirstEntryOfANewCharacterDressesAndCountsTheEventDown) {
  write_scenario(0);
  harness::write_file("HERO/story.txt", "Scenario: Title 0\nscenario_0.png\nStory.\n");
  std::strcpy(player_record.story_dir, "HERO");
  struct Case {
    const char* what;
    int event_before, day_counter;
    int event_after;
    bool dressed;
  };
  const Case cases[] = {
      {"a new character", 104, 1, 4, true},
      {"a new character after its second day", 103, 3, 3, false},
      {"a loaded character", 4, 1, 4, false},
  };
  for (const Case& c : cases) {
    ObjectRecord shirt{};
    shirt.TYPE = category_clothing;
    std::strcpy(shirt.ocdescr, "Linen shirt");
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    player_record.inventory_ids[0] = add_unique_object(&shirt);
    player_record.inventory_counts[0] = 1;
    player_record.scenario_event = c.event_before;
    player_record.day_counter = c.day_counter;
    {
      // The first entry opens the first-timer page; ESC leaves it for the story.
      if (c.event_before >= 100) {
        harness::KeysWhenIdle keys{SDLK_ESCAPE, SDLK_SPACE};
        show_first_timer_info();
      } else {
        harness::KeysWhenIdle keys{SDLK_SPACE};
        show_first_timer_info();
      }
    }
    EXPECT_EQ(player_record.scenario_event, c.event_after) << c.what;
    ObjectRecord worn{};
    get_object_record(&worn, player_record.inventory_ids[0]);
    EXPECT_EQ((worn.state_flags & kMarkWorn) != 0, c.dressed) << c.what;
  }
  harness::save_screen_bmp(std::string(TARNVELD_BINARY_DIR) + "/screenshots/first_timer_story.bmp");
}

}  // namespace
