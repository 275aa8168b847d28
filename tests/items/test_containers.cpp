// Vessels with scripted keys: filling at the water in front or from a chosen
// square, milking one's own animal once a day, emptying, and pouring with the
// whole pack put back on every refusal.
#include "core/platform.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_states.h"
#include "health/health.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items_fixture.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

// When asked to, the player presses ESC while the first minute of the task is paced.
bool escape_wanted = false;
// The fake clock moves by ms + 1 on each wait, so even a zero-length wait advances it. ESC is
// typed only while it is still 0, which is at the first wait.
uint32_t paced_ticks = 0;
void escape_at_first_wait(int ms) {
  if (escape_wanted && paced_ticks == 0) harness::type_ahead(SDLK_ESCAPE);
  paced_ticks += static_cast<uint32_t>(ms) + 1;
}
// Installed as the ticks hook, so the task measures time only by the paced waits.
uint32_t paced_clock() { return paced_ticks; }

constexpr int animal_row = 0;
constexpr int east_x = 231;  // the square in front of the player, who faces east

class Containers : public ItemsTest {
 protected:
  harness::RecordedWaits waits;

  // Terrain for month 7, facing 0 (east), and seed 7 make the water square and the random rolls
  // the same on every run.
  void SetUp() override {
    ItemsTest::SetUp();
    build_terrain_table(7);
    facing = 0;
    seed_random(7);
  }
  // An empty vessel that holds `full` lbs (it weighs a sixth of that).
  static int vessel(int row, const char* name, float full = 12.0f) {
    // The empty weight is a sixth of the full weight: 12 gives 2 and 6 gives 1.
    // EmptyingGivesTheVesselBackInItsSlot checks the 2.
    const int id = thing(row, category_container, name, full / 6);
    unique_object_table[row].full_weight = full;
    return id;
  }
  static ObjectRecord in_slot(int slot) {
    ObjectRecord r;
    get_object_record(&r, player_record.inventory_ids[slot]);
    return r;
  }
  static void animal_in_front(int kind, int owner) {
    // The creature entry points at row 0 through kCreatureReferenceBase, on the square in front at
    // (231, 230).
    CreatureRecord& c = harness::creature(animal_row, kind == creature_kind_bull ? body_bull : body_cow);
    c.kind_code = kind;
    c.OMISTAJA = owner;
    c.Paino = 900.0f;
    copy_text(c.kind_name, sizeof c.kind_name, kind == creature_kind_bull ? "bull" : "cow");
    harness::place_entry(0, entry_creature, east_x, 230, kCreatureReferenceBase + animal_row);
  }
  // Compares ids and counts byte for byte, so a refusal must leave every slot exactly as it was.
  static bool same_pack(const PlayerRecord& a) {
    return std::memcmp(a.inventory_ids, player_record.inventory_ids, sizeof a.inventory_ids) == 0 &&
           std::memcmp(a.inventory_counts, player_record.inventory_counts, sizeof a.inventory_counts) == 0;
  }
};

TEST_F(Containers, WaterInFrontFillsOneOfTheStackWithoutAskingASquare) {
  set_terrain(east_x, 230, terrain_water_244);
  // A stack of 3 buckets: the filled one ends alone in slot 0 with count 1, and the other 2 stay
  // empty in slot 1.
  carry(vessel(1, "Bucket"), 3);
  harness::push_text("a");
  fill_container_command();
  const ObjectRecord filled = in_slot(0);
  EXPECT_EQ(filled.ESINE, type_water);
  EXPECT_STREQ(unique_object_table[filled.Sailio - kUniqueIdBase].ocdescr, "Bucket");
  EXPECT_EQ(player_record.inventory_counts[0], 1);
  EXPECT_EQ(in_slot(1).Sailio, 0) << "the other buckets stay empty";
  EXPECT_EQ(player_record.inventory_counts[1], 2);
  EXPECT_FALSE(harness::shown("Choose the water")) << "no square asked";
  EXPECT_TRUE(harness::shown("You fill the bucket with water"));
  const auto& sounds = harness::sounds_played();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "water"), sounds.end());
}

TEST_F(Containers, MilkingOnlyOnesOwnCowOrSheepOnceADay) {
  struct Case {
    const char* what;
    int kind;
    int owner;
    int milked_day;  // -1: today
    bool interrupted;
    const char* shown;
    bool milk;  // the bucket holds milk afterwards
  };
  // An owner of -1 is the player's own animal; 0 is someone else's. Only the player's own cows get
  // their milking day set to 40, and that includes the interrupted case, even though it yields no
  // milk.
  const Case cases[] = {
      {"one's own cow", creature_kind_cow, -1, 0, false, "Thank you for the milk, cow", true},
      {"milked today already", creature_kind_cow, -1, -1, false, "can't yield any more milk today", false},
      {"another's cow", creature_kind_cow, 0, 0, false, "won't let you near", false},
      {"a bull", creature_kind_bull, -1, 0, false, "bull can't be milked", false},
      {"one's own cow, cut short", creature_kind_cow, -1, 0, true, "Task aborted", false},
  };
  for (const Case& c : cases) {
    // Clearing the pack each case leaves the one new bucket in slot 0, where in_slot(0) looks.
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    harness::forget_shown();
    clear_message_window();  // no more-prompt between the cases
    player_record.day_counter = 40;
    animal_in_front(c.kind, c.owner);
    creature_table[animal_row].state = state_normal;
    creature_table[animal_row].last_milking_day = c.milked_day == -1 ? 40 : c.milked_day;
    carry(vessel(1, "Bucket"));
    harness::push_text("a");
    harness::choose_squares({{east_x, 230}});
    // The clock and the ESC wish are reset per case, so only the cut-short case sees ESC at its
    // first wait.
    paced_ticks = 0;
    escape_wanted = c.interrupted;
    set_wait_hook(escape_at_first_wait);
    set_ticks_hook(paced_clock);
    fill_container_command();
    EXPECT_TRUE(harness::shown(c.shown)) << c.what;
    EXPECT_EQ(in_slot(0).ESINE == type_milk, c.milk) << c.what;
    EXPECT_EQ(creature_table[animal_row].state, state_normal) << c.what;
    const bool counted = c.owner == -1 && c.kind == creature_kind_cow;
    EXPECT_EQ(creature_table[animal_row].last_milking_day == 40, counted) << c.what;
  }
}

TEST_F(Containers, TheSecondMilkingOfADayGetsTheDayMessage) {
  animal_in_front(creature_kind_cow, -1);
  player_record.day_counter = 12;
  carry(vessel(1, "Bucket"), 2);
  for (int time = 0; time < 2; ++time) {
    // The animal is put back before each try, so the second refusal comes from the milking day,
    // not from a missing cow.
    animal_in_front(creature_kind_cow, -1);  // back in front of the player after wandering meanwhile
    harness::push_text("a");
    harness::choose_squares({{east_x, 230}});
    fill_container_command();
  }
  EXPECT_EQ(harness::times_shown("Thank you for the milk"), 1);
  EXPECT_EQ(harness::times_shown("can't yield any more milk today"), 1) << lines();
}

TEST_F(Containers, NoWaterAndNoAnimalThereIsReported) {
  carry(vessel(1, "Bucket"));
  harness::push_text("a");
  harness::choose_squares({{east_x, 231}});
  fill_container_command();
  EXPECT_TRUE(harness::shown("nothing there to fill the bucket"));
  // The bucket in slot 0 is still the empty kind.
  EXPECT_EQ(in_slot(0).Sailio, 0);
}

TEST_F(Containers, EmptyingGivesTheVesselBackInItsSlot) {
  const int bucket = vessel(1, "Bucket");
  // The knife takes slot 0, so the bucket of water sits in slot 1. "b" picks it, and it must come
  // back to slot 1 weighing its empty 2 lbs.
  carry(thing(5, category_weapon, "Knife"));
  const int water = Sailioi(0, bucket, type_water, 0);
  carry(water);
  harness::push_text("b");
  empty_container_command();
  EXPECT_TRUE(harness::shown("You empty the bucket of its water"));
  const ObjectRecord back = in_slot(1);
  EXPECT_STREQ(back.ocdescr, "Bucket");
  EXPECT_EQ(back.Sailio, 0);
  EXPECT_FLOAT_EQ(back.WT, 2.0f);

  harness::push_text("b");
  empty_container_command();
  EXPECT_TRUE(harness::shown("The bucket is empty!"));
}

TEST_F(Containers, PouringTakesWhatTheRoomCallsForOrPutsEverythingBack) {
  const int bucket = vessel(1, "Bucket");
  const int pot = vessel(2, "Pot", 6.0f);  // weighs 1, room for 5
  const int milk_pot = vessel(3, "Pot", 6.0f);
  const int berries = thing(10, category_food, "Berries", 0.4f);
  const int bucket_of_water = Sailioi(0, bucket, type_water, 0);
  const int pot_of_milk = Sailioi(0, milk_pot, type_milk, 0);
  // The milk pot is given 3 lbs of contents, making the water-into-milk case a mix of kinds rather
  // than a full pot.
  unique_object_table[pot_of_milk - kUniqueIdBase].WT = 3.0f;
  const int full_pot = Sailioi(0, pot, type_water, 0);
  struct Case {
    const char* what;
    int source;
    int source_count;
    int target;
    const char* keys;  // containers are listed before foods
    const char* shown;
    int source_left;  // -1: refused, the pack as it was
  };
  const Case cases[] = {
      {"water into milk", bucket_of_water, 1, pot_of_milk, "ab", "different kinds of stuff", -1},
      {"water into a full pot", bucket_of_water, 1, full_pot, "ab", "Water is completely full", -1},
      {"berries into an empty pot", berries, 20, pot, "ba", "Pot now holds some berries", 20 - 13},
  };
  for (const Case& c : cases) {
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    harness::forget_shown();
    clear_message_window();
    carry(c.source, c.source_count);
    carry(c.target);
    // Snapshot for the refused cases, which must leave the pack unchanged.
    const PlayerRecord before = player_record;
    harness::push_text(c.keys);
    Kaada_Astiaan();
    EXPECT_TRUE(harness::shown(c.shown)) << c.what << "\n" << lines();
    if (c.source_left < 0) {
      EXPECT_TRUE(same_pack(before)) << c.what;
      continue;
    }
    int left = 0, poured = 0;
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      const ObjectRecord r = in_slot(slot);
      if (player_record.inventory_ids[slot] == c.source) left = player_record.inventory_counts[slot];
      // The berries poured are read back from the target's weight at 0.4 lbs a berry, rounded to
      // nearest. Room for 5 lbs is 12.5 berries, taken as 13, so 20 - 13 = 7 stay in the source
      // stack.
      if (r.Sailio == c.target) poured = static_cast<int>(r.WT / 0.4f + 0.5f);
    }
    EXPECT_EQ(left, c.source_left) << c.what;
    EXPECT_EQ(poured, 13) << c.what << ": the room of 5 lbs over 0.4 lbs a berry, rounded up";
  }
}

// 12 lbs of water into a pot with 5 lbs of room: the pot reaches its full 6 lbs, and the bucket
// keeps 12 - 5.1 = 6.9 because 0.1 is spilt.
TEST_F(Containers, PouringFromAVesselFillsTheOtherAndKeepsTheRest) {
  const int bucket = vessel(1, "Bucket");  // 12 lbs of water
  const int pot = vessel(2, "Pot", 6.0f);  // weighs 1, room for 5
  carry(Sailioi(0, bucket, type_water, 0));
  carry(pot);
  harness::push_text("ab");
  Kaada_Astiaan();
  EXPECT_TRUE(harness::shown("You've got a full pot of water now")) << lines();
  const ObjectRecord source = in_slot(0);
  EXPECT_STREQ(unique_object_table[source.Sailio - kUniqueIdBase].ocdescr, "Bucket");
  EXPECT_NEAR(source.WT, 12.0f - 5.1f, 0.001f) << "the room poured out, and a little spilt";
  const ObjectRecord target = in_slot(1);
  EXPECT_EQ(target.ESINE, type_water);
  EXPECT_STREQ(unique_object_table[target.Sailio - kUniqueIdBase].ocdescr, "Pot");
  EXPECT_FLOAT_EQ(target.WT, 6.0f);
}

}  // namespace
