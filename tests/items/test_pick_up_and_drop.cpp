// Picking up and dropping: what the ground and the pack hold afterwards, the
// carry limits, and the owner of a dwelling.
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/game_loop.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "items/items.h"
#include "items/selection.h"
#include "items_fixture.h"

namespace {

// Index of the arrow kind in object_kind_table; entries that carry this id refer to the kind, not
// to a unique object.
constexpr int arrow_kind = 30;

class PickUpAndDrop : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    object_kind_table[arrow_kind] = harness::object_named(category_weapon, "Arrow");
    // At 0.1 lb an arrow lets the carry-limit cases reach exact totals: 2401 arrows weigh 240.1
    // lbs.
    object_kind_table[arrow_kind].WT = 0.1f;
  }
  // A person at home in its dwelling, standing at (x, y), in map row `row`.
  static void dweller_at(int row, int x, int y) {
    // Creature 0 is a person at home, and its entry holds 1000 in map row `row`.
    harness::creature(0, body_person).state = state_at_home;
    harness::place_entry(row, entry_creature, x, y, 1000);
  }
  static void inside_a_dwelling() {
    // Both the player record and the tick flags are set, marking the player as inside.
    player_record.in_dwelling = 1;
    tick_flags.dwelling_flag = 1;
  }
};

TEST_F(PickUpAndDrop, PartOfAPileLeavesTheRestAndAllOfItLeavesNothing) {
  struct Case {
    SDLKey answer;  // the count prompt's key
    int left;       // on the ground; 0: the entry is gone
  };
  // Key 3 takes 3 of the 10 arrows and leaves 7; Return takes all 10 and removes the entry.
  const Case cases[] = {{SDLK_3, 7}, {SDLK_RETURN, 0}};
  for (const Case& c : cases) {
    // The pack is emptied each case, so the arrows land in slot 0.
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    harness::only_entries({harness::entry(entry_item, 230, 230, arrow_kind, 10)});
    // The typed character '3' goes with the key, because the count prompt reads text.
    harness::push_key(c.answer, KMOD_NONE, c.answer == SDLK_3 ? '3' : 0);
    // The turn is reset to free, so the check below proves that the pick-up spent a plain turn.
    turn_spent = turn_free;
    pick_up_command(230, 230);
    const int row = find_crdata_entry(entry_item, 230, 230);
    EXPECT_EQ(row >= 0 ? crdata[row].COUNT : 0, c.left);
    EXPECT_TRUE(is_unique_id(player_record.inventory_ids[0])) << "a kind arrives as an object of its own";
    EXPECT_EQ(player_record.inventory_counts[0], 10 - c.left);
    EXPECT_EQ(turn_spent, turn_plain);
    EXPECT_TRUE(harness::shown("You pick up"));
  }
}

// The message tells a single thing with its article and counted things with
// the count and the plural of the counted word.
TEST_F(PickUpAndDrop, TheThingsAreToldWithArticleOrCount) {
  const struct {
    const char* name;
    int count;
    const char* told;
  } cases[] = {
      {"Rock", 1, "You pick up a rock."},
      {"Apple", 1, "You pick up an apple."},
      {"Tongs", 1, "You pick up tongs."},
      {"Block of wood", 2, "You pick up 2 blocks of wood."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    harness::forget_shown();
    // Row 0 is renamed for each case, so the told name comes from this case only.
    const int id = thing(0, category_tool, c.name);
    harness::only_entries({harness::entry(entry_item, 230, 230, id, c.count)});
    // pick_up_item returns 1 when the whole count was taken.
    EXPECT_EQ(pick_up_item(find_crdata_entry(entry_item, 230, 230), c.count), 1);
    EXPECT_TRUE(harness::shown(c.told)) << lines();
  }
}

TEST_F(PickUpAndDrop, CarryLimits) {
  // The limit shown here is 240 lbs: one 240-lb log is allowed, and 2401 arrows at 0.1 lb (240.1
  // lbs) are refused.
  const int heavy = thing(200, category_timber, "Log", 240.0f);  // 1.5 x 160 lbs
  struct Case {
    const char* what;
    int filled_slots;
    int object_id;
    int count;
    float already_carried;
    int allowed;
    const char* refusal;
  };
  // With 90 slots filled one more kind fits, but with 91 it is refused; 200 lbs already carried
  // does not stop the heavy log.
  const Case cases[] = {
      {"slots 0..89 used", 90, arrow_kind, 1, 0, 1, ""},
      {"slot 90 used", 91, arrow_kind, 1, 0, 0, "too many different things"},
      {"one and a half body weights", 0, heavy, 1, 0, 1, ""},
      {"the same, much carried already", 0, heavy, 1, 200, 1, ""},
      {"a little more", 0, arrow_kind, 2401, 0, 0, "far too heavy"},
  };
  for (const Case& c : cases) {
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    // Each filled slot holds the arrow kind, so only the number of slots in use varies.
    for (int slot = 0; slot < c.filled_slots; ++slot) player_record.inventory_ids[slot] = arrow_kind;
    player_record.carried_weight = c.already_carried;
    harness::forget_shown();
    EXPECT_EQ(carry_check(-1, c.object_id, c.count), c.allowed) << c.what;
    // An empty refusal means the check must show nothing at all.
    if (c.refusal[0]) {
      EXPECT_TRUE(harness::shown(c.refusal)) << c.what;
    } else {
      EXPECT_TRUE(harness::shown_lines().empty()) << c.what;
    }
  }
}

TEST_F(PickUpAndDrop, InSomeonesDwellingTheOwnerSellsOrForbids) {
  struct Case {
    const char* what;
    int dweller_x;  // 0: nobody at home
    bool owned;
  };
  // The owner stands at x 234, four squares from the pile at 230.
  const Case cases[] = {{"the owner within 4 squares", 234, true}, {"nobody at home", 0, false}};
  for (const Case& c : cases) {
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    const int knife = thing(1, category_weapon, "Knife");
    carry(knife);
    harness::only_entries({harness::entry(entry_item, 230, 230, arrow_kind, 1)});
    if (c.dweller_x) dweller_at(1, c.dweller_x, 230);
    inside_a_dwelling();
    harness::forget_shown();

    {
      // Escape ends the owner's conversation without a deal; scoping it to this block keeps the
      // key away from the drop.
      harness::KeysWhenIdle leave_the_owner({SDLK_ESCAPE});  // the owner's conversation ends without a deal
      pick_up_command(230, 230);
    }
    // With the owner present the arrow stays on the ground and "Your mistake" is told.
    EXPECT_EQ(find_crdata_entry(entry_item, 230, 230) >= 0, c.owned) << c.what;
    EXPECT_EQ(harness::shown("Your mistake"), c.owned) << c.what;

    harness::forget_shown();
    turn_spent = turn_free;
    // "a" chooses the first pack item and the space passes the prompt that follows.
    harness::push_text("a");
    harness::push_text(" ");
    drop_command();
    EXPECT_EQ(harness::shown("Please don't drop your things around here."), c.owned) << c.what;
    // A forbidden drop leaves the knife in slot 0, while an allowed one empties the slot.
    EXPECT_EQ(player_record.inventory_ids[0] == knife, c.owned) << c.what;
    if (c.owned) {
      EXPECT_EQ(harness::shown_lines().size(), 1u) << "only the owner's request";
    } else {
      EXPECT_TRUE(harness::shown("You drop")) << c.what;
    }
    EXPECT_EQ(turn_spent, turn_free) << "a drop spends no turn";
    harness::clear_events();  // the owner's refusal left the dialog's keys unread
  }
}

TEST_F(PickUpAndDrop, DroppingPartOfAStackKeepsTheRest) {
  const int arrows = thing(1, category_weapon, "Arrow");
  // Five arrows in one slot, so dropping 2 must leave 3 behind.
  carry(arrows, 5);
  harness::only_entries({});
  // "a" and "2" are queued for the drop, so the pick-up at the empty (0, 0) must read no keys.
  harness::push_text("a");
  harness::push_text("2");
  pick_up_command(0, 0);  // nothing there
  EXPECT_TRUE(harness::shown("nothing here to pick up"));
  drop_command();
  EXPECT_EQ(player_record.inventory_counts[0], 3);
  // The dropped pile is expected at (230, 230), holding the same unique id with a count of 2.
  const int row = find_crdata_entry(entry_item, 230, 230);
  ASSERT_GE(row, 0);
  EXPECT_EQ(crdata[row].DATA, arrows);
  EXPECT_EQ(crdata[row].COUNT, 2);
}

TEST_F(PickUpAndDrop, GroundItemsOfABuildingPlace) {
  harness::only_entries({harness::entry(entry_item, 5, 5, arrow_kind, 3), harness::entry(entry_item, 6, 5, arrow_kind),
                         harness::entry(entry_item, 5, 5, arrow_kind)});
  // In mode 2 the two entries at (5, 5) count and the one at (6, 5) does not, giving 2.
  set_ground_list_mode(2);
  EXPECT_EQ(list_ground_items(5, 5), 2);
  harness::only_entries({});
  // Thirty entries on one square list only 20.
  for (int row = 0; row < 30; ++row) harness::place_entry(row, entry_item, 5, 5, arrow_kind);
  EXPECT_EQ(list_ground_items(5, 5), 20);
}

}  // namespace
