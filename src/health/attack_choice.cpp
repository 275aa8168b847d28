// Choosing an attack: the weapon's aspect and the aiming zone (asked of the
// player, taken by a creature), a blow's impact and dice, and what a body did
// this turn.
#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/combat.h"
#include "health/combat_codes.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "items/items.h"
#include "screen/choice_menu.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"

// The attack being built: choose_attack resets it to a fresh CombatAction on each call, then the
// weapon, blow or natural-attack helpers and the aiming step fill it in turn.
CombatAction combat_work;
CombatAction combat_attacker;
CombatAction combat_defender;
// Holds the last attack, aspect and zone keys and the repeat flag; aspect_key and player_aims
// reuse the keys while repeat is set, and store new keys only after a plain menu choice.
AttackMemory attack_memory;

namespace {

// The strike impact of a kick; a punch gets 0 in choose_player_blow.
constexpr int kick_impact = 3;

// The difficulty of each aimed zone, and its words in the aiming menu.
struct ZoneDifficulties {
  // Each value indexes difficulty_words: 0 adds nothing, 1 to 3 add a warning.
  int head, arms, legs;
};
// In melee the arms are hardest (difficult); for missiles the arms and legs are both very
// difficult and the head difficult.
constexpr ZoneDifficulties melee_zones = {1, 2, 1};
constexpr ZoneDifficulties missile_zones = {2, 3, 3};
// Index 0 belongs to the body, so the body's label has no warning.
constexpr const char* difficulty_words[4] = {"", "| -- challenging", "| -- difficult", "| -- very difficult"};

// In exact_entries the zone field holds a hit location, not a zone; either way it is written to
// combat_work.zone.
struct AimingEntry {
  int key;
  const char* word;
  int zone;
};
constexpr AimingEntry aiming_entries[] = {
    {'B', "Body", zone_body},
    {'H', "Head", zone_head},
    {'A', "Arms", zone_arms},
    {'L', "Legs", zone_legs},
};
// A helpless or tied target is struck where it ends it quickest.
constexpr AimingEntry exact_entries[] = {
    {'N', "Neck", location_neck},
    {'S', "Skull", location_skull},
    {'T', "Thorax", location_thorax},
    {'A', "Abdomen", location_abdomen},
};

// attack_word goes into combat_work.attack_word; a thrown or shot missile later replaces it with
// THROW or SHOOT.
struct AspectEntry {
  int key;
  const char* word;
  int aspect;
  const char* attack_word;
};
constexpr AspectEntry aspect_entries[] = {
    {'B', "Blunt", aspect_blunt, "BLUNT"},
    {'E', "Edge", aspect_edge, "EDGE"},
    {'P', "Point", aspect_point, "POINT"},
};
// An impact byte of 200 marks an aspect the weapon lacks.
constexpr int missing_aspect = 200;

// Any aspect other than edge or point reads the blunt byte.
int impact_byte(const ObjectRecord& r, int aspect) {
  if (aspect == aspect_edge) return r.edge;
  if (aspect == aspect_point) return r.point;
  return r.blunt;
}

// False for a key that matches no aspect, such as a cancelled menu, and for an aspect the weapon
// lacks.
bool offered(const ObjectRecord& r, int key) {
  for (const AspectEntry& e : aspect_entries)
    if (e.key == key) return impact_byte(r, e.aspect) != missing_aspect;
  return false;
}

// Any option but deathblow gets the butchering hint; the caller asks only when the option is not
// none.
const char* hit_option_hint(int option) {
  return option == hit_option_deathblow ? "HITOPT_DEATHBLOW" : "HITOPT_BUTCHERING";
}

// The player's aspect key: asked, or the remembered one on a repeated attack.
int aspect_key(const ObjectRecord& weapon, int option) {
  // Skips the menu only on a plain repeated attack when the weapon still has the remembered
  // aspect: a remembered 'E' with a weapon that has no edge asks again.
  if (option == hit_option_none && attack_memory.repeat && offered(weapon, attack_memory.last_aspect_key))
    return attack_memory.last_aspect_key;
  choice_clear();
  for (const AspectEntry& e : aspect_entries)
    if (impact_byte(weapon, e.aspect) != missing_aspect) choice_add(e.key, e.word);
  if (option != hit_option_none) choice_add_info(msg(hit_option_hint(option)));
  const int key = choice_run("Weapon Aspect");
  // 0 tells choose_armed the player cancelled.
  if (!offered(weapon, key)) return 0;
  // Deathblow and butchering choices leave the remembered key alone, so the next plain repeat uses
  // the older one.
  if (option == hit_option_none) attack_memory.last_aspect_key = key;
  return key;
}

// nullptr for a key not in the table, which both callers treat as a cancel.
const AimingEntry* entry_of(const AimingEntry* entries, int count, int key) {
  for (int i = 0; i < count; ++i)
    if (entries[i].key == key) return &entries[i];
  return nullptr;
}

// The body, and any zone not listed, is 0: no warning and no extra difficulty.
int zone_difficulty(const ZoneDifficulties& d, int zone) {
  if (zone == zone_head) return d.head;
  if (zone == zone_arms) return d.arms;
  if (zone == zone_legs) return d.legs;
  return 0;
}

// The player's aim into combat_work; false when he cancelled.
bool player_aims(const ZoneDifficulties& d) {
  CombatAction& w = combat_work;
  // A deathblow or butchering goes to an exact location: no difficulty (it stays 0 from the
  // reset), no repeat and nothing remembered.
  if (w.hit_option != hit_option_none) {
    choice_clear();
    for (const AimingEntry& e : exact_entries) choice_add(e.key, e.word);
    const AimingEntry* chosen = entry_of(exact_entries, 4, choice_run("Aiming Zone"));
    if (!chosen) return false;
    w.zone = chosen->zone;
    return true;
  }
  const AimingEntry* chosen = nullptr;
  // On a repeat the remembered zone key is reused when it is in the table; otherwise the menu is
  // shown as usual.
  if (attack_memory.repeat) chosen = entry_of(aiming_entries, 4, attack_memory.last_zone_key);
  if (!chosen) {
    choice_clear();
    for (const AimingEntry& e : aiming_entries) {
      char label[choice_text_size];
      copy_text(label, sizeof label, e.word);
      // In melee the arms entry reads "Arms| -- difficult".
      append_text(label, sizeof label, difficulty_words[zone_difficulty(d, e.zone)]);
      choice_add(e.key, label);
    }
    chosen = entry_of(aiming_entries, 4, choice_run("Aiming Zone"));
    if (!chosen) return false;
    attack_memory.last_zone_key = chosen->key;
  }
  w.zone = chosen->zone;
  w.zone_difficulty = zone_difficulty(d, chosen->zone);
  return true;
}

// strike_impact comes from the weapon record already loaded into w, so get_object_record must run
// first; an aspect outside the table leaves attack_word unchanged.
void set_aspect(CombatAction& w, int aspect) {
  w.aspect = aspect;
  w.aspect_class = aspect_class_of(aspect);
  w.strike_impact = impact_byte(w.weapon, aspect);
  for (const AspectEntry& e : aspect_entries)
    if (e.aspect == aspect) copy_text(w.attack_word, sizeof w.attack_word, e.attack_word);
}

// Quality shows in the blow: a poor weapon strikes a little softer, a fine one harder.
void apply_quality(CombatAction& w) {
  // Grades 1 and 2 take one point off only while the impact is above 2, so 3 drops to 2 but 2
  // stays 2; grades 4 and 5 add one; any other grade changes nothing.
  const int grade = quality_grade(&w.weapon);
  if ((grade == 1 || grade == 2) && w.strike_impact > 2) --w.strike_impact;
  if (grade == 4 || grade == 5) ++w.strike_impact;
}

// An armed attack's weapon and aspect; false when the player cancelled.
bool choose_armed(int actor, int weapon, int armed, int missile) {
  CombatAction& w = combat_work;
  w.hand = armed;
  w.armed = armed;
  get_object_record(&w.weapon, weapon);
  // A missile switches to a missile action and drops any deathblow or butchering option; it counts
  // as shooting when the launcher is a bow.
  if (missile) {
    w.action = attack_missile;
    w.hit_option = hit_option_none;
    w.launcher = missile;
    ObjectRecord launcher{};
    get_object_record(&launcher, missile);
    w.shooting = is_bow(launcher);
  }
  weapon_skill_name(w.weapon, w.skill_name, sizeof w.skill_name);
  copy_text(w.attack_noun, sizeof w.attack_noun, item_name_count(weapon, 1, 0));
  w.weapon_class = static_cast<uint8_t>(attack_rating(w.weapon));
  // Only a thrown thing of no sure aspect draws for one.
  const WeaponProfile profile = weapon_profile_of(w.weapon, actor == -1 && missile && !w.shooting);
  // Creatures always take the best aspect. Player missiles: a bow or a lodging missile uses the
  // best aspect, another thrown thing the random one, and anything that is not a melee weapon
  // strikes blunt. A player's melee blow asks.
  if (actor != -1) {
    set_aspect(w, profile.best_aspect);
  } else if (missile) {
    int aspect = w.shooting || is_lodging_missile(w.weapon) ? profile.best_aspect : profile.random_aspect;
    if (!is_melee_weapon(w.weapon)) aspect = aspect_blunt;
    set_aspect(w, aspect);
  } else {
    const int key = aspect_key(w.weapon, w.hit_option);
    if (key == 0) return false;
    for (const AspectEntry& e : aspect_entries)
      if (e.key == key) set_aspect(w, e.aspect);
  }
  // The missile word overrides the aspect's word set just above.
  if (missile) copy_text(w.attack_word, sizeof w.attack_word, w.shooting ? "SHOOT" : "THROW");
  // Quality comes after the aspect so that it adjusts the chosen aspect's impact.
  apply_quality(w);
  return true;
}

// The player's bare-handed blow: `blow` is blow_punch or blow_kick, and both strike blunt with the
// UNARMED skill.
void choose_player_blow(int blow) {
  CombatAction& w = combat_work;
  copy_text(w.skill_name, sizeof w.skill_name, "UNARMED");
  w.skill_value = skill_value(-1, "UNARMED");
  w.aspect = aspect_blunt;
  w.aspect_class = aspect_class_blunt;
  const bool punch = blow == blow_punch;
  copy_text(w.attack_word, sizeof w.attack_word, punch ? "PUNCH" : "KICK");
  copy_text(w.attack_noun, sizeof w.attack_noun, msg(punch ? "ATTACK_NOUN:PUNCH" : "ATTACK_NOUN:KICK"));
  w.strike_impact = punch ? 0 : kick_impact;
}

// A row that is not live leaves combat_work as reset, with only action, position and hit option
// set; a row number outside 0..2 falls back to row 0.
void choose_natural_attack(int actor, int row) {
  CombatAction& w = combat_work;
  if (!is_live_row(actor)) return;
  if (row < 0 || row > 2) row = 0;
  const CreatureRecord& c = creature_table[actor];
  // The stored words have no terminating byte, so they are copied into a buffer one byte longer
  // and closed.
  char word[sizeof c.attack_words[row] + 1];
  std::memcpy(word, c.attack_words[row], sizeof c.attack_words[row]);
  word[sizeof c.attack_words[row]] = '\0';
  upper_in_place(word);
  // Any word containing SQUEEZE is shown as CRUSH.
  copy_text(w.attack_word, sizeof w.attack_word, std::strstr(word, "SQUEEZE") ? "CRUSH" : word);
  copy_text(w.attack_noun, sizeof w.attack_noun, w.attack_word);
  w.aspect_class = c.attack_aspects[row];
  w.impact_cap = c.attack_impact_limits[row];
  w.strike_impact = c.attack_impacts[row];
  w.skill_value = c.attack_skills[row];
}

void debug_numbers(const char* format, int a, int b) {
  char line[96];
  std::snprintf(line, sizeof line, format, a, b);
  debug_message(line);
}

}  // namespace

// The player gets no deathblow or butchering while count_attackers(-1, 0) is nonzero. Leashed is
// tested first, so a target both leashed and helpless is butchered.
int hit_option(int actor, int target) {
  if (actor == -1 && count_attackers(-1, 0)) return hit_option_none;
  if (is_leashed(target)) return hit_option_butchering;
  if (is_helpless(target)) return hit_option_deathblow;
  return hit_option_none;
}

// Returns 0 when the player cancels the aspect or the aim, else 1. The order matters: the hit
// option must be known before the aspect menu and the aiming, and the location before its body
// part.
int choose_attack(int actor, int weapon, int armed, int target, int missile) {
  combat_work = CombatAction{};
  CombatAction& w = combat_work;
  w.action = attack_melee;
  w.x = creature_x(actor);
  w.y = creature_y(actor);
  w.hit_option = hit_option(actor, target);
  if (armed) {
    if (!choose_armed(actor, weapon, armed, missile)) return 0;
  } else if (actor == -1) {
    choose_player_blow(weapon);
  } else {
    choose_natural_attack(actor, weapon);
  }
  if (actor == -1) {
    if (!player_aims(missile ? missile_zones : melee_zones)) return 0;
  } else if (w.hit_option != hit_option_none) {
    w.zone = location_neck;
  } else {
    w.zone = zone_body;
  }
  // Only set here, never cleared, for deathblow and butchering attacks.
  if (w.hit_option != hit_option_none) hit_location_given = 1;
  w.location = random_hit_location(w.zone, target);
  // last_hit_side is written by random_hit_location, so it is read right after that call.
  w.side = last_hit_side;
  copy_text(w.body_part, sizeof w.body_part, body_part_name(w.location, target));
  // The dice limit follows the final impact, after the quality adjustment.
  w.dice_limit = dice_limit(w.strike_impact);
  debug_numbers("strikeimpact %d maxdices: %d", w.strike_impact, w.dice_limit);
  // turn_activity reads this flag.
  set_creature_turn_flag(actor, turn_flag_attacked);
  return 1;
}

// 1 when the body attacked this turn, 2 when it only moved, 0 otherwise; an attack outranks a
// move. A creature neither aggressive nor escaping, or a row that is not live, gives 0.
int turn_activity(int who) {
  int flags = 0;
  if (who == -1) {
    flags = player_record.turn_action_bits;
  } else if (is_live_row(who)) {
    if (!is_aggressive(who) && !is_escaping(who)) return 0;
    flags = creature_table[who].LastActionBit;
  }
  if (flags & (1 << turn_flag_attacked)) return 1;
  if (flags & (1 << turn_flag_moved)) return 2;
  return 0;
}
