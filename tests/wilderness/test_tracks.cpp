// Tracks: how strongly the ground takes them, laying and updating them, their
// age, their expiry and searching for them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/harness.h"
#include "support/step_fixture.h"
#include "wilderness/tracks.h"
#include "wilderness/wilderness.h"
#include "world/ground_codes.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"

namespace {

// Every other field is value-initialised to zero, so only the body class and the weight can change
// what track_strength returns for this creature.
CreatureRecord animal_of(float pounds) {
  CreatureRecord c{};
  c.body_class = 2;
  c.Paino = pounds;
  return c;
}

struct Range {
  int low, high;
};

// The lowest and highest strength of many draws.
Range strengths(int x, int y, float pounds) {
  // The range starts inverted so that the first draw sets both ends.
  Range r{1000, -1000};
  // A fixed seed makes the 400 draws repeat exactly, so each case can expect exact extremes of the
  // random spread rather than only a rough band.
  seed_random(7);
  for (int i = 0; i < 400; ++i) {
    const int s = track_strength(x, y, 0, animal_of(pounds));
    r.low = std::min(r.low, s);
    r.high = std::max(r.high, s);
  }
  return r;
}

// Month 6 is the default season for the strength cases. The clock is set to 100000 minutes so that
// ages can be made by subtracting from it.
class Tracks : public ::testing::Test {
 protected:
  harness::FreshGame game_{harness::Outward::recorded_only};
  void SetUp() override {
    harness::flat_local_map(terrain_ground, 230, 230, 0);
    player_record.month = 6;
    player_record.total_minutes = 100000;
    player_record.day_counter = 70;
  }
};

// In month 1 the spread collapses to one value per weight: 71 for 2 lb and 95 for 60 lb. A road
// gives -100 whatever the weight. In month 6, moss and lichen keep even 2 lb tracks below zero.
TEST_F(Tracks, StrengthByGroundSeasonAndWeight) {
  struct Case {
    const char* what;
    int code, cover, month;
    float pounds;
    Range expected;
  };
  const Case cases[] = {
      {"2 lb on moss", terrain_ground, cover_moss, 6, 2, {-4, -2}},
      {"2 lb on lichen", terrain_ground, cover_lichen, 6, 2, {-6, -4}},
      {"2 lb in winter", terrain_ground, 0, 1, 2, {71, 71}},
      {"60 lb in winter", terrain_ground, 0, 1, 60, {95, 95}},
      {"road", terrain_road, 0, 1, 60, {-100, -100}},
  };
  // The same square is reused, so each case overwrites the terrain, the cover and the month left
  // by the one before.
  for (const Case& c : cases) {
    harness::put_terrain(231, 231, c.code);
    set_ground_cover(231, 231, c.cover);
    player_record.month = c.month;
    const Range r = strengths(231, 231, c.pounds);
    EXPECT_EQ(r.low, c.expected.low) << c.what;
    EXPECT_EQ(r.high, c.expected.high) << c.what;
  }
  // The last case left a road in month 1, so the bare-ground check first restores summer, no cover
  // and plain ground.
  player_record.month = 6;
  set_ground_cover(231, 231, 0);
  harness::put_terrain(231, 231, terrain_ground);
  // 26 lb never reaches 0 in 400 draws, while 30 lb does at least once, so on bare summer ground
  // the threshold lies between those weights.
  EXPECT_LT(strengths(231, 231, 26).high, 0) << "26 lb on bare ground";
  EXPECT_GE(strengths(231, 231, 30).high, 0) << "30 lb on bare ground";
}

TEST_F(Tracks, AgeWords) {
  struct Case {
    int age;
    const char* word;
  };
  // Each word is checked at its first and last minute. For example, 59 minutes is still "quite
  // fresh" and 60 is "an hour old", so every boundary is a lower bound that belongs to the older
  // word.
  const Case cases[] = {{14, "very fresh"},
                        {15, "fresh"},
                        {29, "fresh"},
                        {30, "quite fresh"},
                        {59, "quite fresh"},
                        {60, "an hour old"},
                        {61, "an hour old"},
                        {179, "an hour old"},
                        {180, "some hours old"},
                        {299, "some hours old"},
                        {300, "half a day old"},
                        {779, "half a day old"},
                        {780, "day old"},
                        {1500, "day old"},
                        {2879, "day old"},
                        {2880, "few days old"},
                        {4400, "few days old"},
                        {5759, "few days old"},
                        {5760, "old"}};
  // track_age_word takes the minute the track was laid, not its age, so the age is turned into a
  // laying minute by subtracting it from the clock.
  for (const Case& c : cases) EXPECT_STREQ(track_age_word(player_record.total_minutes - c.age), c.word) << c.age;
}

// Builds a track entry in the staging row and inserts it. Activity_Tick holds the minute the track
// was laid, Extra holds the flag bits, and the insert's return value is the new row.
int add_track(int x, int y, int laid, int extra) {
  clear_crdata_staging();
  crdata_staging.TYPE = entry_track;
  crdata_staging.x = static_cast<uint16_t>(x);
  crdata_staging.y = static_cast<uint16_t>(y);
  crdata_staging.COUNT = 1;
  crdata_staging.DATA = 0;
  crdata_staging.Extra = static_cast<uint8_t>(extra);
  crdata_staging.Activity_Tick = laid;
  return insert_crdata_staging(-1);
}

// 43200 is 30 days of 1440 minutes. The track laid at 499 is 43201 minutes old and goes. The one
// laid at 500 is exactly 43200 old and stays, so expiry needs strictly more than that. The third
// is fresh but lies on water, and still goes.
TEST_F(Tracks, ExpiryAfterAMonthAndOnWater) {
  player_record.total_minutes = 43200 + 500;
  add_track(231, 231, 499, 0);  // a month and a minute old
  add_track(232, 231, 500, 0);  // just a month old
  add_track(233, 231, 40000, 0);
  harness::put_terrain(233, 231, terrain_water_182);
  expire_tracks();
  EXPECT_LT(find_crdata_entry(entry_track, 231, 231), 0);
  EXPECT_GE(find_crdata_entry(entry_track, 232, 231), 0);
  EXPECT_LT(find_crdata_entry(entry_track, 233, 231), 0);
}

TEST_F(Tracks, LayingInWinterAndASecondPass) {
  // Month 1 is the season in which a 60 lb animal's strength is always 95, as the strength cases
  // show.
  player_record.month = 1;  // snow takes every track strongly
  const int row = 0;
  creature_table[row] = animal_of(60);
  creature_table[row].kind_code = 600;
  // Both the creature row and the template of kind 600 weigh 60 lb, so either weight that
  // lay_track may read leads to the same strength.
  creature_templates[600].Paino = 60;
  seed_random(3);
  // Laying is retried up to 20 times until a track entry exists on the square, so the checks do
  // not depend on one draw.
  for (int i = 0; i < 20 && find_crdata_entry(entry_track, 231, 231) < 0; ++i) lay_track(row, 231, 231, 232, 231);
  const int track = find_crdata_entry(entry_track, 231, 231);
  ASSERT_GE(track, 0);
  EXPECT_EQ(crdata[track].DATA, 600);
  // The move goes from 231 to 232 on the same row, which is eastward. The low nibble of Extra
  // holds the direction and is expected to be 0 for east.
  EXPECT_EQ(crdata[track].Extra & 0x0f, 0) << "leading east";
  EXPECT_EQ(crdata[track].Activity, 95);
  const int passes = crdata[track].COUNT;
  // The second pass is ten minutes later, so the refreshed Activity_Tick can be told apart from
  // the first laying.
  player_record.total_minutes += 10;
  for (int i = 0; i < 20 && crdata[track].COUNT == passes; ++i) lay_track(row, 231, 231, 232, 231);
  EXPECT_GT(crdata[track].COUNT, passes);
  EXPECT_TRUE(crdata[track].Extra & extra_track_numerous_bit);
  EXPECT_EQ(crdata[track].Activity_Tick, player_record.total_minutes);
}

TEST_F(Tracks, ASearchHereRevealsHiddenTracksAround) {
  // Both tracks are hidden and laid 10 minutes before the fixture's clock. One is one square from
  // the searcher and the other four squares.
  add_track(231, 230, 99990, extra_track_hidden_bit);
  add_track(235, 230, 99990, extra_track_hidden_bit);  // too far to be found
  // The return value counts the tracks revealed, so the near one alone gives 1.
  EXPECT_EQ(search_tracks_here(230, 230), 1);
  EXPECT_EQ(crdata[find_crdata_entry(entry_track, 231, 230)].Extra & extra_track_hidden_bit, 0);
  EXPECT_NE(crdata[find_crdata_entry(entry_track, 235, 230)].Extra & extra_track_hidden_bit, 0);
  EXPECT_EQ(search_tracks_here(230, 230), 0) << "nothing hidden is left around";
}

// Only a step brings the sense of someone hidden on the square.
TEST_F(Tracks, SomeoneHiddenHereIsSensedAfterAStep) {
  const char* sensed = ":You think there is someone here.";
  // This runs once before anything hidden exists, so the next call from the same square counts as
  // standing still.
  sense_presence();
  harness::place_entry(0, entry_hidden_creature, player_x, player_y);
  harness::place_entry(1, entry_hidden_creature, player_x + 1, player_y);
  sense_presence();
  EXPECT_FALSE(harness::shown(sensed)) << "standing still senses nothing new";
  // The step takes the player onto the square of the second hidden entry.
  ++player_x;
  sense_presence();
  // Exactly one message after the step: the first entry's square is no longer the player's, and
  // the second is sensed once.
  EXPECT_EQ(harness::times_shown(sensed), 1);
}

// The stored local map of the player's world cell with tracks laid at the
// given minutes on the given squares.
struct StoredTrack {
  int x, y, laid;
};
// The character stem "hero" and its directory give save_zoommap a place to write. mkdir's result
// is ignored, so a directory left from an earlier run does no harm.
void store_cell_with(std::initializer_list<StoredTrack> tracks) {
  std::strcpy(character_stem, "hero");
  mkdir("hero", 0755);
  harness::flat_world_map(terrain_ground);
  // The zoom store is cleared and the buffer is set to the player's world cell, so the saved map
  // belongs to that cell and holds only the given tracks.
  ZoomMap_Clear();
  local_map_buffer.world_x = player_world_x();
  local_map_buffer.world_y = player_world_y();
  // Tracks fill the buffer's entries from index 0 in the order given.
  int i = 0;
  for (const StoredTrack& t : tracks) {
    CrdataEntry& e = local_map_buffer.entries[i++];
    e.TYPE = entry_track;
    e.x = static_cast<uint16_t>(t.x);
    e.y = static_cast<uint16_t>(t.y);
    e.COUNT = 1;
    e.Activity_Tick = t.laid;
  }
  // The cell's index is looked up before the save, with flag 1, which is asserted to succeed.
  zoom_index_find(player_world_x(), player_world_y());
  ASSERT_TRUE(save_zoommap(player_world_x(), player_world_y(), 1));
}

TEST_F(Tracks, TheWorldSearchTakesTheFreshestTrackOfTheMiddle) {
  const int now = player_record.total_minutes;
  // The two freshest tracks, 1 and 2 minutes old, lie at x 17 and y 47. They are not chosen, while
  // tracks at 18 and 46 can be. So the 40-minute track at (46, 18) beats the 50-minute one at (18,
  // 46), and the 900-minute one is too old anyway.
  store_cell_with({{17, 30, now - 1}, {30, 47, now - 2}, {18, 46, now - 50}, {46, 18, now - 40}, {30, 30, now - 900}});
  // The request is zeroed first so that a mode of 0 afterwards means the search set nothing.
  arrival_request = ArrivalRequest{};
  search_tracks_world(1);
  EXPECT_EQ(arrival_request.mode, ARRIVAL_AT_CELL);
  EXPECT_EQ(arrival_request.x, 46);
  EXPECT_EQ(arrival_request.y, 18);
}

TEST_F(Tracks, TheSensedWorldTrackMustBeAnHourFresh) {
  const int now = player_record.total_minutes;
  // 61 minutes old is one minute past the hour, so no arrival is requested.
  store_cell_with({{30, 30, now - 61}});
  arrival_request = ArrivalRequest{};
  search_tracks_world(1);
  EXPECT_EQ(arrival_request.mode, 0);
}

}  // namespace
