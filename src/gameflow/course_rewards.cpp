// The course events a task page fires at the next command (gifts, arrivals,
// a skill raise) and the reward for a whole course.
#include "core/game_state.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creatures.h"
#include "gameflow/course.h"
#include "gameflow/course_event_codes.h"
#include "gameflow/creation.h"
#include "gameflow/gameflow.h"
#include "gameflow/profile_screens.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "screen/markup.h"
#include "screen/messages.h"
#include "screen/snapshots.h"
#include "screen/window.h"
#include "wilderness/ritual_codes.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"

namespace {

// One item of the kind found by its name; the 0 given here differs from the 1 that
// give_agriculture_kit passes for the shovel.
void give_named(const char* name) { give_item(find_kind_by_name(name, 0), 1); }

// Shows the event's message, then gives an item, brings arrivals or raises a skill;
// fired_course_completed and any unknown code do nothing here, the first being handled by
// show_task_page.
void fire_event(int event) {
  switch (event) {
    case fired_fishing_rod:
      show_message("+You got a fishing rod!");
      give_named("FISHING ROD");
      break;
    case fired_pike:
      show_message("+You got a fresh pike!");
      give_named("PIKE");
      break;
    case fired_axe:
      show_message("+You got an axe!");
      give_named("HANDAXE");
      break;
    case fired_agriculture_kit:
      show_message("+You got equipment for agriculture!");
      give_agriculture_kit();
      break;
    case fired_rozadev_camps:
      show_message("+There are Rozadev camps in this region!");
      random_arrivals(1);
      break;
    case fired_foreign_traders:
      show_message("+There are some foreign traders in this region!");
      random_arrivals(2);
      break;
    case fired_tracking_raise:
      show_message("+You have improved in tracking!");
      raise_skill_by_20("TRACKING");
      break;
    default:
      break;
  }
}

// The reward window with two sentences of text below its title; flags is passed to draw_window as
// the window style.
void reward_text(const char* first, const char* second, int flags, uint32_t colour) {
  draw_window(10, 450, 460, 145, "GAME-COURSE COMPLETED!", flags);
  clear_words();
  add_words(0, first);
  add_words(0, second);
  draw_markup_text(20, 480, 440, 150, colour, 1);
}

// The chosen key, '1' to '3'; 0 when the window is closed, which leaves the
// reward without an improvement as the game ends.
int reward_choice() {
  list_begin(static_cast<int64_t>(map_rgb(252, 252, 84)), "", 20, 480, 440, 100, list_frame_hotspots);
  list_set_options(static_cast<int64_t>(map_rgb(255, 255, 255)), "", "", 0, 1);
  list_set_text_style(1, 1);
  list_add_textspot('1', 20, 520, "1.Improve your skills");
  list_add_textspot('2', 20, 535, "2.Attribute increase (strength, endurance etc.)");
  list_add_textspot('3', 20, 550, "3.Learn and master three new rituals");
  // Asks until a key from '1' to '3' is chosen; entries with other keys and negative results only
  // lead to the quit check.
  for (;;) {
    const int chosen = LIST_GO();
    if (chosen >= 0) {
      const int key = list_entry_key(chosen);
      if (key >= '1' && key <= '3') return key;
    }
    if (quit_requested) return 0;
  }
}

}  // namespace

// Runs once per command. Nothing is pending at 0 or below. An event equal to
// player_record.last_course_event is dropped without firing, so it is never given twice in a row.
// Arrival events wait until the world map is up.
void run_course_event() {
  if (pending_course_event <= 0) return;
  if (pending_course_event == player_record.last_course_event) {
    pending_course_event = -1;
    return;
  }
  const int event = pending_course_event;
  // Returns without clearing the event, so the arrivals fire on a later command made on the world
  // map.
  if ((event == fired_rozadev_camps || event == fired_foreign_traders) && is_world_map() == 0) return;
  // Recorded before firing; the codes 10 to 17 fit the byte the record keeps.
  player_record.last_course_event = static_cast<uint8_t>(event);
  show_message("#A game-course event is coming up...");
  more_pause();
  fire_event(event);
  pending_course_event = -1;
}

// Three rounds over pods, grains and seeds, each asking kind_record_by_code for a random kind
// outside the plant category, then a shovel. A kind with an empty description, or a seed kind that
// still comes back as a plant, is skipped, so the kit may hold fewer than nine stacks.
void give_agriculture_kit() {
  for (int round = 0; round < 3; ++round)
    for (int code : {type_pods, type_grains, type_seeds}) {
      kind_pick_random = 1;
      kind_excluded_category = category_plant;
      ObjectRecord kind{};
      kind_record_by_code(&kind, code);
      if (kind.ocdescr[0] == '\0' || (code == type_seeds && kind.TYPE == category_plant)) continue;
      const int id = register_object(&kind);
      if (id != 0) add_item_at(id, 2 + random_below(3), 1, -1);
    }
  // The random pick and the excluded category are switched off after the loop, so later kind
  // lookups work by code again.
  kind_pick_random = 0;
  kind_excluded_category = 0;
  give_item(find_kind_by_name("Shovel", 1), 1);
}

// Ends the course: its task, target and action are cleared so no action counts any more. The
// player picks a reward, the chosen improvement runs between saving and restoring screen 3, and
// the closing text follows.
void course_completed_reward() {
  // Set to 0 so the fired_course_completed that brought this call is not pending any more.
  pending_course_event = 0;
  player_record.course_task = 0;
  player_record.course_target = 0;
  player_record.course_action = 0;
  reward_text("You have now succesfully lived through a complete game-course!",
              "As a reward, you can choose one of the following ways to improve your character:", 16,
              map_rgb(240, 230, 140));
  const int key = reward_choice();
  save_screen_3_once();
  if (key == '1') {
    adjust_skills(0, 3, 1);
  } else if (key == '2') {
    raise_attributes();
    attribute_profile(2);
  } else if (key == '3') {
    rituals_screen(rituals_screen_mark_new);
  }
  restore_screen_3();
  reward_text("You can select another game-course to complete anytime you like, or",
              "you can now carry on a free, plotless game-play.", 8, map_rgb(255, 255, 255));
  // With course_task at -1, the next course_task_list_screen call offers select_game_course
  // instead of the task list.
  player_record.course_task = -1;
}
