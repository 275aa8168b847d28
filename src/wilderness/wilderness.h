// What the rest of the game asks of wilderness work and lore: the handlers of
// the work actions, traps, tracks, plants and herbs, and rituals.
#pragma once

// --- Herb effects ----------------------------------------------------------------

struct HerbEffect {
  unsigned char lead;
  char name[100];
  char description[1024];
  char felt_description[1024];
  char sensation[1024];
  unsigned char topical;
  unsigned char internal;
};

constexpr int herb_effect_rows = 32;
// Row b is bit b of every herb mask.
extern HerbEffect herb_effect_table[herb_effect_rows];

// Fills the herb-effect table; once per character entering the world.
void build_herb_effect_table();
// The hourly effects of the player's herb and condition bits.
void hourly_herb_effects();

// --- Work actions -------------------------------------------------------------------
// Each runs its work as a timed task.

// 1 when the tree was felled; the player's call is (0, 0, -1, 0).
int fell_tree(int x, int y, int creature, int mode);
// option 2 log, 3 blocks, 4 firewood, 6 boards.
void timbercraft(int option);
void remove_bark();
void cut_branches();
void build_fire();
void make_ice_hole();
void grind_flour();
void thresh();
void harvest_command();
void prepare_soil();
void plant_crop();
void skin_carcass();
void cure_skin();
void tan_skin();
void dehair_skin();
void clean_skin();
void cut_carcass();
void fishing_command();
void pull_net_command();

// --- Traps and tracks ------------------------------------------------------------------

// kind 392..397 and 400 with slot -1; 390 an item trap from an inventory slot.
void set_trap(int kind, int inventory_slot);
void dismantle_trap();
// mode 1 improves a trap pit, 2 baits a trap.
void trap_cover_bait_improve(int mode);
// On map entry: catches of the armed traps over the days away.
void trap_catch_check();
// The name of the trap at a trap entry.
const char* trap_name(int crdata_row);
// who (-1 the player) walks onto (x, y): 1 when a trap there sprang.
int walk_into_trap(int who, int x, int y);
// 1 when the sprung trap of the row still holds who.
int trap_holds(int crdata_row, int who);
// The sprung trap of the row lets go.
void release_trap(int crdata_row);
// 1 when the armed trap of the row would catch the creature.
int trap_catches(int crdata_row, int creature);
// A creature's tracks from one cell to the next.
void lay_creature_tracks(int creature, int from_x, int from_y, int to_x, int to_y);
// The effort of a swimming turn: -1 drowning, else a skill roll result 0..3.
int swimming_exertion(int mode);
// Deletes old tracks and tracks on water.
void expire_tracks();
// On the world map after the player's world cell changed: who was here.
void sense_world_cell();
// On the world map: the first wandering group within 8 squares is heard.
void sound_in_distance();

// --- Plants ---------------------------------------------------------------------------

// Writes the plant knowledge with the character.
void save_herblore();
// Sets the plant knowledge up again after loading.
void reapply_plant_knowledge();
// The look text of a field or plant patch entry.
const char* describe_plant_spot(int crdata_row);
// Shows the harvest or withering note of a plant entry.
void harvest_time_text(int crdata_row);
// 0..15: bits 0-3 of the entry's Activity.
int plant_growth_stage(int crdata_row);
// Debug console screen of the plant knowledge.
void show_plant_knowledge_debug();

// --- Rituals ---------------------------------------------------------------------------

// 0 when the rituals screen was left without a choice.
int rituals_command();
// The rituals screen; mode 10 at creation, where a second ritual may be learnt.
// The chosen ritual's code, or 1000 for none.
int rituals_screen(int mode);

// --- Flora definitions -------------------------------------------------------------------------

// The names under which unidentified plants are shown.
void load_flora_unique_names();
// Defines the plant kinds after the built-in kinds (save_object -1 and -2).
void load_flora_definitions();
