// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "wilderness/wilderness.h"

int fell_tree(int, int, int, int) { return 0; }
void timbercraft(int) {}
void remove_bark() {}
void cut_branches() {}
void build_fire() {}
void make_ice_hole() {}
void grind_flour() {}
void thresh() {}
void harvest_command() {}
void prepare_soil() {}
void plant_crop() {}
void skin_carcass() {}
void cure_skin() {}
void tan_skin() {}
void dehair_skin() {}
void clean_skin() {}
void cut_carcass() {}
void fishing_command() {}
void pull_net_command() {}

// Every swimming turn succeeds plainly.
int swimming_exertion(int) { return 2; }
void sound_in_distance() {}

const char* describe_plant_spot(int) { return ""; }
void harvest_time_text(int) {}
int plant_growth_stage(int) { return 0; }

// As in the quick mode: no second ritual is learnt.
int rituals_screen(int) { return 1000; }

// --- plant parts and plant knowledge, as the flora loader needs them ---
#include <cstring>

// --- crops, prepared items and tools as the pick-up and apply commands ask ---
#include "wilderness/wilderness.h"

// Nothing can be harvested or is being prepared: the pick-up goes on to its dialog.
int harvest_plant(int, int, int, int) { return 0; }
int count_preparing_items(int, int, int) { return 0; }
void apply_tool(int) {}
// No skins or furs are made until hide work exists.
ObjectRecord* skin_object(ObjectRecord*, int, const CreatureRecord*) { return nullptr; }
ObjectRecord* fur_or_leather_object(ObjectRecord*, int, const ObjectRecord*) { return nullptr; }
// --- crops that creatures eat ---
int plant_state_set(int) { return 0; }
// --- food that creatures find: no flora plant is told apart yet ---
int is_planted_flora(int) { return 0; }
// --- the plants of a map a day older: no growth until plant growth exists ---
void daily_plant_growth() {}
// --- encounters that wilderness lore brings: none until its happenings exist ---
void random_happening() {}
#include "core/object_codes.h"

// --- skill commands: each opens nothing until its work exists ---
void weatherlore() {}
void start_swimming() {}
void climb() {}
