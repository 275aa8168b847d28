// The prompts answered by scripted keys: yes/no, how many, a typed line and
// the target square.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/player_record.h"
#include "graphics_screen.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "support/harness.h"
#include "world/layers.h"

namespace {

// Each prompt test owns a GraphicsScreen for as long as the test lives.
class Prompts : public ::testing::Test {
 protected:
  GraphicsScreen screen;
};

TEST_F(Prompts, YesOrNoByLetterOrEnterAndEscapeDoesNothing) {
  struct Case {
    const char* keys;
    int answer;
  };
  // Capitals answer like small letters, and Enter counts as yes.
  const Case cases[] = {{"y", 1}, {"Y", 1}, {"n", 0}, {"\r", 1}};
  for (const Case& c : cases) {
    harness::push_text(c.keys);
    EXPECT_EQ(ask_yes_no("Cancel current task?"), c.answer) << c.keys;
  }
  // Escape gives no answer, so the prompt keeps reading and takes the "n" after it.
  harness::push_key(SDLK_ESCAPE);
  harness::push_text("n");
  EXPECT_EQ(ask_yes_no("Really?"), 0);
}

// "Are you sure?" answered with Shift held: the Shift press comes in the same
// read as the letter and must not cost it.
TEST_F(Prompts, YesOrNoTypedWithShiftIsTaken) {
  // The Shift press and the letter arrive in a single read, and the letter must still answer the
  // prompt.
  harness::push_in_one_read(
      {harness::key_event(SDLK_LSHIFT, KMOD_LSHIFT), harness::key_event(SDLK_n, KMOD_LSHIFT, 'N')});
  EXPECT_EQ(ask_yes_no("Are you sure?"), 0);
  harness::push_in_one_read(
      {harness::key_event(SDLK_RSHIFT, KMOD_RSHIFT), harness::key_event(SDLK_y, KMOD_RSHIFT, 'Y')});
  EXPECT_EQ(ask_yes_no("Are you sure?"), 1);
}

TEST_F(Prompts, HowManyByDigitAllOrNone) {
  // A pile of one gives 1 without reading a key; the key queue is empty here.
  EXPECT_EQ(AskCount(1), 1);  // no box, no key
  harness::push_text("3");
  EXPECT_EQ(AskCount(5), 3);
  // After asking for 5, buttons for the digits up to 5 can be found, but not 6 and not the space
  // button.
  EXPECT_EQ(list_find_key('5') >= 0, true);
  EXPECT_EQ(list_find_key('6'), -1);
  EXPECT_EQ(list_find_key(' '), -1);
  // Enter means the whole pile and Escape means none.
  harness::push_key(SDLK_RETURN);
  EXPECT_EQ(AskCount(5), 5);
  harness::push_key(SDLK_ESCAPE);
  EXPECT_EQ(AskCount(5), 0);
  // 7 matches no button, so the prompt asks again and takes the 2.
  harness::push_text("7");  // no such button: asked again
  harness::push_text("2");
  EXPECT_EQ(AskCount(5), 2);
}

TEST_F(Prompts, EnterAlwaysMeansAllWhateverIsHighlighted) {
  harness::push_key(SDLK_DOWN);
  harness::push_key(SDLK_RETURN);
  // Down moves the highlight, yet Enter still returns the whole pile of 8.
  EXPECT_EQ(ask_count_at(8, 500, 543), 8);
}

TEST_F(Prompts, ATypedNumberOfALargePile) {
  struct Case {
    const char* typed;
    int result;
  };
  // For a pile of 20, space opens a typed entry. 25 is more than the pile, and an overflowing
  // number reads as 0, so both give 0.
  const Case cases[] = {{"12", 12}, {"25", 0}, {"0", 0}, {"99999999999", 0}};
  for (const Case& c : cases) {
    harness::push_text(" ");
    harness::push_text(c.typed);
    harness::push_key(SDLK_RETURN);
    EXPECT_EQ(AskCount(20), c.result) << c.typed;
    // Unlike the pile of 5, a pile of 20 has a space button.
    EXPECT_GE(list_find_key(' '), 0);
  }
  harness::push_text(" ");
  harness::push_key(SDLK_ESCAPE);
  EXPECT_EQ(AskCount(20), 0);
}

TEST(TypedNumbers, ReadLikeAtoiButNeverOverflow) {
  EXPECT_EQ(parse_typed_number("12abc"), 12);
  EXPECT_EQ(parse_typed_number("  -7"), -7);
  EXPECT_EQ(parse_typed_number("x1"), 0);
  EXPECT_EQ(parse_typed_number("\x1B"), 0);
  // Like atoi it skips leading spaces, takes a sign and stops at the first non-digit. Past the int
  // range it clamps, so 123456789012345 gives 2147483647.
  EXPECT_EQ(parse_typed_number("123456789012345"), 2147483647);
  EXPECT_EQ(parse_typed_number("-123456789012345"), -2147483647 - 1);
}

TEST_F(Prompts, InputLineHoldsItsMaximumAndEscapeCancels) {
  set_text_cursor(100, 100);
  harness::push_text("abcdefghijkl");
  harness::push_key(SDLK_RETURN);
  // Twelve letters are typed and the line keeps only the first 10.
  EXPECT_STREQ(input_line(colour_white(), 10), "abcdefghij");

  set_text_cursor(100, 100);
  // The later backspace removes the 'b', leaving "a" before the F1 character.
  harness::push_key(SDLK_BACKSPACE);  // nothing to remove
  harness::push_text("ab");
  harness::push_key(SDLK_BACKSPACE);
  harness::push_key(SDLK_F1);  // the font's A-umlaut
  harness::push_key(SDLK_RETURN);
  EXPECT_STREQ(input_line(colour_white(), 10), "a\x8E");

  set_text_cursor(100, 100);
  harness::push_text("xy");
  harness::push_key(SDLK_ESCAPE);
  // A cancelled line comes back as the single Escape character, which parse_typed_number reads as
  // 0.
  EXPECT_STREQ(input_line(colour_white(), 10), "\x1B");
}

class TargetPrompt : public Prompts {
 protected:
  // The player stands at 230,230 with facing 0. Terrain 5 lies one square east and 7 one square
  // north-west, and the whole 3x3 block around the player is marked seen with '4'.
  void SetUp() override {
    std::memcpy(player_record.map_name, "ZOOMMAP", 8);
    player_x = 230;
    player_y = 230;
    facing = 0;
    set_terrain(player_x + 1, player_y, 5);
    set_terrain(player_x - 1, player_y - 1, 7);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) world_layers.visibility_layer[layer_index(player_x + dx, player_y + dy)] = '4';
  }
};

TEST_F(TargetPrompt, NextToThePlayerADirectionKeyChoosesAtOnce) {
  harness::push_text("6");
  // choose_target returns the terrain code of the chosen square and stores that square in
  // target_square. The "6" picks east, giving 5. Home picks north-west, giving 7.
  EXPECT_EQ(choose_target(2, "where"), 5);
  EXPECT_EQ(target_square.x, player_x + 1);
  EXPECT_EQ(target_square.y, player_y);
  harness::push_key(SDLK_HOME);
  EXPECT_EQ(choose_target(0, "where"), 7);
  EXPECT_EQ(target_square.x, player_x - 1);
  EXPECT_EQ(target_square.y, player_y - 1);
}

TEST_F(TargetPrompt, AnUnseenSquareIsRefusedUnlessAnySquareWillDo) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) world_layers.visibility_layer[layer_index(player_x + dx, player_y + dy)] = '4';
  // ':' marks the east square unseen. Mode 0 refuses it with a message and returns 0, while mode 2
  // accepts it.
  world_layers.visibility_layer[layer_index(player_x + 1, player_y)] = ':';
  harness::push_text("6");
  EXPECT_EQ(choose_target(0, "where"), 0);
  EXPECT_EQ(target_square.x, 0);
  EXPECT_NE(std::strstr(message_buffer, "Please pick a direction where you can see"), nullptr) << message_buffer;
  harness::push_text("6");
  EXPECT_EQ(choose_target(2, "where"), 5);
  harness::push_text("7");
  EXPECT_EQ(choose_target(0, "where"), 7);
}

TEST_F(TargetPrompt, EnterBeforeAnythingIsChosenDoesNothingAndEscapeCancels) {
  harness::push_key(SDLK_RETURN);
  harness::push_key(SDLK_ESCAPE);
  // Enter with nothing chosen is ignored. Escape then cancels, returning 0 and leaving
  // target_square at 0,0.
  EXPECT_EQ(choose_target(2, "where"), 0);
  EXPECT_EQ(target_square.x, 0);
  EXPECT_EQ(target_square.y, 0);
}

TEST_F(TargetPrompt, TheFreeCursorStaysInTheViewAndStartsWhereItLastChose) {
  target_cursor_origin = {0, 0};
  for (int i = 0; i < 30; ++i) harness::push_key(SDLK_RIGHT);
  harness::push_key(SDLK_RETURN);
  choose_target(1, "");
  // The free cursor starts on the player at column 13. Thirty presses right stop it at column 25,
  // twelve squares east.
  EXPECT_EQ(target_cursor.x, 25);
  EXPECT_EQ(target_square.x, player_x + 12);
  // Not moved since: the cursor starts on the last chosen cell.
  harness::push_key(SDLK_LEFT);
  harness::push_key(SDLK_RETURN);
  choose_target(1, "");
  EXPECT_EQ(target_square.x, player_x + 11);
  // Moved: it starts on the player again.
  player_x += 1;
  harness::push_key(SDLK_RETURN);
  choose_target(1, "");
  EXPECT_EQ(target_square.x, player_x);
  EXPECT_EQ(target_square.y, player_y);
}

// The cursor is four outlines over a red tint: a black plus sign with a red
// one inside it, the square under it showing between the lines.
TEST_F(TargetPrompt, TheCursorIsAPlusSignOfOutlinesOverATintedCell) {
  // Each string is one of the cell's 20 rows of 18 pixels: 'k' is black, 'r' is red and '.' is the
  // tinted ground.
  const char* const cell[20] = {
      ".......kkkk.......", ".......krrk.......", ".......krrk.......", ".......krrk.......", ".......krrk.......",
      ".......krrk.......", ".......krrk.......", "kkkkkkkkrrkkkkkkkk", "krrrrrrrrrrrrrrrrk", "kr.....krrk.....rk",
      "krrrrrrrrrrrrrrrrk", "kkkkkkkkrrkkkkkkkk", ".......krrk.......", ".......krrk.......", ".......krrk.......",
      ".......krrk.......", ".......krrk.......", ".......krrk.......", ".......krrk.......", ".......kkkk.......",
  };
  const int sx = 231, sy = 310;  // the player's own cell
  const uint32_t ground = colour_white(), red = map_rgb(168, 0, 0);
  // A white ground wider than the cell is laid first, so any pixel drawn outside the cell would
  // show.
  fill_rect(sx - 18, sy - 20, sx + 35, sy + 39, ground);
  draw_target_cursor(player_x, player_y, 0);
  // Pixel (0,0) of the cell is a '.', so it shows the tint, which must differ from both the white
  // ground and the red.
  const uint32_t tinted = get_pixel(sx, sy);
  EXPECT_NE(tinted, ground);
  EXPECT_NE(tinted, red);
  for (int row = 0; row < 20; ++row)
    for (int col = 0; col < 18; ++col) {
      const char want = cell[row][col];
      const uint32_t expected = want == 'k' ? map_rgb(0, 0, 0) : want == 'r' ? red : tinted;
      EXPECT_EQ(get_pixel(sx + col, sy + row), expected) << "column " << col << ", row " << row;
    }
  // Nothing outside the cell.
  for (int x = sx - 1; x <= sx + 18; ++x) {
    EXPECT_EQ(get_pixel(x, sy - 1), ground);
    EXPECT_EQ(get_pixel(x, sy + 20), ground);
  }
}

TEST_F(TargetPrompt, TheDirectionAheadIsTakenWithoutAskingWhenItsCodeIsAllowed) {
  // At facing 0 the square ahead is the east one, holding terrain 5. Because 5 is in this
  // zero-ended list, the direction is taken without reading a key.
  const char allowed[] = {5, 0};
  EXPECT_EQ(choose_direction("door", allowed), 5);
  EXPECT_EQ(target_square.x, player_x + 1);
}

}  // namespace
