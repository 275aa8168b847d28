// While the scan window is open the look-ups read the rows filed by square.
// Scripts of random writes through the table's own writers, and turns of
// creatures walking among traps, items and fires, must go exactly as they go
// with the plain walks over the whole table: the same answers, the same rows,
// the same table after every step. (The checked build also walks the table
// for each indexed answer and stops at any row changed behind the index.)
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/crdata_square_index.h"
#include "core/creature_move.h"
#include "core/object_codes.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"

namespace {

enum Writer {
  write_add,
  write_stage_anywhere,
  write_stage_at_row,
  write_delete,
  write_clear,
  write_decrement,
  write_reduce,
  write_split,
  write_purge,
  write_purge_in_cell,
  write_make_item,
  write_limit_check,
  write_compact,
  writers
};

struct Step {
  int writer, type, row, x, y, data, count;
};

constexpr int kinds[] = {entry_item, entry_blood,   entry_track,          entry_creature,    entry_fire,
                         entry_trap, entry_deleted, entry_held_materials, entry_picked_patch};

class CrdataSquareIndex : public ::testing::Test {
 protected:
  harness::FreshGame game;
  std::mt19937 draw{20261217};
  int item_ids[3] = {};
  CrdataEntry start[kCrdataRows];

  void SetUp() override {
    std::snprintf(player_record.map_name, sizeof player_record.map_name, "ZOOMMAP");
    player_x = player_y = 230;
    // Two of the three things are alike and stack; the third stacks only with itself.
    item_ids[0] = harness::unique_object(0, category_food, "BERRY");
    item_ids[1] = item_ids[0];
    item_ids[2] = harness::unique_object(1, category_tool, "AXE");
  }
  void TearDown() override { close_crdata_scan_window(); }

  int below(int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); }
  int kind() { return kinds[below(sizeof kinds / sizeof kinds[0])]; }
  // Mostly a few squares around the player, now and then one on another map.
  int coordinate() { return below(8) == 0 ? 80 + below(300) : 226 + below(9); }
  int data_of(int type) {
    if (type == entry_item) return item_ids[below(3)];
    if (type == entry_creature) return kCreatureReferenceBase + below(kLiveCreatureRows + 5);
    return below(3);
  }

  // Rows up to `last` filled at random; some stay empty, some are deleted.
  void random_table(int last) {
    std::memset(crdata, 0, sizeof crdata);
    for (int row = 0; row <= last; ++row) {
      if (below(6) == 0) continue;
      CrdataEntry& e = crdata[row];
      e.TYPE = static_cast<uint8_t>(kind());
      e.x = static_cast<uint16_t>(coordinate());
      e.y = static_cast<uint16_t>(coordinate());
      e.DATA = data_of(e.TYPE);
      e.COUNT = static_cast<uint16_t>(1 + below(4));
      e.Extra = static_cast<uint8_t>(below(2));
    }
    std::memcpy(start, crdata, sizeof crdata);
  }

  std::vector<Step> random_script(int steps, int last) {
    std::vector<Step> script;
    for (int n = 0; n < steps; ++n) {
      const int type = kind();
      script.push_back({.writer = below(writers),
                        .type = type,
                        .row = below(last + 50),
                        .x = coordinate(),
                        .y = coordinate(),
                        .data = data_of(type),
                        .count = 1 + below(3)});
    }
    return script;
  }

  int apply(const Step& s) {
    map_limit_gap = 0;  // the crowding warning and its prompt stay out of reach
    switch (s.writer) {
      case write_add:
        return add_crdata_entry(s.type, s.x, s.y, s.data, s.count);
      case write_stage_anywhere:
      case write_stage_at_row:
        clear_crdata_staging();
        crdata_staging = harness::entry(s.type, s.x, s.y, s.data, s.count);
        crdata_staging.Extra = static_cast<uint8_t>(s.count % 2);
        return insert_crdata_staging(s.writer == write_stage_anywhere ? -1 : s.row);
      case write_delete:
        delete_crdata_entry(s.row);
        return 0;
      case write_clear:
        clear_crdata_row(s.row);
        return 0;
      case write_decrement:
        decrement_crdata_count(s.row);
        return 0;
      case write_reduce:
        reduce_crdata_count(s.row, s.count);
        return 0;
      case write_split:
        return split_crdata_entry(s.row, s.count);
      case write_purge:
        return purge_crdata(s.count * 3);
      case write_purge_in_cell:
        return purge_crdata_in_cell(s.count * 3, s.x, s.y);
      case write_make_item:
        make_entry_item(s.row);
        return 0;
      case write_limit_check:
        return check_map_item_limit(s.x, s.y);
      case write_compact:
        compact_crdata();
        return 0;
      default:
        return 0;
    }
  }

  // The writer's answer, then the look-ups at its square and beside the player.
  void ask(const Step& s, int written, std::vector<int>& answers) {
    answers.push_back(written);
    for (int type : {entry_item, entry_blood, entry_track, entry_creature, entry_trap, entry_deleted}) {
      answers.push_back(find_crdata_entry(type, s.x, s.y));
      answers.push_back(find_crdata_entry(type, 0, 0));
    }
    answers.push_back(creature_at(s.x, s.y));
    answers.push_back(count_occupying_entries(s.x, s.y));
    // The creature rows within a creature's sight of the square, and within a
    // wide look, as the index files them or the table holds them.
    for (int reach : {15, 40}) {
      static int near[kCrdataRows];
      int count = 0;
      if (crdata_square_index_ready()) {
        count = creature_crdata_rows_near(s.x, s.y, reach, kCrdataRows, near, kCrdataRows);
      } else {
        for (int row = 0; row < kCrdataRows; ++row) {
          const CrdataEntry& e = crdata[row];
          if (e.TYPE == entry_creature && std::abs(e.x - s.x) <= reach && std::abs(e.y - s.y) <= reach)
            near[count++] = row;
        }
      }
      answers.push_back(count);
      answers.insert(answers.end(), near, near + count);
    }
  }

  // The script from the starting table, with the plain walks or the index.
  std::vector<int> run(const std::vector<Step>& script, bool indexed, CrdataEntry* table_after) {
    std::memcpy(crdata, start, sizeof crdata);
    if (indexed) open_crdata_scan_window();
    std::vector<int> answers;
    for (const Step& s : script) ask(s, apply(s), answers);
    close_crdata_scan_window();
    std::memcpy(table_after, crdata, sizeof crdata);
    return answers;
  }
};

TEST_F(CrdataSquareIndex, RandomWritesThroughTheWritersAnswerAsThePlainWalks) {
  static CrdataEntry walked[kCrdataRows], indexed[kCrdataRows];
  for (int table = 0; table < 16; ++table) {
    // Small tables, and tables so full that the writers purge to find room.
    const int last = table % 4 == 3 ? kCrdataStagingLimit - 20 + below(120) : below(600);
    random_table(last);
    const std::vector<Step> script = random_script(120, last);
    const std::vector<int> plain = run(script, false, walked);
    EXPECT_EQ(run(script, true, indexed), plain) << "table " << table;
    EXPECT_EQ(std::memcmp(indexed, walked, sizeof walked), 0) << "table " << table;
  }
}

// Creatures wandering among traps, items and fires: they step, lay tracks,
// spring traps and fall; every turn leaves the table and the creatures as the
// turn over the plain walks does.
class CreaturePassWithSquareIndex : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  static constexpr int animals = 24;
  static constexpr int turns = 40;

  void populate() {
    harness::creature_map();
    player_x = player_y = 200;
    player_record.total_minutes = 500000;
    harness::only_entries({});
    for (int n = 0; n < animals; ++n) {
      CreatureRecord& c = harness::put_creature(n, 226 + (n % 6) * 2, 226 + (n / 6) * 2);
      c.kind_code = 600 + n;
      c.Paino = static_cast<float>(2 + n * 4);
      c.Pakene = 30;
    }
    int row = animals;
    for (int n = 0; n < 30; ++n) {
      const int x = 225 + n % 13, y = 225 + n / 3 % 9;
      const int type = n % 3 == 0 ? entry_trap : n % 3 == 1 ? entry_item : entry_fire;
      harness::place_entry(row, type, x, y, type == entry_trap ? trap_light_lever + n % 6 : 1 + n % 4, 3);
      if (type == entry_trap) crdata[row].Activity = activity_trap_armed;
      ++row;
    }
  }

  std::vector<std::vector<uint8_t>> turns_of_the_world(bool indexed) {
    harness::reset_game_state();
    populate();
    seed_random(31);
    crdata_scan_switches.square_index = indexed;
    std::vector<std::vector<uint8_t>> states;
    for (int t = 0; t < turns; ++t) {
      CreatureMove();
      std::vector<uint8_t> state(sizeof crdata + sizeof creature_table);
      std::memcpy(state.data(), crdata, sizeof crdata);
      std::memcpy(state.data() + sizeof crdata, creature_table, sizeof creature_table);
      states.push_back(std::move(state));
    }
    return states;
  }
};

TEST_F(CreaturePassWithSquareIndex, TurnsGoAsOverThePlainWalks) {
  const auto plain = turns_of_the_world(false);
  const auto indexed = turns_of_the_world(true);
  ASSERT_EQ(indexed.size(), plain.size());
  for (std::size_t t = 0; t < plain.size(); ++t) ASSERT_TRUE(indexed[t] == plain[t]) << "turn " << t;
  // The world did change: creatures moved and tracks were laid.
  EXPECT_NE(std::memcmp(plain.front().data(), plain.back().data(), sizeof crdata), 0);
}

}  // namespace
