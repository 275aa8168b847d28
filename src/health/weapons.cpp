// The small weapon tests of combat: bows and missiles, a weapon's best and
// random aspect, comparing two weapons, the weapon-class modifier and how many
// dice a blow may roll.
#include <cstdio>
#include <cstring>

#include "core/object_codes.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "health/combat.h"
#include "health/combat_codes.h"
#include "health/health.h"
#include "screen/logs.h"
#include "screen/messages.h"

namespace {

// An impact byte of 200 or more marks an aspect the weapon does not have.
constexpr int unusable_impact = 200;
constexpr int aspect_count = 3;

int impact_of(const ObjectRecord& record, int aspect) {
  if (aspect == aspect_edge) return record.edge;
  if (aspect == aspect_point) return record.point;
  return record.blunt;
}

}  // namespace

void weapon_skill_name(const ObjectRecord& record, char* out, std::size_t size) {
  char skill[sizeof record.Skill + 1];
  std::memcpy(skill, record.Skill, sizeof record.Skill);
  skill[sizeof record.Skill] = '\0';
  copy_text(out, size, skill);
}

int is_bow(const ObjectRecord& record) {
  if (record.SPECIAL == sub_missile_launcher) return 1;
  char skill[sizeof record.Skill + 1];
  weapon_skill_name(record, skill, sizeof skill);
  return record.TYPE == category_weapon && record.SPECIAL != sub_missile && std::strstr(skill, "BOW") ? 1 : 0;
}

int is_arrow(const ObjectRecord& record) { return record.SPECIAL == sub_missile ? 1 : 0; }

int is_melee_weapon(const ObjectRecord& record) {
  return record.TYPE == category_weapon && !is_bow(record) && !is_arrow(record) ? 1 : 0;
}

int is_lodging_missile(const ObjectRecord& record) {
  return is_arrow(record) || (is_melee_weapon(record) && record.Prot3 != 0) ? 1 : 0;
}

int attack_rating(const ObjectRecord& record) { return record.attack_defence & 0x0F; }
int defence_rating(const ObjectRecord& record) { return record.attack_defence >> 4; }

int aspect_class_of(int aspect) {
  if (aspect == aspect_edge) return aspect_class_edge;
  if (aspect == aspect_point) return aspect_class_point;
  return aspect_class_blunt;
}

WeaponProfile weapon_profile_of(const ObjectRecord& record, int with_random) {
  WeaponProfile p;
  p.attack_rating = attack_rating(record);
  bool any = false;
  for (int aspect = 0; aspect < aspect_count; ++aspect) {
    const int impact = impact_of(record, aspect);
    if (impact >= unusable_impact) continue;
    if (!any || impact >= p.best_impact) {
      p.best_impact = impact;
      p.best_aspect = aspect;
    }
    any = true;
  }
  // A thing with no usable aspect at all strikes as a blunt thing of no
  // impact, rather than drawing for an aspect that never comes.
  if (any && with_random) {
    int aspect = random_below(aspect_count);
    while (impact_of(record, aspect) >= unusable_impact) aspect = random_below(aspect_count);
    p.random_aspect = aspect;
  }
  p.best_aspect_class = aspect_class_of(p.best_aspect);
  p.random_aspect_class = aspect_class_of(p.random_aspect);
  return p;
}

WeaponProfile weapon_attack_profile(int object_id) {
  ObjectRecord record{};
  get_object_record(&record, object_id);
  return weapon_profile_of(record, 1);
}

namespace {

// Only best impacts and ratings are compared: no aspect needs drawing.
WeaponProfile plain_profile(int object_id) {
  ObjectRecord record{};
  get_object_record(&record, object_id);
  return weapon_profile_of(record, 0);
}

}  // namespace

int compare_weapons(int a, int b) {
  const WeaponProfile first = plain_profile(a);
  const WeaponProfile second = plain_profile(b);
  return second.best_impact >= first.best_impact || first.attack_rating < second.attack_rating ? 2 : 1;
}

int weapon_class_modifier(int attack_class, int defence_class) {
  const int a = attack_class & 0xFF;
  const int d = defence_class & 0xFF;
  const int m = 5 * a - 5 * d;
  if (debug_logs_on) {
    char line[64];
    std::snprintf(line, sizeof line, ">WPMOD: A:%d D:%d = %d", a, d, m);
    show_message(line);
  }
  return m;
}

int dice_limit(int strike_impact) {
  if (strike_impact < 0) return 3;
  if (strike_impact == 0) return 1;
  if (strike_impact <= 4) return 2;
  return 4;
}
