/*
 * Builds a fixed player record in memory and writes it into the working directory, either alone or
 * with a full character directory. make_fixture_character fills the global player_record and sets
 * character_stem, from which every later path here is built, so it runs before any write.
 * write_fixture_directory then moves the player to the fixture world's centre and writes the save,
 * the world files, the object and kind tables, the creature templates and animals, and zero-filled
 * marker files, stopping at the first write that fails.
 */
#include "support/fixture_character.h"

#include <sys/stat.h>

#include <cstring>

#include "core/file_sums.h"
#include "core/player_record.h"
#include "core/save_journal.h"
#include "core/text_utils.h"

namespace harness {

namespace {
struct FixtureSkill {
  const char* name;
  int value;
};
const FixtureSkill fixture_skills[] = {
    {"TRACKING", 50}, {"TRAPPING", 30}, {"STEALTH", 25}, {"BUILDING", 20}, {"HERBLORE", 15},
};

void set_stem_from_name(const char* name) {
  // Nine bytes hold eight letters and the terminator, so longer names are cut to eight:
  // "Wanderlust" gives "WANDERLU".
  char stem[9];
  copy_text(stem, sizeof stem, name);
  upper_in_place(stem);
  copy_text(character_stem, sizeof character_stem, stem);
}
}  // namespace

void make_fixture_character(const char* name) {
  // Starts from a cleared record, so every field not set below keeps its cleared value, including
  // the day and year that the start date copies.
  clear_player_record();
  PlayerRecord& r = player_record;
  copy_text(r.name, sizeof r.name, name);
  r.culture = 0;
  copy_text(r.culture_name, sizeof r.culture_name, "Kaumolainen");
  r.sex = 1;
  r.strength = r.agility = r.dexterity = r.speed = r.endurance = 12;
  r.smell_taste = r.eyesight = r.touch = r.will = r.intelligence = r.hearing = 11;
  r.body_weight = 170;
  r.height = 70;
  r.physique = 3;
  r.psyche = 10;
  r.fortune = 17;
  int slot = 0;
  for (const FixtureSkill& s : fixture_skills) {
    copy_text(r.skill_names[slot], sizeof r.skill_names[slot], s.name);
    r.skill_values[slot] = static_cast<uint8_t>(s.value);
    r.skill_start_values[slot] = static_cast<uint8_t>(s.value);
    ++slot;
  }
  // Set before the start date is copied, so start_month is 6.
  r.month = 6;
  r.start_day = r.day;
  r.start_month = r.month;
  r.start_year = r.year;
  r.outdoor_temperature = 15.0f;
  r.practice_reset_done = 1;
  r.old_hunger = -1;
  copy_text(r.map_name, sizeof r.map_name, "BIGMAP");
  player_x = 1500;
  player_y = 1000;
  facing = 2;
  set_stem_from_name(name);
  copy_text(r.story_dir, sizeof r.story_dir, character_stem);
  // Called after player_x, player_y and facing are set, so it takes (1500, 1000) facing 2.
  store_live_position();
}

bool write_fixture_record() {
  // An existing directory only makes mkdir fail; a false from player_save_path skips the write and
  // returns false.
  mkdir(character_stem, 0755);
  char path[64];
  return player_save_path(path, sizeof path, character_stem, character_stem) && write_player_record(path);
}

bool write_fixture_character(const char* name) {
  make_fixture_character(name);
  return write_fixture_record();
}

}  // namespace harness

// --- The whole character directory ------------------------------------------------------

#include <cstdio>
#include <string>
#include <vector>

#include "core/object_kinds.h"
#include "core/objects.h"
#include "creatures/creature_record.h"
#include "support/fixture_world.h"
#include "world/markers.h"

namespace harness {

namespace {

void set_object(ObjectRecord& r, int category, int sub_kind, const char* name, int glyph) {
  clear_object_record(&r);
  r.TYPE = static_cast<uint8_t>(category);
  r.SPECIAL = static_cast<uint8_t>(sub_kind);
  copy_text(r.ocdescr, sizeof r.ocdescr, name);
  copy_text(r.Skill, sizeof r.Skill, "tuntematon");
  r.SYMBOL = static_cast<uint8_t>(glyph);
  r.WT = 1.0f;
  r.full_weight = 1.0f;
}

void fill_fixture_objects() {
  // The whole table is cleared, so only the three fixture rows hold objects.
  for (ObjectRecord& r : unique_object_table) clear_object_record(&r);
  set_object(unique_object_table[fixture_arrow_row], 1, 6, "Old arrow", 147);
  unique_object_table[fixture_arrow_row].Price = 3.0f;
  set_object(unique_object_table[fixture_handaxe_row], 1, 0, "Rusty Handaxe", 12);
  set_object(unique_object_table[fixture_knife_row], 1, 0, "Bone knife", 156);
  unique_object_table[fixture_knife_row].ESINE = 77;
}

std::string in_directory(const char* name) { return std::string(character_stem) + "/" + name; }

bool write_creatures() {
  // Static, and zeroed on each call so that nothing from an earlier call's templates survives.
  static CreatureRecord templates[1000];
  std::memset(templates, 0, sizeof templates);
  templates[fixture_animal_kind].body_class = 2;
  copy_text(templates[fixture_animal_kind].kind_name, sizeof templates[0].kind_name, "hare");
  templates[fixture_animal_kind].kind_code = fixture_animal_kind;
  templates[fixture_animal_kind].ruokavalio[0] = fixture_diet[0];
  templates[fixture_animal_kind].ruokavalio[1] = fixture_diet[1];
  CreatureRecord animals[2];
  std::memset(animals, 0, sizeof animals);
  for (CreatureRecord& a : animals) {
    a = templates[fixture_animal_kind];
    // The animals copy their kind's template but carry no diet words, so the diet words appear in
    // CONSTANT.CRE only.
    a.ruokavalio[0] = a.ruokavalio[1] = 0;
  }
  return fixture::write_bytes(in_directory("CONSTANT.CRE").c_str(), templates, sizeof templates) &&
         fixture::write_bytes((in_directory(character_stem) + ".CRS").c_str(), animals, sizeof animals);
}

bool write_marker_files() {
  // Zero-filled buffers, so the marker files hold marker_rows and area_effect_rows empty records.
  std::vector<uint8_t> markers(sizeof(MarkerRecord) * marker_rows);
  std::vector<uint8_t> effects(sizeof(AreaEffect) * area_effect_rows);
  return fixture::write_bytes(in_directory("MARKER.DAT").c_str(), markers.data(), markers.size()) &&
         fixture::write_bytes(in_directory("EXTRAMARKER.DAT").c_str(), effects.data(), effects.size());
}

}  // namespace

bool write_fixture_directory(const char* name) {
  make_fixture_character(name);
  // A character written anew by hand has no save record: one left by an
  // earlier entry would name the sums of files this one writes over, and so
  // would one its own writes made from the sums that entry left in memory.
  forget_known_sums();
  std::remove(in_directory(save_journal_name).c_str());
  // Overrides the position make_fixture_character set, and store_live_position runs again so the
  // stored position follows the new one.
  player_x = fixture::CENTRE_X;
  player_y = fixture::CENTRE_Y;
  player_record.day_counter = 100;
  player_record.world_saved_day = 100;
  store_live_position();
  // The world files include a creature file of free slots; write_creatures below then writes the
  // same .CRS path with the two animals, so this order decides which file remains.
  if (!write_fixture_record() || !fixture::write_world_files(character_stem)) return false;
  fill_fixture_objects();
  set_kind_directory(character_stem);
  define_object_kinds();
  return write_unique_objects((in_directory(character_stem) + ".OBJ").c_str()) &&
         write_kind_table(in_directory("CONSTANT.OBJ").c_str()) && write_creatures() && write_marker_files();
}

}  // namespace harness
