#include "support/fixture_character.h"

#include <sys/stat.h>

#include <cstring>

#include "core/player_record.h"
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
  char stem[9];
  copy_text(stem, sizeof stem, name);
  upper_in_place(stem);
  copy_text(character_stem, sizeof character_stem, stem);
}
}  // namespace

void make_fixture_character(const char* name) {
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
  store_live_position();
}

bool write_fixture_record() {
  mkdir(character_stem, 0755);
  char path[64];
  return player_save_path(path, sizeof path, character_stem, character_stem) && write_player_record(path);
}

bool write_fixture_character(const char* name) {
  make_fixture_character(name);
  return write_fixture_record();
}

}  // namespace harness
