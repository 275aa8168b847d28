// A sound file is checked whole in its own form at start-up, without decoding
// it: every sound the game ships is accepted, and a cut, overwritten or
// changed one is named on stderr and left without a slot, the game going on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "screen/audio.h"
#include "support/file_damage.h"
#include "support/harness.h"
#include "support/recording_mixer.h"

namespace fs = std::filesystem;
namespace rm = recording_mixer;

namespace {

using harness::as_it_is;
using harness::cut_in_half;
using harness::FileDamage;
using harness::one_byte_changed;
using harness::same_size_garbage;

std::string game_sound(const std::string& file) { return harness::text_of(harness::game_file("audio/" + file)); }

const FileDamage sound_damages[] = {
    {"WaveWhole", "crack.wav", as_it_is, true},
    {"OggWhole", "axework.ogg", as_it_is, true},
    {"WaveCutInHalf", "crack.wav", cut_in_half, false},
    {"OggCutInHalf", "axework.ogg", cut_in_half, false},
    {"WaveSameSizeGarbage", "crack.wav", same_size_garbage, false},
    {"OggSameSizeGarbage", "axework.ogg", same_size_garbage, false},
    // Wave samples are any bytes, as the font's are: a changed one still plays.
    {"WaveSampleChanged", "crack.wav", one_byte_changed, true},
    // Every Ogg page carries a check sum of its own.
    {"OggByteChanged", "axework.ogg", one_byte_changed, false},
};

class SoundFiles : public ::testing::TestWithParam<FileDamage> {
 protected:
  void SetUp() override {
    rm::install();
    sound_on = 1;
    music_on = 1;
  }
  void TearDown() override {
    stop_music();
    rm::uninstall();
  }
  harness::FreshGame game_;
};

int slots_named(const char* name) {
  int n = 0;
  for (const SoundSlot& slot : sound_table) n += std::strcmp(slot.name, name) == 0;
  return n;
}

// Loaded at start-up as a fixed sound and as a file of the list: a damaged one
// is named on stderr each time and gets no slot; a sound one gets both.
TEST_P(SoundFiles, AreTakenOrNamedAtStartUp) {
  const FileDamage& d = GetParam();
  const std::string path = std::string("audio/") + d.file;
  fs::create_directories("audio");
  harness::write_file(path, d.apply(game_sound(d.file)));
  EXPECT_EQ(sound_file_fault(path.c_str()) == nullptr, d.accepted) << sound_file_fault(path.c_str());
  testing::internal::CaptureStderr();
  load_named_sound("kling", d.file);
  load_sound_file(d.file);
  const std::string told = testing::internal::GetCapturedStderr();
  const std::string named = "the game file " + path + " is damaged (";
  EXPECT_EQ(slots_named("KLING"), d.accepted ? 1 : 0);
  if (d.accepted) {
    EXPECT_EQ(told, "");
  } else {
    std::size_t first = told.find(named);
    ASSERT_NE(first, std::string::npos) << told;
    EXPECT_NE(told.find(named, first + 1), std::string::npos) << "named at each load: " << told;
  }
}

// The music is streamed while it plays; a damaged piece is named and left
// silent before it starts.
TEST_P(SoundFiles, MusicIsPlayedOrNamed) {
  const FileDamage& d = GetParam();
  fs::create_directories("audio");
  harness::write_file("audio/intro.ogg", d.apply(game_sound(d.file)));
  testing::internal::CaptureStderr();
  play_music("intro.ogg", 1);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_EQ(music_started, d.accepted ? 1 : 0);
  EXPECT_EQ(told.find("the game file audio/intro.ogg is damaged") != std::string::npos, !d.accepted) << told;
}

INSTANTIATE_TEST_SUITE_P(Damages, SoundFiles, ::testing::ValuesIn(sound_damages), harness::file_damage_name);

// Every sound and piece of music the build makes is whole; a missing one is
// not damaged and keeps the Parts' handling (its status line, no stderr line).
TEST(GameSounds, EveryShippedSoundIsWholeAndAMissingOneIsNotNamedDamaged) {
  harness::FreshGame game;
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(harness::game_file("audio"))) {
    std::string path = entry.path().string();
    EXPECT_EQ(sound_file_fault(path.c_str()), nullptr) << path << ": " << sound_file_fault(path.c_str());
    ++checked;
  }
  EXPECT_GT(checked, 0);
  rm::install();
  sound_on = 1;
  testing::internal::CaptureStderr();
  load_named_sound("kling", "kling.wav");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(slots_named("KLING"), 0);
  rm::uninstall();
}

}  // namespace
