// The game course's tasks: their texts and related keys, the task file and
// the counting of what the player does towards the current task.
#include <cstdio>
#include <cstring>

#include "core/actions.h"
#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "gameflow/course.h"
#include "gameflow/course_event_codes.h"
#include "gameflow/creation.h"
#include "gameflow/gameflow.h"
#include "screen/messages.h"

// The one record buffer: making, writing and reading tasks all use it, so each use overwrites the
// last, and after the list screen it holds the last record read.
TaskRecord task_buffer{};
// -1 at the start, so the first page opens through course_page_turn.
int course_task_state = -1;
// Matches of the current task's action, counted by count_course_action and set back to 0 when the
// target is reached.
int course_match_count = 0;
// 0 lets current_task_page queue a start event, a positive value waits for run_course_event, and
// -1 follows a fired or dropped event until completion_page or a reset sets it again.
int pending_course_event = 0;
// The number of commands counted by course_page_turn since a page became due.
int course_page_delay = 0;

namespace {

// The built-in text of one task: its id, title, a single description and a single completion text,
// which make_task_record copies into the record's first pieces.
struct TaskText {
  int id;
  const char* title;
  const char* description;
  const char* completion;
  int keys[4];  // related keys, 0 ends the list
};

// clang-format off
constexpr TaskText task_texts[] = {
  {.id = 1, .title = "WATER",
   .description = "Thirst kills sooner than hunger. Find a lake, a river or a spring and drink from it with the drink command q. Use F3 to look at distant squares when you search for water.",
   .completion = "Fresh water is never far in these lands. Drink whenever you pass water, for a long march or hard work makes you thirsty quickly. Carry a water container when you can.",
   .keys = {'q', key_f3}},
  {.id = 2, .title = "A CLOSER LOOK",
   .description = "The world map shows the land from afar. Press Enter to zoom in to a local map, where you see every tree and stone. Look around with x and examine your square with the colon key.",
   .completion = "Local maps show the details you need for work and hunting. Press Enter again to return to the world map when you want to travel long distances.",
   .keys = {key_enter, 'x', ':'}},
  {.id = 3, .title = "PICKING UP",
   .description = "Pick something up: a stone, a branch or a plant. The comma key picks up from your own square, semicolon from a direction. Then see what you carry with i.",
   .completion = "Everything you carry has weight. Keep an eye on your load in the inventory, for a heavy pack slows you down and tires you.",
   .keys = {',', ';', 'i'}},
  {.id = 4, .title = "MAKE A FIRE",
   .description = "Light a fire with your SURVIVAL skill: open the skills with s and press v, or press Alt+v at once. Dry wood on the ground helps: drop it with d or push items to a square with p.",
   .completion = "A fire warms you, dries your clothes and cooks your food. Mind that it burns out in time and never leave it where it may spread.",
   .keys = {'d', 'p', 's'}},
  {.id = 5, .title = "TIMBERWORK",
   .description = "Wield an axe with w and fell a tree with the TIMBERCRAFT skill: s and then t, or Alt+t, and F to fell. Timber is needed for shelters, rafts and many other things.",
   .completion = "Felled trees give logs and branches. Work them further with your timbercraft skills, and rest when the work tires you.",
   .keys = {'w', 's'}},
  {.id = 6, .title = "DO IT YOURSELF",
   .description = "Make something with your own hands: press M to see what you can craft from the materials you have. Check your inventory with i for tools and materials.",
   .completion = "Handcraft lets you make tools, weapons, clothes and traps. The better your skills, the more there is to choose from.",
   .keys = {'M', 'i'}},
  {.id = 7, .title = "FISHING",
   .description = "Go to the shore of a lake or a river and fish with the FISHING skill: s and then f, or Alt+f. When you catch something you can eat it with E, though cooked fish is better.",
   .completion = "Lakes and rivers feed those who have patience. Try different places and times of the day, for the fish move with the seasons.",
   .keys = {'s', 'E'}},
  {.id = 8, .title = "COOKERY",
   .description = "Cook a meal: roast meat or fish over a fire, or follow a recipe, with the COOKERY skill: s and then k, or Alt+k. Pass time with the period key, or rest with minus while the food is done.",
   .completion = "Cooked food keeps you healthy and lasts longer than raw. Dried and smoked food keeps for a long time on the road.",
   .keys = {'s', '-', '.'}},
  {.id = 9, .title = "SHELTER IN THE WOODS",
   .description = "Build a shelter for the nights with the BUILDING skill: s and then b, or Alt+b, beside you on open ground clear of things. The extended commands under # let you sleep in it when it is done.",
   .completion = "A shelter keeps the wind and rain away and lets you sleep in safety. Build a better one where you mean to stay for long.",
   .keys = {'s', '#'}},
  {.id = 10, .title = "THE SEARCH FOR THE WILDLIFE",
   .description = "Go out and meet the animals of the wilds. Read their tracks with the TRACKING skill, Alt+g, use the extended commands under #, and the map of known areas F6 to find new lands.",
   .completion = "Animals flee, hide or fight. Learn their ways and the places where they live, and you will find them again when you are hungry.",
   .keys = {'s', '#', key_f6}},
  {.id = 11, .title = "INCANTATION",
   .description = "The spirits of forest and water listen to those who call them. Open the rituals with F4 and perform a ritual or make a sacrifice.",
   .completion = "A ritual well made may bring the spirits' favour. Learn when each ritual is fitting, for the spirits do not like to be bothered in vain.",
   .keys = {key_f4}},
  {.id = 12, .title = "A KILL",
   .description = "Hunt an animal and kill it. Hide and sneak with h, run with R, attack with your weapon using 1, or throw and shoot with t.",
   .completion = "A kill feeds you and gives hide, sinew and bone. Cut the carcass soon, before the meat spoils.",
   .keys = {'h', 'R', '1', 't'}},
  {.id = 13, .title = "HIDEWORKING",
   .description = "Work a hide into fur or leather: scrape, dry and tan it, and soften it at the end, with the HIDEWORKING skill: s and then q, or Alt+q. A carcass is skinned under #.",
   .completion = "Furs and leather become clothes, bags and ropes. Tanned hides are worth a lot in trade, too.",
   .keys = {'s', '#'}},
  {.id = 14, .title = "WATERCOURSE",
   .description = "Travel by water: make a raft or a boat with M, wield a paddle with w, and come ashore again. Move heavy loads with m.",
   .completion = "Waterways are the fastest roads of the wilds. Mind the weather and the ice, and keep your gear dry.",
   .keys = {'M', 'w', 'm'}},
  {.id = 15, .title = "THE SETTLEMENT",
   .description = "Find a village or a town on the map of known areas F6 and enter it from the world map. People there talk, trade and give news under #.",
   .completion = "Settlements offer trade, work and company. Every culture has its own customs, so behave well among strangers.",
   .keys = {key_f6, '#'}},
  {.id = 16, .title = "TRADING",
   .description = "Trade with someone: talk to a person under # and make a deal. Pick up your goods with the comma or semicolon key.",
   .completion = "Good trade needs goods that people lack. Furs, salt and tools are always welcome, and prices differ from place to place.",
   .keys = {'#', ',', ';'}},
  {.id = 17, .title = "BUILDING",
   .description = "Finish a building job of any kind with the BUILDING skill: s and then b, or Alt+b. Haul the materials with m and make the parts with M.",
   .completion = "With time you can build huts, storehouses and saunas. A good home makes the winter easier to bear.",
   .keys = {'s', 'm', 'M'}},
  {.id = 18, .title = "AGRICULTURE",
   .description = "Sow or plant something in good soil with the AGRICULTURE skill: s and then a, or Alt+a. Clear and dig the ground first.",
   .completion = "Fields grow while you do other things. Tend them, keep animals away and harvest when the crop is ripe.",
   .keys = {'s'}},
  {.id = 19, .title = "A DOMESTIC ANIMAL",
   .description = "Tie a pet with a rope: apply the rope with a, load it with p or semicolon, and see the extended commands under #.",
   .completion = "A tied animal follows you and carries loads. Feed it and it will serve you for a long time.",
   .keys = {'#', 'a', 'p', ';'}},
  {.id = 20, .title = "A COMPANION",
   .description = "Find someone to travel with you. Talk to people under # and ask them to join you.",
   .completion = "A companion helps you in work and in fights, but needs food and care like you do.",
   .keys = {'#'}},
  {.id = 21, .title = "SETTING A TRAP",
   .description = "Set a trap on a local map: apply a trap with a or make one with the TRAPPING skill, Alt+p, check your inventory with i, then leave the map with Enter.",
   .completion = "Traps hunt for you while you are away. Set them on the paths of animals and come back to check them.",
   .keys = {key_enter, 'a', 's', 'i'}},
  {.id = 22, .title = "CHECKING THE TRAP",
   .description = "Come back to your traps after a day or more away: find them on the map of known areas F6 and zoom in with Enter.",
   .completion = "A trap left too long loses its catch to scavengers. Check your traps often and set them anew.",
   .keys = {key_enter, key_f6}},
  {.id = 23, .title = "MEAT",
   .description = "Cut a carcass for meat with the skills from s or under #, and make the tools you need with M.",
   .completion = "Fresh meat spoils quickly. Cook, dry or smoke it to keep it longer.",
   .keys = {'M', 's', '#'}},
  {.id = 24, .title = "NO MAN'S LAND",
   .description = "Build a shelter far from people, where no one or only foresters live. Look at the map F6, build with M and s, and carry what you need, see i.",
   .completion = "Life in the wilderness is free but hard. You depend on your own skills alone out there.",
   .keys = {key_f6, 'M', 's', 'i'}},
  {.id = 25, .title = "TRACKING",
   .description = "Find tracks and read them with the TRACKING skill: s and then g, or Alt+g. Stand on a track you found to read it. Read about the animals in the game information F1.",
   .completion = "Tracks tell which animal passed and how long ago. Follow fresh ones to find your prey.",
   .keys = {'s', key_f1}},
  {.id = 26, .title = "A CATCH",
   .description = "Catch fish, with a rod, a net or by other means, using the FISHING skill, Alt+f, and the gear you make with M. Look for new waters with F6.",
   .completion = "Fish are a steady food in every season. Dry or smoke your catch to keep it.",
   .keys = {'s', 'M', key_f6}},
  {.id = 27, .title = "SALMON AND TROUT",
   .description = "Catch a salmon or a trout. They live in clear rivers: find them with F6 and fish with the skills from s and gear made with M.",
   .completion = "Salmon and trout are prized fish. Their rivers are worth remembering.",
   .keys = {key_f6, 's', 'M'}},
  {.id = 28, .title = "A CAVE",
   .description = "Find a cave and step onto its floor. Look for rocky land on the map F6; a light made with M, a tool applied with a and the commands under # help inside.",
   .completion = "Caves give shelter, but animals may live there too. Enter with care and a light.",
   .keys = {'#', key_f6, 'M', 'a'}},
  {.id = 29, .title = "ARCHERY",
   .description = "Become a master archer: make a bow with M, wield it with w, shoot with t, and use it until your bow skill improves above 94.",
   .completion = "A master archer brings down game from afar and keeps enemies at a distance.",
   .keys = {'M', 'w', 't'}},
  {.id = 30, .title = "THE SPIRIT WORLD",
   .description = "Learn a new ritual from the spirits. The rituals under F4 show what you know; a new one may be revealed to you in a meeting with the spirits.",
   .completion = "Every new ritual gives you another way to ask the spirits for help.",
   .keys = {key_f4}},
  {.id = 31, .title = "THE GREAT MAN OF THE FOREST",
   .description = "Kill a bear, the great man of the forest. It is dangerous prey: prepare well and do not hunt it alone if you can help it.",
   .completion = "The bear is honoured in these lands. Remember the spirits after such a kill.",
   .keys = {}},
  {.id = 32, .title = "WARFARE",
   .description = "Rozadev warriors roam this region. Hide with h and defeat them, until no more than one of them is left on the map.",
   .completion = "You have stood against the raiders. Tend your wounds and keep watch, for more may come.",
   .keys = {'h'}},
  {.id = 33, .title = "LARGE-SCALE PASSIVE HUNTING",
   .description = "Build a great trap line: more than one pit trap and more than fourteen fence squares around them. Use the TRAPPING skill, Alt+p, and a, then leave the map with Enter.",
   .completion = "Fences lead the animals into your pits. Such a line can feed a whole village.",
   .keys = {key_enter, 's', 'a'}},
  {.id = 34, .title = "CLOTHING",
   .description = "Make a piece of fur clothing with M and the skills from s. Furs come from hides you have worked.",
   .completion = "Fur clothes keep you warm in the hardest frost. Mend them before they wear out.",
   .keys = {'s', 'M'}},
  {.id = 35, .title = "SOURCE OF LIVELIHOOD",
   .description = "Gather a food store: after a meal E, carry more than 10 lb of food. See your pack with i, hunt and gather with s, travel with Enter.",
   .completion = "A food store carries you through bad days. Keep it fresh and replace what spoils.",
   .keys = {'i', 's', 'E', key_enter}},
  {.id = 36, .title = "WEAPONS OF THE NORTH",
   .description = "Wield a northern weapon with w. Such weapons are found or traded in the northern lands; look for them on the map F6.",
   .completion = "Northern weapons are well made. Keep them sharp and they will serve you.",
   .keys = {key_f6, 'w'}},
  {.id = 37, .title = "SALT FROM THE COAST",
   .description = "Buy salt in a trade. Salt comes from the coast: find a settlement there with F6 and trade under #.",
   .completion = "Salt keeps meat and fish for a long time and is always worth its price.",
   .keys = {key_f6, '#'}},
  {.id = 38, .title = "A HOUSE",
   .description = "Finish a building job while you stand inside an enclosed room. Build walls around you with s and M, and haul the materials with m.",
   .completion = "A closed house keeps the warmth in. Add a fireplace and you can face any winter.",
   .keys = {'s', 'm', 'M'}},
  {.id = 39, .title = "SAUNA",
   .description = "Heat a sauna: light a fire next to you and throw water on the sauna stove. Push items with p, take clothes off with T, apply tools with a, skills with s.",
   .completion = "The sauna cleans body and mind. Rest well after the steam.",
   .keys = {'p', 's', 'T', 'a'}},
  {.id = 40, .title = "BIG ELK",
   .description = "Cut the carcass of a large elk or stag. Look far with F3, hunt with the skills from s and cut the carcass under #.",
   .completion = "A big elk gives meat for weeks. Preserve it before it spoils.",
   .keys = {key_f3, '#', 's'}},
  {.id = 41, .title = "BURIED INTO THE BOG",
   .description = "Sink an item into a bog in the night, after eight in the evening or before five in the morning. Find a bog with F6 and Enter, throw with t.",
   .completion = "The bog keeps what it is given. Some say the spirits take such gifts.",
   .keys = {key_f6, key_enter, 't'}},
  {.id = 42, .title = "LEARNING BY DOING",
   .description = "Use a skill from s until you master it: a skill above 94 must improve once more through use.",
   .completion = "Mastery comes from practice. Every skill you use well grows with you.",
   .keys = {'s'}},
  {.id = 43, .title = "KAUMO FURS",
   .description = "Skin a small fur animal in the land of the Kaumo. Find their land on the map F6 and skin with the skills from s.",
   .completion = "Kaumo furs are fine and light. Tan them well and they fetch a good price.",
   .keys = {key_f6, 's'}},
  {.id = 44, .title = "FOREIGN TRADERS",
   .description = "Foreign traders have come to this region. Find them and close a deal under #, using the skills from s.",
   .completion = "Foreign traders bring goods from far away. Their prices are high, but some of their wares are found nowhere else.",
   .keys = {'s', '#'}},
  {.id = 45, .title = "PREY IN A TRAP",
   .description = "Let an animal walk into one of your traps. Set traps with a and the TRAPPING skill, Alt+p, where animals pass.",
   .completion = "The trap has done its work. Take the catch and set the trap again.",
   .keys = {'s', 'a'}},
  {.id = 46, .title = "A HARVEST",
   .description = "Gather or harvest a plant. Pick up with the comma or semicolon key, and gather with the skills from s.",
   .completion = "Plants give food, medicine and materials. Learn which ones grow where and when.",
   .keys = {',', ';', 's'}},
  {.id = 47, .title = "AN ISLAND",
   .description = "Land on a small island far out in the water. Build a boat with M, haul with m, apply tools with a, and go ashore where water surrounds you.",
   .completion = "Islands are safe from many dangers. Few people ever set foot on them.",
   .keys = {'M', 'm', 'a'}},
  {.id = 48, .title = "CHANGE OF THE SEASON",
   .description = "Live on in the wilds until the month changes.",
   .completion = "The seasons turn. Prepare for what the next months bring.",
   .keys = {}},
  {.id = 49, .title = "PLEASE THE FOREST",
   .description = "Perform a meaningful ritual for the forest spirits, or for all spirits, with the rituals command F4.",
   .completion = "The forest is pleased with you. Its spirits will remember your respect.",
   .keys = {key_f4}},
};
// clang-format on

const TaskText* task_text(int id) {
  // Searches by id; the table holds ids 1 to 49, and any other id finds nothing.
  for (const TaskText& t : task_texts)
    if (t.id == id) return &t;
  return nullptr;
}

// The course events of one task; tasks missing from a step table keep the zero events
// clear_task_record gives them.
struct CourseStep {
  int task;
  int start_event;
  int completion_event;
};

}  // namespace

// The basic course's 24 task ids in file order; course_task is an index into this order, and task
// 20 at the end fires the course completion.
const int basic_course_tasks[course_length] = {1,  2,  3,  4,  8,  5,  6,  7,  9,  11, 25, 10,
                                               12, 13, 21, 22, 15, 16, 14, 26, 17, 18, 19, 20};
// The advanced course's 24 task ids in file order, ending with task 49, whose completion ends the
// course.
const int advanced_course_tasks[course_length] = {35, 24, 46, 39, 33, 42, 45, 41, 37, 47, 29, 30,
                                                  31, 43, 34, 44, 27, 36, 28, 40, 38, 32, 48, 49};

namespace {

// clang-format off
constexpr CourseStep basic_events[] = {
  {.task = 8, .start_event = fired_pike, .completion_event = 0},
  {.task = 7, .start_event = fired_fishing_rod, .completion_event = 0},
  {.task = 25, .start_event = fired_tracking_raise, .completion_event = 0},
  {.task = 14, .start_event = fired_axe, .completion_event = 0},
  {.task = 18, .start_event = fired_agriculture_kit, .completion_event = 0},
  {.task = 20, .start_event = 0, .completion_event = fired_course_completed},
};
// The advanced course's event steps: arrivals for tasks 44 and 32, and the end of the course after
// task 49.
constexpr CourseStep advanced_events[] = {
  {.task = 44, .start_event = fired_foreign_traders, .completion_event = 0},
  {.task = 32, .start_event = fired_rozadev_camps, .completion_event = 0},
  {.task = 49, .start_event = 0, .completion_event = fired_course_completed},
};
// clang-format on

// A key line longer than the file keeps ends in "..", in the buffer too.
void shorten_key_lines() {
  // A line over 54 characters keeps its first 52 and gets ".." and the terminator: a 60-character
  // line becomes 52 characters plus "..", 54 in all.
  for (char* line : task_buffer.key_commands)
    if (std::strlen(line) > key_line_max) std::memcpy(line + key_line_max - 2, "..", 3);
}

template <std::size_t N>
void set_events(const CourseStep (&steps)[N], int task) {
  // Runs over every step; with two steps for one task the last would win, and a task without a
  // step keeps the events it already has.
  for (const CourseStep& step : steps)
    if (step.task == task) {
      task_buffer.start_event = step.start_event;
      task_buffer.completion_event = step.completion_event;
    }
}

// Writes the whole course to a temporary file renamed over the old one, so a
// failed write never leaves a half list.
template <std::size_t N>
void start_course(const int (&tasks)[course_length], const CourseStep (&steps)[N]) {
  // Path first, then the temporary file; a failure in either sets written false and the loop never
  // runs.
  char path[300];
  WholeFile out;
  bool written = course_file_path(path, sizeof path) && begin_whole_file(out, path);
  // Each of the 24 records is built, given its events and shortened, then written; the loop stops
  // at the first failed write.
  for (int i = 0; written && i < course_length; ++i) {
    make_task_record(tasks[i]);
    set_events(steps, tasks[i]);
    shorten_key_lines();
    written = std::fwrite(&task_buffer, sizeof task_buffer, 1, out.file) == 1;
  }
  // The temporary file replaces the old one only when all records were written; otherwise, if it
  // was opened, it is abandoned.
  if (written)
    written = finish_whole_file(out);
  else if (out.file)
    abandon_whole_file(out);
  // Any failure leaves the character without a course, course_task -1, so the course screen offers
  // the selection again.
  if (!written) {
    show_message("#The game-course tasks could not be written; the game goes on without a course.");
    player_record.course_task = -1;
    return;
  }
  // Success starts at the first task with no target and a state of -1, so course_page_turn opens
  // its page after the command delay.
  player_record.course_task = 0;
  player_record.course_target = 0;
  course_task_state = -1;
}

}  // namespace

// Uses the character's stem when it is set and new_directory_name otherwise; a directory
// is_safe_file_name refuses gives false.
bool course_file_path(char* out, int size) {
  const char* directory = character_stem[0] ? character_stem : new_directory_name;
  if (!is_safe_file_name(directory)) return false;
  int n = std::snprintf(out, static_cast<std::size_t>(size), "%s/taskdata.trv", directory);
  // snprintf returns the full length wanted, so n >= size means the path was cut: with size 300 a
  // 290-character directory plus the 13 characters of "/taskdata.trv" makes 303 and fails.
  return n > 0 && n < size;
}

// Puts the record back to an empty task: zero events and action, a count of 1, and every text
// field empty by its first byte.
void clear_task_record() {
  task_buffer.start_event = 0;
  task_buffer.completion_event = 0;
  task_buffer.action_code = 0;
  task_buffer.count = 1;
  task_buffer.title[0] = '\0';
  task_buffer.picture[0] = '\0';
  for (int k = 0; k < 4; ++k) {
    task_buffer.description[k][0] = '\0';
    task_buffer.completion_text[k][0] = '\0';
    task_buffer.key_commands[k][0] = '\0';
  }
}

// The action code is the task id itself, which the course screen later copies into
// player_record.course_action. Only the first description and completion pieces are filled, and
// the picture only for task 1. An id without text leaves an empty record carrying that id.
void make_task_record(int id) {
  clear_task_record();
  task_buffer.action_code = id;
  const TaskText* t = task_text(id);
  if (!t) return;
  copy_text(task_buffer.title, sizeof task_buffer.title, t->title);
  copy_text(task_buffer.description[0], sizeof task_buffer.description[0], t->description);
  copy_text(task_buffer.completion_text[0], sizeof task_buffer.completion_text[0], t->completion);
  if (id == 1) copy_text(task_buffer.picture, sizeof task_buffer.picture, "jarvi_400x300.jpg");
  // The key lines are the command table's help lines, stopping at the first 0 key, so the task
  // page shows the same wording as the command list.
  for (int k = 0; k < 4 && t->keys[k] != 0; ++k)
    copy_text(task_buffer.key_commands[k], sizeof task_buffer.key_commands[k], command_help_line(t->keys[k]));
}

// Shortens the key lines first, then writes task_buffer as one record. A new_file of 1 truncates
// the file; any other value appends to it.
bool write_task_record(int new_file) {
  shorten_key_lines();
  char path[300];
  if (!course_file_path(path, sizeof path)) return false;
  std::FILE* file = std::fopen(path, new_file == 1 ? "wb" : "ab");
  if (!file) return false;
  bool written = std::fwrite(&task_buffer, sizeof task_buffer, 1, file) == 1;
  // The result is true only when both the write and the close succeed.
  return std::fclose(file) == 0 && written;
}

// Writes the basic course's file and starts it at its first task.
void start_basic_course() { start_course(basic_course_tasks, basic_events); }
// Writes the advanced course's file and starts it at its first task.
void start_advanced_course() { start_course(advanced_course_tasks, advanced_events); }

// Puts the four run-time counters and flags back to their starting values; task_buffer and the
// course fields of the player record are left as they are.
void reset_course_run_state() {
  course_task_state = -1;
  course_match_count = 0;
  pending_course_event = 0;
  course_page_delay = 0;
}
