// Map changes: zooming into a world cell, zooming out with its refusals,
// encounters and scenes, and what travels along in the transport list.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/map_entry.h"
#include "core/player_record.h"
#include "core/startup.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/map_change_fixture.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"

using map_change_test::builds;
using map_change_test::OnWorldMap;

namespace {

// Zeroing the whole field first leaves no bytes of a longer earlier name after the terminator;
// snprintf also truncates a name that is too long.
void on_map(const char* name) {
  std::memset(player_record.map_name, 0, sizeof player_record.map_name);
  std::snprintf(player_record.map_name, sizeof player_record.map_name, "%s", name);
}

// The local block around world cell (1000, 700), all forest floor.
void on_local_block(int x, int y) {
  // The block is centred on world cell (1000, 700). Squares 72..391 on both axes (320 by 320) get
  // terrain 15, which describe_cell names as forest. Every entry is cleared before the player is
  // placed.
  on_map("ZOOMMAP");
  player_record.block_world_x = 1000;
  player_record.block_world_y = 700;
  for (int j = 72; j < 392; ++j)
    for (int i = 72; i < 392; ++i) world_layers.terrain_layer[layer_index(i, j)] = 15;
  harness::only_entries({});
  player_x = x;
  player_y = y;
}

int put(int row, int type, int x, int y, int data, int count) {
  return harness::place_entry(row, type, x, y, data, count);
}

// Counts builds made for one world cell; each cell of a zoom should be built exactly once.
int built_at(int x, int y) {
  int n = 0;
  for (const auto& b : builds) n += b.world_x == x && b.world_y == y;
  return n;
}

// Each number is padded to at least two digits, but longer numbers are kept whole: 5,7 gives
// "05,07" and 1234 stays four digits.
TEST(CellNameText, AtLeastTwoDigitsEach) {
  EXPECT_STREQ(cell_name_text(5, 7), "05,07");
  EXPECT_STREQ(cell_name_text(1234, 56), "1234,56");
  EXPECT_STREQ(cell_name_text(10, 0), "10,00");
}

// Zooming in builds the 5 by 5 cells around (1000, 700), dx and dy from -2 to 2, for 25 builds.
// The first build is the north-west corner (998, 698) and the last is the cell itself. Only the
// map name, position and pending flag change here; the block is loaded later by the game loop.
TEST(ZoomIn, BuildsTheNeighboursThenTheCellAndLeavesTheChangeToTheLoop) {
  OnWorldMap world(1000, 700);
  world.set_cell(1000, 700, 3);  // Lichenous pine forest
  terrain_map(0, 0);
  ASSERT_EQ(builds.size(), 25u);
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) EXPECT_EQ(built_at(1000 + dx, 700 + dy), 1) << dx << "," << dy;
  // The neighbour's text names the default forest, while the own cell's text names its set code 3;
  // RNDHOUSE.DAT keeps the last build's text.
  EXPECT_EQ(builds[0].rndhouse, "CONIFEREOUS#\nZOOM\n0\n6\n998,698\nTESTER\nTESTER\nBIGMAP\n");
  const auto& last = builds.back();
  EXPECT_EQ(last.world_x, 1000);
  EXPECT_EQ(last.world_y, 700);
  EXPECT_EQ(last.extra, 0);
  EXPECT_EQ(last.rndhouse, "LICHENOUS#\nZOOM\n0\n6\n1000,700\nTESTER\nTESTER\nBIGMAP\n");
  EXPECT_EQ(map_change_test::read_file("RNDHOUSE.DAT"), last.rndhouse);
  EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(player_x, 500);
  EXPECT_EQ(player_y, 500);
  EXPECT_EQ(player_record.block_world_x, 1000);
  EXPECT_EQ(player_record.block_world_y, 700);
  EXPECT_EQ(map_change_pending, 1);
  EXPECT_EQ(arrival_request.mode, 0);
}

TEST(ZoomIn, OnlyEventsBuildsTheCellsWithAWorldEventEvenTheOwnCell) {
  OnWorldMap world(1000, 700);
  // Row 10 is a group on the player's own cell; the test expects that cell to be built from it.
  put(10, entry_group, 1000, 700, 605, 1);  // on the player's own cell
  put(11, entry_group, 999, 701, 605, 1);
  crdata[11].Extra = 2;  // staged from a stored map: no event
  // With the events argument set, only the fixture's event cell (1002, 699) and the own cell are
  // built: 2 builds. Row 11 is skipped because Extra 2 marks it as not an event.
  build_neighbour_maps(1);
  ASSERT_EQ(builds.size(), 2u);
  EXPECT_EQ(built_at(1002, 699), 1);  // the fixture world's event
  EXPECT_EQ(built_at(1000, 700), 1);
}

TEST(ZoomIn, ArrivesWhereHeLastLeftUnlessJustEnteringTheWorld) {
  for (int entering : {0, 1}) {
    SCOPED_TRACE(entering);
    OnWorldMap world(1000, 700);
    // The marker remembers local square (12, 40), where the player last left the cell.
    int m = marker_index(1000, 700);
    marker_table[m].world_x = 1000;
    marker_table[m].world_y = 700;
    marker_table[m].last_local_x = 12;
    marker_table[m].last_local_y = 40;
    entering_world = entering;
    terrain_map(0, 0);
    // Reset so the next pass and later tests do not see the player as entering.
    entering_world = 0;
    // On a plain zoom the arrival asks for the remembered square; on entering the world the mode
    // stays 0 and no square is asked for.
    EXPECT_EQ(arrival_request.mode, entering ? 0 : ARRIVAL_AT_CELL);
    if (!entering) {
      EXPECT_EQ(arrival_request.x, 12);
      EXPECT_EQ(arrival_request.y, 40);
    }
  }
}

TEST(Scenes, ASceneIsBuiltAsSceneNumberWithoutACreatureKind) {
  OnWorldMap world(1000, 700);
  // With these arguments the build text carries SCENE3 in place of ZOOM, and extra stays 0 because
  // no creature kind is passed.
  terrain_map(1000, 3);
  ASSERT_FALSE(builds.empty());
  EXPECT_EQ(builds.back().rndhouse, "CONIFEREOUS#\nSCENE3\n0\n6\n1000,700\nTESTER\nTESTER\nBIGMAP\n");
  EXPECT_EQ(builds.back().extra, 0);
}

TEST(Encounters, OnTheWorldMapTheKindGoesToTheBuilder) {
  OnWorldMap world(1000, 700);
  // The kind 605 goes both into the ENCOUNTER text and into the build's extra field.
  terrain_map(1, 605);
  ASSERT_FALSE(builds.empty());
  EXPECT_EQ(builds.back().rndhouse, "CONIFEREOUS#\nENCOUNTER\n605\n6\n1000,700\nTESTER\nTESTER\nBIGMAP\n");
  EXPECT_EQ(builds.back().extra, 605);
  EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
}

TEST(Encounters, OnlyASmallAnimalMayBeLetGo) {
  struct Case {
    const char* what;
    int kind, body_class;
    float weight;
    bool asked;
  };
  // A let-go question is asked only for the 15 kg animal (body class 2). The 30 kg animal (class
  // 18) and the person (class 1) are met without one.
  const Case cases[] = {
      {"a 15 kg animal", 600, 2, 15.0f, true},
      {"a 30 kg animal", 601, 18, 30.0f, false},
      {"a person", 540, 1, 70.0f, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    OnWorldMap world(1000, 700);
    harness::copy_game_file("truegfx");  // the arrival picture of the place
    harness::HeadlessScreen screen;
    // Spaces pass any waits the encounter shows, such as its arrival picture.
    harness::KeysWhenIdle keys{SDLK_SPACE, SDLK_SPACE, SDLK_SPACE, SDLK_SPACE};
    creature_templates[k.kind].body_class = static_cast<uint8_t>(k.body_class);
    creature_templates[k.kind].Paino = k.weight;
    harness::only_entries({harness::entry(entry_group, player_x, player_y, k.kind, 0)});
    // Answers no, so for the small animal no map is built.
    harness::answer_yes_no({0});
    builds.clear();
    animal_encounter();
    EXPECT_EQ(harness::questions_asked(), k.asked ? 1 : 0);
    EXPECT_EQ(builds.empty(), k.asked) << "declined, the player goes on his way";
  }
}

TEST(Encounters, OnALocalMapTheSameBlockIsRebuiltAndReloadedAtOnce) {
  OnWorldMap world(1000, 700);
  on_local_block(250, 220);
  // On a local map the encounter rebuilds only the block's own cell, naming ZOOMMAP in its text
  // instead of coordinates. It reloads at once, so neither local_encounter nor map_change_pending
  // is left set.
  terrain_map(1, 605);
  ASSERT_EQ(builds.size(), 1u);
  EXPECT_EQ(builds[0].world_x, 1000);
  EXPECT_EQ(builds[0].world_y, 700);
  EXPECT_EQ(builds[0].extra, 605);
  EXPECT_EQ(builds[0].rndhouse, "CONIFEREOUS#\nENCOUNTER\n605\n6\nZOOMMAP\nTESTER\nTESTER\nZOOMMAP\n");
  EXPECT_EQ(local_encounter, 0);
  EXPECT_EQ(map_change_pending, 0);
  EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
}

// --- Zooming out -----------------------------------------------------------------

TEST(ZoomOut, RefusedInACave) {
  OnWorldMap world(1000, 700);
  on_local_block(232, 232);
  // A cave floor under the player refuses the zoom out: name, pending flag and position stay as
  // they were.
  world_layers.terrain_layer[layer_index(232, 232)] = terrain_cave_floor;
  terrain_map(0, 0);
  EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(map_change_pending, 0);
  EXPECT_EQ(player_x, 232);
}

// A wild animal at 10 and 9 squares (10 + 9 = 19 steps) keeps the player on the block; at 10 and
// 10 (20 steps) he may leave. A pet (OMISTAJA -1) or a companion (body class 1, flag 256) next to
// him never keeps him.
TEST(ZoomOut, StrangersWithinNineteenStepsKeepThePlayerButPetsAndCompanionsDoNot) {
  struct Case {
    const char* what;
    int dx, dy;
    bool pet, companion;
    bool refused;
  } cases[] = {
      {"wild animal at 10 and 9", 10, 9, false, false, true},
      {"wild animal at 10 and 10", 10, 10, false, false, false},
      {"the player's dog beside him", 1, 0, true, false, false},
      {"a companion beside him", 0, 1, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OnWorldMap world(1000, 700);
    on_local_block(232, 232);
    CreatureRecord& animal = creature_table[0];
    animal = CreatureRecord{};
    animal.body_class = c.companion ? 1 : 7;
    animal.OMISTAJA = c.pet ? -1 : 0;
    animal.companion_flags = c.companion ? 256 : 0;
    // kCreatureReferenceBase refers the entry to creature_table[0].
    put(0, entry_creature, 232 + c.dx, 232 + c.dy, kCreatureReferenceBase, 1);
    // Cleared so each case starts with no change pending.
    map_change_pending = 0;
    terrain_map(0, 0);
    EXPECT_STREQ(player_record.map_name, c.refused ? "ZOOMMAP" : "BIGMAP");
    EXPECT_EQ(map_change_pending, c.refused ? 0 : 1);
  }
}

TEST(ZoomOut, ReturnsToTheWorldCellOfThePlayersBlock) {
  OnWorldMap world(1000, 700);
  // The player stands at (296, 168), one 64-square map east and one north of the middle at (232,
  // 232). He therefore zooms out to world cell (1001, 699). Zooming out builds nothing and clears
  // saved_local_x.
  on_local_block(232 + 64, 232 - 64);
  player_record.saved_local_x = 7;
  terrain_map(0, 0);
  EXPECT_STREQ(player_record.map_name, "BIGMAP");
  EXPECT_EQ(player_record.block_world_x, 1001);
  EXPECT_EQ(player_record.block_world_y, 699);
  EXPECT_EQ(player_x, 1001);
  EXPECT_EQ(player_y, 699);
  EXPECT_EQ(player_record.saved_local_x, 0);
  EXPECT_EQ(map_change_pending, 1);
  EXPECT_EQ(drawing_suspended, 1);
  EXPECT_TRUE(builds.empty());
}

TEST(ZoomOut, LeavingOntoWaterStepsOffTowardsTheSideHeLeftBy) {
  struct Case {
    const char* what;
    int x, y;
    int world_x, world_y;
  } cases[] = {
      {"west half onto water, dry land west", 210, 232, 999, 700},
      {"south half: dry land south", 232, 250, 1000, 701},
      {"the very middle: stays", 232, 232, 1000, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OnWorldMap world(1000, 700);
    // The cases treat cell 182 as water. Leaving from west of the middle (x 210) steps to (999,
    // 700), and leaving from south of it (y 250) steps to (1000, 701). From the exact middle he
    // stays on the cell.
    world.set_cell(1000, 700, 182);
    on_local_block(c.x, c.y);
    terrain_map(0, 0);
    EXPECT_EQ(player_x, c.world_x);
    EXPECT_EQ(player_y, c.world_y);
    EXPECT_EQ(player_record.block_world_x, c.world_x);
  }
}

TEST(Recentring, StoreLocalOffsetIsThePlaceInTheMiddleMap) {
  // From (296, 104) the offsets 64 and 128 are taken back into the middle map: 296 - 64 = 232 and
  // 104 + 128 = 232.
  on_local_block(232 + 64, 232 - 128);
  store_local_offset();
  EXPECT_EQ(player_record.saved_local_x, 232);
  EXPECT_EQ(player_record.saved_local_y, 232);
}

// --- The transport list --------------------------------------------------------------

TEST(Transport, FollowersHiddenCreaturesAndTransportEntriesGoAlong) {
  OnWorldMap world(1000, 700);
  on_local_block(232, 232);
  creature_table[3] = CreatureRecord{};
  creature_table[3].body_class = 7;
  // Bit 8 marks the creature as coming along. After the swap only bit 1 is left, and the list
  // carries the id from creature_source_ids (1042), not the reference.
  creature_table[3].follow_bits = 8 | 1;
  creature_source_ids[3] = 1042;
  put(0, entry_creature, 240, 240, kCreatureReferenceBase + 3, 1);
  // A hidden creature on the player's square travels as a plain creature entry. The one at (233,
  // 232) and the item stay behind, because the player walks.
  put(1, entry_hidden_creature, 232, 232, 1077, 1);
  put(2, entry_travelling, 232, 232, 5, 2);
  put(3, entry_item, 232, 232, 60, 3);               // stays: the player walks
  put(4, entry_hidden_creature, 233, 232, 1078, 1);  // not on his square
  followers_prepared = 1;
  creature_swap();
  const CrdataEntry* t = player_record.transport_list;
  EXPECT_EQ(t[0].TYPE, entry_creature);
  EXPECT_EQ(t[0].DATA, 1042);
  EXPECT_EQ(t[0].COUNT, 1);
  EXPECT_EQ(t[1].TYPE, entry_creature);
  EXPECT_EQ(t[1].DATA, 1077);
  EXPECT_EQ(t[2].TYPE, entry_travelling);
  EXPECT_EQ(t[2].COUNT, 2);
  EXPECT_EQ(t[3].TYPE, entry_empty);
  EXPECT_EQ(creature_table[3].follow_bits, 1);
  // Every row taken into the transport list becomes entry_taken_off.
  for (int row : {0, 1, 2}) EXPECT_EQ(crdata[row].TYPE, entry_taken_off) << row;
  EXPECT_EQ(crdata[3].TYPE, entry_item);
  EXPECT_EQ(crdata[4].TYPE, entry_hidden_creature);
}

TEST(Transport, ByBoatTheItemsOnHisSquareTravelAndWhatDoesNotFitStaysUntouched) {
  OnWorldMap world(1000, 700);
  on_local_block(232, 232);
  player_record.movement_mode = movement_by_boat;
  // 55 items on the boat's square, more than the transport slots can hold.
  for (int row = 0; row < 55; ++row) put(row, entry_item, 232, 232, 60 + row, 1);
  followers_prepared = 1;
  message_buffer[0] = 0;
  creature_swap();
  // Reset so later tests walk again.
  player_record.movement_mode = 0;
  EXPECT_STREQ(message_buffer, "!Not everything can come along; the rest stays behind here.");
  for (int i = 0; i < transport_slot_count; ++i) {
    EXPECT_EQ(player_record.transport_list[i].TYPE, entry_item);
    EXPECT_EQ(player_record.transport_list[i].DATA, 60 + i);
  }
  // The first 50 rows went into the list. Rows 50..54 keep their type and data untouched, and the
  // message tells the player that the rest stays behind.
  for (int row = 0; row < 50; ++row) EXPECT_EQ(crdata[row].TYPE, entry_taken_off);
  for (int row = 50; row < 55; ++row) {
    EXPECT_EQ(crdata[row].TYPE, entry_item);
    EXPECT_EQ(crdata[row].DATA, 60 + row);
  }
}

TEST(Transport, AFollowerThatCannotReachThePlayerStaysBehindWithoutAQuestion) {
  OnWorldMap world(1000, 700);
  on_local_block(232, 232);
  creature_table[0] = CreatureRecord{};
  creature_table[0].follow_bits = 8;
  put(0, entry_creature, 240, 240, kCreatureReferenceBase, 1);
  // The follower at (240, 240) is dropped without a question: prepare_followers returns 1, marks
  // followers prepared and clears all its follow bits.
  EXPECT_EQ(prepare_followers(1), 1);
  EXPECT_EQ(followers_prepared, 1);
  EXPECT_EQ(creature_table[0].follow_bits, 0);
}

}  // namespace

namespace {

void store_cells(std::initializer_list<std::pair<int, int>> cells) {
  for (const auto& [x, y] : cells) {
    // Each cell is stored from a cleared zoom map, so the store holds it and a zoom does not build
    // it again.
    ZoomMap_Clear();
    ASSERT_TRUE(save_zoommap(x, y, 1));
  }
}

TEST(ZoomIn, StoredNeighboursAreNotBuiltAgain) {
  OnWorldMap world(1000, 700);
  store_cells({{1000, 699}, {1000, 701}, {999, 700}, {1001, 700}});
  terrain_map(0, 0);
  // The four orthogonal neighbours are stored, so 25 - 4 = 21 builds are made.
  EXPECT_EQ(builds.size(), 21u);  // the 20 others and the cell itself
  for (auto [x, y] : {std::pair{1000, 699}, {1000, 701}, {999, 700}, {1001, 700}}) EXPECT_EQ(built_at(x, y), 0);
}

TEST(ZoomIn, WithAllNeighboursStoredOnlyAWorldEventCellIsBuilt) {
  for (bool event : {false, true}) {
    SCOPED_TRACE(event);
    OnWorldMap world(1000, 700);
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (dx != 0 || dy != 0) store_cells({{1000 + dx, 700 + dy}});
    // Without the event, every group entry is deleted, so nothing is built at all. With it, only
    // the event cell (1002, 699) is built.
    for (CrdataEntry& e : crdata)
      if (e.TYPE == entry_group && !event) e.TYPE = entry_deleted;
    build_neighbour_maps(0);
    EXPECT_EQ(builds.size(), event ? 1u : 0u);
    if (event) {
      EXPECT_EQ(built_at(1002, 699), 1);
    }
  }
}

TEST(ZoomIn, TheMapLoadPlacesThePlayerInTheMiddleAndTheFollowerBesideHim) {
  OnWorldMap world(1000, 700);
  creature_table[2] = CreatureRecord{};
  creature_table[2].body_class = 7;
  creature_table[2].follow_bits = 8;
  creature_source_ids[2] = 1050;
  // The follower waits on the player's world cell and goes into the transport list under its
  // source id 1050.
  put(20, entry_creature, 1000, 700, kCreatureReferenceBase + 2, 1);
  followers_prepared = 1;
  terrain_map(0, 0);
  ASSERT_EQ(player_record.transport_list[0].TYPE, entry_creature);
  EXPECT_EQ(player_record.transport_list[0].DATA, 1050);
  // Loading the block puts the player in the middle at (232, 232) and empties the list. The
  // follower is placed one square east, at (233, 232).
  GetMap(0);
  EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(player_x, 232);
  EXPECT_EQ(player_y, 232);
  EXPECT_EQ(map_change_pending, 0);
  EXPECT_EQ(player_record.transport_list[0].TYPE, entry_empty);
  int beside = -1;
  for (int row = 0; row < kCrdataRows; ++row)
    if (crdata[row].TYPE == entry_creature && crdata[row].x == 233 && crdata[row].y == 232) beside = row;
  EXPECT_GE(beside, 0);
}

}  // namespace

namespace {

TEST(ZoomIn, GroupsStagedFromStoredMapsNearThePlayerAreClearedFirst) {
  OnWorldMap world(1000, 700);
  // Both groups are marked as staged from stored maps (Extra 2). (1002, 698) lies inside the 5 by
  // 5 around (1000, 700) and is deleted; (1003, 700), three cells east, is outside it and kept.
  put(30, entry_group, 1002, 698, 605, 0);
  crdata[30].Extra = 2;
  put(31, entry_group, 1003, 700, 605, 0);
  crdata[31].Extra = 2;
  terrain_map(0, 0);
  EXPECT_EQ(world_crdata[30].TYPE, entry_deleted);
  EXPECT_EQ(world_crdata[31].TYPE, entry_group);
}

}  // namespace
