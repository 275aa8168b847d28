// Once a day every wound and disease of the player takes a step towards healing
// or towards death; a wound's first step gives it a prognosis. And a fall from a
// height turned into a wound.
#include <cstdio>

#include "core/player_record.h"
#include "core/text_utils.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "health/wound_codes.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "wilderness/herb_codes.h"

namespace {

// The herbal condition bits the day uses up; a set bit is worth ENDURANCE.
constexpr int daily_herb_bits[] = {herb_bit_diaphoretic, herb_bit_anti_inflammatory, herb_bit_tonic,
                                   herb_bit_alterative,  herb_bit_pectoral,          herb_bit_anti_catarrhal,
                                   herb_bit_depurative};

// How a wound of a kind heals: the difficulty of its prognosis roll by
// severity, and the state chosen by severity and the roll's result.
struct PrognosisRow {
  int kind;
  int difficulty[3];     // severity 1, 2, 3
  int state[3][4] = {};  // severity 1, 2, 3 or other; by roll result
};
// clang-format off
constexpr PrognosisRow prognosis_rows[] = {
    {.kind = ailment_blunt,    .difficulty = {50, 40, 20},
     .state = {{4, 5, 6, 100}, {20, 30, 5, 6}, {61, 30, 20, 5}}},
    {.kind = ailment_cut,      .difficulty = {50, 40, 30},
     .state = {{4, 5, 6, 100}, {61, 4, 5, 6},  {62, 30, 20, 5}}},
    {.kind = ailment_puncture, .difficulty = {45, 35, 25},
     .state = {{4, 5, 6, 100}, {61, 20, 5, 6}, {62, 30, 20, 5}}},
    {.kind = ailment_burn,     .difficulty = {50, 35, 20}},
    {.kind = ailment_frost,    .difficulty = {70, 45, 20}},
    {.kind = ailment_bite,     .difficulty = {45, 40, 30},
     .state = {{4, 5, 6, 100}, {30, 20, 5, 6}, {62, 30, 20, 5}}},
};
// clang-format on
// Any other kind: the bite's difficulties; severity 0 has its own.
constexpr int other_kind_row = 5;
constexpr int severity_zero_difficulty = 25;
// Burns, frostbite and diseases: this state whatever the roll.
constexpr int fixed_state = 4;

// Prognosis states: a healing roll against ENDURANCE x state, or one pain a day
// without a roll; any other state does not heal by itself.
constexpr int state_heals_daily = 100;
constexpr int most_plain_roll_state = 6;
constexpr int nearly_sure_states[] = {10, 20, 30};

// A disease above this counter is cured; at 0 it kills.
constexpr int cured_above = 5;
constexpr int plague_endurance_limit = 17;
constexpr int poisoning_pain_limit = 20;
constexpr int always_better_at_or_below = 2;

constexpr int blood_endurance_factor = 6;

// A fall hurts as a blunt blow that nobody dealt.
constexpr int blunt_aspect = 0;
constexpr int no_attacker = -1000;
constexpr int harmless_fall = 5;
constexpr int fall_per_die = 10;
constexpr int thirds_per_metre = 3;

const PrognosisRow& prognosis_row(int kind) {
  for (const PrognosisRow& row : prognosis_rows) {
    if (row.kind == kind) return row;
  }
  return prognosis_rows[other_kind_row];
}

bool has_own_states(int kind) {
  return kind == ailment_blunt || kind == ailment_cut || kind == ailment_puncture || kind == ailment_bite;
}

bool is_disease_kind(int kind) { return kind >= ailment_influenza && kind <= ailment_last_disease; }

bool rolls_for_healing(int state) {
  if (state >= 1 && state <= most_plain_roll_state) return true;
  for (int s : nearly_sure_states) {
    if (state == s) return true;
  }
  return false;
}

// The day's bonus of each herbal bit: ENDURANCE when it was set; the bits are used up.
struct HerbBonuses {
  int of_bit[32] = {};
  int operator[](int bit) const { return of_bit[bit]; }
};

HerbBonuses take_herb_bonuses() {
  PlayerRecord& p = player_record;
  HerbBonuses bonuses;
  for (int bit : daily_herb_bits) {
    const int32_t mask = int32_t{1} << bit;
    if ((p.pending_effects & mask) == 0) continue;
    bonuses.of_bit[bit] = p.endurance;
    p.pending_effects &= ~mask;
  }
  return bonuses;
}

void wound_day(int slot, const HerbBonuses& herbs) {
  PlayerRecord& p = player_record;
  const int bonus = herbs[herb_bit_tonic] + herbs[herb_bit_alterative];
  p.wound_treatment_bits[slot] = 0;
  const int state = p.wound_state[slot];
  if (state == state_heals_daily) {
    heal_wound(slot, 1);
  } else if (rolls_for_healing(state)) {
    const int r = skill_roll(0, p.endurance * state + bonus);
    if (r == roll_success) heal_wound(slot, 1);
    if (r == roll_critical_success) heal_wound(slot, 2);
  }
  p.wound_herb_treatment[slot] = 0;
}

int disease_bonus(int kind, const HerbBonuses& herbs) {
  int bonus = herbs[herb_bit_alterative] + herbs[herb_bit_diaphoretic];
  if (kind == ailment_influenza || kind == ailment_plague)
    bonus += herbs[herb_bit_tonic] + herbs[herb_bit_anti_inflammatory] + herbs[herb_bit_pectoral] +
             herbs[herb_bit_anti_catarrhal];
  if (kind == ailment_poisoning || kind == ailment_deadly_poisoning)
    bonus += herbs[herb_bit_depurative] + herbs[herb_bit_tonic];
  return bonus;
}

bool always_improves(int kind, int state, int pain) {
  if (state > always_better_at_or_below) return false;
  if (kind == ailment_influenza || kind == ailment_nausea || kind == ailment_stomach_ache) return true;
  return kind == ailment_poisoning && pain < poisoning_pain_limit;
}

// False when the disease killed the player.
bool disease_day(int slot, const char* name, const HerbBonuses& herbs) {
  PlayerRecord& p = player_record;
  const int kind = p.wound_kind[slot];
  int state = p.wound_state[slot];
  int r = skill_roll(0, p.endurance * state + disease_bonus(kind, herbs));
  if (always_improves(kind, state, p.wound_pain[slot])) r = roll_critical_success;
  const char* text = "";
  switch (r) {
    case roll_critical_failure:
      --state;
      if (state > 0) --state;
      text = " is getting dramatically worse.";
      break;
    case roll_failure:
      --state;
      text = " is getting worse.";
      break;
    case roll_success:
      ++state;
      text = " eases a bit.";
      break;
    default:
      state += 2;
      text = " is getting much better.";
      break;
  }
  if (state < 0) state = 0;
  p.wound_state[slot] = static_cast<uint8_t>(state);
  show_message3(":@Your ", name, text);
  more_pause();
  if (state > cured_above) {
    if (kind == ailment_plague && p.endurance <= plague_endurance_limit) ++p.endurance;
    p.total_pain -= p.wound_pain[slot];
    p.wound_kind[slot] = ailment_free;
    p.wound_pain[slot] = 0;
    p.wound_state[slot] = 0;
    show_message3(":@You don't suffer from ", name, " anymore.");
  } else if (state == 0) {
    char cause[160];
    std::snprintf(cause, sizeof cause, "You died from %.140s.", name);
    character_death(cause);
    return false;
  }
  return true;
}

void blood_day(const HerbBonuses& herbs) {
  PlayerRecord& p = player_record;
  if (p.blood_loss <= 0) return;
  const int r =
      skill_roll(0, p.endurance * blood_endurance_factor + herbs[herb_bit_tonic] + herbs[herb_bit_alterative]);
  const int drop = r == roll_critical_success ? 8 : r == roll_success ? 4 : 2;
  p.blood_loss = p.blood_loss > drop ? p.blood_loss - drop : 0;
}

void recount_pain() {
  PlayerRecord& p = player_record;
  int pain = 0;
  for (int slot = 0; slot < wound_slot_count; ++slot) {
    if (p.wound_kind[slot] != ailment_free) pain += p.wound_pain[slot];
  }
  p.total_pain = pain;
}

}  // namespace

int wound_prognosis(int who, int slot, int bonus, int forced) {
  if (slot < 0 || slot >= wound_slot_count) return 0;
  const PlayerRecord& p = player_record;
  const int kind = p.wound_kind[slot];
  const int severity = p.wound_severity[slot];
  const PrognosisRow& row = prognosis_row(kind);
  const int difficulty = severity >= 1 && severity <= 3 ? row.difficulty[severity - 1] : severity_zero_difficulty;
  int r = skill_roll(0, difficulty + skill_value(who, "PHYSICIAN") / 2 + bonus);
  if (forced == 1) r = roll_failure;
  if (!has_own_states(kind)) return fixed_state;
  const int by_severity = severity == 1 ? 0 : severity == 2 ? 1 : 2;
  return row.state[by_severity][r];
}

void daily_ailments() {
  PlayerRecord& p = player_record;
  const HerbBonuses herbs = take_herb_bonuses();
  for (int slot = 0; slot < wound_slot_count; ++slot) {
    if (p.wound_kind[slot] == ailment_free) continue;
    if (p.wound_state[slot] == 0) p.wound_state[slot] = static_cast<uint8_t>(wound_prognosis(-1, slot, 0, 1));
    char name[200];
    copy_text(name, sizeof name,
              ailment_name(p.wound_kind[slot], p.wound_location[slot], p.wound_severity[slot], p.wound_side[slot]));
    if (!is_disease_kind(p.wound_kind[slot])) {
      wound_day(slot, herbs);
    } else if (!disease_day(slot, name, herbs)) {
      return;
    }
  }
  blood_day(herbs);
  recount_pain();
}

void fall_damage(int height) {
  if (height <= harmless_fall) {
    show_message("*pH");
    return;
  }
  const int dice = height / fall_per_die;
  const int location = random_hit_location(zone_body, -1);
  const int side = last_hit_side;
  char line[160];
  std::snprintf(line, sizeof line, ":You fall %d meters and get your %s knocked on the way down.",
                height / thirds_per_metre, body_part_name(location, -1));
  show_message(line);
  std::snprintf(last_injury_cause, sizeof last_injury_cause, "Hurt after %d meters fall", height / thirds_per_metre);
  const int impact = roll_d6(dice);
  if (debug_messages_on) {
    std::snprintf(line, sizeof line, "Putoaminen: %dd6 = %d", dice, impact);
    debug_message(line);
  }
  apply_wound(-1, blunt_aspect, impact, location, side, no_attacker);
}
