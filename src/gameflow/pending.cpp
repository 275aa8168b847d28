// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

// --- game course: no course runs yet, so nothing counts ---
#include "gameflow/gameflow.h"

void course_task_event(int) {}
