// The one table of a character directory's files; the save record, the check
// before entry and the removal of a save's leftovers all read it.
#include "core/character_file_table.h"

#include <cstring>

#include "core/crdata_entry.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/save_journal.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "wilderness/plant_knowledge.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/markers.h"

namespace {

constexpr long crdata_bytes = static_cast<long>(sizeof(CrdataEntry)) * WORLD_CRDATA_ROWS;

constexpr bool yes = true, no = false;

// A size of 0 rows: the save, object, creature and store files, the place
// names and the story have checks of their own, or none.
// clang-format off
constexpr CharacterFile files[] = {
    // name              stem  whole summed loads row bytes                        rows                    exact
    {".TRS",             yes,  yes,  yes,   no,   0,                               0,                      no},
    {".OBJ",             yes,  yes,  yes,   no,   0,                               0,                      no},
    {".CRS",             yes,  yes,  yes,   no,   0,                               0,                      no},
    {".CRT",             yes,  no,   no,    no,   0,                               0,                      no},  // the creature file before diets
    {"CONSTANT.OBJ",     no,   yes,  yes,   yes,  sizeof(ObjectRecord),            kObjectKindCount,       yes},
    {"CONSTANT.CRE",     no,   yes,  yes,   yes,  sizeof(CreatureRecord),          creature_template_rows, no},
    {"kulttuuri.dat",    no,   yes,  yes,   yes,  sizeof culture_map,              1,                      yes},
    {"MARKER.DAT",       no,   yes,  yes,   yes,  sizeof marker_table,             1,                      yes},
    {"EXTRAMARKER.DAT",  no,   yes,  yes,   yes,  sizeof area_effect_table,        1,                      yes},
    {"WORLD.DAT",        no,   yes,  yes,   yes,  LAYER_CELLS,                     1,                      yes},
    {"WORLD.PLM",        no,   yes,  yes,   yes,  LAYER_CELLS,                     1,                      yes},
    {"DATA.DAT",         no,   yes,  yes,   yes,  crdata_bytes,                    1,                      yes},
    {"BIGMAP.DAT",       no,   yes,  yes,   no,   crdata_bytes,                    1,                      yes},
    {"ZOOMMAP.DAT",      no,   yes,  yes,   no,   crdata_bytes,                    1,                      yes},
    {"ZOOMMAPS.DAT",     no,   yes,  yes,   no,   0,                               0,                      no},
    {"ZOOMINDEX.DAT",    no,   yes,  yes,   no,   0,                               0,                      no},
    {"names.dat",        no,   yes,  yes,   yes,  0,                               0,                      no},
    {"HERBLORE.DAT",     no,   yes,  yes,   yes,  sizeof(PlantKnowledge),          plant_knowledge_rows,   no},
    {"story.txt",        no,   yes,  yes,   no,   0,                               0,                      no},
    {save_journal_name,  no,   yes,  no,    no,   0,                               0,                      no},
    // Written in play beside the save, never summed by it: still the game's own.
    {"LOG",              no,   yes,  no,    no,   0,                               0,                      no},  // the character log
    {"LOG2",             no,   no,   no,    no,   0,                               0,                      no},  // the log's copy while a line goes in
    {"EQUIP.DAT",        no,   no,   no,    no,   0,                               0,                      no},  // the day log
    {"taskdata.trv",     no,   yes,  no,    no,   0,                               0,                      no},  // the game course's tasks
};
// clang-format on

bool is_name_of(const CharacterFile& f, const char* base, const char* stem) {
  if (!f.stem_based) return std::strcmp(base, f.name) == 0;
  std::size_t stem_length = std::strlen(stem);
  return stem_length > 0 && std::strncmp(base, stem, stem_length) == 0 && std::strcmp(base + stem_length, f.name) == 0;
}

}  // namespace

std::span<const CharacterFile> character_file_table() { return files; }

std::string character_file_name(const CharacterFile& file, const char* stem) {
  return file.stem_based ? std::string(stem) + file.name : std::string(file.name);
}

const CharacterFile* character_file_of(const char* base, const char* stem) {
  for (const CharacterFile& f : files) {
    if (is_name_of(f, base, stem)) return &f;
  }
  return nullptr;
}

bool is_character_file_name(const char* base, const char* stem) {
  const CharacterFile* f = character_file_of(base, stem);
  return f != nullptr && f->summed;
}

std::vector<std::string> character_file_names(const char* stem) {
  std::vector<std::string> names;
  for (const CharacterFile& f : files) {
    if (f.summed) names.push_back(character_file_name(f, stem));
  }
  return names;
}

bool is_whole_file_name(const char* base, const char* stem) {
  const CharacterFile* f = character_file_of(base, stem);
  return f != nullptr && f->whole;
}

const char* fixed_file_clashing_with(const char* stem) {
  for (const CharacterFile& own : files) {
    if (!own.stem_based) continue;
    std::string name = character_file_name(own, stem);
    for (const CharacterFile& fixed : files) {
      if (!fixed.stem_based && name == fixed.name) return fixed.name;
    }
  }
  return nullptr;
}
