// What time costs the body: each minute at a pace spends energy, fills the
// sleep need and thirst and empties the stomach; each turn or minute of
// exertion raises the short-term fatigue by the pace and the load, and rest
// lowers it by the body's ENDURANCE.
#include <cstdio>

#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "health/health.h"
#include "screen/logs.h"

namespace {

// What one minute at a pace costs. Pace 0 draws its thirst and stomach once a
// call instead (below).
struct PaceCost {
  int energy, exhaustion, thirst, stomach;
};

// clang-format off
constexpr PaceCost sleeping_cost  = {1, -3, 0, 0};
constexpr PaceCost idle_cost      = {1,  2, 2, 1};
constexpr PaceCost light_cost     = {2,  2, 2, 1};
constexpr PaceCost moderate_cost  = {3,  2, 2, 1};
constexpr PaceCost heavy_cost     = {3,  3, 2, 1};
constexpr PaceCost hardest_cost   = {4,  4, 2, 1};
// clang-format on

PaceCost cost_of_pace(int pace) {
  switch (pace) {
    case 0:
      return sleeping_cost;
    case 1:
      return idle_cost;
    case 5:
      return moderate_cost;
    case 6:
      return heavy_cost;
    case 7:
    case 10:
      return hardest_cost;
    default:  // 2, 3, 4, and hard effort 8, 9 and above 10
      return light_cost;
  }
}

// The fatigue rise of exertion is divided by this at paces 3..7; not at all above.
float exertion_divider(int pace) {
  switch (pace) {
    case 3:
      return 32.0f;
    case 4:
      return 24.0f;
    case 5:
      return 18.0f;
    case 6:
      return 12.0f;
    case 7:
      return 8.0f;
    default:
      return 1.0f;
  }
}

constexpr int creature_energy_floor = -2000;
constexpr float fatigue_ceiling = 100.0f;
constexpr int warm_enough = 15;

bool is_creature_row(int who) { return who >= 0 && who < kLiveCreatureRows; }

void player_spends(int minutes) {
  PlayerRecord& p = player_record;
  PaceCost cost = cost_of_pace(p.pace);
  if (p.pace == 0) {
    cost.thirst = random_below(2) * 2;
    cost.stomach = random_below(4) == 0 ? 1 : 0;
  }
  const long long energy = static_cast<long long>(p.energy) - static_cast<long long>(cost.energy) * minutes;
  p.energy = energy > 0 ? static_cast<int32_t>(energy) : 0;
  const long long exhaustion = static_cast<long long>(p.exhaustion) + static_cast<long long>(cost.exhaustion) * minutes;
  p.exhaustion = exhaustion > 0 ? static_cast<int32_t>(exhaustion) : 0;
  p.thirst += cost.thirst * minutes;
  const int stomach = p.stomach - cost.stomach * minutes;
  p.stomach = static_cast<uint8_t>(stomach > 0 ? stomach : 0);
  if (debug_messages_on && p.felt_warmth < warm_enough) {
    char line[64];
    std::snprintf(line, sizeof line, "suorityskykyrajapoikkeus %d", warm_enough - p.felt_warmth);
    debug_message(line);
  }
}

float& fatigue_of(int who) { return who == -1 ? player_record.fatigue : creature_table[who].Fatigue; }
int pace_of(int who) { return who == -1 ? player_record.pace : creature_table[who].pace; }

}  // namespace

void spend_energy(int who, int minutes) {
  if (who == -1) {
    player_spends(minutes);
    return;
  }
  if (!is_creature_row(who)) return;
  CreatureRecord& c = creature_table[who];
  const long long energy = c.energy - static_cast<long long>(cost_of_pace(c.pace).energy) * minutes;
  c.energy = static_cast<int16_t>(energy < creature_energy_floor ? creature_energy_floor : energy);
}

void update_fatigue(int who, int divisor) {
  if (who != -1 && !is_creature_row(who)) return;
  if (divisor < 1) divisor = 1;
  float& fatigue = fatigue_of(who);
  const int pace = pace_of(who);
  if (pace <= 2) {
    const int endurance = who == -1 ? player_record.endurance : creature_table[who].end;
    float recovery = static_cast<float>(endurance) / 6.0f / static_cast<float>(divisor);
    if (pace == 2) recovery /= 2.0f;
    fatigue = fatigue - recovery > 0.0f ? fatigue - recovery : 0.0f;
    return;
  }
  int load = static_cast<int>(load_factor(who));
  if (load < 1) load = 1;
  const float rise = static_cast<float>(load) / static_cast<float>(divisor) / exertion_divider(pace);
  fatigue = fatigue + rise < fatigue_ceiling ? fatigue + rise : fatigue_ceiling;
}
