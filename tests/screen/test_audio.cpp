// The sound table, effects, ambient loops and music through a recording mixer,
// and a headless start on SDL's dummy audio driver.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/player_record.h"
#include "screen/audio.h"
#include "screen/mixer.h"
#include "screen/sky_and_date.h"
#include "support/creature_turn_fixture.h"
#include "support/file_damage.h"
#include "support/harness.h"
#include "support/recording_mixer.h"
#include "support/scripted_random.h"

namespace fs = std::filesystem;
namespace rm = recording_mixer;

namespace {

const char* const fixed_files[] = {"kling.wav",
                                   "lake.ogg",
                                   "bark.wav",
                                   "wolf.wav",
                                   "wolf2.wav",
                                   "owl.wav",
                                   "owl2.wav",
                                   "swing.wav",
                                   "fire.wav",
                                   "snarl.wav",
                                   "growl.wav",
                                   "growl2.wav",
                                   "growl3.wav",
                                   "roar.wav",
                                   "roar2.wav",
                                   "dig.ogg",
                                   "burp.wav",
                                   "axework.ogg",
                                   "fall.wav",
                                   "guffaw1.wav",
                                   "guffaw2.wav",
                                   "bawl.wav",
                                   "fleshwork.ogg",
                                   "snuffle.wav",
                                   "grunt.wav",
                                   "grunt2.wav",
                                   "grunt3.wav",
                                   "whimper.wav",
                                   "snort.wav",
                                   "snort2.wav",
                                   "bird_varis.wav",
                                   "bird_varis2.wav",
                                   "bird_kapytikka.wav",
                                   "bird_harakka.wav",
                                   "bird_harakka2.wav",
                                   "bird_keltasirkku.wav",
                                   "bird_leppalintu.wav",
                                   "bird_leppalintu2.wav",
                                   "bird_peippo.wav",
                                   "bird_peippo2.wav",
                                   "bird_satakieli2.wav",
                                   "splash.wav",
                                   "watersound.wav",
                                   "harr.wav",
                                   "faderun.wav",
                                   "walk.wav",
                                   "walkinside.wav",
                                   "run.wav",
                                   "crawl.wav",
                                   "thump.wav",
                                   "crack.wav",
                                   "breeze.ogg",
                                   "rain.ogg",
                                   "ambience.ogg",
                                   "windfly.ogg",
                                   "windfly2.ogg",
                                   "death.wav",
                                   "ritual.ogg",
                                   "ritual2.ogg",
                                   "ritual3.ogg"};

void write_bytes(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// The first bytes of a WAV file, up to its first chunk's name.
const std::string wav_header("RIFF\x24\0\0\0WAVEfmt ", 16);

std::string game_sound(const char* file) { return harness::text_of(harness::game_file(std::string("audio/") + file)); }

// A whole sound of its kind (the game's smallest of each); the recording
// mixer decodes it.
void touch(const std::string& path) {
  static const std::string whole_wav = game_sound("crack.wav");
  static const std::string whole_ogg = game_sound("axework.ogg");
  const bool ogg = path.size() > 4 && path.compare(path.size() - 4, 4, ".ogg") == 0;
  write_bytes(path, ogg ? whole_ogg : whole_wav);
}

int slots_named(const char* name) {
  int n = 0;
  for (const SoundSlot& slot : sound_table) n += std::strcmp(slot.name, name) == 0;
  return n;
}

// The raw draws that make random_below(n) give v: a first draw, then v.
harness::Draws draws_giving(int n, int v) { return harness::draws_giving({{v, n}}); }

class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    rm::install();
    for (const char* file : fixed_files) touch(std::string("audio/") + file);
    touch("audio/meow.wav");
    touch("audio/drop-heavy.stone.wav");
  }
  void TearDown() override {
    stop_music();
    rm::uninstall();
  }
  // Loads the table and forgets the calls loading made.
  void load() {
    load_sound_table();
    rm::calls.clear();
  }

  harness::FreshGame game_;
};

TEST_F(AudioTest, TableHoldsTheFixedSoundsInOrderThenEveryFileByItsName) {
  load_sound_table();
  EXPECT_STREQ(sound_table[0].name, "KLING");
  EXPECT_STREQ(sound_table[2].name, "DOG BARK");
  EXPECT_STREQ(sound_table[4].name, "HOWL");
  EXPECT_STREQ(sound_table[61].name, "MANAUS");
  EXPECT_EQ(slots_named("HOWL"), 2);
  EXPECT_EQ(slots_named("SATAKIELI"), 2);
  EXPECT_EQ(slots_named("BURP"), 3);  // two fixed slots and the file's own
  EXPECT_EQ(slots_named("WOLF"), 1);
  EXPECT_EQ(slots_named("WOLF2"), 1);
  EXPECT_EQ(slots_named("MEOW"), 1);
  EXPECT_EQ(slots_named("DROP"), 1);  // cut at the first "." and then the first "-"
  EXPECT_EQ(slots_named("RITUAL3"), 1);
  // 62 fixed loads, then 50 wav files and 12 ogg files under their own names
  int used = 0;
  for (const SoundSlot& slot : sound_table) used += slot.name[0] != 0;
  EXPECT_EQ(used, 62 + 50 + 12);
  EXPECT_TRUE(rm::decoded.empty()) << "sounds are decoded when first played";
  // A second call leaves the table as it is.
  rm::calls.clear();
  load_sound_table();
  EXPECT_TRUE(rm::calls.empty());
}

// A file that is missing, is no sound or is not whole is found at start-up and
// gets no slot; one whole in its form that still does not decode gives up its
// slot when it first fails to.
TEST_F(AudioTest, MissingOrDamagedFilesLeaveTheirSlotsFreeAndTheGameGoesOn) {
  struct Case {
    const char* what;
    bool present;
    std::string bytes;
    int howl_slots_at_start;
  } cases[] = {
      {"missing", false, "", 1},    {"empty", true, "", 1},
      {"short", true, "RIFF", 1},   {"no sound", true, "Just some words, no sound at all.", 1},
      {"cut", true, wav_header, 1}, {"damaged inside", true, game_sound("crack.wav"), 2},
  };
  for (const Case& c : cases) {
    rm::install();
    if (c.present) {
      write_bytes("audio/wolf2.wav", c.bytes);
    } else {
      fs::remove("audio/wolf2.wav");
    }
    rm::missing_files = {"audio/wolf2.wav"};  // the mixer cannot decode it
    sound_table_built = 0;
    harness::RecordedWaits waits;
    load_sound_table();
    EXPECT_EQ(slots_named("HOWL"), c.howl_slots_at_start) << c.what;
    EXPECT_EQ(slots_named("WOLF2"), c.howl_slots_at_start - 1) << c.what;
    EXPECT_EQ(waits.count(), 0) << c.what;
    EXPECT_EQ(sound_table_built, 1) << c.what;
    // Whichever variant is drawn, a howl that sounds is the whole wolf.wav.
    for (int tries = 0; tries < 3; ++tries) {
      harness::ScriptedRandom script(slots_named("HOWL") > 1 ? draws_giving(2, 1) : std::vector<int>{});
      rm::calls.clear();
      play_sound("howl", 0);
      const std::vector<std::string> played = rm::calls_starting("play");
      if (!played.empty()) {
        EXPECT_EQ(played, std::vector<std::string>{"play 3 audio/wolf.wav 0"}) << c.what;
      }
    }
    EXPECT_EQ(slots_named("HOWL"), 1) << c.what;
    EXPECT_EQ(slots_named("WOLF2"), c.what == std::string("damaged inside") ? 1 : 0) << c.what;
    EXPECT_EQ(rm::decoded, (std::vector<std::string>{"audio/wolf.wav volume 64"})) << c.what;
  }
}

// Each file is decoded the first time one of its names plays, once for all of
// them, and given the table's volume; sounds never played are never decoded.
TEST_F(AudioTest, SoundsAreDecodedWhenFirstPlayedOnceAFile) {
  load();
  struct Case {
    const char* name;
    harness::Draws draws;
    std::vector<std::string> decoded_after;
  } cases[] = {
      {"howl", draws_giving(2, 0), {"audio/wolf.wav volume 64"}},
      {"Wolf", {}, {"audio/wolf.wav volume 64"}},  // the file list's slot of the same file
      {"howl", draws_giving(2, 0), {"audio/wolf.wav volume 64"}},
      {"dog bark", {}, {"audio/wolf.wav volume 64", "audio/bark.wav volume 64"}},
      {"wolf2", {}, {"audio/wolf.wav volume 64", "audio/bark.wav volume 64", "audio/wolf2.wav volume 64"}},
      {"howl",
       draws_giving(2, 1),
       {"audio/wolf.wav volume 64", "audio/bark.wav volume 64", "audio/wolf2.wav volume 64"}},
  };
  for (const Case& c : cases) {
    harness::ScriptedRandom script(c.draws);
    rm::calls.clear();
    play_sound(c.name, 0);
    EXPECT_EQ(rm::calls_starting("play").size(), 1u) << c.name;
    EXPECT_EQ(rm::decoded, c.decoded_after) << c.name;
  }
}

TEST_F(AudioTest, LongAndExcessFileNamesStayBounded) {
  std::string long_name(180, 'k');
  touch("audio/" + long_name + ".wav");
  for (int i = 0; i < 120; ++i) touch("audio/extra" + std::to_string(100 + i) + ".ogg");
  load_sound_table();
  EXPECT_EQ(slots_named(std::string(sound_name_max, 'K').c_str()), 1);
  for (const SoundSlot& slot : sound_table) EXPECT_NE(slot.name[0], 0);
  EXPECT_EQ(slots_named("EXTRA219"), 0);  // past the 200th slot nothing loads
}

TEST_F(AudioTest, NamesChooseAVariantAtRandomInUpperCase) {
  load();
  struct Case {
    const char* name;
    harness::Draws draws;
    const char* played;
  } cases[] = {
      {"howl", draws_giving(2, 0), "play 3 audio/wolf.wav 0"},
      {"howl", draws_giving(2, 1), "play 3 audio/wolf2.wav 0"},
      {"HoWl", draws_giving(2, 1), "play 3 audio/wolf2.wav 0"},
      {"Wolf", {}, "play 3 audio/wolf.wav 0"},
      // The three fixed grunts, and "grunt.wav" once more under its own name.
      {"grunt", draws_giving(4, 2), "play 3 audio/grunt3.wav 0"},
      {"dog bark", {}, "play 3 audio/bark.wav 0"},
      {"satakieli", draws_giving(2, 1), "play 3 audio/bird_satakieli2.wav 0"},
  };
  for (const Case& c : cases) {
    rm::calls.clear();
    harness::ScriptedRandom script(c.draws);
    play_sound(c.name, 0);
    EXPECT_EQ(rm::calls_starting("play"), std::vector<std::string>{c.played}) << c.name;
    EXPECT_EQ(script.left(), 0) << c.name;
  }
}

TEST_F(AudioTest, NothingPlaysForEmptyUnknownOrSilencedNames) {
  load();
  next_sound_channel = 2, next_sound_distance = 100, next_sound_angle = 45;
  play_sound("", 0);
  play_sound(nullptr, 0);
  play_sound("no such sound", 0);
  EXPECT_TRUE(rm::calls.empty());
  // The place set for the next sound waits for one that plays.
  EXPECT_EQ(next_sound_channel, 2);
  EXPECT_EQ(next_sound_distance, 100);
  sound_on = 0;
  play_sound("kling", 0);
  EXPECT_TRUE(rm::calls.empty());
}

TEST_F(AudioTest, EffectsTakeTheHighestFreeChannelOrTheOneAsked) {
  load();
  struct Case {
    std::vector<int> busy;
    int asked;
    std::vector<std::string> expected;
  } cases[] = {
      {{}, -1, {"position 3 0 0", "play 3 audio/kling.wav 0"}},
      {{3}, -1, {"position 2 0 0", "play 2 audio/kling.wav 0"}},
      {{0, 2}, -1, {"position 3 0 0", "play 3 audio/kling.wav 0"}},
      {{1, 2, 3}, -1, {"position 0 0 0", "play 0 audio/kling.wav 0"}},
      {{0, 1, 2, 3}, -1, {"fade 0 500", "position 0 0 0", "play 0 audio/kling.wav 0"}},
      {{}, 5, {"position 5 0 0", "play 5 audio/kling.wav 0"}},
      {{6}, 6, {"position 6 0 0", "play 6 audio/kling.wav 0"}},
      {{}, 7, {"fade 7 100", "position 7 0 0", "play 7 audio/kling.wav 0"}},
      {{}, 1, {"fade 1 100", "position 1 0 0", "play 1 audio/kling.wav 0"}},
  };
  for (const Case& c : cases) {
    rm::calls.clear();
    for (bool& busy : rm::channel_busy) busy = false;
    for (int channel : c.busy) rm::channel_busy[channel] = true;
    next_sound_channel = c.asked;
    play_sound("kling", 0);
    EXPECT_EQ(rm::calls, c.expected) << "asked " << c.asked;
    EXPECT_EQ(next_sound_channel, -1);
  }
}

TEST_F(AudioTest, DeathFadesEveryChannelAndThePlaceIsUsedOnce) {
  load();
  next_sound_distance = 300;  // only the low 8 bits reach the mixer
  next_sound_angle = 270;
  play_sound("death", 0);
  EXPECT_EQ(rm::calls, (std::vector<std::string>{"fade -1 500", "position 3 270 44", "play 3 audio/death.wav 0"}));
  EXPECT_EQ(next_sound_distance, 0);
  EXPECT_EQ(next_sound_angle, 0);
  rm::calls.clear();
  play_sound("kling", -1);
  EXPECT_EQ(rm::calls, (std::vector<std::string>{"position 3 0 0", "play 3 audio/kling.wav -1"}));
}

TEST_F(AudioTest, SoundPositionFollowsDistanceAndBearing) {
  player_x = 100, player_y = 100, facing = 2;  // facing north
  struct Case {
    int x, y, distance, angle;
  } cases[] = {
      {101, 100, 40, 90},                        // one step: 6 raised to the nearest
      {100, 95, 40, 0},                          // 30 raised to the nearest
      {103, 104, 42, 144},                       // 2 x (9 + 12)
      {110, 100, 60, 90},  {150, 100, 250, 90},  // fifty steps: held at the farthest
      {100, 101, 40, 181},                       // due south reads one degree past
      {99, 100, 40, 271},                        // due west likewise
      {0, 7, 0, 0},                              // no place: centred, full volume
  };
  for (const Case& c : cases) {
    set_sound_position(c.x, c.y);
    EXPECT_EQ(next_sound_distance, c.distance) << c.x << "," << c.y;
    EXPECT_EQ(next_sound_angle, c.angle) << c.x << "," << c.y;
  }
}

TEST(RelativeBearing, TurnsWithTheFacing) {
  player_x = 50, player_y = 50;
  struct Case {
    int x, y, facing, bearing;
  } cases[] = {
      {50, 49, 2, 0}, {50, 49, 4, 90}, {50, 49, 0, 270}, {50, 51, 2, 181}, {51, 50, 0, 0},
      {49, 49, 3, 0}, {51, 51, 7, 1},  {51, 49, 6, 225}, {50, 50, 2, 90},
  };
  for (const Case& c : cases) {
    facing = c.facing;
    EXPECT_EQ(relative_bearing(c.x, c.y), c.bearing) << c.x << "," << c.y << " facing " << c.facing;
  }
}

TEST_F(AudioTest, FootstepsUseChannelSixUnlessItStillSoundsOrTheyAreOff) {
  load();
  play_movement_sound("walk");
  EXPECT_EQ(rm::calls,
            (std::vector<std::string>{"position 6 0 0", "volume 6 30", "position 6 0 0", "play 6 audio/walk.wav 0"}));
  rm::calls.clear();
  rm::channel_busy[6] = true;
  play_movement_sound("walk");
  EXPECT_TRUE(rm::calls.empty());
  EXPECT_EQ(next_sound_channel, -1);
  rm::channel_busy[6] = false;
  movement_sounds_on = 0;
  play_movement_sound("walk");
  EXPECT_TRUE(rm::calls.empty());
  play_sound("howl", 0);  // other effects still play
  EXPECT_EQ(rm::calls_starting("play").size(), 1u);
  // An unknown footstep leaves no channel behind for the next effect.
  movement_sounds_on = 1;
  play_movement_sound("no such step");
  EXPECT_EQ(next_sound_channel, -1);
}

TEST_F(AudioTest, AmbientLoopFollowsTheWantedLoopAndRestartsAfterSilence) {
  load();
  set_ambient_loop("ambience");
  ambient_volume = 25;
  update_ambience();
  EXPECT_EQ(rm::calls,
            (std::vector<std::string>{"fade 5 500", "volume 5 25", "position 5 0 0", "play 5 audio/ambience.ogg -1"}));
  rm::channel_busy[5] = true;
  rm::calls.clear();
  update_ambience();
  EXPECT_TRUE(rm::calls.empty());
  ambient_volume = 12;  // a new volume restarts the loop
  update_ambience();
  EXPECT_EQ(rm::calls_starting("play"), std::vector<std::string>{"play 5 audio/ambience.ogg -1"});
  // Falling asleep fades it; the first update that finds it silent starts it again.
  rm::calls.clear();
  fade_ambient_channel();
  rm::channel_busy[5] = false;
  update_ambience();
  EXPECT_EQ(rm::calls_starting("play"), std::vector<std::string>{"play 5 audio/ambience.ogg -1"});
  // A map change empties the wanted loop: nothing plays until the weather names one.
  rm::calls.clear();
  rm::channel_busy[5] = true;
  set_ambient_loop("");
  update_ambience();
  EXPECT_TRUE(rm::calls_starting("play").empty());
  ambient_on = 0;
  set_ambient_loop("rain");
  rm::calls.clear();
  update_ambience();
  EXPECT_TRUE(rm::calls.empty());
}

TEST_F(AudioTest, SecondLoopPlaysWhileNamedAndFadesWhenEmptied) {
  load();
  rm::channel_busy[5] = true;
  std::strcpy(ambient_playing_name, "");
  ambient_volume = ambient_playing_volume = 0;
  std::strcpy(second_loop_name, "lake");
  second_loop_volume = 50;
  update_ambience();
  EXPECT_EQ(rm::calls,
            (std::vector<std::string>{"volume 7 50", "fade 7 100", "position 7 0 0", "play 7 audio/lake.ogg -1"}));
  rm::calls.clear();
  second_loop_name[0] = 0;
  rm::channel_busy[7] = true;
  update_ambience();
  EXPECT_EQ(rm::calls, std::vector<std::string>{"fade 7 500"});
}

TEST_F(AudioTest, MusicStartsOnceUntilStopped) {
  load();
  play_music("intro.ogg", 1);
  EXPECT_EQ(rm::calls, (std::vector<std::string>{"load music audio//intro.ogg", "music fade in 1 750"}));
  EXPECT_EQ(music_started, 1);
  EXPECT_STREQ(music_name, "intro.ogg");
  rm::calls.clear();
  play_music("other.ogg", -1);  // even after the piece ended by itself
  EXPECT_TRUE(rm::calls.empty());
  rm::music_is_playing = true;
  set_ambient_loop("ambience");
  stop_music();
  EXPECT_EQ(rm::calls, (std::vector<std::string>{"fade -1 500", "music fade out 100", "free music", "fade 5 500"}));
  EXPECT_EQ(music_started, 0);
  EXPECT_STREQ(music_name, "");
  EXPECT_STREQ(ambient_loop_name, "");
  EXPECT_STREQ(ambient_playing_name, "different");
  rm::calls.clear();
  rm::missing_files = {"audio//gone.ogg"};
  play_music("gone.ogg", -1);
  EXPECT_EQ(music_started, 0);
  music_on = 0;
  play_music("intro.ogg", 1);
  EXPECT_EQ(rm::calls, std::vector<std::string>{"load music audio//gone.ogg"});
}

TEST_F(AudioTest, GeneralAudioOffSilencesEverything) {
  // The setup file says general audio off; sound_init reads it.
  std::string setup(32, '\0');
  setup[0] = 'X';
  for (int word : {2, 3, 5, 6, 7}) setup[word * 4] = 1;
  harness::write_file("SETUP.TRV", setup);
  sound_on = 0;
  sound_init();
  ASSERT_EQ(sound_on, 0);
  load_sound_table();  // the start-up still may fill it; play_sound stays silent
  rm::calls.clear();
  play_sound("howl", 0);
  play_movement_sound("walk");
  set_ambient_loop("rain");
  update_ambience();
  halt_effect_channels();
  fade_all_channels();
  play_intro_music();
  stop_music();
  close_audio();
  EXPECT_TRUE(rm::calls.empty());
}

TEST_F(AudioTest, OpeningAsksForStereoAtTheGameRateAndEightChannels) {
  open_audio();
  EXPECT_EQ(rm::calls, (std::vector<std::string>{"open 22050 0x8010 2 2048", "channels 8"}));
  EXPECT_EQ(audio_open, 1);
  sound_init();  // already open: only the table loads
  EXPECT_EQ(rm::calls_starting("open").size(), 1u);
  EXPECT_EQ(slots_named("HOWL"), 2);
  halt_effect_channels();
  EXPECT_EQ(rm::calls_starting("halt"), (std::vector<std::string>{"halt 0", "halt 1", "halt 2", "halt 3"}));
  close_audio();
  EXPECT_EQ(rm::calls.back(), "close");
}

TEST_F(AudioTest, NoAudioDeviceGoesOnSilentWithoutWaitingForAKey) {
  rm::open_fails = true;
  harness::RecordedWaits waits;
  sound_init();
  EXPECT_EQ(sound_on, 0);
  EXPECT_EQ(audio_open, 0);
  EXPECT_TRUE(rm::calls_starting("channels").empty());
  EXPECT_EQ(slots_named("HOWL"), 0);
  EXPECT_LE(waits.total_ms(), 3000);
}

// The message names SDL's reason: the one it gives now, else the one it gave
// when it started without a sound driver (later calls clear SDL's error text).
TEST_F(AudioTest, NoAudioDeviceSaysWhy) {
  struct Case {
    const char* at_start;
    const char* now;
    const char* printed;
  } cases[] = {
      {"", "", "no audio device; the game"},
      {"No available audio device", "", "no audio device (No available audio device)"},
      {"No available audio device", "Couldn't open /dev/dsp", "no audio device (Couldn't open /dev/dsp)"},
  };
  harness::RecordedWaits waits;
  for (const Case& c : cases) {
    rm::open_fails = true;
    sound_on = 1, audio_open = 0, audio_failure_told = 0;
    remember_audio_start_failure(c.at_start);
    SDL_SetError("%s", c.now);
    testing::internal::CaptureStderr();
    open_audio();
    EXPECT_NE(testing::internal::GetCapturedStderr().find(c.printed), std::string::npos) << c.printed;
  }
  remember_audio_start_failure("");
}

// Back at the main menu the device is tried again, but the failure is told
// once a run: not again over the game screen after every quit.
TEST_F(AudioTest, AFailedDeviceIsToldOnceARun) {
  rm::open_fails = true;
  harness::RecordedWaits waits;
  for (int attempt = 0; attempt < 2; ++attempt) {
    sound_on = 1;
    testing::internal::CaptureStderr();
    open_audio();
    const bool told = testing::internal::GetCapturedStderr().find("no audio device") != std::string::npos;
    EXPECT_EQ(told, attempt == 0) << "attempt " << attempt;
    EXPECT_EQ(sound_on, 0);
  }
  EXPECT_EQ(rm::calls_starting("open").size(), 2u) << "each attempt asks the device";
  const int waited_first = waits.total_ms();
  sound_on = 1;
  open_audio();
  EXPECT_EQ(waits.total_ms(), waited_first) << "no pause for a key after the first";
}

// The real mixer on SDL's dummy driver: a headless start neither blocks nor fails,
// and every generated sound decodes.
TEST(AudioOnDummyDriver, StartsLoadsPlaysAndCloses) {
  harness::FreshGame game;
  harness::copy_game_file("audio");
  write_bytes("audio/zz_notes.ogg", "Words where a sound should be.");
  // Whole in its form, but of a coding the mixer does not read (format 0x55).
  write_bytes("audio/zz_broken.wav", std::string("RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x55\0\x01\0\x22\x56\0\0"
                                                 "\x44\xac\0\0\x02\0\x10\0data\0\0\0\0",
                                                 44));
  set_mixer_ops(nullptr);
  ASSERT_EQ(SDL_Init(SDL_INIT_TIMER), 0);
  open_audio();
  ASSERT_EQ(audio_open, 1) << SDL_GetError();
  ASSERT_EQ(sound_on, 1);
  play_intro_music();
  EXPECT_EQ(music_started, 1);
  sound_init();
  int files = 0;
  for (const auto& entry : fs::directory_iterator("audio")) {
    std::string ext = entry.path().extension().string();
    files += ext == ".wav" || ext == ".ogg";
  }
  int used = 0;
  for (const SoundSlot& slot : sound_table) used += slot.name[0] != 0;
  EXPECT_EQ(used, 62 + files - 1) << "the file that is no sound gets no slot";
  EXPECT_EQ(slots_named("ZZ_NOTES"), 0);
  ASSERT_EQ(slots_named("ZZ_BROKEN"), 1);
  for (const SoundSlot& slot : sound_table) EXPECT_EQ(slot.chunk, nullptr) << "decoded before it played: " << slot.name;
  for (const char* name : {"KLING", "HOWL", "GROWL", "MANAUS", "WIND", "RAIN", "AMBIENCE", "WALK", "INTRO"})
    EXPECT_GE(slots_named(name), 1) << name;
  play_sound("howl", 0);
  play_movement_sound("walk");
  set_ambient_loop("ambience");
  ambient_volume = 25;
  update_ambience();
  stop_music();
  EXPECT_EQ(music_started, 0);
  for (const char* name : {"HOWL", "WALK", "AMBIENCE"}) {
    bool decoded = false;
    for (const SoundSlot& slot : sound_table) decoded |= std::strcmp(slot.name, name) == 0 && slot.chunk != nullptr;
    EXPECT_TRUE(decoded) << name;
  }
  // The one whose inside is damaged fails when first played and gives up its slot.
  play_sound("zz_broken", 0);
  EXPECT_EQ(slots_named("ZZ_BROKEN"), 0);
  // Every generated sound decodes.
  for (SoundSlot& slot : sound_table) {
    if (slot.name[0] == 0) continue;
    EXPECT_NE(sound_chunk(slot), nullptr) << slot.path;
  }
  // The game keeps its sounds until it ends; the test gives them back, each
  // once (the slots of one file share it).
  for (int i = 0; i < sound_slot_count; ++i) {
    void* chunk = sound_table[i].chunk;
    bool first = chunk != nullptr;
    for (int j = 0; first && j < i; ++j) first = sound_table[j].chunk != chunk;
    if (first) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
  }
  close_audio();
  EXPECT_EQ(audio_open, 0);
  SDL_Quit();
}

}  // namespace
