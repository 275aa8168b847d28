// The per-turn pass over hurt bodies: bleeding, shock, the injury percent and
// the attempt to stand up, for a full live-creature table whose every wound
// slot is in use.
#include <benchmark/benchmark.h>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "health/health.h"
#include "health/wound_codes.h"

namespace {

int square_x(int row) { return 10 + row % 400; }
int square_y(int row) { return 10 + row / 400; }

// A person on the map fighting the player, bleeding from all 20 slots, too
// tough to faint or die of it, with both knees gone so that every turn it lies
// and cannot rise.
void fill_hurt_bodies() {
  for (int row = 0; row < kLiveCreatureRows; ++row) {
    CrdataEntry& e = crdata[row];
    e = CrdataEntry{};
    e.TYPE = entry_creature;
    e.x = static_cast<uint16_t>(square_x(row));
    e.y = static_cast<uint16_t>(square_y(row));
    e.DATA = kCreatureReferenceBase + row;
    e.COUNT = 1;
    CreatureRecord& c = creature_table[row];
    c = CreatureRecord{};
    c.body_class = body_person;
    c.opponent = -1;
    c.end = 250;
    c.posture = posture_lying;
    for (int slot = 0; slot < kCreatureWoundSlots; ++slot) {
      c.wound_kind[slot] = ailment_cut;
      c.wound_severity[slot] = 1;
      c.wound_location[slot] = static_cast<uint8_t>(slot % 19);
      c.wound_side[slot] = static_cast<uint8_t>(slot % 2 + 1);
      c.wound_pain[slot] = 5;
      c.wound_bleeding[slot] = 1;
    }
    c.wound_location[0] = c.wound_location[1] = location_knee;
    c.wound_pain[0] = c.wound_pain[1] = 16;
    c.Injury = 255;
  }
}

void hurt_bodies_turn(benchmark::State& state) {
  fill_hurt_bodies();
  for (auto _ : state) {
    int sum = 0;
    for (int row = 0; row < kLiveCreatureRows; ++row) {
      sum += injury_percent(row);
      sum += bleeding_turn(row, square_x(row), square_y(row));
      sum += shock_turn(row);
      sum += stand_up_check(row);
    }
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK(hurt_bodies_turn)->Unit(benchmark::kMicrosecond);
