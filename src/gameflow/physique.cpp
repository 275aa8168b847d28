// The new character's body and mind: height, build and weight, then the eleven
// attributes and the psyche, each from dice shifted by the culture.
#include "core/player_record.h"
#include "core/random.h"
#include "gameflow/creation.h"
#include "health/health.h"
#include "world/culture_codes.h"

namespace {

// The upper bound of every attribute. capped clamps to it, and raise_attributes stops at it: an
// attribute already at 18 stays at 18.
constexpr int attribute_cap = 18;

// Culture shifts added to the 3d6 of each attribute (SPEED has none).
struct AttributeShifts {
  // The culture code this row applies to. A culture with no row gets all-zero shifts from
  // shifts_of.
  int culture;
  int str, agi, dex, end, smt, tch, wil, eye, int_, hrg;
};
// clang-format off
constexpr AttributeShifts attribute_shifts[] = {
    //                     STR AGI DEX END SMT TCH WIL EYE INT HRG
    {culture_kaumolainen,  +3, +3,  0, +4, +4, +2, +1, +2,  0, +3},
    {culture_driikilainen, -1, -2,  0,  0,  0,  0,  0,  0, +3,  0},
    {culture_kiesselainen,  0, +1, +3, +2, +3, +3, +1, +1,  0, +2},
    {culture_reemilainen,  +2,  0, +2, +2,  0,  0, +3,  0,  0,  0},
    {culture_sartolainen,  +1,  0,  0,  0,  0,  0, +4,  0,  0,  0},
    {culture_islander,      0,  0, +2,  0,  0, +2,  0, +3,  0,  0},
    {culture_koivulainen,   0,  0,  0, +4, +2,  0, +3,  0,  0,  0},
    {culture_kuikka_tribe,  0, +4, +5,  0, +4, +3, +3, +4,  0, +3},
    {culture_owl_tribe,     0, +5, +5,  0, +5, +4, +4, +5,  0, +4},
    {culture_seal_tribe,    0, +4, +4,  0, +3, +2, +3, +4,  0, +3},
};
// clang-format on

// Physique shifts: height in inches and the build roll.
struct PhysiqueShift {
  int culture;
  int height;
  int build;
};
// The table is scanned without stopping at a match, so each row whose culture matches adds its
// shifts. A culture that is not listed keeps the plain 5d6+50 height and the plain 3d6 build.
constexpr PhysiqueShift physique_shifts[] = {
    {culture_kaumolainen, +5, +7},  {culture_reemilainen, +3, +3}, {culture_sartolainen, +4, +4},
    {culture_kuikka_tribe, -4, -4}, {culture_owl_tribe, -5, -5},   {culture_seal_tribe, -6, -6},
};

// Strength by weight: the shift of the first row whose range holds the weight.
struct WeightShift {
  int lowest, highest, shift;
};
// The ranges are inclusive and contiguous from 21 to 320 pounds. A weight outside them gets no
// shift from strength_by_weight.
constexpr WeightShift weight_shifts[] = {
    {21, 55, -5},   {56, 85, -4},   {86, 110, -3},  {111, 130, -2}, {131, 145, -1}, {146, 155, 0},
    {156, 170, +1}, {171, 190, +2}, {191, 215, +3}, {216, 245, +4}, {246, 280, +5}, {281, 320, +6},
};

// Returns a copy of the first row for the culture. An unlisted culture gets all-zero shifts, so
// its attributes are plain 3d6.
AttributeShifts shifts_of(int culture) {
  for (const AttributeShifts& s : attribute_shifts)
    if (s.culture == culture) return s;
  return {culture, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

// Clamps to 0..18 before narrowing to uint8_t, so a large shift cannot wrap the byte. For example,
// a roll of 18 with +5 gives 23, stored as 18, and -2 is stored as 0.
uint8_t capped(int value) {
  return static_cast<uint8_t>(value > attribute_cap ? attribute_cap : value < 0 ? 0 : value);
}

}  // namespace

// Maps the shifted 3d6 build roll to a class from 1 (lightest) to 5 (heaviest). Example: a roll of
// 10 with the +7 shift gives 17, which is class 5. A roll of 6 with the -6 shift gives 0, which is
// class 1.
int build_class(int build_roll) {
  if (build_roll <= 5) return 1;
  if (build_roll <= 8) return 2;
  if (build_roll <= 12) return 3;
  if (build_roll <= 15) return 4;
  return 5;
}

// Base weight is a piecewise linear function of height, and each band is steeper than the one
// before. Example: 70 inches gives 5*70-188 = 162 pounds; build 1 takes a fifth off by integer
// division (162-32 = 130), and build 5 adds it (194). Height 65 with build 4 gives 141+14 = 155.
int weight_for(int height, int build) {
  int w = height <= 39   ? height + 34
          : height <= 51 ? 2 * height - 5
          : height <= 63 ? 3 * height - 56
          : height <= 69 ? 4 * height - 119
          : height <= 71 ? 5 * height - 188
                         : 5 * height - 189;
  switch (build) {
    case 1:
      return w - w / 5;
    case 2:
      return w - w / 10;
    case 4:
      return w + w / 10;
    case 5:
      return w + w / 5;
    default:
      return w;
  }
}

// Returns the shift of the first row whose inclusive range holds the weight. For example, 162
// pounds gives +1 and 130 pounds gives -2.
int strength_by_weight(int weight) {
  for (const WeightShift& s : weight_shifts)
    if (weight >= s.lowest && weight <= s.highest) return s.shift;
  return 0;
}

// roll_attributes reads the body_weight stored here to adjust strength, so this must run first for
// the weight to count.
void roll_physique() {
  PlayerRecord& p = player_record;
  // Gives 55..80 inches before the culture shift.
  int height = roll_d6(5) + 50;
  int build = roll_d6(3);
  for (const PhysiqueShift& s : physique_shifts)
    if (s.culture == p.culture) {
      height += s.height;
      build += s.build;
    }
  p.height = height;
  // Stores the build class 1..5, not the raw roll. weight_for is then applied to the class.
  p.physique = build_class(build);
  p.body_weight = weight_for(height, p.physique);
}

void roll_attributes() {
  PlayerRecord& p = player_record;
  AttributeShifts s = shifts_of(p.culture);
  // Takes the integer mean of three draws plus 1, which keeps psyche away from 0. With draws of
  // 0..9 the result falls in 1..10.
  p.psyche = (random_below(10) + random_below(10) + random_below(10)) / 3 + 1;
  int strength = roll_d6(3) + s.str + strength_by_weight(p.body_weight);
  // A negative sum is raised to 1. Example: a roll of 3, a culture shift of -1 and a weight shift
  // of -5 give -3, stored as 1.
  p.strength = capped(strength < 0 ? 1 : strength);
  int agility = roll_d6(3) + s.agi;
  int speed = roll_d6(3);
  // Speed is held within 4 of the uncapped agility. Example: agility 15+5 = 20 with a speed roll
  // of 6 raises speed to 16; agility is then stored as 18.
  if (speed < agility - 4) speed = agility - 4;
  if (speed > agility + 4) speed = agility + 4;
  p.agility = capped(agility);
  p.speed = capped(speed);
  p.dexterity = capped(roll_d6(3) + s.dex);
  p.endurance = capped(roll_d6(3) + s.end);
  p.smell_taste = capped(roll_d6(3) + s.smt);
  p.touch = capped(roll_d6(3) + s.tch);
  p.will = capped(roll_d6(3) + s.wil);
  p.eyesight = capped(roll_d6(3) + s.eye);
  p.intelligence = capped(roll_d6(3) + s.int_);
  p.hearing = capped(roll_d6(3) + s.hrg);
  // Fortune is 5d6 with no cap and no culture shift, so it lies in 5..30.
  p.fortune = static_cast<uint8_t>(roll_d6(5));
}

// Adds 1 to each of the eleven attributes that is below the cap. Psyche and fortune are not
// touched.
void raise_attributes() {
  PlayerRecord& p = player_record;
  for (uint8_t* a : {&p.strength, &p.agility, &p.dexterity, &p.speed, &p.endurance, &p.smell_taste, &p.touch, &p.will,
                     &p.eyesight, &p.intelligence, &p.hearing})
    if (*a <= attribute_cap - 1) ++*a;
}
