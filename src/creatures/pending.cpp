// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "core/text_utils.h"
#include "creatures/creatures.h"
#include "creatures/talk.h"
#include "items/items.h"
