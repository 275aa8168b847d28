// What the rest of the game asks of game flow and the information screens.
#pragma once

// Counts one gameplay action towards the running course task.
void course_task_event(int action_code);
