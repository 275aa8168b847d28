// The marks of an item row, the closer look at one carried item, and the
// inventory and apply commands.
#include <string>

#include "core/game_loop.h"
#include "items/items.h"
#include "items/selection.h"
#include "items_fixture.h"
#include "screen/draw.h"
#include "screen/messages.h"

namespace {

// Items fixture plus pixel probes on the headless screen, for checking what the usage bar draws.
class ItemRows : public ItemsTest {
 protected:
  // Some pixel of the rectangle differs from black / has the colour.
  static bool anything_in(int x1, int y1, int x2, int y2) {
    // Bounds are inclusive; the scan stops at the first pixel that is not black.
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (harness::pixel_rgb(x, y) != 0) return true;
    return false;
  }
  // Needs an exact RGB match, so anti-aliased shades of the colour do not count.
  static bool colour_in(int x1, int y1, int x2, int y2, uint32_t rgb) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (harness::pixel_rgb(x, y) == rgb) return true;
    return false;
  }
};

TEST_F(ItemRows, WeightTexts) {
  struct Case {
    float weight;
    int count;
    const char* text;
  };
  // Weight is weight times count: 0.5 lbs reads "<1 lbs", 0.9 reads the singular "1 lb", and 1.4 ×
  // 3 = 4.2 reads "5 lbs".
  const Case cases[] = {{0.5f, 1, "<1 lbs"}, {0.9f, 1, "1 lb"}, {1.4f, 3, "5 lbs"}, {2.0f, 1, "2 lbs"}};
  for (const Case& c : cases) {
    // Every case overwrites row 1, so the id always names the current stone.
    const int id = thing(1, category_tool, "Stone", c.weight);
    EXPECT_STREQ(weight_text(id, c.count), c.text) << c.weight << " x " << c.count;
  }
}

TEST_F(ItemRows, TheUsageColumn) {
  struct Case {
    const char* what;
    int category;
    float weight, full_weight;
    bool drawn;
    bool grey_text;
  };
  // An object at full weight draws nothing, an empty vessel (1 of 6 lbs) draws grey text, and a
  // garment at half weight draws without grey.
  const Case cases[] = {
      {"at full weight", category_clothing, 4, 4, false, false},
      {"an empty vessel", category_container, 1, 6, true, true},
      {"a garment worn down to half", category_clothing, 2, 4, true, false},
  };
  for (const Case& c : cases) {
    // The area is blackened first, so anything_in sees only this case's drawing.
    fill_rect(0, 0, 200, 40, 0);
    ObjectRecord r = harness::object_named(c.category, "Thing");
    r.WT = c.weight;
    r.full_weight = c.full_weight;
    draw_usage_bar_at(50, 20, &r);
    EXPECT_EQ(anything_in(40, 10, 120, 35), c.drawn) << c.what;
    EXPECT_EQ(colour_in(40, 10, 120, 35, 0xABABAB), c.grey_text) << c.what;
  }
}

TEST_F(ItemRows, ExaminingAWeaponOrSomethingElse) {
  const int sword = thing(1, category_weapon, "Sword");
  std::strcpy(unique_object_table[1].Skill, "SWORD");
  // The expected text reads 0x35 as attack class 5 and defence class 3.
  unique_object_table[1].attack_defence = 0x35;
  carry(sword);
  carry(thing(2, category_container, "Pot"));
  // Space answers the one more-prompt that follows the weapon's text; more_pauses must count
  // exactly one.
  harness::push_text(" ");  // the more-prompt after the weapon
  examine_item(0);
  EXPECT_TRUE(harness::shown("takes the skill of sword"));
  EXPECT_TRUE(harness::shown("attack class is 5 and its defence class 3"));
  EXPECT_FALSE(harness::shown("Only weapons"));
  EXPECT_EQ(harness::more_pauses(), 1);
  harness::forget_shown();
  // The pot gets only the refusal line and no details.
  examine_item(1);
  EXPECT_EQ(harness::shown_lines(), (std::vector<std::string>{"_Only weapons, armours and clothes can be examined."}));
}

TEST_F(ItemRows, TheInventoryReopensAtTheExaminedRowUntilEscape) {
  // Forty knives fill the pack; row 28 is renamed Sword, which the queued keys reach and examine.
  for (int row = 0; row < 40; ++row) carry(thing(row, category_weapon, "Knife"));
  std::strcpy(unique_object_table[28].ocdescr, "Sword");
  std::strcpy(unique_object_table[28].Skill, "SWORD");
  harness::push_key(SDLK_PAGEDOWN);
  harness::push_key(SDLK_DOWN);
  harness::push_key(SDLK_DOWN);
  harness::push_key(SDLK_RETURN);
  harness::push_text(" ");
  // After the prompt the inventory is open again at the same row, so a second Return examines the
  // sword again before Escape closes it.
  harness::push_key(SDLK_RETURN);
  harness::push_text(" ");
  harness::push_key(SDLK_ESCAPE);
  inventory_command();
  // Two showings prove that the list reopened at the examined row rather than at the top.
  EXPECT_EQ(harness::times_shown("the skill of sword"), 2);
}

TEST_F(ItemRows, ApplyWithoutAToolSaysSoWithoutADialog) {
  carry(thing(1, category_food, "Bread"));
  apply_command();
  EXPECT_TRUE(harness::shown("You have no apply left"));
  // No list is opened, which shows the refusal came without a dialog.
  EXPECT_EQ(list_count(), 0);
}

TEST_F(ItemRows, TheKeysOfTheGameScreenReachTheCommands) {
  // With no entries on the ground and an empty pack, each command answers with a refusal line.
  harness::only_entries({});
  struct Case {
    int key;
    const char* shown;
  };
  const Case cases[] = {{',', "nothing here to pick up"}, {'i', "not carrying anything"},
                        {'d', "not carrying anything"},   {'w', "not carrying anything"},
                        {'W', "not carrying anything"},   {'T', "not carrying anything"},
                        {'a', "not carrying anything"}};
  for (const Case& c : cases) {
    harness::forget_shown();
    forget_last_message();  // each command says the same
    // Every key goes through the same dispatcher the game screen uses.
    dispatch_command_key(c.key);
    EXPECT_TRUE(harness::shown(c.shown)) << static_cast<char>(c.key);
  }
}

}  // namespace
