// The message window on the headless screen.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "screen_fixture.h"
#include "support/harness.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/messages.h"

namespace {

constexpr uint32_t BACKGROUND = 0xC8C8C8;

int waiting_key_presses() {
  SDL_Event events[16];
  return SDL_PeepEvents(events, 16, SDL_PEEKEVENT, SDL_EVENTMASK(SDL_KEYDOWN));
}

class MessageWindow : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    fill_rect(497, 395, 797, 524, map_rgb(200, 200, 200));
    message_line_count = 0;
    messages_muted = 0;
    fade_old_messages = 0;
    repeat_messages = 0;
    more_prompt_off = 0;
    forget_last_message();
    harness::clear_events();
  }
  void TearDown() override {
    harness::clear_events();
    ScreenTest::TearDown();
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

TEST_F(MessageWindow, KindCharactersChooseTheColour) {
  const struct {
    const char* text;
    uint32_t colour;
  } cases[] = {
      {"!warning", 0xA80000}, {"#info", 0x143270},  {"&tired", 0x663333}, {"&freezing!", 0xCC3333},
      {"+good", 0xAB5700},    {":story", 0x3C5A98}, {"<tag", 0xB0C4DE},   {"=done", 0x008000},
      {">figures", 0xFFFFFF}, {"?ask", 0x147870},   {"_hint", 0x575757},  {"plain", 0x000000},
      {"@logged", 0x000000},
  };
  for (const auto& c : cases) {
    message_line_count = 0;
    show_message(c.text);
    EXPECT_EQ(bottom_line_colours(), std::set<uint32_t>{c.colour}) << c.text;
  }
}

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
  for (int x = 502; x < 600 && ink_x < 0; ++x) {
    for (int y = 513; y <= 522 && ink_x < 0; ++y) {
      if (harness::pixel_rgb(x, y) != BACKGROUND) ink_x = x;
    }
  }
  ASSERT_GE(ink_x, 0);
  fade_old_messages = 1;
  show_message("new text");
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
  const uint32_t faded = (band.r & 0xFF) << 16 | (band.g & 0xFF) << 8 | (band.b & 0xFF);
  EXPECT_EQ(old_colours, std::set<uint32_t>{faded});
}

TEST_F(MessageWindow, EleventhLineWaitsForSpace) {
  harness::push_key(SDLK_a);
  harness::push_key(SDLK_SPACE);
  for (int i = 0; i < 10; ++i) show_message(("line " + std::to_string(i)).c_str());
  EXPECT_EQ(message_line_count, 10);
  EXPECT_EQ(waiting_key_presses(), 2);
  show_message("line 10");  // the prompt reads keys until Space
  EXPECT_EQ(message_line_count, 0);
  EXPECT_EQ(waiting_key_presses(), 0);
  show_message("line 11");
  EXPECT_EQ(message_line_count, 1);
}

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
