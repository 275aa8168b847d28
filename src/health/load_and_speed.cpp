// What hinders a body: its carried load, its wounds, fatigue and hunger as
// penalties, the state of its legs and arms, and the speed left to it.
#include <cmath>
#include <cstdio>

#include "core/creature_predicates.h"
#include "core/game_loop.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "world/view.h"

namespace {

// Each source's code is also its bit in a penalty mask. penalty_sum adds the source whose number
// matches each set bit.
constexpr int source_wounds = 1;
constexpr int source_fatigue = 2;
constexpr int source_starvation = 3;
constexpr int source_load = 4;
// 30 sets bits 1 to 4: wounds, fatigue, starvation and load.
constexpr int all_sources_mask = 30;
// 22 sets bits 1, 2 and 4: wounds, fatigue and load. Starvation does not slow movement.
constexpr int movement_sources_mask = 22;

// limb_weight treats any limb value other than limb_legs as arms.
constexpr int limb_legs = 1;
constexpr int limb_arms = 2;
// A wound whose pain reaches this lames its limb outright in wound_weight_on_limb.
constexpr int pain_that_lames = 16;

// base_speed multiplies the player's speed attribute by 5, and a creature's derived step value by
// 10.
constexpr int player_speed_factor = 5;
constexpr int creature_speed_factor = 10;

// A damaged record must not divide by zero: an attribute divisor counts as at least 1.
int at_least_one(int value) { return value > 0 ? value : 1; }

float object_weight(int id) {
  ObjectRecord record;
  // A caller's current object stays as it is: the weight is read into a copy.
  return get_object_record(&record, id) ? record.WT : 0.0f;
}

// How much a wound at the location weighs on a leg or an arm.
int limb_weight(int limb, int location) {
  // Joints weigh most: a knee wound counts three times its pain, a hip or foot wound twice, and a
  // thigh or calf wound once. Any other location counts nothing.
  if (limb == limb_legs) {
    switch (location) {
      case location_hip:
      case location_foot:
        return 2;
      case location_thigh:
      case location_calf:
        return 1;
      case location_knee:
        return 3;
      default:
        return 0;
    }
  }
  switch (location) {
    case location_shoulder:
    case location_hand:
      return 2;
    case location_upper_arm:
    case location_forearm:
      return 1;
    case location_elbow:
      return 3;
    default:
      return 0;
  }
}

// Returns a reference, so stand_up_check can assign the new posture through it for the player and
// a creature alike.
uint8_t& posture_of(int who) { return who == -1 ? player_record.posture : creature_table[who].posture; }

}  // namespace

// A row that is not live counts as endurance 1, so divisions by endurance stay defined.
int body_endurance(int who) {
  if (who == -1) return at_least_one(player_record.endurance);
  return is_live_row(who) ? at_least_one(creature_table[who].end) : 1;
}

// Sums count times object weight. It also stores the result, in the player's carried_weight or in
// the creature's Load.
float carried_weight(int who) {
  float sum = 0.0f;
  if (who == -1) {
    PlayerRecord& p = player_record;
    for (int i = 0; i < inventory_slot_count; ++i) {
      if (p.inventory_counts[i] > 0)
        sum += static_cast<float>(p.inventory_counts[i]) * object_weight(p.inventory_ids[i]);
    }
    p.carried_weight = sum;
    return sum;
  }
  if (!is_live_row(who)) return 0.0f;
  CreatureRecord& c = creature_table[who];
  // Each carried slot counts its item times its count; each worn slot counts its item once.
  for (int i = 0; i < kCarriedItemSlots; ++i) {
    if (c.carried_counts[i] != 0) sum += static_cast<float>(c.carried_counts[i]) * object_weight(c.carried_ids[i]);
  }
  for (int i = 0; i < kWornItemSlots; ++i) {
    if (c.worn_ids[i] > 0) sum += object_weight(c.worn_ids[i]);
  }
  // The load is one byte: a heavier burden stays at the most it can say.
  float rounded = std::ceil(sum);
  // Load holds the weight rounded up: 17.2 becomes 18, and anything over 255 becomes 255.
  c.Load = static_cast<uint8_t>(rounded > 255.0f ? 255.0f : rounded);
  return sum;
}

// A creature's own base, then a point more for each endurance's worth of its
// load. The player has no base of his own and nothing asks his rate: 0.
float fatigue_rate(int who) {
  if (!is_live_row(who)) return 0.0f;
  const CreatureRecord& c = creature_table[who];
  // A Load of 25 with endurance 10 adds ceil(2.5) = 3 to the base.
  const float per_endurance = std::ceil(static_cast<float>(c.Load) / static_cast<float>(body_endurance(who)));
  return static_cast<float>(c.fatigue_rate_base) + per_endurance;
}

// The player's load, like a creature's, is reckoned from the pack as it is now,
// so no change of the inventory can leave the burden stale.
int encumbrance_percent(int who) {
  if (who == -1) {
    const PlayerRecord& p = player_record;
    carried_weight(-1);
    // A load above one and a half times body_weight, rounded up, counts as 100 percent. Otherwise,
    // a carried weight of 30 with endurance 12 gives ceil(60 / 12) = 5.
    if (p.carried_weight > std::ceil(static_cast<float>(p.body_weight) * 1.5f)) return 100;
    return static_cast<int>(std::ceil(p.carried_weight * 2.0f / static_cast<float>(body_endurance(-1))));
  }
  if (!is_live_row(who)) return 0;
  carried_weight(who);
  const CreatureRecord& c = creature_table[who];
  if (c.Load > std::ceil(c.Paino * 1.5f)) return 100;
  // Integer division rounds down here: a Load of 25 with endurance 10 gives 5.
  return c.Load * 2 / body_endurance(who);
}

int injury_points(int who) {
  if (who == -1) return player_record.total_pain;
  return is_live_row(who) ? creature_table[who].Injury : 0;
}

int fatigue_penalty(int who) {
  if (who == -1) return static_cast<int>(std::ceil(player_record.fatigue));
  return is_live_row(who) ? static_cast<int>(std::ceil(creature_table[who].Fatigue)) : 0;
}

// Only the player starves; every creature's starvation penalty is 0.
int starvation_penalty(int who) { return who == -1 ? player_record.starvation : 0; }

int penalty_by_source(int who, int source) {
  switch (source) {
    case source_wounds:
      return injury_points(who);
    case source_fatigue:
      return fatigue_penalty(who);
    case source_starvation:
      return starvation_penalty(who);
    case source_load:
      return encumbrance_percent(who);
    default:
      return 0;
  }
}

// Walks all 32 bits of the mask. Bit 0 and the bits above 4 match no source and add 0.
int penalty_sum(int who, int mask) {
  int sum = 0;
  for (int bit = 0; bit < 32; ++bit) {
    if (mask & (1 << bit)) sum += penalty_by_source(who, bit);
  }
  return sum;
}

int all_penalty_sources() { return all_sources_mask; }
int movement_penalty_sources() { return movement_sources_mask; }
int combat_penalty(int who) { return penalty_sum(who, all_sources_mask); }

// Pain and fatigue are floored here, while fatigue_penalty rounds fatigue up.
int total_burden() {
  const PlayerRecord& p = player_record;
  float sum = std::floor(static_cast<float>(p.total_pain)) + std::floor(p.fatigue) +
              static_cast<float>(encumbrance_percent(-1)) + static_cast<float>(p.starvation);
  return static_cast<int>(sum);
}

// Integer tens of fatigue plus injury: 7 and 15 give 2.
int strain_level(int who) { return (fatigue_penalty(who) + injury_points(who)) / 10; }

float load_factor(int who) {
  if (who == -1) return std::ceil(carried_weight(-1) / static_cast<float>(body_endurance(-1)));
  if (!is_live_row(who)) return 0.0f;
  return std::ceil(static_cast<float>(creature_table[who].Load) / static_cast<float>(body_endurance(who)));
}

float player_load_factor() { return load_factor(-1); }

// A row that is not live gets 1. On first use, a creature's step value and maximum speed are
// filled in from speed_base: 60 gives 3 and 12, so a base of 30 and a run speed of 120, while 30
// gives the floors of 1 and 5.
int base_speed(int who) {
  if (who == -1) return player_speed_factor * at_least_one(player_record.speed);
  if (!is_live_row(who)) return 1;
  CreatureRecord& c = creature_table[who];
  if (c.kaynti == 0) {
    c.kaynti = static_cast<uint8_t>(c.speed_base / 20 > 1 ? c.speed_base / 20 : 1);
    c.max_speed = static_cast<uint8_t>(c.speed_base / 5 > 5 ? c.speed_base / 5 : 5);
  }
  return c.kaynti * creature_speed_factor;
}

// A creature with max_speed set runs at ten times that value. The player, or a creature still at
// 0, runs at twice the base.
int run_speed(int who) {
  if (who != -1 && is_live_row(who) && creature_table[who].max_speed != 0)
    return creature_table[who].max_speed * creature_speed_factor;
  return 2 * base_speed(who);
}

// Returns -1 when the mover cannot move at all: a row that is not live, or movement penalties of
// 100 or more.
int movement_speed(int who) {
  if (who != -1 && !is_live_row(who)) return -1;
  const int b = base_speed(who);
  const float impairment = limb_impairment(who);
  const int p = penalty_sum(who, movement_sources_mask);
  if (p >= 100) return -1;
  // Penalty points are a percent of the base, then limb impairment takes its fraction of what is
  // left. Base 30 with penalty 20 gives 30 - 6 = 24, and impairment 0.25 then gives 24 - 6 = 18.
  int s = b - static_cast<int>(std::ceil(static_cast<float>(b) * static_cast<float>(p) / 100.0f));
  s -= static_cast<int>(std::ceil(static_cast<float>(s) * impairment));
  if (s < 0) return 0;
  const float ratio = static_cast<float>(s) / static_cast<float>(b);
  // The run speed is cut in the same ratio: 18 of 30 is 0.6, so a run speed of 120 becomes 72.
  const int running_speed = static_cast<int>(std::ceil(static_cast<float>(run_speed(who)) * ratio));
  int result = s;
  // Later rules win: sneaking or hauling halves the speed even when running or lying.
  if (who == -1) {
    if (running) result = running_speed;
    if (player_record.posture == posture_lying) result = s / 3;
    if (sneaking) result = s / 2;
    if (player_record.movement_mode == movement_hauling) result = s / 2;
    return result;
  }
  const CreatureRecord& c = creature_table[who];
  // A creature that is escaping or aggressive runs unless can_take_off holds, and water movers
  // always run. Lying down overrides both with a third of the speed.
  if ((is_escaping(who) || is_aggressive(who)) && !can_take_off(who)) result = running_speed;
  if (c.movement_type == mover_water) result = running_speed;
  if (c.posture == posture_lying) result = s / 3;
  return result;
}

namespace {

// The wounds' weight on one limb, up to the cap, read straight from the
// record's wound columns: every creature's step asks it of each limb.
static_assert(kCreatureWoundSlots == wound_slot_count);

template <typename Record>
int wound_weight_on_limb(const Record& r, int limb, int side, int cap) {
  int sum = 0;
  for (int slot = 0; slot < wound_slot_count; ++slot) {
    const int pain = r.wound_pain[slot];
    // Free slots, painless wounds and wounds on the other side add nothing; the side must match
    // exactly.
    if (r.wound_kind[slot] == ailment_free || pain == 0 || r.wound_side[slot] != side) continue;
    // A grievous wound anywhere on this side lames the limb, whatever the
    // wound's weight on it.
    if (pain >= pain_that_lames) {
      // Later wounds in the loop still add to the capped sum, and limb_wound_load clamps the
      // result.
      sum = cap;
    } else {
      sum += pain * limb_weight(limb, r.wound_location[slot]);
    }
  }
  return sum;
}

}  // namespace

float limb_wound_load(int who, int limb, int side) {
  // The cap is four times endurance. With endurance 10 it is 40, so a knee wound of pain 5 (weight
  // 3) gives 15 / 40 = 0.375.
  const int cap = 4 * body_endurance(who);
  int sum = 0;
  if (who == -1) {
    sum = wound_weight_on_limb(player_record, limb, side, cap);
  } else if (is_live_row(who)) {
    sum = wound_weight_on_limb(creature_table[who], limb, side, cap);
  }
  if (sum == 0) return 0.0f;
  if (sum >= cap) return 1.0f;
  return static_cast<float>(sum) / static_cast<float>(cap);
}

// Gives the fraction of mobility lost, from 0 to 1.
float limb_impairment(int who) {
  const float l1 = limb_wound_load(who, limb_legs, side_right);
  const float l2 = limb_wound_load(who, limb_legs, side_left);
  const float a1 = limb_wound_load(who, limb_arms, side_right);
  const float a2 = limb_wound_load(who, limb_arms, side_left);
  float x;
  // Water movers count only their arms: the two arm loads are added, and either arm at half or
  // more stops them.
  if (is_water_mover(who)) {
    x = a1 + a2;
    if (a1 >= 0.5f || a2 >= 0.5f) x = 1.0f;
  } else if (is_ground_animal(who)) {
    x = (a1 + l1 + a2 + l2) * 0.65f;
    int whole = (a1 == 1.0f) + (l1 == 1.0f) + (a2 == 1.0f) + (l2 == 1.0f);
    if (whole >= 2) {
      x = 1.0f;
    } else if (whole == 1) {
      if (x < 0.65f) x = 0.65f;
    } else if (x >= 1.0f) {
      x = 0.95f;
    }
  } else {
    // All other movers use their legs alone: the average of both, or 1 when either leg is fully
    // lamed.
    x = (l1 + l2) / 2.0f;
    if (l1 == 1.0f || l2 == 1.0f) {
      x = 1.0f;
    } else if (x >= 1.0f) {
      x = 0.95f;
    }
  }
  return x > 1.0f ? 1.0f : x;
}

// which picks one arm's load, side_none takes the less hurt arm, and any other value keeps the
// whole-body impairment. Each point of extra adds a twenty-fifth: extra 5 adds 0.2.
float arm_impairment(int who, int which, int extra) {
  float x = limb_impairment(who);
  const float right = limb_wound_load(who, limb_arms, side_right);
  const float left = limb_wound_load(who, limb_arms, side_left);
  if (which == side_right) x = right;
  if (which == side_left) x = left;
  if (which == side_none) x = right < left ? right : left;
  x += static_cast<float>(extra) / 25.0f;
  return x > 1.0f ? 1.0f : x;
}

const char* leg_injury_text(int who) {
  message_context.creature = who;
  const float x = limb_impairment(who);
  // Thresholds are checked from the top down; below 0.15 the text is empty.
  if (x >= 1.0f) return msg("LEG_INJURY:DISABLED");
  if (x >= 0.65f) return msg("LEG_INJURY:HIGH");
  if (x >= 0.35f) return msg("LEG_INJURY:MED");
  if (x >= 0.15f) return msg("LEG_INJURY:LOW");
  return "";
}

int is_helpless(int who) {
  if (who != -1 && !is_live_row(who)) return 0;
  const int posture = posture_of(who);
  if (posture == posture_falling_unconscious || posture == posture_unconscious) return 1;
  // The player is never counted helpless from sleep here; only a creature's state_asleep is
  // checked.
  return who != -1 && creature_table[who].state == state_asleep ? 1 : 0;
}

int stand_up_check(int who) {
  if (who != -1 && !is_live_row(who)) return 0;
  message_context.creature = who;
  const float x = limb_impairment(who);
  if (who == -1) {
    char line[64];
    std::snprintf(line, sizeof line, "INVASUHDE_liikuntaelimet: %.2f", static_cast<double>(x));
    debug_message(line);
  }
  // Only a lying body stands up; any other posture returns 0, after the debug line has been
  // written.
  if (posture_of(who) != posture_lying) return 0;
  if (x >= 1.0f) {
    if (who == -1) show_message(msg("UNUSABLE_LEGS"));
    return 0;
  }
  show_creature_event(who, "RISE");
  posture_of(who) = posture_upright;
  // Standing costs the player a turn and refreshes the side panel. A creature's rise only updates
  // the view.
  if (who == -1) {
    turn_spent = turn_plain;
    refresh_side_panel();
  } else {
    update_view();
  }
  return 1;
}
