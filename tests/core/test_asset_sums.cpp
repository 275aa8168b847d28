// The binary game files read at start-up and at entry. The font and the
// palette fit any bytes, so the build writes their sums beside them and
// start-up holds them to it: a damaged one ends the program by name. The
// pictures are checked by decoding them: a damaged texture ends start-up, a
// damaged sheet of the map refuses entry by name.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/asset_sums.h"
#include "core/character_files.h"
#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/startup.h"
#include "screen/draw.h"
#include "screen/messages.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "support/file_damage.h"
#include "support/harness.h"

namespace fs = std::filesystem;

namespace {

using harness::as_it_is;
using harness::cut_in_half;
using harness::FileDamage;
using harness::one_byte_changed;
using harness::same_size_garbage;

std::string bytes_of(const std::string& path) { return harness::text_of(path); }

const FileDamage summed_damages[] = {
    {"FontWhole", "TARNVELD.FNT", as_it_is, true},
    {"FontSameSizeGarbage", "TARNVELD.FNT", same_size_garbage, false},
    {"FontCut", "TARNVELD.FNT", cut_in_half, false},
    {"FontOneByteChanged", "TARNVELD.FNT", one_byte_changed, false},
    {"PaletteWhole", "palette.nfo", as_it_is, true},
    {"PaletteSameSizeGarbage", "palette.nfo", same_size_garbage, false},
    {"PaletteCut", "palette.nfo", cut_in_half, false},
    {"PaletteOneByteChanged", "palette.nfo", one_byte_changed, false},
};

class SummedFiles : public ::testing::TestWithParam<FileDamage> {
 protected:
  void SetUp() override {
    for (const char* name : {"TARNVELD.FNT", "palette.nfo", asset_sums_file}) harness::copy_game_file(name);
  }
  harness::FreshGame game_;
};

// Named by the check, and start-up ends on it with a line on stderr; a whole
// file lets start-up go on.
TEST_P(SummedFiles, AreHeldToTheSumsTheBuildWrote) {
  const FileDamage& d = GetParam();
  harness::write_file(d.file, d.apply(bytes_of(d.file)));
  char why[200] = "";
  const char* damaged = damaged_summed_file(why, sizeof why);
  if (d.accepted) {
    EXPECT_EQ(damaged, nullptr) << why;
    end_on_damaged_start_up_files();
    return;
  }
  ASSERT_NE(damaged, nullptr);
  EXPECT_STREQ(damaged, d.file);
  const std::string named = std::string("The game file ") + d.file + " is damaged (";
  EXPECT_EQ(std::string(why).rfind(named, 0), 0u) << why;
  EXPECT_EXIT(end_on_damaged_start_up_files(), ::testing::ExitedWithCode(1),
              std::string("Tarnveld: The game file ") + d.file + " is damaged \\(");
}

INSTANTIATE_TEST_SUITE_P(Damages, SummedFiles, ::testing::ValuesIn(summed_damages), harness::file_damage_name);

// A game directory without the list (laid out by hand) is read as it is: a
// short font fills the glyphs it covers and nothing is refused; with the
// list, a missing file is left to its reader too.
TEST(SummedFilesWithoutTheirSums, AreTakenAsTheyAreAndAMissingFileIsNotDamaged) {
  harness::FreshGame game;
  harness::copy_game_file("TARNVELD.FNT");
  harness::copy_game_file("palette.nfo");
  harness::write_file("TARNVELD.FNT", cut_in_half(bytes_of("TARNVELD.FNT")));
  harness::write_file("palette.nfo", same_size_garbage(bytes_of("palette.nfo")));
  char why[200] = "";
  EXPECT_EQ(damaged_summed_file(why, sizeof why), nullptr) << why;
  harness::copy_game_file(asset_sums_file);
  fs::remove("TARNVELD.FNT");
  fs::remove("palette.nfo");
  EXPECT_EQ(damaged_summed_file(why, sizeof why), nullptr) << why;
}

// The list holds each summed file by its name and size; a damaged list is
// itself named, since it can vouch for nothing.
TEST(SumsList, TheBuildListsTheFontAndThePaletteAndADamagedListIsNamed) {
  harness::FreshGame game;
  harness::copy_game_file(asset_sums_file);
  const std::string list = bytes_of(asset_sums_file);
  EXPECT_NE(list.find("TARNVELD.FNT 20480 "), std::string::npos) << list;
  EXPECT_NE(list.find("palette.nfo 3072 "), std::string::npos) << list;
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"cut inside its first line", list.substr(0, 16)},
      {"garbage", same_size_garbage(list)},
      {"a line without its sum", "TARNVELD.FNT 20480\n"},
  };
  for (const Case& c : cases) {
    harness::write_file(asset_sums_file, c.bytes);
    char why[200] = "";
    const char* damaged = damaged_summed_file(why, sizeof why);
    EXPECT_NE(damaged, nullptr) << c.what;
    EXPECT_EQ(std::string(why).rfind("The game file asset_sums.txt is damaged (", 0), 0u) << c.what << ": " << why;
  }
}

// A list saved with a byte-order mark (as some editors save text) is read
// past it: the font's line still names the font, and a font of other bytes is
// still refused.
TEST(SumsList, ReadPastAByteOrderMarkStillHoldsTheFontToIt) {
  harness::FreshGame game;
  for (const char* name : {"TARNVELD.FNT", "palette.nfo", asset_sums_file}) harness::copy_game_file(name);
  harness::write_file(asset_sums_file, std::string(byte_order_mark) + bytes_of(asset_sums_file));
  char why[200] = "";
  EXPECT_EQ(damaged_summed_file(why, sizeof why), nullptr) << why;
  harness::write_file("TARNVELD.FNT", one_byte_changed(bytes_of("TARNVELD.FNT")));
  EXPECT_STREQ(damaged_summed_file(why, sizeof why), "TARNVELD.FNT") << why;
}

// The whole program: a garbage font ends start-up before the title, with the
// file named on stderr (the font cannot draw the message).
TEST(StartUpWithADamagedFont, EndsNamingTheFont) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  harness::FreshGame game;
  for (const char* name : {"truegfx", "TARNVELD.FNT", "palette.nfo", "trvicon.bmp", asset_sums_file})
    harness::copy_game_file(name);
  harness::write_file("TARNVELD.FNT", same_size_garbage(bytes_of("TARNVELD.FNT")));
  EXPECT_EXIT(start_up(), ::testing::ExitedWithCode(1),
              "Tarnveld: The game file TARNVELD.FNT is damaged \\(its bytes are not the game's own\\)");
}

// The textures of every window: a missing one leaves its area bare, as its
// reader does; one that is there and does not decode ends start-up by name.
TEST(InterfaceTextures, ADamagedOneEndsStartUpByNameAMissingOneDoesNot) {
  ::testing::FLAGS_gtest_death_test_style = "threadsafe";
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  for (const char* name : {"truegfx", "TARNVELD.FNT", "palette.nfo"}) harness::copy_game_file(name);
  fs::remove("truegfx/texture_kivi.png");
  graphics_initialised = 0;
  init_graphics(0);
  EXPECT_EQ(damaged_interface_texture(), nullptr);
  end_on_damaged_start_up_files();

  harness::write_file("truegfx/texture_kivi.png",
                      cut_in_half(bytes_of(harness::game_file("truegfx/texture_kivi.png"))));
  graphics_initialised = 0;
  init_graphics(0);
  EXPECT_STREQ(damaged_interface_texture(), "truegfx/texture_kivi.png");
  harness::type_ahead(SDLK_SPACE, ' ');  // the message waits on the screen for a key
  EXPECT_EXIT(end_on_damaged_start_up_files(), ::testing::ExitedWithCode(1),
              "Tarnveld: The game file truegfx/texture_kivi.png is damaged \\(it does not decode as a picture\\)");
  harness::clear_events();
  screen_surface = nullptr;
}

const FileDamage sheet_damages[] = {
    {"TilesWhole", "truegfx/tile.png", as_it_is, true},
    {"TilesCut", "truegfx/tile.png", cut_in_half, false},
    {"TilesSameSizeGarbage", "truegfx/tile.png", same_size_garbage, false},
    {"AvatarsCut", "truegfx/bigavatar.png", cut_in_half, false},
    {"SpritesSameSizeGarbage", "truegfx/bigsprite.png", same_size_garbage, false},
};

class MapSheets : public ::testing::TestWithParam<FileDamage> {
 protected:
  void SetUp() override { free_sheets(); }
  void TearDown() override { free_sheets(); }
  harness::FreshGame game_;
  harness::RecordedWaits waits_;
};

// Asked for at start-up and decoded at entry: a sheet that does not decode is
// named in the message window, and the character stays out of the world.
TEST_P(MapSheets, AreDecodedAtEntryOrNamed) {
  const FileDamage& d = GetParam();
  ASSERT_TRUE(harness::write_enterable_fixture());
  harness::write_file(d.file, d.apply(bytes_of(d.file)));
  load_sprites();
  message_buffer[0] = '\0';
  const int entered = enter_world();
  const std::string named = std::string("The game file ") + d.file + " is damaged (it does not decode as a picture)";
  if (d.accepted) {
    EXPECT_EQ(entered, 0) << message_buffer;
    EXPECT_EQ(std::strstr(message_buffer, "is damaged"), nullptr) << message_buffer;
  } else {
    EXPECT_EQ(entered, game_save_refused);
    EXPECT_NE(std::strstr(message_buffer, named.c_str()), nullptr) << message_buffer;
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, MapSheets, ::testing::ValuesIn(sheet_damages), harness::file_damage_name);

}  // namespace
