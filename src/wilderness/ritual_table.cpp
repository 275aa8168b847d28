// The rituals the character may know: their names and one-line descriptions,
// the one-shot flags they leave, the timed skill boosts and the safe night.
#include <cstring>

#include "core/player_record.h"
#include "core/text_utils.h"
#include "wilderness/ritual_codes.h"
#include "wilderness/rituals.h"
#include "wilderness/wilderness.h"

// Not part of the player record; reset_spirits_state sets it back to 0 at the start of a
// character's play.
unsigned char night_safety = 0;

namespace {

// ritual_text scans these rows for a code. A code with no row gives an empty string rather than a
// failure.
struct RitualRow {
  int code;
  const char* name;
  const char* description;
};

// The "\x84" of the fox request is the bitmap font's code of the letter a-umlaut.
// clang-format off
constexpr RitualRow ritual_rows[] = {
    {ritual_newly_killed_animal, "SACRIFICE FOR A NEWLY KILLED ANIMAL",
     "Used to keep the forest guardians pleased after taking a prey from them."},
    {ritual_general_sacrifice, "GENERAL SACRIFICE",
     "Used to thank or reward the supernatural guardian for its favourableness."},
    {ritual_fishers_catch_sacrifice, "FISHER'S SACRIFICE FOR A CATCH",
     "Used to please the water guardian after getting a catch from him."},
    {ritual_permission_to_sleep, "PERMISSION TO SLEEP",
     "Used to ask permission to sleep at the supernatural guardians area."},
    {ritual_permission_to_fell, "PERMISSION TO FALL A TREE",
     "Used to ask the guardian of the tree to let you fall his tree."},
    {ritual_hunting_incantation, "HUNTING INCANTATION",
     "Incantantation for successful hunting."},
    {ritual_blood_stanching_incantation, "BLOOD-STANCHING INCANTATION",
     "Used to immediately stop all your wounds from bleeding."},
    {ritual_blood_stanching_prayer, "BLOOD-STANCHING PRAYER",
     "Used to make forecoming healing attempt succesfull."},
    {ritual_banishing_water_guardian, "BANISHING THE EVIL WATER GUARDIAN",
     "Used to banish the evil guardian of the water to swim safely."},
    {ritual_safety_of_the_night, "SAFETY OF THE NIGHT",
     "Used to ask protection so that nothing bad will happen while you sleep."},
    {ritual_fox_request, "HUNTER'S REQUEST TO CATCH A FOX",
     "Ask a fox as prey from the K\x84reit\x84r (the mother of foxes)."},
    {ritual_fishers_request, "FISHER'S REQUEST FOR A CATCH",
     "Used to ask catch from the Ahti (the lord of the water)."},
    {ritual_origin_of_fire, "THE ORIGIN OF FIRE",
     "Used to succeed in making a fire."},
    {ritual_oath_of_iron, "THE OATH OF IRON",
     "Used to enchant iron weapons to be more powerful in hunting or in a battle."},
    {ritual_greet_the_guardian, "GREET THE SUPERNATURAL GUARDIAN",
     "Used to greet the supernatural guardians of a new region/place where you enter."},
    {ritual_favourable_trap, "FAVOURABLENESS OF THE TRAP",
     "Used to ask lord of the forest to bless the trap and let it be favourable."},
};
// clang-format on

// The name and the description share this pair; the next call overwrites it.
char ritual_text_buffers[2][100];

// boost_skill never raises a skill above this. A skill already at or above it gains 0: for example
// a value of 97 with an amount of 10 gives 95 - 97 = -2, which is clamped to 0.
constexpr int skill_ceiling = 95;
// The boost minutes are stored in a uint8_t, so longer durations are capped here instead of
// wrapping.
constexpr int boost_minutes_max = 255;
// The one-shot flags index the spirits' act state bytes, so a flag number must be below the size
// of that array.
constexpr int flag_slot_count = sizeof player_record.spirit_act_states;

}  // namespace

// A nonzero which selects the description and buffer 1; zero selects the name and buffer 0. A name
// and a description can therefore be held at once, but a second name overwrites the first. The
// buffer is emptied before the search, so an unknown code returns "". The loop does not stop at a
// match, so the last matching row is the one copied.
const char* ritual_text(int code, int which) {
  char* out = ritual_text_buffers[which != 0 ? 1 : 0];
  out[0] = '\0';
  for (const RitualRow& row : ritual_rows)
    if (row.code == code) copy_text(out, sizeof ritual_text_buffers[0], which != 0 ? row.description : row.name);
  return out;
}

void set_ritual_flag(int n) {
  // An out-of-range flag number is ignored without any report.
  if (n >= 0 && n < flag_slot_count) player_record.spirit_act_states[n] = 1;
}

// Reads and clears the flag, so each setting of a flag has effect only once. An out-of-range
// number reads as 0 and changes nothing.
int take_ritual_flag(int n) {
  if (n < 0 || n >= flag_slot_count) return 0;
  const int was = player_record.spirit_act_states[n];
  player_record.spirit_act_states[n] = 0;
  return was;
}

// Stops at the first slot whose name matches. If that slot already has a nonzero boost, the call
// changes nothing, so boosts do not stack. A name that matches no slot also changes nothing.
void boost_skill(const char* name, int amount, int minutes) {
  PlayerRecord& p = player_record;
  for (int slot = 0; slot < skill_slot_count; ++slot) {
    // Skill names are fixed-width fields that may fill the whole field without a terminator. They
    // are copied into a buffer one byte longer before strcmp.
    char skill[sizeof p.skill_names[0] + 1];
    std::memcpy(skill, p.skill_names[slot], sizeof p.skill_names[0]);
    skill[sizeof p.skill_names[0]] = '\0';
    if (skill[0] == '\0' || std::strcmp(skill, name) != 0) continue;
    if (p.skill_boosts[slot] != 0) return;
    const int value = p.skill_values[slot];
    int a = amount;
    // Worked example: a value of 90 with an amount of 10 gives a = 5, so the value becomes 95. A
    // negative amount is raised to 0.
    if (value + a > skill_ceiling) a = skill_ceiling - value;
    if (a < 0) a = 0;
    p.skill_values[slot] = static_cast<uint8_t>(value + a);
    // Records the amount actually added, which may be less than the amount asked for.
    p.skill_boosts[slot] = static_cast<uint8_t>(a);
    p.skill_boost_minutes[slot] = static_cast<uint8_t>(minutes > boost_minutes_max ? boost_minutes_max : minutes);
    return;
  }
}
