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

uint32_t little_32(const std::string& b, std::size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<std::size_t>(i)]);
  return v;
}
void put_little_32(std::string& b, std::size_t at, uint32_t v) {
  for (std::size_t i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

// Where each Ogg page begins, and where the file ends.
std::vector<std::size_t> ogg_page_starts(const std::string& b) {
  std::vector<std::size_t> starts;
  std::size_t at = 0;
  while (at < b.size()) {
    starts.push_back(at);
    const std::size_t segments = static_cast<uint8_t>(b[at + 26]);
    at += 27 + segments;
    for (std::size_t i = 0; i < segments; ++i) at += static_cast<uint8_t>(b[starts.back() + 27 + i]);
  }
  starts.push_back(at);
  return starts;
}

// A changed page gets its check sum anew, bit by bit as the format defines it.
void seal_ogg_page(std::string& b, std::size_t from, std::size_t to) {
  put_little_32(b, from + 22, 0);
  uint32_t sum = 0;
  for (std::size_t i = from; i < to; ++i) {
    sum ^= static_cast<uint32_t>(static_cast<uint8_t>(b[i])) << 24;
    for (int bit = 0; bit < 8; ++bit) sum = (sum & 0x80000000u) ? (sum << 1) ^ 0x04C11DB7u : sum << 1;
  }
  put_little_32(b, from + 22, sum);
}

// A second stream, of another serial number, after the first has ended.
std::string chained_with_a_second_stream(const std::string& whole) {
  std::string second = whole;
  const std::vector<std::size_t> starts = ogg_page_starts(second);
  for (std::size_t p = 0; p + 1 < starts.size(); ++p) {
    put_little_32(second, starts[p] + 14, little_32(second, starts[p] + 14) + 1);
    seal_ogg_page(second, starts[p], starts[p + 1]);
  }
  return whole + second;
}

// The stream's last page without the mark that it is the last.
std::string last_page_unmarked(const std::string& whole) {
  std::string b = whole;
  const std::vector<std::size_t> starts = ogg_page_starts(b);
  const std::size_t last = starts[starts.size() - 2];
  b[last + 5] = static_cast<char>(b[last + 5] & ~0x04);
  seal_ogg_page(b, last, starts.back());
  return b;
}

// A page of the stream again after its last page.
std::string page_after_the_end(const std::string& whole) {
  const std::vector<std::size_t> starts = ogg_page_starts(whole);
  return whole + whole.substr(starts[1], starts[2] - starts[1]);
}

// The format chunk cut to 14 bytes, the wave format of old without its bits
// per sample; the mixer's reader reads them from past the chunk and refuses.
std::string format_chunk_of_14(const std::string& whole) {
  std::string b = whole;
  constexpr std::size_t format = 12, kept = 14;
  EXPECT_EQ(b.compare(format, 4, "fmt "), 0);
  const uint32_t length = little_32(b, format + 4);
  b.erase(format + 8 + kept, length - kept);
  put_little_32(b, format + 4, kept);
  put_little_32(b, 4, static_cast<uint32_t>(b.size() - 8));
  return b;
}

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
    // Forms the mixer plays: streams one after another, and a last page
    // without its mark; a page after the end it does not.
    {"OggChained", "axework.ogg", chained_with_a_second_stream, true},
    {"OggLastPageUnmarked", "axework.ogg", last_page_unmarked, true},
    {"OggPageAfterTheEnd", "axework.ogg", page_after_the_end, false},
    {"WaveFormatChunkOf14", "crack.wav", format_chunk_of_14, false},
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
// not named damaged: the loader tells "FAILED TO LOAD" on its status line,
// and the sound gets no slot and no line on stderr.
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
