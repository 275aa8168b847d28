// What the rest of the game asks of wilderness work and lore: the handlers of
// the work actions, traps, tracks, plants and herbs, and rituals.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/objects.h"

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
void init_herb_effect_table();
// Empty until a character enters the world, which builds it.
void reset_herb_effect_table();
// The hourly effects of the player's herb and condition bits.
void hourly_herb_effects();
// The hourly turns of nausea (the player may vomit), of a stomach cramp (the
// player falls unless a pain-killing herb acts) and of the dream state.
void nausea_vomit();
void stomach_cramp();
void dream_turn();

// --- Work actions -------------------------------------------------------------------
// Each runs its work as a timed task.

// 1 when the tree was felled; the player's call is (0, 0, -1, 0).
int fell_tree(int x, int y, int creature, int mode);
// An act the spirits take note of: spirit kind 1 forest, 2 water; slot the
// number of the ritual that answers it (1 a kill, 3 a catch, 4 sleep, 5 a tree).
void spirit_act(int kind, int slot);
// 1 when the patch is no longer merely growing: ripe, flowering or withered.
int plant_state_set(int crdata_row);
// 1 for a growing patch of a grass kind: what grazing creatures eat.
int is_planted_flora(int crdata_row);
// option 2 log, 3 blocks, 4 firewood, 6 boards.
void timbercraft(int option);
void remove_bark();
void cut_branches();
void build_fire();
void make_ice_hole();
void grind_flour();
void thresh();
void harvest_command();
// Gathers (mode 0), young leaves without asking (-1) or cuts down (29) the
// plant patch of the row for who (-1 the player, else a creature row). With
// query set it only tells whether the player could gather: 1 yes, 0 no, and
// shows nothing. Else 1 done, -1 refused, -2 the work was interrupted.
int harvest_plant(int who, int crdata_row, int mode, int query);
// The player's harvest_plant(-1, row, mode, 0), for the older pick-up dialog.
int harvest_plant_old(int crdata_row, int mode);
// The items being prepared at (x, y); with show set each says when it is ready.
int count_preparing_items(int x, int y, int show);
// Applies the tool in the inventory slot.
void apply_tool(int slot);
void prepare_soil();
void plant_crop();
void skin_carcass();
// The minutes of a work by the tool quality in percent (below 150 slows it)
// and the roll result (a critical failure takes half again as long).
int TYOAIKA_mod(int minutes, int tool_quality, int roll);
// The minutes of a work done with a tool of the given usability in percent;
// above 100 shortens it, 0 or less leaves it plain.
int work_time_by_percent(int minutes, int percent);
void cure_skin();
void tan_skin();
void dehair_skin();
void clean_skin();
void cut_carcass();
// Angling with a rod, clubbing fish in the shallows, or setting a net.
void fishing_command();
// Pulls up a net set beside the player, with what it caught.
void pull_up_net();

// --- Traps and tracks ------------------------------------------------------------------

// kind 392..397 and 400 with slot -1; 390 an item trap from an inventory slot.
void set_trap(int kind, int inventory_slot);
void take_apart_trap();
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
// The armed or sprung trap of the row lets go: 1 when it did.
int release_trap(int crdata_row);
// 1 when the trap of the row can catch the creature (a live row, or -1 the
// current creature).
int trap_can_catch(int crdata_row, int creature);
// A creature's tracks on the square it left for the next (creature row, or
// 1000 the current creature); none where the ground or the player's eye
// takes none.
void lay_track(int creature, int from_x, int from_y, int to_x, int to_y);
// The effort of a swimming turn: -1 drowning, else a skill roll result 0..3.
int swimming_exertion(int mode);
// Deletes old tracks and tracks on water.
void expire_tracks();
// One day of growth of the plants of the map: every patch of the map table
// moves on through its kind's year.
void daily_plant_growth();
// Adds steps to the withering stage of a growing patch; at the last stage the
// patch is withered (a picked-patch row, Extra withered) and rests 10..24 days.
void advance_plant_growth(int crdata_row, int steps);
// 15 less the withering stage.
int days_to_wither(int crdata_row);
// 1 when the patch has finished withering (Extra withered or the last stage),
// despite its name: the pick-up dialog and the look texts read it so.
int plant_is_ripe(int crdata_row);
// The season values of a plant kind, as the flora loader stored them.
struct PlantSeasons {
  int sprout_month;
  int wither_month;
  int maturing_days;
  int flowering_weeks;  // bits 0..2 of the flowering period
};
PlantSeasons plant_seasons(const ObjectRecord& plant);
// A ritual's appeasement of the spirits (ritual 0 the plain one of each day away
// from settlements): 1 when it meant something, 0 when it was meaningless.
int appease_spirits(int kind, int ritual);
// The pending encounters of the wilderness: a random happening, a spirit event.
void random_happening();
void spirit_event();
// After the player moved: who is here, and on the world map a fresh track.
// Always 0.
int sense_presence();
// On the world map: the first wandering group within 8 squares is heard.
void distant_sound_event();

// --- Plants ---------------------------------------------------------------------------

// Writes the plant knowledge with the character (and its debug dump); false
// when it could not be written (the player is told, the old file stays).
bool save_herblore();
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
// The rituals screen in its modes (ritual_codes.h): the chosen ritual's code in
// the performing mode, 1000 when left with ESC (and at once in a quick
// creation), 0 when the spirits teach nothing.
int rituals_screen(int mode);
// Its drawing steps: the background with the names, the list's entries, the list.
void draw_known_rituals();
void add_ritual_list_entries();
void draw_rituals_list();

// --- Flora definitions -------------------------------------------------------------------------
// Every plant is a block of a "flora_*.*" file: a header line ".Name. :glyph: (n) [tags]"
// and body lines of [KEY:value] tags up to the first line shorter than 6 characters.

constexpr int asciidata_size = 2048;
constexpr int asciidata_header_size = 400;
// The body of the block found by the last hae_asciidata (lines joined), and its
// header line; read the keys with get_tag_value (screen/notes.h).
extern char asciidata[asciidata_size];
extern char asciidata_header[asciidata_header_size];

constexpr int flora_unique_name_rows = 100;
constexpr int flora_unique_name_size = 30;  // at most 29 characters
// Row n is the made-up name of a plant whose unidentified-name index is n.
extern char flora_unique_names[flora_unique_name_rows][flora_unique_name_size];

// Looks up the block whose key name is name (mode 1, the flora files) and leaves it
// in asciidata and asciidata_header; no block leaves both empty, so every key
// reads its default. Key names longer than a kind's name field are compared cut
// to it, as the kinds hold them.
void hae_asciidata(int mode, const char* name);
// The lookup keeps the flora files it read while they stay the same; this drops
// them, so the next lookup reads the files again.
void forget_flora_files();
// bits with the bit of every herb-effect row whose name is a blank-separated word
// of text (exact case).
int herb_effect_bits(int bits, const char* text);
// The names under which unidentified plants are shown; fatal when the file is missing.
void load_flora_unique_names();
// The lines of a flora file ("flora_*.*") against its format: a header
// ".Name." names its plant, and each number tag of its body reads, by the C
// library's string-to-integer rule, as a number from 0 to the limit. Lines
// outside blocks are comment. False with the reason.
bool flora_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size);
// The lines of "messages/trv_uname_flora.txt": at least one name, none longer
// than 29 characters. False with the reason.
bool flora_unique_name_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size);
// Defines the plant kinds after the built-in kinds (save_object -1 and -2).
void load_flora_definitions();

// Placement of a plant kind on the local maps, read from its flora block: what
// the vegetation pass and setplant need of each category-11 kind. The kind's
// own record holds the patch size (plant_patch_size) and frequency
// (plant_frequency).
struct FloraPlacement {
  char terrain[128];     // TERRAIN: habitat words
  uint32_t habitat = 0;  // their habitat bits (habitat_bits_from_words)
  char region[128];      // REGION: north, east, west (south never plants)
  char symbiosis[128];   // SYMBIOSIS as written: terrain names or ROCKY, WATERY_SOIL, SHALLOW_WATER
  char population[16];   // POPULATION: "1" when missing; empty when written empty
  int commonness = 25;   // COMMONNESS
  int cultivated = 0;    // 1 when CULTIVATED has a value
};
// Reads the block of the kind's name (hae_asciidata) into out; out holds the
// defaults when the kind has no block.
FloraPlacement* flora_placement(FloraPlacement* out, const char* kind_name);
// Bytes of a plant kind's record that the flora loader fills.
int plant_patch_size(const ObjectRecord& plant);  // the header's "(n)", 1..50
int plant_frequency(const ObjectRecord& plant);   // FREQUENCY

// --- Plant parts, flour and plant knowledge (used by the flora loader) ---------------------------

// One slot of plant_parts: a record and how many pieces one unit of the plant gives.
struct PlantPartSlot {
  ObjectRecord record;
  int32_t count;
};
enum : int {
  plant_part_root = 0,  // the root, or the crop itself (berries, pods, roots, mushrooms)
  plant_part_seeds = 1,
  plant_part_leaves = 2,
  plant_part_spare = 3,
  plant_part_flowers = 4,
  plant_part_plant = 5,  // the plant kind itself, unchanged
  plant_part_slots = 6,
};
struct PlantPartSet {
  PlantPartSlot slots[plant_part_slots];
  int32_t threshing_factor;
  uint8_t flail;
  int32_t work_factor;
  uint8_t harvest_mode;  // 0 picked, 1 picked or dug, 2 cut and threshed, 3 cut only
};
extern PlantPartSet plant_parts;

// Pounds of a size word: XS 50 g, S 75 g, M 150 g, L 300 g, XL 450 g, any other 50 g.
float size_word_weight(const char* word);
// Fills plant_parts from a plant kind's record and its flora block.
void build_plant_parts(const ObjectRecord* plant);
// Flour of a grain part, in out; null when no flour is made.
ObjectRecord* make_flour_object(ObjectRecord* out, float weight, const ObjectRecord* grain);
// 1 for seeds, grains and a root whose plant's ROOT_USE holds "flour".
int is_grindable(const ObjectRecord* record);
// Reads the character's "HERBLORE.DAT" into the plant-knowledge rows.
void load_herblore();
// 1 when the player (who -1, mode 1) knows the plant at start, else the HERBLORE
// level needed to identify it.
int initial_plant_knowledge(int who, int mode, const ObjectRecord* plant);
// The "%s-skin" object of a creature into out, of grade 1..5 (named after the
// current creature, which callers set to the same creature), and the "%s fur"
// or "%s leather" of a tanned skin of that weight; both give out.
struct CreatureRecord;
ObjectRecord* skin_object(ObjectRecord* out, int grade, const CreatureRecord* creature);
ObjectRecord* fur_or_leather_object(ObjectRecord* out, int grade, float weight, const ObjectRecord* skin);
// The plant-knowledge row of a plant kind, -1 when the player has none.
int find_herblore_row(const ObjectRecord* plant);
// The key name of the plant an item comes from, for hae_asciidata; "unknown" when none.
const char* herb_plant_name(const ObjectRecord* item);
// Notes the effects of the bits as felt in a plant-knowledge row.
void mark_herb_effects_noted(int row, int32_t bits);
// Puts a plant kind into the plant-knowledge rows.
void register_plant_knowledge(int identified, int level, const ObjectRecord* plant);

// --- Rituals' services ----------------------------------------------------------------

// 1 after the safe-night ritual: no encounter checks during the next sleep.
extern unsigned char night_safety;
// --- Skill commands reached by using a skill ------------------------------------------

void herblore_command();
void fishing_menu();
void agriculture_menu();
void weatherlore();
void start_swimming();
void climb();
void timbercraft_menu();
void traps_menu();
void hidework_menu();
void survival_menu();
// mode 0 the player's look for tracks on the world map.
void search_tracks_world(int mode);
// 1 when a track at (x, y) was read or hidden ones around the player came to light.
int search_tracks_here(int x, int y);
// Every plant-knowledge row that has noticed the effect learns it.
void learn_herb_effect(int effect);
