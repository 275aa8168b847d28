// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "core/keys.h"
#include "gameflow/fatal_exit.h"

// Until the outer loop exists every close happens in the menus: the program ends.
void on_window_close() {
  flush_events();
  fatal_exit("");
}
