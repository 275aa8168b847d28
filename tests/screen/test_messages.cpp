// The message window on the headless screen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <set>
#include <string>

#include "core/player_record.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "screen_fixture.h"
#include "support/harness.h"

namespace {

// The window fill colour 200, 200, 200 written as 0xRRGGBB, the form harness::pixel_rgb returns.
constexpr uint32_t BACKGROUND = 0xC8C8C8;

class MessageWindow : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The whole message window is painted in the background colour, so any other pixel is ink.
    fill_rect(497, 395, 797, 524, map_rgb(200, 200, 200));
    more_prompt_off = 0;  // these tests answer the more-prompt
  }

  // The colours (0xRRGGBB) drawn on the bottom line, background left out.
  static std::set<uint32_t> bottom_line_colours() {
    std::set<uint32_t> colours;
    for (int y = 513; y <= 522; ++y) {
      for (int x = 502; x <= 793; ++x) {
        uint32_t c = harness::pixel_rgb(x, y);
        if (c != BACKGROUND) colours.insert(c);
      }
    }
    return colours;
  }
};

// The first character picks the ink and is not drawn. "&" with a final "!" takes a stronger red,
// while "@" and no kind character both draw black.
TEST_F(MessageWindow, KindCharactersChooseTheColour) {
  const struct {
    const char* text;
    uint32_t colour;
  } cases[] = {
      {"!warning", 0xA80000}, {"#info", 0x143270}, {"&tired", 0x663333},  {"&freezing!", 0xCC3333}, {"+good", 0xAB5700},
      {":story", 0x3C5A98},   {"<tag", 0xB0C4DE},  {"=done", 0x008000},   {">figures", 0xFFFFFF},   {"?ask", 0x147870},
      {"_hint", 0x575757},    {"plain", 0x000000}, {"@logged", 0x000000},
  };
  for (const auto& c : cases) {
    // The count is reset before each case so thirteen messages never reach the eleventh line and
    // its prompt.
    message_line_count = 0;
    show_message(c.text);
    EXPECT_EQ(bottom_line_colours(), std::set<uint32_t>{c.colour}) << c.text;
  }
}

// Of the 26 characters, the "!" and one of the two blanks are not drawn, leaving 24 glyphs that
// end at 502 + 192 = 694. A "<" message and show_message_nocaps keep lower case. Trailing blanks
// are kept.
TEST_F(MessageWindow, CapitalisesSentencesAndDropsDoubleBlanks) {
  show_message("!you fall.  then you rise.");
  EXPECT_STREQ(message_buffer, "!You fall.  Then you rise.");
  // "!" and one of the blanks are not drawn: 24 characters of 8 pixels.
  EXPECT_EQ(message_end[0], 502 + 24 * 8);
  show_message("<lower stays");
  EXPECT_STREQ(message_buffer, "<lower stays");
  show_message_nocaps("keep. this lower");
  EXPECT_STREQ(message_buffer, "keep. this lower");
  show_message("ends in two blanks  ");  // no read past the end
  EXPECT_STREQ(message_buffer, "Ends in two blanks  ");
}

// The repeat is checked after capitalising. forget_last_message or repeat_messages lets it
// through, and a muted message adds no line.
TEST_F(MessageWindow, IdenticalRepeatsAreDropped) {
  show_message("the same");
  show_message("The same");  // equal once capitalised
  EXPECT_EQ(message_line_count, 1);
  forget_last_message();
  show_message("the same");
  EXPECT_EQ(message_line_count, 2);
  repeat_messages = 1;
  show_message("the same");
  EXPECT_EQ(message_line_count, 3);
  messages_muted = 1;
  show_message("muted");
  EXPECT_EQ(message_line_count, 3);
}

// Three 10-character words fill 30 of the 36 glyph places and a fourth would not fit, so eight
// words take 3 + 3 + 2 lines. The last line "ggggggggg hhhhhhhhh" is 19 glyphs, ending at 502 +
// 152.
TEST_F(MessageWindow, LongTextsWrapIntoSeveralLines) {
  // 36 glyphs fit a line; each word is 10 characters with its blank.
  show_message("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd eeeeeeeee fffffffff ggggggggg hhhhhhhhh");
  EXPECT_EQ(message_line_count, 3);
  EXPECT_EQ(message_end[1], 513);
  EXPECT_EQ(message_end[0], 502 + 19 * 8);
}

TEST_F(MessageWindow, FadingTurnsOldTextIntoBands) {
  show_message("old text");
  int ink_x = -1;
  // This finds the first column with ink on the bottom line, to be sure the old text was drawn
  // before fading.
  for (int x = 502; x < 600 && ink_x < 0; ++x) {
    for (int y = 513; y <= 522 && ink_x < 0; ++y) {
      if (harness::pixel_rgb(x, y) != BACKGROUND) ink_x = x;
    }
  }
  ASSERT_GE(ink_x, 0);
  fade_old_messages = 1;
  show_message("new text");
  // The fade flag applies to one message and is cleared by it.
  EXPECT_EQ(fade_old_messages, 0);
  // The old line moved up 11 pixels to y 502..511: rows 103..112, band 4.
  std::set<uint32_t> old_colours;
  for (int y = 502; y <= 511; ++y) {
    for (int x = 502; x <= 600; ++x) {
      uint32_t c = harness::pixel_rgb(x, y);
      if (c != BACKGROUND) old_colours.insert(c);
    }
  }
  const PaletteEntry& band = palette_table[133];
  // The palette entry is packed as 0xRRGGBB, each part masked to a byte, to compare it with the
  // pixels read back.
  const uint32_t faded = (band.r & 0xFF) << 16 | (band.g & 0xFF) << 8 | (band.b & 0xFF);
  EXPECT_EQ(old_colours, std::set<uint32_t>{faded});
}

// Ten lines fit without a prompt, so both queued keys are still unread. The eleventh line's prompt
// consumes 'a' and then Space, and the window starts counting again.
TEST_F(MessageWindow, EleventhLineWaitsForSpace) {
  harness::push_key(SDLK_a);
  harness::push_key(SDLK_SPACE);
  for (int i = 0; i < 10; ++i) show_message(("line " + std::to_string(i)).c_str());
  EXPECT_EQ(message_line_count, 10);
  EXPECT_EQ(harness::presses_unread(), 2);
  show_message("line 10");  // the prompt reads keys until Space
  EXPECT_EQ(message_line_count, 0);
  EXPECT_EQ(harness::presses_unread(), 0);
  show_message("line 11");
  EXPECT_EQ(message_line_count, 1);
}

// With a topic attached, F1 ends the prompt, and the 'x' is consumed by the notice that follows.
// F1 also ends a plain pause, while a pause at a given spot ends on Space.
TEST_F(MessageWindow, PromptWithATopicEndsOnF1AndForcedPausesOnSpace) {
  attach_info_topic("FISHING");
  harness::push_key(SDLK_F1);
  harness::push_key(SDLK_x, KMOD_NONE, 'x');  // the browser's notice: no GAME.NFO here
  message_line_count = 10;
  show_message("one line too many");
  EXPECT_EQ(harness::presses_unread(), 0);
  EXPECT_EQ(message_line_count, 0);
  harness::push_key(SDLK_F1);  // no topic now: F1 still ends the prompt
  more_pause();
  EXPECT_EQ(harness::presses_unread(), 0);
  harness::push_key(SDLK_SPACE);
  more_pause_at(300, 300);
  EXPECT_EQ(harness::presses_unread(), 0);
  EXPECT_EQ(message_line_count, 0);
}

TEST_F(MessageWindow, ClearingEmptiesTheTextArea) {
  show_message("something to clear");
  message_line_count = 7;
  clear_message_window();
  EXPECT_EQ(message_line_count, 0);
  const uint32_t background = message_background();
  EXPECT_EQ(background, get_pixel(501, 400));
  // The area from 502,400 to 793,523 is 292 by 124 pixels, all in the background colour.
  EXPECT_EQ(count_pixels(background, 502, 400, 793, 523), 292 * 124);
}

// A muted pause draws and counts nothing. With more_prompt_off, fifteen messages pass without any
// queued key and leave the count at 0.
TEST_F(MessageWindow, MorePauseWhileMutedShowsNothing) {
  messages_muted = 1;
  more_pause();
  EXPECT_EQ(message_line_count, 0);
  more_prompt_off = 1;
  messages_muted = 0;
  for (int i = 0; i < 15; ++i) show_message(("burst " + std::to_string(i)).c_str());
  EXPECT_EQ(message_line_count, 0);
}

}  // namespace

namespace {

using harness::write_file;

// Without a view no square is seen, and the creature is far from the player.
TEST_F(MessageWindow, SeenOrHeardFollowsTheTemplatesHeardText) {
  // With creature -1 the first text is shown as the player's own. Creature 7 is neither seen nor
  // near, so ":heard far away" shows nothing. With "FORCE_HEAR" the last template's [HEAR:] text
  // is shown, and its creature is recorded in message_context. A template without [HEAR:] shows
  // nothing.
  mkdir("messages", 0755);
  player_x = player_y = 200;
  write_file("messages/trv_t.txt", ".HOWLS.\n:<npc_desc> howls.\n[HEAR:_You hear a howl.]\n\n.QUIET.\n:It sits.\n\n");
  show_seen_or_heard(-1, "=you did it", ":heard");
  EXPECT_STREQ(message_buffer, "=You did it");
  message_line_count = 0;
  show_seen_or_heard(7, ":seen", ":heard far away");
  EXPECT_EQ(message_line_count, 0);
  msg("HOWLS");
  show_seen_or_heard(7, ":seen", "FORCE_HEAR");
  EXPECT_STREQ(message_buffer, "_You hear a howl.");
  EXPECT_EQ(message_context.creature, 7);
  msg("QUIET");
  message_line_count = 0;
  show_seen_or_heard(7, ":seen", "FORCE_HEAR");
  EXPECT_EQ(message_line_count, 0);
  messages_muted = 1;
  show_seen_or_heard(-1, "=muted", "");
  messages_muted = 0;
  EXPECT_EQ(message_line_count, 0);
}

// A debug message gets the "? " prefix and is capitalised. It shows even while muted and leaves
// messages_muted as it was.
TEST_F(MessageWindow, DebugMessagesShowEvenWhileMuted) {
  debug_messages_on = 0;
  debug_message("hidden");
  EXPECT_EQ(message_line_count, 0);
  debug_messages_on = 1;
  messages_muted = 1;
  debug_message("visible");
  EXPECT_EQ(messages_muted, 1);
  EXPECT_STREQ(message_buffer, "? Visible");
  debug_messages_on = 0;
  messages_muted = 0;
}

// The window shows the "#Entering" line while the log gets "You enter a cave.". A "!@" message is
// logged without its prefix, and since the newest record is first, one read finds it.
TEST_F(MessageWindow, EnteringAPlaceIsShownAndLogged) {
  snprintf(character_stem, sizeof character_stem, "ENTERER");
  mkdir("ENTERER", 0755);
  show_entering("a cave");
  EXPECT_STREQ(message_buffer, "#Entering a cave ...");
  FILE* file = fopen("ENTERER/LOG", "rb");
  ASSERT_NE(file, nullptr);
  LogRecord record;
  ASSERT_EQ(fread(&record, sizeof record, 1, file), 1u);
  fclose(file);
  EXPECT_STREQ(record.text, "You enter a cave.");
  show_message("!@You encounter a wolf...");
  file = fopen("ENTERER/LOG", "rb");
  ASSERT_EQ(fread(&record, sizeof record, 1, file), 1u);
  fclose(file);
  EXPECT_STREQ(record.text, "You encounter a wolf...");
  // Clearing the stem keeps later tests from writing into this directory.
  character_stem[0] = '\0';
}

// With no log a warning is shown. Thirty entries need more than one page: Space turns the page and
// Escape leaves. The screen must then match its pixels from before.
TEST_F(MessageWindow, LogScreenPagesUntilEscapeAndRestoresTheScreen) {
  snprintf(character_stem, sizeof character_stem, "VIEWER");
  mkdir("VIEWER", 0755);
  log_view();  // no log yet: a warning
  EXPECT_STREQ(message_buffer, "!There isn't any entries in your log yet!");
  for (int i = 0; i < 30; ++i) log_write(("Entry number " + std::to_string(i) + " of a long day.").c_str());
  draw_test_pattern(3);
  const auto before = screen_pixels();
  harness::push_key(SDLK_SPACE);
  harness::push_key(SDLK_ESCAPE);
  log_view();
  EXPECT_EQ(harness::presses_unread(), 0);
  EXPECT_EQ(screen_pixels(), before);
  character_stem[0] = '\0';
}

}  // namespace

namespace {

TEST(SoundCues, KeywordsChooseTheSound) {
  const struct {
    const char* text;
    const char* sound;  // null: no sound
  } cases[] = {
      {"You hear a bark nearby.", "dog bark"},
      {"The cat meows.", "meow"},
      {"It blocks your blow with a clang.", "block"},  // the first matching row wins
      {"The bear roars.", "ROAR"},                     // the fixed words come after the table
      {"The wolf howls and you cry out.", "howl"},     // and the last of them wins
      {"You feel a craving for water!", "HITPLR5"},
      {"Old magic lingers here.", "MANAUS"},
      {"cheer", "harr"},
      {"Cheer up.", nullptr},
      {"Nothing to hear.", nullptr},
  };
  for (const auto& c : cases) {
    const char* sound = sound_cue_for(c.text);
    if (c.sound) {
      ASSERT_NE(sound, nullptr) << c.text;
      EXPECT_STREQ(sound, c.sound) << c.text;
    } else {
      EXPECT_EQ(sound, nullptr) << c.text;
    }
  }
  // The night phrase picks between "howl" and "owl" and may return either, so ten tries accept
  // both.
  const std::set<std::string> night = {"howl", "owl"};
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(night.count(sound_cue_for("The night living sounds")));
}

}  // namespace
