// The list record, its file, and the selection rules of the list widget.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics_screen.h"
#include "screen/list_widget.h"
#include "support/harness.h"

namespace {

struct FieldOffset {
  const char* field;
  std::size_t actual;
  std::size_t expected;
};

// The expected offsets give the file layout. The header text fields are 100 bytes each: the title
// from 24, the move sound from 156 and the choose sound from 256. Entries begin at 364 and take
// 232 bytes each, since the cap width at 228 is the entry's last four bytes. The other tests index
// the file by these same numbers.
TEST(MenuListRecord, FieldsSitAtTheirFileOffsets) {
  const FieldOffset fields[] = {
      {"x", offsetof(MenuListHeader, x), 0},
      {"y", offsetof(MenuListHeader, y), 4},
      {"w", offsetof(MenuListHeader, w), 8},
      {"h", offsetof(MenuListHeader, h), 12},
      {"text colour", offsetof(MenuListHeader, text_colour), 16},
      {"count", offsetof(MenuListHeader, count), 20},
      {"title", offsetof(MenuListHeader, title), 24},
      {"outlined", offsetof(MenuListHeader, outlined), 124},
      {"text-spot highlight", offsetof(MenuListHeader, text_spot_highlight), 128},
      {"frame type", offsetof(MenuListHeader, frame_type), 132},
      {"no-dim", offsetof(MenuListHeader, no_dim), 136},
      {"selection", offsetof(MenuListHeader, selection), 140},
      {"return-on-move", offsetof(MenuListHeader, return_on_move), 144},
      {"selectable limit", offsetof(MenuListHeader, selectable_limit), 148},
      {"scrolling", offsetof(MenuListHeader, scrolling), 152},
      {"move sound", offsetof(MenuListHeader, move_sound), 156},
      {"choose sound", offsetof(MenuListHeader, choose_sound), 256},
      {"highlight colour", offsetof(MenuListHeader, highlight_colour), 356},
      {"keep case", offsetof(MenuListHeader, keep_case), 360},
      {"entry label", offsetof(MenuListEntry, label), 0},
      {"entry note", offsetof(MenuListEntry, note), 100},
      {"entry key", offsetof(MenuListEntry, key), 200},
      {"entry reserved", offsetof(MenuListEntry, reserved), 204},
      {"entry x", offsetof(MenuListEntry, x), 208},
      {"entry y", offsetof(MenuListEntry, y), 212},
      {"entry w", offsetof(MenuListEntry, w), 216},
      {"entry h", offsetof(MenuListEntry, h), 220},
      {"entry disabled", offsetof(MenuListEntry, disabled), 224},
      {"entry cap width", offsetof(MenuListEntry, cap_width), 228},
  };
  // Streaming the field name into the expectation makes a failure say which field moved, not just
  // which two numbers differed.
  for (const FieldOffset& f : fields) EXPECT_EQ(f.actual, f.expected) << f.field;
}

// A missing or unreadable file leaves the stream failed, so this returns an empty vector rather
// than throwing.
std::vector<unsigned char> read_bytes(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const char* name, const std::vector<unsigned char>& bytes) {
  std::ofstream out(name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads a little-endian 32-bit word: bytes 0A 00 00 00 give 10. The top byte is widened to
// uint32_t before the shift by 24, so a byte of 0x80 or more does not shift into the sign bit of
// an int.
int32_t word_at(const std::vector<unsigned char>& bytes, std::size_t offset) {
  return static_cast<int32_t>(bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                              static_cast<uint32_t>(bytes[offset + 3]) << 24);
}

// Writes the lowest byte first, matching word_at. A negative value such as -7 comes out as F9 FF
// FF FF because the right shift keeps the sign.
void put_word(std::vector<unsigned char>& bytes, std::size_t offset, int32_t value) {
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

// Four rows, the separator included. Text before a '|' becomes the label and text after it the
// note. The separator has key -1 and empty text. The selection is set on the record directly
// because the tests expect it at file offset 140.
void build_fruit_list() {
  list_begin(0x123456, "Fruit", 10, 20, 300, 200, list_frame_bevel_first_set);
  list_set_options(0x00FF00, "click", "chosen", 1, 0);
  list_add('A', "A.Apple|(3 left)");
  list_add('B', "B.Bread");
  list_add(-1, "");
  list_add(27, "ESC.Cancel");
  MenuList.header.selection = 1;
}

// Each test gets its own working directory, so MENULIST.SAV is absent at the start; the
// missing-file load and the directory count below rely on that.
class MenuListFile : public ::testing::Test {
 protected:
  harness::TempWorkDir dir;
};

// The file is the whole record, not just the used rows: 364 header bytes plus 100 entry slots of
// 232 gives 23364 + 200 = 23564, although only four rows are filled.
TEST_F(MenuListFile, IsTheWholeRecordAtItsOffsetsAndRoundTrips) {
  build_fruit_list();
  ASSERT_EQ(list_save_file(), 1);
  std::vector<unsigned char> bytes = read_bytes("MENULIST.SAV");
  ASSERT_EQ(bytes.size(), 23564u);
  EXPECT_EQ(word_at(bytes, 0), 10);
  EXPECT_EQ(word_at(bytes, 16), 0x123456);
  // The count is 4 because the separator row is stored like any other entry.
  EXPECT_EQ(word_at(bytes, 20), 4);
  EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[24]), "Fruit");
  EXPECT_EQ(word_at(bytes, 140), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[256]), "chosen");
  EXPECT_EQ(word_at(bytes, 356), 0x00FF00);
  EXPECT_EQ(bytes[360], 0);
  // Entry n starts at 364 + n * 232, so entry 2 is at 828 and entry 3 at 1060.
  const std::size_t entry0 = 364, entry2 = 364 + 2 * 232, entry3 = 364 + 3 * 232;
  EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[entry0]), "A.Apple");
  EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[entry0 + 100]), "(3 left)");
  EXPECT_EQ(word_at(bytes, entry0 + 200), 'A');
  EXPECT_EQ(word_at(bytes, entry2 + 224), 1);  // the separator is disabled
  EXPECT_EQ(word_at(bytes, entry3 + 200), 27);

  // After the record is saved, list_begin overwrites it and the file is reloaded. The whole
  // record, unused slots included, is then compared byte for byte, so loading restores exactly
  // what was saved.
  MenuListRecord saved = MenuList;
  list_begin(-1, "Other", 0, 0, 10, 10, list_frame_bevel_last_set);
  ASSERT_EQ(list_load_file(), 1);
  EXPECT_EQ(std::memcmp(&MenuList, &saved, sizeof saved), 0);
}

// The first load runs before any file exists and must report 0.
TEST_F(MenuListFile, ShortLongOrMissingFilesLeaveTheListUnchanged) {
  EXPECT_EQ(list_load_file(), 0);
  build_fruit_list();
  ASSERT_EQ(list_save_file(), 1);
  std::vector<unsigned char> good = read_bytes("MENULIST.SAV");
  list_begin(-1, "Kept", 0, 0, 10, 10, list_frame_bevel_last_set);
  MenuListRecord kept = MenuList;

  // One byte short (23563) and one byte long (23565) are both rejected, so the loader accepts only
  // the exact record size. After both attempts the list still equals the one taken before.
  std::vector<unsigned char> short_file(good.begin(), good.end() - 1);
  write_bytes("MENULIST.SAV", short_file);
  EXPECT_EQ(list_load_file(), 0);
  std::vector<unsigned char> long_file = good;
  long_file.push_back(0);
  write_bytes("MENULIST.SAV", long_file);
  EXPECT_EQ(list_load_file(), 0);
  EXPECT_EQ(std::memcmp(&MenuList, &kept, sizeof kept), 0);
}

// A directory under the save name makes creating the file fail. The single directory entry counted
// afterwards shows that no partial or temporary file was left beside it.
TEST_F(MenuListFile, AFailedWriteIsReportedAndLeavesNothingBehind) {
  build_fruit_list();
  std::filesystem::create_directory("MENULIST.SAV");  // the file cannot take its place
  EXPECT_EQ(list_save_file(), 0);
  int entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    (void)entry;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
}

// Each value here is out of range for the record. The count 5000 is clamped to the 100 slots and
// the selection -7 becomes 0. Each 100-byte text filled with no terminator is cut to 99
// characters, covering the title, entry 0's note at 464 and entry 99's label at 364 + 99 * 232 =
// 23332.
TEST_F(MenuListFile, ClampsTheCountAndTerminatesEveryText) {
  build_fruit_list();
  ASSERT_EQ(list_save_file(), 1);
  std::vector<unsigned char> bytes = read_bytes("MENULIST.SAV");
  put_word(bytes, 20, 5000);
  put_word(bytes, 140, -7);
  std::memset(&bytes[24], 'T', 100);
  std::memset(&bytes[364 + 100], 'N', 100);
  std::memset(&bytes[364 + 99 * 232], 'L', 100);
  write_bytes("MENULIST.SAV", bytes);
  ASSERT_EQ(list_load_file(), 1);
  EXPECT_EQ(list_count(), 100);
  EXPECT_EQ(list_selection(), 0);
  EXPECT_EQ(std::strlen(MenuList.header.title), 99u);
  EXPECT_EQ(std::strlen(MenuList.entries[0].note), 99u);
  EXPECT_EQ(std::strlen(MenuList.entries[99].label), 99u);

  // The rest of the buffer is still damaged. Only the count changes, to show that a negative count
  // clamps to 0.
  put_word(bytes, 20, -3);
  write_bytes("MENULIST.SAV", bytes);
  ASSERT_EQ(list_load_file(), 1);
  EXPECT_EQ(list_count(), 0);
}

// Positions and sizes from a damaged file stay on the screen, so the frame, the
// rows, the highlights and the hit test never reach outside it.
TEST_F(MenuListFile, KeepsPositionsAndSizesOnTheScreen) {
  // Every case writes a damaged word and checks the loaded value at the same offset. The expected
  // values imply an 800 by 600 screen: x clamps to 0..799 and y to 0..599. A width is capped at
  // 800 minus its x, so 2147483647 from x 0 becomes 800 and 70000 from x 799 becomes 1.
  build_fruit_list();
  ASSERT_EQ(list_save_file(), 1);
  std::vector<unsigned char> bytes = read_bytes("MENULIST.SAV");
  struct Case {
    std::size_t offset;
    int stored, loaded;
  };
  // Entry 1 starts at 364 + 232 = 596.
  const std::size_t entry1 = 364 + 232;
  const Case cases[] = {
      {0, -2147483647 - 1, 0},   // header x
      {4, 5000, 599},            // header y
      {8, 2147483647, 800},      // header w, from x = 0
      {12, -40, 0},              // header h
      {entry1 + 208, 900, 799},  // entry x
      {entry1 + 212, -9, 0},     // entry y
      {entry1 + 216, 70000, 1},  // entry w, from x = 799
      {entry1 + 228, -5, 0},     // key-cap width
  };
  // All eight corruptions go into one file, so they are clamped in a single load.
  for (const Case& c : cases) put_word(bytes, c.offset, c.stored);
  write_bytes("MENULIST.SAV", bytes);
  ASSERT_EQ(list_load_file(), 1);
  for (const Case& c : cases) {
    int32_t loaded = 0;
    // Reading MenuList at the file offset relies on the in-memory record having the file's layout,
    // which the offset test checks field by field.
    std::memcpy(&loaded, reinterpret_cast<const char*>(&MenuList) + c.offset, sizeof loaded);
    EXPECT_EQ(loaded, c.loaded) << "offset " << c.offset;
  }
}

// The 150-character title is cut to 99. A text splits at its first '|' only: "a|b|c" gives note
// "b|c", and a text with no '|' gets an empty note. Each half of a long pair is cut to 99 on its
// own.
TEST(MenuListBuilding, SplitsLabelAndNoteAndCutsLongTexts) {
  std::string long_text(150, 'x');
  list_begin(-1, long_text.c_str(), 0, 0, 100, 100, list_frame_bevel_last_set);
  EXPECT_EQ(std::strlen(MenuList.header.title), 99u);
  list_add('A', "Apples|(3 left)");
  list_add('B', "Bread");
  list_add('C', (long_text + "|" + long_text).c_str());
  list_add('D', "a|b|c");
  EXPECT_STREQ(list_entry(0).label, "Apples");
  EXPECT_STREQ(list_entry(0).note, "(3 left)");
  EXPECT_STREQ(list_entry(1).note, "");
  EXPECT_EQ(std::strlen(list_entry(2).label), 99u);
  EXPECT_EQ(std::strlen(list_entry(2).note), 99u);
  EXPECT_STREQ(list_entry(3).note, "b|c");
}

// Of 120 adds only the first 100 are kept, keys 1000 to 1099, so key 1119 is never found. Indices
// outside 0..99 give key 0. A hot spot added to a full list is dropped too.
TEST(MenuListBuilding, HoldsAtMostAHundredEntries) {
  list_begin(-1, "", 0, 0, 100, 100, list_frame_bevel_last_set);
  for (int i = 0; i < 120; ++i) list_add(1000 + i, "row");
  EXPECT_EQ(list_count(), 100);
  EXPECT_EQ(list_entry_key(99), 1099);
  EXPECT_EQ(list_entry_key(100), 0);
  EXPECT_EQ(list_entry_key(-1), 0);
  EXPECT_EQ(list_find_key(1119), -1);
  list_add_hotspot(5, 1, 1, 1, 1);
  EXPECT_EQ(list_count(), 100);
}

// The first setup changes every option that list_begin must undo, including the global
// list_allow_duplicate_keys, and adds one row so the reset key of entry 0 can be checked.
TEST(MenuListBuilding, BeginResetsEverythingAndSetsFrameColours) {
  // The screen must exist because the expected colours are mapped through the video surface's
  // pixel format.
  GraphicsScreen screen;
  list_begin(-1, "", 0, 0, 100, 100, list_frame_bevel_last_set);
  list_set_options(-2, "a", "b", 1, 1);
  list_keep_case();
  list_enable_scrolling();
  list_allow_duplicate_keys = 1;
  list_add('A', "A.x");
  list_begin(-1, "T", 1, 2, 3, 4, list_frame_bark_window);
  const MenuListHeader& h = MenuList.header;
  EXPECT_EQ(h.count, 0);
  EXPECT_EQ(h.selectable_limit, 100);
  EXPECT_EQ(h.keep_case, 0);
  EXPECT_EQ(h.scrolling, 0);
  EXPECT_EQ(h.return_on_move, 0);
  EXPECT_EQ(h.no_dim, 0);
  EXPECT_STREQ(h.move_sound, "");
  EXPECT_EQ(list_entry_key(0), 0);
  EXPECT_EQ(list_allow_duplicate_keys, 0);
  SDL_PixelFormat* format = SDL_GetVideoSurface()->format;
  EXPECT_EQ(h.text_colour, SDL_MapRGB(format, 238, 232, 170));
  EXPECT_EQ(h.highlight_colour, SDL_MapRGB(format, 255, 255, 255));
  EXPECT_EQ(h.outlined, 1);
  // The light window frame sets no text colour and no outline, unlike the bark window frame.
  list_begin(-1, "T", 1, 2, 3, 4, list_frame_light_window);
  EXPECT_EQ(MenuList.header.text_colour, 0u);
  EXPECT_EQ(MenuList.header.outlined, 0);
}

// A highlight of -2 or -5 stores 0, while a non-negative one is stored as given. After -2 the list
// is outlined. Restoring colours brings back the text colour 7 and outline 1 saved before
// set_colours(9, 0).
TEST(MenuListBuilding, OptionsAndKeyToggles) {
  list_begin(-1, "", 0, 0, 100, 100, list_frame_bevel_last_set);
  list_set_options(-2, "", "", 0, 0);
  EXPECT_EQ(MenuList.header.outlined, 1);
  EXPECT_EQ(MenuList.header.highlight_colour, 0u);
  list_set_options(-5, "", "", 0, 0);
  EXPECT_EQ(MenuList.header.highlight_colour, 0u);
  list_set_options(0xABCDEF, "", "", 0, 0);
  EXPECT_EQ(MenuList.header.highlight_colour, 0xABCDEFu);
  list_set_colours(7, 1);
  list_save_colours();
  list_set_colours(9, 0);
  list_restore_colours();
  EXPECT_EQ(MenuList.header.text_colour, 7u);
  EXPECT_EQ(MenuList.header.outlined, 1);
  list_add('A', "A.a");
  list_add('B', "B.b");
  // A second 'A' row is still added here although list_begin reset list_allow_duplicate_keys to 0.
  list_add('A', "A.again");
  // Disabling a key marks every row with that key, rows 0 and 2, and leaves row 1 alone.
  list_disable_key('A');
  EXPECT_EQ(list_entry(0).disabled, 1);
  EXPECT_EQ(list_entry(1).disabled, 0);
  EXPECT_EQ(list_entry(2).disabled, 1);
  list_enable_key('A');
  EXPECT_EQ(list_entry(2).disabled, 0);
  // Ending the selectable part fixes the selectable count at the rows added so far, 3.
  list_end_selectable();
  EXPECT_EQ(list_selectable_count(), 3);
}

// Rows "A", separator, "B", "C", disabled "D"; the selection rules step over the gaps.
void build_gappy_list() {
  list_begin(-1, "", 0, 0, 200, 200, list_frame_bevel_last_set);
  list_add('A', "A.a");
  list_add(-1, "----");
  list_add('B', "B.b");
  list_add('C', "C.c");
  list_add('D', "D.d");
  list_disable_key('D');
}

// The selection is stored before each step. Start is the index the step falls back to when it
// finds nothing.
struct StepCase {
  const char* what;
  int selection;
  int start;
  bool forward;
  int expected;
};

// From 0 down, row 1 is a separator, so 2. From 3 down, row 4 is disabled and is last, so the
// start 2 is returned. Up from 0 returns 0 even with start 3, while up from 2 skips the separator
// to 0.
TEST(MenuListSelection, ArrowStepsSkipGapsAndFallBackToStart) {
  const StepCase cases[] = {
      {"down over the separator", 0, 0, true, 2},
      {"down to the next row", 2, 0, true, 3},
      {"down past the disabled last row goes back to start", 3, 2, true, 2},
      {"up over the separator", 2, 2, false, 0},
      {"up from the top stays", 0, 3, false, 0},
      {"up from the last row", 3, 0, false, 2},
  };
  build_gappy_list();
  for (const StepCase& c : cases) {
    MenuList.header.selection = c.selection;
    int got = c.forward ? list_step_forward(c.start) : list_step_back(c.start);
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

// Unlike a step up from row 0, a step up from row 1 finds only a separator above, so it returns
// the start 2, not the current row 1.
TEST(MenuListSelection, UpBelowALeadingSeparatorGoesBackToStart) {
  list_begin(-1, "", 0, 0, 200, 200, list_frame_bevel_last_set);
  list_add(-1, "Heading");
  list_add('A', "A.a");
  list_add('B', "B.b");
  MenuList.header.selection = 1;
  EXPECT_EQ(list_step_back(2), 2);
}

// Forward from row 2 stops at the selectable limit of 3 and returns the current row 2, not the
// start 0, so the hot spots cannot be reached with the down key. Key 'Y' still matches hot spot
// index 4.
TEST(MenuListSelection, SelectableLimitStopsTheDownKey) {
  list_begin(-1, "", 0, 0, 200, 200, list_frame_hotspots);
  list_add('A', "A.a");
  list_add('B', "B.b");
  list_add('C', "C.c");
  list_end_selectable();
  list_add_hotspot('X', 10, 10, 20, 20);
  list_add_hotspot('Y', 40, 10, 20, 20);
  MenuList.header.selection = 2;
  EXPECT_EQ(list_step_forward(0), 2);
  EXPECT_EQ(list_match_key('Y'), 4);
}

// Indices 0..2 form the row at y 10 and 3..5 the row at y 40, with 'z' as index 6 at y 100. A
// direction with no entry returns the current one: right from 2 gives 2, and left or up from 0
// gives 0.
TEST(MenuListSelection, NearestEntryInAGrid) {
  // A 3 x 2 grid of hot spots plus one wide entry on a row of its own. Up takes
  // the first entry of the nearest row above unless a later one is strictly nearer in y.
  list_begin(-1, "", 0, 0, 400, 400, list_frame_hotspots);
  // The columns are 50 apart and each spot is 40 wide, so neighbours never overlap.
  const int xs[] = {10, 60, 110};
  for (int row = 0; row < 2; ++row)
    for (int col = 0; col < 3; ++col) list_add_hotspot('a' + row * 3 + col, xs[col], 10 + 30 * row, 40, 20);
  list_add_hotspot('z', 10, 100, 150, 20);
  struct {
    int from;
    ListDirection direction;
    int expected;
  } cases[] = {
      {0, list_dir_right, 1}, {1, list_dir_right, 2}, {2, list_dir_right, 2}, {2, list_dir_left, 1},
      {0, list_dir_left, 0},  {1, list_dir_down, 4},  {4, list_dir_up, 0},    {4, list_dir_down, 6},
      {6, list_dir_up, 3},    {0, list_dir_up, 0},
  };
  for (const auto& c : cases) {
    MenuList.header.selection = c.from;
    EXPECT_EQ(list_nearest_entry(c.direction), c.expected) << "from " << c.from << " dir " << c.direction;
  }
}

// With upper-case keys, 'b' folds to 'B' and matches row 1. After list_keep_case no folding
// happens and nothing matches. A list holding the lower-case key 'a' also stops folding, so 'b'
// stays 'b'. Codes beyond ASCII, such as 1072, pass unchanged.
TEST(MenuListSelection, KeysFoldToUpperCaseUnlessTheListIsLowerCase) {
  list_begin(-1, "", 0, 0, 200, 200, list_frame_bevel_last_set);
  list_add('A', "A.Apple");
  list_add('B', "B.Bread");
  EXPECT_EQ(list_match_key(list_fold_key('b')), 1);
  list_keep_case();
  EXPECT_EQ(list_match_key(list_fold_key('b')), -1);
  list_begin(-1, "", 0, 0, 200, 200, list_frame_bevel_last_set);
  list_add('a', "a.apple");
  list_add('B', "B.Bread");
  EXPECT_EQ(list_fold_key('b'), 'b');
  EXPECT_EQ(list_match_key(list_fold_key('a')), 0);
  EXPECT_EQ(list_fold_key(1072), 1072);
}

// Key 0 matches nothing even though row 0 has key 0, so a plain row can never be chosen by a key.
// The same holds for -2.
TEST(MenuListSelection, KeyZeroAndTicksChooseNothing) {
  list_begin(-1, "", 0, 0, 200, 200, list_frame_bevel_last_set);
  list_add(0, "a plain row");
  EXPECT_EQ(list_match_key(0), -1);
  EXPECT_EQ(list_match_key(-2), -1);
}

// The frame spans x 100 to 300. A row's band runs from one past its x, at 109, up to 289, ending
// 10 short of the right edge. The row at y 141 owns that y itself.
TEST(MenuListSelection, HitTestOfRowsAndHotSpots) {
  list_begin(-1, "", 100, 100, 200, 200, list_frame_bevel_last_set);
  list_add('A', "A.a");
  list_add('B', "B.b");
  MenuList.entries[0].x = 108;
  MenuList.entries[0].y = 129;
  MenuList.entries[1].x = 108;
  MenuList.entries[1].y = 141;
  EXPECT_EQ(list_hit_test_at(150, 130), 0);
  EXPECT_EQ(list_hit_test_at(150, 141), 1);
  EXPECT_EQ(list_hit_test_at(108, 130), -1);  // the band starts after the entry's x
  EXPECT_EQ(list_hit_test_at(289, 130), 0);
  EXPECT_EQ(list_hit_test_at(290, 130), -1);  // 10 short of the right edge
  EXPECT_EQ(list_hit_test_at(150, 170), -1);

  // For a hot spot at 10,10 of size 20, x counts from 10 to 29, but y 10 misses while y 11 and 29
  // hit. The row added with list_add has no rectangle, and 0,0 hits nothing.
  list_begin(-1, "", 0, 0, 800, 600, list_frame_hotspots);
  list_add_hotspot('X', 10, 10, 20, 20);
  list_add('Y', "Y.not a rectangle");
  EXPECT_EQ(list_hit_test_at(10, 11), 0);
  EXPECT_EQ(list_hit_test_at(29, 29), 0);
  EXPECT_EQ(list_hit_test_at(30, 20), -1);
  EXPECT_EQ(list_hit_test_at(15, 10), -1);
  EXPECT_EQ(list_hit_test_at(0, 0), -1);
}

}  // namespace
