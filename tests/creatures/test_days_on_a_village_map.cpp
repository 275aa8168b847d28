// A month of days on a village map: villagers at home, game and wolves that
// hunt it, every day's routine and turns. The map table and the live
// creature table must keep agreeing: every creature entry names a live row
// that holds its creature. The month runs as rows of ten days each, so that
// ctest can run them apart.
#include <gtest/gtest.h>

#include <string>

#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/creature_move.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/step_fixture.h"
#include "world/terrain_codes.h"

namespace {

constexpr int32_t eats_small_game = 0x2;
constexpr int32_t eats_carrion = 0x10000;

// Days counted from the first of the month's run, 1 to 30.
struct Span {
  const char* what;
  int first_day, last_day;
};

class VillageDays : public ::testing::TestWithParam<Span> {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::HeadlessScreen screen;
  void SetUp() override {
    // The game's own count of the course actions, none recorded: a month of
    // turns asks the map's mode millions of times, and each asking counts.
    set_course_listener(nullptr);
    harness::copy_game_file("truegfx");
    harness::creature_map();
    seed_random(21);
    player_record.day_counter = 10;
    player_record.day = 5;
    player_record.month = 6;
    for (int y = 236; y <= 244; ++y)
      for (int x = 244; x <= 252; ++x) harness::put_terrain(x, y, terrain_inside_of_a_building);
    harness::put_terrain(248, 240, terrain_food_storehouse);
  }
  CreatureRecord& add(int row, int x, int y, int body_class, int kind) {
    CreatureRecord& c = harness::put_creature(row, x, y, body_class);
    creature_source_ids[row] = 1000 + row;
    c.SOTU = 1000 + row;
    c.kind_code = kind;
    c.day_stored = c.arrival_day = player_record.day_counter;
    c.Pakene = 1;
    return c;
  }
  // Every creature entry names a live row holding a creature of its own id.
  std::string disagreement() {
    for (int row = 0; row < kCrdataRows; ++row) {
      const CrdataEntry& e = crdata[row];
      if (e.TYPE != entry_creature && e.TYPE != entry_carcass) continue;
      int c = live_row_of_reference(e.DATA);
      if (!is_live_row(c)) return "entry " + std::to_string(row) + " names no live row";
      if (creature_source_ids[c] == 0) return "entry " + std::to_string(row) + " names a free row";
      if (creature_table[c].SOTU != creature_source_ids[c]) return "row " + std::to_string(c) + " holds another id";
    }
    return "";
  }
};

TEST_P(VillageDays, ThirtyDaysKeepTheTablesInAgreement) {
  const Span& span = GetParam();
  for (int n = 0; n < 4; ++n) {
    CreatureRecord& v = add(n, 246 + n, 238 + n, body_person, creature_kind_peasant);
    v.culture = 0;
    if (n < 2) v.state = state_at_home;
  }
  for (int n = 4; n < 8; ++n) add(n, 200 + 3 * n, 210, body_hare, creature_kind_hare).Paino = 5.0f;
  for (int n = 8; n < 10; ++n) {
    CreatureRecord& w = add(n, 205 + n, 260, body_wolf, creature_kind_wolf);
    w.ruokavalio[0] = eats_carrion | eats_small_game;
    w.energy = -100;
  }
  // The days before the row's own are replayed over the plain walks of the
  // table: they take the same turns as over its square index, so the row's
  // first day starts where the day-by-day run stood (CreaturePassWithSquareIndex
  // holds the two alike), and the replay is spared the checked build's look at
  // every row of the table at each indexed look-up; the rows of those days run
  // them over the index themselves.
  for (int day = 1; day <= span.last_day; ++day) {
    crdata_scan_switches.square_index = day >= span.first_day ? 1 : 0;
    for (int pass = 0; pass < 40; ++pass) CreatureMove();
    new_day();
    ASSERT_EQ(disagreement(), "") << "day " << day;
  }
  EXPECT_EQ(player_record.day_counter, 10 + span.last_day);
}

INSTANTIATE_TEST_SUITE_P(Month, VillageDays,
                         ::testing::Values(Span{"days 1 to 10", 1, 10}, Span{"days 11 to 20", 11, 20},
                                           Span{"days 21 to 30", 21, 30}),
                         [](const auto& info) { return harness::row_name(info.param.what); });

}  // namespace
