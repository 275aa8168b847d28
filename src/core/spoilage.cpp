/*
 * Ages food and carcasses a day at a time and keeps each object's quality grade and known flag in
 * quality_bits. Both entry points check can_spoil; age_one_day then skips the day for cold or a
 * cellar, counts octype down and marks the thing spoiled through spoil_now.
 */
#include "core/spoilage.h"

#include "core/object_codes.h"
#include "core/player_record.h"
#include "core/random.h"
#include "world/terrain_codes.h"

namespace {

// octype counts the days of freshness left; this value marks a thing already spoiled.
constexpr uint8_t kSpoiled = 255;
constexpr uint8_t kGradeBits = 0x07;
constexpr uint8_t kGradeKnown = 0x80;

bool can_spoil(const ObjectRecord& r) {
  if (r.TYPE != category_food && r.TYPE != category_carcass) return false;
  if (r.octype == kSpoiled) return false;
  if (r.TYPE == category_carcass && r.Prot1 == 1) return false;  // a carcass kept from rotting
  return r.ESINE != 411;
}

// Cold and a cellar let a day pass without ageing.
bool day_counts(const ObjectRecord& r, int terrain) {
  // In a cellar two food kinds never age, and a draw of random_below(3) at or below 1 also skips
  // the day.
  if (terrain == terrain_cellar) {
    if (r.SPECIAL == sub_food_keeps_28 || r.SPECIAL == sub_food_keeps_29) return false;
    if (random_below(3) <= 1) return false;
  }
  float temperature = player_record.outdoor_temperature;
  if (temperature < -10) return false;
  if (temperature < 0 && random_below(2) == 0) return false;
  return true;
}

void spoil_now(ObjectRecord& r) {
  set_quality_grade(1, &r);
  r.octype = kSpoiled;
  r.Price = 0;
  r.PricePerLbs = 0;
  if (r.TYPE == category_food) {
    r.Yrttivaikutus |= 2;
  } else {
    r.blunt = r.edge = r.point = r.tear = r.squeeze = r.warmth = 1;
  }
}

// The day's step once the thing is known to be able to spoil.
int age_one_day(ObjectRecord& r, int force, int terrain) {
  // force 1 clears the days left so the thing spoils now; any other non-zero force only skips
  // day_counts. With octype 2, a day leaves 1 and returns 1, the next leaves 0 and returns 2, the
  // next spoils it (octype 255) and returns 2.
  if (force == 0 && !day_counts(r, terrain)) return 0;
  if (force == 1) r.octype = 0;
  if (r.octype > 0) {
    --r.octype;
    return r.octype == 0 ? 2 : 1;
  }
  spoil_now(r);
  return 2;
}

}  // namespace

int spoil_object(int id, int force, int terrain, ObjectRecord* out) {
  ObjectRecord r;
  get_object_record(&r, id);
  if (!can_spoil(r)) return 0;
  int result = age_one_day(r, force, terrain);
  if (result != 0) *out = r;
  return result;
}

int spoil_object_to_template(int id, int force, int terrain) {
  load_object(id);
  if (!can_spoil(current_object)) return 0;
  template_object = current_object;
  return age_one_day(template_object, force, terrain);
}

// Clamped to 0..5 in the low three bits; a stored 0 reads back from quality_grade as 3.
void set_quality_grade(int grade, ObjectRecord* record) {
  if (grade > 5) grade = 5;
  if (grade < 0) grade = 0;
  record->quality_bits = static_cast<uint8_t>((record->quality_bits & ~kGradeBits) | grade);
}

int quality_grade(const ObjectRecord* record) {
  int grade = record->quality_bits & kGradeBits;
  return grade == 0 ? 3 : grade;
}

void set_quality_known(int flag, ObjectRecord* record) {
  if (flag)
    record->quality_bits |= kGradeKnown;
  else
    record->quality_bits &= static_cast<uint8_t>(~kGradeKnown);
}

int quality_known(const ObjectRecord* record) { return (record->quality_bits & kGradeKnown) ? 1 : 0; }
