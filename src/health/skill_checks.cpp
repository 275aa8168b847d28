// Skill values, the percentile roll, the player's checks with practice and
// improvement, and the balancing of two opposed penalties.
#include <cstdio>
#include <cstring>

#include "core/course_events.h"
#include "core/debug_console.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "screen/logs.h"

namespace {

constexpr int common_skill_value = 60;
constexpr int tested_skill_value = 80;
constexpr int unknown_skill = 1000;
constexpr int lowest_target = 5;
constexpr int highest_target = 95;
constexpr int max_gains_a_day = 3;
// At or below this value every success is a chance to learn.
constexpr int beginner_value = 9;
constexpr int mastery_value = 94;

// The length test stops a name longer than 12 characters from matching a stored name that was cut
// to 12; for names within 12, only the first 12 bytes are compared.
bool same_name(const char* stored, const char* name) {
  return std::strlen(name) <= 12 && std::strncmp(stored, name, 12) == 0;
}

// DODGE comes from the creature's own field. Any other skill comes first from its four named rows
// and only then from the skills file's start value for this creature.
int creature_skill(int who, const char* name) {
  CreatureRecord& c = creature_table[who];
  if (std::strcmp(name, "DODGE") == 0) return c.DODGE;
  for (int row = 0; row < 4; ++row)
    if (c.weapon_skill_names[row][0] != '\0' && same_name(c.weapon_skill_names[row], name))
      return c.weapon_skill_values[row];
  // Only the low 8 bits are kept because the row stores a byte: a multiplier of 3 on an average of
  // 100 gives 300, which becomes 44.
  int value = read_skill_definition(who, name, definition_start_value) & 0xFF;
  // Kept in the first free row; with none free it is worked out again next
  // time.
  for (int row = 0; row < 4; ++row)
    if (c.weapon_skill_names[row][0] == '\0') {
      copy_text(c.weapon_skill_names[row], sizeof c.weapon_skill_names[row], name);
      c.weapon_skill_values[row] = static_cast<uint8_t>(value);
      break;
    }
  return value;
}

// Any skill name containing BOW also raises the bow event, so CROSSBOW counts as well as BOW.
void count_mastery(const char* name) {
  course_task_event(course_skill_mastery);
  if (std::strstr(name, "BOW")) course_task_event(course_bow_mastery);
}

}  // namespace

// The checks run in a set order. An empty name gives 0, then the all-80 test setting overrides
// everything, then COMMON, THROWING and MOVEDODGE are worked out, and only after that are the
// creature rows or player slots looked up.
int skill_value(int who, const char* name) {
  if (!name || name[0] == '\0') return 0;
  if (wizard_success == skill_test_all_80) return tested_skill_value;
  if (std::strcmp(name, "COMMON") == 0) return common_skill_value;
  // -1, and any other index outside the live creature rows, reads the player record.
  bool player = who < 0 || who >= kLiveCreatureRows;
  if (std::strcmp(name, "THROWING") == 0) {
    // The division happens before the multiplication: strength 10, dexterity 12 and eyesight 14
    // give 36 / 3 = 12, and 12 × 4 = 48.
    if (player) return (player_record.strength + player_record.dexterity + player_record.eyesight) / 3 * 4;
    const CreatureRecord& c = creature_table[who];
    return (c.str + 2 * c.dex) / 3 * 4;
  }
  if (std::strcmp(name, "MOVEDODGE") == 0) {
    int speed = movement_speed(who);
    // A speed of 75 gives 7; a speed of zero or below gives 0.
    return speed > 0 ? speed / 10 : 0;
  }
  if (!player) return creature_skill(who, name);
  for (int row = 0; row < skill_slot_count; ++row)
    if (same_name(player_record.skill_names[row], name)) return player_record.skill_values[row];
  // A player skill that is in no slot gives this marker, which skill_check_exact turns into the
  // lowest target.
  return unknown_skill;
}

int roll_d6(int n) {
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += random_below(6) + 1;
  return sum;
}

// The result is a SkillRollResult. The debug test settings are checked before any real roll, and
// in random mode random_below(4) returns any of the four results.
int skill_roll(int penalty, int value) {
  if (wizard_success == skill_test_all_fumble) return roll_critical_failure;
  if (wizard_success == skill_test_random || wizard_success == skill_test_all_80) return random_below(4);
  // From 9 to 18 draws are taken, and only the last one decides the result.
  int draws = random_below(10) + 10 - 1;
  int target = value - penalty;
  if (target < lowest_target) target = lowest_target;
  if (target > highest_target) target = highest_target;
  int d = 0;
  for (int i = 0; i < draws; ++i) d = random_below(100) + 1;
  // A roll on a multiple of 5 is critical. With target 60, a 45 is a critical success, a 61 is a
  // plain failure and a 70 is a critical failure.
  bool critical = d % 5 == 0;
  if (d <= target) return critical ? roll_critical_success : roll_success;
  return critical ? roll_critical_failure : roll_failure;
}

int skill_check(int penalty, int bonus, const char* skill_name, int mode) {
  // A penalty of exactly 1 is replaced by the current total_burden().
  return skill_check_exact(penalty == 1 ? total_burden() : penalty, bonus, skill_name, mode);
}

int skill_check_exact(int penalty, int bonus, const char* skill_name, int mode) {
  if (!skill_name || skill_name[0] == '\0') return roll_critical_failure;
  char name[13];
  copy_text(name, sizeof name, upper_copy(skill_name));
  const int effective = penalty;
  PlayerRecord& p = player_record;
  int row = 0;
  while (row < skill_slot_count && !(p.skill_names[row][0] != '\0' && same_name(p.skill_names[row], name))) ++row;
  char line[160];
  // A skill the player has no slot for gets one roll and no practice; a value of 0 or unknown is
  // rolled at 5%.
  if (row == skill_slot_count) {
    int value = skill_value(-1, name);
    if (value == 0 || value == unknown_skill) value = lowest_target;
    std::snprintf(line, sizeof line, "Kayta no-list taitoa: %s (%d%%)", name, value);
    debug_message(line);
    return skill_roll(effective, bonus + value);
  }
  int value = p.skill_values[row];
  std::snprintf(line, sizeof line, "Kayta taitoa: %s (%d%%) [-%d] [+%d] Kehitys: %d", name, value, penalty, bonus,
                mode);
  debug_message(line);
  // Only the last of the 8 or 12 rolls is returned, but each roll can open a chance to learn.
  int rolls = mode == check_eight_half_kept ? 8 : mode == check_twelve ? 12 : 1;
  bool many = mode == check_eight_half_kept || mode == check_twelve;
  int result = roll_failure;
  bool chance = false;
  for (int i = 0; i < rolls; ++i) {
    result = skill_roll(effective, bonus + value);
    if (result == roll_critical_success) chance = true;
    // At a value of 9 or less a plain success also opens a chance. It always does so in the
    // many-roll modes, and otherwise one time in three.
    if (result == roll_success && value <= beginner_value && (many || random_below(3) == 0)) chance = true;
  }
  if (chance) {
    if (mode == check_eight_half_kept)
      chance = random_below(2) == 0;
    else if (mode == check_third_kept)
      chance = random_below(3) == 0;
    else if (mode == check_fifth_kept)
      chance = random_below(5) == 0;
  }
  if (!chance || p.skill_gains_today[row] >= max_gains_a_day) return result;
  // Practice has to reach value / 10 before an improvement roll. At value 45 the fourth qualifying
  // check rolls; below 10 every chance rolls.
  if (++p.skill_practice[row] < value / 10) return result;
  p.skill_practice[row] = 0;
  if (value > mastery_value) count_mastery(name);
  // The improvement roll is d100 plus the learning value, which must beat the current value. At
  // value 60 with learning 12, rolls of 49 or more succeed, a 52% chance.
  if (random_below(100) + 1 + p.skill_learning[row] > value) {
    count_mastery(name);
    if (p.skill_values[row] < 100) ++p.skill_values[row];
    ++p.skill_gains_today[row];
  }
  return result;
}

// Both penalties are left alone unless an effective level (skill minus penalty) is negative. If
// one is, both penalties drop by the same amount, and neither goes below 0.
void EML_sync(int attacker_skill, int* attacker_penalty, int defender_skill, int* defender_penalty) {
  char line[120];
  int ea = attacker_skill - *attacker_penalty;
  int ed = defender_skill - *defender_penalty;
  std::snprintf(line, sizeof line, ">ML A: %d (-%d) -- ML B: %d (-%d)", attacker_skill, *attacker_penalty,
                defender_skill, *defender_penalty);
  debug_message(line);
  std::snprintf(line, sizeof line, "EML A: %d -- EML B: %d", ea, ed);
  debug_message(line);
  if (ea >= 0 && ed >= 0) return;
  // With both levels negative, the change is their difference: -5 and -20 give 15. With one
  // negative, the change is its size: A 40 with penalty 50 is -10, so both penalties fall by 10,
  // to 40 and 10.
  int change = ea < 0 && ed < 0 ? (ea > ed ? ea - ed : ed - ea) : ea < 0 ? -ea : -ed;
  *attacker_penalty = *attacker_penalty > change ? *attacker_penalty - change : 0;
  *defender_penalty = *defender_penalty > change ? *defender_penalty - change : 0;
  std::snprintf(line, sizeof line, ">PEN muutos: %d", change);
  debug_message(line);
  std::snprintf(line, sizeof line, ">ML A: %d (-%d) -- ML B: %d (-%d)", attacker_skill, *attacker_penalty,
                defender_skill, *defender_penalty);
  debug_message(line);
  std::snprintf(line, sizeof line, ">EML A: %d -- EML B: %d", attacker_skill - *attacker_penalty,
                defender_skill - *defender_penalty);
  debug_message(line);
}
