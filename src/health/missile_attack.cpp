// A throw or a shot: the thrower's roll turned into an accuracy and a spread
// cone, the launch speed with a bow's boost, the drag of the thing thrown, the
// heights of launch and aim, and the impact left when the flight is over.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "health/combat.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "items/items.h"
#include "screen/audio.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "world/vision.h"

// Shared record of the current missile: missile_attack clears it and sets up the throw,
// missile_flight fills in where and how the flight ended, and the outcome narration reads it
// afterwards.
MissileState missile_state;

namespace {

// Bounds of GetMissileVelocity in squares per second: 20 less half the weight, never below 1, so a
// missile of WT 4 leaves at 18 and one of WT 40 or more at 1.
constexpr float fastest_throw = 20.0f;
constexpr float slowest_throw = 1.0f;
// A launcher adds 60 plus the square of its point value, kept within these bounds: point 5 gives
// 85, point 10 gives 160 and so 150.
constexpr float least_boost = 60.0f;
constexpr float most_boost = 150.0f;
// Added to the ground at the launch square, and to the ground at an aimed-at square that blocks
// the missile.
constexpr float eye_height = 1.75f;
// Throws this near practise the skill least.
constexpr int near_throw = 4;
// Caps on impact_dice: kinetic energy is held to 1000 before scaling and the dice to 10 after.
constexpr int most_dice = 10;
constexpr float most_energy = 1000.0f;

// Accuracy is least plus random_below(spread). The bands are indexed by the held success 0 to 3,
// and key names the message used as the flight text.
struct AccuracyBand {
  int least, spread;
  const char* key;
};
constexpr AccuracyBand accuracy_bands[4] = {
    {1, 25, "MISSILE_INFERIOR"},
    {35, 16, "MISSILE_MARGINAL"},
    {65, 11, "MISSILE_GOOD"},
    {91, 10, "MISSILE_SUPERIOR"},
};

// Every argument is passed to snprintf whatever the format uses, so unused trailing zeros are
// harmless.
void debug_line(const char* format, double a, double b = 0, double c = 0, double d = 0, double e = 0) {
  if (!debug_messages_on) return;
  char line[200];
  std::snprintf(line, sizeof line, format, a, b, c, d, e);
  debug_message(line);
}

void debug_ints(const char* format, int a, int b = 0, int c = 0, int d = 0, int e = 0) {
  if (!debug_messages_on) return;
  char line[200];
  std::snprintf(line, sizeof line, format, a, b, c, d, e);
  debug_message(line);
}

}  // namespace

// Heavier missiles leave slower. An item of WT 6 gives 20 - 3 = 17; any WT of 38 or more hits the
// floor of 1.
float GetMissileVelocity(const ObjectRecord& missile) {
  const float speed = std::max(fastest_throw - missile.WT / 2.0f, slowest_throw);
  if (debug_messages_on) {
    char line[200];
    std::snprintf(line, sizeof line, "GetMissileVelocity %.60s - WT: %.2f vminus: %.2f - VELOCITY: %.2f",
                  missile.ocdescr, missile.WT, missile.WT / 2.0f, speed);
    debug_message(line);
  }
  return speed;
}

// A launcher whose record cannot be read still gives the least boost of 60 rather than nothing.
float launcher_boost(int launcher) {
  ObjectRecord bow{};
  if (get_object_record(&bow, launcher) == nullptr) return least_boost;
  const float p = bow.point;
  return std::clamp(least_boost + p * p, least_boost, most_boost);
}

// Drag in thousandths of the horizontal speed lost per square (see missile_flight). A weapon of WT
// 2 without Prot3 gives 60, about 6% lost each square. Clothing over WT 60 gives a negative drag,
// which missile_flight treats as falling at once.
float aerodynamics(const ObjectRecord& missile) {
  if (missile.SPECIAL == sub_missile) return 1.0f;
  if (missile.TYPE == category_clothing) return 600.0f - 10.0f * missile.WT;
  if (missile.TYPE == category_weapon) {
    if (missile.Prot3 != 0) return static_cast<float>(missile.Prot3) * missile.Prot3;
    return 5.0f * missile.WT + 50.0f;
  }
  if (missile.TYPE == category_plant) return 800.0f;
  if (missile.WT < 0.25f) return 950.0f;
  return 50.0f;
}

// Energy is s1²·WT capped at 1000, scaled by the share of launch speed kept, divided by 100 and
// rounded up. For s0 20, s1 15 and WT 2: 450 × 0.75 / 100 = 3.375, so 4 dice. An s0 of zero or
// less gives 0 before any division by it.
int impact_dice(float s0, float s1, const ObjectRecord& missile) {
  if (s0 <= 0.0f) return 0;
  const float energy = std::min(s1 * s1 * missile.WT, most_energy);
  const int dice = static_cast<int>(std::ceil(s1 / s0 * energy / 100.0f));
  return std::clamp(dice, 0, most_dice);
}

// Only a throw at no body uses a kept-practice mode. Four squares or less uses the fifth mode,
// farther uses the third.
int missile_practice_mode(int distance, int target) {
  if (target != missile_no_body) return check_once;
  return distance <= near_throw ? check_fifth_kept : check_third_kept;
}

// The band is drawn first and the grade then adjusts it. Example: GOOD with a draw of 5 gives 70,
// and grade 2 makes it 55. The result is 0, 1 to 99, or 100.
int missile_accuracy(int success, int grade) {
  const AccuracyBand& band = accuracy_bands[std::clamp(success, 0, 3)];
  int accuracy = band.least + random_below(band.spread);
  switch (grade) {
    case 1:
      accuracy /= 2;
      break;
    case 2:
      accuracy -= 15;
      break;
    case 4:
      accuracy += 5;
      break;
    case 5:
      accuracy += 10;
      break;
    default:
      break;
  }
  if (accuracy > 99) accuracy = 100;
  if (accuracy < 1) accuracy = 0;
  return accuracy;
}

// Rolls are clamped to 0..3 so they can index accuracy_bands. With grade 1, a critical success
// counts only as a plain success.
int held_missile_success(int roll, int grade) {
  const int success = std::clamp(roll, 0, 3);
  return grade == 1 && success == roll_critical_success ? roll_success : success;
}

// Resets missile_state, settles skill, accuracy and launch speed, plays the sound, works out the
// launch and aim heights, flies the missile and sets the impact dice from the speed it kept.
void missile_attack(int attacker, int x, int y, int launcher, const ObjectRecord* missile_record) {
  if (missile_record == nullptr) return;
  const ObjectRecord missile = *missile_record;
  const int x0 = creature_x(attacker), y0 = creature_y(attacker);
  const int n = chebyshev_distance(x0, y0, x, y);

  MissileState& m = missile_state;
  // Every result field is cleared so nothing from an earlier missile reaches the narration.
  // m.target is left as it was set before the call.
  m.obstacle = m.target_reached = m.evasion = m.too_far = m.fell_short = m.hit = 0;
  m.outcome = m.target_evasion = m.target_outcome = m.target_hit_quality = 0;
  m.wild = m.miss_told = m.impact_dice = 0;
  m.victim = missile_no_body;
  m.flight_text[0] = '\0';
  // The missile needs an object id before it can be named or dropped. With id 0 the attack stops,
  // leaving the target square as the final square.
  m.missile_id = register_object(&missile);
  m.final_x = x;
  m.final_y = y;
  if (m.missile_id == 0) return;
  // The practice mode depends on m.target, so it must be set before this call.
  const int practice = missile_practice_mode(n, m.target);

  fight_attacker = attacker;
  copy_text(combat_texts.attack_weapon, sizeof combat_texts.attack_weapon, item_name_count(m.missile_id, 1, 4));
  m.glyph = missile.SYMBOL;
  debug_ints("Missile: %d,%d -> %d,%d : Etaisyys: %d", x0, y0, x, y, n);
  if (debug_messages_on) {
    char line[120];
    std::snprintf(line, sizeof line, "Lentava ase: %.60s", missile.ocdescr);
    debug_message(line);
  }

  char skill[sizeof missile.Skill + 1];
  float boost = 0.0f;
  const char* sound = "throw";
  // A launcher below 1 means a throw, which uses the missile's own skill. A shot uses the
  // launcher's skill and gets its boost.
  if (launcher < 1) {
    copy_text(combat_texts.attack_aspect, sizeof combat_texts.attack_aspect, "THROW");
    weapon_skill_name(missile, skill, sizeof skill);
    const int known = skill_value(attacker, skill);
    // A skill value of 0 or 1000 switches to the THROWING skill.
    if (known == 0 || known == 1000) copy_text(skill, sizeof skill, "THROWING");
  } else {
    ObjectRecord bow{};
    get_object_record(&bow, launcher);
    if (debug_messages_on) {
      char line[120];
      std::snprintf(line, sizeof line, "Ampuva jousi: %.60s", bow.ocdescr);
      debug_message(line);
    }
    weapon_skill_name(bow, skill, sizeof skill);
    copy_text(combat_texts.attack_aspect, sizeof combat_texts.attack_aspect, "SHOOT");
    sound = "arrow";
    boost = launcher_boost(launcher);
  }
  const int ml = skill_value(attacker, skill);
  if (debug_messages_on) {
    char line[120];
    std::snprintf(line, sizeof line, "Missiletaito: %.50s ML: %d", skill, ml);
    debug_message(line);
  }

  const int grade = quality_grade(&missile);
  // Only attacker -1 goes through skill_check with the practice mode. Others roll against their
  // skill value.
  const int roll = attacker == -1 ? skill_check(0, 0, skill, practice) : skill_roll(0, ml);
  m.success = held_missile_success(roll, grade);
  // The band's draw comes before the grade's adjustment, as the roll's text does.
  int accuracy = missile_accuracy(m.success, grade);
  // m.success is already held to 0..3, so it indexes the band table directly.
  copy_text(m.flight_text, sizeof m.flight_text, msg(accuracy_bands[m.success].key));
  debug_ints("Missile_success:%d accuracy:%d", m.success, accuracy);
  debug_ints("Missile IMPACT:%d AttackAspect:%d", combat_work.strike_impact, combat_work.aspect);

  // A throw has a boost of 0.
  const float s0 = GetMissileVelocity(missile) + boost;
  const float drag = aerodynamics(missile);
  debug_line("Velocity: %.2f Aero: %.2f", s0, drag);

  // The sound is placed at the attacker's square unless the attacker is -1, and the position is
  // reset to 0,0 afterwards.
  if (attacker != -1) set_sound_position(x0, y0);
  play_sound(sound, 0);
  set_sound_position(0, 0);

  const float launch_height = ground_height(x0, y0) + eye_height;
  float aim_height = 0.0f;
  if (m.target == missile_no_body) {
    aim_height = ground_height(x, y);
    // With closeness 1000, missile_blocked answers only whether the square's terrain stops
    // missiles. Aiming at such a square raises the aim to eye height.
    if (missile_blocked(x, y, 1000, x, y) == 1) aim_height += eye_height;
  } else {
    // A body is aimed at the height of its centre, taking a water or tree mover's raised ground
    // into account.
    aim_height = creature_elevation(m.target) + target_size_factor(m.target);
  }
  const float cone = spread_cone(accuracy);
  debug_line("laukaisukorkeus: %.2f m / maali: %.2f m cone: %.2f", launch_height, aim_height, cone);

  // The drag is truncated to an int on the way in.
  missile_flight(x0, y0, x, y, static_cast<int>(drag), cone, launch_height, aim_height, s0);
  m.impact_dice = impact_dice(s0, m.impact_speed, missile);
  debug_line("MslHit VC:%.2f m/2 KE:%.0f", m.impact_speed, m.impact_dice);

  // The too-far message is for attacker -1 only.
  if (attacker == -1) {
    message_context.item = m.missile_id;
    if (m.too_far) show_message(msg("CANT_THROW_THAT_FAR"));
  }
  // A missile that struck a body or an obstacle is not dropped here. Otherwise it comes to rest at
  // the final square missile_flight left.
  if (!m.hit && !m.obstacle) aseta_heitetty_esine(m.final_x, m.final_y, m.missile_id);
}
