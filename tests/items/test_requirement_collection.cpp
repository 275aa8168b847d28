// Collecting the requirements of an activity with scripted keys on a small
// fixture map: what is chosen, reserved and taken, and what a refusal or a
// cancelled work puts back.
#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/debug_console.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items_fixture.h"
#include "screen/messages.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

// Forced more-prompts are recorded, not waited for.
class Collection : public ItemsTest {
 protected:
  // Forced more-prompts are only recorded, so scripted keys are not eaten by them.
  Collection() : ItemsTest(harness::Outward::recorded_only) {}
  void SetUp() override {
    ItemsTest::SetUp();
    // Month 7 sets the terrain table, and the requirement lists start empty in every test.
    player_record.month = 7;
    build_terrain_table(player_record.month);
    clear_requirement_lists();
  }
  static int graded(int row, int category, const char* name, int type, int grade, float weight = 1.0f,
                    const char* skill = "tuntematon") {
    const int id = thing(row, category, name, weight);
    unique_object_table[row].ESINE = type;
    // At most size - 1 bytes are copied, so the last byte of Skill is never written.
    std::strncpy(unique_object_table[row].Skill, skill, sizeof unique_object_table[row].Skill - 1);
    set_quality_grade(grade, &unique_object_table[row]);
    return id;
  }
  // Fills current_requirement, appends it, then walks to the last row whose successor has code 0
  // and returns it so callers can set more fields; after two adds it returns row 1.
  static RequirementRow& row(int code, int count = 1, int remove = 0) {
    clear_requirement();
    current_requirement.code = code;
    current_requirement.count = count;
    current_requirement.remove = static_cast<uint8_t>(remove);
    add_requirement();
    int i = 0;
    while (i + 1 < requirement_rows && requirement_list[i + 1].code != 0) ++i;
    return requirement_list[i];
  }
  // Counts used rows up to the first with chosen 0, so a gap ends the count.
  static int used_rows() {
    int n = 0;
    while (n < requirement_rows && used_item_list[n].chosen != 0) ++n;
    return n;
  }
  static bool backup_files_exist() {
    return std::filesystem::exists("COLLECT.PLR") || std::filesystem::exists("COLLECT2.PLR");
  }
};

// Two plain axes in the pack lose to the broad axe on the ground, which is the asked tool class.
TEST_F(Collection, TheMostSuitableToolWinsWhereverItLies) {
  const int axe1 = graded(10, category_weapon, "Axe", type_axe, 3, 3, "AXE");
  const int axe2 = graded(11, category_weapon, "Axe", type_axe, 3, 3, "AXE");
  const int broad = graded(12, category_weapon, "Broad axe", type_broad_axe, 3, 4, "AXE");
  carry(axe1);
  carry(axe2);
  harness::only_entries({harness::entry(entry_item, 231, 230, broad, 1)});
  row(req_axe).tool_class = req_broad_axe;
  EXPECT_EQ(Kay_Tarvikelista("Carving"), 1);
  EXPECT_EQ(requirement_list[0].chosen, broad);
  EXPECT_EQ(requirement_list[0].source, req_source_ground);
  // The tool is reserved where it lies, with Extra 0; counted materials record their taken count
  // in Extra instead.
  EXPECT_EQ(crdata[0].Activity, activity_reserved);
  EXPECT_EQ(crdata[0].Extra, 0);

  clear_requirement_lists();
  harness::only_entries({});
  const int worse = graded(13, category_weapon, "Knife", type_knife, 2, 1, "DAGGER");
  const int better = graded(14, category_weapon, "Knife", type_knife, 4, 1, "DAGGER");
  carry(worse);
  carry(better);
  row(req_knife);
  EXPECT_EQ(Kay_Tarvikelista("Whittling"), 1);
  // Among equal knives the grade-4 one is chosen over the grade-2 one.
  EXPECT_EQ(requirement_list[0].chosen, better);
}

// A tool the player holds is used in the hand; only a packed one is taken out.
TEST_F(Collection, AToolInHandIsNotTakenFromThePack) {
  const struct {
    uint8_t marks;
    const char* told;
  } cases[] = {
      {kMarkWielded1, "You use the fine broad knife in your hand."},
      {kMarkWielded2, "You use the fine broad knife in your hand."},
      {0, "You take the fine broad knife from your pack."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.told);
    harness::forget_shown();
    clear_requirement_lists();
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    const int knife = graded(13, category_weapon, "Broad knife", type_knife, 4, 1, "DAGGER");
    set_quality_known(1, &unique_object_table[13]);
    // Wielded in either hand, the knife is told as used in the hand; unmarked, it is told as taken
    // from the pack.
    mark(knife, c.marks);
    carry(knife);
    row(req_knife);
    EXPECT_EQ(Kay_Tarvikelista("Whittling"), 1);
    EXPECT_TRUE(harness::shown(c.told)) << lines();
  }
}

// Worn clothes are no material for the taking: a spare garment is taken, and
// with none the player is asked, where the worn one is refused.
TEST_F(Collection, AWornGarmentIsNeverTakenAsMaterialUnasked) {
  const struct {
    bool spare;
    int result;
  } cases[] = {{true, 1}, {false, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spare ? "with a spare" : "worn only");
    clear_requirement_lists();
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    const int worn = graded(10, category_clothing, "Fur footwear", 0, 3);
    mark(worn, kMarkWorn);
    carry(worn);
    const int spare = graded(11, category_clothing, "Woollen shirt", 0, 3);
    if (c.spare) carry(spare);
    // One garment to be removed; the spare, when carried, is taken without asking.
    row(req_cloth, 1, 1);
    if (!c.spare) {
      // With no spare the player is asked: "a" picks the worn footwear, which is refused, and
      // Escape cancels, so the result is 0.
      harness::push_text("a");
      harness::push_key(SDLK_ESCAPE);
    }
    harness::forget_shown();
    EXPECT_EQ(Kay_Tarvikelista("Bandage"), c.result);
    EXPECT_EQ(harness::shown("You can't use something you are wearing."), !c.spare) << lines();
    // Either way the worn footwear stays in slot 0; with a spare, slot 1 is emptied by its use.
    EXPECT_EQ(player_record.inventory_ids[0], worn) << "still worn, in its slot";
    EXPECT_EQ(player_record.inventory_ids[1], 0) << "the spare used";
  }
}

// Three pieces of bark are needed: the 2 on the ground are reserved (Extra 2) and 1 comes from the
// pack's 5, leaving 4, in two used rows of 2 and 1; the backup files are written.
TEST_F(Collection, CountedMaterialsAreReservedOnTheGroundAndTakenFromThePack) {
  const int bark = graded(10, category_timber, "Birch bark", 0, 3);
  harness::only_entries({harness::entry(entry_item, 230, 231, bark, 2)});
  const int slot = carry(bark, 5);
  row(req_tanning_material, 3, 1);
  EXPECT_EQ(Kay_Tarvikelista("Tanning"), 1);
  EXPECT_EQ(crdata[0].Activity, activity_reserved);
  EXPECT_EQ(crdata[0].Extra, 2);
  EXPECT_EQ(player_record.inventory_counts[slot], 4);
  ASSERT_EQ(used_rows(), 2);
  EXPECT_EQ(used_item_list[0].count, 2);
  EXPECT_EQ(used_item_list[1].count, 1);
  EXPECT_TRUE(backup_files_exist());
}

TEST_F(Collection, WeighedMaterialsAreCutFromThePack) {
  struct Case {
    float piece;
    int pieces;
    int pieces_left;
    float left_weight;
  };
  // Three 1-lb pieces: two go whole, 0.5 lbs is cut from the third; two of
  // 1.15 lbs give 2.3 lbs, which is enough for 2.5.
  for (const Case& c : {Case{1.0f, 3, 1, 0.5f}, Case{1.15f, 2, 0, 0}}) {
    std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
    std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
    clear_requirement_lists();
    const int leather = graded(10, category_carcass, "Leather", type_leather, 3, c.piece);
    carry(leather, c.pieces);
    // A weight on the row makes leather be measured in pounds rather than by count.
    row(req_leather, 1, 1).weight = 2.5f;
    harness::push_text("a");
    EXPECT_EQ(Kay_Tarvikelista("Sewing"), 1) << c.piece;
    EXPECT_EQ(player_record.inventory_counts[0], c.pieces_left) << c.piece;
    if (c.pieces_left) {
      // load_object fills current_object, whose WT shows what remains of the cut piece.
      load_object(player_record.inventory_ids[0]);
      EXPECT_NEAR(current_object.WT, c.left_weight, 0.01) << c.piece;
    }
    EXPECT_EQ(used_rows(), 1);
  }
}

TEST_F(Collection, AnAmountAboveTheMaximumIsCut) {
  const int stake = graded(10, category_timber, "Wooden stake", type_wooden_stake, 3);
  carry(stake, 8);
  // Count 0 lets the player type an amount: 7 is cut to the maximum of 5, and the pack's 8 become
  // 3.
  RequirementRow& r = row(req_wooden_stake, 0, 1);
  r.max_pieces = 5;
  harness::push_text("a");
  harness::push_text("7");
  harness::push_key(SDLK_RETURN);
  EXPECT_EQ(Kay_Tarvikelista("Fence"), 1);
  EXPECT_TRUE(harness::shown("5 pieces at a time is the maximum. Selecting 5 pieces."));
  EXPECT_EQ(player_record.inventory_counts[0], 3);
  EXPECT_EQ(used_item_list[0].count, 5);
}

TEST_F(Collection, RefusedPicksSkippedRowsAndRowsStillShort) {
  const int fish = graded(10, category_food, "Raw fish", type_raw_fish, 3);
  // octype 255 makes the fish spoiled, so choosing it with "a" is refused, Escape cancels, and the
  // fish stays in the pack.
  unique_object_table[10].octype = 255;
  carry(fish);
  row(req_raw_fish, 1, 1);
  harness::push_text("a");
  harness::push_key(SDLK_ESCAPE);
  EXPECT_EQ(Kay_Tarvikelista("Cooking"), 0);
  EXPECT_TRUE(harness::shown("The chosen item is spoiled beyond usage!"));
  EXPECT_TRUE(harness::shown("Canceled."));
  EXPECT_EQ(player_record.inventory_counts[0], 1);

  clear_requirement_lists();
  // Skipping an optional row with Escape still succeeds, and the row's mark is "-".
  row(req_salt).optional = 1;
  harness::push_key(SDLK_ESCAPE);
  EXPECT_EQ(Kay_Tarvikelista("Cooking"), 1);
  EXPECT_STREQ(requirement_row_mark(0, 100), "-");

  clear_requirement_lists();
  std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
  carry(graded(11, category_weapon, "Axe", type_axe, 3, 3, "AXE"));
  // Three axes are asked and one is carried, so the shortage is told as "axe * 2 (of 3)".
  row(req_axe, 3);
  harness::push_key(SDLK_ESCAPE);
  harness::forget_shown();
  EXPECT_EQ(Kay_Tarvikelista("Felling"), 0);
  EXPECT_TRUE(harness::shown("axe * 2 (of 3)"));
}

TEST_F(Collection, PlacesWaterTerrainAndCarcasses) {
  // Water on the square to the east meets the water row, recorded as chosen 1; the terrain is then
  // put back.
  set_terrain(player_x + 1, player_y, terrain_water_244);
  row(req_water);
  EXPECT_EQ(Kay_Tarvikelista("Soaking"), 1);
  EXPECT_EQ(used_item_list[0].chosen, 1);
  set_terrain(player_x + 1, player_y, 0);

  clear_requirement_lists();
  // The player's square is not barren, so the terrain spec fails the whole collection.
  std::strcpy(row(req_specific_item).spec, "[TERRAIN:barren]");
  harness::forget_shown();
  EXPECT_EQ(Kay_Tarvikelista("Digging"), 0);
  EXPECT_TRUE(harness::shown("The setting you are at now doesn't meet the requirements!"));

  struct Case {
    bool unskinned_beside;
    int expected_row;
  };
  for (const Case& c : {Case{false, 1}, Case{true, 2}}) {
    clear_requirement_lists();
    harness::only_entries({harness::entry(entry_carcass, 232, 230, 1000), harness::entry(entry_carcass, 231, 230, 1000),
                           harness::entry(entry_carcass, 229, 230, 1000)});
    // Row 1 has the skinning mark; with row 2 moved out to x 227, row 1 is chosen over row 0, and
    // with row 2 left at x 229 the unmarked row 2 is chosen.
    crdata[1].Extra = entry_skinning_mark;
    if (!c.unskinned_beside) crdata[2].x = 227;
    row(req_carcass);
    EXPECT_EQ(Kay_Tarvikelista("Skinning"), 1) << c.unskinned_beside;
    EXPECT_EQ(requirement_list[0].chosen, c.expected_row) << c.unskinned_beside;
  }
}

// A specific item is matched by the name the player sees, without its
// quality word: an unknown plant goes by its looks, milk in a pot is milk.
TEST_F(Collection, ASpecificItemGoesByTheNameThePlayerSees) {
  struct Case {
    const char* what;
    const char* spec;
    int category, type, grade;
    int un_id;
    bool in_pot;
    bool fits;
  };
  // The specs follow the shown name: an unknown nettle fits only its look "hairy*", a grade-4
  // knife fits "knife" without "fine", and milk in a pot fits "milk" but not "goat*".
  const Case cases[] = {
      {"a known nettle", "Nettle*", category_plant, 0, 3, 0, false, true},
      {"a nettle not yet known", "Nettle*", category_plant, 0, 3, 2, false, false},
      {"the looks of one not yet known", "hairy*", category_plant, 0, 3, 2, false, true},
      {"a fine knife", "knife", category_weapon, type_knife, 4, 0, false, true},
      {"goat milk in a pot", "milk", category_food, type_milk, 3, 0, true, true},
      {"goat milk in a pot by its kind", "goat*", category_food, type_milk, 3, 0, true, false},
  };
  char kept[flora_unique_name_size];
  // Slot 2 is saved and restored at the end, so the "hairy" look does not leak into other tests.
  std::memcpy(kept, flora_unique_names[2], sizeof kept);
  copy_text(flora_unique_names[2], sizeof flora_unique_names[2], "hairy");
  const int pot = thing(20, category_container, "Pot", 1.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const char* name = c.category == category_plant ? "Nettle" : c.type == type_milk ? "Goat milk" : "Knife";
    const int id = graded(10, c.category, name, c.type, c.grade);
    ObjectRecord& r = unique_object_table[10];
    set_quality_known(1, &r);
    r.un_id = static_cast<uint8_t>(c.un_id);
    // Sailio set to the pot puts the milk inside it; 0 means no container.
    r.Sailio = c.in_pot ? pot : 0;
    clear_requirement_lists();
    RequirementRow& wanted = row(req_specific_item);
    copy_text(wanted.spec, sizeof wanted.spec, c.spec);
    // The fit is checked both directly and through a ground search on an entry beside the player.
    EXPECT_EQ(ground_item_fits(&r, 0), c.fits ? 1 : 0);
    harness::only_entries({harness::entry(entry_item, 231, 230, id, 1)});
    EXPECT_EQ(find_ground_requirement_item(0, player_x, player_y, 1), c.fits ? 1 : 0);
  }
  std::memcpy(flora_unique_names[2], kept, sizeof kept);
}

// Pot, tanning material and soaking place are asked, the last cannot be met, and every change must
// be undone.
TEST_F(Collection, ARefusalPutsEverythingBack) {
  const int pot = graded(10, category_container, "Pot", type_pot, 3, 2);
  unique_object_table[10].full_weight = 12;
  const int water = graded(11, category_food, "Water", type_water, 3, 5);
  unique_object_table[11].Sailio = pot;
  const int bark = graded(12, category_timber, "Birch bark", 0, 3);
  const int slot = carry(water);
  harness::only_entries({harness::entry(entry_item, 230, 230, bark, 3)});
  row(req_pot);
  row(req_tanning_material, 1, 1);
  row(req_soaking_place);
  EXPECT_EQ(Kay_Tarvikelista("Boiling"), 0);
  // The water stays in its slot, unmarked and still in the pot, and the bark's entry is unreserved
  // at count 3; no backup files remain.
  EXPECT_EQ(player_record.inventory_ids[slot], water);
  EXPECT_EQ(player_record.inventory_counts[slot], 1);
  EXPECT_EQ(player_record.inventory_marks[slot], 0);
  EXPECT_EQ(unique_object_table[11].Sailio, pot);
  EXPECT_EQ(crdata[0].Activity, activity_none);
  EXPECT_EQ(crdata[0].Extra, 0);
  EXPECT_EQ(crdata[0].COUNT, 3);
  EXPECT_FALSE(backup_files_exist());
}

TEST_F(Collection, AFailedBackupTakesNothingAndAStalePairIsNeverRestored) {
  const int bark = graded(12, category_timber, "Birch bark", 0, 3);
  carry(bark, 4);
  // A directory named COLLECT.PLR blocks the backup, so the collection fails and the pack keeps
  // all 4 pieces.
  std::filesystem::create_directory("COLLECT.PLR");
  row(req_tanning_material, 2, 1);
  EXPECT_EQ(Kay_Tarvikelista("Tanning"), 0);
  EXPECT_EQ(player_record.inventory_counts[0], 4);
  std::filesystem::remove("COLLECT.PLR");

  // A pair written by an earlier collection; then an instant one takes its place.
  EXPECT_EQ(Kay_Tarvikelista("Tanning"), 1);
  EXPECT_EQ(player_record.inventory_counts[0], 2);
  instant_tasks = 1;
  EXPECT_EQ(Kay_Tarvikelista("Tanning"), 1);
  restore_collect_backup();
  EXPECT_EQ(player_record.inventory_counts[0], 2);
  EXPECT_FALSE(backup_files_exist());
}

TEST_F(Collection, ConsumingAndHoldingMaterials) {
  const int stick = graded(10, category_timber, "Stick", 0, 3);
  const int knife = graded(11, category_weapon, "Knife", type_knife, 3);
  harness::only_entries({harness::entry(entry_item, 230, 230, stick, 5), harness::entry(entry_item, 231, 230, stick, 2),
                         harness::entry(entry_item, 229, 230, knife, 1)});
  // The two sticks entries reserve 2 each, and the knife is reserved with no count.
  for (int i = 0; i < 3; ++i) crdata[i].Activity = activity_reserved;
  crdata[0].Extra = 2;
  crdata[1].Extra = 2;
  consume_reserved_ground_items();
  // The entry of 5 drops to 3; the entry of 2 empties and is removed, so the knife moves up to row
  // 1 with its reservation cleared.
  EXPECT_EQ(crdata[0].COUNT, 3);
  EXPECT_EQ(crdata[1].DATA, knife) << "the emptied entry is gone and the table closed up";
  EXPECT_EQ(crdata[1].Activity, activity_none);
  EXPECT_EQ(crdata[1].COUNT, 1);

  const int stake = graded(12, category_timber, "Wooden stake", type_wooden_stake, 3);
  harness::only_entries({harness::entry(entry_item, 230, 230, stake, 4)});
  crdata[0].Activity = activity_reserved;
  crdata[0].Extra = 4;
  clear_requirement_lists();
  used_item_list[0].code = req_wooden_stake;
  used_item_list[0].chosen = stake;
  used_item_list[0].count = 2;
  used_item_list[0].remove = 1;
  used_item_list[0].source = req_source_inventory;
  // Freezing at (240, 240) with 42 turns the 4 reserved stakes and the 2 used from the pack into
  // one held-materials entry of 6, leaving row 1 empty.
  freeze_requirement_items(240, 240, 42);
  freeze_used_items(240, 240, 42);
  consume_reserved_ground_items();
  ASSERT_EQ(crdata[0].TYPE, entry_held_materials);
  EXPECT_EQ(crdata[0].COUNT, 6);
  EXPECT_EQ(crdata[1].TYPE, entry_empty);
}

TEST_F(Collection, TheRequirementWindow) {
  const int axe = graded(10, category_weapon, "Axe", type_axe, 3, 3, "AXE");
  carry(axe);
  // Rows covering a tool class, a weighed material, an optional item and a counted material
  // exercise each kind of line in the window.
  row(req_axe).tool_class = req_splitting_axe;
  row(req_leather, 1, 1).weight = 2.5f;
  row(req_salt).optional = 1;
  row(req_wooden_stake, 3, 1);
  copy_text(requirement_activity_name, sizeof requirement_activity_name, "Making a sledge");
  requirement_list[0].chosen = axe;
  show_requirement_list(1);
  // The drawn window is saved as a bitmap for inspection; only the leather line is asserted.
  SDL_SaveBMP(SDL_GetVideoSurface(), shot_path("requirement_window.bmp").c_str());
  EXPECT_TRUE(harness::shown("You need 2.50 lbs of leather."));
}

}  // namespace
