// "taskdata.trv": the running course's tasks, read by the list of tasks and
// shown as the current task's page and as its completion page, which may end
// the course with the reward.
#include <SDL.h>

#include <cstring>
#include <filesystem>

#include "core/player_record.h"
#include "core/text_utils.h"
#include "fuzz_support.h"
#include "gameflow/course.h"
#include "gameflow/gameflow.h"

namespace {

constexpr const char* course_dir = "COURSE";

// Keys that end the screen whichever way the file takes it: with a reward the
// attribute choice, then leaving its profile; without one they are passed over
// until ESC.
void push_leaving_keys() {
  fuzz::push_key(SDLK_2, '2');
  fuzz::push_key(SDLK_x, 'x');
  fuzz::push_key(SDLK_ESCAPE, 27);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  std::error_code ignored;
  std::filesystem::create_directories(course_dir, ignored);
  fuzz::write_file(std::string(course_dir) + "/taskdata.trv", data, size);
  std::memset(&player_record, 0, sizeof player_record);
  copy_text(character_stem, sizeof character_stem, course_dir);
  // The current task is the last whole record, whose completion may end the
  // course, and a task anywhere in the list or past its end.
  const int last = static_cast<int>(size / sizeof(TaskRecord)) - 1;
  const int anywhere = static_cast<int>(size % (course_length + 2));
  for (int task : {last, anywhere})
    for (int state : {0, 1}) {
      // -1 is free play, where the screen offers a new course instead.
      if (task < 0) continue;
      reset_course_run_state();
      player_record.course_task = task;
      course_task_state = state;
      push_leaving_keys();
      try {
        course_task_list_screen();
      } catch (const fuzz::FatalExit&) {
      }
      fuzz::clear_events();
    }
  return 0;
}
