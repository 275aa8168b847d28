// The creature record is a file format: every field at its offset. The
// cleared record and the template copy.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "support/harness.h"

namespace {

// Pairs a field's name with its measured offsetof position and the file offset it must have, so a
// mismatch names the field.
struct FieldOffset {
  const char* name;
  size_t actual;
  size_t expected;
};

// The field name is turned into a string for the failure message. offsetof needs CreatureRecord to
// stay a standard-layout type.
#define AT(field, offset) \
  { #field, offsetof(CreatureRecord, field), offset }

// The offsets fix the byte layout of the record. The gaps between neighbours, such as kind_name at
// 8 and personal_name at 48 (a 40-byte span), catch both a moved field and a change in the size of
// the field before it.
TEST(CreatureRecord, FieldsLieAtTheirFileOffsets) {
  const FieldOffset fields[] = {
      AT(body_class, 0),
      AT(role_code, 1),
      AT(meat_eater, 2),
      AT(sprite_tile, 4),
      AT(kind_name, 8),
      AT(personal_name, 48),
      AT(spare_text, 64),
      AT(portrait, 73),
      AT(sees_player, 93),
      AT(OMISTAJA, 96),
      AT(generation_byte, 100),
      AT(attitude_class, 101),
      AT(disposition, 102),
      AT(state, 103),
      AT(habitat, 104),
      AT(daily_rhythm, 105),
      AT(generation_flag, 106),
      AT(saved_state, 107),
      AT(generation_value, 108),
      AT(escape_timer, 112),
      AT(threat_x, 114),
      AT(threat_y, 116),
      AT(warned, 119),
      AT(pending_reaction, 120),
      AT(water_habit, 124),
      AT(last_milking_day, 128),
      AT(first_month, 132),
      AT(last_month, 133),
      AT(days_of_service, 134),
      AT(knowledge_range, 135),
      AT(culture, 136),
      AT(Kerroin, 137),
      AT(int_, 138),
      AT(str, 139),
      AT(end, 140),
      AT(dex, 141),
      AT(agi, 142),
      AT(smt, 143),
      AT(hrg, 144),
      AT(Paino, 148),
      AT(energy, 152),
      AT(meat_yield, 160),
      AT(carcass_factor, 164),
      AT(aggression_sound, 168),
      AT(sound_name, 178),
      AT(kind_code, 188),
      AT(pace, 192),
      AT(bleeding_total, 193),
      AT(LastActionBit, 194),
      AT(temper_class, 195),
      AT(group_habit, 196),
      AT(speed_base, 197),
      AT(blood_lost, 198),
      AT(posture, 199),
      AT(generation_value2, 200),
      AT(DODGE, 201),
      AT(aiming, 202),
      AT(fatigue_rate_base, 211),
      AT(Injury, 212),
      AT(Fatigue, 216),
      AT(Load, 220),
      AT(heard_player, 221),
      AT(attack_words, 222),
      AT(attack_impacts, 258),
      AT(attack_impact_limits, 261),
      AT(attack_aspects, 264),
      AT(attack_skills, 267),
      AT(natural_protection, 270),
      AT(weapon_skill_names, 277),
      AT(weapon_skill_values, 325),
      AT(wielded_item, 332),
      AT(carried_ids, 336),
      AT(carried_counts, 416),
      AT(worn_ids, 436),
      AT(Keskip, 464),
      AT(day_stored, 468),
      AT(visit_count, 472),
      AT(name_bits, 476),
      AT(follow_bits, 477),
      AT(alarm_timer, 479),
      AT(arrival_day, 480),
      AT(companion_flags, 484),
      AT(recruitment_needs, 488),
      AT(news_topics, 492),
      AT(news_levels, 508),
      AT(news_told, 524),
      AT(Hyokkaa, 556),
      AT(fighting_turns, 557),
      AT(fighting_turns_left, 558),
      AT(Varovaisuus, 559),
      AT(hiding_chance, 572),
      AT(Pakene, 573),
      AT(Karta, 574),
      AT(hyokkaavyys, 575),
      AT(haavat, 576),
      AT(meat_nutrients, 577),
      AT(lstatus, 580),
      AT(kaynti, 753),
      AT(max_speed, 754),
      AT(wound_kind, 755),
      AT(wound_severity, 775),
      AT(wound_location, 795),
      AT(wound_pain, 815),
      AT(wound_bleeding, 835),
      AT(wound_side, 855),
      AT(home_world_x, 876),
      AT(home_world_y, 880),
      AT(movement_type, 884),
      AT(facing, 888),
      AT(goal_codes, 892),
      AT(goal_durations, 932),
      AT(path_x, 972),
      AT(path_y, 1052),
      AT(goal_stages, 1132),
      AT(goal_target_x, 1172),
      AT(goal_target_y, 1212),
      AT(goal_extras, 1252),
      AT(stay_stamp, 1312),
      AT(ruokavalio, 1316),
      AT(SOTU, 1324),
      AT(Pako_x, 1328),
      AT(Pako_y, 1332),
      AT(current_x, 1336),
      AT(current_y, 1340),
      AT(target_seen_x, 1344),
      AT(target_seen_y, 1346),
      AT(johtaja, 1348),
      AT(lauma, 1352),
      AT(Moraali, 1356),
      AT(opponent, 1360),
  };
  // The total of 1384 is checked after all fields, leaving 24 bytes past opponent at 1360, so the
  // tail of the record cannot grow unnoticed.
  for (const FieldOffset& f : fields) EXPECT_EQ(f.actual, f.expected) << f.name;
  EXPECT_EQ(sizeof(CreatureRecord), 1384u);
}

// References 1000 to 1499 map to live rows 0 to 499 by subtracting 1000, and 999 and 1500 fall
// outside and give -1. creature_record_of, by contrast, takes 1000 to current_creature, takes 0 to
// 499 to table rows, and gives null for 500 and -1.
TEST(CreatureRecord, ReferencesOutsideTheLiveTableNameNoRow) {
  EXPECT_EQ(live_row_of_reference(1000), 0);
  EXPECT_EQ(live_row_of_reference(1499), 499);
  EXPECT_EQ(live_row_of_reference(1500), -1);
  EXPECT_EQ(live_row_of_reference(999), -1);
  EXPECT_EQ(creature_record_of(1000), &current_creature);
  EXPECT_EQ(creature_record_of(499), &creature_table[499]);
  EXPECT_EQ(creature_record_of(500), nullptr);
  EXPECT_EQ(creature_record_of(-1), nullptr);
}

}  // namespace

// --- The cleared record and the template copy -------------------------------------

namespace {

TEST(CreatureRecord, TheClearedRecordHoldsItsStartValues) {
  harness::FreshGame game{harness::Outward::recorded_only};
  // The record is filled with 0x5A first, so every expected value must actually be written by
  // clear_creature rather than left over.
  std::memset(&current_creature, 0x5A, sizeof current_creature);
  clear_creature();
  const CreatureRecord& c = current_creature;
  EXPECT_EQ(c.body_class, 0);
  EXPECT_EQ(c.culture, 255);
  EXPECT_EQ(c.Kerroin, 30);
  EXPECT_EQ(c.smt, 14);
  EXPECT_EQ(c.hrg, 14);
  EXPECT_EQ(c.attitude_class, 3);
  EXPECT_EQ(c.disposition, 3);
  EXPECT_EQ(c.daily_rhythm, 1);
  EXPECT_EQ(c.temper_class, 2);
  EXPECT_EQ(c.group_habit, 1);
  EXPECT_EQ(c.speed_base, 60);
  EXPECT_EQ(c.generation_byte, 2);
  EXPECT_FLOAT_EQ(c.meat_yield, 0.45f);
  EXPECT_FLOAT_EQ(c.carcass_factor, 30.0f);
  EXPECT_STREQ(c.aggression_sound, "whimper");
  EXPECT_STREQ(c.sound_name, "mumble");
  EXPECT_STREQ(c.attack_words[0], "kick");
  EXPECT_EQ(c.attack_impact_limits[0], 12);
  EXPECT_EQ(c.attack_impact_limits[1], 30);
  EXPECT_EQ(c.attack_impact_limits[2], 30);
  EXPECT_GE(c.attack_skills[0], 30);
  EXPECT_LT(c.attack_skills[0], 60);
  // Pakene and the first attack skill are only checked to lie within a range, 50 to 99 and 30 to
  // 59, not against one value.
  EXPECT_GE(c.Pakene, 50);
  EXPECT_LT(c.Pakene, 100);
  EXPECT_EQ(c.day_stored, -1);
  EXPECT_EQ(c.opponent, -1);
  EXPECT_EQ(c.meat_nutrients[0], 0);
  EXPECT_EQ(c.meat_nutrients[1], 3);
  EXPECT_EQ(c.meat_nutrients[2], 15);
  // The zero checks on the last element of carried_ids and reserved1364 show that the arrays are
  // cleared to their very end.
  EXPECT_EQ(c.kind_name[0], 0);
  EXPECT_EQ(c.carried_ids[19], 0);
  EXPECT_EQ(c.reserved1364[19], 0);
}

// Kinds 1000 and -1 leave the record as it was, even with fresh set to 1. Kind 520 with fresh 0
// copies "Woman" from its template. Kind 300 with fresh 1 overwrites the name with that template's
// empty kind name.
TEST(CreatureRecord, TheTemplateCopyByKind) {
  harness::FreshGame game{harness::Outward::recorded_only};
  creature_templates[520].body_class = 1;
  std::strcpy(creature_templates[520].kind_name, "Woman");
  creature_templates[300].body_class = 0;
  struct Case {
    int kind;
    int fresh;
    const char* name;  // of the current creature afterwards
  };
  const Case cases[] = {{1000, 0, "before"}, {-1, 1, "before"}, {520, 0, "Woman"}, {300, 1, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Zeroing the record and then writing "before" makes any copy visible as a changed kind name.
    std::memset(&current_creature, 0, sizeof current_creature);
    std::strcpy(current_creature.kind_name, "before");
    copy_creature_template(c.kind, c.fresh);
    EXPECT_STREQ(current_creature.kind_name, c.name);
  }
}

}  // namespace
