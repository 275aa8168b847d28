// The skills file: what one skill rests on, how strongly each culture starts
// in it, its group and its key letter. Read again on every lookup, so a skill
// definition never goes stale in memory.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/file_utils.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "gameflow/fatal_exit.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "wilderness/ritual_codes.h"
#include "world/culture_codes.h"

// The codes are indexed by culture number, and each is a tag name whose value in a skill's header
// line is that culture's multiplier.
const char* const culture_skill_codes[skill_culture_code_count] = {"kau", "dri", "kie", "ree", "sar", "isl", "koi",
                                                                   "kui", "owl", "sea", "vag", "nje", "for", "woo"};

namespace {

// The file is opened by this bare name, so it is looked for in the working directory.
constexpr const char* skills_file = "ini_skills.txt";
constexpr int line_size = 1024;
constexpr int value_size = 128;
// A multiplier is kept as 8 bits; larger or negative texts are held in range.
constexpr long max_multiplier = 255;

// The eleven attributes by their three-letter codes, and a body's culture.
struct SkillBody {
  int culture;
  uint8_t attribute[11];
};
// The order matches the attribute array that body_of fills, so index 0 is strength and index 10 is
// hearing.
constexpr const char* attribute_codes[11] = {"str", "agi", "dex", "spd", "end", "smt",
                                             "eye", "tch", "wil", "int", "hrg"};

SkillBody body_of(int who) {
  const PlayerRecord& p = player_record;
  if (who < 0 || who >= kLiveCreatureRows)
    return {p.culture,
            {p.strength, p.agility, p.dexterity, p.speed, p.endurance, p.smell_taste, p.eyesight, p.touch, p.will,
             p.intelligence, p.hearing}};
  // A creature holds no eyesight, touch, will or speed: its senses stand in for
  // the first two, its intelligence for will and its agility for speed.
  const CreatureRecord& c = creature_table[who];
  // Speed is taken from agility and intelligence fills both the will and intelligence slots;
  // hearing fills eyesight, touch and hearing.
  return {c.culture, {c.str, c.agi, c.dex, c.agi, c.end, c.smt, c.hrg, c.hrg, c.int_, c.int_, c.hrg}};
}

// One skill's section as the file gives it.
struct SkillSection {
  char header[line_size];
  char attribs[value_size];
  char group[value_size];
  char key[value_size];
};

// The default in the buffer is replaced only when the word appears somewhere in the line.
void take_tag(const char* line, const char* word, char* into) {
  if (std::strstr(line, word)) copy_text(into, value_size, get_tag_value(line, word, into));
}

// 1 when the section was found.
int find_section(const char* name, SkillSection& section) {
  // Every lookup reads the file again from its start, and a missing file ends the program.
  std::FILE* file = std::fopen(skills_file, "r");
  if (!file) fatal_exit("ini_skills.txt missing");
  char line[line_size];
  int found = 0;
  while (!found && read_line(line, sizeof line, file)) {
    // A section begins at a line that starts with '.' and whose text between the ".." marks equals
    // the name exactly, with case counting.
    if (line[0] != '.' || std::strcmp(text_between(line, ".."), name) != 0) continue;
    found = 1;
    copy_text(section.header, sizeof section.header, line);
    // These defaults hold for any tag the section does not give; tag lines are read up to the
    // first empty line.
    copy_text(section.attribs, value_size, "str int dex");
    copy_text(section.group, value_size, "lore");
    copy_text(section.key, value_size, "!");
    // A last line without its line break is not taken.
    while (read_line(line, sizeof line, file) && line[0] != '\0' && !std::feof(file)) {
      take_tag(line, "ATTRIBS", section.attribs);
      take_tag(line, "GROUP", section.group);
      take_tag(line, "KEY", section.key);
    }
  }
  std::fclose(file);
  return found;
}

// Each space-separated token adds every attribute whose code it contains, and the sum is then
// divided by the number of tokens. For "str int dex" with 12, 10 and 14 the result is 12; a token
// that matches no code still counts in the divisor.
int attribute_average(const SkillBody& body, const char* attribs) {
  uint8_t sum = 0;  // wraps at 256, as the stored bytes do
  int tokens = 0;
  const char* p = attribs;
  while (*p) {
    while (*p == ' ') ++p;
    if (!*p) break;
    const char* end = p;
    while (*end && *end != ' ') ++end;
    char token[value_size];
    copy_text(
        token,
        static_cast<std::size_t>(end - p) + 1 < sizeof token ? static_cast<std::size_t>(end - p) + 1 : sizeof token, p);
    for (int a = 0; a < 11; ++a)
      if (std::strstr(token, attribute_codes[a])) sum = static_cast<uint8_t>(sum + body.attribute[a]);
    ++tokens;
    p = end;
  }
  // An empty or all-space ATTRIBS gives 0.
  return sum / (tokens > 0 ? tokens : 1);
}

// The culture's own tag is used first, then the "def" tag, then 1. Text that is not a number gives
// 0.
int multiplier(const SkillBody& body, const char* header) {
  char text[value_size];
  copy_text(text, sizeof text, "");
  if (body.culture >= 0 && body.culture < skill_culture_code_count)
    copy_text(text, sizeof text, get_tag_value(header, culture_skill_codes[body.culture], ""));
  if (text[0] == '\0') copy_text(text, sizeof text, get_tag_value(header, "def", "1"));
  long value = std::strtol(text, nullptr, 10);
  if (value < 0) return 0;
  return static_cast<int>(value > max_multiplier ? max_multiplier : value);
}

// The GROUP text is matched case-insensitively as a substring, with COMBAT tested before PHYSICAL;
// any other text means lore.
int group_class(const char* group) {
  const char* upper = upper_copy(group);
  if (std::strstr(upper, "COMBAT")) return skill_group_combat;
  if (std::strstr(upper, "PHYSICAL")) return skill_group_physical;
  return skill_group_lore;
}

}  // namespace

// The section is held in static storage and overwritten on every call. An empty name gives 0, and
// so does a missing section, after a message and a pause.
int read_skill_definition(int who, const char* name, int mode) {
  if (!name || name[0] == '\0') return 0;
  SkillBody body = body_of(who);
  static SkillSection section;
  if (!find_section(name, section)) {
    char line[160];
    fill_percent_s(line, sizeof line, "!Bug! Couldn't resolve %s-skill. Report!", name);
    show_message(line);
    more_pause();
    return 0;
  }
  // The key is the first character of the KEY value, or '!' when that value is empty.
  if (mode == definition_key) return section.key[0] ? static_cast<unsigned char>(section.key[0]) : '!';
  int average = attribute_average(body, section.attribs);
  // The start value is the multiplier times the attribute average, so 3 × 12 gives 36. Any mode
  // other than those handled here returns the bare average.
  if (mode == definition_start_value) return multiplier(body, section.header) * average;
  if (mode == definition_group_class) return group_class(section.group);
  return average;
}

// The first argument is not used. Only rows before the first empty one are checked for the name,
// and a matching row whose value is 0 does not stop the name being added. With no empty row
// nothing is added.
void add_skill(int, const char* name) {
  PlayerRecord& p = player_record;
  for (int row = 0; row < skill_slot_count; ++row) {
    const char* stored = p.skill_names[row];
    if (stored[0] != '\0' && std::strncmp(stored, name, 12) == 0 && p.skill_values[row] != 0) return;
    if (stored[0] != '\0') continue;
    copy_text(p.skill_names[row], sizeof p.skill_names[row], name);
    p.skill_learning[row] = static_cast<uint8_t>(read_skill_definition(-1, name, definition_attribute_average));
    p.skill_values[row] = static_cast<uint8_t>(read_skill_definition(-1, name, definition_start_value));
    // The value first given is kept beside the current one, which practice can raise later.
    p.skill_start_values[row] = p.skill_values[row];
    return;
  }
}

namespace {
// Every character gets each of these skills through set_initial_skills, and skill_lines_are_sound
// requires the file to define each one.
constexpr const char* initial_skills[initial_skill_count] = {
    "DODGE",    "AGRICULTURE", "SHIELD",   "DAGGER",      "SWORD",     "CLUB",     "AXE",         "FLAIL",
    "SPEAR",    "BOW",         "CROSSBOW", "UNARMED",     "PHYSICIAN", "CLIMBING", "STEALTH",     "COOKERY",
    "RITUAL",   "SKIING",      "SURVIVAL", "TIMBERCRAFT", "SWIMMING",  "FISHING",  "WEATHERLORE", "CARPENTRY",
    "HERBLORE", "HIDEWORKING", "TRACKING", "TRAPPING",    "BUILDING"};

struct StartingRitual {
  int culture;
  int ritual;
};
// Only the cultures listed here get a starting ritual; for any other culture the first
// known-ritual slot is left as it was.
constexpr StartingRitual starting_rituals[] = {
    {culture_kaumolainen, ritual_hunting_incantation}, {culture_driikilainen, ritual_general_sacrifice},
    {culture_kiesselainen, ritual_fox_request},        {culture_reemilainen, ritual_newly_killed_animal},
    {culture_sartolainen, ritual_origin_of_fire},      {culture_islander, ritual_fishers_catch_sacrifice},
    {culture_koivulainen, ritual_permission_to_sleep}, {culture_kuikka_tribe, ritual_fishers_request},
    {culture_owl_tribe, ritual_oath_of_iron},          {culture_seal_tribe, ritual_blood_stanching_prayer},
};
}  // namespace

// A row outside the list gives an empty string.
const char* initial_skill_name(int row) { return row >= 0 && row < initial_skill_count ? initial_skills[row] : ""; }

void set_initial_skills() {
  for (const char* name : initial_skills) add_skill(-1, name);
  for (const StartingRitual& r : starting_rituals)
    if (r.culture == player_record.culture) player_record.known_rituals[0] = static_cast<uint8_t>(r.ritual);
}

// The lines are matched with the same header rule as find_section. The first initial skill with no
// section is named in fault, and the function returns false.
bool skill_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size) {
  for (const char* name : initial_skills) {
    bool defined = false;
    for (std::size_t l = 0; !defined && l < lines.size(); ++l)
      defined = lines[l][0] == '.' && std::strcmp(text_between(lines[l].c_str(), ".."), name) == 0;
    if (defined) continue;
    std::snprintf(fault, size, "it defines no skill %s, which every character has", name);
    return false;
  }
  return true;
}
