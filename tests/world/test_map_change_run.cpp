// A scripted run through the real game loop: zoom into a world cell, walk off
// the middle local map (the block re-centres), zoom out, save, load, and find
// the same state again. A stand-in builder lays a plain forest map for each
// cell the store does not hold yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/character_files.h"
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/save_failures.h"
#include "core/save_journal.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/game_graphics.h"
#include "support/fixture_character.h"
#include "support/full_disk.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "world/arrival.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain_codes.h"
#include "world/zoom_store.h"

namespace {

constexpr int STONE_ID = 13;  // a kind id: it names the thing without a unique row

using map_change_test::lay_plain_map;
using map_change_test::pass_with_key;
std::vector<std::pair<int, int>>& built_cells = map_change_test::plain_built_cells;

int item_at(int x, int y) {
  for (int row = 0; row < kCrdataRows; ++row)
    if (crdata[row].TYPE == entry_item && crdata[row].x == x && crdata[row].y == y) return crdata[row].DATA;
  return 0;
}

// Every file of the character directory, by name.
std::map<std::string, std::vector<uint8_t>> character_files() {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const auto& e : std::filesystem::directory_iterator("TESTER"))
    if (e.is_regular_file()) files[e.path().filename().string()] = harness::file_bytes(e.path().string());
  return files;
}

constexpr long full_disk_bytes = 4096;  // less than any map, any world file or the save record
const char* const not_entered = "the place could not be entered, and you stay where you stood";

// The disk fills at the moment a save's record is whole: its writes into the
// store (the new maps) find no room, its renames need none.
std::optional<harness::FullDisk> disk_filled;
void fill_the_disk_once_recorded(SavePoint point) {
  if (point == SavePoint::journal_written && !disk_filled) disk_filled.emplace(full_disk_bytes);
}

bool record_pending() {
  CommitRecord record;
  return read_commit_record("TESTER", record) && commit_record_pending(record);
}

class MapChangeRun : public ::testing::Test {
 protected:
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;

  void SetUp() override { ASSERT_TRUE(map_change_test::enter_with_plain_maps(terrain_coniferous_forest)); }
  void TearDown() override { set_local_map_builder(nullptr); }
};

TEST_F(MapChangeRun, ZoomInWalkOffTheMiddleZoomOutSaveAndLoad) {
  ASSERT_TRUE(is_world_map());
  ASSERT_EQ(player_x, 1000);
  ASSERT_EQ(player_y, 700);

  // Enter zooms in; the next pass loads the block.
  pass_with_key(SDLK_RETURN);
  EXPECT_EQ(map_change_pending, 1);
  EXPECT_EQ(built_cells.size(), 25u);
  pass_with_key(SDLK_F12);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(map_change_pending, 0);
  EXPECT_EQ(player_record.block_world_x, 1000);
  EXPECT_EQ(player_record.block_world_y, 700);
  EXPECT_EQ(get_terrain(player_x, player_y), terrain_coniferous_forest);
  // Something to find again, in the middle map.
  ASSERT_GE(add_crdata_entry(entry_item, 240, 241, STONE_ID, 1), 0);

  // The player's step off the east edge of the middle map asks for a re-centring.
  player_x = 270;
  player_y = 230;
  recentre_pending = 1;
  built_cells.clear();
  pass_with_key(SDLK_F12);
  EXPECT_EQ(recentre_pending, 0);
  EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(player_record.block_world_x, 1001);
  EXPECT_EQ(player_record.block_world_y, 700);
  EXPECT_EQ(player_x, 270 - 64);
  EXPECT_EQ(player_y, 230);
  EXPECT_EQ(item_at(240 - 64, 241), STONE_ID);  // in the western map now
  // Only the new column of cells east of the old block was missing.
  int new_cells = 0;
  for (const auto& [x, y] : built_cells) new_cells += x == 1003;
  EXPECT_EQ(new_cells, 5);

  // Enter zooms out onto the cell of the middle map.
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_TRUE(is_world_map());
  EXPECT_EQ(player_x, 1001);
  EXPECT_EQ(player_y, 700);

  ASSERT_TRUE(save_character(1));
  PlayerRecord saved = player_record;
  std::vector<CrdataEntry> world_entries(crdata, crdata + kCrdataRows);
  harness::restart_with_character();
  load_character();
  harness::KeysWhenIdle story_read{SDLK_SPACE};
  ASSERT_EQ(enter_world(), 0);
  // Entering the world steps the weather once, and with it the outdoor
  // temperature; the warmth the player feels is the one saved.
  saved.outdoor_temperature = player_record.outdoor_temperature;
  EXPECT_EQ(std::memcmp(&player_record, &saved, sizeof saved), 0);
  EXPECT_EQ(player_x, 1001);
  EXPECT_EQ(player_y, 700);
  EXPECT_TRUE(is_world_map());
  EXPECT_EQ(std::memcmp(crdata, world_entries.data(), sizeof(CrdataEntry) * kCrdataRows), 0);

  // Zooming in again finds the stone where it was left.
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(item_at(240 - 64, 241), STONE_ID);
}

constexpr int follower_id = 1000;  // the fixture's first creature, in slot 0 of the creature file

// The follower's live row on the local map, -1 when he is not there.
int follower_row() {
  for (const CrdataEntry& e : crdata) {
    const int row = live_row_of_reference(e.DATA);
    if (e.TYPE == entry_creature && row >= 0 && creature_source_ids[row] == follower_id) return row;
  }
  return -1;
}

// On the world map he waits hidden on the player's cell and arrives with him.
void follower_on_the_players_cell() {
  if (find_crdata_entry(entry_hidden_creature, player_x, player_y) >= 0) return;
  ASSERT_GE(add_crdata_entry(entry_hidden_creature, player_x, player_y, follower_id, 1), 0);
}

// On a local map he is a companion beside the player, coming along.
void follower_beside_the_player() {
  const int row = follower_row();
  ASSERT_GE(row, 0) << "the follower did not arrive";
  creature_table[row].body_class = 1;
  creature_table[row].companion_flags = 256;
  creature_table[row].follow_bits = behaviour_comes_along_bit | 1;
  for (CrdataEntry& e : crdata) {
    if (e.TYPE == entry_creature && live_row_of_reference(e.DATA) == row) {
      e.x = player_x + 1;
      e.y = player_y;
    }
  }
  followers_prepared = 1;
}

std::vector<uint8_t> marker_bytes() {
  const auto* bytes = reinterpret_cast<const uint8_t*>(marker_table);
  return std::vector<uint8_t>(bytes, bytes + sizeof marker_table);
}

// A map change on a full disk does not happen: the player stays where he
// stood, is told why, and no file of the character changes; the follower
// waiting on his cell, the markers and the store's count are as before. Once
// there is room the same change makes every map of it whole.
TEST_F(MapChangeRun, AZoomOnAFullDiskLeavesThePlayerOnTheWorldMap) {
  ASSERT_NO_FATAL_FAILURE(follower_on_the_players_cell());
  const auto before = character_files();
  const std::vector<uint8_t> markers_before = marker_bytes();
  const int maps_before = zoom_store_count();
  {
    harness::FullDisk full(full_disk_bytes);
    pass_with_key(SDLK_RETURN);
    pass_with_key(SDLK_F12);
  }
  EXPECT_TRUE(harness::shown(not_entered));
  EXPECT_TRUE(is_world_map());
  EXPECT_STREQ(player_record.map_name, "BIGMAP");
  EXPECT_EQ(player_x, 1000);
  EXPECT_EQ(player_y, 700);
  EXPECT_EQ(map_change_pending, 0);
  EXPECT_TRUE(character_files() == before) << "a file of the failed zoom was written";
  EXPECT_GE(find_crdata_entry(entry_hidden_creature, 1000, 700), 0) << "the follower is gone";
  EXPECT_EQ(player_record.transport_list[0].TYPE, entry_empty);
  EXPECT_TRUE(marker_bytes() == markers_before);
  EXPECT_EQ(zoom_store_count(), maps_before);
  // Nothing of the half-made maps is written by the next save either.
  ASSERT_TRUE(save_character(1));
  EXPECT_EQ(zoom_index_find(1000, 700), 0);
  EXPECT_TRUE(harness::file_bytes("TESTER/MARKER.DAT") == markers_before);

  built_cells.clear();
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(built_cells.size(), 25u);
  EXPECT_EQ(get_terrain(player_x, player_y), terrain_coniferous_forest);
  EXPECT_EQ(get_terrain(BLOCK_LOW_EDGE, BLOCK_LOW_EDGE), terrain_coniferous_forest);  // the north-west map too
  EXPECT_GE(follower_row(), 0) << "the follower did not come along";
}

// A save on a local map whose store cannot take the map (it cannot even be
// made again: something else stands at its name) is refused whole: the map is
// not left out of a save that goes on without it, and every file of the
// character keeps its last save.
TEST_F(MapChangeRun, ASaveWhoseLocalMapCannotBeStoredKeepsEveryFile) {
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  ASSERT_TRUE(save_character(1));
  std::filesystem::rename("TESTER/ZOOMMAPS.DAT", "ZOOMMAPS.DAT.kept");
  std::filesystem::create_directory("TESTER/ZOOMMAPS.DAT");
  ASSERT_GE(add_crdata_entry(entry_item, 240, 241, STONE_ID, 1), 0);
  harness::forget_shown();
  const auto before = character_files();
  EXPECT_FALSE(save_character(1));
  EXPECT_EQ(last_save_failure_kind(), save_failure_refused);
  EXPECT_EQ(harness::shown_lines(),
            (std::vector<std::string>{"#Saving your character...", std::string("!") + save_refused_text}));
  EXPECT_TRUE(character_files() == before) << "a file was written by the refused save";
}

// The player's world cell becomes a place of this terrain.
void world_cell_here(int code) {
  const int i = layer_index(player_x, player_y);
  world_layers.terrain_layer[i] = static_cast<uint8_t>(code);
  world_layers.world_terrain[i] = static_cast<uint8_t>(code);
}

// Every more-prompt is read on (a full disk leaves the character log
// unwritten, which is told); any other wait, the village's picture or the
// next command, is given F2, no command, at most twice.
int other_waits = 0;
void read_on_or_f2() {
  if (harness::waiting_prompt().rfind("the more-prompt", 0) == 0) return harness::push_key(SDLK_SPACE);
  if (other_waits++ < 2) return harness::push_key(SDLK_F2);
  harness::script_ran_out();
}

// A rest on a village's cell enters it on the next pass.
void rest_on_a_village() {
  world_cell_here(terrain_village);
  pass_with_key(SDLK_PERIOD);
  other_waits = 0;
  set_input_queue_empty_hook(read_on_or_f2);
  game_loop_pass();
  set_input_queue_empty_hook(nullptr);
  map_change_test::expect_no_change_left_running();
}

// A bear met on the world map: the player is taken down to its local map.
void meet_a_bear() {
  world_cell_here(terrain_coniferous_forest);
  creature_templates[creature_kind_bear].body_class = 18;
  terrain_map(1, creature_kind_bear);
  pass_with_key(SDLK_F12);
}

// A bear roaming the player's world cell, met through the encounter (its
// announcement waits for a key); a passing one (arrival value 2) is followed
// by a zoom that carries its kind.
void bear_on_the_cell_met(int arrival) {
  world_cell_here(terrain_coniferous_forest);
  creature_templates[creature_kind_bear].body_class = 18;
  int group = find_crdata_entry(entry_group, player_x, player_y);
  if (group < 0) group = add_crdata_entry(entry_group, player_x, player_y, creature_kind_bear, 0);
  ASSERT_GE(group, 0);
  crdata[group].Extra = static_cast<uint8_t>(arrival);
  harness::KeysWhenIdle announcement_read{SDLK_SPACE};
  animal_encounter();
  pass_with_key(SDLK_F12);
}
void meet_a_roaming_bear() { bear_on_the_cell_met(0); }
void follow_a_passing_bear() { bear_on_the_cell_met(2); }

struct CountedEntry {
  const char* what;
  void (*make)();
  int course_event;
};

const CountedEntry counted_entries[] = {
    {"a settled area entered after a rest", rest_on_a_village, course_settled_area},
    {"an animal met", meet_a_bear, course_animal_encounter},
    {"a bear met on the world map", meet_a_roaming_bear, course_animal_encounter},
    {"a passing bear followed", follow_a_passing_bear, course_animal_encounter},
};

int times_reported(int code) {
  const std::vector<int>& reported = harness::course_actions_reported();
  return static_cast<int>(std::count(reported.begin(), reported.end(), code));
}

// An entry the disk refuses did not happen, and counts nothing towards the
// game course; the same entry with room counts once.
TEST_F(MapChangeRun, AnEntryTheDiskRefusesCountsNothingForTheCourse) {
  for (const CountedEntry& c : counted_entries) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(is_world_map());
    harness::forget_course_actions();
    harness::forget_shown();
    {
      harness::FullDisk full(full_disk_bytes);
      c.make();
    }
    EXPECT_TRUE(harness::shown(not_entered));
    ASSERT_TRUE(is_world_map());
    EXPECT_EQ(times_reported(c.course_event), 0) << "counted for an entry that did not happen";
    c.make();
    ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
    EXPECT_EQ(times_reported(c.course_event), 1);
    // Back on the world map for the next case.
    pass_with_key(SDLK_RETURN);
    pass_with_key(SDLK_F12);
  }
}

// The step east off the middle map, from (269, 230): the next pass re-centres.
void step_off_the_east_edge() {
  previous_x = 269;
  previous_y = 230;
  player_x = 270;
  player_y = 230;
  facing = 0;
  recentre_pending = 1;
}

void walk_off_the_east_edge() {
  step_off_the_east_edge();
  pass_with_key(SDLK_F12);
}

void zoom_out_from_the_middle() {
  player_x = 250;
  player_y = 230;
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
}

// The disk fills once the block left is saved: the re-centring's new maps,
// and the save of the world map with them, find no room. The files are kept
// as that save left them.
std::optional<harness::FullDisk> full_after_the_block;
std::map<std::string, std::vector<uint8_t>> files_as_the_block_was_saved;
void fill_the_disk_once_saved(SavePoint point) {
  if (point != SavePoint::finished || full_after_the_block) return;
  files_as_the_block_was_saved = character_files();
  full_after_the_block.emplace(full_disk_bytes);
}

void walk_off_the_east_edge_onto_maps_not_stored() {
  set_save_point_hook(fill_the_disk_once_saved);
  walk_off_the_east_edge();
  set_save_point_hook(nullptr);
}

// Walking off the middle map and zooming out on a disk too full for the
// change: the block stays as it was, with the player where he stood on it
// before the step that asked for the change, told once that he stays (he asked
// for no save, so no save is told of), his follower still coming along, the
// markers and the store's count as before, and nothing of the character's
// files changed, unless the block's own save went through before the new
// block's maps found no room: then he is back on the block as it was saved.
// The next re-centring, with room, takes the follower along.
struct ChangeOffTheBlock {
  const char* what;
  void (*make)();
  int stood_x, stood_y;
  // The block's own save went through before the new block's maps found no
  // room: the files are as that save left them, and the follower, who went
  // into its transport list, is on the block again from there.
  bool block_saved_first = false;
};

const ChangeOffTheBlock changes_off_the_block[] = {
    {"re-centring", walk_off_the_east_edge, 269, 230},
    {"zooming out", zoom_out_from_the_middle, 250, 230},
    {"re-centring, the new maps cannot be stored", walk_off_the_east_edge_onto_maps_not_stored, 269, 230, true},
};

TEST_F(MapChangeRun, ARecentringOrAZoomOutOnAFullDiskKeepsTheBlock) {
  for (const ChangeOffTheBlock& c : changes_off_the_block) {
    SCOPED_TRACE(c.what);
    built_cells.clear();
    if (!is_world_map()) pass_with_key(SDLK_RETURN);
    ASSERT_NO_FATAL_FAILURE(follower_on_the_players_cell());
    pass_with_key(SDLK_RETURN);
    pass_with_key(SDLK_F12);
    ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
    ASSERT_EQ(player_record.block_world_x, 1000);
    ASSERT_GE(add_crdata_entry(entry_item, 240, 241, STONE_ID, 1), 0);
    ASSERT_NO_FATAL_FAILURE(follower_beside_the_player());
    harness::forget_shown();
    const auto before = character_files();
    const std::vector<uint8_t> markers_before = marker_bytes();
    const int maps_before = zoom_store_count();
    files_as_the_block_was_saved.clear();
    {
      std::optional<harness::FullDisk> full;
      if (!c.block_saved_first) full.emplace(full_disk_bytes);
      c.make();
      full_after_the_block.reset();
    }
    pass_with_key(SDLK_F12);
    EXPECT_EQ(harness::times_shown(not_entered), 1);
    EXPECT_FALSE(harness::shown("Couldn't save")) << "a save the player did not ask for is told of";
    EXPECT_FALSE(harness::shown("could not be saved"));
    EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
    EXPECT_EQ(player_record.block_world_x, 1000);
    EXPECT_EQ(player_record.block_world_y, 700);
    EXPECT_EQ(player_x, c.stood_x);
    EXPECT_EQ(player_y, c.stood_y);
    EXPECT_EQ(recentre_pending, 0);
    EXPECT_EQ(item_at(240, 241), STONE_ID);
    EXPECT_EQ(get_terrain(player_x, player_y), terrain_coniferous_forest);
    if (c.block_saved_first) {
      ASSERT_FALSE(files_as_the_block_was_saved.empty()) << "the block was not saved";
      EXPECT_TRUE(character_files() == files_as_the_block_was_saved) << "the files are not the block's save";
    } else {
      EXPECT_TRUE(character_files() == before) << "a file of the failed change was written";
    }
    const int row = follower_row();
    ASSERT_GE(row, 0);
    // He never left, or came back to the block from the transport list, which
    // took his come-along mark.
    if (c.block_saved_first) {
      EXPECT_EQ(creature_table[row].follow_bits & behaviour_comes_along_bit, 0) << "he did not travel";
    } else {
      EXPECT_NE(creature_table[row].follow_bits & behaviour_comes_along_bit, 0) << "the follower stays behind now";
    }
    EXPECT_TRUE(marker_bytes() == markers_before);
    EXPECT_EQ(zoom_store_count(), maps_before);

    // With room the follower comes along to the re-centred block.
    walk_off_the_east_edge();
    pass_with_key(SDLK_F12);
    ASSERT_EQ(player_record.block_world_x, 1001);
    EXPECT_GE(follower_row(), 0) << "the follower was left behind";
    // Back on the world map for the next case.
    pass_with_key(SDLK_RETURN);
    pass_with_key(SDLK_F12);
    ASSERT_TRUE(is_world_map());
    player_x = 1000;
    player_y = 700;
  }
}

// The label under the map, as the screen shows it.
std::vector<uint32_t> map_label() {
  std::vector<uint32_t> label;
  for (int y = 556; y <= 584; ++y)
    for (int x = 44; x <= 441; ++x) label.push_back(harness::pixel_rgb(x, y));
  return label;
}

// The label of the player's place drawn anew.
std::vector<uint32_t> label_of_place(int x, int y) {
  player_x = x;
  player_y = y;
  force_map_header_redraw();
  draw_map_header();
  return map_label();
}

// The step west off the middle maps, from (136, 230) to (135, 230), crosses
// into the local map of the world cell two west of the block's centre and
// draws its label; when the disk refuses the re-centring the player is back
// on (136, 230), on the local map of the cell one west, and the label names it.
TEST_F(MapChangeRun, ARefusedRecentringLabelsTheMapHeStandsOn) {
  GameGraphics graphics;
  pass_with_key(SDLK_RETURN);
  pass_with_key(SDLK_F12);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  world_layers.world_terrain[layer_index(998, 700)] = terrain_grove;  // the cell stepped into has another name
  const std::vector<uint32_t> stepped_into = label_of_place(135, 230);
  const std::vector<uint32_t> stood_on = label_of_place(136, 230);
  ASSERT_NE(stood_on, stepped_into);
  facing = 4;
  {
    harness::FullDisk full(full_disk_bytes);
    pass_with_key(SDLK_UP);  // a step ahead, west
    ASSERT_EQ(player_x, 135);
    ASSERT_EQ(recentre_pending, 1);
    EXPECT_EQ(map_label(), stepped_into) << "the step shows where it leads";
    pass_with_key(SDLK_F12);
  }
  EXPECT_EQ(harness::times_shown(not_entered), 1);
  ASSERT_EQ(player_record.block_world_x, 1000);
  ASSERT_EQ(player_x, 136);
  EXPECT_EQ(map_label(), stood_on) << "the label names the map he did not enter";
}

// A thing made since the last save and carried into a local map is the same
// thing after a crash right after the zoom: the player record the zoom wrote
// names it, and its unique object went to the disk with it.
TEST_F(MapChangeRun, AThingMadeBeforeAZoomIsTheSameAfterACrashRightAfterIt) {
  ObjectRecord made = object_kind_table[STONE_ID];
  copy_text(made.ocdescr, sizeof made.ocdescr, "whetted stone");
  made.quality_bits = 5;
  const int id = register_object(&made);
  ASSERT_GE(id, kUniqueIdBase);
  ASSERT_GT(give_item(id, 1), 0);
  pass_with_key(SDLK_RETURN);
  ASSERT_EQ(map_change_pending, 1);

  harness::restart_with_character();  // killed before the map was even loaded
  harness::KeysWhenIdle story_read{SDLK_SPACE};
  ASSERT_EQ(enter_world(), game_running);
  ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
  bool carried = false;
  for (int32_t carried_id : player_record.inventory_ids) carried = carried || carried_id == id;
  EXPECT_TRUE(carried);
  EXPECT_STREQ(unique_object_table[id - kUniqueIdBase].ocdescr, "whetted stone");
  EXPECT_EQ(unique_object_table[id - kUniqueIdBase].quality_bits, 5);
}

// The disk fills the moment a change's record is whole: its writes into the
// store fail, its renames (which need no room) do not. The record is the
// change now, so memory is not put back: play stops at once, before a step
// the disk would not keep, and the next entry finishes the change and puts
// the player where the record has him. Still without room, the next entry
// refuses and changes nothing.
struct ChangeWhoseRecordIsWhole {
  const char* what;
  bool from_a_local_block;
  void (*make)();
  const char* told;
  int32_t block_x;
  int x, y;  // where the next entry puts the player on the block
  bool room_at_next_entry;
};

void zoom_in() { harness::push_key(SDLK_RETURN); }
void zoom_out_from_the_middle_unread() {
  player_x = 250;
  player_y = 230;
  harness::push_key(SDLK_RETURN);
}

constexpr char place_entered_unwritten[] = "The place was entered, but its files could not all be written";
constexpr char saved_unfinished[] = "Your character could not be saved whole";

const ChangeWhoseRecordIsWhole changes_whose_record_is_whole[] = {
    {"zoom in, no room at the next entry", false, zoom_in, place_entered_unwritten, 1000, 232, 232, false},
    {"zoom in, room at the next entry", false, zoom_in, place_entered_unwritten, 1000, 232, 232, true},
    // The block's own save is the record: the player stays on the block.
    {"re-centring", true, step_off_the_east_edge, saved_unfinished, 1000, 270, 230, true},
    {"zoom out", true, zoom_out_from_the_middle_unread, saved_unfinished, 1000, 250, 230, true},
};

TEST_F(MapChangeRun, AChangeWhoseRecordIsWholeWhenTheDiskFillsStopsPlayAndEntryFinishesIt) {
  for (const ChangeWhoseRecordIsWhole& c : changes_whose_record_is_whole) {
    SCOPED_TRACE(c.what);
    // Each case starts with a character whose block was never visited.
    harness::restart_with_character();
    std::filesystem::remove_all("TESTER");
    ASSERT_TRUE(map_change_test::enter_with_plain_maps(terrain_coniferous_forest));
    if (c.from_a_local_block) {
      pass_with_key(SDLK_RETURN);
      pass_with_key(SDLK_F12);
      ASSERT_STREQ(player_record.map_name, "ZOOMMAP");
      ASSERT_GE(add_crdata_entry(entry_item, 240, 241, STONE_ID, 1), 0);
    }
    harness::forget_shown();
    set_save_point_hook(fill_the_disk_once_recorded);
    c.make();
    int result = -1;
    {
      harness::KeysWhenIdle read_on{SDLK_SPACE, SDLK_SPACE};  // a full message window asks for more
      result = game_loop_pass();
    }
    map_change_test::expect_no_change_left_running();
    set_save_point_hook(nullptr);
    disk_filled.reset();
    EXPECT_EQ(result, 0) << "play went on";
    EXPECT_TRUE(harness::shown(c.told));
    EXPECT_TRUE(harness::shown("Play stops here"));
    EXPECT_FALSE(harness::shown(not_entered));
    ASSERT_TRUE(record_pending());
    const auto after_failure = character_files();

    harness::restart_with_character();
    if (!c.room_at_next_entry) {
      {
        harness::FullDisk full(full_disk_bytes);
        harness::KeysWhenIdle refusal_read{SDLK_SPACE};
        EXPECT_EQ(enter_world(), game_save_refused);
      }
      EXPECT_TRUE(harness::shown("could not be finished now (is the disk full?)"));
      EXPECT_TRUE(character_files() == after_failure) << "a refused entry changed a file";
      harness::restart_with_character();
    }
    harness::KeysWhenIdle story_read{SDLK_SPACE};
    ASSERT_EQ(enter_world(), game_running);
    EXPECT_FALSE(record_pending());
    EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
    EXPECT_EQ(player_record.block_world_x, c.block_x);
    EXPECT_EQ(player_record.block_world_y, 700);
    EXPECT_EQ(player_x, c.x);
    EXPECT_EQ(player_y, c.y);
    EXPECT_EQ(get_terrain(BLOCK_LOW_EDGE, BLOCK_LOW_EDGE), terrain_coniferous_forest);  // the north-west map whole
    if (c.from_a_local_block) {
      EXPECT_EQ(item_at(240, 241), STONE_ID);
    }
  }
}

}  // namespace
