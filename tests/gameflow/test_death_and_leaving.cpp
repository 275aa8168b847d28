// Death, the ancestors list in "TARNVELD.HSC", the removal of a dead character's
// directory and the quit command's questions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "game_graphics.h"
#include "gameflow/ancestors.h"
#include "gameflow/gameflow.h"
#include "gameflow/idle_script.h"
#include "health/health.h"
#include "screen/draw.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "support/builders.h"
#include "support/fixture_character.h"
#include "support/full_disk.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

// Row layout of the ancestors file: the name takes the 50 bytes before cause, cause runs 102 bytes
// up to average, and the four 4-byte numbers end at 168. So a row is 168 bytes, and the nine
// stored rows make the 1512-byte file the other tests expect.
TEST(AncestorRecord, RowFieldsSitWhereTheFileHasThem) {
  EXPECT_EQ(offsetof(AncestorRow, cause), 50u);
  EXPECT_EQ(offsetof(AncestorRow, average), 152u);
  EXPECT_EQ(offsetof(AncestorRow, days), 156u);
  EXPECT_EQ(offsetof(AncestorRow, distance), 160u);
  EXPECT_EQ(offsetof(AncestorRow, score), 164u);
}

// 413 is 100 days plus 10 × 30 average plus 12.2 km rounded up to 13. The player record is then
// set so that fill_ancestor_of_player must come to those same three inputs by itself. The dates
// span the expected 100 days, and every skill is zeroed except two, which yield the expected
// average of 30.
TEST(Ancestors, ScoreCountsDaysTenTimesTheAverageAndKilometresRoundedUp) {
  EXPECT_EQ(death_score(100, 30, 12.2f), 413);
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::make_fixture_character("Aino");
  player_record.start_year = 1;
  player_record.start_month = 1;
  player_record.start_day = 1;
  player_record.year = 1;
  player_record.month = 4;
  player_record.day = 11;
  std::memset(player_record.skill_values, 0, sizeof player_record.skill_values);
  player_record.skill_values[0] = 20;
  player_record.skill_values[7] = 41;
  player_record.distance_walked = 12.2f;
  fill_ancestor_of_player("You drowned.");
  EXPECT_EQ(ancestors_table[0].days, 100);
  EXPECT_EQ(ancestors_table[0].average, 30);
  EXPECT_EQ(ancestors_table[0].score, 413);
  EXPECT_STREQ(ancestors_table[0].cause, "You drowned.");
}

// Rows 1..9 with the scores given, best first.
void write_list(std::initializer_list<int> scores) {
  // Rows start at 1 because row 0 is the working row for the character being entered; rows past
  // the scores given keep whatever they held.
  int r = 1;
  for (int score : scores) {
    ancestors_table[r] = empty_ancestor_row();
    std::snprintf(ancestors_table[r].name, sizeof ancestors_table[r].name, "Row %d", r);
    ancestors_table[r].score = score;
    ++r;
  }
  ASSERT_TRUE(write_ancestors_file());
}

TEST(Ancestors, ADeathIsEnteredAboveTheFirstRowItReaches) {
  struct Case {
    const char* what;
    int score;
    int highlighted;
  };
  // Against the list 900…100, a tie goes above the row it equals. 650 passes 700 (row 3) and stops
  // above 600, so it lands in row 4. 50 reaches no row, and the highlight stays 0.
  const Case cases[] = {
      {"equal to row 1 goes above it", 900, 1},
      {"between rows", 650, 4},
      {"equal to the last row", 100, 9},
      {"lower than all enters nothing", 50, 0},
  };
  for (const Case& c : cases) {
    harness::FreshGame game{harness::Outward::recorded_only};
    write_list({900, 800, 700, 600, 500, 400, 300, 200, 100});
    // The bytes are taken before the round trip, so the no-entry case can show that rewriting the
    // file after a failed entry leaves it byte-for-byte as it was.
    auto before = harness::file_bytes("TARNVELD.HSC");
    read_ancestors_file();
    // enter_ancestor takes its candidate from row 0, so the candidate is staged there after the
    // file has filled rows 1 to 9.
    ancestors_table[0] = empty_ancestor_row();
    std::snprintf(ancestors_table[0].name, sizeof ancestors_table[0].name, "New one");
    ancestors_table[0].score = c.score;
    enter_ancestor();
    ASSERT_TRUE(write_ancestors_file());
    EXPECT_EQ(ancestors_highlight, c.highlighted) << c.what;
    if (c.highlighted == 0) {
      EXPECT_EQ(harness::file_bytes("TARNVELD.HSC"), before) << c.what;
      continue;
    }
    EXPECT_STREQ(ancestors_table[c.highlighted].name, "New one") << c.what;
    if (c.highlighted < 9) {
      // After the shift, row h+1 holds the old row h, whose score was 900 − 100(h − 1), which is
      // 1000 − 100h. For h = 4 that is 600. This is only checked below row 9, since at row 9
      // nothing moves down.
      EXPECT_EQ(ancestors_table[c.highlighted + 1].score, 1000 - 100 * c.highlighted) << "moved one down: " << c.what;
      // The old last row (100) is pushed out, so old row 8 (200) becomes the last.
      EXPECT_EQ(ancestors_table[9].score, 200) << "the last row drops out: " << c.what;
    }
    EXPECT_EQ(harness::file_size("TARNVELD.HSC"), 1512) << c.what;
  }
}

TEST(Ancestors, MissingShortAndUnterminatedFilesAreReadSafely) {
  harness::FreshGame game{harness::Outward::recorded_only};
  // No file exists in a fresh game, so this read must create one holding nine empty rows.
  read_ancestors_file();
  EXPECT_EQ(harness::file_size("TARNVELD.HSC"), 1512) << "a missing file is created";
  for (int r = 1; r <= ancestor_rows_stored; ++r) {
    EXPECT_STREQ(ancestors_table[r].name, "-- empty --");
    EXPECT_EQ(ancestors_table[r].score, 0);
  }
  // One whole row of text without terminators and half of another.
  harness::write_file("TARNVELD.HSC", std::string(168 + 80, 'A'));
  read_ancestors_file();
  // The lengths 49 and 101 are one less than the 50- and 102-byte fields. The reader ends each
  // field inside its own bytes even when the file has no terminator there.
  EXPECT_EQ(std::strlen(ancestors_table[1].name), 49u);
  EXPECT_EQ(std::strlen(ancestors_table[1].cause), 101u);
  // Row 2 has only 80 of its 168 bytes in the file, so it is treated like a missing row and reset
  // to empty.
  EXPECT_STREQ(ancestors_table[2].name, "-- empty --") << "a short file fills with empty rows";
  EXPECT_STREQ(ancestors_table[9].name, "-- empty --");
}

// The members are constructed before the constructor body runs, so the ray table is copied into
// the fresh game's directory that game_ has already set up.
class Death : public ::testing::Test {
 protected:
  // Death refreshes the side panel, and a refresh reads the game's ray table.
  Death() { harness::copy_game_file("linedist.arr"); }
  harness::FreshGame game_;
  harness::HeadlessScreen screen_;
  GameGraphics graphics_;
};

TEST_F(Death, StarvationEndsTheNewDayBeforeTheCreaturesAndTheDayLog) {
  harness::RecordedWaits waits;
  harness::copy_game_file("linedist.arr");
  ASSERT_TRUE(harness::write_fixture_directory("Tester"));
  copy_text(game_directory, sizeof game_directory, get_current_dir());
  // A live creature with an unset stored day gives the creature catch-up something to stamp. If
  // new_day ran that step after the death, day_stored would no longer be -1.
  creature_source_ids[0] = 1000;
  creature_table[0].body_class = 2;
  creature_table[0].day_stored = -1;  // the day's catch-up would stamp it
  player_record.starvation = 100;
  const int day = player_record.day_counter;
  // The three spaces answer the death sequence's prompts, so new_day returns instead of waiting.
  harness::KeysWhenIdle keys{SDLK_SPACE, SDLK_SPACE, SDLK_SPACE};
  new_day();
  EXPECT_EQ(game_state, game_character_died);
  // The day counter has advanced, so the death happens inside the new day and not before it.
  EXPECT_EQ(player_record.day_counter, day + 1);
  EXPECT_EQ(creature_table[0].day_stored, -1);
  EXPECT_STREQ(ancestors_table[1].cause, "You died because of starvation.");
}

TEST_F(Death, RemovesTheCharacterEntersTheAncestorsAndEndsTheGame) {
  harness::RecordedWaits waits;
  ASSERT_TRUE(harness::write_fixture_directory("Tester"));
  harness::write_file("TESTER/LOG", "a log");
  copy_text(game_directory, sizeof game_directory, get_current_dir());
  // An item entry is placed so the test can see that death clears the entry table.
  harness::place_entry(0, entry_item, 3, 4);
  // The last injury cause is prefixed to the given cause, joined by ", ", in the ancestor's cause
  // text.
  copy_text(last_injury_cause, sizeof last_injury_cause, "Hurt after 12 meters fall");
  harness::KeysWhenIdle keys{SDLK_SPACE, SDLK_SPACE, SDLK_SPACE};
  character_death("You got a fatal wound.");
  EXPECT_EQ(game_state, game_character_died);
  EXPECT_FALSE(fs::exists("TESTER"));
  EXPECT_GE(waits.total_ms(), 6000) << "the death screen's pause goes through the wait seam";
  EXPECT_EQ(crdata[0].TYPE, entry_empty);
  EXPECT_TRUE(harness::shown("You have died..."));
  EXPECT_STREQ(ancestors_table[1].cause, "Hurt after 12 meters fall, You got a fatal wound.");
  // A fresh ancestors list holds only zero-score empty rows, so this death enters as row 1.
  EXPECT_EQ(ancestors_highlight, 1);
  EXPECT_EQ(harness::file_size("TARNVELD.HSC"), 1512);
  fs::create_directories(std::string(TARNVELD_BINARY_DIR) + "/screenshots");
  EXPECT_TRUE(harness::save_screen_bmp(std::string(TARNVELD_BINARY_DIR) + "/screenshots/ancestors.bmp"));
}

TEST_F(Death, TheKeyCapComesOnceThePleaseWaitNoticeIsGone) {
  harness::RecordedWaits waits;
  ASSERT_TRUE(harness::write_fixture_directory("Tester"));
  copy_text(game_directory, sizeof game_directory, get_current_dir());
  // Starting at -1 makes the test fail if the callback never reaches the first wait.
  int notice_ink = -1;
  {
    IdleScript keys({{SDLK_SPACE}, {SDLK_SPACE}, {SDLK_SPACE}}, [&](std::size_t n) {
      // n counts the idle waits in order, so only the first one is sampled.
      if (n != 0) return;  // the death screen's own wait
      // The notice's white letters reach below the key cap's text.
      notice_ink = 0;
      // The band y 587–591, x 10–139 lies below the key cap's text. Any pure-white pixel there is
      // left over from the notice.
      for (int y = 587; y <= 591; ++y)
        for (int x = 10; x < 140; ++x) notice_ink += harness::pixel_rgb(x, y) == 0xFFFFFFu;
    });
    character_death("You got a fatal wound.");
  }
  EXPECT_EQ(notice_ink, 0);
}

// The fatal pain came after the panel's last refresh; under "You have died..."
// the injury bar shows it, not the last turn's.
TEST_F(Death, TheSidePanelShowsTheInjuryTheCharacterDiedOf) {
  harness::RecordedWaits waits;
  ASSERT_TRUE(harness::write_fixture_directory("Tester"));
  copy_text(game_directory, sizeof game_directory, get_current_dir());
  // The panel is drawn with no pain, then the pain is raised without a refresh. The bar can only
  // show 40 if character_death redraws the panel itself.
  player_record.total_pain = 0;
  build_side_panel();
  player_record.total_pain = 40;
  // Clearing this flag makes the death message stop at a more-prompt. That is the first idle wait,
  // where the bar is sampled, and the reason for the fourth space.
  more_prompt_off = 0;
  uint32_t injury_bar = 0;
  {
    IdleScript keys({{SDLK_SPACE}, {SDLK_SPACE}, {SDLK_SPACE}, {SDLK_SPACE}}, [&](std::size_t n) {
      if (n == 0) injury_bar = harness::pixel_rgb(520, 98);  // at the more-prompt
    });
    character_death("Your severe injuries tortured you dead.");
  }
  // 0xA80000 is the colour the bar is expected to show for a pain of 40.
  EXPECT_EQ(injury_bar, 0xA80000u);
}

// On a full disk the dead cannot be entered among the ancestors: the player
// reads so on the death screen and on the error output, and the ancestors
// screen shows the list as the file holds it, without him.
TEST_F(Death, AnEntryThatFindsNoRoomIsToldAndTheListShownIsTheFiles) {
  // This case checks that a full disk leaves the list file unchanged, that the failure is reported
  // both on screen and on stderr, and that the death still goes ahead.
  harness::RecordedWaits waits;
  ASSERT_TRUE(harness::write_fixture_directory("Tester"));
  copy_text(game_directory, sizeof game_directory, get_current_dir());
  write_list({9, 8, 7, 6, 5, 4, 3, 2, 1});  // any death is entered as row 1
  const auto list = harness::file_bytes("TARNVELD.HSC");
  std::string told_on_screen;
  std::string first_row_shown;
  SDL_Surface* ancestors_shown = nullptr;
  testing::internal::CaptureStderr();
  {
    // Room for the error output's line, none for the list.
    harness::FullDisk full(1000);
    IdleScript keys({{SDLK_SPACE}, {SDLK_SPACE}, {SDLK_SPACE}}, [&](std::size_t n) {
      // The first wait is the death screen, where the notice is read from the text row at y 520.
      if (n == 0) told_on_screen = harness::text_on_screen(10, 520, 90, 5, 598);
      // The second wait is the ancestors screen, copied so it can later be compared with the
      // menu's view of the file.
      if (n == 1) ancestors_shown = harness::screen_copy();
    });
    character_death("You got a fatal wound.");
  }
  const std::string told = testing::internal::GetCapturedStderr();
  // The file still holds exactly the 9…1 list, so no partial write happened.
  EXPECT_EQ(harness::file_bytes("TARNVELD.HSC"), list);
  EXPECT_FALSE(fs::exists("TESTER")) << "the death is carried out all the same";
  const std::string text = "The ancestors list TARNVELD.HSC could not be written: this death is not in it.";
  EXPECT_EQ(told_on_screen, text);
  // stderr gets the same sentence, prefixed with "Tarnveld: " and ending in a newline.
  EXPECT_EQ(told, "Tarnveld: " + text + "\n");
  // The list as the main menu shows it from the file, nothing highlighted.
  ASSERT_NE(ancestors_shown, nullptr);
  {
    harness::KeysWhenIdle key{SDLK_SPACE};
    // Argument 0 shows the list with nothing highlighted, read from the file as the main menu
    // does. Only the list area (800 × 500) is compared, and the copy is freed by the test.
    ancestors_screen(0);
  }
  EXPECT_TRUE(harness::same_on_screen(ancestors_shown, 0, 0, 800, 500)) << "the list shown is not the file's";
  SDL_FreeSurface(ancestors_shown);
}

TEST_F(Death, OnlyTheCharactersOwnDirectoryIsEverRemoved) {
  harness::RecordedWaits waits;
  copy_text(game_directory, sizeof game_directory, get_current_dir());
  // OTHER is a directory that must survive every case. NOSAVE holds no NOSAVE.TRS. LINKED is a
  // symlink to OTHER, and OTHER holds LINKED.TRS, so following the link would find a matching
  // save. ".." and the empty stem point outside any character directory.
  fs::create_directory("OTHER");
  harness::write_file("OTHER/keep.txt", "x");
  fs::create_directory("NOSAVE");
  harness::write_file("NOSAVE/keep.txt", "x");
  fs::create_directory_symlink("OTHER", "LINKED");
  harness::write_file("OTHER/LINKED.TRS", "x");
  struct Case {
    const char* stem;
    const char* kept;
  };
  const Case cases[] = {
      {"", "OTHER/keep.txt"}, {"NOSAVE", "NOSAVE/keep.txt"}, {"LINKED", "OTHER/keep.txt"}, {"..", "OTHER/keep.txt"}};
  for (const Case& c : cases) {
    copy_text(character_stem, sizeof character_stem, c.stem);
    // One space is queued in case a removal shows a message that waits for a key.
    harness::KeysWhenIdle keys{SDLK_SPACE};
    remove_character_directory();
    EXPECT_TRUE(fs::exists(c.kept)) << c.stem;
  }
  // The link itself also survives, so removal did not unlink it as a directory entry.
  EXPECT_TRUE(fs::is_symlink("LINKED"));
}

TEST(QuitGame, AnswersDecideBetweenPlayingOnSavingAndDying) {
  struct Case {
    const char* answers;
    std::initializer_list<int> script;
    int result;
    bool saved;
    bool died;
  };
  // In each script, 1 is yes and 0 is no. A first no returns 0 and play goes on. Yes then yes
  // saves and returns 1. Yes, no, no returns 1 without saving. Yes, no, yes ends the character as
  // a death.
  const Case cases[] = {
      {"N", {0}, 0, false, false},
      {"Y,Y", {1, 1}, 1, true, false},
      {"Y,N,N", {1, 0, 0}, 1, true, false},
      {"Y,N,Y", {1, 0, 1}, 1, false, true},
  };
  for (const Case& c : cases) {
    harness::FreshGame game{harness::Outward::recorded_only};
    harness::HeadlessScreen screen;
    harness::RecordedWaits waits;
    harness::copy_game_file("linedist.arr");  // death refreshes the side panel
    ASSERT_TRUE(harness::write_fixture_directory("Tester"));
    copy_text(game_directory, sizeof game_directory, get_current_dir());
    long size_before = harness::file_size("TESTER/TESTER.TRS");
    // A save writes this changed distance into the file. Equal size with different bytes therefore
    // means a save happened, and identical bytes mean none did.
    player_record.distance_walked = 77.5f;  // a change only a save writes
    auto before = harness::file_bytes("TESTER/TESTER.TRS");
    quit_requested = 1;
    harness::answer_yes_no(c.script);
    harness::KeysWhenIdle keys{SDLK_SPACE, SDLK_SPACE, SDLK_SPACE};
    EXPECT_EQ(quit_game(), c.result) << c.answers;
    // quit_requested is cleared on every path, including the cancel.
    EXPECT_EQ(quit_requested, 0) << c.answers;
    // The count of questions asked must match the script, so no question is skipped or asked
    // twice.
    EXPECT_EQ(harness::questions_asked(), static_cast<int>(c.script.size())) << c.answers;
    if (c.died) {
      EXPECT_FALSE(fs::exists("TESTER")) << c.answers;
      EXPECT_EQ(game_state, game_character_died) << c.answers;
      continue;
    }
    ASSERT_EQ(harness::file_size("TESTER/TESTER.TRS"), size_before) << c.answers;
    EXPECT_EQ(harness::file_bytes("TESTER/TESTER.TRS") != before, c.saved) << c.answers;
    // "Quit cancelled" is expected exactly when no save happened, including the yes-no-no path
    // that still returns 1.
    EXPECT_EQ(harness::shown("Quit cancelled"), !c.saved) << c.answers;
  }
}

// A save that finds no room keeps the player in the game: he reads once, from
// the save, why it failed, and then that the playing goes on.
TEST(QuitGame, AFailedSaveTellsItsFailureOnceAndPlayGoesOn) {
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;
  ASSERT_TRUE(harness::write_fixture_directory("Tester"));
  copy_text(game_directory, sizeof game_directory, get_current_dir());
  harness::answer_yes_no({1, 1});
  int result = -1;
  {
    harness::FullDisk full;
    // With the disk full, the yes-yes answers reach a save that fails. quit_game then returns 0
    // and does not end the game.
    result = quit_game();
  }
  EXPECT_EQ(result, 0);
  EXPECT_EQ(harness::times_shown("could not be saved"), 1);
  const std::vector<std::string>& lines = harness::shown_lines();
  ASSERT_GE(lines.size(), 2u);
  // The failure line and the continuation line must be the last two shown, with the failure shown
  // only once.
  EXPECT_EQ(lines[lines.size() - 2], "!Your character could not be saved; every file keeps its last save.");
  EXPECT_EQ(lines.back(), "#The playing continues.");
}

TEST(Outro, ShowsTheFarewellAndEndsWithStatusZero) {
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  // EXPECT_EXIT runs the block in a child process. The empty pattern accepts any stderr, and only
  // the exit code 0 is checked.
  EXPECT_EXIT(
      {
        harness::RecordedWaits waits;
        harness::push_key(SDLK_SPACE);
        show_outro();
      },
      ::testing::ExitedWithCode(0), "");
}

// The farewell's lines run from the frame picture's map well out over the
// timber beside it. The well is painted in the timber's tones, not left a
// black box, so each line reads on one ground from end to end.
TEST(Outro, ItsLinesReadOnOneGroundAcrossTheMapWell) {
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  GameGraphics graphics;
  show_picture("map.jpg", 0, 0);
  // These are the WCAG relative luminance and contrast ratio formulas. The required ratio of 4.5
  // assumes the label text is lighter than its ground.
  const auto luminance = [](double r, double g, double b) {
    const auto linear = [](double v) {
      v /= 255.0;
      return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  Uint8 tr, tg, tb;
  SDL_GetRGB(colour_scheme.label_text, screen_surface->format, &tr, &tg, &tb);
  const double text = luminance(tr, tg, tb);
  struct Line {
    int x, y, chars;
  } lines[] = {
      {200, 40, 33},  {200, 50, 38},  {200, 60, 35}, {200, 70, 57}, {200, 90, 22},  // the proverb
      {100, 130, 77}, {100, 180, 22},                                               // dedication, thanks
      {10, 510, 66},  {10, 520, 80},  {10, 530, 88},                                // the closing lines
  };
  // Each character is an 8 × 10 cell, and summing /80 gives the cell's mean colour. A cell's
  // brightness must fall between 35 and 95, and the text must keep a 4.5:1 contrast against it.
  // Any cell that would pass screen_width is skipped.
  for (const Line& line : lines)
    for (int i = 0; i < line.chars && line.x + 8 * i + 8 <= screen_width; ++i) {
      const int cx = line.x + 8 * i;
      double sum[3] = {0, 0, 0};
      for (int y = line.y; y < line.y + 10; ++y)
        for (int x = cx; x < cx + 8; ++x) {
          Uint8 c[3];
          SDL_GetRGB(get_pixel(x, y), screen_surface->format, &c[0], &c[1], &c[2]);
          for (int k = 0; k < 3; ++k) sum[k] += c[k] / 80.0;
        }
      const double brightness = (sum[0] + sum[1] + sum[2]) / 3;
      const double contrast = (text + 0.05) / (luminance(sum[0], sum[1], sum[2]) + 0.05);
      EXPECT_GE(brightness, 35) << "line at y " << line.y << ", character " << i;
      EXPECT_LE(brightness, 95) << "line at y " << line.y << ", character " << i;
      EXPECT_GE(contrast, 4.5) << "line at y " << line.y << ", character " << i;
    }
}

}  // namespace
