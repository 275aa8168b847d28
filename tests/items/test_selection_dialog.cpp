// The selection dialog run by scripted keys: order and keys of the list,
// filters, counts, several choices across views, refusals, cancelling and the
// place it reopens at.
#include <set>
#include <string>

#include "core/actions.h"
#include "core/keys.h"
#include "core/platform.h"
#include "items/items.h"
#include "items/selection.h"
#include "items_fixture.h"
#include "screen/draw.h"
#include "screen/messages.h"
#include "screen/snapshots.h"
#include "screen/window.h"

namespace {

class SelectionDialog : public ItemsTest {
 protected:
  // Ground item entries of the kinds, one row each from row 0, at the player's feet.
  static void lay(std::initializer_list<std::pair<int, int>> kinds_and_counts) {
    harness::only_entries({});
    int row = 0;
    for (const auto& [kind, count] : kinds_and_counts) harness::place_entry(row++, entry_item, 230, 230, kind, count);
  }
  static void kind(int id, int category, const char* name) {
    object_kind_table[id] = harness::object_named(category, name);
  }
  static int ground(int flags, int filter = 0, int action = 0) {
    return InvSel(source_ground, -1, 230, 230, "What do you want to pick up?", "pick up", flags, filter, action);
  }
  static int carried(int flags, int filter = 0, int action = 0, const char* title = "Pack") {
    return InvSel(source_carried, -1, 230, 230, title, "take", flags, filter, action);
  }
  // Some pixel of the rectangle of the last page drawn (the list widget keeps
  // it while it runs) has the colour.
  static bool drawn_in(int x1, int y1, int x2, int y2, int r, int g, int b) {
    const uint32_t colour = map_rgb_on(r, g, b, screen_snapshots[4]);
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (get_surface_pixel(x, y, screen_snapshots[4]) == colour) return true;
    return false;
  }
  // The key letters of the item rows the last page drew.
  static std::set<int> page_keys(int* rows) {
    std::set<int> keys;
    *rows = 0;
    for (int i = 0; i < list_count(); ++i) {
      int key = list_entry_key(i);
      if ((key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z')) {
        keys.insert(key);
        ++*rows;
      }
    }
    return keys;
  }
};

TEST_F(SelectionDialog, CategoriesSortTheListAndEachKeepsItsRowOrder) {
  kind(10, category_food, "Bread");
  kind(11, category_weapon, "Spear");
  kind(12, category_food, "Fish");
  lay({{10, 1}, {11, 1}, {12, 1}});
  EXPECT_EQ(ground(SEL_COUNT_ONLY), 3);
  EXPECT_EQ(selection_list[0].object_id, 11);
  EXPECT_EQ(selection_list[1].object_id, 10);
  EXPECT_EQ(selection_list[2].object_id, 12);
  EXPECT_EQ(selection_list[2].index, 2) << "the crdata row";
}

TEST_F(SelectionDialog, KeyLettersFollowTheListAndNeverRepeatOnAPage) {
  kind(10, category_tool, "Stick");
  harness::only_entries({});
  for (int row = 0; row < 60; ++row) harness::place_entry(row, entry_item, 230, 230, 10, 1);
  EXPECT_EQ(selection_key(52), 'a');
  EXPECT_EQ(selection_key(26), 'A');
  harness::push_key(SDLK_PAGEDOWN);
  harness::push_key(SDLK_PAGEDOWN);
  harness::push_text("a");
  EXPECT_EQ(ground(0), 52) << "the third page starts the letters again";
  int rows = 0;
  std::set<int> keys = page_keys(&rows);
  EXPECT_GT(rows, 0);
  EXPECT_EQ(static_cast<int>(keys.size()), rows);
  harness::push_text("a");
  EXPECT_EQ(InvSel(source_ground, -1, 230, 230, "Another command", "take", 0, 0, 0), 0);
  keys = page_keys(&rows);
  EXPECT_GT(rows, 20) << "a page holds the rows that fit";
  EXPECT_EQ(static_cast<int>(keys.size()), rows);
}

TEST_F(SelectionDialog, AWearDialogWithoutClothingIsNeverOpened) {
  carry(thing(1, category_food, "Bread"));
  EXPECT_EQ(carried(SEL_MULTI | SEL_ONE_EACH | SEL_NO_WORN | SEL_TYPE_ONLY, category_clothing, action_wear),
            SEL_NOTHING);
  EXPECT_EQ(list_count(), 0) << "nothing drawn";
}

TEST_F(SelectionDialog, AFilterWithNothingOfItsKindSaysSoAndAllTypesShowsTheRest) {
  carry(thing(1, category_tool, "Axe"));
  harness::push_text("*");
  harness::push_text("a");
  EXPECT_EQ(carried(0, category_food), 0);
}

TEST_F(SelectionDialog, APreferredCategoryThatIsMissingIsHeadedAndNamedInRed) {
  carry(thing(1, category_tool, "Axe"));
  harness::push_key(SDLK_ESCAPE);
  EXPECT_EQ(carried(0, category_food), SEL_CANCELLED);
  EXPECT_TRUE(drawn_in(20, 75, 260, 95, 168, 0, 0)) << "Preferred, but none available.";
  EXPECT_EQ(list_count() > 0 && list_entry_key(0) == 'a', false) << "no item row";
}

// A view without item rows (its preferred category is missing) has nothing to
// highlight: no row bar runs across the footer's keys, nor do the arrows put one there.
TEST_F(SelectionDialog, AViewWithoutRowsLeavesTheFooterAsDrawn) {
  carry(thing(1, category_tool, "Axe"));
  static int waits = 0;
  static bool footer_as_drawn = true;
  waits = 0;
  footer_as_drawn = true;
  set_input_queue_empty_hook([] {
    footer_as_drawn = footer_as_drawn && harness::same_on_screen(screen_snapshots[4], 10, 395, 460, 100);
    const SDLKey keys[] = {SDLK_DOWN, SDLK_UP, SDLK_ESCAPE};
    ASSERT_LT(waits, 3) << "the dialog does not end on ESC";
    harness::push_key(keys[waits++]);
  });
  EXPECT_EQ(carried(0, category_food), SEL_CANCELLED);
  set_input_queue_empty_hook(nullptr);
  EXPECT_EQ(waits, 3);
  EXPECT_TRUE(footer_as_drawn);
}

// The lines shown before the dialog are read once the player answers it, and
// the more-prompt is back after it, however the dialog ends.
TEST_F(SelectionDialog, TheMorePromptComesBackWhicheverWayTheDialogEnds) {
  carry(thing(1, category_tool, "Axe"));
  struct Case {
    const char* keys;
    int result;
  };
  const Case cases[] = {{"a", 0}, {"\x1b", SEL_CANCELLED}};
  for (const Case& c : cases) {
    more_prompt_off = 0;
    message_line_count = 7;
    harness::push_text(c.keys);
    EXPECT_EQ(carried(0), c.result);
    EXPECT_EQ(more_prompt_off, 0) << c.result;
    EXPECT_EQ(message_line_count, 0) << c.result;
  }
  more_prompt_off = 1;  // nobody answers a prompt in the rest of the suite
}

TEST_F(SelectionDialog, CountsOfAStack) {
  const int arrows = thing(1, category_weapon, "Arrow");
  carry(arrows, 12);
  carry(thing(2, category_tool, "Axe"));
  struct Case {
    const char* keys;  // after choosing the stack
    int result;
    int chosen;
  };
  const Case cases[] = {{"5 ", 1, 5}, {"\x1b\x1b", SEL_CANCELLED, 0}};
  for (const Case& c : cases) {
    harness::push_text("a");
    for (const char* k = c.keys; *k; ++k) {
      if (*k == '\x1b')
        harness::push_key(SDLK_ESCAPE);
      else
        harness::push_text(std::string(1, *k).c_str());
    }
    EXPECT_EQ(carried(SEL_MULTI), c.result) << c.keys;
    EXPECT_EQ(selection_list[0].object_id, arrows);
    EXPECT_EQ(selection_list[0].chosen, c.chosen) << c.keys;
    if (c.chosen) {
      EXPECT_NE(std::string(list_entry(0).label).find("a.(5) "), std::string::npos) << list_entry(0).label;
    }
  }
}

// A lone stack is chosen without drawing the dialog: whatever the count
// prompt's answer, nothing of the choice stays drawn (the list widget still
// holds the rows of the last dialog, which lay elsewhere).
TEST_F(SelectionDialog, ALoneStackChosenWithoutTheDialogLeavesTheScreenAsItWas) {
  kind(10, category_weapon, "Arrow");
  carry(thing(2, category_tool, "Axe"));
  struct Case {
    const char* keys;
    int chosen;
  };
  const Case cases[] = {{"\r", 8}, {"3", 3}, {"\x1b\x1b", 0}};  // the last opens the dialog and leaves it
  for (const Case& c : cases) {
    harness::push_key(SDLK_ESCAPE);
    carried(0);
    lay({{10, 8}});
    SDL_Surface* before = harness::screen_copy();
    for (const char* k = c.keys; *k; ++k) {
      if (*k == '\r')
        harness::push_key(SDLK_RETURN);
      else if (*k == '\x1b')
        harness::push_key(SDLK_ESCAPE);
      else
        harness::push_text(std::string(1, *k).c_str());
    }
    ground(SEL_MULTI | SEL_AUTO_SINGLE);
    EXPECT_EQ(selection_list[0].chosen, c.chosen) << c.keys;
    EXPECT_TRUE(harness::same_on_screen(before, 0, 0, 800, 390)) << c.keys;
    SDL_FreeSurface(before);
  }
}

TEST_F(SelectionDialog, ChoicesOfANarrowedViewStayWhenItWidens) {
  const int axe = thing(1, category_tool, "Axe");
  thing(2, category_tool, "Awl");
  const int bread = thing(3, category_food, "Bread");
  carry(bread);
  carry(axe);
  carry(kUniqueIdBase + 2);
  // Filter: Tools (the first category present), the axe, all types, the bread, done.
  harness::push_text(".");
  harness::push_text("a");
  harness::push_text("a");
  harness::push_text("*");
  harness::push_text("c");
  harness::push_text(" ");
  EXPECT_EQ(carried(SEL_MULTI), 2);
  std::set<int> chosen;
  for (int i = 0; i < selection_rows && selection_list[i].object_id; ++i)
    if (selection_list[i].chosen) chosen.insert(selection_list[i].object_id);
  EXPECT_EQ(chosen, (std::set<int>{axe, bread}));
}

TEST_F(SelectionDialog, TheOnlyEntryOfAMultiListIsChosenAtOnce) {
  carry(thing(1, category_tool, "Axe"));
  harness::push_text("a");
  EXPECT_EQ(carried(SEL_MULTI), 0);
  EXPECT_EQ(selection_list[0].chosen, 1);
}

TEST_F(SelectionDialog, AWornThingInTheDropDialogIsRefusedAndTheDialogStays) {
  const int cloak = thing(1, category_clothing, "Cloak");
  mark(cloak, kMarkWorn);
  carry(cloak);
  carry(thing(2, category_tool, "Axe"));
  harness::push_text("a");
  harness::push_text("b");
  harness::push_text(" ");
  EXPECT_EQ(InvSel(source_carried, -1, 230, 230, "What do you want to drop?", "drop",
                   SEL_MULTI | SEL_NO_WORN | SEL_NO_IN_USE, 0, action_drop),
            1);
  EXPECT_TRUE(harness::shown("Take it off first"));
  EXPECT_TRUE(harness::message_window_shows("Take it off first")) << "still on the screen after the dialog";
  EXPECT_NE(std::string(selection_message).find("Take it off first"), std::string::npos);
  EXPECT_NE(selection_message[0], '!') << "kept without its kind";
  EXPECT_EQ(selection_list[0].chosen, 0);
  EXPECT_EQ(selection_list[1].chosen, 1);
}

TEST_F(SelectionDialog, AGarmentAlreadyWornIsRefusedOnTheScreenInTheWearDialog) {
  const int cloak = thing(1, category_clothing, "Cloak");
  mark(cloak, kMarkWorn);
  carry(cloak);
  carry(thing(2, category_clothing, "Tunic"));
  harness::push_text("a");
  harness::push_key(SDLK_ESCAPE);
  carried(SEL_MULTI | SEL_ONE_EACH | SEL_NO_WORN | SEL_TYPE_ONLY, category_clothing, action_wear);
  EXPECT_TRUE(harness::message_window_shows("You are already wearing the cloak.")) << lines();
}

// Worn clothes are offered in red as material: choosing one says why it is
// refused, on the screen, while the crafting window stands beside the dialog.
TEST_F(SelectionDialog, AWornGarmentOfferedAsMaterialIsRefusedOnTheScreen) {
  const int cloak = thing(1, category_clothing, "Cloak");
  mark(cloak, kMarkWorn);
  carry(cloak);
  carry(thing(2, category_clothing, "Tunic"));
  draw_window(500, 200, 300, 200, "Craft an item", 34);
  harness::push_text("a");
  harness::push_key(SDLK_ESCAPE);
  EXPECT_EQ(select_inventory_item("Select required equipment", "use", SEL_NO_WORN | SEL_NO_IN_USE, 0, 0),
            SEL_CANCELLED);
  EXPECT_TRUE(harness::message_window_shows("wearing")) << lines();
}

// A row that cannot be chosen is drawn in red that still reads on the dark
// bark: its letters stand well above the background in brightness.
TEST_F(SelectionDialog, ARowThatCannotBeChosenReadsOnTheBark) {
  const int cloak = thing(1, category_clothing, "Cloak");
  mark(cloak, kMarkWorn);
  carry(cloak);
  harness::push_key(SDLK_ESCAPE);
  InvSel(source_carried, -1, 230, 230, "What do you want to drop?", "drop", SEL_MULTI | SEL_NO_WORN, 0, action_drop);
  SDL_Surface* page = screen_snapshots[4];
  auto brightness = [&](int x, int y, Uint8* r, Uint8* g, Uint8* b) {
    SDL_GetRGB(get_surface_pixel(x, y, page), page->format, r, g, b);
    return (299 * *r + 587 * *g + 114 * *b) / 1000;
  };
  long red_sum = 0, red_count = 0, other_sum = 0, other_count = 0;
  for (int y = 40; y < 120; ++y)
    for (int x = 40; x < 300; ++x) {
      Uint8 r, g, b;
      const int v = brightness(x, y, &r, &g, &b);
      if (r > g + 80 && r > b + 80)
        red_sum += v, ++red_count;
      else if (v > 0)
        other_sum += v, ++other_count;
    }
  ASSERT_GT(red_count, 20) << "the worn cloak's row is drawn in red";
  EXPECT_GT(red_sum / red_count, other_sum / other_count + 50);
}

TEST_F(SelectionDialog, EscapeWithChoicesAsksAndNoKeepsThem) {
  carry(thing(1, category_tool, "Axe"));
  carry(thing(2, category_tool, "Awl"));
  harness::answer_yes_no({0});
  harness::push_text("a");
  harness::push_key(SDLK_ESCAPE);
  harness::push_text(" ");
  EXPECT_EQ(carried(SEL_MULTI), 1);
  EXPECT_EQ(harness::questions_asked(), 1);
  EXPECT_TRUE(harness::shown("You have some items selected"));
  EXPECT_EQ(selection_list[0].chosen, 1);
}

TEST_F(SelectionDialog, ReopeningAfterAChoiceStartsAtItsPageAndRowOnce) {
  for (int row = 0; row < 40; ++row) carry(thing(row, category_tool, "Stick"));
  harness::push_key(SDLK_PAGEDOWN);
  harness::push_key(SDLK_DOWN);
  harness::push_key(SDLK_DOWN);
  harness::push_key(SDLK_RETURN);
  const int first = carried(0);
  EXPECT_GT(first, 20);
  harness::push_key(SDLK_RETURN);
  EXPECT_EQ(carried(0), first) << "the same page and row";
  harness::push_key(SDLK_ESCAPE);
  EXPECT_EQ(carried(0), SEL_CANCELLED);
  harness::push_key(SDLK_RETURN);
  EXPECT_EQ(carried(0), 0) << "the place was remembered for one reopening only";
}

TEST_F(SelectionDialog, ATwoPageListForTheEye) {
  load_sprites();
  const char* names[] = {"Spear", "Knife", "Tunic", "Cloak", "Pot", "Axe", "Bread", "Fish", "Log"};
  const int categories[] = {category_weapon, category_weapon, category_clothing, category_clothing, category_container,
                            category_tool,   category_food,   category_food,     category_timber};
  const int glyphs[] = {95, 70, 81, 80, 30, 38, 148, 121, 41};
  for (int row = 0; row < 36; ++row) {
    const int k = row % 9;
    const int id = thing(row, categories[k], names[k], 0.4f + static_cast<float>(row));
    unique_object_table[row].SYMBOL = static_cast<uint8_t>(glyphs[k]);
    if (k == 4) unique_object_table[row].WT = unique_object_table[row].full_weight / 2;
    carry(id, 1 + row % 4);
  }
  mark(kUniqueIdBase + 0, kMarkWielded1);
  mark(kUniqueIdBase + 2, kMarkWorn);
  // The pictures are the pages as the list widget keeps them while it runs.
  harness::push_text("c");
  harness::push_text("2");
  harness::push_text(" ");
  EXPECT_EQ(carried(SEL_MULTI, 0, 0, "What do you want to drop?"), 1);
  ASSERT_EQ(SDL_SaveBMP(screen_snapshots[4], shot_path("selection_page_1.bmp").c_str()), 0);
  harness::push_key(SDLK_PAGEDOWN);
  harness::push_key(SDLK_ESCAPE);
  EXPECT_EQ(carried(SEL_MULTI, 0, 0, "What do you want to drop?"), SEL_CANCELLED);
  ASSERT_EQ(SDL_SaveBMP(screen_snapshots[4], shot_path("selection_page_2.bmp").c_str()), 0);
}

}  // namespace
