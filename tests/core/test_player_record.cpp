// The player record is the save file: every field at its offset, a new
// character's values, and a byte-exact round trip through the ".TRS" file.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/player_record.h"
#include "core/save_versions.h"
#include "creatures/creature_states.h"
#include "support/fixture_character.h"
#include "support/harness.h"

namespace {

// Pins the save file's byte layout: each field of PlayerRecord and of the 36-byte CrdataEntry is
// listed with its real offset and size beside the expected ones, and expect_tiles checks that they
// match and leave no gap, so the player record is exactly 5716 bytes. The other tests drive the
// global player_record through clear_player_record's start values, a byte-exact .TRS write and
// read, little-endian numbers, short and missing files, moving the live position in and out with
// damaged values clamped, the one-time conversions of old records and a fixture character
// directory. fill_with_pattern runs first where a field left untouched must show up.
struct FieldPlace {
  const char* name;
  std::size_t offset;
  std::size_t expected_offset;
  std::size_t size;
  std::size_t expected_size;
};

// Stringizes the field name for failure messages and records the compiler's offsetof and sizeof
// beside the expected place and width, so a reordered member or a wrong type fails under the
// field's own name.
#define FIELD(field, at, bytes) \
  FieldPlace { #field, offsetof(PlayerRecord, field), at, sizeof(PlayerRecord::field), bytes }

// Listed in file order, which expect_tiles relies on: each expected offset must equal the previous
// offset plus size, e.g. name ends at 13, where culture begins.
const FieldPlace player_fields[] = {
    FIELD(name, 0, 13),
    FIELD(culture, 13, 1),
    FIELD(culture_name, 14, 18),
    FIELD(skill_names, 32, 600),
    FIELD(skill_learning, 632, 50),
    FIELD(skill_values, 682, 50),
    FIELD(skill_boosts, 732, 50),
    FIELD(skill_boost_minutes, 782, 50),
    FIELD(skill_practice, 832, 200),
    FIELD(skill_start_values, 1032, 50),
    FIELD(reserved_1082, 1082, 50),
    FIELD(reserved_1132, 1132, 50),
    FIELD(skill_gains_today, 1182, 50),
    FIELD(known_rituals, 1232, 50),
    FIELD(rituals_untaught, 1282, 50),
    FIELD(in_dwelling, 1332, 1),
    FIELD(portrait, 1333, 20),
    FIELD(turn_action_bits, 1353, 1),
    FIELD(noise_level, 1354, 1),
    FIELD(reserved_1355, 1355, 41),
    FIELD(felt_warmth, 1396, 4),
    FIELD(forest_balance, 1400, 4),
    FIELD(water_balance, 1404, 4),
    FIELD(spirit_acts, 1408, 4),
    FIELD(spirit_act_states, 1412, 100),
    FIELD(inventory_ids, 1512, 400),
    FIELD(inventory_counts, 1912, 400),
    FIELD(inventory_marks, 2312, 100),
    FIELD(posture, 2412, 1),
    FIELD(map_name, 2413, 12),
    FIELD(story_dir, 2425, 103),
    FIELD(scenario_event, 2528, 4),
    FIELD(last_herd_id, 2532, 4),
    FIELD(old_hunger, 2536, 4),
    FIELD(thirst, 2540, 4),
    FIELD(exhaustion, 2544, 4),
    FIELD(distance_walked, 2548, 4),
    FIELD(wound_severity, 2552, 20),
    FIELD(wound_side, 2572, 20),
    FIELD(wound_bleeding, 2592, 20),
    FIELD(wound_location, 2612, 20),
    FIELD(wound_kind, 2632, 20),
    FIELD(wound_pain, 2652, 20),
    FIELD(reserved_2672, 2672, 4),
    FIELD(wound_state, 2676, 20),
    FIELD(saved_facing, 2696, 1),
    FIELD(reserved_2697, 2697, 3),
    FIELD(saved_x, 2700, 4),
    FIELD(saved_y, 2704, 4),
    FIELD(energy, 2708, 4),
    FIELD(reserved_2712, 2712, 4),
    FIELD(hour, 2716, 1),
    FIELD(minute, 2717, 1),
    FIELD(reserved_2718, 2718, 2),
    FIELD(fatigue, 2720, 4),
    FIELD(total_pain, 2724, 4),
    FIELD(carried_weight, 2728, 4),
    FIELD(blood_loss, 2732, 4),
    FIELD(body_weight, 2736, 4),
    FIELD(height, 2740, 4),
    FIELD(physique, 2744, 4),
    FIELD(psyche, 2748, 4),
    FIELD(starvation, 2752, 1),
    FIELD(sex, 2753, 1),
    FIELD(strength, 2754, 1),
    FIELD(agility, 2755, 1),
    FIELD(day, 2756, 1),
    FIELD(reserved_2757, 2757, 1),
    FIELD(dexterity, 2758, 1),
    FIELD(speed, 2759, 1),
    FIELD(start_day, 2760, 1),
    FIELD(endurance, 2761, 1),
    FIELD(smell_taste, 2762, 1),
    FIELD(start_month, 2763, 1),
    FIELD(start_year, 2764, 1),
    FIELD(eyesight, 2765, 1),
    FIELD(touch, 2766, 1),
    FIELD(will, 2767, 1),
    FIELD(month, 2768, 1),
    FIELD(year, 2769, 1),
    FIELD(intelligence, 2770, 1),
    FIELD(hearing, 2771, 1),
    FIELD(reserved_2772, 2772, 4),
    FIELD(fortune, 2776, 1),
    FIELD(reserved_2777, 2777, 3),
    FIELD(day_counter, 2780, 4),
    FIELD(world_saved_day, 2784, 4),
    FIELD(transport_list, 2788, 1800),
    FIELD(course_action, 4588, 4),
    FIELD(course_task, 4592, 4),
    FIELD(course_target, 4596, 4),
    FIELD(total_minutes, 4600, 4),
    FIELD(block_world_x, 4604, 4),
    FIELD(block_world_y, 4608, 4),
    FIELD(saved_local_x, 4612, 4),
    FIELD(saved_local_y, 4616, 4),
    FIELD(dream_world, 4620, 1),
    FIELD(reserved_4621, 4621, 3),
    FIELD(outdoor_temperature, 4624, 4),
    FIELD(practice_reset_done, 4628, 1),
    FIELD(last_course_event, 4629, 1),
    FIELD(reserved_4630, 4630, 2),
    FIELD(save_version, 4632, 4),
    FIELD(wound_herb_treatment, 4636, 80),
    FIELD(wound_treatment_bits, 4716, 80),
    FIELD(reserved_4796, 4796, 240),
    FIELD(reserved_5036, 5036, 590),
    FIELD(saved_with_sums, 5626, 1),
    FIELD(reserved_5627, 5627, 3),
    FIELD(movement_mode, 5630, 1),
    FIELD(pace, 5631, 1),
    FIELD(stomach, 5632, 1),
    FIELD(reserved_5633, 5633, 3),
    FIELD(pending_effects, 5636, 4),
    FIELD(reserved_5640, 5640, 20),
    FIELD(news_topics, 5660, 16),
    FIELD(reserved_5676, 5676, 40),
};
#undef FIELD

#define ENTRY_FIELD(field, at, bytes) \
  FieldPlace { #field, offsetof(CrdataEntry, field), at, sizeof(CrdataEntry::field), bytes }

// Entries are laid out 36 bytes apart in stored maps and in transport_list, so the reserved bytes
// are listed too, to make the fields tile.
const FieldPlace crdata_fields[] = {
    ENTRY_FIELD(x, 0, 2),
    ENTRY_FIELD(y, 2, 2),
    ENTRY_FIELD(TYPE, 4, 1),
    ENTRY_FIELD(reserved_5, 5, 1),
    ENTRY_FIELD(hauler, 6, 2),
    ENTRY_FIELD(COUNT, 8, 2),
    ENTRY_FIELD(reserved_10, 10, 2),
    ENTRY_FIELD(DATA, 12, 4),
    ENTRY_FIELD(Extra, 16, 1),
    ENTRY_FIELD(reserved_17, 17, 1),
    ENTRY_FIELD(Set_Day, 18, 2),
    ENTRY_FIELD(Ready_Day, 20, 2),
    ENTRY_FIELD(reserved_22, 22, 2),
    ENTRY_FIELD(Ready_Tick, 24, 4),
    ENTRY_FIELD(Activity_Tick, 28, 4),
    ENTRY_FIELD(Activity, 32, 1),
    ENTRY_FIELD(reserved_33, 33, 3),
};
#undef ENTRY_FIELD

// The fields must tile the record: each begins where the one before ended.
void expect_tiles(const FieldPlace* fields, std::size_t count, std::size_t record_size) {
  // Starting end at zero makes the first field begin at offset 0, and the last check catches bytes
  // left over after the final field.
  std::size_t end = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const FieldPlace& f = fields[i];
    EXPECT_EQ(f.offset, f.expected_offset) << f.name;
    EXPECT_EQ(f.size, f.expected_size) << f.name;
    // This compares the table's own numbers, so an error in the table is reported separately from
    // a compiler layout that disagrees with it.
    EXPECT_EQ(f.expected_offset, end) << "gap or overlap before " << f.name;
    end = f.expected_offset + f.expected_size;
  }
  EXPECT_EQ(end, record_size);
}

std::vector<unsigned char> file_bytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  // Reads the whole file as raw bytes; a missing file gives an empty vector, which the size
  // assertions then catch.
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// Every byte of the record gets a value of its own, reserved bytes included.
void fill_with_pattern() {
  auto* bytes = reinterpret_cast<unsigned char*>(&player_record);
  // Byte i gets (i * 7 + 3) mod 256, e.g. bytes 0, 1 and 37 get 3, 10 and 6; the pattern repeats
  // every 256 bytes, so nearby fields differ but distant ones can match.
  for (std::size_t i = 0; i < sizeof player_record; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
}

}  // namespace

TEST(PlayerRecord, EveryFieldLiesAtItsFileOffset) {
  expect_tiles(player_fields, std::size(player_fields), 5716);
  // skill_names[1] at 44 means each name takes 12 bytes from the start at 32, so the 600 bytes
  // hold 50 names.
  EXPECT_EQ(offsetof(PlayerRecord, skill_names[1]), 44u);
  // Each transport_list entry is a 36-byte CrdataEntry: 2788 + 36 = 2824, and 1800 bytes hold 50
  // entries.
  EXPECT_EQ(offsetof(PlayerRecord, transport_list[1]), 2824u);
  // The last entry's DATA lies at 2788 + 1764 + 12 = 4564, still inside the list, which ends at
  // 4588.
  EXPECT_EQ(offsetof(PlayerRecord, transport_list[49].DATA), 2788u + 49 * 36 + 12);
}

TEST(CrdataEntry, EveryFieldLiesAtItsFileOffset) { expect_tiles(crdata_fields, std::size(crdata_fields), 36); }

TEST(PlayerRecord, NewRecordHasTheStartValues) {
  // Filling first means any field clear_player_record fails to set keeps a pattern byte and fails
  // the zero comparison below.
  fill_with_pattern();
  clear_player_record();
  const PlayerRecord& r = player_record;
  EXPECT_EQ(r.hour, 8);
  EXPECT_EQ(r.minute, 0);
  EXPECT_EQ(r.day, 1);
  EXPECT_EQ(r.month, 0);
  EXPECT_EQ(r.year, 16);
  EXPECT_EQ(r.energy, 3000);
  EXPECT_EQ(r.stomach, 255);
  EXPECT_EQ(r.movement_mode, movement_walking);
  EXPECT_EQ(r.pace, 2);
  EXPECT_EQ(r.felt_warmth, 20);
  EXPECT_EQ(r.forest_balance, 5);
  EXPECT_EQ(r.water_balance, 5);
  EXPECT_EQ(r.course_task, -1);
  EXPECT_EQ(r.skill_values[0], 50);
  EXPECT_EQ(r.skill_values[1], 0);
  EXPECT_EQ(r.reserved_2772, 50.0f);
  EXPECT_EQ(r.save_version, 316);
  EXPECT_EQ(r.old_hunger, 0);

  // Everything else is zero: clear a copy's start values and compare with zeros.
  PlayerRecord rest = r;
  rest.skill_values[0] = 0;
  rest.felt_warmth = rest.forest_balance = rest.water_balance = rest.energy = 0;
  rest.hour = rest.day = rest.year = 0;
  rest.reserved_2772 = 0.0f;
  // course_task starts at -1 and has to be zeroed like the other start values; month, minute and
  // old_hunger start at zero and need no change.
  rest.course_task = 0;
  rest.movement_mode = rest.pace = rest.stomach = 0;
  rest.save_version = 0;
  PlayerRecord zero;
  std::memset(&zero, 0, sizeof zero);
  // memcmp covers the reserved bytes as well, and because the fields tile the record there is no
  // padding that could differ.
  EXPECT_EQ(std::memcmp(&rest, &zero, sizeof zero), 0);
}

TEST(PlayerRecord, SaveFileRoundTripsByteForByte) {
  harness::TempWorkDir dir;
  fill_with_pattern();
  PlayerRecord written = player_record;
  char path[64];
  // "./HERO.TRS" is 10 characters plus the terminator, 11 bytes, so the 8-byte buffer below is too
  // small and the call reports false.
  ASSERT_TRUE(player_save_path(path, sizeof path, ".", "HERO"));
  EXPECT_STREQ(path, "./HERO.TRS");
  char short_path[8];
  EXPECT_FALSE(player_save_path(short_path, sizeof short_path, ".", "HERO"));

  ASSERT_TRUE(write_player_record(path));
  std::vector<unsigned char> bytes = file_bytes(path);
  ASSERT_EQ(bytes.size(), 5716u);
  // The file must be a raw image of the record: exactly 5716 bytes, equal to memory.
  EXPECT_EQ(std::memcmp(bytes.data(), &written, sizeof written), 0);

  std::memset(&player_record, 0, sizeof player_record);
  // read_player_record returns how many bytes it read, 5716 for a full file, and -1 when the file
  // is missing.
  ASSERT_EQ(read_player_record(path), 5716);
  EXPECT_EQ(std::memcmp(&player_record, &written, sizeof written), 0);

  ASSERT_TRUE(write_player_record(path));
  // Writing the record again gives identical bytes, so the read changed nothing, reserved bytes
  // included.
  EXPECT_EQ(file_bytes(path), bytes);
}

TEST(PlayerRecord, FieldsAreLittleEndianInTheFile) {
  harness::TempWorkDir dir;
  clear_player_record();
  player_record.energy = 0x01020304;
  player_record.hour = 23;
  player_record.transport_list[2].DATA = 50007;
  ASSERT_TRUE(write_player_record("LE.TRS"));
  std::vector<unsigned char> bytes = file_bytes("LE.TRS");
  ASSERT_EQ(bytes.size(), 5716u);
  // 0x01020304 stored little-endian puts 0x04 first at 2708 and 0x01 last at 2711.
  EXPECT_EQ(bytes[2708], 0x04);
  EXPECT_EQ(bytes[2711], 0x01);
  EXPECT_EQ(bytes[2716], 23);
  // save_version 316 is 0x013C: low byte 0x3C at 4632, high byte 0x01 at 4633; clear_player_record
  // sets this value.
  EXPECT_EQ(bytes[4632], 316 & 0xFF);
  EXPECT_EQ(bytes[4633], 316 >> 8);
  std::size_t data = 2788 + 2 * 36 + 12;
  // Entry 2's DATA lies at 2788 + 72 + 12 = 2872; 50007 fits in three bytes, so the fourth byte is
  // not checked.
  EXPECT_EQ(bytes[data] | bytes[data + 1] << 8 | bytes[data + 2] << 16, 50007);
}

TEST(PlayerRecord, MissingOrShortFiles) {
  harness::TempWorkDir dir;
  EXPECT_EQ(read_player_record("NOBODY.TRS"), -1);

  // A short file fills only what it holds; the rest of the record stays.
  fill_with_pattern();
  PlayerRecord before = player_record;
  std::FILE* f = std::fopen("SHORT.TRS", "wb");
  const char head[13] = "Short";
  std::fwrite(head, 1, sizeof head, f);
  std::fclose(f);
  // The file holds exactly the 13 bytes of name, so the call returns 13 and only name changes.
  EXPECT_EQ(read_player_record("SHORT.TRS"), 13);
  EXPECT_STREQ(player_record.name, "Short");
  EXPECT_EQ(std::memcmp(reinterpret_cast<char*>(&player_record) + 13, reinterpret_cast<char*>(&before) + 13,
                        sizeof before - 13),
            0);
}

TEST(PlayerRecord, FailedWriteIsReported) {
  harness::TempWorkDir dir;
  clear_player_record();
  // The directory does not exist, so the file cannot be created and the call must return false.
  EXPECT_FALSE(write_player_record("no_such_dir/HERO.TRS"));
}

TEST(PlayerRecord, LivePositionGoesIntoTheRecordAndBack) {
  struct Case {
    const char* map_name;
    int local_x, local_y;
  };
  // Only the ZOOMMAP case copies the position into saved_local_x and saved_local_y; on BIGMAP they
  // keep the zeros from clear_player_record.
  const Case cases[] = {{"BIGMAP", 0, 0}, {"ZOOMMAP", 150, 260}};
  for (const Case& c : cases) {
    clear_player_record();
    std::strcpy(player_record.map_name, c.map_name);
    // Starting one below save_version_plain_object_names shows that storing also stamps the
    // current version, 316.
    player_record.save_version = save_version_plain_object_names - 1;
    player_x = 150;
    player_y = 260;
    facing = 5;
    store_live_position();
    EXPECT_EQ(player_record.saved_x, 150) << c.map_name;
    EXPECT_EQ(player_record.saved_y, 260) << c.map_name;
    EXPECT_EQ(player_record.saved_facing, 5) << c.map_name;
    EXPECT_EQ(player_record.saved_local_x, c.local_x) << c.map_name;
    EXPECT_EQ(player_record.saved_local_y, c.local_y) << c.map_name;
    EXPECT_EQ(player_record.save_version, 316) << c.map_name;

    // The globals are zeroed first, so matching values after the call can only have come from the
    // record.
    player_x = player_y = facing = 0;
    take_live_position();
    EXPECT_EQ(player_x, 150);
    EXPECT_EQ(player_y, 260);
    EXPECT_EQ(facing, 5);
  }
}

// A damaged save's position and facing are kept on the layers, so nothing that
// looks around the player (x + 3, y - 4 ...) leaves them or overflows.
TEST(PlayerRecord, ADamagedPositionIsKeptOnTheLayers) {
  struct Case {
    int32_t x, y;
    uint8_t facing;
    int32_t live_x, live_y, live_facing;
    bool damaged;
  };
  // Positions within 0..3072 by 0..2048 and facings up to 7 pass unchanged; otherwise x 2147483647
  // becomes 3072, y -5 becomes 0, facing 8 becomes 0, and any such change sets the damaged flag.
  const Case cases[] = {
      {1500, 1000, 5, 1500, 1000, 5, false}, {3072, 2048, 7, 3072, 2048, 7, false},
      {2147483647, -5, 0, 3072, 0, 0, true}, {-2147483647 - 1, 99999, 3, 0, 2048, 3, true},
      {10, 10, 8, 10, 10, 0, true},
  };
  for (const Case& c : cases) {
    clear_player_record();
    player_record.saved_x = c.x;
    player_record.saved_y = c.y;
    player_record.saved_facing = c.facing;
    take_live_position();
    EXPECT_EQ(player_x, c.live_x) << c.x;
    EXPECT_EQ(player_y, c.live_y) << c.y;
    EXPECT_EQ(facing, c.live_facing) << int(c.facing);
    EXPECT_EQ(live_position_was_damaged(), c.damaged) << c.x;
  }
}

TEST(PlayerRecord, OldRecordsAreConvertedOnce) {
  clear_player_record();
  player_record.skill_practice[7] = 40;
  player_record.skill_gains_today[49] = 2;
  // apply_practice_reset zeroes skill_practice and skill_gains_today, checked here at indices 7
  // and 49, and sets practice_reset_done to 1.
  apply_practice_reset();
  EXPECT_EQ(player_record.skill_practice[7], 0);
  EXPECT_EQ(player_record.skill_gains_today[49], 0);
  EXPECT_EQ(player_record.practice_reset_done, 1);
  player_record.skill_practice[7] = 40;
  // With practice_reset_done already set, a second call leaves the new practice value alone.
  apply_practice_reset();
  EXPECT_EQ(player_record.skill_practice[7], 40) << "the reset runs only once";

  player_record.stomach = 10;
  player_record.energy = 100;
  // The conversion sets stomach to 255, energy to 3000 and old_hunger to -1.
  apply_hunger_conversion();
  EXPECT_EQ(player_record.stomach, 255);
  EXPECT_EQ(player_record.energy, 3000);
  EXPECT_EQ(player_record.old_hunger, -1);
  player_record.energy = 100;
  apply_hunger_conversion();
  EXPECT_EQ(player_record.energy, 100) << "converted records stay as they are";
}

TEST(FixtureCharacter, WritesALoadableCharacterDirectory) {
  harness::TempWorkDir dir;
  ASSERT_TRUE(harness::write_fixture_character("Kalevainen"));
  // The stem is the name cut to eight letters and upper-cased, and it names both the directory and
  // its .TRS file.
  EXPECT_STREQ(character_stem, "KALEVAIN");
  PlayerRecord written = player_record;
  std::vector<unsigned char> bytes = file_bytes("KALEVAIN/KALEVAIN.TRS");
  ASSERT_EQ(bytes.size(), 5716u);

  std::memset(&player_record, 0, sizeof player_record);
  ASSERT_EQ(read_player_record("KALEVAIN/KALEVAIN.TRS"), 5716);
  // A byte-for-byte match shows the fixture file is a plain image of the record the helper left in
  // memory.
  EXPECT_EQ(std::memcmp(&player_record, &written, sizeof written), 0);
  EXPECT_STREQ(player_record.name, "Kalevainen");
  EXPECT_STREQ(player_record.map_name, "BIGMAP");
  EXPECT_EQ(player_record.save_version, 316);
  take_live_position();
  // The fixture starts at 1500, 1000 on BIGMAP, inside the ranges that take_live_position keeps
  // unchanged.
  EXPECT_EQ(player_x, 1500);
  EXPECT_EQ(player_y, 1000);
}
