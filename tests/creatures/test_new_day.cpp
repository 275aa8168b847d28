// The daily routine: the day advances once, the day log gets its line, and
// companions eat and report as their service runs out.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/object_codes.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "world/markers.h"

namespace {

class NewDay : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::HeadlessScreen screen;
  void SetUp() override {
    // HERO is made the character stem and its folder is created, because new_day writes its log to
    // HERO/EQUIP.DAT.
    harness::copy_game_file("truegfx");
    harness::creature_map();
    std::strcpy(character_stem, "HERO");
    mkdir("HERO", 0755);
    seed_random(3);
    player_record.day_counter = 30;
    player_record.day = 12;
    player_record.forest_balance = 5;
    // last_daily_day 11, one below day 12, marks today's routine as not yet run.
    last_daily_day = 11;
  }
  // The companion goes in row 0 with source id 1001, the companion bit and day_stored equal to the
  // day counter, 30. With food it carries 9 bread.
  CreatureRecord& companion(int days_of_service, bool food) {
    CreatureRecord& c = harness::put_creature(0, 240, 230, body_person);
    creature_source_ids[0] = 1001;
    c.companion_flags = companion_bit;
    c.days_of_service = static_cast<uint8_t>(days_of_service);
    c.day_stored = 30;
    if (food) {
      c.carried_ids[0] = harness::unique_object(1, category_food, "bread");
      c.carried_counts[0] = 9;
    }
    return c;
  }
};

TEST_F(NewDay, AdvancesTheDayOnceLogsItAndEndsExpiredEffects) {
  // Effect 0 ends on day 30 and effect 1 on day 31. When the counter moves from 30 to 31, only
  // effect 0 is freed.
  clear_area_effects();
  area_effect_table[0].type = area_kills;
  area_effect_table[0].last_day = 30;
  area_effect_table[1].type = area_kills;
  area_effect_table[1].last_day = 31;
  player_record.pending_effects = 0x40;
  const int water = player_record.water_balance;
  new_day();
  EXPECT_EQ(player_record.day_counter, 31);
  EXPECT_EQ(last_daily_day, 12);  // the game loop does not run it again today
  EXPECT_EQ(area_effect_table[0].type, area_free);
  EXPECT_EQ(area_effect_table[1].type, area_kills);
  EXPECT_EQ(player_record.pending_effects, 0);
  // The second call appends a second line. Starting from a balance of 5, the file then reads 7 and
  // 9, two higher each day.
  new_day();
  std::vector<uint8_t> log = harness::file_bytes("HERO/EQUIP.DAT");
  // The forest balance of each day, after the daily appeasement away from settlements.
  EXPECT_EQ(std::string(log.begin(), log.end()), "7\n9\n");
  // Water balance ends 4 above its start after the two calls.
  EXPECT_EQ(player_record.water_balance, water + 4);
}

TEST_F(NewDay, CompanionsReportAsTheirServiceRunsOut) {
  struct Case {
    const char* what;
    int days;
    bool food;
    bool reports;
    int days_after;
  };
  // With food, a companion reports at four days left but not at five. Without food it reports on
  // every day. At zero days it never reports, and the count stays 0 instead of dropping below it.
  const Case cases[] = {
      {"four days left", 4, true, true, 3},
      {"five days left and food", 5, true, false, 4},
      {"no food: every day", 9, false, true, 8},
      {"service over: never", 0, false, false, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    CreatureRecord& c = companion(k.days, k.food);
    show_message(":Another day.");  // the window drops a line that repeats the last
    // The count is taken before new_day, so only a report that new_day adds makes the comparison
    // true.
    const int shown_before = harness::times_shown("comes up to you and speaks");
    new_day();
    EXPECT_EQ(harness::times_shown("comes up to you and speaks") > shown_before, k.reports);
    EXPECT_EQ(c.days_of_service, k.days_after);
    if (k.food) {
      // Nine bread become eight: one piece a day.
      EXPECT_EQ(c.carried_counts[0], 8) << "a companion eats a day's food";
    }
  }
}

}  // namespace
