// The player character: one record of 5,716 bytes, saved byte for byte as the
// character's ".TRS" file. The layout is a file format; reserved bytes are kept
// as they were read. The live position and facing live beside the record and
// are copied into it at every save.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/crdata_entry.h"

constexpr int skill_slot_count = 50;
constexpr int ritual_slot_count = 50;
constexpr int inventory_slot_count = 100;
constexpr int wound_slot_count = 20;
constexpr int transport_slot_count = 50;

struct PlayerRecord {
  // Identity, culture and skills
  char name[13];
  uint8_t culture;
  char culture_name[18];
  char skill_names[skill_slot_count][12];
  uint8_t skill_learning[skill_slot_count];
  uint8_t skill_values[skill_slot_count];
  uint8_t skill_boosts[skill_slot_count];
  uint8_t skill_boost_minutes[skill_slot_count];
  int32_t skill_practice[skill_slot_count];
  uint8_t skill_start_values[skill_slot_count];
  uint8_t reserved_1082[50];
  uint8_t reserved_1132[50];
  uint8_t skill_gains_today[skill_slot_count];

  // Rituals, spirits and small state
  uint8_t known_rituals[ritual_slot_count];
  uint8_t rituals_untaught[ritual_slot_count];
  uint8_t in_dwelling;
  char portrait[20];
  uint8_t turn_action_bits;
  uint8_t noise_level;
  uint8_t reserved_1355[41];
  int32_t felt_warmth;
  int32_t forest_balance;
  int32_t water_balance;
  int32_t spirit_acts;
  uint8_t spirit_act_states[100];

  // Inventory
  int32_t inventory_ids[inventory_slot_count];
  int32_t inventory_counts[inventory_slot_count];
  uint8_t inventory_marks[inventory_slot_count];

  // Posture, map and start-up
  uint8_t posture;
  char map_name[12];
  char story_dir[103];
  int32_t scenario_event;
  int32_t last_herd_id;
  int32_t old_hunger;

  // Vitals and wounds
  int32_t thirst;
  int32_t exhaustion;
  float distance_walked;
  uint8_t wound_severity[wound_slot_count];
  uint8_t wound_side[wound_slot_count];
  uint8_t wound_bleeding[wound_slot_count];
  uint8_t wound_location[wound_slot_count];
  uint8_t wound_kind[wound_slot_count];
  uint8_t wound_pain[wound_slot_count];
  int32_t reserved_2672;
  uint8_t wound_state[wound_slot_count];
  uint8_t saved_facing;
  uint8_t reserved_2697[3];
  int32_t saved_x;
  int32_t saved_y;
  int32_t energy;
  uint8_t reserved_2712[4];
  uint8_t hour;
  uint8_t minute;
  uint8_t reserved_2718[2];
  float fatigue;
  int32_t total_pain;
  float carried_weight;
  int32_t blood_loss;
  int32_t body_weight;
  int32_t height;
  int32_t physique;
  int32_t psyche;

  // Body, date and attributes
  uint8_t starvation;
  uint8_t sex;
  uint8_t strength;
  uint8_t agility;
  uint8_t day;
  uint8_t reserved_2757;
  uint8_t dexterity;
  uint8_t speed;
  uint8_t start_day;
  uint8_t endurance;
  uint8_t smell_taste;
  uint8_t start_month;
  uint8_t start_year;
  uint8_t eyesight;
  uint8_t touch;
  uint8_t will;
  uint8_t month;
  uint8_t year;
  uint8_t intelligence;
  uint8_t hearing;

  // Counters, transport list, course and positions
  float reserved_2772;
  uint8_t fortune;
  uint8_t reserved_2777[3];
  int32_t day_counter;
  int32_t world_saved_day;
  CrdataEntry transport_list[transport_slot_count];
  int32_t course_action;
  int32_t course_task;
  int32_t course_target;
  int32_t total_minutes;
  int32_t block_world_x;
  int32_t block_world_y;
  int32_t saved_local_x;
  int32_t saved_local_y;
  uint8_t dream_world;
  uint8_t reserved_4621[3];
  float outdoor_temperature;
  uint8_t practice_reset_done;
  uint8_t last_course_event;
  uint8_t reserved_4630[2];
  int32_t save_version;
  int32_t wound_herb_treatment[wound_slot_count];
  int32_t wound_treatment_bits[wound_slot_count];
  uint8_t reserved_4796[240];
  uint8_t reserved_5036[590];
  uint8_t saved_with_sums;  // 1: a save of this character wrote the save record with its files' sums
  uint8_t reserved_5627[3];
  uint8_t movement_mode;
  uint8_t pace;
  uint8_t stomach;
  uint8_t reserved_5633[3];
  int32_t pending_effects;
  int32_t reserved_5640[5];
  int32_t news_topics[4];
  int32_t reserved_5676[10];
};
static_assert(sizeof(PlayerRecord) == 5716, "PlayerRecord is the 5,716-byte save file");

// The one player character of the run.
extern PlayerRecord player_record;
// Live position and facing on the current map; copied into the record at every save.
extern int32_t player_x;
extern int32_t player_y;
extern int32_t facing;
// The character's file stem: the first eight letters of the name in upper case;
// it also names the character's directory.
extern char character_stem[12];

// Puts the record into the state of a new character (all zero, then the start values).
void clear_player_record();
// The version word that this game writes.
void set_save_version();

// "%s/%s.TRS" for a character directory and stem; false when it does not fit text.
bool player_save_path(char* text, std::size_t size, const char* directory, const char* stem);
// Writes the record whole through a temporary file; false when anything failed.
bool write_player_record(const char* path);
// Reads the record back; a short file fills only what it holds. Returns the
// number of bytes read, or -1 when the file cannot be opened.
int read_player_record(const char* path);

// Before a save: the live position and facing go into the record, as does the
// position inside the local map (0, 0 on the world map); the version word is set.
void store_live_position();
// After a load: the live position and facing come from the record, a position
// off the layers moved to their nearest edge and a facing beyond 7 taken as 0.
void take_live_position();
// True when take_live_position had to move the position or the facing.
bool live_position_was_damaged();

// Conversions of older records when the character enters the world.
// The one-time practice reset: clears practice counters and today's gains once.
void apply_practice_reset();
// A retired hunger value is converted once into a full stomach and energy store.
void apply_hunger_conversion();
