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

// ---- Kinds set directly --------------------------------------------------------------

enum PriceRule : uint8_t {
    kPriceAsGiven,
    kPriceThreeTimesWeight,  // candles
    kPriceSaltPerLb,         // salt is priced per lb, from the value of a squirrel skin
};
constexpr int kRandomRadius = -1;  // timber: 1..5 drawn at each build

struct DirectKind {
    int kind;
    const char* name;
    uint8_t type;
    int esine;
    uint8_t special, octype, symbol;
    float price, wt, full_weight;
    int light_radius;
    int material;
    uint8_t blunt = 0, edge = 0, point = 0;
    const char* skill = nullptr;
    uint8_t attack = 0, defence = 0;
    int16_t use_state = 0;
    uint8_t prot1 = 0;
    PriceRule price_rule = kPriceAsGiven;
};

// kind, name, TYPE, ESINE, SPECIAL, octype, SYMBOL, Price, WT, full_weight, light radius,
// material, then blunt/edge/point, Skill, attack/defence, use_state, Prot1, price rule.
constexpr DirectKind kDirectKinds[] = {
    {11, "Necklace", 10, 0, 0, 0, 119, 224, 1, 1, 5, 0},
    {0, "Necklace", 10, 0, 0, 0, 119, 224, 1, 1, 5, 0},
    {12, "Bracelet", 10, 0, 0, 0, 119, 200, 1, 1, 5, 0},
    {13, "Anklet", 10, 0, 0, 0, 119, 176, 1, 1, 5, 0},
    {23, "Wooden mug", 3, 0, 0, 0, 1, 0, 0, 1, 0, 1},
    {24, "Wooden mug", 3, 0, 0, 0, 1, 0, 0, 1, 0, 1},
    {25, "Wooden cup", 3, 351, 0, 0, 1, 4, 0.25f, 2, 0, 1},
    {26, "Wooden bowl", 3, 351, 0, 0, 29, 8, 0.5f, 4, 0, 1},
    {10, "Wooden tub", 3, 0, 99, 0, 29, 24, 0.5f, 8, 4, 1},
    {30, "Egg", 7, 0, 0, 21, 155, 0.17f, 0.1f, 0.1f, 5, 0},
    {41, "Rye bread", 7, 0, 0, 14, 148, 0.25f, 2, 2, 5, 0, 0, 0, 0, nullptr, 0, 0, 2},
    {42, "Wheat bread", 7, 0, 0, 8, 148, 0.5f, 1.5f, 1.5f, 5, 0, 0, 0, 0, nullptr, 0, 0, 2},
    {46, "Bag", 3, 350, 0, 0, 118, 24, 1, 12, 0, 32},
    {47, "Flat rye bread", 7, 0, 0, 14, 148, 0.25f, 0.4f, 0.4f, 5, 0, 0, 0, 0, nullptr, 0, 0, 2},
    {73, "Rope", 6, 330, 9, 0, 90, 8, 1, 1, 5, 32},
    {74, "Cord", 6, 330, 9, 0, 90, 0.8f, 0.5f, 0.5f, 1, 32},
    {75, "Leather rope", 6, 330, 9, 0, 90, 12, 1, 1, 5, 4},
    {81, "Sauna scoop", 6, 0, 7, 0, 91, 0, 0.5f, 0.5f, 0, 1},
    {90, "Tallow Candle", 6, 0, 14, 60, 5, 0, 0.1f, 0.1f, 1, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, kPriceThreeTimesWeight},
    {91, "Beeswax Candle", 6, 0, 14, 90, 5, 0, 0.1f, 0.1f, 1, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, kPriceThreeTimesWeight},
    {94, "Torch", 6, 0, 14, 150, 126, 0.48f, 1, 1, 3, 1},
    {96, "Salt", 7, 57, 0, 254, 0, 0, 4, 4, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 0, kPriceSaltPerLb},
    {97, "Pot", 3, 331, 100, 0, 30, 224, 1, 6, 3, 2},
    {98, "Shovel", 6, 310, 0, 0, 31, 120, 4, 4, 3, 2},
    {99, "Wooden shovel", 6, 311, 0, 0, 32, 8, 4, 4, 0, 0},
    {100, "Skis", 6, 0, 40, 0, 2, 40, 12, 12, 3, 1},
    {101, "Ski stick", 6, 0, 41, 0, 47, 0.8f, 3, 3, 3, 1, 2, 255, 1},
    {119, "Bandage", 2, 0, 0, 0, 81, 0, 1, 1, 3, 32},
    {200, "Roundshield", 1, 0, 0, 0, 69, 336, 6, 6, 13, 0, 2, 200, 200, "SHIELD", 1, 6},
    {201, "Buckler", 1, 0, 0, 0, 158, 240, 3, 3, 12, 0, 1, 200, 200, "SHIELD"},
    {202, "Hunting Horn", 6, 601, 10, 0, 4, 8, 0.5f, 0.5f, 0, 0},
    {204, "Skin", 3, 0, 100, 0, 118, 16, 0, 5, 0, 0},
    {221, "Fishing rod", 6, 0, 2, 0, 47, 4, 1, 1, 5, 1},
    {230, "Loop snare", 6, 801, 12, 1, 61, 4, 0.5f, 0.5f, 0, 32},
    {233, "\"K\xE4p\xE4l\xE4lauta\"-Fox trap", 6, 800, 12, 4, 60, 8, 3, 3, 0, 0},
    {239, "Paddle", 6, 0, 13, 0, 47, 4, 3, 3, 0, 0, 0, 0, 0, nullptr, 0, 0, 0, 1},
    {240, "Punt", 9, 820, 13, 0, 36, 96, 30, 30, 0, 0},
    {241, "Sesta", 6, 210, 13, 0, 47, 0.16f, 3, 3, 0, 0},
    {242, "Raft", 9, 821, 13, 0, 37, 32, 80, 80, 0, 0},
    {294, "Net", 6, 0, 1, 0, 35, 144, 4, 4, 9, 0, 2, 0, 0, "NET"},
    {315, "Broad axe", 1, 100, 0, 0, 124, 240, 8.5f, 8.5f, 10, 0, 5, 6, 200, "AXE", 3, 1},
    {316, "Carving axe", 1, 101, 0, 0, 127, 144, 4.5f, 4.5f, 10, 0, 3, 3, 4, "AXE", 2, 2},
    {317, "Splitting axe", 1, 104, 0, 0, 3, 200, 6, 6, 10, 0, 5, 5, 200, "AXE", 2, 1},
    {318, "Woodsman's axe", 1, 102, 0, 0, 38, 160, 6, 6, 10, 0, 4, 7, 200, "AXE", 3, 1},
    {329, "Stone", 1, 300, 0, 0, 49, 0, 14, 14, 5, 0, 1, 200, 200, "CLUB"},
    {330, "Rock", 1, 0, 0, 0, 50, 0, 1, 1, 5, 0, 1, 0, 0, "CLUB"},
    {331, "Board", 8, 403, 0, 0, 48, 8, 20, 20, kRandomRadius, 0},
    {347, "Firewood", 8, 0, 0, 0, 92, 0.08f, 1.5f, 1.5f, 5, 0},
    {348, "Log", 8, 0, 21, 0, 43, 8, 400, 400, kRandomRadius, 0},
    {349, "Block of wood", 8, 0, 22, 0, 44, 0, 40, 40, kRandomRadius, 0},
    {350, "Branch", 8, 0, 0, 0, 45, 0, 0.2f, 0.2f, kRandomRadius, 0},
    {351, "Slender tree trunk", 8, 0, 24, 0, 53, 0, 50, 50, kRandomRadius, 0},
    {352, "Bark", 8, 0, 0, 0, 45, 0, 2.5f, 2.5f, kRandomRadius, 0},
    {353, "Tree trunk", 8, 0, 20, 0, 41, 0, 500, 500, kRandomRadius, 0},
    {354, "Wooden stake", 8, 404, 23, 0, 47, 0, 2.2f, 2.2f, kRandomRadius, 0},
    {355, "Spruce twig", 8, 0, 26, 0, 45, 0, 0.2f, 0.2f, kRandomRadius, 0},
    {356, "Stone-axe", 1, 103, 0, 0, 149, 0.8f, 4, 4, 1, 0, 5, 2, 200, "AXE", 2, 1},
};

uint8_t pack_attack_defence(int attack, int defence) {
    return static_cast<uint8_t>((attack & 0x0F) | ((defence & 0x0F) << 4));
}

void set_name(const char* name) {
    copy_text(current_object.ocdescr, sizeof current_object.ocdescr, name);
}

void set_skill(const char* skill) {
    copy_text(current_object.Skill, sizeof current_object.Skill, skill);
}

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
    if (row.price_rule == kPriceThreeTimesWeight) current_object.Price = row.wt * 3;
    if (row.price_rule == kPriceSaltPerLb)
        current_object.PricePerLbs = 3 * skin_value_factor("SQUIRREL");
    current_object.light_radius = static_cast<uint8_t>(
        row.light_radius == kRandomRadius ? random_below(5) + 1 : row.light_radius);
    current_object.material_bits = row.material;
    current_object.blunt = row.blunt;
    current_object.edge = row.edge;
    current_object.point = row.point;
    if (row.skill) set_skill(row.skill);
    current_object.attack_defence = pack_attack_defence(row.attack, row.defence);
    current_object.use_state = row.use_state;
    current_object.Prot1 = row.prot1;
    save_object(row.kind);
}

// ---- Fish ---------------------------------------------------------------------------

struct FishKind {
    int kind;
    const char* name;
    float least_weight;
    int weight_draw;     // w = least weight + random_below(draw); 0 = a fixed weight
    float fixed_price;   // used when price_per_weight is 0
    float price_per_weight;
    uint8_t carbohydrate, fat, protein;
};

constexpr FishKind kFishKinds[] = {
    {212, "Pike", 3, 4, 0, 1.0f, 18, 1, 0},
    {213, "Roach", 0.2f, 0, 0.05f, 0, 17, 5, 0},
    {214, "Perch", 0.5f, 0, 0.25f, 0, 17, 2, 0},
    {215, "Bream", 0.5f, 0, 0.25f, 0, 17, 4, 0},
    {216, "Pike-perch", 2, 5, 0, 1.5f, 16, 1, 0},
    {217, "Trout", 3, 3, 0, 1.5f, 19, 4, 0},
    {218, "Salmon", 2, 5, 0, 1.5f, 12, 9, 0},
    {219, "Burbot", 2, 2, 0, 0.5f, 16, 1, 0},
    {220, "Lavaret", 2, 3, 0, 1.5f, 17, 3, 0},
};

void define_fish_kind(const FishKind& row) {
    float w = row.least_weight;
    if (row.weight_draw > 0) w += static_cast<float>(random_below(row.weight_draw));
    float price = row.price_per_weight != 0 ? row.price_per_weight * w : row.fixed_price;
    define_food_kind(row.name, 490, 121, 3, w, price);
    current_object.blunt = row.carbohydrate;
    current_object.edge = row.fat;
    current_object.point = row.protein;
    current_object.PricePerLbs = food_value(&current_object);
    save_object(row.kind);
}

// ---- Garments -----------------------------------------------------------------------

// Body locations as the wound rules number them.
constexpr uint32_t locations(std::initializer_list<int> parts) {
    uint32_t bits = 0;
    for (int p : parts) bits |= 1u << p;
    return bits;
}

constexpr uint32_t kCoverageClasses[28] = {
    locations({0, 3}),                          // 0
    locations({4, 9, 10}),                      // 1
    locations({4, 5, 9, 10, 11, 12}),           // 2
    locations({4, 5, 9, 10, 11, 12, 13}),       // 3
    locations({4, 9, 10, 11, 12, 13, 14}),      // 4
    locations({4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15}),  // 5
    locations({12, 13, 14, 15}),                // 6
    locations({0}),                             // 7
    locations({16}),                            // 8
    locations({15, 16}),                        // 9
    locations({14, 15, 16}),                    // 10
    locations({8}),                             // 11
    locations({9, 10}),                         // 12
    locations({4}),                             // 13
    locations({5}),                             // 14
    locations({6}),                             // 15
    locations({14}),                            // 16
    locations({15}),                            // 17
    locations({0, 3, 4}),                       // 18
    locations({4, 5, 9, 10, 11, 12, 13, 14}),   // 19
    locations({0, 2, 3}),                       // 20
    locations({7}),                             // 21
    locations({4, 5, 6, 7, 9, 10, 11, 12}),     // 22
    locations({3}),                             // 23
    locations({4, 5, 9, 10, 11, 12, 13}),       // 24
    locations({11, 12, 13, 14, 15, 16}),        // 25
    locations({11, 12, 13, 14}),                // 26
    locations({11, 12}),                        // 27
};

// The six protection bytes of a garment by its material.
struct GarmentMaterial {
    uint8_t blunt, edge, point, tear, squeeze, warmth;
};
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

enum GarmentGlyph : uint8_t {
    kCloakGlyph = 80,
    kBodyGlyph = 81,
    kHeadGlyph = 82,
    kLegGlyph = 83,
    kHandGlyph = 84,
    kBeltGlyph = 90,
};

struct GarmentRow {
    const char* name;
    uint8_t glyph;
    double weight;  // lb
    int16_t value;
    uint8_t coverage;
    uint8_t material;
};

// The fur garments are weighed from one base weight.
constexpr double kFurBase = 7.0;

constexpr GarmentRow kGarments[] = {
    {"Linen undershirt", kBodyGlyph, 2.5, 80, 22, 0},
    {"Woollen undershirt", kBodyGlyph, 3, 96, 22, 2},
    {"Linen undergarment", kBodyGlyph, 1, 32, 24, 0},
    {"Woollen undergarment", kBodyGlyph, 1.5, 40, 24, 2},
    {"Linen shirt", kBodyGlyph, 2, 64, 2, 0},
    {"Nettle shirt", kBodyGlyph, 2, 48, 2, 0},
    {"Woollen shirt", kBodyGlyph, 3, 80, 2, 2},
    {"Linen tunic", kBodyGlyph, 3, 96, 3, 0},
    {"Nettle tunic", kBodyGlyph, 3, 72, 3, 0},
    {"Woollen tunic", kBodyGlyph, 4, 112, 3, 2},
    {"Woollen overcoat", kBodyGlyph, 6, 160, 22, 2},
    {"Woollen dress", kBodyGlyph, 5, 128, 3, 2},
    {"Linen dress", kBodyGlyph, 4, 112, 3, 0},
    {"Linen trousers", kLegGlyph, 2, 56, 25, 0},
    {"Nettle trousers", kLegGlyph, 2, 40, 25, 0},
    {"Woollen trousers", kLegGlyph, 3, 72, 25, 2},
    {"Woollen leggings", kLegGlyph, 1.5, 32, 6, 2},
    {"Nettle apron", kBodyGlyph, 1, 16, 26, 0},
    {"Linen apron", kBodyGlyph, 1, 24, 26, 0},
    {"Woollen apron", kBodyGlyph, 1.5, 32, 26, 2},
    {"Linen footrags", kLegGlyph, 0.2, 8, 8, 0},
    {"Woollen socks", kLegGlyph, 0.3, 16, 8, 2},
    {"Woollen footrags", kLegGlyph, 0.3, 12, 8, 2},
    {"Linen veil", kHeadGlyph, 0.2, 16, 0, 0},
    {"Woollen veil", kHeadGlyph, 0.3, 16, 0, 2},
    {"Linen cowl", kHeadGlyph, 0.5, 16, 0, 0},
    {"Woollen cowl", kHeadGlyph, 0.8, 24, 0, 2},
    {"Nettle cowl", kHeadGlyph, 0.5, 12, 0, 0},
    {"Nettle cloak", kCloakGlyph, 5, 40, 4, 0},
    {"Woollen cloak", kCloakGlyph, 7, 56, 4, 2},
    {"Woollen mittens", kHandGlyph, 0.5, 16, 11, 2},
    {"Leather cap", kHeadGlyph, 0.5, 24, 7, 1},
    {"Leather belt", kBeltGlyph, 0.5, 16, 27, 1},
    {"Leather shirt", kBodyGlyph, 6, 160, 2, 1},
    {"Leather leggings", kLegGlyph, 4, 96, 6, 1},
    {"Leather shoes", kLegGlyph, 2, 40, 8, 1},
    {"Laced leather shoes", kLegGlyph, 2.5, 56, 9, 1},
    {"Fur cap", kHeadGlyph, kFurBase / 7, 48, 7, 3},
    {"Fur shirt", kBodyGlyph, kFurBase, 240, 22, 3},
    {"Fur mittens", kHandGlyph, kFurBase / 7, 40, 11, 3},
    {"Fur leggings", kLegGlyph, kFurBase / 2, 120, 6, 3},
    {"Fur hood", kHeadGlyph, kFurBase / 6.5, 64, 20, 3},
    {"Fur footwear", kLegGlyph, kFurBase / 2.5, 80, 9, 3},
    {"Fur cloak", kCloakGlyph, 2 * kFurBase, 320, 4, 3},
    {"Birch-bark necklace", kHeadGlyph, 0.1, 4, 23, 4},
    {"Birch-bark shoes", kLegGlyph, 1, 8, 8, 4},
    {"Birch-bark cap", kHeadGlyph, 0.5, 4, 7, 4},
    {"Ring Halfhelm", kHeadGlyph, 3, 320, 7, 5},
    {"Short Ring Cowl", kHeadGlyph, 3, 240, 0, 5},
    {"Long Ring Cowl", kHeadGlyph, 5, 400, 18, 5},
    {"Ring Shirt", kBodyGlyph, 15, 1200, 2, 5},
    {"Short Ring Hauberk", kBodyGlyph, 20, 1600, 3, 5},
    {"Long Ring Hauberk", kBodyGlyph, 25, 2000, 19, 5},
    {"Ring Leggings", kLegGlyph, 8, 640, 6, 5},
    {"Ring Gauntlets", kHandGlyph, 2, 240, 11, 5},
    {"Short Mail Cowl", kHeadGlyph, 4, 480, 0, 6},
    {"Long Mail Cowl", kHeadGlyph, 6, 720, 18, 6},
    {"Mail Habergeon", kBodyGlyph, 18, 2400, 2, 6},
    {"Short Mail Hauberk", kBodyGlyph, 24, 3000, 3, 6},
    {"Long Mail Hauberk", kBodyGlyph, 30, 3600, 19, 6},
    {"Mail Leggings", kLegGlyph, 10, 1200, 6, 6},
    {"Mail Mittens", kHandGlyph, 2, 360, 11, 6},
    {"Iron Halfhelm", kHeadGlyph, 4, 480, 7, 7},
    {"Iron Great Helm", kHeadGlyph, 7, 960, 20, 7},
    {"Iron Breastplate", kBodyGlyph, 15, 2000, 12, 7},
    {"Iron Cuirass", kBodyGlyph, 25, 3200, 12, 7},
    {"Iron Rerebraces", kBodyGlyph, 4, 600, 14, 7},
    {"Iron Coudes", kBodyGlyph, 2, 320, 15, 7},
    {"Iron Vambraces", kBodyGlyph, 3, 480, 21, 7},
    {"Iron Kneecops", kLegGlyph, 2, 320, 16, 7},
    {"Iron Greaves", kLegGlyph, 9, 1200, 17, 7},
};
static_assert(std::size(kGarments) == 71, "one garment row per kind 120..190");
constexpr int kFirstGarmentKind = 120;

void define_garment_kind(int kind, const GarmentRow& row) {
    clear_current_object();
    current_object.TYPE = category_clothing;
    set_name(row.name);
    current_object.SYMBOL = row.glyph;
    current_object.Price = row.value;
    current_object.WT = static_cast<float>(row.weight);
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
    save_object(kind);
}

// ---- Weapons ------------------------------------------------------------------------

struct WeaponRow {
    const char* name;
    uint8_t attack, defence;
    float value;
    int weight;  // whole lb
    uint8_t blunt, edge, point;
};

constexpr WeaponRow kWeapons[] = {
    // daggers and knives, kinds 250..259
    {"Dagger", 1, 1, 160, 1, 0, 2, 4},
    {"Knife", 1, 0, 40, 1, 0, 2, 3},
    {"Throwing knife", 0, 0, 120, 1, 0, 200, 3},
    {"Small knife", 0, 0, 24, 1, 0, 1, 2},
    {"Broad knife", 1, 0, 64, 1, 0, 3, 2},
    {"Hunting knife", 1, 1, 80, 1, 0, 3, 3},
    {"Fisher's knife", 0, 0, 32, 1, 0, 2, 2},
    {"Kaumolais knife", 1, 1, 96, 1, 0, 3, 3},
    {"Northern knife", 1, 1, 88, 1, 0, 3, 3},
    {"Skramasaksi", 2, 1, 240, 2, 1, 4, 3},
    // swords, kinds 260..268
    {"", 0, 0, 0, 0, 0, 0, 0},
    {"Shortsword", 2, 2, 400, 3, 1, 5, 4},
    {"Scimitar", 3, 1, 560, 4, 1, 6, 2},
    {"Broadsword", 3, 2, 720, 5, 2, 6, 3},
    {"", 0, 0, 0, 0, 0, 0, 0},
    {"Rozadevil\xE4is Scimitar", 3, 2, 800, 4, 1, 7, 3},
    {"", 0, 0, 0, 0, 0, 0, 0},
    {"Bastard Sword", 4, 2, 1000, 6, 3, 7, 4},
    {"Battlesword", 5, 2, 1400, 8, 5, 8, 4},
    // clubs, kinds 269..272
    {"Club", 3, 1, 2, 3, 3, 200, 200},
    {"Mace", 3, 1, 240, 5, 6, 200, 200},
    {"", 0, 0, 0, 0, 0, 0, 0},
    {"Maul", 4, 0, 120, 10, 8, 200, 200},
    // axes, kinds 273..278
    {"Sickle", 1, 0, 40, 2, 200, 3, 2},
    {"Throwing axe", 2, 0, 96, 2, 2, 5, 200},
    {"Handaxe", 2, 1, 80, 3, 3, 5, 200},
    {"Handaxe", 2, 1, 80, 3, 3, 5, 200},
    {"Warhammer", 3, 1, 320, 5, 6, 200, 4},
    {"Battleaxe", 4, 2, 640, 6, 6, 9, 6},
    // flails, kinds 279..282
    {"Small flail", 2, 0, 80, 3, 4, 200, 200},
    {"Grainflail", 1, 0, 16, 4, 3, 200, 200},
    {"Ball & chain", 3, 0, 360, 7, 7, 200, 200},
    {"Warflail", 4, 0, 480, 8, 7, 200, 3},
    // spears, kinds 283..293
    {"Javelin", 2, 1, 48, 3, 1, 200, 5},
    {"Staff", 2, 3, 4, 4, 3, 200, 200},
    {"Spear", 3, 2, 344, 5, 4, 200, 7},
    {"Kaumolais spear", 3, 2, 400, 5, 4, 2, 7},
    {"Trident", 3, 2, 240, 6, 3, 200, 6},
    {"Small trident", 2, 1, 120, 4, 2, 200, 5},
    {"Wide trident", 3, 2, 280, 7, 3, 200, 6},
    {"Hard staff", 3, 3, 12, 5, 4, 200, 200},
    {"Northern spear", 3, 2, 360, 5, 4, 3, 7},
    {"Ango", 3, 1, 480, 6, 3, 200, 8},
    {"Light spear", 2, 2, 160, 4, 3, 200, 6},
    // row 44: the net is defined on its own as kind 294
    {"Net", 0, 0, 144, 4, 2, 0, 0},
    // bows and crossbows, kinds 295..301
    {"Shortbow", 0, 0, 40, 2, 200, 200, 6},
    {"Longbow", 0, 0, 80, 4, 200, 200, 8},
    {"Crossbow", 0, 0, 280, 8, 200, 200, 8},
    {"Heavy Crossbow", 0, 0, 400, 10, 200, 200, 9},
    {"Juniper bow", 0, 0, 56, 3, 200, 200, 7},
    {"Northern bow", 0, 0, 72, 3, 200, 200, 7},
    {"Hunting bow", 0, 0, 48, 3, 200, 200, 6},
};
static_assert(std::size(kWeapons) == 52, "one weapon row per kind 250..301");
constexpr int kFirstWeaponKind = 250;
constexpr int kNetWeaponRow = 44;

enum WeaponFamily : uint8_t { kDaggers, kSwords, kClubs, kAxes, kFlails, kSpears, kBows };

struct WeaponFamilyRow {
    int first_kind, last_kind;
    WeaponFamily family;
    uint8_t symbol;
    const char* skill;
};

constexpr WeaponFamilyRow kWeaponFamilies[] = {
    {250, 259, kDaggers, 70, "DAGGER"},
    {260, 268, kSwords, 125, "SWORD"},
    {269, 272, kClubs, 126, "CLUB"},
    {273, 278, kAxes, 149, "AXE"},
    {279, 282, kFlails, 94, "FLAIL"},
    {283, 293, kSpears, 95, "SPEAR"},
    {295, 301, kBows, 146, "BOW"},
};

// The knives that crafting asks for by type code.
struct KnifeCode {
    const char* upper_name;
    int esine;
};
constexpr KnifeCode kKnifeCodes[] = {
    {"SMALL KNIFE", 150},     {"BROAD KNIFE", 151},    {"HUNTING KNIFE", 152},
    {"KAUMOLAIS KNIFE", 152}, {"NORTHERN KNIFE", 153},
};

void upper_name(char* out, size_t size, const char* name) {
    size_t i = 0;
    for (; i + 1 < size && name[i]; ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        out[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    }
    out[i] = 0;
}

void apply_family_rules(WeaponFamily family, const char* name) {
    char upper[64];
    upper_name(upper, sizeof upper, name);
    switch (family) {
    case kDaggers:
        if (std::strstr(upper, "THROWING")) current_object.Prot3 = 2;
        for (const KnifeCode& k : kKnifeCodes)
            if (std::strcmp(upper, k.upper_name) == 0) current_object.ESINE = k.esine;
        break;
    case kAxes:
        if (std::strstr(upper, "THROWING")) current_object.Prot3 = 3;
        if (std::strcmp(name, "Handaxe") == 0) current_object.ESINE = type_handaxe;
        break;
    case kFlails:
        current_object.ESINE = type_flail;
        break;
    case kSpears:
        current_object.SPECIAL = sub_spear;
        current_object.Prot3 = std::strstr(upper, "JAVELIN") ? 1 : 4;
        if (std::strcmp(name, "Northern spear") == 0) {
            current_object.ESINE = 700;
            current_object.SYMBOL = 96;
        }
        break;
    case kBows:
        current_object.SPECIAL = sub_missile_launcher;
        current_object.attack_defence = 0;
        if (std::strstr(name, "ross")) {
            set_skill("CROSSBOW");
            current_object.Prot3 = 8;
        } else {
            current_object.Prot3 = std::strstr(upper, "SHORT") ? 6 : std::strstr(upper, "LONG") ? 7 : 5;
        }
        current_object.light_radius = 9;
        break;
    case kSwords:
    case kClubs:
        break;
    }
}

void define_weapon_kind(const WeaponFamilyRow& family, int kind) {
    const WeaponRow& row = kWeapons[kind - kFirstWeaponKind];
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

CoverageClass coverage_class_bytes(int coverage_class) {
    if (coverage_class < 0 || coverage_class >= static_cast<int>(std::size(kCoverageClasses)))
        return {0, 0, 0};
    uint32_t bits = kCoverageClasses[coverage_class];
    return {static_cast<uint8_t>(bits & 0xFF), static_cast<uint8_t>((bits >> 8) & 0xFF),
            static_cast<uint8_t>((bits >> 16) & 0xFF)};
}

void define_built_in_kinds() {
    for (const DirectKind& row : kDirectKinds) define_direct_kind(row);
    for (const FishKind& row : kFishKinds) define_fish_kind(row);
    for (size_t i = 0; i < std::size(kGarments); ++i)
        define_garment_kind(kFirstGarmentKind + static_cast<int>(i), kGarments[i]);
    static_assert(kFirstWeaponKind + kNetWeaponRow == 294, "the net row is kind 294");
    for (const WeaponFamilyRow& family : kWeaponFamilies)
        for (int kind = family.first_kind; kind <= family.last_kind; ++kind)
            define_weapon_kind(family, kind);
    for (int kind = kFirstArrowKind; kind <= kLastArrowKind; ++kind) define_arrow_kind(kind);
}
