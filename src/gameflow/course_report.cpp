// What the game reports to the running course task.
#include "core/player_record.h"
#include "gameflow/course.h"
#include "gameflow/gameflow.h"

namespace {
CourseListener course_listener = count_course_action;
}

void set_course_listener(CourseListener listener) {
  course_listener = listener != nullptr ? listener : count_course_action;
}

void course_task_event(int action_code) { course_listener(action_code); }

void count_course_action(int code) {
  // Without a shown task the action code is 0, which no report may match.
  if (player_record.course_action == 0) return;
  if (code != player_record.course_action || course_task_state > 0) return;
  ++course_match_count;
  if (course_match_count >= player_record.course_target) {
    course_task_state = 1;
    course_match_count = 0;
  }
}
