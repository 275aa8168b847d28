// The object database: the record that describes every carried, worn, eaten or
// placed thing, the kind table and the unique-object table, and the small
// operations that load, compare, register and store records.
#pragma once
#include <cstddef>
#include <cstdint>

// One object kind or unique object, 172 bytes. It is stored byte for byte in
// "CONSTANT.OBJ" and in the character's ".OBJ" file, so the layout is a file format.
struct ObjectRecord {
  uint8_t TYPE;  // category: 0 empty row, 1 weapon, 2 clothing, 3 container, 5 carcass,
                 // 6 tool, 7 food, 8 timber, 9 boat, 10 jewellery, 11 plant
  uint8_t reserved1[3];
  int32_t ESINE;     // type code, shared with the crafting requirement codes
  uint8_t SPECIAL;   // sub-kind within the category
  char ocdescr[40];  // name
  char Skill[40];    // skill used with it; "tuntematon" when none
  uint8_t octype;    // food and carcasses: days of freshness left, 255 spoiled; lights: burn time
  uint8_t SYMBOL;    // glyph
  uint8_t reserved91;
  float Price;    // value of one item
  uint8_t blunt;  // weapon impact / armour protection / food carbohydrate
  uint8_t edge;   // ... / food fat
  uint8_t point;  // ... / food protein
  uint8_t tear;
  uint8_t squeeze;
  uint8_t warmth;
  uint8_t state_flags;  // unique objects: 0x20 worn, 0x80 first hand, 0x10 second hand
  uint8_t reserved103;
  int16_t use_state;  // skis on, light burning, the creature tied with a rope, ...
  uint8_t Prot1;      // coverage bits of body parts 0..7
  uint8_t Prot2;      // 8..15
  uint8_t Prot3;      // 16..23; weapons: missile class
  uint8_t light_radius;
  uint8_t reserved110[2];
  float WT;           // weight in lb
  float full_weight;  // weight when full
  int32_t Sailio;     // object id of a container's contents, 0 empty
  int32_t reserved124;
  int32_t reserved128;
  int32_t boiled_effects;
  int32_t Yrttivaikutus;  // herb and food effects when eaten; bit 1 set when food spoils
  int32_t material_bits;  // 1 wood, 2 metal, 4 leather, 32 fibre and cloth
  uint8_t Laatumuuttuja;
  uint8_t Laatu;
  uint8_t reserved146;
  uint8_t un_id;
  uint8_t Neste;  // liquid content in percent
  uint8_t reserved149[3];
  float PricePerLbs;  // value per lb, used instead of Price where non-zero
  int32_t reserved156;
  int32_t reserved160;
  uint8_t reserved164;
  uint8_t quality_bits;    // bits 0..2 grade 1..5 (0 reads as 3), bit 7 grade known
  uint8_t measure;         // 1 fistful, 2 pinch, 3 bunch
  uint8_t attack_defence;  // attack in bits 0..3, defence in bits 4..7
  int32_t reserved168;
};
static_assert(sizeof(ObjectRecord) == 172, "ObjectRecord is a file format of 172 bytes");

enum : int {
  kObjectKindCount = 400,
  kUniqueObjectCount = 49900,
  kUniqueIdBase = 50000,
  kUniqueIdLast = kUniqueIdBase + kUniqueObjectCount - 1,  // 99,899
  // From this row on every new unique row asks for object maintenance.
  kMaintenanceRowThreshold = 49850,
};

// State marks of a unique object.
enum : uint8_t {
  kMarkWielded2 = 0x10,
  kMarkWorn = 0x20,
  kMarkWielded1 = 0x80,
};

extern ObjectRecord object_kind_table[kObjectKindCount];
extern ObjectRecord unique_object_table[kUniqueObjectCount];
extern ObjectRecord current_object;
extern ObjectRecord second_object;
extern ObjectRecord template_object;
extern int32_t object_maintenance_needed;

inline bool is_kind_id(int id) { return id >= 1 && id < kObjectKindCount; }
inline bool is_unique_id(int id) { return id >= kUniqueIdBase && id <= kUniqueIdLast; }

// Loads the record of an object id into current_object (see the id scheme in the .cpp).
void load_object(int id);
void load_object_second(int id);
ObjectRecord* get_object_record(ObjectRecord* out, int id);
void load_kind_template(int kind);

// Each gives the unique id of the stored record. When all 49,900 rows are in use,
// register_object and add_unique_object say so to the player and give 0 (no object),
// and make_unique_object gives the id it was passed (a kind id still names the thing).
int make_unique_object(int id);
int register_object(const ObjectRecord* record);
int add_unique_object(const ObjectRecord* record);
void store_object_at(int where, const ObjectRecord* record);

int objects_equal(const ObjectRecord* a, const ObjectRecord* b);
void clear_current_object();
void clear_object_record(ObjectRecord* record);

// Name comparisons of the object code: bytes folded to lower case, Latin-1 umlauts included.
int names_equal_nocase(const char* a, const char* b, size_t size);
// Fixes the text fields of a record read from a file so that they always end.
void terminate_object_texts(ObjectRecord* record);

// The ".OBJ" file: the whole unique table. Reading stores empty rows past the end of a
// short file and gives false when the file cannot be opened; writing goes through a
// temporary file and gives false when it could not be written whole.
bool read_unique_objects(const char* path);
bool write_unique_objects(const char* path);
