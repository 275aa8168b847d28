// How warm the player feels and where the cold bites: once an hour the warmth
// at his square is weighed, body part by body part, against what his clothes
// keep out; the felt warmth moves half-way to the result, and the coldest bare
// part may get a frostbite.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/inventory.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "health/health.h"
#include "health/sleep_codes.h"
#include "health/wound_codes.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/words.h"
#include "world/shelter.h"
#include "world/weather.h"

namespace {

// Where each body part starts to feel the cold (T) and below which a frostbite
// of it stays bad (F).
struct PartCold {
  int location;
  int threshold;
  int floor;
};
// clang-format off
constexpr PartCold part_cold[] = {
    {location_skull,      -5,   -15},
    {location_eye,        -100, -100},
    {location_face,       -12,  -15},
    {location_neck,        0,   -15},
    {location_shoulder,    5,   -12},
    {location_upper_arm,   5,   -12},
    {location_elbow,       0,   -15},
    {location_forearm,     5,   -12},
    {location_hand,        12,  -10},
    {location_thorax,      3,   -20},
    {location_abdomen,     3,   -20},
    {location_hip,         0,   -15},
    {location_groin,       0,   -15},
    {location_thigh,       5,   -12},
    {location_knee,        0,   -15},
    {location_calf,        5,   -12},
    {location_foot,        12,  -10},
};
// clang-format on
constexpr int part_count = sizeof part_cold / sizeof part_cold[0];

// The aspect worn_protection is asked for: warmth against cold.
constexpr int warmth_aspect = 6;
// Each point of warmth protection lowers a part's cold limit by 3 degrees.
constexpr int insulation_per_protection = 3;
constexpr int frost_aspect = 6;
// Coldness above each figure is one frost level more.
constexpr int frost_level_above[] = {5, 10, 30, 45};
// Frostbite stays light while the felt warmth and the warmth around together are this or more.
constexpr int light_frost_from = -15;
// A cold target is 10 less the summed cold, so a cold_sum of 4 aims the felt warmth at 6.
constexpr int cold_target_base = 10;
constexpr int warm_target_offset = 10;
constexpr int wakes_sleeper_at_or_below = 14;
constexpr int most_frost_pain = 10;

// Parts that are never cold keep 0 and 0, which matters because the random rival below may be any
// part.
struct PartState {
  int coldness = 0;
  int level = 0;
};

// Counts the thresholds the coldness exceeds: 12 passes 5 and 10 for level 2, and 50 passes all
// four for level 4.
int frost_level(int coldness) {
  int level = 0;
  for (int above : frost_level_above) {
    if (coldness > above) ++level;
  }
  return level;
}

void debug_line(const char* format, int a, int b) {
  if (!debug_messages_on) return;
  char line[96];
  std::snprintf(line, sizeof line, format, a, b);
  debug_message(line);
}

// Level 1 only tells the part feels cold; levels 2..4 index minor, serious or severe, and then
// wait for a key.
void tell_frostbite(int part, int level) {
  char line[160];
  const char* name = body_part_name(part_cold[part].location, -1);
  if (level == 1) {
    std::snprintf(line, sizeof line, "!Your %s feels cold.", name);
    show_message(line);
    return;
  }
  static constexpr const char* grades[] = {"minor", "serious", "severe"};
  std::snprintf(line, sizeof line, ":You feel a %s frostbite in your %s.", grades[level - 2], name);
  show_message(line);
  more_pause();
}

}  // namespace

void update_felt_temperature(int advance) {
  PlayerRecord& p = player_record;
  // A felt warmth below the outdoor temperature first rises to it, so shelter from cold never
  // leaves the player colder than the air.
  if (p.outdoor_temperature > static_cast<float>(p.felt_warmth))
    p.felt_warmth = static_cast<int32_t>(p.outdoor_temperature);
  if (advance != 0) step_outdoor_temperature();
  const float e = warmth_at(player_x, player_y);
  if (debug_messages_on) {
    char line[64];
    std::snprintf(line, sizeof line, "Vaikuttava l\xE4mp\xF6tila: %.2f", static_cast<double>(e));
    debug_message(line);
  }

  PartState parts[part_count];
  int cold_sum = 0;
  int warmth_sum = 0;
  int candidate = -1;
  for (int part = 0; part < part_count; ++part) {
    const PartCold& pc = part_cold[part];
    const int insulation = insulation_per_protection * worn_protection(pc.location, warmth_aspect);
    // The hand's threshold 12 with protection 2 gives insulation 6 and a limit of 6; at e = -4 the
    // coldness is |−4 − 6| − 6 = 4.
    const int limit = pc.threshold - insulation;
    if (static_cast<float>(limit) > e) {
      PartState& s = parts[part];
      s.coldness = static_cast<int>(std::fabs(e - static_cast<float>(limit))) - insulation;
      // The coldness is divided by 3 with integer division, halved, and the sum truncated: a
      // coldness of 12 adds 2, while a coldness of 4 adds 1 × 0.5, which truncates to nothing when
      // the sum is 0.
      cold_sum = static_cast<int>(static_cast<float>(s.coldness / 3) * 0.5f + static_cast<float>(cold_sum));
      s.level = frost_level(s.coldness);
      // The frostbite is held to level 1 while the warmth stays above the part's floor, or while
      // the felt warmth and e together, rounded up, reach -15.
      const bool stays_light = e > static_cast<float>(pc.floor) ||
                               std::ceil(static_cast<float>(p.felt_warmth) + e) >= static_cast<float>(light_frost_from);
      if (s.level > 1 && stays_light) s.level = 1;
      // The candidate is the coldest frostbitten part; because of >=, a tie goes to the later part
      // in the table.
      if (s.level > 0 && (candidate < 0 || s.coldness >= parts[candidate].coldness)) candidate = part;
    } else if (insulation > 0) {
      // A warm, clothed part adds a tenth of its distance from its limit: a thorax with protection
      // 4 has insulation 12 and limit -9, adding |−9 − 12| / 10 = 2.
      warmth_sum += std::abs(limit - insulation) / 10;
    }
  }
  if (debug_messages_on && candidate >= 0) {
    char line[96];
    std::snprintf(line, sizeof line, "PALELTUMAKOHTAOLETUS %s", body_part_name(part_cold[candidate].location, -1));
    debug_message(line);
  }

  int target;
  if (cold_sum > 0) {
    target = cold_target_base - cold_sum;
    debug_line("kylmapoikkeama: %d (%d)", cold_sum, target);
  } else {
    target = static_cast<int>(static_cast<float>(warmth_sum) + e - static_cast<float>(warm_target_offset));
    // The warm target never falls below the warmth at the square.
    if (static_cast<int>(e) > target) target = static_cast<int>(e);
    debug_line("L\xE4mminpoikketettu l\xE4mp\xF6tila: %d (%d)", target, warmth_sum);
  }
  const int before = p.felt_warmth;
  // Integer halving moves a felt warmth of 0 aimed at 7 only to 3, and leaves a difference of 1
  // unmoved.
  const int half_way = std::abs(target - p.felt_warmth) / 2;
  p.felt_warmth += target > p.felt_warmth ? half_way : -half_way;
  debug_line("%d -> %d", before, p.felt_warmth);

  char word[64];
  copy_text(word, sizeof word, temperature_feeling_word(p.felt_warmth, 0));
  lower_in_place(word);
  char lead_in[64];
  copy_text(lead_in, sizeof lead_in, temperature_feeling_word(p.felt_warmth, 1));
  // Trailing spaces of the lead-in are dropped so the formatted line has exactly one space.
  for (std::size_t n = std::strlen(lead_in); n > 0 && lead_in[n - 1] == ' '; --n) lead_in[n - 1] = '\0';
  char line[sizeof lead_in + sizeof word + 4];
  std::snprintf(line, sizeof line, ":%s %s.", lead_in, word);
  show_message(line);

  if (candidate >= 0) {
    const int rival = random_below(part_count);
    const int level = parts[candidate].level;
    // A random part of the same kind of frostbite can take the wound instead: any part above level
    // 1 when the candidate is above 1, or a level-1 part when the candidate is level 1.
    if ((level > 1 && parts[rival].level > 1) || (level == 1 && parts[rival].level == level)) candidate = rival;
  }
  // No frostbite lands while the felt warmth has stayed at or above the part's threshold.
  if (candidate >= 0 && p.felt_warmth < part_cold[candidate].threshold) {
    const int level = parts[candidate].level;
    debug_line("ARVOTTU PALELTUMAKOHTA: %d - %d", part_cold[candidate].location, level);
    tell_frostbite(candidate, level);
    const int location = random_hit_location(zone_exact, part_cold[candidate].location);
    // The wound's severity is the level less one, so a level-1 "feels cold" gives severity 0. The
    // pain is 1..10 and there is no bleeding.
    add_wound(random_below(most_frost_pain) + 1, location, level - 1, 0, frost_aspect);
  }
  // A felt warmth of 14 or less wakes a sleeper, with the cause set to cold.
  if (p.felt_warmth <= wakes_sleeper_at_or_below) wake_cause = wake_cold;
  draw_nutrition_box(1);
}
