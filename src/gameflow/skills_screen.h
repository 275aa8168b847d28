// The skills screen: the player's skills in three boxes by group, with key
// letters, value bars, level words and aptitude stars; choosing a skill, or
// raising and lowering skills at creation. Also the Alt + letter hotkeys.
#pragma once
#include "core/player_record.h"

constexpr int skill_group_positions = skill_slot_count;
constexpr int skill_group_count = 3;  // indexed by SkillGroupClass
constexpr int no_skill_slot = 1000;
// The rows of the boxes stay above the hint bar; the rest go to a second page.
constexpr int skill_rows_bottom = 545;

// One group's skills in skill-slot order; a free position holds no_skill_slot.
struct SkillGroupList {
  int slots[skill_group_positions];
  char keys[skill_group_positions];
};
extern SkillGroupList skill_group_lists[skill_group_count];
// The skill slot of each row of the screen, in the order the rows were added.
extern int skill_display_order[skill_slot_count];

// What the skills screen keeps while it is up: the page shown, how many
// pages its rows take, and whether the rows are already in the list (a
// redraw after an adjustment only draws them).
struct SkillsScreenRun {
  int page = 0;
  int pages = 1;
  int rows_listed = 0;
  int rows_shown = 0;
};
extern SkillsScreenRun skills_screen_run;
void reset_skills_screen_state();

void sort_skills_by_group();
// The skill slot of the first listed skill with that key letter, or -1.
int find_skill_by_key(char letter);
void draw_skill_boxes();
void draw_skill_row(int box_x, int box_y, int row, char key, int slot);
void draw_skill_value(int x, int y, int slot);
