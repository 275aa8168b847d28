// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "wilderness/wilderness.h"

HerbEffect herb_effect_table[herb_effect_rows] = {};

void build_herb_effect_table() {}
void hourly_herb_effects() {}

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

void set_trap(int, int) {}
void dismantle_trap() {}
void trap_cover_bait_improve(int) {}
void trap_catch_check() {}
const char* trap_name(int) { return "useless old trap"; }
void expire_tracks() {}
void sense_world_cell() {}
void sound_in_distance() {}

void save_herblore() {}
void reapply_plant_knowledge() {}
const char* describe_plant_spot(int) { return ""; }
void harvest_time_text(int) {}
int plant_growth_stage(int) { return 0; }
void show_plant_knowledge_debug() {}

int rituals_command() { return 0; }

// --- flora definitions ---
#include "wilderness/wilderness.h"

// No flora files are read yet: the kind table holds the built-in kinds only.
void load_flora_unique_names() {}
void load_flora_definitions() {}

char asciidata[2048] = {};
char asciidata_header[400] = {};
// No flora files are read yet: no block is found, every tag reads its default.
void hae_asciidata(int, const char*) {
  asciidata[0] = 0;
  asciidata_header[0] = 0;
}
