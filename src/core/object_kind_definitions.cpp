// The object kinds built into the game. Each table reads like a catalogue: one
// row per kind, and one small routine per table that turns a row into a record.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creatures.h"
#include "health/health.h"

namespace {

// Rows are found by their kind, so each kind has one row.
template <typename Row, std::size_t N>
constexpr bool one_row_per_kind(const Row (&rows)[N]) {
  // Every pair of rows is compared once, so the check grows with the square of the row count. It
  // runs inside a static_assert, so a repeated kind stops the build instead of two rows being
  // saved under one kind.
  for (std::size_t i = 0; i < N; ++i)
    for (std::size_t j = i + 1; j < N; ++j)
      if (rows[i].kind == rows[j].kind) return false;
  return true;
}

// ---- Kinds set directly --------------------------------------------------------------

enum PriceRule : uint8_t {
  // The zero value, so a row that leaves price_rule out keeps the price written in its own price
  // field.
  kPriceAsGiven,
  kPriceThreeTimesWeight,  // candles
  kPriceSaltPerLb,         // salt is priced per lb, from the value of a squirrel skin
};
constexpr int kRandomRadius = -1;  // timber: 1..5 drawn at each build

// Rows are written with designated initialisers, which C++ requires in declaration order. A new
// row must therefore name its fields in the order declared here, and each field it leaves out
// takes the default shown.
struct DirectKind {
  int kind;
  const char* name;
  // type holds an ObjectCategory. esine and special hold a type code and a sub-kind from
  // object_codes.h, and both go straight into the record.
  uint8_t type;
  int esine = type_none;
  uint8_t special = 0, octype = 0, symbol = 0;
  float price = 0, wt = 0, full_weight = 0;
  // An int here, although the record's field is a byte, so that it can hold kRandomRadius.
  // define_direct_kind replaces that value with a draw before narrowing it.
  int light_radius = 0;
  int material = 0;
  uint8_t blunt = 0, edge = 0, point = 0;
  const char* skill = nullptr;
  // Packed into one byte by pack_attack_defence, so only 0..15 of each survives.
  uint8_t attack = 0, defence = 0;
  int16_t use_state = 0;
  uint8_t prot1 = 0;
  PriceRule price_rule = kPriceAsGiven;
};

// Fields left out are 0 (no skill, the price as given).
constexpr DirectKind kDirectKinds[] = {
    {.kind = 11,
     .name = "Necklace",
     .type = category_jewellery,
     .symbol = 119,
     .price = 224,
     .wt = 1,
     .full_weight = 1,
     .light_radius = 5},
    {.kind = 0,
     .name = "Necklace",
     .type = category_jewellery,
     .symbol = 119,
     .price = 224,
     .wt = 1,
     .full_weight = 1,
     .light_radius = 5},
    {.kind = 12,
     .name = "Bracelet",
     .type = category_jewellery,
     .symbol = 119,
     .price = 200,
     .wt = 1,
     .full_weight = 1,
     .light_radius = 5},
    {.kind = 13,
     .name = "Anklet",
     .type = category_jewellery,
     .symbol = 119,
     .price = 176,
     .wt = 1,
     .full_weight = 1,
     .light_radius = 5},
    {.kind = 23, .name = "Wooden mug", .type = category_container, .symbol = 1, .full_weight = 1, .material = 1},
    {.kind = 24, .name = "Wooden mug", .type = category_container, .symbol = 1, .full_weight = 1, .material = 1},
    {.kind = 25,
     .name = "Wooden cup",
     .type = category_container,
     .esine = type_vessel,
     .symbol = 1,
     .price = 4,
     .wt = 0.25f,
     .full_weight = 2,
     .material = 1},
    {.kind = 26,
     .name = "Wooden bowl",
     .type = category_container,
     .esine = type_vessel,
     .symbol = 29,
     .price = 8,
     .wt = 0.5f,
     .full_weight = 4,
     .material = 1},
    {.kind = 10,
     .name = "Wooden tub",
     .type = category_container,
     .special = sub_container_water,
     .symbol = 29,
     .price = 24,
     .wt = 0.5f,
     .full_weight = 8,
     .light_radius = 4,
     .material = 1},
    // A food's blunt, edge and point bytes are its carbohydrate, fat and protein
    // in grams per 100 g: without them a food would count as an unknown meat.
    {.kind = 30,
     .name = "Egg",
     .type = category_food,
     .octype = 21,
     .symbol = 155,
     .price = 0.17f,
     .wt = 0.1f,
     .full_weight = 0.1f,
     .light_radius = 5,
     .blunt = 1,
     .edge = 10,
     .point = 13},
    {.kind = 41,
     .name = "Rye bread",
     .type = category_food,
     .octype = 14,
     .symbol = 148,
     .price = 0.25f,
     .wt = 2,
     .full_weight = 2,
     .light_radius = 5,
     .use_state = 2},
    {.kind = 42,
     .name = "Wheat bread",
     .type = category_food,
     .octype = 8,
     .symbol = 148,
     .price = 0.5f,
     .wt = 1.5f,
     .full_weight = 1.5f,
     .light_radius = 5,
     .blunt = 49,
     .edge = 3,
     .point = 9,
     .use_state = 2},
    {.kind = 46,
     .name = "Bag",
     .type = category_container,
     .esine = type_bag,
     .symbol = 118,
     .price = 24,
     .wt = 1,
     .full_weight = 12,
     .material = 32},
    {.kind = 47,
     .name = "Flat rye bread",
     .type = category_food,
     .octype = 14,
     .symbol = 148,
     .price = 0.25f,
     .wt = 0.4f,
     .full_weight = 0.4f,
     .light_radius = 5,
     .use_state = 2},
    {.kind = 73,
     .name = "Rope",
     .type = category_tool,
     .esine = type_rope,
     .special = sub_rope,
     .symbol = 90,
     .price = 8,
     .wt = 1,
     .full_weight = 1,
     .light_radius = 5,
     .material = 32},
    {.kind = 74,
     .name = "Cord",
     .type = category_tool,
     .esine = type_rope,
     .special = sub_rope,
     .symbol = 90,
     .price = 0.8f,
     .wt = 0.5f,
     .full_weight = 0.5f,
     .light_radius = 1,
     .material = 32},
    {.kind = 75,
     .name = "Leather rope",
     .type = category_tool,
     .esine = type_rope,
     .special = sub_rope,
     .symbol = 90,
     .price = 12,
     .wt = 1,
     .full_weight = 1,
     .light_radius = 5,
     .material = 4},
    {.kind = 81,
     .name = "Sauna scoop",
     .type = category_tool,
     .special = sub_scoop,
     .symbol = 91,
     .wt = 0.5f,
     .full_weight = 0.5f,
     .material = 1},
    {.kind = 90,
     .name = "Tallow Candle",
     .type = category_tool,
     .special = sub_light,
     .octype = 60,
     .symbol = 5,
     .wt = 0.1f,
     .full_weight = 0.1f,
     .light_radius = 1,
     .price_rule = kPriceThreeTimesWeight},
    {.kind = 91,
     .name = "Beeswax Candle",
     .type = category_tool,
     .special = sub_light,
     .octype = 90,
     .symbol = 5,
     .wt = 0.1f,
     .full_weight = 0.1f,
     .light_radius = 1,
     .price_rule = kPriceThreeTimesWeight},
    {.kind = 94,
     .name = "Torch",
     .type = category_tool,
     .special = sub_light,
     .octype = 150,
     .symbol = 126,
     .price = 0.48f,
     .wt = 1,
     .full_weight = 1,
     .light_radius = 3,
     .material = 1},
    {.kind = 96,
     .name = "Salt",
     .type = category_food,
     .esine = type_salt,
     .octype = 254,
     .wt = 4,
     .full_weight = 4,
     .price_rule = kPriceSaltPerLb},
    {.kind = 97,
     .name = "Pot",
     .type = category_container,
     .esine = type_pot,
     .special = sub_container_vessel,
     .symbol = 30,
     .price = 224,
     .wt = 1,
     .full_weight = 6,
     .light_radius = 3,
     .material = 2},
    {.kind = 98,
     .name = "Shovel",
     .type = category_tool,
     .esine = type_shovel_310,
     .symbol = 31,
     .price = 120,
     .wt = 4,
     .full_weight = 4,
     .light_radius = 3,
     .material = 2},
    {.kind = 99,
     .name = "Wooden shovel",
     .type = category_tool,
     .esine = type_wooden_shovel,
     .symbol = 32,
     .price = 8,
     .wt = 4,
     .full_weight = 4},
    {.kind = 100,
     .name = "Skis",
     .type = category_tool,
     .special = sub_skis,
     .symbol = 2,
     .price = 40,
     .wt = 12,
     .full_weight = 12,
     .light_radius = 3,
     .material = 1},
    {.kind = 101,
     .name = "Ski stick",
     .type = category_tool,
     .special = sub_ski_stick,
     .symbol = 47,
     .price = 0.8f,
     .wt = 3,
     .full_weight = 3,
     .light_radius = 3,
     .material = 1,
     .blunt = 2,
     .edge = 255,
     .point = 1},
    {.kind = 119,
     .name = "Bandage",
     .type = category_clothing,
     .symbol = 81,
     .wt = 1,
     .full_weight = 1,
     .light_radius = 3,
     .material = 32},
    {.kind = 200,
     .name = "Roundshield",
     .type = category_weapon,
     .symbol = 69,
     .price = 336,
     .wt = 6,
     .full_weight = 6,
     .light_radius = 13,
     .blunt = 2,
     .edge = 200,
     .point = 200,
     .skill = "SHIELD",
     .attack = 1,
     .defence = 6},
    {.kind = 201,
     .name = "Buckler",
     .type = category_weapon,
     .symbol = 158,
     .price = 240,
     .wt = 3,
     .full_weight = 3,
     .light_radius = 12,
     .blunt = 1,
     .edge = 200,
     .point = 200,
     .skill = "SHIELD"},
    {.kind = 202,
     .name = "Hunting Horn",
     .type = category_tool,
     .esine = type_hunting_horn,
     .special = sub_horn,
     .symbol = 4,
     .price = 8,
     .wt = 0.5f,
     .full_weight = 0.5f},
    {.kind = 204,
     .name = "Skin",
     .type = category_container,
     .special = sub_container_vessel,
     .symbol = 118,
     .price = 16,
     .full_weight = 5},
    {.kind = 221,
     .name = "Fishing rod",
     .type = category_tool,
     .special = sub_fishing_rod,
     .symbol = 47,
     .price = 4,
     .wt = 1,
     .full_weight = 1,
     .light_radius = 5,
     .material = 1},
    {.kind = 230,
     .name = "Loop snare",
     .type = category_tool,
     .esine = type_loop_snare,
     .special = sub_trap,
     .octype = 1,
     .symbol = 61,
     .price = 4,
     .wt = 0.5f,
     .full_weight = 0.5f,
     .material = 32},
    {.kind = 233,
     .name = "\"K\xE4p\xE4l\xE4lauta\"-Fox trap",
     .type = category_tool,
     .esine = type_fox_trap,
     .special = sub_trap,
     .octype = 4,
     .symbol = 60,
     .price = 8,
     .wt = 3,
     .full_weight = 3},
    {.kind = 239,
     .name = "Paddle",
     .type = category_tool,
     .special = sub_boat_gear,
     .symbol = 47,
     .price = 4,
     .wt = 3,
     .full_weight = 3,
     .prot1 = 1},
    {.kind = 240,
     .name = "Punt",
     .type = category_boat,
     .esine = type_punt,
     .special = sub_boat_gear,
     .symbol = 36,
     .price = 96,
     .wt = 30,
     .full_weight = 30},
    {.kind = 241,
     .name = "Sesta",
     .type = category_tool,
     .esine = type_sesta,
     .special = sub_boat_gear,
     .symbol = 47,
     .price = 0.16f,
     .wt = 3,
     .full_weight = 3},
    {.kind = 242,
     .name = "Raft",
     .type = category_boat,
     .esine = type_raft,
     .special = sub_boat_gear,
     .symbol = 37,
     .price = 32,
     .wt = 80,
     .full_weight = 80},
    {.kind = 294,
     .name = "Net",
     .type = category_tool,
     .special = sub_fishing_gear,
     .symbol = 35,
     .price = 144,
     .wt = 4,
     .full_weight = 4,
     .light_radius = 9,
     .blunt = 2,
     .skill = "NET"},
    {.kind = 315,
     .name = "Broad axe",
     .type = category_weapon,
     .esine = type_broad_axe,
     .symbol = 124,
     .price = 240,
     .wt = 8.5f,
     .full_weight = 8.5f,
     .light_radius = 10,
     .blunt = 5,
     .edge = 6,
     .point = 200,
     .skill = "AXE",
     .attack = 3,
     .defence = 1},
    {.kind = 316,
     .name = "Carving axe",
     .type = category_weapon,
     .esine = type_carving_axe,
     .symbol = 127,
     .price = 144,
     .wt = 4.5f,
     .full_weight = 4.5f,
     .light_radius = 10,
     .blunt = 3,
     .edge = 3,
     .point = 4,
     .skill = "AXE",
     .attack = 2,
     .defence = 2},
    {.kind = 317,
     .name = "Splitting axe",
     .type = category_weapon,
     .esine = type_splitting_axe,
     .symbol = 3,
     .price = 200,
     .wt = 6,
     .full_weight = 6,
     .light_radius = 10,
     .blunt = 5,
     .edge = 5,
     .point = 200,
     .skill = "AXE",
     .attack = 2,
     .defence = 1},
    {.kind = 318,
     .name = "Woodsman's axe",
     .type = category_weapon,
     .esine = type_woodsmans_axe,
     .symbol = 38,
     .price = 160,
     .wt = 6,
     .full_weight = 6,
     .light_radius = 10,
     .blunt = 4,
     .edge = 7,
     .point = 200,
     .skill = "AXE",
     .attack = 3,
     .defence = 1},
    {.kind = 329,
     .name = "Stone",
     .type = category_weapon,
     .esine = type_stone,
     .symbol = 49,
     .wt = 14,
     .full_weight = 14,
     .light_radius = 5,
     .blunt = 1,
     .edge = 200,
     .point = 200,
     .skill = "CLUB"},
    {.kind = 330,
     .name = "Rock",
     .type = category_weapon,
     .symbol = 50,
     .wt = 1,
     .full_weight = 1,
     .light_radius = 5,
     .blunt = 1,
     .skill = "CLUB"},
    {.kind = 331,
     .name = "Board",
     .type = category_timber,
     .esine = type_board,
     .symbol = 48,
     .price = 8,
     .wt = 20,
     .full_weight = 20,
     .light_radius = kRandomRadius},
    {.kind = 347,
     .name = "Firewood",
     .type = category_timber,
     .symbol = 92,
     .price = 0.08f,
     .wt = 1.5f,
     .full_weight = 1.5f,
     .light_radius = 5},
    {.kind = 348,
     .name = "Log",
     .type = category_timber,
     .special = sub_log,
     .symbol = 43,
     .price = 8,
     .wt = 400,
     .full_weight = 400,
     .light_radius = kRandomRadius},
    {.kind = 349,
     .name = "Block of wood",
     .type = category_timber,
     .special = sub_block_of_wood,
     .symbol = 44,
     .wt = 40,
     .full_weight = 40,
     .light_radius = kRandomRadius},
    {.kind = 350,
     .name = "Branch",
     .type = category_timber,
     .symbol = 45,
     .wt = 0.2f,
     .full_weight = 0.2f,
     .light_radius = kRandomRadius},
    {.kind = 351,
     .name = "Slender tree trunk",
     .type = category_timber,
     .special = sub_slender_trunk,
     .symbol = 53,
     .wt = 50,
     .full_weight = 50,
     .light_radius = kRandomRadius},
    {.kind = 352,
     .name = "Bark",
     .type = category_timber,
     .symbol = 45,
     .wt = 2.5f,
     .full_weight = 2.5f,
     .light_radius = kRandomRadius},
    {.kind = 353,
     .name = "Tree trunk",
     .type = category_timber,
     .special = sub_tree_trunk,
     .symbol = 41,
     .wt = 500,
     .full_weight = 500,
     .light_radius = kRandomRadius},
    {.kind = 354,
     .name = "Wooden stake",
     .type = category_timber,
     .esine = type_wooden_stake,
     .special = sub_wooden_stake,
     .symbol = 47,
     .wt = 2.2f,
     .full_weight = 2.2f,
     .light_radius = kRandomRadius},
    {.kind = 355,
     .name = "Spruce twig",
     .type = category_timber,
     .special = sub_twig,
     .symbol = 45,
     .wt = 0.2f,
     .full_weight = 0.2f,
     .light_radius = kRandomRadius},
    {.kind = 356,
     .name = "Stone-axe",
     .type = category_weapon,
     .esine = type_stone_axe,
     .symbol = 149,
     .price = 0.8f,
     .wt = 4,
     .full_weight = 4,
     .light_radius = 1,
     .blunt = 5,
     .edge = 2,
     .point = 200,
     .skill = "AXE",
     .attack = 2,
     .defence = 1},
};

// The check is on kind alone. Kinds 23 and 24 share the name "Wooden mug", and 0 and 11 share
// "Necklace", yet they pass.
static_assert(one_row_per_kind(kDirectKinds), "a kind set directly has one row");

// Attack takes the low four bits and defence the high four. The Roundshield's attack 1 and defence
// 6 give 1 | (6 << 4) = 0x61 = 97. A value above 15 loses its high bits, so 17 would become 1.
uint8_t pack_attack_defence(int attack, int defence) {
  return static_cast<uint8_t>((attack & 0x0F) | ((defence & 0x0F) << 4));
}

// Both setters write into the record's fixed arrays through copy_text, bounded by each field's
// size.
void set_name(const char* name) { copy_text(current_object.ocdescr, sizeof current_object.ocdescr, name); }

void set_skill(const char* skill) { copy_text(current_object.Skill, sizeof current_object.Skill, skill); }

// Builds one record in the shared current_object and saves it under the row's kind. clearing it
// first means no field from the previously built kind carries over, and each field the row omits
// starts cleared.
void define_direct_kind(const DirectKind& row) {
  clear_current_object();
  set_name(row.name);
  current_object.TYPE = row.type;
  current_object.ESINE = row.esine;
  current_object.SPECIAL = row.special;
  current_object.octype = row.octype;
  current_object.SYMBOL = row.symbol;
  current_object.WT = row.wt;
  current_object.full_weight = row.full_weight;
  current_object.Price = row.price;
  // The price rules run after Price is set, so they override the row's price. A candle of weight
  // 0.1 gets a price of 0.3. Salt keeps the Price of 0 from its row and gets a PricePerLbs of
  // three times the squirrel skin factor.
  if (row.price_rule == kPriceThreeTimesWeight) current_object.Price = row.wt * 3;
  if (row.price_rule == kPriceSaltPerLb) current_object.PricePerLbs = 3 * skin_value_factor("SQUIRREL");
  // Timber rows marked kRandomRadius get a fresh random_below(5) + 1 at each build, so two builds
  // can differ. Other rows are cast to a byte unchanged.
  current_object.light_radius =
      static_cast<uint8_t>(row.light_radius == kRandomRadius ? random_below(5) + 1 : row.light_radius);
  current_object.material_bits = row.material;
  current_object.blunt = row.blunt;
  current_object.edge = row.edge;
  current_object.point = row.point;
  // A null skill leaves the cleared Skill field as it is.
  if (row.skill) set_skill(row.skill);
  current_object.attack_defence = pack_attack_defence(row.attack, row.defence);
  current_object.use_state = row.use_state;
  current_object.Prot1 = row.prot1;
  // save_object comes after every field is set. A field assigned below this line would not reach
  // the saved record.
  save_object(row.kind);
}

// ---- Fish ---------------------------------------------------------------------------

struct FishKind {
  int kind;
  const char* name;
  float least_weight;
  int weight_draw;    // w = least weight + random_below(draw); 0 = a fixed weight
  float fixed_price;  // used when price_per_weight is 0
  // When nonzero, this is multiplied by the weight drawn for this build, so the price follows the
  // size of the fish.
  float price_per_weight;
  uint8_t carbohydrate, fat, protein;
};

// The columns are kind, name, least weight, weight draw, fixed price, price per weight, then the
// three nutrition bytes. Roach, Perch and Bream have no draw and a fixed price; the other fish
// draw a weight and are priced by it.
constexpr FishKind kFishKinds[] = {
    {212, "Pike", 3, 4, 0, 1.0f, 18, 1, 0},       {213, "Roach", 0.2f, 0, 0.05f, 0, 17, 5, 0},
    {214, "Perch", 0.5f, 0, 0.25f, 0, 17, 2, 0},  {215, "Bream", 0.5f, 0, 0.25f, 0, 17, 4, 0},
    {216, "Pike-perch", 2, 5, 0, 1.5f, 16, 1, 0}, {217, "Trout", 3, 3, 0, 1.5f, 19, 4, 0},
    {218, "Salmon", 2, 5, 0, 1.5f, 12, 9, 0},     {219, "Burbot", 2, 2, 0, 0.5f, 16, 1, 0},
    {220, "Lavaret", 2, 3, 0, 1.5f, 17, 3, 0},
};

// The weight is drawn first because the price may depend on it. For a Pike, a draw of 2 gives w =
// 3 + 2 = 5 and a price of 1.0 × 5 = 5. A Roach has no draw and no price per weight, so its w is
// 0.2 and its price 0.05. The nutrition bytes are written after define_food_kind, so they replace
// any values it set.
void define_fish_kind(const FishKind& row) {
  float w = row.least_weight;
  if (row.weight_draw > 0) w += static_cast<float>(random_below(row.weight_draw));
  float price = row.price_per_weight != 0 ? row.price_per_weight * w : row.fixed_price;
  define_food_kind(row.name, type_raw_fish, 121, 3, w, price);
  current_object.blunt = row.carbohydrate;
  current_object.edge = row.fat;
  current_object.point = row.protein;
  // PricePerLbs is worked out from the whole record. It must stay after the three nutrition
  // assignments, or the value would be computed from the wrong bytes.
  current_object.PricePerLbs = food_value(&current_object);
  save_object(row.kind);
}

// ---- Garments -----------------------------------------------------------------------

// Body locations as the wound rules number them.
constexpr uint32_t locations(std::initializer_list<int> parts) {
  // Each location number sets one bit. locations({0, 3}) gives 1 | 8 = 9. A number must stay below
  // 32 for the shift to be defined; the table uses 0..16.
  uint32_t bits = 0;
  for (int p : parts) bits |= 1u << p;
  return bits;
}

// Indexed by a garment's coverage class, numbered in the trailing comments. Only the low 24 bits
// reach the record, as three bytes, which covers locations 0..16.
constexpr uint32_t kCoverageClasses[28] = {
    locations({0, 3}),                                   // 0
    locations({4, 9, 10}),                               // 1
    locations({4, 5, 9, 10, 11, 12}),                    // 2
    locations({4, 5, 9, 10, 11, 12, 13}),                // 3
    locations({4, 9, 10, 11, 12, 13, 14}),               // 4
    locations({4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}),  // 5
    locations({12, 13, 14, 15}),                         // 6
    locations({0}),                                      // 7
    locations({16}),                                     // 8
    locations({15, 16}),                                 // 9
    locations({14, 15, 16}),                             // 10
    locations({8}),                                      // 11
    locations({9, 10}),                                  // 12
    locations({4}),                                      // 13
    locations({5}),                                      // 14
    locations({6}),                                      // 15
    locations({14}),                                     // 16
    locations({15}),                                     // 17
    locations({0, 3, 4}),                                // 18
    locations({4, 5, 9, 10, 11, 12, 13, 14}),            // 19
    locations({0, 2, 3}),                                // 20
    locations({7}),                                      // 21
    locations({4, 5, 6, 7, 9, 10, 11, 12}),              // 22
    locations({3}),                                      // 23
    locations({4, 5, 9, 10, 11, 12, 13}),                // 24
    locations({11, 12, 13, 14, 15, 16}),                 // 25
    locations({11, 12, 13, 14}),                         // 26
    locations({11, 12}),                                 // 27
};

// The six protection bytes of a garment by its material.
struct GarmentMaterial {
  // Each byte is copied unchanged into the record field of the same name.
  uint8_t blunt, edge, point, tear, squeeze, warmth;
};
// Indexed by GarmentRow.material. Each row in kGarments uses a material between 0 and 7, so the
// index stays within the table.
constexpr GarmentMaterial kGarmentMaterials[8] = {
    {0, 2, 1, 2, 0, 3},   // 0 linen and nettle
    {1, 3, 3, 3, 1, 2},   // 1 leather
    {2, 2, 1, 2, 1, 4},   // 2 wool
    {5, 3, 2, 3, 2, 5},   // 3 fur
    {1, 2, 2, 3, 2, 1},   // 4 birch-bark
    {3, 5, 3, 4, 2, 2},   // 5 ring armour
    {3, 8, 5, 7, 2, 2},   // 6 mail
    {7, 10, 8, 9, 6, 3},  // 7 iron plate
};

// The value stored in a garment's SYMBOL. The Leather belt uses kBeltGlyph; the other rows use the
// cloak, body, head, leg or hand glyph.
enum GarmentGlyph : uint8_t {
  kCloakGlyph = 80,
  kBodyGlyph = 81,
  kHeadGlyph = 82,
  kLegGlyph = 83,
  kHandGlyph = 84,
  kBeltGlyph = 90,
};

struct GarmentRow {
  int kind;
  const char* name;
  uint8_t glyph;
  // Kept as a double so the fur rows can be written as fractions of kFurBase. Fur cap is 1 lb, Fur
  // leggings 3.5, Fur footwear 2.8 and Fur cloak 14. It is narrowed to float when stored.
  double weight;  // lb
  int16_t value;
  // Indexes kCoverageClasses through coverage_class_bytes; the rows use classes within 0..27.
  uint8_t coverage;
  uint8_t material;
};

// The fur garments are weighed from one base weight.
constexpr double kFurBase = 7.0;

// kind, name, glyph, weight (lb), value, coverage class, material
constexpr GarmentRow kGarments[] = {
    {120, "Linen undershirt", kBodyGlyph, 2.5, 80, 22, 0},
    {121, "Woollen undershirt", kBodyGlyph, 3, 96, 22, 2},
    {122, "Linen undergarment", kBodyGlyph, 1, 32, 24, 0},
    {123, "Woollen undergarment", kBodyGlyph, 1.5, 40, 24, 2},
    {124, "Linen shirt", kBodyGlyph, 2, 64, 2, 0},
    {125, "Nettle shirt", kBodyGlyph, 2, 48, 2, 0},
    {126, "Woollen shirt", kBodyGlyph, 3, 80, 2, 2},
    {127, "Linen tunic", kBodyGlyph, 3, 96, 3, 0},
    {128, "Nettle tunic", kBodyGlyph, 3, 72, 3, 0},
    {129, "Woollen tunic", kBodyGlyph, 4, 112, 3, 2},
    {130, "Woollen overcoat", kBodyGlyph, 6, 160, 22, 2},
    {131, "Woollen dress", kBodyGlyph, 5, 128, 3, 2},
    {132, "Linen dress", kBodyGlyph, 4, 112, 3, 0},
    {133, "Linen trousers", kLegGlyph, 2, 56, 25, 0},
    {134, "Nettle trousers", kLegGlyph, 2, 40, 25, 0},
    {135, "Woollen trousers", kLegGlyph, 3, 72, 25, 2},
    {136, "Woollen leggings", kLegGlyph, 1.5, 32, 6, 2},
    {137, "Nettle apron", kBodyGlyph, 1, 16, 26, 0},
    {138, "Linen apron", kBodyGlyph, 1, 24, 26, 0},
    {139, "Woollen apron", kBodyGlyph, 1.5, 32, 26, 2},
    {140, "Linen footrags", kLegGlyph, 0.2, 8, 8, 0},
    {141, "Woollen socks", kLegGlyph, 0.3, 16, 8, 2},
    {142, "Woollen footrags", kLegGlyph, 0.3, 12, 8, 2},
    {143, "Linen veil", kHeadGlyph, 0.2, 16, 0, 0},
    {144, "Woollen veil", kHeadGlyph, 0.3, 16, 0, 2},
    {145, "Linen cowl", kHeadGlyph, 0.5, 16, 0, 0},
    {146, "Woollen cowl", kHeadGlyph, 0.8, 24, 0, 2},
    {147, "Nettle cowl", kHeadGlyph, 0.5, 12, 0, 0},
    {148, "Nettle cloak", kCloakGlyph, 5, 40, 4, 0},
    {149, "Woollen cloak", kCloakGlyph, 7, 56, 4, 2},
    {150, "Woollen mittens", kHandGlyph, 0.5, 16, 11, 2},
    {151, "Leather cap", kHeadGlyph, 0.5, 24, 7, 1},
    {152, "Leather belt", kBeltGlyph, 0.5, 16, 27, 1},
    {153, "Leather shirt", kBodyGlyph, 6, 160, 2, 1},
    {154, "Leather leggings", kLegGlyph, 4, 96, 6, 1},
    {155, "Leather shoes", kLegGlyph, 2, 40, 8, 1},
    {156, "Laced leather shoes", kLegGlyph, 2.5, 56, 9, 1},
    {157, "Fur cap", kHeadGlyph, kFurBase / 7, 48, 7, 3},
    {158, "Fur shirt", kBodyGlyph, kFurBase, 240, 22, 3},
    {159, "Fur mittens", kHandGlyph, kFurBase / 7, 40, 11, 3},
    {160, "Fur leggings", kLegGlyph, kFurBase / 2, 120, 6, 3},
    {161, "Fur hood", kHeadGlyph, kFurBase / 6.5, 64, 20, 3},
    {162, "Fur footwear", kLegGlyph, kFurBase / 2.5, 80, 9, 3},
    {163, "Fur cloak", kCloakGlyph, 2 * kFurBase, 320, 4, 3},
    {164, "Birch-bark necklace", kHeadGlyph, 0.1, 4, 23, 4},
    {165, "Birch-bark shoes", kLegGlyph, 1, 8, 8, 4},
    {166, "Birch-bark cap", kHeadGlyph, 0.5, 4, 7, 4},
    {167, "Ring Halfhelm", kHeadGlyph, 3, 320, 7, 5},
    {168, "Short Ring Cowl", kHeadGlyph, 3, 240, 0, 5},
    {169, "Long Ring Cowl", kHeadGlyph, 5, 400, 18, 5},
    {170, "Ring Shirt", kBodyGlyph, 15, 1200, 2, 5},
    {171, "Short Ring Hauberk", kBodyGlyph, 20, 1600, 3, 5},
    {172, "Long Ring Hauberk", kBodyGlyph, 25, 2000, 19, 5},
    {173, "Ring Leggings", kLegGlyph, 8, 640, 6, 5},
    {174, "Ring Gauntlets", kHandGlyph, 2, 240, 11, 5},
    {175, "Short Mail Cowl", kHeadGlyph, 4, 480, 0, 6},
    {176, "Long Mail Cowl", kHeadGlyph, 6, 720, 18, 6},
    {177, "Mail Habergeon", kBodyGlyph, 18, 2400, 2, 6},
    {178, "Short Mail Hauberk", kBodyGlyph, 24, 3000, 3, 6},
    {179, "Long Mail Hauberk", kBodyGlyph, 30, 3600, 19, 6},
    {180, "Mail Leggings", kLegGlyph, 10, 1200, 6, 6},
    {181, "Mail Mittens", kHandGlyph, 2, 360, 11, 6},
    {182, "Iron Halfhelm", kHeadGlyph, 4, 480, 7, 7},
    {183, "Iron Great Helm", kHeadGlyph, 7, 960, 20, 7},
    {184, "Iron Breastplate", kBodyGlyph, 15, 2000, 12, 7},
    {185, "Iron Cuirass", kBodyGlyph, 25, 3200, 12, 7},
    {186, "Iron Rerebraces", kBodyGlyph, 4, 600, 14, 7},
    {187, "Iron Coudes", kBodyGlyph, 2, 320, 15, 7},
    {188, "Iron Vambraces", kBodyGlyph, 3, 480, 21, 7},
    {189, "Iron Kneecops", kLegGlyph, 2, 320, 16, 7},
    {190, "Iron Greaves", kLegGlyph, 9, 1200, 17, 7},
};

static_assert(one_row_per_kind(kGarments), "a garment kind has one row");

// Value, weight and glyph come from the row, Prot1..Prot3 from the coverage class and six
// protection bytes from the material. light_radius is 3 for each garment. Fur leggings, class 6 =
// locations 12..15 with material 3, get Prot1 0, Prot2 0xF0 = 240, Prot3 0, then blunt 5, edge 3,
// point 2, tear 3, squeeze 2 and warmth 5.
void define_garment_kind(const GarmentRow& row) {
  clear_current_object();
  current_object.TYPE = category_clothing;
  set_name(row.name);
  current_object.SYMBOL = row.glyph;
  current_object.Price = row.value;
  current_object.WT = static_cast<float>(row.weight);
  // full_weight equals WT for each garment, read back from the float so both hold the same
  // narrowed value.
  current_object.full_weight = current_object.WT;
  CoverageClass cover = coverage_class_bytes(row.coverage);
  current_object.Prot1 = cover.prot1;
  current_object.Prot2 = cover.prot2;
  current_object.Prot3 = cover.prot3;
  current_object.light_radius = 3;
  const GarmentMaterial& m = kGarmentMaterials[row.material];
  current_object.blunt = m.blunt;
  current_object.edge = m.edge;
  current_object.point = m.point;
  current_object.tear = m.tear;
  current_object.squeeze = m.squeeze;
  current_object.warmth = m.warmth;
  save_object(row.kind);
}

// ---- Weapons ------------------------------------------------------------------------

struct WeaponRow {
  int kind;
  // These defaults make a kind without a row read as an unnamed weapon with zero value, weight and
  // damage bytes.
  const char* name = "";
  uint8_t attack = 0, defence = 0;
  float value = 0;
  // Whole pounds, converted to float when the record's WT is set.
  int weight = 0;  // whole lb
  uint8_t blunt = 0, edge = 0, point = 0;
};

// Rows are found by linear search, so their order doesn't matter. The kinds 260, 264, 266 and 271
// lie inside family ranges but have no row here.
constexpr WeaponRow kWeapons[] = {
    // daggers and knives
    {.kind = 250, .name = "Dagger", .attack = 1, .defence = 1, .value = 160, .weight = 1, .edge = 2, .point = 4},
    {.kind = 251, .name = "Knife", .attack = 1, .value = 40, .weight = 1, .edge = 2, .point = 3},
    {.kind = 252, .name = "Throwing knife", .value = 120, .weight = 1, .edge = 200, .point = 3},
    {.kind = 253, .name = "Small knife", .value = 24, .weight = 1, .edge = 1, .point = 2},
    {.kind = 254, .name = "Broad knife", .attack = 1, .value = 64, .weight = 1, .edge = 3, .point = 2},
    {.kind = 255, .name = "Hunting knife", .attack = 1, .defence = 1, .value = 80, .weight = 1, .edge = 3, .point = 3},
    {.kind = 256, .name = "Fisher's knife", .value = 32, .weight = 1, .edge = 2, .point = 2},
    {.kind = 257,
     .name = "Kaumolais knife",
     .attack = 1,
     .defence = 1,
     .value = 96,
     .weight = 1,
     .edge = 3,
     .point = 3},
    {.kind = 258, .name = "Northern knife", .attack = 1, .defence = 1, .value = 88, .weight = 1, .edge = 3, .point = 3},
    {.kind = 259,
     .name = "Skramasaksi",
     .attack = 2,
     .defence = 1,
     .value = 240,
     .weight = 2,
     .blunt = 1,
     .edge = 4,
     .point = 3},
    // swords
    {.kind = 261,
     .name = "Shortsword",
     .attack = 2,
     .defence = 2,
     .value = 400,
     .weight = 3,
     .blunt = 1,
     .edge = 5,
     .point = 4},
    {.kind = 262,
     .name = "Scimitar",
     .attack = 3,
     .defence = 1,
     .value = 560,
     .weight = 4,
     .blunt = 1,
     .edge = 6,
     .point = 2},
    {.kind = 263,
     .name = "Broadsword",
     .attack = 3,
     .defence = 2,
     .value = 720,
     .weight = 5,
     .blunt = 2,
     .edge = 6,
     .point = 3},
    {.kind = 265,
     .name = "Rozadevil\xE4is Scimitar",
     .attack = 3,
     .defence = 2,
     .value = 800,
     .weight = 4,
     .blunt = 1,
     .edge = 7,
     .point = 3},
    {.kind = 267,
     .name = "Bastard Sword",
     .attack = 4,
     .defence = 2,
     .value = 1000,
     .weight = 6,
     .blunt = 3,
     .edge = 7,
     .point = 4},
    {.kind = 268,
     .name = "Battlesword",
     .attack = 5,
     .defence = 2,
     .value = 1400,
     .weight = 8,
     .blunt = 5,
     .edge = 8,
     .point = 4},
    // clubs
    {.kind = 269,
     .name = "Club",
     .attack = 3,
     .defence = 1,
     .value = 2,
     .weight = 3,
     .blunt = 3,
     .edge = 200,
     .point = 200},
    {.kind = 270,
     .name = "Mace",
     .attack = 3,
     .defence = 1,
     .value = 240,
     .weight = 5,
     .blunt = 6,
     .edge = 200,
     .point = 200},
    {.kind = 272, .name = "Maul", .attack = 4, .value = 120, .weight = 10, .blunt = 8, .edge = 200, .point = 200},
    // axes
    {.kind = 273, .name = "Sickle", .attack = 1, .value = 40, .weight = 2, .blunt = 200, .edge = 3, .point = 2},
    {.kind = 274, .name = "Throwing axe", .attack = 2, .value = 96, .weight = 2, .blunt = 2, .edge = 5, .point = 200},
    {.kind = 275,
     .name = "Handaxe",
     .attack = 2,
     .defence = 1,
     .value = 80,
     .weight = 3,
     .blunt = 3,
     .edge = 5,
     .point = 200},
    {.kind = 276,
     .name = "Handaxe",
     .attack = 2,
     .defence = 1,
     .value = 80,
     .weight = 3,
     .blunt = 3,
     .edge = 5,
     .point = 200},
    {.kind = 277,
     .name = "Warhammer",
     .attack = 3,
     .defence = 1,
     .value = 320,
     .weight = 5,
     .blunt = 6,
     .edge = 200,
     .point = 4},
    {.kind = 278,
     .name = "Battleaxe",
     .attack = 4,
     .defence = 2,
     .value = 640,
     .weight = 6,
     .blunt = 6,
     .edge = 9,
     .point = 6},
    // flails
    {.kind = 279, .name = "Small flail", .attack = 2, .value = 80, .weight = 3, .blunt = 4, .edge = 200, .point = 200},
    {.kind = 280, .name = "Grainflail", .attack = 1, .value = 16, .weight = 4, .blunt = 3, .edge = 200, .point = 200},
    {.kind = 281,
     .name = "Ball & chain",
     .attack = 3,
     .value = 360,
     .weight = 7,
     .blunt = 7,
     .edge = 200,
     .point = 200},
    {.kind = 282, .name = "Warflail", .attack = 4, .value = 480, .weight = 8, .blunt = 7, .edge = 200, .point = 3},
    // spears
    {.kind = 283,
     .name = "Javelin",
     .attack = 2,
     .defence = 1,
     .value = 48,
     .weight = 3,
     .blunt = 1,
     .edge = 200,
     .point = 5},
    {.kind = 284,
     .name = "Staff",
     .attack = 2,
     .defence = 3,
     .value = 4,
     .weight = 4,
     .blunt = 3,
     .edge = 200,
     .point = 200},
    {.kind = 285,
     .name = "Spear",
     .attack = 3,
     .defence = 2,
     .value = 344,
     .weight = 5,
     .blunt = 4,
     .edge = 200,
     .point = 7},
    {.kind = 286,
     .name = "Kaumolais spear",
     .attack = 3,
     .defence = 2,
     .value = 400,
     .weight = 5,
     .blunt = 4,
     .edge = 2,
     .point = 7},
    {.kind = 287,
     .name = "Trident",
     .attack = 3,
     .defence = 2,
     .value = 240,
     .weight = 6,
     .blunt = 3,
     .edge = 200,
     .point = 6},
    {.kind = 288,
     .name = "Small trident",
     .attack = 2,
     .defence = 1,
     .value = 120,
     .weight = 4,
     .blunt = 2,
     .edge = 200,
     .point = 5},
    {.kind = 289,
     .name = "Wide trident",
     .attack = 3,
     .defence = 2,
     .value = 280,
     .weight = 7,
     .blunt = 3,
     .edge = 200,
     .point = 6},
    {.kind = 290,
     .name = "Hard staff",
     .attack = 3,
     .defence = 3,
     .value = 12,
     .weight = 5,
     .blunt = 4,
     .edge = 200,
     .point = 200},
    {.kind = 291,
     .name = "Northern spear",
     .attack = 3,
     .defence = 2,
     .value = 360,
     .weight = 5,
     .blunt = 4,
     .edge = 3,
     .point = 7},
    {.kind = 292,
     .name = "Ango",
     .attack = 3,
     .defence = 1,
     .value = 480,
     .weight = 6,
     .blunt = 3,
     .edge = 200,
     .point = 8},
    {.kind = 293,
     .name = "Light spear",
     .attack = 2,
     .defence = 2,
     .value = 160,
     .weight = 4,
     .blunt = 3,
     .edge = 200,
     .point = 6},
    // the net is kind 294, defined with the kinds set directly
    // bows and crossbows
    {.kind = 295, .name = "Shortbow", .value = 40, .weight = 2, .blunt = 200, .edge = 200, .point = 6},
    {.kind = 296, .name = "Longbow", .value = 80, .weight = 4, .blunt = 200, .edge = 200, .point = 8},
    {.kind = 297, .name = "Crossbow", .value = 280, .weight = 8, .blunt = 200, .edge = 200, .point = 8},
    {.kind = 298, .name = "Heavy Crossbow", .value = 400, .weight = 10, .blunt = 200, .edge = 200, .point = 9},
    {.kind = 299, .name = "Juniper bow", .value = 56, .weight = 3, .blunt = 200, .edge = 200, .point = 7},
    {.kind = 300, .name = "Northern bow", .value = 72, .weight = 3, .blunt = 200, .edge = 200, .point = 7},
    {.kind = 301, .name = "Hunting bow", .value = 48, .weight = 3, .blunt = 200, .edge = 200, .point = 6},
};

static_assert(one_row_per_kind(kWeapons), "a weapon kind has one row");

// A kind of a family's range without a row of its own is a weapon without a name.
WeaponRow weapon_row(int kind) {
  // A linear search over the rows; one_row_per_kind guarantees at most one match.
  for (const WeaponRow& row : kWeapons)
    if (row.kind == kind) return row;
  // Used for the four gap kinds 260, 264, 266 and 271. Those records are still saved, with the
  // family's symbol and skill.
  return WeaponRow{.kind = kind};
}

enum WeaponFamily : uint8_t { kDaggers, kSwords, kClubs, kAxes, kFlails, kSpears, kBows };

struct WeaponFamilyRow {
  // Both ends are inclusive. define_built_in_kinds defines every kind in between, whether kWeapons
  // has a row for it or not.
  int first_kind, last_kind;
  WeaponFamily family;
  uint8_t symbol;
  const char* skill;
};

// Kind 294 falls between the spear and bow ranges, so no family defines it and the direct table's
// Net row stands alone.
constexpr WeaponFamilyRow kWeaponFamilies[] = {
    {250, 259, kDaggers, 70, "DAGGER"}, {260, 268, kSwords, 125, "SWORD"}, {269, 272, kClubs, 126, "CLUB"},
    {273, 278, kAxes, 149, "AXE"},      {279, 282, kFlails, 94, "FLAIL"},  {283, 293, kSpears, 95, "SPEAR"},
    {295, 301, kBows, 146, "BOW"},
};

// The knives that crafting asks for by type code.
struct KnifeCode {
  // Compared exactly with the uppercased weapon name, so "Fisher's knife", "Knife" and "Dagger"
  // match no entry.
  const char* upper_name;
  int esine;
};
// The Hunting and the Kaumolais knife both get type_hunting_knife, so crafting that asks for that
// code accepts either.
constexpr KnifeCode kKnifeCodes[] = {
    {"SMALL KNIFE", type_small_knife},       {"BROAD KNIFE", type_broad_knife},
    {"HUNTING KNIFE", type_hunting_knife},   {"KAUMOLAIS KNIFE", type_hunting_knife},
    {"NORTHERN KNIFE", type_northern_knife},
};

// Runs after define_weapon_kind has set the family's symbol and skill, so anything set here wins.
// Most tests use the uppercased copy. Handaxe and Northern spear are compared with the exact name,
// though, and the crossbow test looks for "ross" in the original name, so renaming those rows
// changes their codes.
void apply_family_rules(WeaponFamily family, const char* name) {
  char upper[64];
  // copy_text returns the destination, which upper_in_place then uppercases. The copy is bounded
  // at 64 bytes.
  upper_in_place(copy_text(upper, sizeof upper, name));
  switch (family) {
    case kDaggers:
      // Among the daggers only "Throwing knife" contains THROWING and gets 2.
      if (std::strstr(upper, "THROWING")) current_object.Prot3 = 2;
      for (const KnifeCode& k : kKnifeCodes)
        if (std::strcmp(upper, k.upper_name) == 0) current_object.ESINE = k.esine;
      break;
    case kAxes:
      if (std::strstr(upper, "THROWING")) current_object.Prot3 = 3;
      // Both Handaxe rows, kinds 275 and 276, get type_handaxe.
      if (std::strcmp(name, "Handaxe") == 0) current_object.ESINE = type_handaxe;
      break;
    case kFlails:
      // Every flail, including the Grainflail, gets the same type code.
      current_object.ESINE = type_flail;
      break;
    case kSpears:
      current_object.SPECIAL = sub_spear;
      // Javelin gets 1 and every other spear gets 4. SPECIAL marks each kind in the range as a
      // spear.
      current_object.Prot3 = std::strstr(upper, "JAVELIN") ? 1 : 4;
      if (std::strcmp(name, "Northern spear") == 0) {
        current_object.ESINE = type_northern_spear;
        // Replaces the spear family's symbol 95 for this one kind.
        current_object.SYMBOL = 96;
      }
      break;
    case kBows:
      current_object.SPECIAL = sub_missile_launcher;
      // Clears the attack and defence packed earlier; each bow row leaves them at 0 anyway.
      current_object.attack_defence = 0;
      if (std::strstr(name, "ross")) {
        // "Crossbow" and "Heavy Crossbow" both contain "ross" and so take this branch, replacing
        // the family's BOW skill.
        set_skill("CROSSBOW");
        current_object.Prot3 = 8;
      } else {
        // Shortbow gets 6 and Longbow 7. The Juniper, Northern and Hunting bows get 5. SHORT is
        // tested first, so a name holding both words would get 6.
        current_object.Prot3 = std::strstr(upper, "SHORT") ? 6 : std::strstr(upper, "LONG") ? 7 : 5;
      }
      // Replaces the default of 10 given to every weapon.
      current_object.light_radius = 9;
      break;
    case kSwords:
    case kClubs:
      break;
  }
}

// The record is built in a fixed order: the row's fields, the family's symbol and skill, then the
// family rules, which may override both. It is saved last under the kind, which may have no row of
// its own.
void define_weapon_kind(const WeaponFamilyRow& family, int kind) {
  const WeaponRow row = weapon_row(kind);
  clear_current_object();
  current_object.TYPE = category_weapon;
  set_name(row.name);
  current_object.Price = row.value;
  current_object.WT = static_cast<float>(row.weight);
  current_object.full_weight = current_object.WT;
  current_object.light_radius = 10;
  current_object.blunt = row.blunt;
  current_object.edge = row.edge;
  current_object.point = row.point;
  current_object.attack_defence = pack_attack_defence(row.attack, row.defence);
  current_object.SYMBOL = family.symbol;
  set_skill(family.skill);
  apply_family_rules(family.family, row.name);
  save_object(kind);
}

// ---- Arrows -------------------------------------------------------------------------

constexpr int kFirstArrowKind = 302, kLastArrowKind = 310;

// The nine kinds 302..310 get identical records. The price is half the squirrel skin factor at the
// time of the build, so it follows that factor.
void define_arrow_kind(int kind) {
  clear_current_object();
  current_object.TYPE = category_weapon;
  set_name("Arrow");
  current_object.SPECIAL = sub_missile;
  current_object.SYMBOL = 147;
  current_object.Price = skin_value_factor("SQUIRREL") / 2;
  current_object.WT = 0.1f;
  current_object.full_weight = 0.1f;
  current_object.light_radius = 9;
  current_object.point = 8;
  set_skill("BOW");
  save_object(kind);
}

}  // namespace

// Splits the class's location bits into three bytes: bits 0..7 go to Prot1, 8..15 to Prot2 and
// 16..23 to Prot3. Class 25, locations 11..16, gives Prot1 0, Prot2 0xF8 = 248 and Prot3 1. A
// class outside 0..27 gives three zero bytes.
CoverageClass coverage_class_bytes(int coverage_class) {
  if (coverage_class < 0 || coverage_class >= static_cast<int>(std::size(kCoverageClasses))) return {0, 0, 0};
  uint32_t bits = kCoverageClasses[coverage_class];
  return {static_cast<uint8_t>(bits & 0xFF), static_cast<uint8_t>((bits >> 8) & 0xFF),
          static_cast<uint8_t>((bits >> 16) & 0xFF)};
}

// Runs the tables in order: kinds set directly, fish, garments, each weapon family's full range,
// then arrows. The kind numbers of these tables don't overlap. Fish weights and timber radii are
// drawn anew on each call, so two builds can produce different catalogues.
void define_built_in_kinds() {
  for (const DirectKind& row : kDirectKinds) define_direct_kind(row);
  for (const FishKind& row : kFishKinds) define_fish_kind(row);
  for (const GarmentRow& row : kGarments) define_garment_kind(row);
  for (const WeaponFamilyRow& family : kWeaponFamilies)
    for (int kind = family.first_kind; kind <= family.last_kind; ++kind) define_weapon_kind(family, kind);
  for (int kind = kFirstArrowKind; kind <= kLastArrowKind; ++kind) define_arrow_kind(kind);
}
