// The bestiary: what every animal kind starts with. One row per kind holds its
// final values; a value with a spread is drawn anew for each animal.
#include <cstdint>

#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"

namespace {

// Lets the rows write .tame = yes.
constexpr bool yes = true;

// base + random_below(spread); a spread of 0 draws nothing.
struct Drawn {
  // Both parts default to zero, so a Drawn that a row leaves out draws 0, and {3} gives exactly 3
  // with no random draw.
  int base = 0;
  // A spread of n adds random_below(n). For example, the Hare's max_speed {62, 11} gives 62 to 72,
  // and the Bear's hyokkaavyys {80, 20} gives 80 to 99.
  int spread = 0;
};

// One of up to three natural attacks. An entry whose word is null is unused; make_animal skips it
// and leaves the creature's attack fields at that index as they were.
struct NaturalAttack {
  const char* word = nullptr;
  // Rows give these fields in declared order. For example, {"nip", 0, 7, 3, 50} is impact 0,
  // impact_limit 7, aspect 3 and skill 50, copied to attack_impacts, attack_impact_limits,
  // attack_aspects and attack_skills at the same index.
  uint8_t impact = 0, impact_limit = 0, aspect = 0, skill = 0;
};

// Sets bit n of a 32-bit diet mask, and rows combine bits with |, as in bit(1) | bit(13). n must
// stay below 32 for the shift to be defined.
constexpr uint32_t bit(int n) { return uint32_t{1} << n; }
// A disposition of -1 tells make_animal to copy the freshly drawn attitude_class; any other
// disposition is stored as given.
constexpr int same_as_attitude = -1;

// Rows name fields in the order declared here, as C++ designated initialisers require, so a new
// field must be written into each row at its declared position. A field a row leaves out takes its
// default member value here, or zero if it has none.
struct AnimalKind {
  // The key animal_row searches by. The first row with a given kind is the one found, so a later
  // row repeating that kind would never be reached.
  int kind;
  const char* name;
  // Like most int fields here, this is narrowed to a uint8_t on the creature (body_class), so
  // values must fit in 0 to 255.
  int body;
  // The base tile. For example, the Cow has tile 1029 with tile_choices 2, so each cow gets 1029
  // or 1030.
  int tile;
  int tile_choices = 1;  // the tile is tile + random_below(tile_choices)
  // Stays habitat_land unless the row names habitat_swimmer, habitat_flier or habitat_water_fowl.
  int habitat = habitat_land;
  int rhythm = 1;
  // Copied to group_habit unless group_alternative is set and wins the coin toss. For example, the
  // Beaver has group 1 and alternative 3, so about half of all beavers get 3.
  int group = 1;
  int group_alternative = 0;  // drawn instead of group one time in two
  int temper_class = 2;
  // 0 or 1 in these rows, copied to meat_eater.
  int meat_eater = 0;
  // voices[0] goes to aggression_sound and voices[1] to sound_name. Both are copied with no null
  // check, so every row gives two words, even when they are the same.
  const char* voices[2];
  int follow_bits = 0;
  // keskip, meat_yield and carcass_factor are copied to the creature's float fields without
  // change.
  float keskip;
  // Copied into the 8-bit Kerroin.
  int kerroin = 30;
  float meat_yield = 0.45f;
  float carcass_factor;
  // speed_base is stored as the 8-bit speed_base, and fatigue_class as fatigue_rate_base.
  int speed_base;
  int fatigue_class;
  // kaynti and max_speed are drawn once for each animal. For example, the Elk's kaynti {7} is
  // always 7, while the Fox's kaynti {6, 5} is 6 to 10.
  Drawn kaynti;
  Drawn max_speed;
  // Copied to DODGE.
  int dodge;
  // Every row here gives int 0.
  uint8_t attributes[7];  // int, str, end, dex, agi, smt, hrg
  // Rows fill attacks from index 0; entries a row leaves out stay with a null word and are
  // skipped.
  NaturalAttack attacks[3] = {};
  // Seven values copied to natural_protection[0] to [6]; creature_own_protection reads entries 0
  // to 5 of that field.
  uint8_t protection[7];
  uint8_t meat[2];  // fat, protein in grams per 100 g
  // Two masks built with bit(), stored as int32_t in ruokavalio[0] and [1]. Rows that leave diet
  // out, such as the Hare's first mask or the tame stock, get 0.
  uint32_t diet[2] = {0, 0};
  // Domestic animals take the tame temper instead of the temper columns.
  bool tame = false;
  // Drawn into attitude_class. For example, {1, 4} gives 1 to 4, and {3} always gives 3.
  Drawn attitude{};
  // Either a fixed value stored as is, or same_as_attitude to copy the drawn attitude.
  int disposition = 0;
  // Drawn only for kinds that are not tame; the tame rows here leave them all out. hyokkaa goes to
  // Hyokkaa, attack_value to fighting_turns, hiding to hiding_chance, pakene to Pakene, karta to
  // Karta and hyokkaavyys to hyokkaavyys.
  Drawn hyokkaa{}, attack_value{}, hiding{}, pakene{}, karta{}, hyokkaavyys{};
  // Copied as is to water_habit. Only the Beaver (2), the Swan and the Mallard (1) and the Tufted
  // duck (3) set it here.
  int water_habit = 0;
  // The Swan and both ducks give {5, 9}, so they can be met only in months 5 to 9. Every other row
  // keeps {0, 0}.
  uint8_t months[2] = {0, 0};  // first and last month it can be met; 0 all year
};

// clang-format off
constexpr AnimalKind animal_kinds[] = {
    {.kind = creature_kind_hare, .name = "Hare", .body = body_hare, .tile = 1056, .rhythm = 3, .temper_class = 1, .voices = {"whimper", "whimper"}, .keskip = 4.0f, .kerroin = 40, .carcass_factor = 14.0f, .speed_base = 100, .fatigue_class = 3, .kaynti = {3, 3}, .max_speed = {62, 11}, .dodge = 60, .attributes = {0, 4, 5, 0, 9, 15, 15}, .attacks = {{"nip", 0, 7, 3, 50}}, .protection = {2, 1, 1, 2, 1, 2, 2}, .meat = {5, 21}, .diet = {0, bit(9)}, .attitude = {3}, .disposition = 3, .hiding = {40, 60}, .pakene = {20, 80}, .karta = {30, 30}},
    {.kind = creature_kind_fox, .name = "Fox", .body = body_fox, .tile = 1041, .rhythm = 3, .temper_class = 3, .meat_eater = 1, .voices = {"yelp", "yelp"}, .keskip = 5.5f, .kerroin = 50, .carcass_factor = 9.0f, .speed_base = 130, .fatigue_class = 2, .kaynti = {6, 5}, .max_speed = {45, 10}, .dodge = 70, .attributes = {0, 8, 10, 0, 13, 19, 18}, .attacks = {{"snap", 0, 10, 3, 60}}, .protection = {2, 1, 1, 2, 1, 3, 3}, .meat = {3, 20}, .diet = {bit(1) | bit(13) | bit(14) | bit(16) | bit(20), bit(10) | bit(11)}, .attitude = {3}, .disposition = 3, .pakene = {50, 50}, .karta = {50, 50}},
    {.kind = creature_kind_glutton, .name = "Glutton", .body = body_glutton, .tile = 1043, .rhythm = 3, .temper_class = 3, .meat_eater = 1, .voices = {"snort", "snuffle"}, .keskip = 15.0f, .carcass_factor = 2.8f, .speed_base = 140, .fatigue_class = 2, .kaynti = {8, 5}, .max_speed = {45, 11}, .dodge = 75, .attributes = {0, 12, 14, 0, 13, 17, 16}, .attacks = {{"bite", 1, 15, 3, 60}, {"rip", 0, 13, 3, 70}}, .protection = {3, 2, 2, 3, 2, 3, 3}, .meat = {3, 15}, .diet = {bit(1) | bit(2) | bit(16), bit(5) | bit(10) | bit(13) | bit(14)}, .attitude = {1, 4}, .disposition = same_as_attitude, .hyokkaa = {0, 20}, .attack_value = {2}, .pakene = {20, 80}, .karta = {40, 60}, .hyokkaavyys = {0, 10}},
    {.kind = creature_kind_arctic_fox, .name = "Arctic fox", .body = body_fox, .tile = 1042, .rhythm = 3, .temper_class = 3, .meat_eater = 1, .voices = {"yelp", "yelp"}, .keskip = 4.0f, .carcass_factor = 9.0f, .speed_base = 130, .fatigue_class = 2, .kaynti = {6, 5}, .max_speed = {45, 10}, .dodge = 70, .attributes = {0, 7, 10, 0, 13, 19, 18}, .attacks = {{"snap", 0, 10, 3, 60}}, .protection = {2, 1, 1, 2, 1, 3, 3}, .meat = {3, 20}, .diet = {bit(1) | bit(13) | bit(14) | bit(16) | bit(20), bit(10) | bit(11)}, .attitude = {3}, .disposition = 3, .pakene = {50, 50}, .karta = {50, 50}},
    {.kind = creature_kind_squirrel, .name = "Squirrel", .body = body_rodent, .tile = 1053, .rhythm = 4, .temper_class = 3, .voices = {"squeak", "squeak"}, .keskip = 0.4f, .carcass_factor = 20.0f, .speed_base = 60, .fatigue_class = 3, .kaynti = {2}, .max_speed = {10, 5}, .dodge = 60, .attributes = {0, 4, 4, 0, 18, 14, 14}, .attacks = {{"nip", 0, 8, 3, 50}}, .protection = {2, 1, 1, 1, 1, 3, 3}, .meat = {3, 15}, .attitude = {2, 3}, .disposition = same_as_attitude, .pakene = {40, 60}, .karta = {20, 80}},
    {.kind = creature_kind_bear, .name = "Bear", .body = body_bear, .tile = 1049, .rhythm = 0, .temper_class = 4, .meat_eater = 1, .voices = {"roar", "snort"}, .keskip = 180.0f, .kerroin = 40, .carcass_factor = 0.3f, .speed_base = 120, .fatigue_class = 5, .kaynti = {6, 5}, .max_speed = {50, 11}, .dodge = 60, .attributes = {0, 20, 18, 12, 12, 17, 12}, .attacks = {{"smack", 6, 12, 0, 70}, {"crush", 10, 30, 1, 40}, {"big_bite", 6, 30, 3, 75}}, .protection = {4, 3, 3, 4, 3, 4, 4}, .meat = {13, 29}, .diet = {bit(10) | bit(11) | bit(20), bit(2) | bit(3) | bit(16)}, .attitude = {2}, .disposition = 3, .hyokkaa = {0, 50}, .attack_value = {5, 10}, .pakene = {10, 50}, .karta = {50, 50}, .hyokkaavyys = {80, 20}},
    {.kind = creature_kind_elk, .name = "Elk", .body = body_deer, .tile = 1051, .rhythm = 3, .temper_class = 3, .voices = {"bawl", "cough"}, .keskip = 250.0f, .carcass_factor = 0.33f, .speed_base = 140, .fatigue_class = 5, .kaynti = {7}, .max_speed = {40, 6}, .dodge = 45, .attributes = {0, 17, 13, 0, 9, 14, 18}, .attacks = {{"hoof_kick", 3, 15, 0, 60}}, .protection = {4, 3, 3, 4, 2, 5, 5}, .meat = {3, 21}, .diet = {bit(8), 0}, .attitude = {3}, .disposition = 3, .hyokkaa = {0, 5}, .attack_value = {2}, .pakene = {40, 60}, .karta = {60, 40}},
    {.kind = creature_kind_stag, .name = "Stag", .body = body_deer, .tile = 1050, .rhythm = 3, .temper_class = 3, .voices = {"bawl", "cough"}, .keskip = 300.0f, .kerroin = 40, .carcass_factor = 0.3f, .speed_base = 140, .fatigue_class = 5, .kaynti = {7}, .max_speed = {40, 6}, .dodge = 45, .attributes = {0, 17, 13, 0, 9, 14, 18}, .attacks = {{"hoof_kick", 3, 15, 0, 60}, {"antler_rake", 4, 30, 0, 70}}, .protection = {4, 3, 3, 4, 2, 5, 5}, .meat = {3, 21}, .diet = {bit(8), 0}, .attitude = {3}, .disposition = 3, .hyokkaa = {0, 5}, .attack_value = {2}, .pakene = {40, 60}, .karta = {60, 40}},
    {.kind = creature_kind_lynx, .name = "Lynx", .body = body_lynx, .tile = 1040, .rhythm = 3, .temper_class = 4, .meat_eater = 1, .voices = {"snarl", "meow"}, .keskip = 20.0f, .carcass_factor = 2.5f, .speed_base = 110, .fatigue_class = 7, .kaynti = {4}, .max_speed = {30, 11}, .dodge = 80, .attributes = {0, 18, 12, 0, 18, 19, 17}, .attacks = {{"bite", 6, 17, 3, 65}, {"claw", 5, 16, 3, 70}}, .protection = {3, 1, 3, 3, 2, 3, 3}, .meat = {3, 15}, .diet = {bit(1) | bit(2) | bit(13), bit(5) | bit(16)}, .attitude = {2}, .disposition = same_as_attitude, .hyokkaa = {0, 10}, .attack_value = {1, 10}, .pakene = {30, 70}, .karta = {70, 30}, .hyokkaavyys = {0, 30}},
    {.kind = creature_kind_cow, .name = "Cow", .body = body_cow, .tile = 1029, .tile_choices = 2, .rhythm = 1, .group = 2, .temper_class = 2, .voices = {"bellow", "bellow"}, .keskip = 200.0f, .carcass_factor = 0.4f, .speed_base = 70, .fatigue_class = 9, .kaynti = {3}, .max_speed = {20, 11}, .dodge = 35, .attributes = {0, 24, 18, 0, 7, 16, 12}, .attacks = {{"ram", 5, 12, 0, 40}, {"hoof_kick", 7, 17, 0, 35}}, .protection = {2, 2, 3, 3, 2, 2, 2}, .meat = {8, 19}, .tame = yes, .attitude = {3}, .disposition = same_as_attitude},
    {.kind = creature_kind_bull, .name = "Bull", .body = body_bull, .tile = 1031, .tile_choices = 2, .rhythm = 1, .temper_class = 2, .voices = {"bellow", "bellow"}, .keskip = 300.0f, .carcass_factor = 0.33f, .speed_base = 70, .fatigue_class = 7, .kaynti = {3}, .max_speed = {20, 11}, .dodge = 35, .attributes = {0, 24, 18, 0, 7, 16, 12}, .attacks = {{"ram", 5, 12, 0, 40}, {"hoof_kick", 7, 17, 0, 35}}, .protection = {2, 2, 3, 3, 2, 2, 2}, .meat = {8, 19}, .tame = yes, .attitude = {3}, .disposition = same_as_attitude},
    {.kind = creature_kind_wolf, .name = "Wolf", .body = body_wolf, .tile = 1035, .rhythm = 0, .group = 3, .temper_class = 3, .meat_eater = 1, .voices = {"growl", "howl"}, .keskip = 40.0f, .carcass_factor = 1.8f, .speed_base = 140, .fatigue_class = 1, .kaynti = {6}, .max_speed = {35, 6}, .dodge = 70, .attributes = {0, 14, 13, 0, 14, 20, 19}, .attacks = {{"savage", 7, 20, 3, 80}}, .protection = {3, 1, 2, 3, 2, 3, 3}, .meat = {3, 15}, .diet = {bit(2) | bit(3), bit(1) | bit(5) | bit(16)}, .attitude = {2}, .disposition = same_as_attitude, .hyokkaa = {0, 5}, .attack_value = {0, 50}, .pakene = {0, 50}, .karta = {90, 10}, .hyokkaavyys = {0, 20}},
    {.kind = creature_kind_ermine, .name = "Ermine", .body = body_mustelid, .tile = 1044, .rhythm = 0, .temper_class = 1, .meat_eater = 1, .voices = {"whimper", "squeak"}, .keskip = 0.3f, .carcass_factor = 25.0f, .speed_base = 90, .fatigue_class = 3, .kaynti = {4}, .max_speed = {25, 6}, .dodge = 70, .attributes = {0, 5, 6, 0, 14, 14, 14}, .attacks = {{"nip", 0, 8, 3, 50}}, .protection = {2, 1, 1, 2, 1, 2, 2}, .meat = {3, 15}, .diet = {bit(1) | bit(13), bit(10) | bit(13)}, .attitude = {2, 3}, .disposition = same_as_attitude, .hiding = {0, 30}, .pakene = {20, 80}, .karta = {30, 30}},
    {.kind = creature_kind_wild_boar, .name = "Wild boar", .body = body_swine, .tile = 1038, .tile_choices = 2, .rhythm = 2, .temper_class = 3, .voices = {"grunt", "grunt"}, .keskip = 150.0f, .kerroin = 40, .carcass_factor = 1.5f, .speed_base = 90, .fatigue_class = 4, .kaynti = {2}, .max_speed = {40, 21}, .dodge = 50, .attributes = {0, 16, 16, 0, 7, 19, 12}, .attacks = {{"charge", 5, 12, 4, 50}}, .protection = {2, 2, 3, 3, 2, 2, 2}, .meat = {12, 24}, .attitude = {3}, .disposition = 3, .hyokkaa = {0, 50}, .attack_value = {5, 5}, .pakene = {40, 60}, .karta = {30, 30}, .hyokkaavyys = {0, 30}},
    {.kind = creature_kind_wild_sow, .name = "Wild sow", .body = body_swine, .tile = 1038, .tile_choices = 2, .rhythm = 2, .group = 2, .temper_class = 1, .voices = {"grunt", "grunt"}, .keskip = 120.0f, .carcass_factor = 2.0f, .speed_base = 90, .fatigue_class = 5, .kaynti = {2}, .max_speed = {40, 21}, .dodge = 50, .attributes = {0, 16, 16, 0, 7, 19, 12}, .attacks = {{"charge", 5, 12, 4, 50}}, .protection = {2, 2, 3, 3, 2, 2, 2}, .meat = {16, 18}, .attitude = {3}, .disposition = 3, .pakene = {50, 50}, .karta = {40, 30}, .hyokkaavyys = {0, 10}},
    {.kind = creature_kind_pig, .name = "Pig", .body = body_swine, .tile = 1038, .tile_choices = 2, .rhythm = 2, .group = 2, .temper_class = 2, .voices = {"grunt", "grunt"}, .keskip = 100.0f, .carcass_factor = 2.2f, .speed_base = 60, .fatigue_class = 10, .kaynti = {2}, .max_speed = {10, 11}, .dodge = 50, .attributes = {0, 16, 16, 0, 7, 19, 12}, .attacks = {{"charge", 5, 12, 4, 50}}, .protection = {2, 2, 3, 3, 2, 2, 2}, .meat = {16, 18}, .tame = yes, .attitude = {3}, .disposition = 3},
    {.kind = creature_kind_sheep, .name = "Sheep", .body = body_sheep, .tile = 1036, .tile_choices = 2, .rhythm = 1, .group = 2, .temper_class = 2, .voices = {"bleat", "bleat"}, .follow_bits = 2, .keskip = 35.0f, .carcass_factor = 1.8f, .speed_base = 70, .fatigue_class = 8, .kaynti = {3}, .max_speed = {25, 11}, .dodge = 40, .attributes = {0, 14, 15, 0, 17, 14, 14}, .attacks = {{"hoof_kick", 6, 12, 0, 35}, {"charge", 5, 10, 0, 30}}, .protection = {4, 2, 2, 3, 2, 4, 4}, .meat = {12, 19}, .tame = yes, .attitude = {4}, .disposition = same_as_attitude},
    {.kind = creature_kind_ram, .name = "Ram", .body = body_sheep, .tile = 1036, .tile_choices = 2, .rhythm = 1, .temper_class = 2, .voices = {"bleat", "bleat"}, .follow_bits = 2, .keskip = 45.0f, .carcass_factor = 1.8f, .speed_base = 70, .fatigue_class = 8, .kaynti = {3}, .max_speed = {25, 11}, .dodge = 40, .attributes = {0, 14, 15, 0, 17, 14, 14}, .attacks = {{"hoof_kick", 6, 12, 0, 35}, {"ram", 6, 10, 0, 75}}, .protection = {4, 2, 2, 3, 2, 4, 4}, .meat = {12, 19}, .tame = yes, .attitude = {4}, .disposition = same_as_attitude},
    {.kind = creature_kind_dog, .name = "Dog", .body = body_dog, .tile = 1033, .tile_choices = 2, .rhythm = 1, .temper_class = 2, .meat_eater = 1, .voices = {"growl", "bark"}, .follow_bits = 3, .keskip = 40.0f, .carcass_factor = 2.2f, .speed_base = 140, .fatigue_class = 2, .kaynti = {4}, .max_speed = {30, 5}, .dodge = 70, .attributes = {0, 12, 13, 0, 14, 19, 18}, .attacks = {{"savage", 3, 17, 3, 70}}, .protection = {2, 1, 2, 2, 2, 2, 2}, .meat = {3, 15}, .diet = {bit(1), bit(20) | bit(21)}, .tame = yes, .attitude = {3}, .disposition = same_as_attitude},
    {.kind = creature_kind_reindeer, .name = "Reindeer", .body = body_deer, .tile = 1052, .rhythm = 3, .group = 3, .temper_class = 2, .voices = {"bawl", "cough"}, .keskip = 130.0f, .kerroin = 40, .carcass_factor = 0.7f, .speed_base = 140, .fatigue_class = 5, .kaynti = {7}, .max_speed = {40, 6}, .dodge = 45, .attributes = {0, 17, 13, 0, 9, 14, 18}, .attacks = {{"hoof_kick", 3, 15, 0, 60}, {"antler_rake", 3, 30, 0, 60}}, .protection = {4, 3, 3, 4, 2, 5, 5}, .meat = {5, 22}, .tame = yes, .attitude = {3}, .disposition = 3},
    {.kind = creature_kind_forest_reindeer, .name = "Forest reindeer", .body = body_deer, .tile = 1052, .rhythm = 3, .group = 3, .temper_class = 3, .voices = {"bawl", "cough"}, .keskip = 140.0f, .kerroin = 40, .carcass_factor = 0.7f, .speed_base = 140, .fatigue_class = 5, .kaynti = {7}, .max_speed = {40, 6}, .dodge = 45, .attributes = {0, 17, 13, 0, 9, 14, 18}, .attacks = {{"hoof_kick", 3, 15, 0, 60}, {"antler_rake", 3, 30, 0, 60}}, .protection = {4, 3, 3, 4, 2, 5, 5}, .meat = {4, 23}, .diet = {bit(25), bit(8) | bit(12)}, .attitude = {3}, .disposition = 3, .hyokkaa = {0, 5}, .attack_value = {2}, .pakene = {40, 60}, .karta = {60, 40}},
    {.kind = creature_kind_horse, .name = "Horse", .body = body_hoofed, .tile = 1047, .tile_choices = 2, .rhythm = 1, .temper_class = 3, .voices = {"guffaw", "guffaw"}, .keskip = 350.0f, .carcass_factor = 0.5f, .speed_base = 130, .fatigue_class = 5, .kaynti = {5}, .max_speed = {35, 10}, .dodge = 75, .attributes = {0, 20, 16, 0, 9, 19, 19}, .attacks = {{"hoof_kick", 5, 8, 0, 60}}, .protection = {2, 1, 3, 2, 3, 1, 1}, .meat = {12, 25}, .tame = yes, .attitude = {3}, .disposition = 3},
    {.kind = creature_kind_snake, .name = "Snake", .body = body_limbless, .tile = 1046, .rhythm = 1, .temper_class = 3, .voices = {"hiss", "hiss"}, .keskip = 0.25f, .carcass_factor = 50.0f, .speed_base = 30, .fatigue_class = 4, .kaynti = {2}, .max_speed = {6}, .dodge = 50, .attributes = {0, 16, 12, 0, 10, 14, 14}, .attacks = {{"snakebite", 1, 12, 3, 35}}, .protection = {1, 0, 1, 1, 0, 0, 0}, .meat = {3, 15}, .diet = {bit(14), 0}, .attitude = {1, 4}, .disposition = same_as_attitude, .hyokkaa = {0, 20}, .attack_value = {1}, .hiding = {10, 50}, .pakene = {10, 30}, .karta = {10, 30}, .hyokkaavyys = {0, 40}},
    {.kind = creature_kind_beaver, .name = "Beaver", .body = body_beaver, .tile = 1055, .habitat = habitat_swimmer, .rhythm = 4, .group = 1, .group_alternative = 3, .temper_class = 3, .voices = {"whimper", "gnaw"}, .keskip = 20.0f, .carcass_factor = 3.5f, .speed_base = 60, .fatigue_class = 5, .kaynti = {3}, .max_speed = {8, 2}, .dodge = 50, .attributes = {0, 9, 8, 0, 11, 14, 14}, .attacks = {{"nip", 5, 10, 3, 50}}, .protection = {3, 1, 2, 2, 1, 2, 2}, .meat = {3, 15}, .attitude = {2, 3}, .disposition = same_as_attitude, .pakene = {40, 60}, .karta = {70, 30}, .water_habit = 2},
    {.kind = creature_kind_badger, .name = "Badger", .body = body_badger, .tile = 1045, .rhythm = 3, .temper_class = 3, .meat_eater = 1, .voices = {"snort", "snuffle"}, .keskip = 10.0f, .carcass_factor = 4.0f, .speed_base = 70, .fatigue_class = 7, .kaynti = {3}, .max_speed = {25, 6}, .dodge = 60, .attributes = {0, 9, 10, 0, 10, 16, 15}, .attacks = {{"snap", 0, 10, 3, 50}, {"scratch", 0, 10, 3, 60}}, .protection = {3, 2, 2, 3, 2, 3, 3}, .meat = {3, 15}, .diet = {bit(1) | bit(10) | bit(11) | bit(16), bit(14) | bit(21)}, .attitude = {1, 4}, .disposition = same_as_attitude, .pakene = {20, 80}, .karta = {80, 20}, .hyokkaavyys = {0, 20}},
    {.kind = creature_kind_weasel, .name = "Weasel", .body = body_mustelid, .tile = 1044, .rhythm = 0, .temper_class = 1, .meat_eater = 1, .voices = {"whimper", "squeak"}, .keskip = 0.1f, .carcass_factor = 30.0f, .speed_base = 90, .fatigue_class = 3, .kaynti = {4}, .max_speed = {20, 6}, .dodge = 70, .attributes = {0, 5, 6, 0, 14, 14, 14}, .attacks = {{"nip", 0, 8, 3, 50}}, .protection = {2, 1, 1, 2, 1, 2, 2}, .meat = {3, 15}, .diet = {bit(1) | bit(16), bit(10) | bit(11) | bit(13) | bit(14)}, .attitude = {2, 3}, .disposition = same_as_attitude, .hiding = {0, 30}, .pakene = {20, 80}, .karta = {30, 30}},
    {.kind = creature_kind_pine_marten, .name = "Pine-marten", .body = body_mustelid, .tile = 1044, .rhythm = 0, .temper_class = 1, .meat_eater = 1, .voices = {"snort", "whimper"}, .keskip = 1.0f, .carcass_factor = 15.0f, .speed_base = 90, .fatigue_class = 3, .kaynti = {4}, .max_speed = {30, 6}, .dodge = 70, .attributes = {0, 6, 7, 0, 16, 14, 14}, .attacks = {{"nip", 0, 8, 3, 50}}, .protection = {2, 1, 1, 2, 1, 2, 2}, .meat = {3, 15}, .diet = {bit(1) | bit(13) | bit(16), bit(10) | bit(12) | bit(21)}, .attitude = {2, 3}, .disposition = same_as_attitude, .hiding = {0, 30}, .pakene = {20, 80}, .karta = {30, 30}},
    {.kind = creature_kind_polecat, .name = "Polecat", .body = body_mustelid, .tile = 1044, .rhythm = 0, .temper_class = 1, .meat_eater = 1, .voices = {"snort", "whimper"}, .keskip = 1.0f, .carcass_factor = 20.0f, .speed_base = 90, .fatigue_class = 3, .kaynti = {4}, .max_speed = {25, 6}, .dodge = 70, .attributes = {0, 6, 7, 0, 16, 14, 14}, .attacks = {{"nip", 0, 8, 3, 50}}, .protection = {2, 1, 1, 2, 1, 2, 2}, .meat = {3, 15}, .diet = {bit(1) | bit(13) | bit(14), bit(10) | bit(20)}, .attitude = {2, 3}, .disposition = same_as_attitude, .hiding = {0, 30}, .pakene = {20, 80}, .karta = {30, 30}},
    {.kind = creature_kind_black_grouse, .name = "Black grouse", .body = body_bird, .tile = 1054, .habitat = habitat_flier, .rhythm = 3, .temper_class = 3, .voices = {"crow", "coo"}, .keskip = 1.0f, .meat_yield = 0.8f, .carcass_factor = 25.0f, .speed_base = 30, .fatigue_class = 8, .kaynti = {1}, .max_speed = {45, 6}, .dodge = 20, .attributes = {0, 3, 5, 0, 6, 10, 16}, .attacks = {{"peck", 0, 7, 4, 50}}, .protection = {1, 1, 1, 1, 1, 1, 1}, .meat = {4, 20}, .attitude = {3}, .disposition = 3, .hiding = {50, 50}, .pakene = {10, 30}, .karta = {10, 20}},
    {.kind = creature_kind_swan, .name = "Swan", .body = body_bird, .tile = 1057, .habitat = habitat_water_fowl, .rhythm = 0, .temper_class = 3, .voices = {"crow", "coo"}, .keskip = 10.0f, .meat_yield = 0.7f, .carcass_factor = 25.0f, .speed_base = 30, .fatigue_class = 3, .kaynti = {1}, .max_speed = {50, 11}, .dodge = 20, .attributes = {0, 3, 5, 0, 6, 10, 16}, .attacks = {{"peck", 0, 7, 4, 50}}, .protection = {1, 1, 1, 1, 1, 1, 1}, .meat = {3, 21}, .attitude = {3}, .disposition = 3, .pakene = {20, 80}, .karta = {40, 60}, .water_habit = 1, .months = {5, 9}},
    {.kind = creature_kind_mallard, .name = "Mallard", .body = body_bird, .tile = 1058, .habitat = habitat_water_fowl, .rhythm = 0, .temper_class = 3, .voices = {"crow", "coo"}, .keskip = 1.1f, .meat_yield = 0.8f, .carcass_factor = 25.0f, .speed_base = 30, .fatigue_class = 3, .kaynti = {1}, .max_speed = {60, 10}, .dodge = 20, .attributes = {0, 3, 5, 0, 6, 10, 16}, .attacks = {{"peck", 0, 7, 4, 50}}, .protection = {1, 1, 1, 1, 1, 1, 1}, .meat = {5, 16}, .attitude = {3}, .disposition = 3, .hiding = {50, 50}, .pakene = {20, 20}, .karta = {30, 20}, .water_habit = 1, .months = {5, 9}},
    {.kind = creature_kind_tufted_duck, .name = "Tufted duck", .body = body_bird, .tile = 1059, .habitat = habitat_water_fowl, .rhythm = 0, .temper_class = 3, .voices = {"crow", "coo"}, .keskip = 1.1f, .meat_yield = 0.8f, .carcass_factor = 25.0f, .speed_base = 30, .fatigue_class = 3, .kaynti = {1}, .max_speed = {60, 10}, .dodge = 20, .attributes = {0, 3, 5, 0, 6, 10, 16}, .attacks = {{"peck", 0, 7, 4, 50}}, .protection = {1, 1, 1, 1, 1, 1, 1}, .meat = {5, 16}, .attitude = {3}, .disposition = 3, .hiding = {50, 50}, .pakene = {20, 20}, .karta = {30, 20}, .water_habit = 3, .months = {5, 9}},
    {.kind = creature_kind_capercaillie, .name = "Capercaillie", .body = body_bird, .tile = 1060, .habitat = habitat_flier, .rhythm = 3, .temper_class = 3, .voices = {"crow", "coo"}, .keskip = 4.0f, .meat_yield = 0.8f, .carcass_factor = 25.0f, .speed_base = 30, .fatigue_class = 8, .kaynti = {1}, .max_speed = {45, 6}, .dodge = 20, .attributes = {0, 3, 5, 0, 6, 10, 16}, .attacks = {{"peck", 0, 7, 4, 50}}, .protection = {1, 1, 1, 1, 1, 1, 1}, .meat = {4, 20}, .attitude = {3}, .disposition = 3, .hiding = {50, 50}, .pakene = {20, 30}, .karta = {10}},
};
// clang-format on

int drawn(Drawn d) { return d.base + (d.spread > 0 ? random_below(d.spread) : 0); }
// Narrows the draw to the creature's 8-bit fields. Every base plus spread in the table stays below
// 256, the largest being the Bear's 80 + 19.
uint8_t drawn_byte(Drawn d) { return static_cast<uint8_t>(drawn(d)); }

// A linear search in table order. It returns nullptr for a kind with no row, which both
// is_animal_kind and make_animal rely on.
const AnimalKind* animal_row(int kind) {
  for (const AnimalKind& row : animal_kinds) {
    if (row.kind == kind) return &row;
  }
  return nullptr;
}

}  // namespace

// Lets a caller check a kind before make_animal, which does nothing at all for a kind with no row.
bool is_animal_kind(int kind) { return animal_row(kind) != nullptr; }

// Fills current_creature in place from the kind's row. Fields the row does not cover, and attack
// slots after its last attack, keep whatever current_creature held before the call.
void make_animal(int kind) {
  const AnimalKind* a = animal_row(kind);
  if (!a) return;
  CreatureRecord& c = current_creature;
  c.body_class = static_cast<uint8_t>(a->body);
  copy_text(c.kind_name, sizeof c.kind_name, a->name);
  // A tile_choices of 1 draws nothing; 2 adds 0 or 1.
  c.sprite_tile = a->tile + (a->tile_choices > 1 ? random_below(a->tile_choices) : 0);
  c.habitat = static_cast<uint8_t>(a->habitat);
  c.daily_rhythm = static_cast<uint8_t>(a->rhythm);
  // The coin is tossed only when group_alternative is nonzero, so kinds without an alternative use
  // no random draw here.
  c.group_habit = static_cast<uint8_t>(a->group_alternative && random_below(2) != 0 ? a->group_alternative : a->group);
  c.temper_class = static_cast<uint8_t>(a->temper_class);
  c.meat_eater = static_cast<uint8_t>(a->meat_eater);
  // The first voice becomes the aggression sound and the second the ordinary sound.
  copy_text(c.aggression_sound, sizeof c.aggression_sound, a->voices[0]);
  copy_text(c.sound_name, sizeof c.sound_name, a->voices[1]);
  c.follow_bits = static_cast<uint8_t>(a->follow_bits);
  c.Keskip = a->keskip;
  c.Kerroin = static_cast<uint8_t>(a->kerroin);
  c.meat_yield = a->meat_yield;
  c.carcass_factor = a->carcass_factor;
  c.speed_base = static_cast<uint8_t>(a->speed_base);
  c.fatigue_rate_base = static_cast<uint8_t>(a->fatigue_class);
  // Each drawn_byte call draws only when its spread is positive, so the number of random draws per
  // animal depends on the row.
  c.kaynti = drawn_byte(a->kaynti);
  c.max_speed = drawn_byte(a->max_speed);
  c.DODGE = static_cast<uint8_t>(a->dodge);
  // Pointers to the seven attribute fields in the same order as the row's attributes array, so the
  // copy below goes index for index.
  uint8_t* attributes[7] = {&c.int_, &c.str, &c.end, &c.dex, &c.agi, &c.smt, &c.hrg};
  for (int i = 0; i < 7; ++i) *attributes[i] = a->attributes[i];
  for (int i = 0; i < 3; ++i) {
    const NaturalAttack& attack = a->attacks[i];
    // A null word marks the end of the row's attacks.
    if (!attack.word) continue;
    copy_text(c.attack_words[i], sizeof c.attack_words[i], attack.word);
    c.attack_impacts[i] = attack.impact;
    c.attack_impact_limits[i] = attack.impact_limit;
    c.attack_aspects[i] = attack.aspect;
    c.attack_skills[i] = attack.skill;
  }
  // All seven protection values are copied, including entry 6, which creature_own_protection never
  // reads.
  for (int i = 0; i < 7; ++i) c.natural_protection[i] = a->protection[i];
  // Fat goes to meat_nutrients[1] and protein to [2]; entry 0 is not written here.
  c.meat_nutrients[1] = a->meat[0];
  c.meat_nutrients[2] = a->meat[1];
  // The uint32_t masks are reinterpreted as int32_t; all bits the rows use are below 31, so the
  // stored values are non-negative.
  c.ruokavalio[0] = static_cast<int32_t>(a->diet[0]);
  c.ruokavalio[1] = static_cast<int32_t>(a->diet[1]);
  // Attitude must be drawn before disposition, because same_as_attitude copies the value just
  // drawn here. For example, the Glutton's {1, 4} yields the same number for both fields.
  c.attitude_class = drawn_byte(a->attitude);
  c.disposition = a->disposition == same_as_attitude ? c.attitude_class : static_cast<uint8_t>(a->disposition);
  // Tame kinds set their temper through tame_temper instead, and the six drawn columns are
  // skipped, so any values a tame row gave them would have no effect.
  if (a->tame) {
    tame_temper();
  } else {
    // Kinds that leave a column out get 0 there. For example, the Fox gets Hyokkaa 0,
    // fighting_turns 0 and hiding_chance 0.
    c.Hyokkaa = drawn_byte(a->hyokkaa);
    c.fighting_turns = drawn_byte(a->attack_value);
    c.hiding_chance = drawn_byte(a->hiding);
    c.Pakene = drawn_byte(a->pakene);
    c.Karta = drawn_byte(a->karta);
    c.hyokkaavyys = drawn_byte(a->hyokkaavyys);
  }
  // These three are copied for every kind, tame or not, after the temper fields.
  c.water_habit = a->water_habit;
  c.first_month = a->months[0];
  c.last_month = a->months[1];
}
