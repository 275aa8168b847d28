// Hauling, pushing, packing and unpacking: the cost of a load by its weights,
// the split of a hauled pile, the toggle that lays the haul down, items
// pushed into water, packing time item by item and unpacking what does not fit.
#include <algorithm>
#include <string>

#include "core/crdata.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_states.h"
#include "items/items.h"
#include "items_fixture.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

// animal_row is the creature_table row that animal_at fills, and east_x is the column one square
// east of the piles at 230.
constexpr int animal_row = 0;
constexpr int east_x = 231;

class Hauling : public ItemsTest {
 protected:
  harness::RecordedWaits waits;

  void SetUp() override {
    ItemsTest::SetUp();
    build_terrain_table(7);
  }
  // A log whose weight is overridden, so hauling_factor can be checked at exact weight bands.
  static ObjectRecord weighing(float lbs) {
    ObjectRecord r = harness::object_named(category_timber, "Log");
    r.WT = lbs;
    return r;
  }
  // Counts item entries, not pieces, so it shows whether a laid-down haul was merged into one
  // stack.
  static int entries_at(int x, int y) {
    int n = 0;
    for (const CrdataEntry& e : crdata)
      if (e.TYPE == entry_item && e.x == x && e.y == y) ++n;
    return n;
  }
  // Sums the pieces of one object in one activity state, so the hauled and resting parts of the
  // same pile are counted apart.
  static int count_at(int x, int y, int object_id, int activity) {
    int n = 0;
    for (const CrdataEntry& e : crdata)
      if (e.TYPE == entry_item && e.x == x && e.y == y && e.DATA == object_id && e.Activity == activity) n += e.COUNT;
    return n;
  }
  // Fills row 0 as a 2000-lb cow with the given owner. It then places entry 9 on the square,
  // pointing at that row through kCreatureReferenceBase.
  static CreatureRecord& animal_at(int x, int y, int owner) {
    CreatureRecord& c = harness::creature(animal_row, body_cow);
    c.OMISTAJA = owner;
    c.Paino = 2000.0f;
    copy_text(c.kind_name, sizeof c.kind_name, "cow");
    harness::place_entry(9, entry_creature, x, y, kCreatureReferenceBase + animal_row);
    return c;
  }
};

TEST_F(Hauling, TheFactorOfEachItemByItsWeight) {
  struct Case {
    float lbs;
    float factor;
    int pace;
  };
  // Each factor is per item and is multiplied by the count of 3. A weight of 9.99 lb gives 0.05 at
  // pace 3, 100 lb gives 0.5 at pace 5, and 600 lb jumps to 2.0 at pace 10.
  const Case cases[] = {
      {9.99f, 0.05f, 3}, {10.0f, 0.075f, 3}, {39.99f, 0.1f, 4}, {40.0f, 0.25f, 4},
      {100.0f, 0.5f, 5}, {399.0f, 0.75f, 7}, {599.9f, 1.0f, 7}, {600.0f, 2.0f, 10},
  };
  for (const Case& c : cases) {
    const ObjectRecord r = weighing(c.lbs);
    int pace = 0;
    EXPECT_FLOAT_EQ(hauling_factor(3, &r, &pace), 3 * c.factor) << c.lbs;
    EXPECT_EQ(pace, c.pace) << c.lbs;
  }
}

TEST_F(Hauling, ALoadCostsItsSummedMinutesRoundedUpAtItsHeaviestPace) {
  const int log = thing(1, category_timber, "Log", 120.0f);
  const int stone = thing(2, category_timber, "Boulder", 700.0f);
  harness::only_entries({harness::entry(entry_item, 230, 230, log, 4)});
  // Marks all 4 logs of entry 0 as the haul of owner -1. Four logs of 120 lb at 0.5 each cost 2
  // minutes at pace 5.
  set_hauled(-1, 0, 4);
  int pace = 0;
  EXPECT_EQ(hauling_load(-1, &pace), 2);
  EXPECT_EQ(pace, 5);
  harness::place_entry(1, entry_item, 230, 230, stone, 1);
  // Adding the 700-lb boulder at 2.0 makes 2 + 2 = 4 minutes. The pace becomes the boulder's 10,
  // and the global hauling_pace_class matches it.
  set_hauled(-1, 1, 1);
  EXPECT_EQ(hauling_load(-1, &pace), 4);
  EXPECT_EQ(pace, 10);
  EXPECT_EQ(hauling_pace_class, 10);
  EXPECT_EQ(hauling_load(3, &pace), 0) << "nothing of it is another's haul";
}

TEST_F(Hauling, HaulingPartOfAPileThenTheCommandAgainLaysItDown) {
  const int log = thing(1, category_timber, "Log", 120.0f);
  harness::only_entries({harness::entry(entry_item, 230, 230, log, 5)});
  // Picks the pile with "a" and then an amount of 3, leaving 2 logs resting under the 3 hauled
  // ones.
  harness::push_text("a");
  harness::push_key(SDLK_3, KMOD_NONE, '3');
  haul_command();
  EXPECT_EQ(player_record.movement_mode, movement_hauling);
  EXPECT_EQ(count_at(230, 230, log, activity_hauled), 3) << lines();
  EXPECT_EQ(count_at(230, 230, log, activity_none), 2);
  EXPECT_TRUE(harness::shown("You start hauling"));

  // Dragged a square along, then laid down where two more lie.
  player_x = 231;
  EXPECT_EQ(move_hauled_items(-1, 1, 0), 1);
  EXPECT_EQ(count_at(231, 230, log, activity_hauled), 3);
  // Two logs already lie on the new square, so laying the 3 hauled logs down is expected to merge
  // them into one entry of 5.
  add_crdata_entry(entry_item, 231, 230, log, 2);
  haul_command();
  EXPECT_TRUE(harness::shown("You stop hauling items"));
  EXPECT_EQ(player_record.movement_mode, movement_walking);
  EXPECT_EQ(entries_at(231, 230), 1) << "stacked with the same logs there";
  EXPECT_EQ(count_at(231, 230, log, activity_none), 5);
}

TEST_F(Hauling, NothingAtTheFeetIsReported) {
  harness::only_entries({});
  haul_command();
  EXPECT_TRUE(harness::shown("nothing here to move"));
  EXPECT_NE(player_record.movement_mode, movement_hauling);
}

TEST_F(Hauling, ItemsPushedIntoWaterAreLeftToIt) {
  set_terrain(east_x, 230, terrain_water_244);
  const int stone = thing(1, category_food, "Turnip sack", 30.0f);  // food never floats
  harness::only_entries({harness::entry(entry_item, 230, 230, stone, 2)});
  // The chosen target square is water. Turnip sacks are food, so they are expected to sink instead
  // of lying there.
  harness::choose_squares({{east_x, 230}});
  harness::push_key(SDLK_RETURN);  // all of the pile
  const int32_t before = player_record.total_minutes;
  pack_or_move_command();
  EXPECT_EQ(player_record.total_minutes - before, 1) << "two 30-lb sacks: 0.2 minutes, rounded up";
  EXPECT_EQ(entries_at(230, 230), 0);
  const auto& sounds = harness::sounds_played();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "splash"), sounds.end()) << lines();
  EXPECT_EQ(entries_at(east_x, 230), 0) << "they sink";
}

TEST_F(Hauling, PackingThreeItemsCostsEachItsOwnTime) {
  const int pole = thing(1, category_timber, "Pole", 30.0f);    // 0.1: 1 minute
  const int logs = thing(2, category_timber, "Log", 150.0f);    // 3 x 0.5: 2 minutes
  const int beams = thing(3, category_timber, "Beam", 250.0f);  // 4 x 0.75: 3 minutes
  harness::only_entries({harness::entry(entry_item, 230, 230, pole, 1), harness::entry(entry_item, 230, 230, logs, 3),
                         harness::entry(entry_item, 230, 230, beams, 4)});
  animal_at(east_x, 230, -1);
  harness::choose_squares({{east_x, 230}});
  harness::push_text("+ ");
  const int32_t before = player_record.total_minutes;
  pack_or_move_command();
  // Each item is packed at its own time, 1 + 2 + 3 = 6 minutes, and "You pack" is told once per
  // item. The 4 beams land in the cow's carried slot 2.
  EXPECT_EQ(player_record.total_minutes - before, 6) << lines();
  EXPECT_EQ(harness::times_shown("You pack"), 3);
  EXPECT_EQ(entries_at(230, 230), 0);
  EXPECT_EQ(creature_table[animal_row].carried_counts[2], 4);
}

TEST_F(Hauling, UnpackingWhatDoesNotFitAsksOnceAndDropsEveryMisfit) {
  // The cow carries a 300-lb log, a knife and a 500-lb boulder, and all three leave it.
  CreatureRecord& cow = animal_at(east_x, 230, -1);
  cow.carried_ids[0] = thing(1, category_timber, "Log", 300.0f);
  cow.carried_counts[0] = 1;
  cow.carried_ids[1] = thing(2, category_tool, "Knife", 1.0f);
  cow.carried_counts[1] = 1;
  cow.carried_ids[2] = thing(3, category_timber, "Boulder", 500.0f);
  cow.carried_counts[2] = 1;
  harness::only_entries({});
  harness::place_entry(9, entry_creature, east_x, 230, kCreatureReferenceBase + animal_row);
  // Only one yes answer is queued, yet both heavy items are expected to drop as two entries. The
  // knife goes to the first inventory slot under its unique id.
  harness::answer_yes_no({1});
  harness::push_text("+ ");
  EXPECT_EQ(unpack_command(animal_row), 1);
  EXPECT_EQ(harness::questions_asked(), 1);
  EXPECT_EQ(entries_at(230, 230), 2) << lines();
  EXPECT_EQ(player_record.inventory_ids[0], kUniqueIdBase + 2);
  EXPECT_EQ(cow.carried_counts[0] + cow.carried_counts[1] + cow.carried_counts[2], 0);
}

TEST_F(Hauling, ThePickUpFromASquareUnpacksTheAnimalStandingThere) {
  harness::only_entries({});
  CreatureRecord& cow = animal_at(east_x, 230, -1);
  cow.carried_ids[0] = thing(2, category_tool, "Knife", 1.0f);
  cow.carried_counts[0] = 1;
  // Choosing the cow's square for a pick-up takes the knife from the cow's pack, not from the
  // ground.
  harness::choose_squares({{east_x, 230}});
  harness::push_text("a");
  pick_up_from_where();
  EXPECT_EQ(player_record.inventory_ids[0], kUniqueIdBase + 2) << lines();
  EXPECT_EQ(cow.carried_counts[0], 0);
  EXPECT_TRUE(harness::shown("You pick up a knife"));
}

TEST_F(Hauling, OnlyOnesAnimalOrCompanionIsUnpacked) {
  // The cow is owned by 0 here, while the unpacking tests above use owner -1. With owner 0,
  // unpack_command returns -1, the same value as for no creature.
  animal_at(east_x, 230, 0);
  EXPECT_EQ(unpack_command(animal_row), -1) << "a stranger's animal";
  EXPECT_EQ(unpack_command(-1), -1) << "no creature";
  CreatureRecord& friend_ = harness::creature(1, body_person);
  // A person with companion_bit set and nothing carried returns 0 and is told as not carrying
  // anything.
  friend_.companion_flags = companion_bit;
  harness::place_entry(10, entry_creature, 229, 230, kCreatureReferenceBase + 1);
  EXPECT_EQ(unpack_command(1), 0) << "a companion with empty hands";
  EXPECT_TRUE(harness::shown("not carrying anything"));
}

}  // namespace
