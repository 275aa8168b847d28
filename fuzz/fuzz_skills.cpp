// "ini_skills.txt": the skill definitions, and the skill table and values built
// from them.
#include <cstring>

#include "core/game_file_checks.h"
#include "core/player_record.h"
#include "creatures/creature_record.h"
#include "fuzz_support.h"
#include "health/health.h"
#include "health/skill_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  fuzz::write_file("ini_skills.txt", data, size);
  char why[400];
  game_files_are_sound(why, sizeof why);
  // The record is zeroed so that nothing left by the last input reaches set_initial_skills.
  std::memset(&player_record, 0, sizeof player_record);
  // The culture follows the input's length: a 35-byte input gives culture 3.
  player_record.culture = static_cast<uint8_t>(size % 16);
  player_record.strength = player_record.agility = player_record.dexterity = 250;
  player_record.intelligence = player_record.speed = player_record.eyesight = 18;
  set_initial_skills();
  for (const char* name : {"DODGE", "SWORD", "", "X", "JAVELIN"})
    for (int mode = -1; mode <= 4; ++mode) read_skill_definition(-1, name, mode);
  CreatureRecord& creature = creature_table[0];
  std::memset(&creature, 0, sizeof creature);
  // Taken modulo 256, so this culture can go past the 0 to 15 range the player's takes.
  creature.culture = static_cast<uint8_t>(size % 256);
  for (const char* name : {"SPEAR", "BOW", "AXE", "KNIFE", "MACE", "DODGE"}) skill_value(0, name);
  // The first three skill names that set_initial_skills left in the player record.
  for (int row = 0; row < 3; ++row) skill_check(0, 0, player_record.skill_names[row], check_twelve);
  return 0;
}
