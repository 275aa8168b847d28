// Plant knowledge: its rows, the "HERBLORE.DAT" file, the knowledge a new
// character starts with, and the marks that learning leaves on plant objects.
#include "wilderness/plant_knowledge.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/checked_file_bytes.h"
#include "core/object_codes.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/scratch.h"
#include "core/text_utils.h"
#include "creatures/creature_generation.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/logs.h"
#include "screen/notes.h"
#include "wilderness/wilderness.h"
#include "world/map_files.h"

// One row per plant kind the player knows of; a row counts as used only while its plant name is
// non-empty, so zeroing a row frees it.
PlantKnowledge plant_knowledge[plant_knowledge_rows];

namespace {

constexpr const char* herblore_file = "HERBLORE.DAT";
constexpr int most_ml = 95;
// The unid_index value that means the plant is identified; mark_object leaves objects carrying it
// alone.
constexpr int identified = 1;

bool row_in_use(const PlantKnowledge& row) { return row.plant.ocdescr[0] != 0; }
bool valid_row(int row) { return row >= 0 && row < plant_knowledge_rows; }

bool same_name(const char* a, const char* b) {
  // An empty first name never matches, even another empty one, so zeroed fields cannot link
  // objects to unused rows; the comparison stops at the name field's width.
  return a[0] != 0 && std::strncmp(a, b, sizeof(ObjectRecord::ocdescr)) == 0;
}

int herblore_value() {
  // A HERBLORE above 100 counts as 0 here.
  int s = skill_value(-1, "HERBLORE");
  return s > 100 ? 0 : s;
}

// Loads the named plant's data block into the shared asciidata buffer and reads COMMONNESS, 25
// when the tag is absent.
long long commonness_of(const char* key_name) {
  hae_asciidata(1, key_name);
  return std::strtoll(get_tag_value(asciidata, "COMMONNESS", "25"), nullptr, 10);
}

// Lists every used row with today's HERBLORE; if the file cannot be opened nothing is written and
// nothing is reported.
void write_debug_dump() {
  std::FILE* f = std::fopen("kasvio_debug.txt", "w");
  if (!f) return;
  const int herblore = skill_value(-1, "HERBLORE");
  for (int i = 0; i < plant_knowledge_rows; ++i) {
    const PlantKnowledge& r = plant_knowledge[i];
    if (!row_in_use(r)) continue;
    std::fprintf(f, "#%d [tieto:%d] %.40s (unid:%d) (ML:%d) (HERBLORE:%d) (COMMONNESS:%lld)\n", i, r.knowledge,
                 r.plant.ocdescr, r.unid_index, r.ml, herblore, commonness_of(r.plant.ocdescr));
  }
  std::fclose(f);
}

void mark_object(ObjectRecord& o, const PlantKnowledge& r, int index, const char* table, int number) {
  // Objects already identified keep their state, so a later call with a made-up name index cannot
  // hide an identified plant again.
  if (o.un_id == identified || !is_plant_item(&o)) return;
  // An object belongs to the row when its Skill names either the row's plant or that plant's own
  // Skill.
  if (!same_name(o.Skill, r.plant.ocdescr) && !same_name(o.Skill, r.plant.Skill)) return;
  o.un_id = static_cast<uint8_t>(index);
  if (!debug_logs_on) return;
  char line[120];
  std::snprintf(line, sizeof line, "%s #%d %.40s sai unidn %d", table, number, o.ocdescr, index);
  debug_log("aktieto", line);
}

}  // namespace

void reset_plant_knowledge() { std::memset(plant_knowledge, 0, sizeof plant_knowledge); }

void load_herblore() {
  // Reset first, so a missing path or an unopenable file leaves every row empty.
  reset_plant_knowledge();
  char path[512];
  if (!character_file_path(path, sizeof path, herblore_file)) return;
  std::FILE* f = open_checked_file(path);
  if (!f) return;
  // Whole records only, and no more than there are rows: a further record is
  // left unread rather than written over the first.
  for (int row = 0; row < plant_knowledge_rows; ++row) {
    PlantKnowledge r;
    if (std::fread(&r, sizeof r, 1, f) != 1) break;
    terminate_object_texts(&r.plant);
    // The stored value is ignored; knowledge is always 0 in memory.
    r.knowledge = 0;
    plant_knowledge[row] = r;
  }
  std::fclose(f);
}

bool save_herblore() {
  static PlantKnowledge used[plant_knowledge_rows];
  int count = 0;
  for (const PlantKnowledge& r : plant_knowledge) {
    // Used rows are packed to the front, so a gap in the table closes on save and later rows come
    // back at lower indices after load_herblore.
    if (row_in_use(r)) used[count++] = r;
  }
  bool written = write_character_file(herblore_file, used, sizeof(PlantKnowledge) * count);
  // The dump is written whether or not the save succeeded.
  write_debug_dump();
  return written;
}

// A plant already in the table only gets its record refreshed; its ml, unid_index and effect marks
// stay. A new plant takes the first free row, and with no free row nothing is stored.
void register_plant_knowledge(int identified_flag, int level, const ObjectRecord* plant) {
  for (PlantKnowledge& r : plant_knowledge) {
    if (row_in_use(r) && same_name(r.plant.ocdescr, plant->ocdescr)) {
      r.plant = *plant;
      return;
    }
  }
  for (PlantKnowledge& r : plant_knowledge) {
    if (row_in_use(r)) continue;
    r.plant = *plant;
    r.ml = static_cast<uint8_t>(level);
    // The header gives the made-up name rows as 2..99, which random_below(98) + 2 is meant to
    // cover.
    r.unid_index = static_cast<uint8_t>(identified_flag ? identified : random_below(98) + 2);
    return;
  }
}

int initial_plant_knowledge(int, int, const ObjectRecord* plant) {
  // A plant kind is looked up by its own name, any other item by its Skill, which names its plant.
  const char* key = plant->TYPE == category_plant ? plant->ocdescr : plant->Skill;
  hae_asciidata(1, key);
  long long c = std::strtoll(get_tag_value(asciidata, "COMMONNESS", "25"), nullptr, 10);
  const int s = herblore_value();
  const int culture = player_record.culture;
  char words[PARSE_RESULT_SIZE];
  copy_text(words, sizeof words, get_tag_value(asciidata, "HERB_KNOWN", ""));
  // A culture listed under HERB_KNOWN always knows the plant from the start.
  if (words[0] && text_matches_culture(words, culture)) return 1;
  copy_text(words, sizeof words, get_tag_value(asciidata, "HERB_COMMON", ""));
  if (words[0] && text_matches_culture(words, culture)) {
    if (random_below(10) == 0) return 1;
    // A culture listed under HERB_COMMON knows it outright one time in ten, and otherwise finds it
    // 25 more common.
    c += 25;
  }
  if (c > most_ml) c = most_ml;
  const int a = random_below(100);
  const int b = random_below(static_cast<int>(c) + s);
  // Known when b reaches a: with COMMONNESS 25 and HERBLORE 20, b is drawn below 45 against a
  // below 100.
  if (b >= a) return 1;
  // The rarer the plant the higher the level can fall: COMMONNESS 95 leaves random_below(5) + 2.
  int ml = random_below(100 - static_cast<int>(c)) + 2;
  // A level the character already has is pushed 5 to 14 above the current HERBLORE, so it still
  // needs learning.
  if (ml < s) ml = random_below(10) + s + 5;
  return ml > most_ml ? most_ml : ml;
}

void aseta_kasvitieto(int row, int index) {
  // Out-of-range and unused rows are ignored, so reapply_plant_knowledge can pass every row.
  if (!valid_row(row)) return;
  const PlantKnowledge& r = plant_knowledge[row];
  if (!row_in_use(r)) return;
  if (debug_logs_on) {
    char line[120];
    std::snprintf(line, sizeof line, "aseta_kasvitieto(%d,%d)", row, index);
    debug_log("aktieto", line);
    std::snprintf(line, sizeof line, "pri: %.40s sec: %.40s", r.plant.ocdescr, r.plant.Skill);
    debug_log("aktieto", line);
  }
  // Both the object kind table and the unique objects are marked, so items already made change
  // with their kind.
  for (int i = 0; i < kObjectKindCount; ++i) mark_object(object_kind_table[i], r, index, "constantobj", i);
  for (int i = 0; i < kUniqueObjectCount; ++i) mark_object(unique_object_table[i], r, index, "playerobj", i);
}

void reapply_plant_knowledge() {
  // Each row's own stored index is spread to its objects again.
  for (int row = 0; row < plant_knowledge_rows; ++row) aseta_kasvitieto(row, plant_knowledge[row].unid_index);
}

int find_herblore_row(const ObjectRecord* object) {
  // Returns the first matching used row, or -1 for a null object or no match.
  if (object == nullptr) return -1;
  const bool kind = object->TYPE == category_plant;
  for (int row = 0; row < plant_knowledge_rows; ++row) {
    const PlantKnowledge& r = plant_knowledge[row];
    if (!row_in_use(r)) continue;
    // Plant kinds match by their own name; parts and other items match by Skill, which
    // build_plant_parts sets to the plant's name.
    if (kind ? same_name(object->ocdescr, r.plant.ocdescr)
             : same_name(object->Skill, r.plant.ocdescr) || same_name(object->Skill, r.plant.Skill))
      return row;
  }
  return -1;
}

const char* herb_plant_name(const ObjectRecord* item) {
  char* out = scratch_text();
  if (item->TYPE == category_plant) {
    // One byte beyond the name field, so a name filling the whole field still ends in a
    // terminator.
    copy_text(out, sizeof item->ocdescr + 1, item->ocdescr);
    return out;
  }
  const int row = find_herblore_row(item);
  // Items with no herblore row are named "unknown".
  copy_text(out, sizeof item->ocdescr + 1, row < 0 ? "unknown" : plant_knowledge[row].plant.ocdescr);
  return out;
}

void mark_herb_effects_noted(int row, int32_t bits) {
  if (!valid_row(row)) return;
  PlantKnowledge& r = plant_knowledge[row];
  // For example bits 0x5 marks effects 0 and 2 and stamps both with the current hour; the row is
  // not checked for being in use.
  for (int bit = 0; bit < 32; ++bit) {
    if ((static_cast<uint32_t>(bits) >> bit & 1u) == 0) continue;
    r.noted |= static_cast<int32_t>(1u << bit);
    r.noted_hour[bit] = player_record.hour;
  }
}

void learn_herb_effect(int effect) {
  if (effect < 0 || effect >= 32) return;
  const int32_t mask = static_cast<int32_t>(1u << effect);
  // Only rows where the effect has been noted learn it; the others stay as they are.
  for (PlantKnowledge& r : plant_knowledge) {
    if (r.noted & mask) r.learned |= mask;
  }
}
