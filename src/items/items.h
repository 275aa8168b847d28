// What the rest of the game asks of items, inventory and crafting: command and
// action handlers, item names for messages, and small item services.
#pragma once

struct ObjectRecord;

// --- Crafting and building ---------------------------------------------------

// The pieces field "(n)" of a definition header line: the number at its start
// (none gives 0); 1 when the line has no such field or its ")" stands first.
int definition_pieces(const char* header_line);
// 1 when it closed a definition file left open, else 0.
int close_tekodata();
// The generic handcraft action: the entry is named by its requirement code or
// by the item name.
void Tee(int requirement_code, const char* item_name);
void make_clothing(const char* kind_name);
void repair_clothing();
void deconstruct_command();
// 1 built, 0 not. With the flag 1 it only loads the structure's requirements
// and returns its work minutes.
int build_structure(int terrain_code, int deconstruct_flag);
// The same as a pausable task (reached from the debug console): 1 finished.
int build_structure_pausable(int terrain_code, int deconstruct_flag);
// The MAKE command's menu and the menus it and the skills open.
void handcraft_menu();
void carpentry_menu();
void building_menu();
void clothing_menu();
// Walks the requirement rows of an activity: 1 every row met, 0 refused (the
// inventory and the unique objects then restored).
int Kay_Tarvikelista(const char* activity_name);
// The name of a requirement code ("A specific item" when it has none).
const char* requirement_name(int code);
// "%s %s (under construction)" for a building-site entry; "" outside the table.
const char* construction_site_name(int crdata_row);

// --- Inventory commands --------------------------------------------------------

void inventory_command();
void pick_up_command(int x, int y);
void pick_up_from_where();
// 1 taken, 0 refused.
int pick_up_item(int crdata_row, int count);
void fill_container_command();
void empty_container_command();
void Kaada_Astiaan();
void drop_command();
void haul_command();
// The minutes one hauling step costs who (-1 the player); the pace class the
// load calls for goes into pace_class (left as it was when nothing is hauled).
int hauling_load(int who, int* pace_class);
// After the player's step (by dx, dy) every hauled entry, whoever hauls it, is
// put on the player's square; the number moved.
int move_hauled_items(int who, int dx, int dy);
// who lets go of what it hauls.
void stop_hauling(int who);
// count items of the record dragged along: count times the factor of its unit
// weight, in minutes a step; the pace class the weight calls for goes into
// pace_class.
float hauling_factor(int count, const ObjectRecord* record, int* pace_class);
// The largest pace class of the player's haul, as hauling_load last found it.
extern int hauling_pace_class;
// Marks count items of the ground entry as hauled by hauler (-1 the player),
// the rest split off to stay behind; 1.
int set_hauled(int hauler, int crdata_row, int count);
// The number of entries hauler hauls; with release 1 each is laid down again.
int count_hauled(int hauler, int release);
// Throwing an item, or shooting a missile from a wielded launcher.
void throw_command();
void wear_command();
void wield_command();
void take_off_command();
void apply_command();
void pack_or_move_command();
// 1 done, 0 cancelled or nothing to take, -1 no pack animal or companion of the
// player (or no creature given).
int unpack_command(int creature);

// The selection dialog over a square's things, the inventory or a creature's
// items; the chosen entry or a negative value.
int InvSel(int source, int owner, int x, int y, const char* title, const char* verb, int flags, int type_filter,
           int action);
// InvSel over the player's inventory: the chosen slot, negative when cancelled.
int select_inventory_item(const char* title, const char* verb, int flags, int type_filter, int action);
// 1 when the player (who -1) may take count of the object: a free slot before
// the last ten and a load of at most one and a half body weights; 0 refused,
// with the reason shown.
int carry_check(int who, int object_id, int count);
// 1 when the dwelling's owner sold the items, 0 when not.
int ask_owner_consent(int count, int object_id);
// 1 when a dwelling's owner stands within 4 squares and forbids with the text.
int owner_objects(const char* text);
// The item entries of a square for a building place: the mode first (2 every
// item), then their number, at most 20.
void set_ground_list_mode(int mode);
int list_ground_items(int x, int y);
void reset_ground_list();

// --- Wielding, wearing, taking off -------------------------------------------------

// The hand used (1 or 2), or 0 when refused or the crossbow was not loaded.
int wield_item(int slot);
// 1 worn, 0 refused, -1 the dressing was interrupted.
int wear_item(int slot);
// 1 done, 0 refused, -1 the undressing was interrupted.
int take_off_item(int slot);
// 1 when a garment of the same last word is worn; with report set, the reason shown.
int wear_conflict(int object_id, int report);
// The conflict's message into text (empty when there is none); 1 when there is one.
int wear_conflict_text(int object_id, char* text, int size);
// The hand the last wield used, 1 or 2.
extern int last_wielded_hand;

// Every run-time value of items and inventory back to its start, in two parts:
// one character's play, and the crafting menus' categories read from the data
// files, which belong to the whole run.
void reset_items_play_state();
void reset_items_run_state();

// --- Names and values --------------------------------------------------------------

// Lower-case name of the object for that count (flags 2 or 4: no quality word).
const char* item_name(int object_id, int count, int flags);
// Display name with vessel, measure and (flags bit 0) count.
const char* item_name_count(int object_id, int count, int flags);
// The name the player sees for a record, without its quality word: an
// unknown plant by its looks, a drink in a vessel by what it is.
const char* record_name_without_quality(const ObjectRecord* record);
// The things as a message tells them: "a rock", "2 rocks", "tongs".
const char* item_count_phrase(int object_id, int count);
// The plant name as the player knows it; "" for a non-plant item.
const char* plant_item_name(const ObjectRecord* record);
// Trade value of an object: its value (or value per lb times weight) by its grade.
float object_trade_value(const ObjectRecord* record);
// The quality word of the record's kind of thing for a grade (held to 1..5).
const char* quality_adjective(const ObjectRecord* record, int grade);
// 1 for plants, their parts, flour and mushrooms.
int is_plant_item(const ObjectRecord* record);
// A damaged copy of the garment in the creature's worn slot 0..6 falls on its square.
void drop_damaged_worn_item(int creature, int worn_slot);
// Non-zero when an item that falls into water floats.
int item_floats(int object_id);
// Strips quality words and measure phrases from every unique object's name.
void strip_object_name_qualifiers();
// Appends the text and a line feed to "itemuse.deb".
void log_item_use(const char* text);
