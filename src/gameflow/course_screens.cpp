// The game-course screen: the list of tasks and the page of the current one,
// opened with F5 and by itself a few commands after a task changes.
#include <cstdio>

#include "core/game_state.h"
#include "core/keys.h"
#include "core/player_record.h"
#include "gameflow/course.h"
#include "gameflow/course_event_codes.h"
#include "gameflow/gameflow.h"
#include "gameflow/screen_templates.h"
#include "screen/draw.h"
#include "screen/markup.h"
#include "screen/messages.h"
#include "screen/snapshots.h"
#include "screen/window.h"

namespace {

// Sets the key-cap label colour with an outline; label_off puts both back to 0.
void label_on(int r, int g, int b) {
  keycap_text_colour = map_rgb(r, g, b);
  keycap_text_outline = 1;
}

void label_off() {
  keycap_text_colour = 0;
  keycap_text_outline = 0;
}

// Clears the word stream and adds all four 200-byte pieces of a record text in order.
void add_pieces(const char (&pieces)[4][200]) {
  clear_words();
  for (const char* piece : pieces) add_words(0, piece);
}

constexpr const char* advice_lines[] = {
    "There are several ways to accomplish each task. Sometimes",
    "you need to find a proper place or get specific equipment",
    "before it's even possible to accomplish the task. ",
    "Therefore you should be aware of possibilities the game",
    "has got to offer, use your creativity and find alternative",
    "ways to get the tasks done. Sometimes it may take some",
    "time before circumstances are correct for the task to be",
    "done. Some extra work and patience will be also needed",
    "regularly. But as you advance - you will be rewarded...",
};

// Showing the page marks the task as running. A start event is queued only when
// pending_course_event is 0, which keeps a start event that has fired, leaving -1, from being
// queued again when the page is shown once more.
void current_task_page() {
  course_task_state = 0;
  if (pending_course_event == 0) pending_course_event = task_buffer.start_event;
  draw_title_bar(10, 30, 460, "CURRENT TASK:", 4);
  draw_window(10, 50, 460, 180, task_buffer.title, 34);
  add_pieces(task_buffer.description);
  draw_markup_text(20, 75, 440, 210, 0, 0);
  // make_task_record fills key lines from the first one on, so an empty first line means the task
  // has no related keys and the window is left out.
  if (task_buffer.key_commands[0][0] != '\0') {
    draw_window(10, 235, 460, 100, "RELATED KEY-COMMANDS", 40);
    for (int k = 0; k < 4; ++k) {
      if (task_buffer.key_commands[k][0] == '\0') continue;
      label_on(238, 232, 170);
      draw_keycap_label(20, 260 + 15 * k, task_buffer.key_commands[k]);
      label_off();
    }
  }
  draw_window(10, 440, 460, 155, "", 4);
  clear_words();
  for (const char* line : advice_lines) add_words(0, line);
  label_on(255, 255, 224);
  draw_keycap_label(15, 555, "F5.Shows this screen during the game");
  draw_markup_text(20, 450, 440, 200, map_rgb(238, 232, 170), 1);
}

// Shows the completion text and queues the task's completion event; for a course's last task that
// is fired_course_completed, which show_task_page checks right after.
void completion_page() {
  draw_title_bar(10, 30, 460, "TASK COMPLETED!", 2);
  draw_window(10, 50, 460, 150, task_buffer.title, 8);
  add_pieces(task_buffer.completion_text);
  draw_markup_text(20, 80, 440, 200, map_rgb(255, 255, 255), 1);
  draw_window(10, 500, 460, 95, "", 4);
  clear_words();
  add_words(0, "Congratulations! You have successfully accomplished this task.");
  draw_markup_text(20, 530, 440, 200, map_rgb(238, 232, 170), 1);
  pending_course_event = task_buffer.completion_event;
}

// A damaged file must not lead a reader past a field.
void terminate_texts() {
  // The last byte of each text field is set to 0, so every string read from the file ends inside
  // its own field.
  task_buffer.title[sizeof task_buffer.title - 1] = '\0';
  task_buffer.picture[sizeof task_buffer.picture - 1] = '\0';
  for (int k = 0; k < 4; ++k) {
    task_buffer.description[k][199] = '\0';
    task_buffer.completion_text[k][199] = '\0';
    task_buffer.key_commands[k][199] = '\0';
  }
}

void wait_for_escape() {
  while (!quit_requested && get_key() != key_escape) {
  }
}

}  // namespace

// A state of -1 or 0 draws the running task's page and 1 draws the completion page; the reward
// check comes after either, and catches the completion event that completion_page has just queued.
void show_task_page(int state) {
  if (state <= 0)
    current_task_page();
  else
    completion_page();
  if (pending_course_event == fired_course_completed) course_completed_reward();
  label_on(255, 255, 224);
  draw_keycap_label(15, 570, "ESC.Exit and continue the game");
  label_off();
}

// Without a course it opens the course selection. Otherwise it reads taskdata.trv record by record
// and lists each title. Tasks before course_task are marked x and the current one is coloured,
// with X once completed; its page is shown beside the list. After ESC, a completed task moves the
// course on to the next one.
void course_task_list_screen() {
  if (player_record.course_task == -1) {
    select_game_course();
    return;
  }
  char path[300];
  if (!course_file_path(path, sizeof path)) return;
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return;
  save_screen_1();
  draw_task_background();
  draw_window(535, 30, 255, 560, "LIST OF TASKS TO COMPLETE", 16);
  // The record index is the task's place in the course; the loop ends at the first short read, at
  // the end of the file or earlier.
  for (int i = 0; std::fread(&task_buffer, sizeof task_buffer, 1, file) == 1; ++i) {
    terminate_texts();
    char mark = ' ';
    int r = 240, g = 230, b = 140;
    if (i < player_record.course_task) mark = 'x';
    if (i == player_record.course_task) {
      r = 176, g = 196, b = 222;
      // Loaded on every read of the list; this is the code count_course_action compares reported
      // actions with.
      player_record.course_action = task_buffer.action_code;
      if (course_task_state == 1) mark = 'X';
    }
    label_on(r, g, b);
    char line[112];
    std::snprintf(line, sizeof line, "%c.%s", mark, task_buffer.title);
    draw_keycap_label(540, 60 + 20 * i, line);
    label_off();
    if (i == player_record.course_task) show_task_page(course_task_state);
  }
  std::fclose(file);
  wait_for_escape();
  redraw_from_snapshot_1(1);
  // Advancing clears the action code and sets the state to -1, so course_page_turn opens the next
  // task's page a few commands later.
  if (course_task_state == 1 && player_record.course_task != -1) {
    ++player_record.course_task;
    player_record.course_action = 0;
    course_task_state = -1;
    show_message(
        ":Live freely now and see the game-course information screen again when you are willing to take your "
        "next task.");
  }
}

// Counts commands while a page is due: the delay goes 1, 2, 3, 4 on successive calls and the page
// opens on the fourth. Showing the current task's page sets the state to 0, so the second check
// does not open the list again in the same call.
void course_page_turn() {
  if (player_record.course_task != -1 && course_task_state == -1 && ++course_page_delay > 3) {
    // The page itself makes the task running; without the file nothing changes.
    course_task_list_screen();
    course_page_delay = 0;
  }
  if (player_record.course_task != -1 && course_task_state == 1 && ++course_page_delay > 3) {
    course_page_delay = 0;
    course_task_list_screen();
  }
}
