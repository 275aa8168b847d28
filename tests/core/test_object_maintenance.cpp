// Object maintenance on a fixture: a stored local map, a creature file and the live tables.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/object_maintenance.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "support/builders.h"
#include "support/harness.h"
#include "world/map_files.h"

namespace {

// Checks that run_object_maintenance keeps every unique-object row still referred to by a stored
// map, a stored or live creature, the player or a placed entry, frees the rest and returns how
// many it kept. Each test works under HERO with rows 0 to 130 marked in use, and an id 50000 + n
// refers to row n. A file that is there but cannot be read makes the pass return -1 and free
// nothing, while an absent file is skipped.
constexpr size_t kZoomMapRecordSize = 88392;
constexpr size_t kZoomMapEntriesOffset = 16392;

class Maintenance : public ::testing::Test {
 protected:
  void SetUp() override {
    std::snprintf(character_stem, sizeof character_stem, "HERO");
    mkdir("HERO", 0755);
    // Every row from 0 to 130 starts in use, so any row the pass frees shows as TYPE 0, and row
    // 130 tests the top of the filled range.
    for (int row = 0; row <= 130; ++row) use_row(row);
  }
  static void use_row(int row) {
    char name[40];
    std::snprintf(name, sizeof name, "Thing %d", row);
    harness::unique_object(row, 6, name);
  }
  static void write_stored_maps(std::initializer_list<int> ids_on_second_map) {
    std::vector<unsigned char> file(2 * kZoomMapRecordSize, 0);
    int i = 0;
    for (int id : ids_on_second_map) {
      CrdataEntry e = harness::entry(entry_item, 0, 0, id);
      // Entries are 36 bytes apart and go only into the second record, so the pass has to read
      // past the first map to find them.
      std::memcpy(&file[kZoomMapRecordSize + kZoomMapEntriesOffset + 36 * i++], &e, sizeof e);
    }
    FILE* f = std::fopen("HERO/ZOOMMAPS.DAT", "wb");
    std::fwrite(file.data(), 1, file.size(), f);
    std::fclose(f);
  }
  static void write_creature_file() {
    static CreatureRecord stored[2];
    // Only stored[0] gets a body class, so its 50006 is kept while 50007 and 50011 of stored[1]
    // are freed.
    stored[0] = CreatureRecord{};
    stored[0].body_class = body_person;
    stored[0].carried_ids[4] = 50006;
    stored[1] = CreatureRecord{};  // a deleted creature still holding its things
    stored[1].carried_ids[0] = 50007;
    stored[1].worn_ids[0] = 50011;
    FILE* f = std::fopen("HERO/HERO.CRS", "wb");
    std::fwrite(stored, sizeof stored, 1, f);
    std::fclose(f);
  }
  static bool in_use(int row) { return unique_object_table[row].TYPE != 0; }

  harness::FreshGame game;
};

TEST_F(Maintenance, KeepsEveryReferencedRowAndFreesTheRest) {
  write_stored_maps({50005});
  write_creature_file();
  creature_table[3].body_class = body_bird;
  creature_table[3].worn_ids[6] = 50008;
  creature_table[4].wielded_item = 50012;  // a free live row is not read
  player_record.inventory_ids[99] = 50009;
  crdata[0].TYPE = entry_item;
  crdata[0].DATA = 50120;                   // a bag ...
  unique_object_table[120].Sailio = 50121;  // ... holding flour
  world_crdata[17].TYPE = entry_item;
  world_crdata[17].DATA = 25;              // a kind id keeps row 25 too
  unique_object_table[40].Sailio = 50041;  // a container nothing holds still marks its contents
  object_maintenance_needed = 1;

  int kept = run_object_maintenance();
  // Rows 7 and 11 are held only by the deleted stored creature and 12 only by the free live row,
  // while 10, 40 and 130 are held by nothing, so eight rows remain.
  const int kept_rows[] = {5, 6, 8, 9, 25, 41, 120, 121};
  for (int row : kept_rows) EXPECT_TRUE(in_use(row)) << row;
  for (int row : {7, 10, 11, 12, 40, 130}) EXPECT_FALSE(in_use(row)) << row;
  EXPECT_EQ(kept, 8);
  EXPECT_EQ(object_maintenance_needed, 0);

  ObjectRecord fresh;
  clear_object_record(&fresh);
  fresh.TYPE = category_food;
  EXPECT_EQ(register_object(&fresh), 50000) << "the lowest freed row is taken next";
}

TEST_F(Maintenance, AFileThatCannotBeReadStopsThePass) {
  write_creature_file();
  mkdir("HERO/ZOOMMAPS.DAT", 0755);  // there, but no file to read
  EXPECT_EQ(run_object_maintenance(), -1);
  // After the failed read all 131 rows are still in use, even those nothing refers to.
  for (int row = 0; row <= 130; ++row) EXPECT_TRUE(in_use(row)) << row;
}

TEST_F(Maintenance, MissingFilesAreSkipped) {
  player_record.inventory_ids[0] = 50003;
  EXPECT_EQ(run_object_maintenance(), 1);
  EXPECT_TRUE(in_use(3));
  EXPECT_FALSE(in_use(4));
}

}  // namespace
