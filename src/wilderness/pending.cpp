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
// Every swimming turn succeeds plainly.
int swimming_exertion(int) { return 2; }
void sound_in_distance() {}

void save_herblore() {}
void reapply_plant_knowledge() {}
const char* describe_plant_spot(int) { return ""; }
void harvest_time_text(int) {}
int plant_growth_stage(int) { return 0; }
void show_plant_knowledge_debug() {}

int rituals_command() { return 0; }
// As in the quick mode: no second ritual is learnt.
int rituals_screen(int) { return 1000; }

// --- plant parts and plant knowledge, as the flora loader needs them ---
#include <cstring>

// The plant alone, unchanged in its slot, with no parts to store.
PlantPartSet plant_parts = {};
void build_plant_parts(const ObjectRecord* plant) {
  std::memset(&plant_parts, 0, sizeof plant_parts);
  if (plant) plant_parts.slots[plant_part_plant].record = *plant;
}
// No flour until grinding exists: the loader stores no flour kind.
ObjectRecord* make_flour_object(ObjectRecord*, float, const ObjectRecord*) { return nullptr; }
void load_herblore() {}
int initial_plant_knowledge(int, int, const ObjectRecord*) { return 1; }
void register_plant_knowledge(int, int, const ObjectRecord*) {}

// --- crops, prepared items and tools as the pick-up and apply commands ask ---
#include "wilderness/wilderness.h"

// Nothing can be harvested or is being prepared: the pick-up goes on to its dialog.
int harvest_plant(int, int, int, int) { return 0; }
int count_preparing_items(int, int, int) { return 0; }
void apply_tool(int) {}
// No plant knowledge is kept yet: no plant has a row.
int find_herblore_row(const ObjectRecord*) { return -1; }
// No skins or furs are made until hide work exists.
ObjectRecord* skin_object(ObjectRecord*, int, const CreatureRecord*) { return nullptr; }
ObjectRecord* fur_or_leather_object(ObjectRecord*, int, const ObjectRecord*) { return nullptr; }
// --- crops that creatures eat ---
int plant_state_set(int) { return 0; }
// --- food that creatures find: no flora plant is told apart yet ---
int is_planted_flora(int) { return 0; }
// --- what the spirits note of a kill: nothing until the spirits exist ---
void spirit_act(int, int) {}
// --- the plants of a map a day older: no growth until plant growth exists ---
void daily_plant_growth() {}
// --- encounters that wilderness lore brings: none until its happenings exist ---
void random_happening() {}
void spirit_event() {}
// --- the spirits' day: their mood stays until the spirits exist ---
void appease_spirits(int, int) {}
#include "core/object_codes.h"

// --- plant names and felt effects for eating and drinking, until plant knowledge exists ---
// Without knowledge rows only a plant kind names its own plant.
const char* herb_plant_name(const ObjectRecord* item) {
  return item->TYPE == category_plant && item->ocdescr[0] ? item->ocdescr : "unknown";
}
void mark_herb_effects_noted(int, int32_t) {}
// --- the safe night: no ritual grants it until the rituals exist ---
#include "wilderness/wilderness.h"

unsigned char night_safety = 0;
// --- skill commands: each opens nothing until its work exists ---
void herblore_command() {}
void weatherlore() {}
void start_swimming() {}
void climb() {}

// --- plant knowledge learns nothing from a treatment until it exists ---
void learn_herb_effect(int) {}
