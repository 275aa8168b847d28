// The game course: its task records and "taskdata.trv", the course state of
// the run, the task screens, the events the pages fire and the reward.
#pragma once
#include <cstdint>

// One task as "taskdata.trv" stores it, 2,568 bytes; the layout is a file format.
struct TaskRecord {
  int32_t start_event;
  char title[100];
  char description[4][200];
  int32_t action_code;
  int32_t count;
  char completion_text[4][200];
  char picture[52];
  int32_t completion_event;
  char key_commands[4][200];
};
static_assert(sizeof(TaskRecord) == 2568);

// The one record the task maker fills and the list screen reads into.
extern TaskRecord task_buffer;

// -1 the current task not shown yet, 0 running, 1 completed and waiting for its page.
extern int course_task_state;
extern int course_match_count;
extern int pending_course_event;
extern int course_page_delay;

// The longest key-command line the file keeps.
constexpr int key_line_max = 54;
constexpr int course_length = 24;

void clear_task_record();
// Ids 1..49 are tasks; any other id leaves an empty record carrying that id.
void make_task_record(int id);
// 1 starts the file anew, 0 appends; false when it could not be written.
bool write_task_record(int new_file);
// "<character directory>/taskdata.trv"; false when the directory is not a plain name.
bool course_file_path(char* out, int size);
// The two courses in list order: task ids.
extern const int basic_course_tasks[course_length];
extern const int advanced_course_tasks[course_length];

// The automatic task pages, once at the start of every command.
void course_page_turn();
void show_task_page(int state);
void give_agriculture_kit();
// The run-time course state back to its start, as a character enters the world.
void reset_course_run_state();
