// What the game reports to the running course task. Alone in its file: test
// programs with their own recorder of reports link without it.
#include "core/player_record.h"
#include "gameflow/course.h"
#include "gameflow/gameflow.h"

void course_task_event(int code) {
  // Without a shown task the action code is 0, which no report may match.
  if (player_record.course_action == 0) return;
  if (code != player_record.course_action || course_task_state > 0) return;
  ++course_match_count;
  if (course_match_count >= player_record.course_target) {
    course_task_state = 1;
    course_match_count = 0;
  }
}
