// The requirement engine: the rows an activity needs (tools, materials,
// places), how items and surroundings meet them, the collection that finds,
// asks for, takes and reserves the items, the quality ratings of what was
// chosen, and what becomes of the materials afterwards.
#pragma once
#include <cstdint>

#include "items/requirement_codes.h"

struct ObjectRecord;

constexpr int requirement_rows = 100;
constexpr int requirement_name_size = 100;
constexpr int requirement_hint_size = 200;
constexpr int requirement_spec_size = 50;
constexpr int requirement_naming_size = 100;

// One tool, material or condition an activity needs, with what was chosen for it.
struct RequirementRow {
  char name[requirement_name_size];
  char hint[requirement_hint_size];
  int32_t cookery_method;
  int32_t container;  // 1: the player chooses the vessel
  uint8_t naming_mode;
  char naming_text[requirement_naming_size];
  uint8_t held;  // the chosen item stays with unfinished work
  int32_t code;  // 0 ends the list
  char spec[requirement_spec_size];
  uint8_t remove;  // 1: used up (materials), 0: only needed
  int32_t count;
  int32_t requested_count;
  int32_t max_pieces;
  float weight;  // lbs still needed; 0: counted in pieces
  float requested_weight;
  uint8_t ground;
  uint8_t source;  // 0 none, 1 the ground, 2 the inventory
  int32_t chosen;  // object id; a carcass row: its crdata row; 1 water from open water
  int32_t tool_class;
  int32_t weight_source;
  uint8_t optional;
  uint8_t noquality;
  float weight_factor;
  int32_t count_source;
  float count_factor;
};

// Naming modes of a row.
enum RequirementNaming : int {
  naming_none = 0,
  naming_text_format = 1,
  naming_last_word = 'c',
  naming_full_name = 'd',
};

// Where a row's chosen item came from.
enum RequirementSource : int {
  req_source_none = 0,
  req_source_ground = 1,
  req_source_inventory = 2,
};

extern RequirementRow requirement_list[requirement_rows];
extern RequirementRow used_item_list[requirement_rows];
extern RequirementRow current_requirement;

// --- Rows and lists ----------------------------------------------------------------
void clear_requirement();
void clear_requirement_lists();
// Appends current_requirement with its default name and hint; nothing on a full list.
void add_requirement();
// The chosen object of the first row with the code; 0 (with a bug message) when none.
int LoydettyTarvike(int code);
// The index of the first row with the code; 0 (with a bug message) when none.
int IdkohtaTarvike(int code);
int find_container_requirement();
// The used-item row that took the copy, or -1 on a full list.
int add_used_item(RequirementRow row);

// --- Codes and matching ------------------------------------------------------------
const char* requirement_default_name(int code);  // null when the code has none of its own
const char* requirement_default_hint(int code);  // null when none
int requirement_selection_filter(int code);
int item_meets_requirement(int code, ObjectRecord item);
int object_meets_requirement_code(int code);
int kind_meeting_requirement(int code);
int item_in_use(const ObjectRecord* item);
int creature_meets_requirements(int creature_row);
// 1 for the codes the surroundings meet.
int is_environment_requirement(int code);

// --- Tool and material quality -----------------------------------------------------
extern uint8_t tool_usability;
extern uint8_t tool_grade;
extern uint8_t material_grade;
int tool_suitability(int tool_class, ObjectRecord item);
int row_tool_suitability(int row);
int chosen_tool_grade(int row);
int rate_chosen_tools();
void rate_materials();
const char* material_name_for_naming(int mode, ObjectRecord item);
void combine_clothing_materials(ObjectRecord* out, int keep, const ObjectRecord* base);
void repair_material_flags(int object_id);
extern int repair_leather_flag;
extern int repair_fur_flag;
// "a very unhandy" .. "the right" for handiness 1..5; "" otherwise.
const char* handiness_word(int handiness);

// --- Reserving, consuming and holding ------------------------------------------------
void consume_reserved_ground_items();
void freeze_requirement_items(int x, int y, int flags);
void freeze_used_items(int x, int y, int flags);
void freeze_all_held_materials(int x, int y, int flags);
void store_held_material(int object_id, int count, int x, int y, int flags);

// --- Choosing and taking ------------------------------------------------------------
constexpr int taken_name_rows = 100;
constexpr int taken_name_size = 100;
// 1 satisfied or skipped, 0 more needed, -1 failed or cancelled.
int select_requirement_item(int row);
int ground_item_fits(const ObjectRecord* item, int row);
int inventory_item_fits(int slot, int row);
int better_candidate(const ObjectRecord* item, int row, int* best_suitability, int* best_grade);
// list 1 nearby, 2 inventory; an empty text or list 0 clears both.
void note_taken_item(const char* text, int list);
const char* taken_items_text(int list);
void report_taken_items();
int find_ground_requirement_item(int row, int x, int y, int radius);

// --- Collecting ---------------------------------------------------------------------
constexpr int requirement_activity_size = 128;
extern char requirement_activity_name[requirement_activity_size];
int resolve_requirement_row(int row);
void show_requirement_list(int current);
void show_requirement_hint(int row);
// The key-cap mark of a row in the window: "X" taken, "-" an optional row
// skipped, " " the current row and those after it.
const char* requirement_row_mark(int row, int current);
void restore_collect_backup();
// Writes the backup pair of the pack and the unique objects, both whole; 1 done,
// 0 when either could not be written (then neither is kept).
int save_collect_backup();

// --- Containers ---------------------------------------------------------------------
// Takes lbs out of the slot's item; the weight taken, 0 for an empty vessel.
float reduce_container_contents(int slot, float lbs);
float set_container_empty(ObjectRecord* record);

// Every run-time value of the engine back to its start.
void reset_requirement_state();
