// Character creation: the flow from the main menu's CREATE to the first save,
// the personal choices, the physique and attributes, and the skill adjustment.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// --- Physique and attributes
// --------------------------------------------------

// Height, build class and weight by dice and the player's culture.
void roll_physique();
// Psyche and the eleven attributes (at most 18) by dice and the culture.
void roll_attributes();
// The course reward: each attribute of 17 or less rises by 1.
void raise_attributes();
// Build class 1..5 of a 3d6 build roll; weight in pounds of a height and class;
// the strength shift of a weight.
int build_class(int build_roll);
int weight_for(int height, int build);
int strength_by_weight(int weight);

// --- The creation flow
// ---------------------------------------------------------

// What one creation keeps while it runs; {} at its start.
constexpr int creation_progress_rows = 10;
constexpr int creation_progress_size = 100;  // 99 characters
constexpr int new_directory_size = 30;
struct CreationState {
  int abandoned = 0;
  int profile_accepted = 0;          // 1 once the profile's question was answered Yes
  int profile_prompt_selection = 0;  // the preselected entry of the profile question
  int directory_made = 0;            // 1 from the new directory's making to the creation's end
  int progress_count = 0;
  char progress[creation_progress_rows][creation_progress_size] = {};
};
extern CreationState creation_state;
// The first 8 letters of the name, upper-cased: the new character's directory.
extern char new_directory_name[new_directory_size];

void new_player_record();
void add_creation_progress(const char* text);
void draw_creation_progress();
// The word stream in the box at the bottom; wait 1 also waits for a key
// (never in the quick mode).
void creation_info_box(int wait);
void creation_info_text(const char* text);
void draw_creation_splash();
// The splash as the personal choices began on it, kept while they run.
constexpr const char* creation_backdrop = "creation";

// --- Personal choices: each 1 forward, 0 back
// --------------------------------------

int choose_name();
int choose_culture();
int choose_sex();
int choose_portrait();
int choose_season();
// 1 when the typed name may be a character's: 3..12 letters (a-z, A-Z and the
// umlaut vowels), and its directory is free: missing, or left without a save
// and holding only the game's own files.
int name_allowed(const char* name);
// Why the typed name may not be a character's, or null when it may.
const char* name_refusal(const char* name);

constexpr int portrait_name_count = 50;
constexpr int portrait_name_size = 100;
extern char portrait_names[portrait_name_count][portrait_name_size];
void list_eastern_portraits();
void list_western_portraits();
void list_northern_portraits();
void list_female_portraits();
void list_portrait_files(const char* prefix);
// The name at the index; -1 a random filled one.
const char* pick_portrait(int index);

// --- Skill adjustment
// --------------------------------------------------------------------

constexpr int locked_name_size = 30;
extern char locked_skill_names[50][locked_name_size];
// What the adjustment keeps; reset by adjust_skills.
struct SkillAdjustment {
  int options = 0;
  int max_raise = 0;
  int max_lowering = 0;
  int start_levels[50] = {};
  int last_raised = -1;
};
extern SkillAdjustment skill_adjustment;
void adjust_skills(int max_lowering, int options, int max_raise);
void adjust_skill(int slot, int direction);
void draw_skill_options_box();
// The quick mode's adjustment: every skill but DODGE one step up.
void raise_skills_one_step();
// What a custom creation mode lets the player do with the skills: the options
// to spend and the steps a skill may rise above and fall below its start level.
struct SkillAdjustmentLimits {
  int mode;
  int options, max_raise, max_lowering;
};
// The limits of a custom mode; any other mode has those of the plain custom one.
SkillAdjustmentLimits skill_adjustment_limits(int mode);

// --- The new character's world and start-up scenario
// ----------------------------------

// Facing north-west on the world map, at the start cell the world generator chose.
void set_start_position();
// The scenario list, then the chosen story; the new directory's name.
const char* choose_startup_scenario();
// Writes the scenario's story into "<new directory>/story.txt", shows it and
// asks; 1 chosen, 0 rejected.
int write_story_and_confirm(int n);
// The story screen of the character's "story.txt"; nothing when it is missing.
void show_story();

// --- Starting equipment
// ---------------------------------------------------------------

// Per inventory slot, the kind its starting item was made from; cleared with
// the new record.
extern int given_kinds[100];
// An item of the kind in its own quality; nothing for kind 0, a kind given
// already or a name carried already.
void give_starting_item(int kind, int count);
// The same as a registered copy of the grade (0 and 3 leave the kind's own).
void give_graded_starting_item(int kind, int count, int grade);

// The lines of a scenario file "RNDCAMP.%d" against its format: a title, a
// summary and a picture line whose file name may become a path, then the
// story. False with the reason.
bool scenario_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size);
