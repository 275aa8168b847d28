// Skill definitions, values, rolls, checks and their texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/debug_console.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "wilderness/ritual_codes.h"
#include "world/culture_codes.h"

namespace {

// Each section opens with .NAME. and optional [culture:multiplier] tags, followed by ATTRIBS,
// GROUP and KEY lines; a line starting with ';' is a comment. PLAIN has nothing and so shows the
// defaults. HUGE has a multiplier past eight bits and a negative one. LAST ends without a line
// break.
const char* const test_skills =
    "; comment\n"
    ".DODGE. [kau:3][def:2]\n"
    "ATTRIBS [ATTRIBS:agi dex spd]\n"
    "GROUP [GROUP:Combat]\n"
    "KEY [KEY:dodge]\n"
    "\n"
    ".PLAIN.\n"
    "\n"
    ".LOWER. [def:4]\n"
    "GROUP [GROUP:physical body]\n"
    "\n"
    ".HUGE. [kau:99999999999][dri:-3]\n"
    "ATTRIBS [ATTRIBS:str]\n"
    "\n"
    ".LAST. [def:5]\n"
    "ATTRIBS [ATTRIBS:str]";

// Each value is cast to uint8_t, so anything above 255 would wrap; only small numbers are passed.
void set_attributes(int strength, int agility, int dexterity, int speed, int intelligence) {
  player_record.strength = static_cast<uint8_t>(strength);
  player_record.agility = static_cast<uint8_t>(agility);
  player_record.dexterity = static_cast<uint8_t>(dexterity);
  player_record.speed = static_cast<uint8_t>(speed);
  player_record.intelligence = static_cast<uint8_t>(intelligence);
}

TEST(SkillDefinitions, AnswersEachModeFromTheFile) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::write_file("ini_skills.txt", test_skills);
  set_attributes(30, 12, 15, 9, 21);
  struct Case {
    int culture;
    const char* name;
    int mode;
    int expected;
  };
  // DODGE averages agi 12, dex 15 and spd 9 to 12; kau's 3 gives 36, and the untagged
  // driikilainen's def 2 gives 24. PLAIN and LOWER fall back to str, int and dex: (30 + 21 + 15) /
  // 3 = 22, so LOWER's def 4 gives 88. HUGE multiplies str 30 by a multiplier held at 255. LAST's
  // unterminated ATTRIBS line yields 22, not str's 30.
  const Case cases[] = {
      {culture_kaumolainen, "DODGE", definition_attribute_average, 12},
      {culture_kaumolainen, "DODGE", definition_start_value, 36},
      {culture_driikilainen, "DODGE", definition_start_value, 24},  // no tag: "def"
      {culture_kaumolainen, "DODGE", definition_group_class, skill_group_combat},
      {culture_kaumolainen, "DODGE", definition_key, 'd'},
      {culture_kaumolainen, "PLAIN", definition_attribute_average, 22},  // str int dex
      {culture_kaumolainen, "PLAIN", definition_start_value, 22},        // multiplier 1
      {culture_kaumolainen, "PLAIN", definition_group_class, skill_group_lore},
      {culture_kaumolainen, "PLAIN", definition_key, '!'},
      {culture_kaumolainen, "LOWER", definition_group_class, skill_group_physical},
      {culture_kaumolainen, "LOWER", definition_start_value, 88},
      {culture_kaumolainen, "HUGE", definition_start_value, 255 * 30},  // held at 8 bits
      {culture_driikilainen, "HUGE", definition_start_value, 0},        // negative held at 0
      {culture_kaumolainen, "LAST", definition_attribute_average, 22},  // a last line without its break
      {culture_kaumolainen, "", definition_start_value, 0},
      {culture_kaumolainen, "dodge", definition_start_value, 0},  // compared exactly
  };
  for (const Case& c : cases) {
    player_record.culture = static_cast<uint8_t>(c.culture);
    EXPECT_EQ(read_skill_definition(-1, c.name, c.mode), c.expected) << c.name << " mode " << c.mode;
  }
  // Across all sixteen lookups the report message appears, and exactly one More pause is counted.
  EXPECT_TRUE(harness::shown("Couldn't resolve dodge-skill. Report!"));
  EXPECT_EQ(harness::more_pauses(), 1);
}

// Index 3 reads creature_table[3] instead of the player: 12 + 15 + 12 averages 13, so kau's 3
// gives 39. Culture 255 matches no tag and takes def's 2.
TEST(SkillDefinitions, ACreatureReadsItsOwnAttributesAndCulture) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::write_file("ini_skills.txt", test_skills);
  CreatureRecord& c = creature_table[3];
  c.culture = culture_kaumolainen;
  c.agi = 12;
  c.dex = 15;
  EXPECT_EQ(read_skill_definition(3, "DODGE", definition_start_value), 3 * (12 + 15 + 12) / 3);
  c.culture = 255;  // no culture: the "def" multiplier
  EXPECT_EQ(read_skill_definition(3, "DODGE", definition_start_value), 2 * 13);
}

// Only header lines starting with '.' are scanned. Every number after a ':' counts as a
// multiplier, and times 18 it must stay below 256, so start values with all attributes at 18, as
// set below, fit eight bits.
TEST(SkillDefinitions, TheRealFileDefinesEveryInitialSkillWithinEightBits) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::copy_game_file("ini_skills.txt");
  std::ifstream file("ini_skills.txt");
  std::string line;
  int sections = 0;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] != '.') continue;
    ++sections;
    std::size_t at = 0;
    while ((at = line.find(':', at)) != std::string::npos) {
      int multiplier = std::atoi(line.c_str() + at + 1);
      EXPECT_LT(multiplier * 18, 256) << line;
      ++at;
    }
  }
  EXPECT_GE(sections, initial_skill_count);
  set_attributes(18, 18, 18, 18, 18);
  for (int row = 0; row < initial_skill_count; ++row) {
    const char* name = initial_skill_name(row);
    EXPECT_GT(read_skill_definition(-1, name, definition_start_value), 0) << name;
    int key = read_skill_definition(-1, name, definition_key);
    EXPECT_TRUE(key >= 'a' && key <= 'z') << name;
  }
  for (const char* fighting : {"DODGE", "SHIELD", "UNARMED", "SWORD", "BOW"})
    EXPECT_EQ(read_skill_definition(-1, fighting, definition_group_class), skill_group_combat) << fighting;
  for (const char* weapon : {"JAVELIN", "KNIFE", "MACE", "STAFF", "NET", "KICK"})
    EXPECT_GT(read_skill_definition(-1, weapon, definition_start_value), 0) << weapon;
  EXPECT_TRUE(harness::shown_lines().empty());
}

// DODGE lands in row 0 with learning 12, the attribute average, and value and start value 36;
// PLAIN takes row 1. Adding DODGE again changes nothing while row 0 has value. Once that value is
// 0, a second DODGE row appears in row 2. With rows 3 onward filled by X, LOWER finds no free row.
TEST(SkillTable, AddSkillKeepsKnownSkillsAndFillsTheFirstFreeRow) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::write_file("ini_skills.txt", test_skills);
  player_record.culture = culture_kaumolainen;
  set_attributes(30, 12, 15, 9, 21);
  add_skill(-1, "DODGE");
  add_skill(-1, "PLAIN");
  EXPECT_STREQ(player_record.skill_names[0], "DODGE");
  EXPECT_EQ(player_record.skill_learning[0], 12);
  EXPECT_EQ(player_record.skill_values[0], 36);
  EXPECT_EQ(player_record.skill_start_values[0], 36);
  add_skill(-1, "DODGE");  // known: nothing changes
  EXPECT_EQ(player_record.skill_names[2][0], '\0');
  player_record.skill_values[0] = 0;  // fallen to 0: a second row of the name
  add_skill(-1, "DODGE");
  EXPECT_STREQ(player_record.skill_names[2], "DODGE");
  for (int row = 3; row < skill_slot_count; ++row) std::strcpy(player_record.skill_names[row], "X");
  add_skill(-1, "LOWER");  // a full table takes nothing
  for (int row = 0; row < skill_slot_count; ++row) EXPECT_STRNE(player_record.skill_names[row], "LOWER");
}

TEST(SkillTable, ANewCharacterGetsTheSkillsAndItsCulturesRitual) {
  struct Case {
    int culture;
    int ritual;
  };
  const Case cases[] = {{culture_seal_tribe, ritual_blood_stanching_prayer},
                        {culture_kaumolainen, ritual_hunting_incantation},
                        {culture_sartolainen, ritual_origin_of_fire},
                        {culture_forester, ritual_none}};
  // A fresh game per culture keeps the previous case's skills out. Every culture gets the same
  // rows; only the first ritual differs, with ritual_none for the forester.
  for (const Case& c : cases) {
    harness::FreshGame game(harness::Outward::recorded_only);
    harness::copy_game_file("ini_skills.txt");
    set_attributes(12, 12, 12, 12, 12);
    player_record.culture = static_cast<uint8_t>(c.culture);
    set_initial_skills();
    EXPECT_STREQ(player_record.skill_names[0], "DODGE");
    EXPECT_STREQ(player_record.skill_names[28], "BUILDING");
    EXPECT_EQ(player_record.skill_names[29][0], '\0');
    EXPECT_EQ(player_record.known_rituals[0], c.ritual) << c.culture;
  }
}

TEST(SkillValues, ThePlayerAndCreaturesByName) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::write_file("ini_skills.txt", test_skills);
  set_attributes(12, 12, 15, 9, 21);
  player_record.eyesight = 9;
  std::strcpy(player_record.skill_names[4], "FISHING");
  player_record.skill_values[4] = 41;
  CreatureRecord& c = creature_table[7];
  c.culture = culture_kaumolainen;
  c.str = 10;
  c.dex = 13;
  c.agi = 12;
  c.DODGE = 33;
  struct Case {
    int who;
    const char* name;
    int expected;
  };
  // COMMON (60) and THROWING (48) come out the same for the player and creature 7 without any
  // table row. The player's FISHING comes from its row, and SWORD, absent from the table, gives
  // 1000. The creature's DODGE comes from its field. Its PLAIN is worked out from the file as (10
  // + 0 + 13) / 3 = 7 times 1, hence int_ zeroed first.
  const Case cases[] = {
      {-1, "", 0},         {-1, "COMMON", 60},  {7, "COMMON", 60}, {-1, "THROWING", 12 * 4}, {7, "THROWING", 12 * 4},
      {-1, "FISHING", 41}, {-1, "SWORD", 1000}, {7, "DODGE", 33},  {7, "PLAIN", 7},  // (str 10 + int 0 + dex 13) / 3,
                                                                                     // multiplier 1
  };
  c.int_ = 0;
  for (const Case& k : cases) EXPECT_EQ(skill_value(k.who, k.name), k.expected) << k.who << " " << k.name;
  EXPECT_STREQ(c.weapon_skill_names[0], "PLAIN");  // kept for the next ask
  // skill_test_all_80 overrides the row: FISHING reads 80, not 41.
  wizard_success = skill_test_all_80;
  EXPECT_EQ(skill_value(-1, "FISHING"), 80);
}

TEST(SkillValues, ACreatureWithoutFreeRowsWorksTheValueOutEachTime) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::write_file("ini_skills.txt", test_skills);
  CreatureRecord& c = creature_table[2];
  c.culture = culture_kaumolainen;
  c.str = c.dex = c.int_ = 20;
  // With all four weapon rows holding other names, PLAIN, (20 + 20 + 20) / 3 = 20, has no row to
  // be kept in. Both asks give 20, and no row's value changes.
  for (int row = 0; row < 4; ++row) {
    std::snprintf(c.weapon_skill_names[row], 12, "W%d", row);
    c.weapon_skill_values[row] = static_cast<uint8_t>(row);
  }
  EXPECT_EQ(skill_value(2, "PLAIN"), 20);
  EXPECT_EQ(skill_value(2, "PLAIN"), 20);
  for (int row = 0; row < 4; ++row) EXPECT_EQ(c.weapon_skill_values[row], row);
}

// The target is held within 5..95: a draw of 95 still succeeds (critically,
// a multiple of 5) against any higher skill, 96 fails; against a target held
// up at 5, 5 succeeds and 6 fails.
TEST(SkillRolls, TheTargetsHoldAtFiveAndNinetyFive) {
  harness::FreshGame game(harness::Outward::recorded_only);
  // Skill 200 less 0 is held down to 95; skill 20 less 80, which is -60, is held up to 5.
  const struct {
    int penalty, value, d, result;
  } cases[] = {{0, 200, 95, roll_critical_success},
               {0, 200, 96, roll_failure},
               {80, 20, 5, roll_critical_success},
               {80, 20, 6, roll_failure}};
  for (const auto& c : cases) {
    std::vector<int> script = {1, 0};  // random_below(10) gives 0: nine draws of d
    for (int i = 0; i < 9; ++i) script.insert(script.end(), {c.d % 100, c.d - 1});
    harness::ScriptedRandom draws(script);
    EXPECT_EQ(skill_roll(c.penalty, c.value), c.result)
        << "skill " << c.value << " less " << c.penalty << ", draw " << c.d;
  }
}

TEST(SkillRolls, ResultsAreHeldBetweenFiveAndNinetyFive) {
  harness::FreshGame game(harness::Outward::recorded_only);
  seed_random(7);
  // The result codes index the four counts. At a target of 50 the shares are 10, 40, 40 and 10
  // percent of 20000: ten multiples of 5 lie in 1..50 and ten in 51..100.
  int counts[4] = {};
  for (int i = 0; i < 20000; ++i) ++counts[skill_roll(0, 50)];
  const int expected[4] = {2000, 8000, 8000, 2000};
  for (int r = 0; r < 4; ++r) EXPECT_NEAR(counts[r], expected[r], 400) << r;
  // With the target held at 95, draws 96 to 100 fail and only 100, about 200 of 20000, fails
  // critically. With the target held at 5, four plain successes per hundred give about 800.
  int high[4] = {};
  int low[4] = {};
  for (int i = 0; i < 20000; ++i) {
    ++high[skill_roll(0, 200)];
    ++low[skill_roll(80, 20)];
  }
  EXPECT_GT(high[roll_failure] + high[roll_critical_failure],
            0);  // draws above 95 fail
  EXPECT_NEAR(high[roll_critical_failure], 200,
              100);  // only 100 fails critically
  // Held at 5: draws 1..4 succeed, and a draw of 5 succeeds critically.
  EXPECT_NEAR(low[roll_success], 800, 150);
  EXPECT_NEAR(low[roll_critical_success], 200, 100);
  // skill_test_all_fumble forces a critical failure even against 95. roll_d6 gives 0 for zero or
  // negative dice, and three dice always sum within 3..18.
  wizard_success = skill_test_all_fumble;
  EXPECT_EQ(skill_roll(0, 95), roll_critical_failure);
  EXPECT_EQ(roll_d6(0), 0);
  EXPECT_EQ(roll_d6(-3), 0);
  for (int i = 0; i < 200; ++i) {
    int sum = roll_d6(3);
    EXPECT_TRUE(sum >= 3 && sum <= 18);
  }
}

TEST(SkillChecks, ImprovementsArePracticedAndLimitedToThreeADay) {
  harness::FreshGame game(harness::Outward::recorded_only);
  // The new day rebuilds the terrain table and its season's tiles and looks about.
  harness::copy_game_file("truegfx");
  harness::copy_game_file("linedist.arr");
  harness::HeadlessScreen screen;
  seed_random(11);
  std::strcpy(player_record.skill_names[0], "FISHING");
  player_record.skill_values[0] = 5;
  // Even with learning 255, 300 checks raise value 5 only to 8, as gains_today stops at three;
  // new_day resets the count. The lower-case name still finds the FISHING row, since its value
  // rises.
  player_record.skill_learning[0] = 255;  // every final roll improves
  for (int i = 0; i < 300; ++i) skill_check(0, 0, "fishing", check_twelve);
  EXPECT_EQ(player_record.skill_values[0], 8);
  EXPECT_EQ(player_record.skill_gains_today[0], 3);
  new_day();
  EXPECT_EQ(player_record.skill_gains_today[0], 0);
  // At 45 every fourth kept chance reaches the final roll: ticks run 1, 2, 3,
  // 0.
  player_record.skill_values[0] = 45;
  int previous_ticks = 0;
  int previous_value = 45;
  // Practice ticks climb by one, and the value rises only when ticks were 3, which then drop to 0.
  // Stopping at three gains leaves the value at 48.
  for (int i = 0; i < 3000 && player_record.skill_gains_today[0] < 3; ++i) {
    skill_check(0, 0, "FISHING", check_once);
    int ticks = player_record.skill_practice[0];
    int value = player_record.skill_values[0];
    if (value != previous_value) {
      EXPECT_EQ(previous_ticks, 3);
      EXPECT_EQ(ticks, 0);
    } else if (ticks != previous_ticks) {
      EXPECT_EQ(ticks, previous_ticks + 1);
    }
    previous_ticks = ticks;
    previous_value = value;
  }
  EXPECT_EQ(player_record.skill_values[0], 48);
}

TEST(SkillChecks, SkillsOutsideTheTableNeverImprove) {
  harness::FreshGame game(harness::Outward::recorded_only);
  harness::write_file("ini_skills.txt", test_skills);
  seed_random(3);
  int successes = 0;
  // COMMON, held in no row, succeeds near its value 60, about 1200 of 2000. SWORD succeeds about 5
  // percent, as a roll against 5. Neither check adds a row.
  for (int i = 0; i < 2000; ++i) successes += skill_check(0, 0, "COMMON", check_twelve) >= roll_success;
  EXPECT_NEAR(successes, 1200, 120);
  successes = 0;
  for (int i = 0; i < 2000; ++i) successes += skill_check(0, 0, "SWORD", check_once) >= roll_success;
  EXPECT_NEAR(successes, 100, 50);  // rolls against 5
  for (int row = 0; row < skill_slot_count; ++row) EXPECT_EQ(player_record.skill_names[row][0], '\0');
}

TEST(OpposedRolls, EmlSyncLowersBothPenalties) {
  struct Case {
    int a, pa, d, pd, expected_pa, expected_pd;
  };
  // Fields are attacker skill and penalty, then defender skill and penalty. The first case lowers
  // both penalties by 10, the second both by 20, the third leaves both, and the fourth lowers them
  // by 5 and 25.
  const Case cases[] = {
      {40, 50, 60, 10, 40, 0},
      {20, 50, 30, 40, 30, 20},
      {50, 10, 40, 20, 10, 20},
      {10, 5, 5, 30, 0, 5},
  };
  for (const Case& c : cases) {
    int pa = c.pa;
    int pd = c.pd;
    EML_sync(c.a, &pa, c.d, &pd);
    EXPECT_EQ(pa, c.expected_pa);
    EXPECT_EQ(pd, c.expected_pd);
  }
}

TEST(SkillTexts, LevelWordsAndEmptyProspectsWithoutPenalty) {
  struct Case {
    int value;
    const char* word;
  };
  // 0 and 4 are unskilled, 5 untrained, 44 adequate, and 95 and 104 grandmaster; 105 and 255 give
  // an empty word.
  const Case cases[] = {{0, "unskilled"},    {4, "unskilled"},     {5, "untrained"}, {44, "adequate"},
                        {95, "grandmaster"}, {104, "grandmaster"}, {105, ""},        {255, ""}};
  for (const Case& c : cases) EXPECT_STREQ(skill_level_word(c.value), c.word) << c.value;
  harness::FreshGame game(harness::Outward::recorded_only);
  std::strcpy(player_record.skill_names[0], "FISHING");
  player_record.skill_values[0] = 50;
  // A fresh game carries no burden, so the prospects are empty with either second argument.
  EXPECT_STREQ(skill_prospects_text("fishing", 1), "");
  EXPECT_STREQ(skill_prospects_text("fishing", 0), "");
  EXPECT_STREQ(penalty_reason_text(0x1e), "");
}

TEST(SkillTexts, ProspectsByTheBurdenAgainstTheLevel) {
  harness::FreshGame game(harness::Outward::recorded_only);
  std::strcpy(player_record.skill_names[0], "FISHING");
  // Wounds are the only burden: it is the pain.
  auto prospects = [](int level, int pain) {
    player_record.skill_values[0] = static_cast<uint8_t>(level);
    player_record.total_pain = pain;
    player_record.fatigue = 0;
    player_record.starvation = 0;
    player_record.carried_weight = 0;
    return std::string(skill_prospects_text("fishing", 1));
  };
  struct Band {
    int pain;  // against a level of 100
    const char* words;
  };
  // At level 100 the bands start at pain 13, 25, 35, 50, 60, 75, 85 and 100; each row tests a
  // band's edge. From 85 the sentence ends in '!' instead of '.'.
  const Band bands[] = {
      {12, nullptr},
      {13, "is just a little disturbed "},
      {24, "is just a little disturbed "},
      {25, "is slightly lowered "},
      {34, "is slightly lowered "},
      {35, "is prone to fail more easily "},
      {49, "is prone to fail more easily "},
      {50, "is prone to succeed poorly "},
      {59, "is prone to succeed poorly "},
      {60, "is significantly degraded "},
      {74, "is significantly degraded "},
      {75, "is severely impaired "},
      {84, "is severely impaired "},
      {85, "is most likely to succeed poorly "},
      {99, "is most likely to succeed poorly "},
      {100, "is determined to succeed poorly "},
  };
  for (const Band& b : bands) {
    SCOPED_TRACE(b.pain);
    const std::string expected = b.words ? std::string("&Your mastery in fishing ") + b.words + "due to being wounded" +
                                               (b.pain >= 85 ? "!" : ".")
                                         : "";
    EXPECT_EQ(prospects(100, b.pain), expected);
  }
  struct Level {
    int level;
    const char* phrase;
  };
  // Pain equal to the level gives the strongest words at every level tried, so only the phrase
  // changes: below 15 the attempt is already unskilled, and 30, 45 and 70 bring performance,
  // expertise and mastery.
  const Level levels[] = {
      {14, "already unskilled fishing attempt"},
      {15, "fishing attempt"},
      {29, "fishing attempt"},
      {30, "fishing performance"},
      {44, "fishing performance"},
      {45, "fishing expertise"},
      {69, "fishing expertise"},
      {70, "mastery in fishing"},
  };
  for (const Level& l : levels) {
    SCOPED_TRACE(l.level);
    EXPECT_EQ(prospects(l.level, l.level),
              std::string("&Your ") + l.phrase + " is determined to succeed poorly due to being wounded!");
  }
}

}  // namespace
