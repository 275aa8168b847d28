// The creature file at map entry and map save: template creatures get slots of
// their own, the file grows before it runs short, stored creatures are never
// overwritten, and only the creatures still on the map are written back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/player_record.h"
#include "core/save_batch.h"
#include "creatures/creature_file.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "support/builders.h"
#include "support/creature_file_fixture.h"
#include "support/harness.h"

namespace {

// One slot in the creature file is exactly one CreatureRecord, so each file size below is a slot
// count times this.
constexpr long slot_bytes = sizeof(CreatureRecord);

// Fixture for the creature file: a fresh game per test, with a creature file written by the
// harness at a chosen size and number of stored slots.
class CreatureFile : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};

  // Template-placed creatures of these kinds in crdata rows 0, 1, ...
  static void place_kinds(std::initializer_list<int> kinds) {
    // Rows start at 0 and cells run east from 210,220. Each entry's DATA holds the kind code,
    // which creature_mess replaces with a live reference.
    int row = 0;
    for (int kind : kinds) {
      harness::place_entry(row, entry_creature, 210 + row, 220, kind);
      ++row;
    }
  }
  static long file_size() { return harness::file_size(harness::creature_file_name()); }
  static std::string name_of(const CreatureRecord& c) { return c.kind_name; }
};

// In an empty file, three template creatures take slots 0, 1 and 2 in row order, each slot with id
// 1000 + slot. The id (SOTU) and kind match in the live table, in the source ids and in the file.
TEST_F(CreatureFile, TemplateCreaturesTakeTheFirstSlotsInTableOrder) {
  harness::write_creature_file(creature_file_first_slots, 0);
  place_kinds({600, 601, 602});
  creature_mess();
  EXPECT_EQ(file_size(), creature_file_first_slots * slot_bytes) << "3,000 free slots need no growth";
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(crdata[row].DATA, 1000 + row) << "live row " << row;
    EXPECT_EQ(creature_source_ids[row], 1000 + row);
    EXPECT_EQ(creature_table[row].SOTU, 1000 + row);
    EXPECT_EQ(creature_table[row].kind_code, 600 + row);
    EXPECT_EQ(harness::creature_slot(row).SOTU, 1000 + row);
    EXPECT_EQ(harness::creature_slot(row).kind_code, 600 + row);
  }
}

// The file grows before its free slots run out: 50 free slots need nothing, while 49 add 100
// slots. Either way the creature gets the first free slot; for example, 49 free means 151 used,
// which gives id 1151 in a file of 300 slots.
TEST_F(CreatureFile, FewFreeSlotsGrowTheFileByAHundredFirst) {
  struct Case {
    int free;
    long growth;
  };
  const Case cases[] = {{50, 0}, {49, 100 * slot_bytes}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.free);
    harness::write_creature_file(200, 200 - c.free);
    place_kinds({600});
    creature_mess();
    EXPECT_EQ(file_size(), 200 * slot_bytes + c.growth);
    EXPECT_EQ(creature_source_ids[0], 1000 + 200 - c.free) << "the first free slot";
  }
}

// Putting 51 creatures into 50 free slots makes the file grow once by 100, to 200 slots. Ids 1050
// to 1100 follow in row order, and the 50 stored slots must stay the same byte for byte.
TEST_F(CreatureFile, MoreTemplateCreaturesThanFreeSlotsGrowTheFileUntilAllFit) {
  harness::write_creature_file(100, 50);
  for (int row = 0; row < 51; ++row) harness::place_entry(row, entry_creature, 200 + row, 230, 600);
  creature_mess();
  EXPECT_EQ(file_size(), 200 * slot_bytes);
  std::vector<int> ids;
  for (int row = 0; row < 51; ++row) ids.push_back(creature_source_ids[row]);
  for (int row = 0; row < 51; ++row) EXPECT_EQ(ids[row], 1050 + row) << "each its own new slot";
  for (int k = 0; k < 50; ++k) {
    CreatureRecord stored = harness::stored_creature(k);
    CreatureRecord now = harness::creature_slot(k);
    EXPECT_EQ(std::memcmp(&stored, &now, sizeof stored), 0) << "stored creature " << k << " changed";
  }
}

// The cleared record's entry is deleted and uses up no slot, so kind 602 in row 2 takes slot 1
// with id 1001.
TEST_F(CreatureFile, AnEmptyTemplateCreatureIsLeftOutAndLeavesItsSlotFree) {
  harness::write_creature_file(creature_file_first_slots, 0);
  place_kinds({600, 700, 602});  // no kind 700: the cleared record
  creature_mess();
  EXPECT_EQ(crdata[1].TYPE, entry_deleted);
  EXPECT_EQ(harness::creature_slot(0).kind_code, 600);
  EXPECT_EQ(harness::creature_slot(1).kind_code, 602) << "the next creature takes the slot left free";
  EXPECT_EQ(creature_source_ids[1], 1001);
}

// With 60 slots and 10 stored, 50 are free and the file does not grow. The extra 500 bytes are a
// torn tail, which is cut back to whole slots with a message shown. Id 1009 names stored slot 9
// and becomes live reference 1000, while the carcass id 1060 lies past the last slot and its entry
// is deleted.
TEST_F(CreatureFile, ReferencesPastTheFileEndGoAndATornTailIsCut) {
  harness::write_creature_file(60, 10);  // 50 free slots: no growth
  std::vector<uint8_t> bytes = harness::file_bytes(harness::creature_file_name());
  bytes.resize(bytes.size() + 500, 0x55);  // half a slot written when the program stopped
  harness::write_file(harness::creature_file_name(), std::string(bytes.begin(), bytes.end()));
  harness::only_entries(
      {harness::entry(entry_creature, 210, 210, 1009), harness::entry(entry_carcass, 211, 210, 1060)});
  creature_mess();
  EXPECT_EQ(file_size(), 60 * slot_bytes) << "cut to whole slots";
  EXPECT_TRUE(harness::shown("torn end of the creature file"));
  EXPECT_EQ(crdata[0].DATA, 1000);
  EXPECT_EQ(name_of(creature_table[0]), "stored 9");
  EXPECT_EQ(crdata[1].TYPE, entry_deleted) << "one past the last slot names nothing";
}

// The save writes back a creature only if its id is still on the map or in the player's transport
// list. Only then do the changed name and day_stored 77 reach slot 0.
TEST_F(CreatureFile, OnlyCreaturesOnTheMapOrTravellingAreWrittenBack) {
  struct Case {
    const char* what;
    bool on_map;
    bool travelling;
    bool written;
  };
  const Case cases[] = {
      {"on the map", true, false, true},
      {"in the transport list", false, true, true},
      {"gone from both", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::write_creature_file(creature_file_first_slots, 1);
    harness::only_entries({harness::entry(entry_creature, 210, 210, 1000)});
    creature_mess();
    player_record.day_counter = 77;
    // The changed name is how the test tells whether the record was written.
    std::snprintf(creature_table[0].kind_name, sizeof creature_table[0].kind_name, "changed");
    if (!c.on_map) delete_crdata_entry(0);
    // An empty CrdataEntry leaves the creature out of the transport list.
    player_record.transport_list[0] = c.travelling ? harness::entry(entry_creature, 0, 0, 1000) : CrdataEntry{};
    EXPECT_TRUE(save_map_creatures());
    CreatureRecord slot = harness::creature_slot(0);
    EXPECT_EQ(name_of(slot) == "changed", c.written);
    EXPECT_EQ(slot.day_stored == 77, c.written);
  }
}

// load_creature(600) fills live row 0 from template 600 and returns reference 1000, but its source
// id is the kind 600 and not a file slot. So the save writes nothing. At the next entry the kind
// is in the entry, and the creature takes slot 0 the way a template creature does.
TEST_F(CreatureFile, AKindLoadedCreatureIsNotWrittenAndGetsASlotAtTheNextEntry) {
  harness::write_creature_file(creature_file_first_slots, 0);
  creature_templates[600] = harness::stored_creature(0);
  int reference = load_creature(600);
  ASSERT_EQ(reference, 1000);
  EXPECT_EQ(creature_source_ids[0], 600);
  harness::only_entries({harness::entry(entry_creature, 210, 210, reference)});
  std::vector<uint8_t> before = harness::file_bytes(harness::creature_file_name());
  EXPECT_TRUE(save_map_creatures());
  EXPECT_EQ(harness::file_bytes(harness::creature_file_name()), before);
  crdata[0].DATA = creature_source_ids[0];  // the map saver stores the kind
  creature_mess();
  EXPECT_EQ(creature_source_ids[0], 1000);
  EXPECT_EQ(harness::creature_slot(0).kind_code, 600);
}

// Every live row holds a source id, so load_creature finds no free row. It returns 0 and leaves
// the last live row as it was.
TEST_F(CreatureFile, LoadingNeverPassesTheLiveTable) {
  harness::write_creature_file(creature_file_first_slots, 2);
  for (int row = 0; row < live_creature_rows; ++row) creature_source_ids[row] = 1000;
  CreatureRecord last = creature_table[live_creature_rows - 1];
  EXPECT_EQ(load_creature(1001), 0);
  EXPECT_EQ(std::memcmp(&last, &creature_table[live_creature_rows - 1], sizeof last), 0);
  // A map of more creatures than live rows keeps the rows it fills.
  for (int row = 0; row < live_creature_rows + 1; ++row)
    harness::place_entry(row, entry_creature, 80 + row % 300, 90, 1000);
  creature_mess();
  // The last live row's entry gets its reference, and the entry past it is deleted.
  EXPECT_EQ(crdata[live_creature_rows - 1].DATA, 1000 + live_creature_rows - 1);
  EXPECT_EQ(crdata[live_creature_rows].TYPE, entry_deleted);
}

// Entries refer to slots 2, 1 (as a carcass) and 0. find_creature_by_sotu returns the crdata row
// of the creature entry holding that id, and -1000 when there is none.
TEST_F(CreatureFile, ACreatureIsFoundByItsIdAndItsEntryRemoved) {
  harness::write_creature_file(creature_file_first_slots, 3);
  harness::only_entries({harness::entry(entry_creature, 210, 210, 1002), harness::entry(entry_carcass, 211, 210, 1001),
                         harness::entry(entry_creature, 212, 210, 1000)});
  creature_mess();
  EXPECT_EQ(find_creature_by_sotu(1000), 2);
  EXPECT_EQ(find_creature_by_sotu(1001), -1000) << "a carcass is no creature entry";
  EXPECT_EQ(find_creature_by_sotu(1003), -1000);
  remove_creature_entry(2);
  EXPECT_EQ(crdata[2].TYPE, entry_deleted);
  // A slot one past the file's end still takes the next live row, 3, and loads a cleared record.
  EXPECT_EQ(load_creature(1000 + creature_file_first_slots), kCreatureReferenceBase + 3);
  EXPECT_EQ(creature_table[3].body_class, 0) << "a slot past the end loads as nothing";
}

// Removing the file after entry makes save_map_creatures return false and show a message, instead
// of creating a new file.
TEST_F(CreatureFile, AMissingCreatureFileFailsTheSaveWithAMessage) {
  harness::write_creature_file(10, 1);
  harness::only_entries({harness::entry(entry_creature, 210, 210, 1000)});
  creature_mess();
  std::remove(harness::creature_file_name().c_str());
  EXPECT_FALSE(save_map_creatures());
  EXPECT_TRUE(harness::shown("creatures were not saved"));
}

// Inside a save batch, the write waits until the commit. Until then read_creature returns the
// pending record and not the slot still on disk.
TEST_F(CreatureFile, ASaveWritesTheFileOnlyAtItsCommitAndReadsWhatItWrote) {
  harness::write_creature_file(10, 1);
  harness::only_entries({harness::entry(entry_creature, 210, 210, 1000)});
  creature_mess();
  std::snprintf(creature_table[0].kind_name, sizeof creature_table[0].kind_name, "changed");
  begin_save_batch();
  EXPECT_TRUE(save_map_creatures());
  EXPECT_EQ(name_of(harness::creature_slot(0)), "stored 0") << "nothing reaches the file before the commit";
  read_creature(1000);
  EXPECT_EQ(name_of(current_creature), "changed");
  EXPECT_TRUE(commit_save_batch());
  EXPECT_EQ(name_of(harness::creature_slot(0)), "changed");
}

// Texts filled to the brim with no end are read back one byte short of their arrays, because the
// last byte is made the end. A template file holding one record and 100 extra bytes fills template
// 0 and leaves template 1 cleared.
TEST_F(CreatureFile, TextsReadFromTheFilesAlwaysEnd) {
  harness::write_creature_file(1, 1);
  CreatureRecord damaged = harness::stored_creature(0);
  std::memset(damaged.kind_name, 'A', sizeof damaged.kind_name);
  std::memset(damaged.attack_words, 'B', sizeof damaged.attack_words);
  std::string bytes(reinterpret_cast<const char*>(&damaged), sizeof damaged);
  harness::write_file(harness::creature_file_name(), bytes);
  read_creature(1000);
  EXPECT_EQ(std::strlen(current_creature.kind_name), sizeof current_creature.kind_name - 1);
  EXPECT_EQ(std::strlen(current_creature.attack_words[2]), sizeof current_creature.attack_words[2] - 1);
  // A short template file fills the rows it holds.
  harness::write_file("CONSTANT.CRE", bytes + std::string(100, 'C'));
  ASSERT_TRUE(read_creature_template_file("CONSTANT.CRE"));
  EXPECT_EQ(std::strlen(creature_templates[0].kind_name), sizeof creature_templates[0].kind_name - 1);
  EXPECT_EQ(creature_templates[1].body_class, 0);
}

}  // namespace
