/*
 * Holds the live creature table, the single work copy `current_creature`, the template rows and
 * the per-row source ids. `creature_record_of` turns a creature number into one of these records.
 * `clear_creature` and `copy_creature_template` fill the work copy, from defaults, a template row
 * or fresh generation. `reset_creature_state` returns all of it, and the switches of several other
 * creature subsystems, to their start.
 */
#include "creatures/creature_record.h"

#include <cstring>

#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_generation.h"
#include "creatures/creatures.h"
#include "creatures/talk.h"

CreatureRecord creature_table[kLiveCreatureRows];
CreatureRecord current_creature;
int32_t creature_source_ids[live_creature_rows] = {};
CreatureRecord creature_templates[creature_template_rows];
unsigned char sneaking = 0;

// Two numbering conventions meet here: 1000 means the work copy, while `live_row_of_reference`
// reads 1000 as live row 0. Any other value outside 0..499, including 1001 and above, gives null,
// so callers must check.
CreatureRecord* creature_record_of(int creature) {
  if (creature == kCreatureReferenceBase) return &current_creature;
  if (creature >= 0 && creature < kLiveCreatureRows) return &creature_table[creature];
  return nullptr;
}

namespace {

// Only the last byte is forced to zero: a text that filled its field loses its final character,
// and shorter texts are unchanged.
template <std::size_t N>
void end_text(char (&field)[N]) {
  field[N - 1] = '\0';
}

}  // namespace

// Needed after any raw file read, because the record's text fields come straight from bytes that
// may hold no terminator.
void terminate_creature_texts(CreatureRecord* record) {
  CreatureRecord& c = *record;
  end_text(c.kind_name);
  end_text(c.personal_name);
  end_text(c.spare_text);
  end_text(c.portrait);
  end_text(c.aggression_sound);
  end_text(c.sound_name);
  for (auto& word : c.attack_words) end_text(word);
  for (auto& name : c.weapon_skill_names) end_text(name);
}

void clear_creature() {
  CreatureRecord& c = current_creature;
  // The memset comes first, so every field not set below, and every reserved byte of the file
  // layout, is zero.
  std::memset(&c, 0, sizeof c);
  c.culture = 255;
  c.Kerroin = 30;
  c.smt = 14;
  c.hrg = 14;
  c.attitude_class = 3;
  c.disposition = 3;
  c.daily_rhythm = 1;
  c.temper_class = 2;
  c.group_habit = 1;
  c.speed_base = 60;
  c.generation_byte = 2;
  c.meat_yield = 0.45f;
  c.carcass_factor = 30.0f;
  copy_text(c.aggression_sound, sizeof c.aggression_sound, "whimper");
  copy_text(c.sound_name, sizeof c.sound_name, "mumble");
  copy_text(c.attack_words[0], sizeof c.attack_words[0], "kick");
  c.attack_impact_limits[0] = 12;
  c.attack_impact_limits[1] = 30;
  c.attack_impact_limits[2] = 30;
  // The attack skill and Pakene are rolled, so two cleared records differ in these bytes.
  c.attack_skills[0] = static_cast<uint8_t>(30 + random_below(30));
  c.Pakene = static_cast<uint8_t>(50 + random_below(50));
  c.day_stored = -1;
  c.opponent = -1;
  c.meat_nutrients[0] = 0;
  c.meat_nutrients[1] = 3;
  c.meat_nutrients[2] = 15;
}

void copy_creature_template(int kind, int fresh) {
  if (kind < 0 || kind >= creature_template_rows) return;
  // Kinds below 500 are always copied from their row. With `fresh` set, a generated kind goes
  // straight into the work copy and its template row is left untouched.
  if (fresh != 0 && kind >= first_creature_kind) {
    generate_creature(kind);
    return;
  }
  current_creature = creature_templates[kind];
}

void reset_creature_state() {
  // Value-initialising each record zeroes it entirely, unlike `clear_creature`, which also applies
  // start values.
  for (CreatureRecord& c : creature_table) c = CreatureRecord{};
  current_creature = CreatureRecord{};
  // The templates are read from the character's own CONSTANT.CRE, which may
  // be short or missing: rows it does not hold stay empty, never the last
  // character's.
  for (CreatureRecord& c : creature_templates) c = CreatureRecord{};
  generation_culture = {};
  for (int32_t& id : creature_source_ids) id = 0;
  sneaking = 0;
  vessel_mode = 0;
  player_step_flags = {};
  perception_state = {};
  talk_state = {};
  goal_target = {};
  creature_step_flags = {};
  // The step neighbourhood is forgotten here, so no trial-step data survives into the next
  // character.
  forget_step_neighbourhood();
  catch_up_flags = {};
  encounter_memory = {};
  encounter_watch = {};
  found_spot = {};
}
