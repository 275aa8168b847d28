// Sewing garments of leather and fur, and mending worn ones.
#include <SDL.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "core/course_events.h"
#include "core/object_kinds.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "core/timed_activity.h"
#include "items/items.h"
#include "items/requirements.h"
#include "work_fixture.h"
#include "world/terrain.h"

namespace {

class Clothing : public WorkTest {
 protected:
  // A graded material or tool in the pack; its id.
  static int carry_graded(int row, int category, const char* name, int type, int grade, float weight,
                          const char* skill) {
    const int id = thing(row, category, name, weight);
    ObjectRecord& r = unique_object_table[row];
    r.ESINE = type;
    std::strncpy(r.Skill, skill, sizeof r.Skill - 1);
    set_quality_grade(grade, &r);
    carry(id);
    return id;
  }
  static int carry_knife(int grade = 3) {
    return carry_graded(20, category_weapon, "Knife", type_knife, grade, 1, "DAGGER");
  }
  // The first carried object whose name is the name; null none.
  static const ObjectRecord* carried_named(const char* name) {
    static ObjectRecord r;
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      if (player_record.inventory_ids[slot] == 0) continue;
      get_object_record(&r, player_record.inventory_ids[slot]);
      if (std::strcmp(r.ocdescr, name) == 0) return &r;
    }
    return nullptr;
  }
};

// 40 minutes a pound of the garment and its weight in material; the piece is
// as good as tools and materials allow, and fur counts for the game course.
TEST_F(Clothing, MakingGarments) {
  struct Case {
    const char* kind;
    float weight;
    const char* material;
    int material_type;
    int knife_grade;
    const char* needed;
    int minutes;
    const char* made;
    const char* blame;
    std::vector<int> events;
  };
  const Case cases[] = {
      {"Leather shirt",
       3.5f,
       "Leather",
       type_leather,
       3,
       "You need 3.50 lbs of leather.",
       140,
       "reindeer Leather shirt",
       "You could have done better, but can't make good out of bad.",
       {}},
      // A poor knife limits the grade to the material's and slows the work.
      {"Fur cap",
       0.6f,
       "Hide",
       type_animal_hide,
       1,
       "You need 0.60 lbs of animal hide.",
       30,
       "reindeer Fur cap",
       "This was the best you could do with the given tools and materials.",
       {course_fur_garment_made}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    const int kind = find_kind_by_name(c.kind, 1);
    ASSERT_GT(kind, 0);
    object_kind_table[kind].WT = object_kind_table[kind].full_weight = c.weight;
    carry_graded(10, category_carcass, c.material, c.material_type, 3, 4, "reindeer");
    carry_knife(c.knife_grade);
    harness::push_text("a");
    harness::RecordedWaits waits;
    char upper[40];
    std::strncpy(upper, c.kind, sizeof upper);
    for (char* p = upper; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    make_clothing(upper);
    EXPECT_TRUE(harness::shown(c.needed));
    EXPECT_EQ(activity_run.minutes_spent, c.minutes);
    const ObjectRecord* made = carried_named(c.made);
    ASSERT_NE(made, nullptr);
    EXPECT_NEAR(made->WT, c.weight, 0.001);
    EXPECT_EQ(quality_grade(made), 3);
    EXPECT_TRUE(harness::shown(c.blame));
    EXPECT_EQ(work_events(), c.events);
  }
}

// Condition is weight over full weight: above 95 percent there is nothing to
// mend, below 40 nothing left to mend; 25 minutes a whole missing pound, at
// least 20; the mended garment weighs 97 percent under the same id. The
// garment itself is no patch for its own holes.
TEST_F(Clothing, RepairingByCondition) {
  struct Case {
    float full, weight;
    const char* material_key;  // the garment is listed first, the leather second
    const char* said;
    int minutes;  // 0: not mended
  };
  const Case cases[] = {
      {5.0f, 4.8f, "b", "There's really no need to repair your leather shirt yet.", 0},
      {5.0f, 4.75f, "b", "You finish repairing your leather shirt.", 20},  // 95 % is worn enough
      {5.0f, 1.95f, "b", "Unfortunately this leather shirt has been worn out beyond repair.", 0},
      {5.0f, 2.0f, "b", "You finish repairing your leather shirt.", 75},
      {1.0f, 0.6f, "b", "You finish repairing your leather shirt.", 20},
      {5.0f, 2.7f, "b", "You finish repairing your leather shirt.", 50},
      {1.0f, 0.6f, "a", "You can't mend your leather shirt with a piece of itself.", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.weight) + c.material_key);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    const int leather = carry_graded(10, category_carcass, "Leather", type_leather, 3, 6, "reindeer");
    const int shirt = thing(11, category_clothing, "Leather shirt", c.full);
    unique_object_table[11].WT = c.weight;
    const int slot = carry(shirt);
    carry_knife();
    harness::push_text("a");
    harness::push_text(c.material_key);
    harness::RecordedWaits waits;
    activity_run.minutes_spent = 0;
    repair_clothing();
    EXPECT_TRUE(harness::shown(c.said));
    EXPECT_EQ(activity_run.minutes_spent, c.minutes);
    const int id = player_record.inventory_ids[slot];
    ObjectRecord after;
    get_object_record(&after, id);
    EXPECT_STREQ(after.ocdescr, "Leather shirt");
    EXPECT_NEAR(after.full_weight, c.full, 0.001);
    EXPECT_NEAR(after.WT, c.minutes ? 0.97f * c.full : c.weight, 0.001);
    if (c.minutes) {
      EXPECT_EQ(unique_object_table[id - kUniqueIdBase].WT, after.WT) << "the record under the slot's id";
    }
    float leather_left = 0;
    for (int s = 0; s < inventory_slot_count; ++s)
      if (player_record.inventory_ids[s] != 0) {
        ObjectRecord r;
        get_object_record(&r, player_record.inventory_ids[s]);
        if (std::strcmp(r.ocdescr, "Leather") == 0) leather_left += r.WT * player_record.inventory_counts[s];
      }
    (void)leather;
    EXPECT_NEAR(leather_left, c.minutes ? 6.0f - (c.full - c.weight) : 6.0f, 0.01);
  }
}

// The garment's name says what mends it; leather wins over fur.
TEST_F(Clothing, TheNameChoosesTheMaterial) {
  struct Case {
    const char* garment;
    int material;  // 0: cannot be mended
  };
  const Case cases[] = {
      {"Leather and fur hood", req_leather},
      {"Fur cap", req_animal_hide},
      {"Woollen cloak", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.garment);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    const int id = thing(11, category_clothing, c.garment, 2);
    unique_object_table[11].WT = 1.5f;
    carry(id);
    clear_requirement_lists();
    harness::push_text("a");
    harness::push_key(SDLK_ESCAPE);
    harness::push_key(SDLK_ESCAPE);
    repair_clothing();
    EXPECT_EQ(requirement_list[0].code, c.material);
    if (c.material == 0) {
      EXPECT_TRUE(harness::shown("You can mend only leather and fur"));
    }
  }
}

}  // namespace
