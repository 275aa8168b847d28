// The creature templates, personal names from the name lists and the
// portraits people are given.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/object_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "screen/sprites.h"
#include "support/harness.h"
#include "support/scripted_random.h"

namespace {

// The name given when the list yields nothing usable is 14 spaces.
const std::string blank_name(14, ' ');
// The longest line that is kept whole has 29 letters.
const std::string longest(29, 'L');

// The name is drawn for seeds 1 to 60. The set keeps each name once, so it tells which names can
// appear, not how often.
std::set<std::string> names_drawn(int sex) {
  std::set<std::string> names;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    seed_random(seed);
    names.insert(random_personal_name(sex));
  }
  return names;
}

// The first line is never drawn. A longer line is cut to 29 letters, and a last line with no break
// is still read. A missing or empty list, or one with no line break at all, gives the blank name,
// as does a short list with no break. Line feeds alone work, and blank lines are skipped.
TEST(PersonalNames, StayInsideTheListAndTheNameWhateverTheList) {
  struct Case {
    const char* what;
    std::string list;  // "<missing>" writes no file
    std::set<std::string> allowed;
    std::string drawn_once = "";  // among the names drawn
  };
  const std::vector<Case> cases = {
      {"a 29-letter line whole, the first line never",
       "First\r\n" + longest + "\r\nShort\r\n" + std::string(40, 'x'),
       {longest, "Short", std::string(29, 'x')},
       longest},
      {"a longer line cut to 29 letters", "First\r\n" + std::string(100, 'M') + "\r\n", {std::string(29, 'M')}},
      {"missing list", "<missing>", {blank_name}},
      {"empty list", "", {blank_name}},
      {"under ten bytes, no break", "Abc", {blank_name}},
      {"under ten bytes with a break", "Ab\r\nCd\r\n", {"Cd"}},
      {"no line break at all", std::string(50, 'n'), {blank_name}},
      {"line feeds alone", "First\nAino\nLumi\nSuvi\n", {"Aino", "Lumi", "Suvi"}},
      {"blank lines between", "First\r\n\r\n\r\nAino\r\n\r\n", {"Aino"}},
  };
  for (const Case& c : cases) {
    // Each case runs in a fresh game. Draws for 'F' read eastf.dat, which the missing case never
    // writes.
    harness::FreshGame game(harness::Outward::recorded_only);
    if (c.list != "<missing>") harness::write_file("eastf.dat", c.list);
    std::set<std::string> drawn = names_drawn('F');
    for (const std::string& name : drawn) EXPECT_TRUE(c.allowed.count(name)) << c.what << ": drew \"" << name << "\"";
    if (!c.drawn_once.empty()) {
      EXPECT_TRUE(drawn.count(c.drawn_once)) << c.what;
    }
  }
}

// The heading is skipped and duplicate lines show up as one name. Each sex draws from its own
// file.
TEST(PersonalNames, MenAndWomenHaveTheirOwnLists) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::write_file("eastm.dat", "Heading\r\nOtso\r\nOtso\r\n");
  harness::write_file("eastf.dat", "Heading\r\nAino\r\nAino\r\n");
  EXPECT_EQ(names_drawn('F'), std::set<std::string>{"Aino"});
  EXPECT_EQ(names_drawn('M'), std::set<std::string>{"Otso"});
}

TEST(Portraits, DifferFromThePlayersAndGiveUpWhenTheyCannot) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::copy_game_file("truegfx");
  std::strcpy(player_record.portrait, "fem2.png");
  for (unsigned seed = 1; seed <= 40; ++seed) {
    seed_random(seed);
    EXPECT_STRNE(random_woman_portrait(), "fem2.png");
  }
  // Every region draw gives the eastern list, whose fifth picture is the player's.
  std::strcpy(player_record.portrait, "east5.png");
  // 5,000 scripted values are far more than the function draws before it stops, so the script
  // never runs out.
  harness::ScriptedRandom eastern(std::vector<int>(5000, 1));
  EXPECT_STREQ(random_child_portrait(), "east5.png") << "given after a bounded number of draws";
}

// Children meet the player with children's faces: a small head low in the
// picture, so the sky shows above it where a grown man's hair or hood is.
TEST(Portraits, ChildrenAreDrawnWithChildrensFaces) {
  // The region draw is scripted 50 times over. A head counts as small when all nine pixels from x
  // 76 to 84 on row 26 match the pixel at (3, 26), which is taken as the sky.
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::HeadlessScreen screen;
  harness::copy_game_file("truegfx");
  struct Case {
    int region;  // the draw: 0 northern, 1 eastern, 2 western
    const char* man;
  } cases[] = {{0, "north1.png"}, {1, "east1.png"}, {2, "west1.png"}};
  constexpr int above_head = 26;
  const auto sky_above_head = [](const char* picture) {
    draw_picture(picture, 0, 0, 0, 0, 0);
    int sky = 0;
    for (int x = 76; x <= 84; ++x) sky += harness::pixel_rgb(x, above_head) == harness::pixel_rgb(3, above_head);
    return sky == 9;
  };
  for (const Case& c : cases) {
    std::string child;
    {
      harness::ScriptedRandom region(std::vector<int>(50, c.region));
      child = random_child_portrait();
    }
    SCOPED_TRACE(child);
    EXPECT_TRUE(sky_above_head(child.c_str()));
    EXPECT_FALSE(sky_above_head(c.man));
  }
}

}  // namespace

namespace {

TEST(CreatureTemplates, AreWrittenWholeOrNotAtAll) {
  harness::FreshGame game(harness::Outward::recorded_only);
  define_object_kinds();  // people are generated with the gear of their culture
  // The directory is made first; the NOWHERE case shows that writing into a missing one fails.
  mkdir("HERO", 0755);
  ASSERT_TRUE(write_creature_templates("HERO"));
  std::vector<uint8_t> bytes = harness::file_bytes("HERO/CONSTANT.CRE");
  // The file holds 1,000 blocks of 1,384 bytes. Below, the first 500 are compared with block 0.
  ASSERT_EQ(bytes.size(), 1384000u);
  // Rows 0..499 are one cleared record: no culture, the usual Kerroin.
  EXPECT_EQ(bytes[offsetof(CreatureRecord, culture)], 255);
  EXPECT_EQ(bytes[offsetof(CreatureRecord, Kerroin)], 30);
  for (int row = 1; row < 500; ++row)
    ASSERT_TRUE(std::equal(bytes.begin(), bytes.begin() + 1384, bytes.begin() + row * 1384)) << row;
  EXPECT_FALSE(write_creature_templates("NOWHERE")) << "a directory that is not there";
  // A failed write leaves no file behind; file_size gives -1.
  EXPECT_EQ(harness::file_size("NOWHERE/CONSTANT.CRE"), -1);
}

}  // namespace
