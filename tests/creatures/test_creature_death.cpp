// A creature's death: what counts towards the game course, what falls to the
// ground and the carcass its map entry becomes.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/course_events.h"
#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "world/culture_codes.h"

namespace {

// Fixture for creature deaths: a fresh game and creature map, random seeded to 5, and day 77,
// which is the day the carcass tests expect to be stamped.
class CreatureDeath : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    harness::creature_map();
    seed_random(5);
    player_record.day_counter = 77;
  }
};

// Course events by who died: any animal gives animal-killed, and a bear also gives big-game. A
// person gives raiders-beaten, unless another rozadev person is still on the map, in which case
// nothing is reported.
TEST_F(CreatureDeath, CourseEventsByWhoDied) {
  struct Case {
    const char* what;
    int body_class, kind, raiders;
    std::vector<int> events;
  };
  const Case cases[] = {
      {"an animal", body_hare, creature_kind_hare, 0, {course_animal_killed}},
      {"a bear", body_bear, creature_kind_bear, 0, {course_animal_killed, course_big_game_killed}},
      {"a person, no raiders about", body_person, creature_kind_peasant, 0, {course_raiders_beaten}},
      {"the last raider", body_person, creature_kind_rozadev_warrior, 1, {course_raiders_beaten}},
      {"a raider with another left", body_person, creature_kind_rozadev_warrior, 2, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Reported actions and entries are cleared on each pass, so a case sees only the events of its
    // own death.
    harness::forget_course_actions();
    harness::only_entries({});
    CreatureRecord& c = harness::put_creature(0, 240, 230, k.body_class);
    c.kind_code = k.kind;
    if (k.raiders >= 1) c.culture = culture_rozadev;
    // The second rozadev person, in live row 1 and ten cells east, is the raider still left.
    if (k.raiders >= 2) harness::put_creature(1, 250, 230, body_person).culture = culture_rozadev;
    creature_death(0);
    std::vector<int> deaths;
    // Other course actions the death may report are filtered out. Only the three death events are
    // compared, and in the order they were reported.
    for (int e : harness::course_actions_reported())
      if (e == course_animal_killed || e == course_big_game_killed || e == course_raiders_beaten) deaths.push_back(e);
    EXPECT_EQ(deaths, k.events);
  }
}

TEST_F(CreatureDeath, TheBodyDropsItsOuterClothesAndBecomesACarcass) {
  CreatureRecord& c = harness::put_creature(0, 240, 230, body_person);
  // Paino is set here and the test expects the same 70 back in Fatigue once the record is a
  // carcass.
  c.Paino = 70.0f;
  for (int slot = 0; slot < kWornItemSlots; ++slot)
    c.worn_ids[slot] = harness::unique_object(slot, category_clothing, ("garment" + std::to_string(slot)).c_str());
  // The entry row is found while it is still a creature entry; afterwards the same row holds the
  // carcass.
  const int row = harness::entry_of(0);
  creature_death(0);

  std::set<std::string> dropped;
  // Every item entry has to lie on the body's cell, 240,230, and the expected drop is exactly
  // garment0 to garment4.
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_item) continue;
    EXPECT_EQ(e.x, 240);
    EXPECT_EQ(e.y, 230);
    ObjectRecord r;
    get_object_record(&r, e.DATA);
    dropped.insert(r.ocdescr);
  }
  EXPECT_EQ(dropped, (std::set<std::string>{"garment0", "garment1", "garment2", "garment3", "garment4"}));
  EXPECT_EQ(crdata[row].TYPE, entry_carcass);
  EXPECT_EQ(crdata[row].Set_Day, 77);
  // The carcass entry still refers to live row 0, and the death stamps day 77 both there and in
  // day_stored.
  EXPECT_EQ(live_row_of_reference(crdata[row].DATA), 0);
  EXPECT_EQ(c.state, state_dead);
  EXPECT_EQ(c.day_stored, 77);
  EXPECT_EQ(c.Fatigue, 70.0f) << "the carcass keeps its weight at death";
}

// A leashed pet that dies lets go of the rope that held it; a rope tied to
// another pet stays tied.
TEST_F(CreatureDeath, ALeashedPetsDeathUntiesItsRope) {
  CreatureRecord& dog = harness::put_creature(0, 240, 230, body_dog);
  dog.role_code = role_tied_pet;
  // Source id 1234 is what its_rope's use_state names. The other rope's 4321 belongs to a
  // different pet and has to stay as it is.
  creature_source_ids[0] = 1234;
  const int its_rope = harness::unique_object(0, category_tool, "Rope");
  const int other_rope = harness::unique_object(1, category_tool, "Rope");
  unique_object_table[0].use_state = 1234;
  unique_object_table[1].use_state = 4321;
  // Both ropes sit in the player's inventory, in slots 3 and 7, so the rope to untie is found by
  // its use_state and not by its slot.
  player_record.inventory_ids[3] = its_rope;
  player_record.inventory_counts[3] = 1;
  player_record.inventory_ids[7] = other_rope;
  player_record.inventory_counts[7] = 1;
  creature_death(0);
  EXPECT_EQ(unique_object_table[0].use_state, 0);
  EXPECT_EQ(unique_object_table[1].use_state, 4321);
  EXPECT_TRUE(harness::shown("You untie the rope"));
}

}  // namespace
