// Wielding in two hands, wearing and taking off: what the pack holds
// afterwards, the time each takes, and refusals.
#include "core/actions.h"
#include "core/game_loop.h"
#include "core/platform.h"
#include "core/timed_activity.h"
#include "creatures/creature_states.h"
#include "items/items.h"
#include "items/selection.h"
#include "items_fixture.h"

namespace {

// The player presses ESC while the first activity's first minute is paced.
uint32_t paced_ticks = 0;
// Queues ESC only on the first wait, while the fake clock still reads 0. Each wait moves the clock
// on by ms + 1, so even a 0 ms wait moves it past 0 and ESC is never queued twice.
void escape_at_first_wait(int ms) {
  if (paced_ticks == 0) harness::type_ahead(SDLK_ESCAPE);
  paced_ticks += static_cast<uint32_t>(ms) + 1;
}
// Makes time pass for the activity only through the waits above.
uint32_t paced_clock() { return paced_ticks; }

class WieldAndWear : public ItemsTest {
 protected:
  harness::RecordedWaits waits;
  static int garment(int row, const char* name, float weight = 1.0f) {
    return thing(row, category_clothing, name, weight);
  }
};

TEST_F(WieldAndWear, TheFirstHandThenTheSecondThenNoMore) {
  carry(thing(1, category_weapon, "Spear"));
  carry(thing(2, category_weapon, "Knife"));
  carry(thing(3, category_tool, "Axe"));
  // wield_item gives back the hand it used, 1 or 2, and 0 once both are full. The axe is a tool,
  // yet it is refused only because the hands are full.
  EXPECT_EQ(wield_item(0), 1);
  EXPECT_EQ(wield_item(1), 2);
  EXPECT_EQ(wield_item(2), 0);
  EXPECT_TRUE(harness::shown("Both your hands are full"));
  EXPECT_EQ(marks_of(player_record.inventory_ids[0]), kMarkWielded1);
  EXPECT_EQ(marks_of(player_record.inventory_ids[1]), kMarkWielded2);
  EXPECT_EQ(marks_of(player_record.inventory_ids[2]), 0);
}

TEST_F(WieldAndWear, OneOfAStackIsWieldedOrWornAndTheRestStaysApart) {
  const int arrows = thing(1, category_weapon, "Arrow");
  const int tunics = garment(2, "Linen tunic");
  struct Case {
    int id;
    // Both operations take a pack slot and return more than 0 when they succeed, so one loop can
    // drive either.
    int (*operation)(int slot);
    uint8_t mark;
  };
  const Case cases[] = {{arrows, wield_item, kMarkWielded1}, {tunics, wear_item, kMarkWorn}};
  for (const Case& c : cases) {
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    carry(c.id, c.id == arrows ? 5 : 3);
    EXPECT_GT(c.operation(0), 0);
    EXPECT_EQ(player_record.inventory_counts[0], 1);
    EXPECT_EQ(marks_of(player_record.inventory_ids[0]), c.mark);
    EXPECT_EQ(player_record.inventory_counts[1], c.id == arrows ? 4 : 2);
    EXPECT_EQ(marks_of(player_record.inventory_ids[1]), 0);
    // The wielded or worn item becomes its own object id in slot 0. The rest of the stack, with no
    // mark, moves to slot 1: four arrows or two tunics.
    EXPECT_NE(player_record.inventory_ids[0], player_record.inventory_ids[1]);
  }
}

TEST_F(WieldAndWear, GarmentsEndingInTheSameWord) {
  struct Case {
    const char* worn;
    const char* wanted;
    int conflict;
    const char* message;  // shown when reported
  };
  // "Fur shirt" conflicts with a worn "Leather shirt" because both end in "shirt". Wearing the
  // same garment twice conflicts with its own message. "Fur cap" does not conflict.
  const Case cases[] = {
      {"Leather shirt", "Fur shirt", 1, "over the leather shirt you are wearing"},
      {"Fur shirt", "Fur shirt", 1, "like that already"},
      {"Fur shirt", "Fur cap", 0, ""},
  };
  for (const Case& c : cases) {
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    const int worn = garment(1, c.worn);
    mark(worn, kMarkWorn);
    carry(worn);
    const int wanted = garment(2, c.wanted);
    carry(wanted);
    harness::forget_shown();
    // With 0 the conflict is found without any message. With 1 the same conflict is found and
    // reported.
    EXPECT_EQ(wear_conflict(wanted, 0), c.conflict) << c.wanted;
    EXPECT_TRUE(harness::shown_lines().empty());
    EXPECT_EQ(wear_conflict(wanted, 1), c.conflict) << c.wanted;
    if (c.conflict) {
      EXPECT_TRUE(harness::shown(c.message)) << c.wanted;
    }
    InvSel(source_carried, -1, 230, 230, "What do you want to wear?", "wear", SEL_COUNT_ONLY, category_clothing,
           action_wear);
    // The dialog lists the pack in order, so index 1 is the wanted garment and index 0 the one
    // already worn.
    EXPECT_EQ(selection_list[1].reason_wear_conflict, c.conflict) << "blocked in the wear dialog";
    EXPECT_EQ(selection_list[0].reason_wear_conflict, 0) << "the worn one itself";
  }
}

TEST_F(WieldAndWear, TakingOffAWieldedThingIsATurnAndAGarmentItsMinutes) {
  const int knife = thing(1, category_weapon, "Knife");
  mark(knife, kMarkWielded2);
  const int cloak = garment(2, "Cloak", 6.0f);  // two minutes
  mark(cloak, kMarkWorn);
  carry(knife);
  carry(cloak);
  struct Case {
    int slot;
    int minutes;
    unsigned char turn;
  };
  // The knife takes no minutes and costs a plain turn. The cloak takes its minutes, and its turn
  // value is not checked because minutes are spent.
  const Case cases[] = {{0, 0, turn_plain}, {1, 2, turn_step}};
  for (const Case& c : cases) {
    turn_spent = turn_free;
    const int32_t before = player_record.total_minutes;
    EXPECT_EQ(take_off_item(c.slot), 1);
    EXPECT_EQ(player_record.total_minutes - before, c.minutes);
    EXPECT_EQ(marks_of(player_record.inventory_ids[c.slot]), 0);
    if (c.minutes == 0) {
      EXPECT_EQ(turn_spent, c.turn);
    }
  }
  // After both have been taken off, slot 0 holds nothing to take off, so the call gives 0 and says
  // so.
  EXPECT_EQ(take_off_item(0), 0);
  EXPECT_TRUE(harness::shown("neither wearing nor wielding"));
}

TEST_F(WieldAndWear, EscapeInTheFirstOfTwoUndressingsLeavesBothWorn) {
  const int cloak = garment(1, "Cloak", 9.0f);
  const int shirt = garment(2, "Shirt", 9.0f);
  mark(cloak, kMarkWorn);
  mark(shirt, kMarkWorn);
  carry(cloak);
  carry(shirt);
  harness::push_text("a");
  harness::push_text("b");
  harness::push_text(" ");
  // paced_ticks is a global, so it is reset here; left over from an earlier run, it would keep ESC
  // from being queued.
  paced_ticks = 0;
  set_wait_hook(escape_at_first_wait);
  // With both hooks set, ESC arrives during the first minute of the first undressing.
  set_ticks_hook(paced_clock);
  take_off_command();
  EXPECT_TRUE(harness::shown("Task aborted"));
  EXPECT_EQ(marks_of(cloak), kMarkWorn);
  // The abort stops the first undressing, and the second is never started, so both garments stay
  // worn.
  EXPECT_EQ(marks_of(shirt), kMarkWorn);
}

TEST_F(WieldAndWear, AFailedCrossbowLoadingPutsTheBoltBack) {
  const int crossbow = thing(1, category_weapon, "Crossbow");
  unique_object_table[1].SPECIAL = sub_missile_launcher;
  mark(crossbow, kMarkWielded1);
  const int bolt = thing(2, category_weapon, "Bolt");
  unique_object_table[2].SPECIAL = sub_missile;
  carry(crossbow);
  carry(bolt);
  // While swimming no time can be spent, so loading the bolt fails.
  player_record.movement_mode = movement_swimming;  // no time can be spent
  EXPECT_EQ(wield_item(1), 0);
  EXPECT_TRUE(harness::shown("didn't manage to load your crossbow"));
  EXPECT_EQ(marks_of(crossbow), kMarkWielded1);
  // The failed load leaves the crossbow wielded and the bolt unmarked in slot 1.
  EXPECT_EQ(marks_of(player_record.inventory_ids[1]), 0);
}

}  // namespace
