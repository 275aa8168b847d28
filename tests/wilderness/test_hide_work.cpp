// The hide chain as one state table: cleaning, curing, de-hairing and the four
// tanning steps, what each asks first, what it makes and how long it takes,
// and what an aborted step leaves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/course_events.h"
#include "core/object_codes.h"
#include "core/spoilage.h"
#include "health/health.h"
#include "hidework_fixture.h"
#include "wilderness/wilderness.h"

namespace {

// Each test here runs with every skill roll forced to a critical failure, so any expected step
// time is the base time multiplied by 1.5, rounded up where the base is odd.
class HideWork : public HideworkFixture {
 protected:
  void SetUp() override {
    HideworkFixture::SetUp();
    // Every roll a critical failure: each step takes half again its base time.
    wizard_success = skill_test_all_fumble;
  }
  // The skin left to prepare at the player's feet comes back into the pack; its
  // minutes to readiness in minutes_left.
  static int take_prepared(int* minutes_left) {
    // When nothing is being prepared at the player's feet, 0 comes back and minutes_left is left
    // as the caller set it.
    int row = -1;
    const int id = at_feet(entry_preparing, &row);
    if (id == 0) return 0;
    *minutes_left = crdata[row].Ready_Tick - player_record.total_minutes;
    delete_crdata_entry(row);
    carry(id);
    return id;
  }
  // Carried so that the material step of tan_skin has something to offer. That step's extra
  // question is answered at the choice made for step 1 below.
  static int tanning_material() {
    const int id = thing(30, category_food, "Elk fat", 2.0f);
    carry(id);
    return id;
  }
  static int beater() {
    const int id = thing(31, category_weapon, "Club", 3.0f);
    // The Skill text is written after thing() has built row 31, so it overrides whatever thing()
    // put there.
    std::strcpy(unique_object_table[31].Skill, "CLUB");
    carry(id);
    return id;
  }
  // Queues the answer "a" for the next prompt, which picks the first item listed.
  static void choose_first() { harness::push_text("a"); }
};

TEST_F(HideWork, ARawSkinIsCleanedFirstAndOnlyOnce) {
  struct Case {
    void (*step)();
    int stage;
    const char* message;
  };
  const Case cases[] = {
      {cure_skin, skin_stage_raw,
       "!Do clean the skin first! Only then it is possible to cure the skin (for preservation)."},
      {dehair_skin, skin_stage_raw,
       "!Do clean the skin first! Only then it is possible to de-hair (for rawhide/leather)."},
      {tan_skin, skin_stage_raw, "!Do clean the skin first! Only then it is possible to tan the skin."},
      {clean_skin, skin_stage_tanning_next, "!There's really no need to perform this task once again!"},
  };
  // Each case starts a fresh game and reruns SetUp. The new game replaces the shared state, so the
  // forced fumble has to be set again.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    const int id = skin(10, "Fox", type_fresh_skin, c.stage, 1);
    const auto before = pack();
    choose_first();
    c.step();
    EXPECT_TRUE(harness::shown(c.message)) << lines();
    EXPECT_EQ(pack(), before);
    EXPECT_EQ(carried(id), 1);
  }
}

TEST_F(HideWork, CleaningAndCuringMakeTheNextSkins) {
  water_beside();
  knife();
  const int raw = skin(10, "Fox", type_fresh_skin, skin_stage_raw, 1);
  const int start = player_record.total_minutes;
  choose_first();
  clean_skin();
  // Base 4 * 8 + 10 = 42 minutes, and a fumble's half again gives 63.
  EXPECT_EQ(player_record.total_minutes - start, std::ceil((4 * 8 + 10) * 1.5)) << lines();
  EXPECT_EQ(carried(raw), 0);
  const int clean = carried_named("clean Fox-skin");
  ASSERT_NE(clean, 0) << lines();
  EXPECT_EQ(record(clean).Prot3, skin_stage_tanning_next);
  EXPECT_EQ(record(clean).octype, skin_worked);
  choose_first();
  cure_skin();
  EXPECT_EQ(carried(clean), 0);
  int left = 0;
  const int cured = take_prepared(&left);
  ASSERT_NE(cured, 0) << lines();
  // Curing leaves the skin lying at the feet. Taking it back gives 3 days to readiness, 3 * 1440 =
  // 4320 minutes.
  EXPECT_EQ(left, 3 * 1440) << "(4 / 2 + 1) days";
  EXPECT_STREQ(record(cured).ocdescr, "Cured Fox-skin");
  EXPECT_EQ(record(cured).ESINE, type_fresh_skin_411);
  EXPECT_EQ(record(cured).Prot1, 1);
  choose_first();
  // The cured skin is back in the pack, and a second curing is refused.
  cure_skin();
  EXPECT_TRUE(harness::shown("!There's really no need to perform this task once again!"));
}

// Away from open water the water comes out of a carried vessel: half the
// skin's weight for cleaning, and as much again for curing.
TEST_F(HideWork, CleaningAndCuringTakeTheirWaterFromACarriedBucket) {
  const int bucket = thing(12, category_container, "Bucket", 2.0f);
  unique_object_table[12].full_weight = 12.0f;
  knife();
  skin(10, "Fox", type_fresh_skin, skin_stage_raw, 1, 4.0f);
  // The bucket with its water goes into the pack. The lambda below reads how much water is left
  // from the weight of the first carried object of type_water, and gives 0 when there is none.
  carry(Sailioi(0, bucket, type_water, 0));
  const auto water_left = [] {
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      const int id = player_record.inventory_ids[slot];
      if (id != 0 && record(id).ESINE == type_water) return record(id).WT;
    }
    return 0.0f;
  };
  ASSERT_FLOAT_EQ(water_left(), 12.0f);
  choose_first();
  // With no open water beside the player, cleaning asks a second question: which vessel to draw
  // the water from.
  harness::push_text("a");  // the water, the only vessel
  clean_skin();
  ASSERT_NE(carried_named("clean Fox-skin"), 0) << lines();
  // A 4 lb skin takes half its weight for cleaning: 12 - 2 = 10.
  EXPECT_FLOAT_EQ(water_left(), 10.0f) << lines();
  choose_first();
  harness::push_text("a");
  cure_skin();
  EXPECT_NE(at_feet(entry_preparing), 0) << lines();
  // Curing takes as much again: 10 - 2 = 8.
  EXPECT_FLOAT_EQ(water_left(), 8.0f) << lines();
}

TEST_F(HideWork, DehairingSoaksForDaysByTheWeight) {
  water_beside();
  knife();
  skin(10, "Elk", type_fresh_skin, skin_stage_tanning_next, 1, 5.0f);
  unique_object_table[10].blunt = 9;
  unique_object_table[10].edge = 5;
  unique_object_table[10].tear = 1;
  unique_object_table[10].warmth = 7;
  choose_first();
  dehair_skin();
  int row = -1;
  const int bare = at_feet(entry_preparing, &row);
  ASSERT_NE(bare, 0) << lines();
  // A 5 lb skin soaks ceil(5 / 2) = 3 days, counted from the day after today.
  EXPECT_EQ(crdata[row].Ready_Day, player_record.day_counter + 1 + 3) << "ceil(5 / 2) days after tomorrow";
  const ObjectRecord r = record(bare);
  EXPECT_STREQ(r.ocdescr, "De-haired Elk-skin");
  EXPECT_EQ(r.ESINE, type_fresh_skin_415);
  // Prot2 at 0 marks the hair as gone. The winter test below shows that a source with Prot2 at 0
  // turns into leather instead of fur.
  EXPECT_EQ(r.Prot2, 0);
  EXPECT_EQ(r.Prot3, skin_stage_soak_next);
  // Starting from blunt 9, edge 5, tear 1 and warmth 7, de-hairing gives 4, 4, 1 and 3.
  EXPECT_EQ(r.blunt, 4);
  EXPECT_EQ(r.edge, 4);
  EXPECT_EQ(r.tear, 1) << "one stays one";
  EXPECT_EQ(r.warmth, 3);
  EXPECT_TRUE(
      harness::shown(":The skin is now left to soak in the water to make the hair loosen and fall off easily."));
}

// Each skin walks the table from its own first step to the finished fur or
// leather; every stage waits ceil(w / 2) hours and a half.
TEST_F(HideWork, EachSkinGoesThroughItsStepsToFurOrLeather) {
  struct Case {
    const char* animal;
    int type, stage, fur;
    std::vector<std::string> names;
    const char* finished;
    int finished_type;
  };
  const Case cases[] = {
      {"Fox",
       type_fresh_skin,
       skin_stage_tanning_next,
       1,
       {"Tanning fox-skin", "Rinsed fox-skin"},
       "Fox fur",
       type_animal_hide},
      {"Elk",
       type_fresh_skin_415,
       skin_stage_soak_next,
       0,
       {"Soaked elk-skin", "Tanning elk-skin", "Rinsed elk-skin"},
       "Elk leather",
       type_leather},
      {"Fox",
       type_fresh_skin_411,
       skin_stage_tanning_next,
       1,
       {"Soaked fox-skin", "Tanning fox-skin", "Rinsed fox-skin"},
       "Fox fur",
       type_animal_hide},
  };
  // The index is the step in the chain: 0 soak, 1 material, 2 rinse, 3 soften. The soften time is
  // also the one checked for the finishing call after the loop.
  const int minutes_of_step[] = {14, 41, 27, 120};  // soak, material, rinse, soften for 4 lb, by half again
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finished);
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    water_beside();
    bench_beside();
    tanning_material();
    beater();
    int id = skin(10, c.animal, c.type, c.stage, c.fur);
    // A cured (411) skin always starts at the soak step. The other cases start at stage - 1, and
    // their names show that this puts soak_next at the soak step and tanning_next at the material
    // step.
    const int first_step = c.type == type_fresh_skin_411 ? 0 : c.stage - 1;
    int step = first_step;
    for (const std::string& name : c.names) {
      const int start = player_record.total_minutes;
      choose_first();
      if (step == 1) choose_first();  // the tanning material
      tan_skin();
      EXPECT_EQ(player_record.total_minutes - start, minutes_of_step[step]) << name << "\n" << lines();
      EXPECT_EQ(carried(id), 0);
      int left = 0;
      id = take_prepared(&left);
      ASSERT_NE(id, 0) << name << "\n" << lines();
      // A 4 lb skin waits ceil(4 / 2) = 2 hours plus a half hour, 150 minutes, after each step.
      EXPECT_EQ(left, 2 * 60 + 30);
      EXPECT_EQ(record(id).ocdescr, name);
      // Skins in the middle of the chain keep type_fresh_skin until the finishing step changes the
      // type.
      EXPECT_EQ(record(id).ESINE, type_fresh_skin);
      ++step;
    }
    // The last tan_skin call softens the rinsed skin with the carried beater, and the finished fur
    // or leather comes out straight into the pack.
    const int start = player_record.total_minutes;
    choose_first();
    tan_skin();
    EXPECT_EQ(player_record.total_minutes - start, minutes_of_step[3]) << lines();
    const int done = carried_named(c.finished);
    ASSERT_NE(done, 0) << lines();
    EXPECT_EQ(record(done).ESINE, c.finished_type);
    EXPECT_EQ(record(done).Prot1, 1);
    EXPECT_TRUE(reported(course_hide_finished));
  }
}

// A step refused by its requirements or broken off gives back the skin and
// everything the search took: the pack is as it was.
TEST_F(HideWork, EveryAbortLeavesThePackAsItWas) {
  struct Case {
    void (*step)();
    int stage;
    bool water, interrupt;
  };
  const Case cases[] = {
      {clean_skin, skin_stage_raw, false, false},           {clean_skin, skin_stage_raw, true, true},
      {cure_skin, skin_stage_tanning_next, false, false},   {cure_skin, skin_stage_tanning_next, true, true},
      {dehair_skin, skin_stage_tanning_next, false, false}, {dehair_skin, skin_stage_tanning_next, true, true},
      {tan_skin, skin_stage_rinse_next, false, false},      {tan_skin, skin_stage_rinse_next, true, true},
  };
  for (const Case& c : cases) {
    harness::FreshGame again(harness::Outward::recorded_only);
    SetUp();
    if (c.water) water_beside();
    knife();
    const int id = skin(10, "Fox", type_fresh_skin, c.stage, 1);
    const ObjectRecord original = record(id);
    const auto before = pack();
    // An interrupted case has water, so the step starts, and the step is broken off after its
    // first minute.
    if (c.interrupt) escape_after_first_minute();
    choose_first();
    // Without water the step searches for a vessel; Escape gives the search up.
    if (!c.water) harness::push_key(SDLK_ESCAPE);  // no water: the search is given up
    c.step();
    // The wait hook and any queued events are cleared, so the next case in the loop is not
    // interrupted by this case's leftovers.
    set_wait_hook(nullptr);
    harness::clear_events();
    EXPECT_EQ(pack(), before) << c.stage << " " << c.water << "\n" << lines();
    EXPECT_EQ(at_feet(entry_preparing), 0);
    // The skin's record itself must be unchanged, not only the list of what is carried.
    EXPECT_TRUE(objects_equal(&original, &unique_object_table[10]));
  }
}

TEST_F(HideWork, AWinterFurIsWorthHalfAgainTheSummerOne) {
  const int id = skin(10, "Fox", type_fresh_skin, skin_stage_soften_next, 1);
  const ObjectRecord s = record(id);
  ObjectRecord summer{}, winter{}, bare{};
  // Month 7 and month 1 stand for summer and winter here; the winter price is expected to be half
  // again the summer one.
  player_record.month = 7;
  fur_or_leather_object(&summer, 4, 3.5f, &s);
  player_record.month = 1;
  fur_or_leather_object(&winter, 4, 3.5f, &s);
  EXPECT_STREQ(summer.ocdescr, "Fox fur");
  EXPECT_NEAR(winter.Price, summer.Price * 1.5f, 1e-4);
  EXPECT_NEAR(winter.PricePerLbs, summer.PricePerLbs * 1.5f, 1e-4);
  EXPECT_FLOAT_EQ(summer.WT, 3.5f);
  EXPECT_EQ(quality_grade(&summer), 4);
  // A copy of the same skin with Prot2 cleared gives leather of type_leather instead of fur.
  ObjectRecord dehaired = s;
  dehaired.Prot2 = 0;
  fur_or_leather_object(&bare, 4, 3.5f, &dehaired);
  EXPECT_STREQ(bare.ocdescr, "Fox leather");
  EXPECT_EQ(bare.ESINE, type_leather);
}

}  // namespace
