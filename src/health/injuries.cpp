// Every physical injury: the injury table by kind of force, impact and body
// location, turning a combat hit's dice into an impact, and applying a hit
// through the victim's armour to a wound with its checks.
#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/debug_console.h"
#include "core/inventory.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/combat.h"
#include "health/combat_codes.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"

namespace {

// The table has four groups of force and each row four levels of impact, matching entry[] here and
// level_bounds below.
constexpr int injury_group_count = 4;
constexpr int injury_level_count = 4;
// The noise level a blow makes at the attacker's position, passed to both record_noise and
// set_noise_level in apply_wound.
constexpr int noise_of_a_blow = 3;
// An amputation's shock, and the shock when the limb holds.
constexpr int amputation_shock = 5;
constexpr int kept_limb_shock = 4;
// Used as the fatal level of a severed neck, far above any single digit that a table entry's K can
// give.
constexpr int certain_death_level = 99;

// One row of the injury table: the force group, the body location, and one entry per impact level,
// which injury_table_lookup parses.
struct InjuryRow {
  int group;
  int location;
  // Per level: a severity letter (y minor, o serious, r grievous, blank none)
  // and up to two effects, each a letter and a level digit.
  const char* entry[injury_level_count];
};

// clang-format off
constexpr InjuryRow injury_table[] = {
// Group 0.
    {0, location_skull,      {"yE2  ", "yE3  ", "oK3  ", "rB1K5"}},
    {0, location_eye,        {"yE2  ", "oE3  ", "rE4  ", "rB2K4"}},
    {0, location_face,       {"yE1  ", "yE2  ", "oE2  ", "rB1K4"}},
    {0, location_neck,       {"yE2  ", "yE3  ", "oK3  ", "rB2K4"}},
    {0, location_shoulder,   {"yF2  ", "yF3  ", "oF5  ", "rB1E4"}},
    {0, location_upper_arm,  {"yF3  ", "yF4  ", "oF6  ", "rB1E3"}},
    {0, location_elbow,      {"yF4  ", "oF5  ", "rE3  ", "rB1E4"}},
    {0, location_forearm,    {"yF3  ", "yF4  ", "oF6  ", "rB1E3"}},
    {0, location_hand,       {"yF4  ", "oF5  ", "rE3  ", "rB1E3"}},
    {0, location_thorax,     {"yE1  ", "yE2  ", "oE3  ", "rB1K4"}},
    {0, location_abdomen,    {"yE2  ", "oE3  ", "rB1E4", "rB2K3"}},
    {0, location_hip,        {"yS3  ", "yS4E1", "oS5E2", "rB1E3"}},
    {0, location_groin,      {"yS4E3", "oS5E4", "rE5  ", "rB1E6"}},
    {0, location_thigh,      {"yS3  ", "yS4  ", "oS6  ", "rB2E3"}},
    {0, location_knee,       {"yS4  ", "oS6  ", "rE3  ", "rB2E4"}},
    {0, location_calf,       {"yS3  ", "yS4  ", "oS6  ", "rB1E3"}},
    {0, location_foot,       {"yS4  ", "oS5  ", "rE3  ", "rB1E4"}},
    {0, location_tail,       {"yS1  ", "yS2  ", "oS4  ", "rS5E3"}},
    {0, location_wing,       {"yS2  ", "yS3E2", "oS4E3", "rS5E4"}},
// Group 1.
    {1, location_skull,      {"yE1  ", "oE3  ", "rK3  ", "rB1K4"}},
    {1, location_eye,        {"yE2  ", "oB1E3", "rB1E4", "rB2K5"}},
    {1, location_face,       {"yE1  ", "oE2  ", "oB1E3", "rB2K4"}},
    {1, location_neck,       {"yE2  ", "oB1E3", "rB2K4", "rB4A4"}},
    {1, location_shoulder,   {"yF1  ", "oF3  ", "rB1E3", "rB2K3"}},
    {1, location_upper_arm,  {"yF2  ", "oF4  ", "oB1E4", "rB1A5"}},
    {1, location_elbow,      {"yF3  ", "oF5  ", "rB1E2", "rB1A5"}},
    {1, location_forearm,    {"yF2  ", "yF4  ", "oF6  ", "rB1A5"}},
    {1, location_hand,       {"yF3  ", "yF5  ", "oF7  ", "rB1A6"}},
    {1, location_thorax,     {"yE1  ", "oE2  ", "rE4  ", "rB1K3"}},
    {1, location_abdomen,    {"yE2  ", "oB1E3", "rB2E4", "rB3E5"}},
    {1, location_hip,        {"yS2  ", "oS3E1", "rS4E2", "rB1E5"}},
    {1, location_groin,      {"yS4E3", "yS5E4", "oS6E5", "rB2A5"}},
    {1, location_thigh,      {"yS2  ", "oS3  ", "rB1E2", "rB2A4"}},
    {1, location_knee,       {"yS3  ", "oS4E1", "rB1E2", "rB2A5"}},
    {1, location_calf,       {"yS2  ", "yS3  ", "oS5E2", "rB1A5"}},
    {1, location_foot,       {"yS2  ", "yS4  ", "oS5E3", "rB1A5"}},
    {1, location_tail,       {"yS2  ", "oS3  ", "rS4A3", "rB1A5"}},
    {1, location_wing,       {"yS3  ", "yS4  ", "oS5B1", "rB2A5"}},
// Group 2.
    {2, location_skull,      {"yE1  ", "oE3  ", "rB1K3", "rB1K4"}},
    {2, location_eye,        {"oE3  ", "oB1E4", "rB1K4", "rB2K5"}},
    {2, location_face,       {"yE1  ", "oE3  ", "oB1E5", "rB1K4"}},
    {2, location_neck,       {"yE2  ", "oE4  ", "rB1K3", "rB3K4"}},
    {2, location_shoulder,   {"yF2  ", "yF3  ", "oF5  ", "rB1E3"}},
    {2, location_upper_arm,  {"yF2  ", "yF3  ", "oF4  ", "oB1E3"}},
    {2, location_elbow,      {"yF3  ", "oF5  ", "oF6E2", "oB1E3"}},
    {2, location_forearm,    {"yF2  ", "yF4  ", "oF5E1", "oB1E2"}},
    {2, location_hand,       {"yF3  ", "yF5  ", "oF6E1", "oB1E2"}},
    {2, location_thorax,     {"yE2  ", "oE3  ", "rB1K3", "rB1K4"}},
    {2, location_abdomen,    {"yE2  ", "oB1E3", "rB2E5", "rB3K3"}},
    {2, location_hip,        {"yS2  ", "yS3  ", "oS3E2", "rB1E3"}},
    {2, location_groin,      {"yS4E3", "oS5E4", "oE5  ", "oB1E6"}},
    {2, location_thigh,      {"yS2  ", "yS3  ", "oS4E2", "rB1E4"}},
    {2, location_knee,       {"yS3  ", "oS4  ", "oE2  ", "rB1E4"}},
    {2, location_calf,       {"yS3  ", "yS4  ", "oS5E1", "oB1E4"}},
    {2, location_foot,       {"yS2  ", "yS3  ", "oE2  ", "oB1E3"}},
    {2, location_tail,       {"yS2  ", "yS3  ", "oS4E2", "oB1E3"}},
    {2, location_wing,       {"yS2  ", "yS3  ", "oS4E2", "oE3  "}},
// Group 3.
    {3, location_skull,      {"yE1  ", "oE3  ", "rK3  ", "     "}},
    {3, location_eye,        {"yE2  ", "oE4  ", "rE6  ", "     "}},
    {3, location_face,       {"yE2  ", "oE4  ", "rE5  ", "     "}},
    {3, location_neck,       {"yE1  ", "oE3  ", "rK3  ", "     "}},
    {3, location_shoulder,   {"yE1  ", "oE2  ", "rE3  ", "     "}},
    {3, location_upper_arm,  {"yF2E2", "oF3E3", "rE4  ", "     "}},
    {3, location_elbow,      {"yF3E1", "oF4E2", "rE3  ", "     "}},
    {3, location_forearm,    {"yF2E2", "oF3E3", "rE4  ", "     "}},
    {3, location_hand,       {"yF3E1", "oF4E2", "rE3  ", "     "}},
    {3, location_thorax,     {"yE3  ", "oE3  ", "rK4  ", "     "}},
    {3, location_abdomen,    {"yE3  ", "oE4  ", "rE6  ", "     "}},
    {3, location_hip,        {"yE2  ", "oE3  ", "rE4  ", "     "}},
    {3, location_groin,      {"yE3  ", "oE4  ", "rE5  ", "     "}},
    {3, location_thigh,      {"yE2  ", "oE3  ", "rE4  ", "     "}},
    {3, location_knee,       {"yE1  ", "oE2  ", "rE3  ", "     "}},
    {3, location_calf,       {"yE2  ", "oE3  ", "rE4  ", "     "}},
    {3, location_foot,       {"yE1  ", "oE2  ", "rE3  ", "     "}},
    {3, location_tail,       {"yE1  ", "oE2  ", "rE3  ", "     "}},
    {3, location_wing,       {"yE1  ", "oE2  ", "rE3  ", "     "}},
};
// clang-format on

// The highest effective impact of levels 0, 1 and 2 of each group; group 3
// has no level 3.
struct LevelBounds {
  // Any impact above top[2] is level 3; group 3's last bound of 1 << 30 keeps its hits at level 2,
  // so its blank level 3 entries are never reached.
  int group;
  int top[3];
};
// Worked number: a group 0 hit with effective impact 13 passes 6 and 12 and stops at 18, which is
// level 2; an impact of 19 is level 3.
constexpr LevelBounds level_bounds[injury_group_count] = {
    {0, {6, 12, 18}},
    {1, {8, 12, 16}},
    {2, {10, 15, 20}},
    {3, {10, 20, 1 << 30}},
};

// Linear search. A group and location with no row give nullptr, which injury_entry turns into a
// blank entry.
const InjuryRow* injury_row(int group, int location) {
  for (const InjuryRow& row : injury_table)
    if (row.group == group && row.location == location) return &row;
  return nullptr;
}

// Maps an entry's first letter to severity 1 to 3. A blank or any other letter is 0, which means
// no injury.
int severity_of(char letter) {
  switch (letter) {
    case 'y':
      return 1;
    case 'o':
      return 2;
    case 'r':
      return 3;
    default:
      return 0;
  }
}

// Victim -1 is the player, whose worn gear gives the protection. A creature is woken before its
// protection is read, so any hit wakes it, even one its armour absorbs.
int armour_of(int victim, int location, int aspect_class) {
  if (victim == -1) return worn_protection(location, aspect_class);
  wake_creature(victim);
  return creature_protection(victim, location, aspect_class);
}

void debug_line(const char* format, int a, int b = 0, int c = 0, int d = 0, int e = 0, int f = 0) {
  char line[160];
  std::snprintf(line, sizeof line, format, a, b, c, d, e, f);
  debug_message(line);
}

// Zero or less shows no message. Levels 1 and 2 have their own keys, and any higher level shares
// the hard one.
const char* bleeding_key(int bleeding) {
  if (bleeding <= 0) return nullptr;
  if (bleeding == 1) return "BLEEDING_LIGHT";
  if (bleeding == 2) return "BLEEDING";
  return "BLEEDING_HARD";
}

// no_tactical_advantage marks a hit with no attacker, such as those from debug_hurt_player, so
// nobody gains the advantage.
void gain_advantage(int attacker) {
  if (attacker != no_tactical_advantage) set_tactical_advantage(attacker);
}

}  // namespace

// Edge and bite share group 1, point is group 2, and burn and frost are group 3. Blunt and every
// other class fall to group 0.
int injury_group(int aspect_class) {
  switch (aspect_class) {
    case aspect_class_edge:
    case aspect_class_bite:
      return 1;
    case aspect_class_point:
      return 2;
    case aspect_class_burn:
    case aspect_class_frost:
      return 3;
    default:
      return 0;
  }
}

// Returns the first level whose top the impact does not exceed, or 3 when it is past all three. A
// group with no bounds gives level 0.
int injury_level(int group, int impact) {
  for (const LevelBounds& bounds : level_bounds) {
    if (bounds.group != group) continue;
    for (int level = 0; level < 3; ++level)
      if (impact <= bounds.top[level]) return level;
    return 3;
  }
  return 0;
}

const char* injury_entry(int aspect_class, int impact, int location) {
  const int group = injury_group(aspect_class);
  const InjuryRow* row = injury_row(group, location);
  return row ? row->entry[injury_level(group, impact)] : "     ";
}

// Worked example: an edge hit (group 1) with effective impact 9 on the thigh reaches level 1 and
// entry "oS3  ", which gives severity 2 and stumble 3.
InjuryEffects injury_table_lookup(int aspect_class, int impact, int location) {
  InjuryEffects out;
  const char* entry = injury_entry(aspect_class, impact, location);
  out.severity = severity_of(entry[0]);
  if (out.severity == 0) return out;
  // Pain falls in a ten-point band for each severity: with a draw of 4, a grievous wound (severity
  // 3) gets 4 + 1 + 20 = 25.
  out.pain = random_below(10) + 1 + 10 * (out.severity - 1);
  bool fatal = false;
  // Steps one character at a time through positions 1 to 3, reading each as a letter with the next
  // character as its digit. Pairs such as "1K" have no digit second and are skipped, so "rB1K5"
  // gives bleeding 1 and fatal 5.
  for (int i = 1; i + 1 < 5 && entry[i] != '\0'; ++i) {
    const char digit = entry[i + 1];
    if (digit < '0' || digit > '9') continue;
    const int level = digit - '0';
    switch (entry[i]) {
      case 'F':
        out.fumble = level;
        break;
      case 'S':
        out.stumble = level;
        break;
      case 'E':
        // Once a K has set the shock, a later E cannot lower it. An E that comes before the K is
        // overwritten.
        if (!fatal) out.shock = level;
        break;
      case 'B':
        out.bleeding = level;
        break;
      case 'A':
        out.amputation = level;
        break;
      case 'K':
        // A fatal wound shocks one level harder than it kills.
        out.fatal = level;
        out.shock = level + 1;
        fatal = true;
        break;
      default:
        break;
    }
  }
  char line[32];
  std::snprintf(line, sizeof line, "Haavatulos: %.4s", entry + 1);
  debug_message(line);
  return out;
}

// Any hit option other than hit_option_none takes every die at 6 instead of rolling: three dice
// and a strike impact of 4 give 18 + 4 = 22.
int RealImpact(int dice, int strike_impact, int hit_option) {
  debug_line("RealImpact calc - d6*%d + %d Deathblow: %d", dice, strike_impact, hit_option);
  const int sum = hit_option != hit_option_none ? dice * 6 : roll_d6(dice);
  debug_line("RealImpact %d (noppasumma %d + %d)", sum + strike_impact, sum, strike_impact);
  return sum + strike_impact;
}

void apply_wound(int victim, int aspect_class, int impact, int location, int side, int attacker) {
  // With no_damage set, nothing is wounded. A victim row that is no longer live is also left
  // alone.
  if (no_damage) return;
  if (victim != -1 && !is_live_row(victim)) return;
  copy_text(combat_texts.wounded_bodypart, sizeof combat_texts.wounded_bodypart, body_part_name(location, victim));
  const int armour = armour_of(victim, location, aspect_class);
  // Only a real attacker makes noise, at its own position. The victim has already been woken by
  // the armour lookup.
  if (attacker != no_tactical_advantage) {
    record_noise(creature_x(attacker), creature_y(attacker), noise_of_a_blow, attacker);
    set_noise_level(attacker, noise_of_a_blow);
  }
  // Armour subtracts straight from impact: impact 14 against armour 5 leaves 9 for the table
  // lookup.
  const int effective = impact - armour;
  debug_line("HAAVOITA %d: impact: %d Haarniskointi: %d -> eff_impact: %d", victim, impact, armour, effective);
  // An absorbed hit returns before the turn flag is set, so the victim does not count as wounded
  // this turn.
  if (effective <= 0) {
    show_creature_event(victim, "IMPACT_ABSORBED");
    return;
  }
  set_creature_turn_flag(victim, turn_flag_wounded);
  InjuryEffects hurt = injury_table_lookup(aspect_class, effective, location);
  debug_line("Aste: %d F:%d S:%d E:%d B:%d IP:%d", hurt.severity, hurt.fumble, hurt.stumble, hurt.shock, hurt.bleeding,
             hurt.pain);
  if (debug_logs_on) more_pause();
  // An amputation result replaces the table's shock. It is 5 when amputation_check severs the
  // limb, with one more point of bleeding, or 4 when the limb holds.
  if (hurt.amputation) {
    if (amputation_check(victim, hurt.amputation)) {
      hurt.shock = amputation_shock;
      ++hurt.bleeding;
      if (location == location_neck) hurt.fatal = certain_death_level;
    } else {
      hurt.shock = kept_limb_shock;
    }
  }
  // If fatal_check returns true, everything after it is skipped: no bleeding message, shock,
  // stumble, fumble or stored wound.
  if (hurt.fatal && fatal_check(victim, hurt.fatal)) return;
  if (const char* key = bleeding_key(hurt.bleeding)) show_creature_event(victim, key);
  if (hurt.shock) shock_check(victim, hurt.shock, 1);
  // A stumble or fumble check that succeeds hands the tactical advantage to the attacker; both can
  // happen on one hit.
  if (hurt.stumble && stumble_check(victim, hurt.stumble, 1)) gain_advantage(attacker);
  if (hurt.fumble && fumble_check(victim, hurt.fumble, side)) gain_advantage(attacker);
  store_combat_wound(victim, aspect_class, hurt.severity, location, side, hurt.pain, hurt.bleeding);
  // Only the player's worn armour is damaged by a wound here; a creature's armour is not touched.
  if (victim == -1) damage_worn_armour(location);
}

void store_combat_wound(int victim, int aspect_class, int severity, int location, int side, int pain, int bleeding) {
  // The slot is drawn before the early returns, so each call uses up one random number even when
  // nothing is stored.
  const int drawn = random_below(wound_slot_count);
  if (no_damage) return;
  if (victim != -1 && !is_live_row(victim)) return;
  const int kind = ailment_kind_of_aspect(aspect_class);
  // The first free slot is taken. Only when every slot is full does the randomly drawn slot get
  // overwritten.
  int slot = drawn;
  for (int i = 0; i < wound_slot_count; ++i) {
    if (read_wound(victim, i).kind == ailment_free) {
      slot = i;
      break;
    }
  }
  // Each value is clamped to 0..255 before it goes into the byte-wide wound columns, so a pain of
  // 300 is stored as 255.
  const auto byte = [](int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v); };
  // The player's record and a creature's keep their wound columns under the same names.
  const auto write = [&](auto& record) {
    record.wound_kind[slot] = byte(kind);
    record.wound_severity[slot] = byte(severity);
    record.wound_location[slot] = byte(location);
    record.wound_pain[slot] = byte(pain);
    record.wound_bleeding[slot] = byte(bleeding);
    record.wound_side[slot] = byte(side);
  };
  // A creature's wound is written without changing any running total, wound state or herb
  // treatment.
  if (victim != -1) {
    write(creature_table[victim]);
    return;
  }
  PlayerRecord& p = player_record;
  // The total is the pain of the slots in use: a wound put over an old one
  // takes the old one's pain out of it.
  if (p.wound_kind[slot] != ailment_free) p.total_pain -= p.wound_pain[slot];
  write(p);
  // The slot's treatment state starts over for the new wound, and any herb treatment left from an
  // overwritten wound is cleared.
  p.wound_state[slot] = 0;
  p.wound_herb_treatment[slot] = 0;
  p.total_pain += pain;
}

void debug_hurt_player() {
  constexpr int classes[] = {aspect_class_blunt, aspect_class_point, aspect_class_edge, aspect_class_bite};
  // Inflicts three wounds on the player, each of a random class from blunt, point, edge and bite,
  // with one to three d6 of impact on a random body location.
  for (int i = 0; i < 3; ++i) {
    const int location = random_hit_location(zone_body, -1);
    const int aspect_class = classes[random_below(4)];
    const int impact = roll_d6(random_below(3) + 1);
    apply_wound(-1, aspect_class, impact, location, last_hit_side, no_tactical_advantage);
  }
}
