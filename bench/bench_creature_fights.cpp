// Creatures fighting each other: one pass of the creatures with ten pairs of
// wolves and dogs at each other's throats in sight of the player (every blow
// told through the message templates, the waits of the fight recorded instead
// of slept), and the per-turn pick-up and combat-turn checks over a full
// live-creature table of fighters.
#include <benchmark/benchmark.h>

#include <cstring>

#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/creature_move.h"
#include "core/entry_kinds.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "local_map_pass.h"
#include "screen/messages.h"

namespace {

constexpr int fighting_pairs = 10;

CrdataEntry saved_crdata[kCrdataRows];
CreatureRecord saved_creatures[kLiveCreatureRows];

long waited_ms = 0;
void record_wait(int ms) { waited_ms += ms; }

void save_map() {
  std::memcpy(saved_crdata, crdata, sizeof crdata);
  std::memcpy(saved_creatures, creature_table, sizeof creature_table);
}

void restore_map() {
  std::memcpy(crdata, saved_crdata, sizeof crdata);
  std::memcpy(creature_table, saved_creatures, sizeof creature_table);
}

// A creature of the bestiary on live row `c`, its entry on map row `row`.
void breed(int c, int row, int kind, int x, int y) {
  generate_creature(kind);
  CreatureRecord& cr = creature_table[c];
  cr = current_creature;
  cr.current_x = static_cast<int16_t>(x);
  cr.current_y = static_cast<int16_t>(y);
  cr.daily_rhythm = 1;
  cr.state = state_normal;
  cr.saved_state = state_normal;
  cr.posture = posture_upright;
  cr.movement_type = mover_ground;
  cr.hyokkaavyys = 100;  // fights on rather than flees
  creature_source_ids[c] = 1000 + c;
  CrdataEntry& e = crdata[row];
  e.TYPE = entry_creature;
  e.x = static_cast<uint16_t>(x);
  e.y = static_cast<uint16_t>(y);
  e.DATA = 1000 + c;
  e.COUNT = 1;
}

// Ten wolves each set on a dog beside it, a few squares from the player.
void ten_fighting_pairs() {
  std::memset(crdata, 0, sizeof crdata);
  std::memset(creature_table, 0, sizeof creature_table);
  seed_random(23);
  for (int p = 0; p < fighting_pairs; ++p) {
    const int x = 221 + 4 * (p % 5), y = 224 + 4 * (p / 5);
    breed(2 * p, 2 * p, creature_kind_wolf, x, y);
    breed(2 * p + 1, 2 * p + 1, creature_kind_dog, x + 1, y);
  }
  for (int p = 0; p < fighting_pairs; ++p) {
    npc_attacks(2 * p, 2 * p + 1, 0);
    npc_attacks(2 * p + 1, 2 * p, 0);
  }
  save_map();
}

// Times `pass` alone, each time on the map as `populate` left it, with the
// fight's waits recorded instead of slept and no more-prompt to answer.
template <typename Pass>
void passes_on_fresh_map(benchmark::State& state, void (*populate)(), Pass pass) {
  if (!prepare_local_map_pass()) {
    state.SkipWithError("no screen");
    return;
  }
  more_prompt_off = 1;
  set_wait_hook(record_wait);
  waited_ms = 0;
  populate();
  for (auto _ : state) {
    state.PauseTiming();
    restore_map();
    state.ResumeTiming();
    pass();
  }
  set_wait_hook(nullptr);
  state.counters["waited_ms"] = benchmark::Counter(static_cast<double>(waited_ms), benchmark::Counter::kAvgIterations);
}

void BM_CreatureMoveTenFightingPairs(benchmark::State& state) {
  long wounds = 0;
  passes_on_fresh_map(state, ten_fighting_pairs, [&] {
    CreatureMove();
    for (int c = 0; c < 2 * fighting_pairs; ++c) {
      for (int slot = 0; slot < 20; ++slot) wounds += creature_table[c].wound_kind[slot] != 0;
    }
  });
  state.counters["wounds"] = benchmark::Counter(static_cast<double>(wounds), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CreatureMoveTenFightingPairs)->Unit(benchmark::kMicrosecond);

// Every live row a fighter standing on a pile of arrows, its foe six squares
// off: half of them people, who may stoop for an arrow, half animals.
void full_table_of_fighters() {
  std::memset(crdata, 0, sizeof crdata);
  std::memset(creature_table, 0, sizeof creature_table);
  seed_random(29);
  int row = 0;
  for (int c = 0; c < kLiveCreatureRows; ++c) {
    const int x = 40 + (c % 50) * 6 + (c / 50) % 2 * 3, y = 40 + (c / 50) * 8;
    breed(c, row++, creature_kind_wolf, x, y);
    if (c % 2 == 0) {  // a person, made by hand: the gear of a bred one needs the object kinds
      CreatureRecord& person = creature_table[c];
      person.body_class = body_person;
      person.int_ = person.dex = 12;
      person.Paino = 170.0f;
    }
    CrdataEntry& pile = crdata[row++];
    pile.TYPE = entry_item;
    pile.x = static_cast<uint16_t>(x);
    pile.y = static_cast<uint16_t>(y);
    pile.DATA = 1 + c % 50;
    pile.COUNT = 3;
  }
  for (int c = 0; c < kLiveCreatureRows; ++c) npc_attacks(c, c % 50 < 49 ? c + 1 : c - 1, 0);
  save_map();
}

void BM_PerTurnPickUpAndCombatChecksFullTable(benchmark::State& state) {
  passes_on_fresh_map(state, full_table_of_fighters, [] {
    CrdataScanScope creatures_pass;  // as the creatures' pass of a turn opens it
    for (int c = 0; c < kLiveCreatureRows; ++c) creature_state_turn(c);
  });
}
BENCHMARK(BM_PerTurnPickUpAndCombatChecksFullTable)->Unit(benchmark::kMicrosecond);

}  // namespace
