// Codes of skills: the results of a skill roll, the group classes of the skills
// file, the practice modes of a check, the questions the skills file answers
// and the developer's skill-test settings.
#pragma once

// A skill roll's result; many tables are indexed by it.
enum SkillRollResult : int {
  roll_critical_failure = 0,
  roll_failure = 1,
  roll_success = 2,
  roll_critical_success = 3,
};

// The GROUP word of a skill, as a class.
enum SkillGroupClass : int {
  skill_group_lore = 0,
  skill_group_physical = 1,
  skill_group_combat = 2,
};

// How much practice a player's check gives.
enum SkillCheckMode : int {
  check_fifth_kept = -2,      // one roll, a fifth of the chances kept
  check_third_kept = -1,      // one roll, a third of the chances kept
  check_once = 0,             // one roll
  check_eight_half_kept = 1,  // eight rolls, half of the chances kept
  check_twelve = 2,           // twelve rolls
};

// What read_skill_definition answers.
enum SkillDefinitionMode : int {
  definition_start_value = 0,
  definition_attribute_average = 1,
  definition_group_class = 2,
  definition_key = 3,
};

// The debug console's skill-test setting (wizard_success), 0 in normal play.
enum SkillTestSetting : int {
  skill_test_off = 0,
  skill_test_random = 1,      // every roll random
  skill_test_all_80 = 2,      // every value 80, every roll random
  skill_test_all_fumble = 3,  // every roll a critical failure
};
