// Making creatures and people from their kind: cultures, the animal kinds, the
// people's roles, their clothes and gear. Every builder and filler works on
// current_creature unless a record is passed.
#pragma once
#include <cstdint>

#include "world/culture_codes.h"

struct CreatureRecord;
struct ObjectRecord;

// --- Cultures ----------------------------------------------------------------------

struct CultureRow {
  int culture;
  const char* name;  // display name, Latin-1
  const char* stem;  // the word generated names are built on
  const char* code;  // three letters, as the skills file and the flora keys write it
  int region;        // culture_region
  int quality_grade;
};
// The row of a culture; culture 10 (no culture) for a number outside 0..13.
const CultureRow& culture_row(int culture);
// 1 eastern, 2 western, 3 northern, 0 none (every culture above 9).
int culture_region(int culture);
// Base quality grade 2..5 of a culture's goods.
int culture_quality_grade(int culture);
// 1 when the text holds the culture's code, the word of its region ("eastern",
// "western", "northern") or "all"; case matters.
int text_matches_culture(const char* text, int culture);

// --- Generation ----------------------------------------------------------------------

// The culture and stem of the creature being generated, set by generate_creature.
struct GenerationCulture {
  int culture = 10;
  char stem[64] = "wandering";
};
extern GenerationCulture generation_culture;

// The common start of every person; culture -1 takes the generation culture.
void make_human_base(int culture);
// The ten roles of people, each on the human base.
void make_warrior();
void make_foreign_trader();
void make_woman();
void make_peasant();
void make_woodsman();
void make_adventurer();
void make_elder();
void make_sage();
void make_craftsman();
void make_child();
// The closing step of every kind: weight from the kind's average, energy.
void vary_size();
// Marks the player's world cell when the creature in the live row was game.
void note_animal_kill(int creature);
// The animal kinds 600..632: 1 for a kind of the bestiary.
bool is_animal_kind(int kind);
// Writes the animal of that kind into current_creature (nothing for other kinds).
void make_animal(int kind);

// --- Record fillers ----------------------------------------------------------------------

// 1 when the animal's hide is a fur, by the animal's name.
int has_fur(const char* animal_name);
enum ClothingTable : int {
  clothing_footwear,
  clothing_legwear,
  clothing_undergarment,
  clothing_dress,
  clothing_apron,
  clothing_undershirt,
  clothing_shirt,
  clothing_headwear,
  clothing_veil,
  clothing_accessory,
};
// The name of one of the three garments of a table's row; null outside the tables.
const char* npc_clothing_name(int table, int row, int pick);
// One garment of the table's row 0..2 (0 poorest), drawn with the row's chance; 0 none.
int npc_clothing(int table, int row);
int npc_footwear(int row);
int npc_legwear(int row);
int npc_undergarment(int row);
int npc_dress(int row);
int npc_apron(int row);
int npc_undershirt(int row);
int npc_shirt(int row);
int npc_headwear(int row);
int npc_veil(int row);
int npc_accessory(int row);
void dress_npc(int row);
void dress_npc_graded(int row, int grade);
void add_carried_item(int object_id);
void add_carried_count(int object_id, int count);
void add_carried_graded(CreatureRecord* record, int object_id, int count, int grade);
void add_worn_item(int object_id);
void add_worn_graded(CreatureRecord* record, int object_id, int grade);
// The seven protection bytes by aspect become a1, a5, a2, a6, a3, a4, a4.
void set_natural_protection(int a1, int a2, int a3, int a4, int a5, int a6);
// The first free weapon-skill slot of four takes it; a fifth is dropped.
void set_creature_skill(const char* name, int value);
void give_food_supply(int culture);
void give_food_chance(int culture);
void tame_temper();
void culture_temper();

// --- Gear by culture ----------------------------------------------------------------------

constexpr int gear_list_rows = 100;
constexpr int gear_name_size = 100;
extern char gear_name_list[gear_list_rows][gear_name_size];
void clear_gear_list();
// The draws that pick from a list of names by culture.
enum GearDraw : int {
  gear_small_knife,
  gear_knife,
  gear_bow,
  gear_axe_or_spear,
  gear_weapon,
  gear_utensil,
  gear_fishing,
};
// Fills gear_name_list with the names the draw picks from for the culture.
void fill_gear_list(int draw, int culture);
void add_gear_name(const char* name);
// A kind drawn from the gear list ("BRANCH" for an empty list; 0 and the bug box
// for a name of no kind).
int Arvo_Esine_Listasta();
int random_small_knife(int culture);
int random_knife(int culture);
int random_bow(int culture);
int random_axe_or_spear(int culture);
int random_weapon(int culture);
int random_utensil(int culture);
int random_smith_tool(int culture);
int random_fishing_gear(int culture);
int random_armour_piece(int level);
int random_game_kind();
int random_cooked_meat(int culture);
int random_cooked_fish(int culture);
int vary_quality_grade(int grade);
int clothing_row_for_grade(int grade);
