// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "creatures/creatures.h"

void talk_command(int) {}

// --- owner sales: no conversation can conclude a deal yet ---
void set_delivery_offer(int, int, int) {}
int talk_exchange_result() { return 1000; }

// --- what creature turns ask of conversation ---
void set_npc_approach(int, int) {}
// --- what a creature away for days hears: no news until talk exists ---
void spread_news(int) {}
