// Encounters as the player meets them: an animal announced on the world map
// is found by him on the local map, and a person announced is the one he is
// put beside.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "support/creature_turn_fixture.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/vision.h"

namespace {

using map_change_test::pass_with_key;

// The nearest creature entry of a kind to the player, by Chebyshev distance; -1 when none.
int nearest_of_kind(int kind) {
  int best = -1, best_d = 1 << 30;
  for (int row = 0; row < kCrdataRows; ++row) {
    if (crdata[row].TYPE != entry_creature) continue;
    int c = live_row_of_reference(crdata[row].DATA);
    if (!is_live_row(c) || creature_table[c].kind_code != kind) continue;
    int d = chebyshev_distance(player_x, player_y, crdata[row].x, crdata[row].y);
    if (d < best_d) {
      best = row;
      best_d = d;
    }
  }
  return best;
}

TEST(EncounterInPlay, AnAnimalAnnouncedOnTheWorldMapIsFoundNearThePlayer) {
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;
  harness::copy_game_file("truegfx");
  harness::copy_game_file("linedist.arr");
  harness::copy_game_file("messages");
  harness::copy_game_file("NOTES.STD");
  ASSERT_TRUE(harness::write_fixture_directory());
  {
    harness::KeysWhenIdle story_read{SDLK_SPACE};
    ASSERT_EQ(enter_world(), 0);
  }
  ASSERT_TRUE(is_world_map());
  docreatures();  // the real kinds, as a new character's templates are
  seed_random(5);
  add_crdata_entry(entry_group, player_x, player_y, creature_kind_elk, 0);
  {
    // After a rest turn the elk is met: it is announced, and the local map,
    // entered at once, waits for a key under its arrival picture.
    harness::KeysWhenIdle keys{SDLK_SPACE, SDLK_F12, SDLK_F12};
    pass_with_key(SDLK_PERIOD);
    pass_with_key(SDLK_F12);
  }
  std::string lines;
  for (const std::string& line : harness::shown_lines()) lines += line + "\n";
  ASSERT_TRUE(harness::shown("You encounter an animal. You think it's an elk")) << lines;
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  const int elk = nearest_of_kind(creature_kind_elk);
  ASSERT_GE(elk, 0) << "the elk is on the map";
  const int d = chebyshev_distance(player_x, player_y, crdata[elk].x, crdata[elk].y);
  EXPECT_LE(d, 10) << "the player is put near the elk";
  EXPECT_TRUE(is_visible(crdata[elk].x, crdata[elk].y) || harness::shown("the elk is somewhere up ahead"))
      << "he sees it or is told it is just ahead";
  EXPECT_EQ(tick_flags.encounter_body_class, 0) << "the elk acts from now on";
}

TEST(EncounterInPlay, ThePersonAnnouncedIsTheOneThePlayerIsPutBeside) {
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::creature_map();
  seed_random(3);
  struct Person {
    int x, y, kind;
    const char* name;
  };
  const Person people[] = {
      {205, 205, creature_kind_child, "Vagabond kid"},
      {255, 255, creature_kind_elder, "Old vagabond man"},
  };
  for (int row = 0; row < 2; ++row) {
    CreatureRecord& c = harness::put_creature(row, people[row].x, people[row].y, body_person);
    c.kind_code = people[row].kind;
    copy_text(c.kind_name, sizeof c.kind_name, people[row].name);
  }
  arrival_request.mode = ARRIVAL_ENCOUNTER;
  tick_flags.encounter_body_class = body_person;
  tick_flags.encounter_kind = creature_kind_elder;
  cre_maintenance();
  EXPECT_LE(chebyshev_distance(player_x, player_y, 255, 255), 10) << player_x << "," << player_y;
  EXPECT_GT(chebyshev_distance(player_x, player_y, 205, 205), 10);
  EXPECT_FALSE(harness::shown("kid")) << "no word of the child";
}

}  // namespace
