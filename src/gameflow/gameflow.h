// What the rest of the game asks of game flow and the information screens:
// start-up and the outer loop, the setup file, leaving and death, the game
// course, and the information screens and browser.
#pragma once
#include <cstdint>

// --- Start-up and the outer loop -----------------------------------------------------

void load_topic_index();
// Reads or creates "SETUP.TRV" (mode 0 always reads it) and hands the values on.
void read_setup(int mode);
void render_profile_backgrounds();
void intro();
// Title and main menu: sets in_menus and game_state 0, then either a character
// directory (loaded or created) or game_state 1 to leave.
void main_menu();
// creation mode: quick or one of the custom modes (creation_modes.h).
void create_character(int mode);
// A creation that the program's end cuts off (the window's close, an end
// signal) takes away the directory it made, as long as that holds no save:
// its name is free for the next character.
void remove_abandoned_creation();
// The mode of the character creation running now.
extern int creation_mode;
// The farewell screen; ends the program.
[[noreturn]] void show_outro();

// --- Leaving and death -------------------------------------------------------------------

// Non-zero when the game is left (saved, or died); clears quit_requested and in_menus.
int quit_game();
// The death of the player's character; sets game_state -1.
void character_death(const char* cause);

// --- Scenario and game course --------------------------------------------------------------

void run_startup_scenario();
void run_course_event();
void course_task_list_screen();
// Counts one gameplay action towards the running course task, through the
// course's listener in use.
void course_task_event(int action_code);
// Where reported actions go, chosen at run time as the outward table is: the
// game counts them; a test records them too (tests/support).
using CourseListener = void (*)(int action_code);
// nullptr puts the game's own back.
void set_course_listener(CourseListener listener);
// The game's own listener: counts a matching action towards the shown task.
void count_course_action(int action_code);
void course_completed_reward();
// The game courses with tasks: write their task list and reset the course state.
void start_basic_course();
void start_advanced_course();

// --- Information screens --------------------------------------------------------------------

void character_profile_loop();
// The new character's world, scenario, objects and creatures; the game course;
// the starting equipment.
void create_world_and_objects();
void select_game_course();
void give_starting_equipment();
void command_list_screen();
// mode: ArmourScreenMode (gameflow/armour_screen_modes.h).
void armour_screen(int mode);
void known_areas_map();
// Where the body figure of the armour and injuries screens stands.
constexpr int body_figure_x = 570;
constexpr int body_figure_y = 90;
// The frame of the armour and injuries screens: the picture, the title and the body figure.
void draw_body_screen_frame(const char* title, const char* picture);
// Puts the text cursor on a body part's point of the figure (mirror 1: its
// mirror point); 0 for a part without a point (tail, wing).
int body_point(int part, int mirror);
void show_first_timer_info();
// Uses the skill bound to the hotkey letter 'a' + index, if any.
void use_skill_by_key(int letter_index);
// mode 0 chooses a skill: its slot, 1000 on ESC.
int skills_screen(int mode);
// 1 when the topic names an entry of the game-information index.
int info_topic_exists(const char* topic);
// The F1 hint bar of a screen for a topic.
void info_hint_bar(const char* topic, const char* text, int mode);
// The game-information browser at a topic ("FILE": the topic in "GFX.NFO").
void open_info_browser(const char* topic);

// --- Cultures on the maps -------------------------------------------------------------------

// The map colour of a culture; 0 (no colour) for the vagabond, the foreigners,
// the foresters and any unknown number.
uint32_t culture_colour(int culture);
// The "CULTURAL REGION INDICATORS" panel at (x, y), 235 x 160; dimmed when not shown.
void draw_region_legend(int x, int y, int shown);

// --- Object kinds ----------------------------------------------------------------------------

// Rebuilds the object kinds (built-in and plants) for the character directory and
// writes them to "CONSTANT.OBJ" in that directory and in the working directory;
// ends the program when either cannot be written.
void InitObj(const char* directory);

// The subsystem's run-time state back to its start (the setup values stay), in
// two parts: what one character's play left (the course's run, the creation's
// choices, the skills screen's lists), and the whole run's ancestors and
// information browser.
void reset_gameflow_play_state();
void reset_gameflow_run_state();
// Everything one character's play leaves behind, back to its start; the menu
// runs it before a character is loaded or created.
void reset_character_play();

// --- Setup values the start-up and the command reader use ---------------------------------------

// Full-screen mode of the setup (0 a window); read by the start-up's graphics.
extern int setup_full_screen_mode;
// The IDLE ANIMATION option: the view is redrawn while the game waits for a key.
extern int setup_idle_animation;
