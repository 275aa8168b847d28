// One creature or person other than the player, 1,384 bytes. The record is the
// unit of the template file, the character's creature file and the conversation
// scratch file, so its layout is a file format: little-endian, no padding.
#pragma once
#include <cstdint>

constexpr int kLiveCreatureRows = 500;
constexpr int kCarriedItemSlots = 20;
constexpr int kWornItemSlots = 7;
constexpr int kGoalSlots = 10;
constexpr int kCreatureWoundSlots = 20;
// crdata refers to live row r as r + 1000; item operations call current_creature 1000.
constexpr int kCreatureReferenceBase = 1000;

struct CreatureRecord {
  uint8_t body_class;  // 0 empty record, 1 human, else an animal body class (21 bird)
  uint8_t role_code;   // 5 trader, 9 tied to a rope, 11 adventurer, 12 woodsman,
                       // 13 sage, 14 woman, 15 child
  uint8_t meat_eater;  // eats meat when the diet words do not say so
  uint8_t reserved3;
  int32_t sprite_tile;
  char kind_name[40];
  char personal_name[16];
  char spare_text[9];
  char portrait[20];
  uint8_t sees_player;
  uint8_t reserved94[2];
  int32_t OMISTAJA;  // owner: -1 the player, 0 nobody
  uint8_t generation_byte;
  uint8_t attitude_class;  // 20 = owned by the player
  uint8_t disposition;     // readiness to join; recruiting needs more than 1
  uint8_t state;           // 0 calm, 2 aggressive, 3 at home, 4 escaping, 6 about to join,
                           // 8 asleep, 12 being milked, 13 dead, 99 fighting
  uint8_t habitat;         // 0 land, 64 flier, 96 swimmer, 128 water fowl
  uint8_t daily_rhythm;    // 0 night, 1 day, 2 evening, 3 dawn and dusk, 4 always
  uint8_t generation_flag;
  uint8_t saved_state;
  int32_t generation_value;
  uint8_t escape_timer;
  uint8_t reserved113;
  uint16_t threat_x;
  uint16_t threat_y;
  uint8_t reserved118;
  uint8_t warned;
  int32_t pending_reaction;
  int32_t water_habit;
  int32_t last_milking_day;
  uint8_t first_month;
  uint8_t last_month;
  uint8_t days_of_service;
  uint8_t knowledge_range;
  uint8_t culture;  // 255 none
  uint8_t Kerroin;
  uint8_t int_;  // intelligence
  uint8_t str;
  uint8_t end;
  uint8_t dex;
  uint8_t agi;
  uint8_t smt;
  uint8_t hrg;
  uint8_t reserved145[3];
  float Paino;  // body weight
  int16_t energy;
  uint8_t reserved154[6];
  float meat_yield;
  float carcass_factor;
  char aggression_sound[10];  // first sound word
  char sound_name[10];        // second sound word
  int32_t kind_code;          // its CreatureKind, 500..999
  uint8_t pace;
  uint8_t bleeding_total;
  uint8_t LastActionBit;
  uint8_t temper_class;  // 2 a domestic animal, which belongs to the player
  uint8_t group_habit;
  uint8_t speed_base;
  uint8_t blood_lost;
  uint8_t posture;  // 0 upright, 1 fallen, 3 and 4 unconscious
  uint8_t generation_value2;
  uint8_t DODGE;
  uint8_t aiming;
  uint8_t reserved203[8];
  uint8_t fatigue_rate_base;
  uint8_t Injury;
  uint8_t reserved213[3];
  float Fatigue;
  uint8_t Load;
  uint8_t heard_player;
  char attack_words[3][12];
  uint8_t attack_impacts[3];
  uint8_t attack_impact_limits[3];
  uint8_t attack_aspects[3];
  uint8_t attack_skills[3];
  uint8_t natural_protection[7];  // by damage aspect
  char weapon_skill_names[4][12];
  uint8_t weapon_skill_values[4];
  uint8_t reserved329[3];
  int32_t wielded_item;
  int32_t carried_ids[kCarriedItemSlots];
  uint8_t carried_counts[kCarriedItemSlots];
  int32_t worn_ids[kWornItemSlots];
  float Keskip;
  int32_t day_stored;
  int32_t visit_count;
  uint8_t name_bits;
  uint8_t follow_bits;  // 1 obeys, 2 passive, 4 called, 8 comes along to the next map
  uint8_t reserved478;
  uint8_t alarm_timer;
  int32_t arrival_day;
  int32_t companion_flags;  // 2 hunting, 4 working, 8 adventuring, 256 party member,
                            // 512 staying put, 1024 agreed to join
  int32_t recruitment_needs;
  int32_t news_topics[4];
  int32_t news_levels[4];
  int32_t news_told[4];
  uint8_t reserved540[16];
  uint8_t Hyokkaa;
  uint8_t fighting_turns;
  uint8_t fighting_turns_left;
  uint8_t Varovaisuus;
  uint8_t reserved560[12];
  uint8_t hiding_chance;
  uint8_t Pakene;
  uint8_t Karta;
  uint8_t hyokkaavyys;
  uint8_t haavat;
  uint8_t meat_nutrients[3];
  uint8_t lstatus;
  uint8_t reserved581[172];
  uint8_t kaynti;
  uint8_t max_speed;
  uint8_t wound_kind[kCreatureWoundSlots];
  uint8_t wound_severity[kCreatureWoundSlots];
  uint8_t wound_location[kCreatureWoundSlots];
  uint8_t wound_pain[kCreatureWoundSlots];
  uint8_t wound_bleeding[kCreatureWoundSlots];
  uint8_t wound_side[kCreatureWoundSlots];
  uint8_t reserved875;
  int32_t home_world_x;
  int32_t home_world_y;
  int32_t movement_type;  // 0 ground, 100 air or water mover, 200 in a tree
  int32_t facing;
  int32_t goal_codes[kGoalSlots];
  int32_t goal_durations[kGoalSlots];
  int32_t path_x[20];
  int32_t path_y[20];
  int32_t goal_stages[kGoalSlots];
  int32_t goal_target_x[kGoalSlots];
  int32_t goal_target_y[kGoalSlots];
  int32_t goal_extras[kGoalSlots];
  uint8_t reserved1292[20];
  int32_t stay_stamp;
  int32_t ruokavalio[2];  // diet words
  int32_t SOTU;           // its id in the creature file
  int32_t Pako_x;
  int32_t Pako_y;
  int32_t current_x;
  int32_t current_y;
  int16_t target_seen_x;
  int16_t target_seen_y;
  int32_t johtaja;
  int32_t lauma;
  int32_t Moraali;   // attitude toward the player, never below -500
  int32_t opponent;  // -1 the player
  uint8_t reserved1364[20];
};
static_assert(sizeof(CreatureRecord) == 1384, "CreatureRecord is a file format of 1,384 bytes");

// The live creatures of the current map; crdata refers to row r as r + 1000.
extern CreatureRecord creature_table[kLiveCreatureRows];
// The work copy through which generation, file reads and conversations pass.
extern CreatureRecord current_creature;

inline bool is_live_row(int creature) { return creature >= 0 && creature < kLiveCreatureRows; }

// The live row of a creature reference read from a map table (row + 1000), or -1 when
// it names no live row.
inline int live_row_of_reference(int reference) {
  int row = reference - kCreatureReferenceBase;
  return row >= 0 && row < kLiveCreatureRows ? row : -1;
}
// The record of a creature number as the item code uses it: a live row 0..499 or
// 1000 for current_creature; null for anything else.
CreatureRecord* creature_record_of(int creature);

// Ends every text field of a record read from a file within its field.
void terminate_creature_texts(CreatureRecord* record);
// The current creature becomes the cleared record: every byte 0, then the
// start values of a new creature (culture none, senses 14, a kick ...).
void clear_creature();

// The live creatures, the current creature and the subsystem's switches back to
// their start. The templates stay: they are read with the character.
void reset_creature_state();
