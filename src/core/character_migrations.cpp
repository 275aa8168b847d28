// Bringing a character saved by an older version up to date: by the version
// word of its save, and the skill and object repairs run on every entry.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "core/character_files.h"
#include "core/file_utils.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/save_versions.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/logs.h"
#include "screen/messages.h"

namespace {

// Copies both diet values from the template row of the record's kind. A kind code outside
// 0..creature_template_rows-1 leaves the record as it was, so an unknown kind keeps its own diet
// and never indexes past the table.
void take_template_diet(CreatureRecord& c) {
  if (c.kind_code < 0 || c.kind_code >= creature_template_rows) return;
  c.ruokavalio[0] = creature_templates[c.kind_code].ruokavalio[0];
  c.ruokavalio[1] = creature_templates[c.kind_code].ruokavalio[1];
}

}  // namespace

// The old file is copied to ".CRT" before anything else, so that a failure at
// any step leaves the character with his creature file.
bool migrate_creature_file() {
  char crs[512], crt[512];
  // Both paths are built before any file is touched. A stem that is not a plain name, or a path
  // too long, ends the migration with false and changes nothing.
  if (!character_stem_path(crs, sizeof crs, ".CRS") || !character_stem_path(crt, sizeof crt, ".CRT")) return false;
  // A character with no creature file has nothing to migrate, and false is returned.
  if (!file_exists(crs)) return false;
  if (!copy_file(crs, crt)) {
    show_message("!The creature file could not be brought up to date; it was left as it was.");
    return false;
  }
  // The records are read from the ".CRT" copy while ".CRS" is rewritten whole, so the file being
  // read is never the one being replaced.
  std::FILE* in = std::fopen(crt, "rb");
  if (in == nullptr) return false;
  WholeFile out;
  // If the whole-file write cannot begin, ok is false: the loop never runs and the failure branch
  // below reports it.
  bool ok = begin_whole_file(out, crs);
  CreatureRecord record;
  // Each record is read, given its template diet and written, in order. The loop stops at the end
  // of the copy, on a short read, or on the first failed write. A trailing partial record is not
  // read, so it is not written.
  while (ok && std::fread(&record, sizeof record, 1, in) == 1) {
    take_template_diet(record);
    ok = std::fwrite(&record, sizeof record, 1, out.file) == 1;
  }
  std::fclose(in);
  // On a failed write the staged file is abandoned and the player is told; the ".CRT" copy still
  // holds the records as they were.
  if (!ok) {
    abandon_whole_file(out);
    show_message("!The creature file could not be brought up to date; it was left as it was.");
    return false;
  }
  return finish_whole_file(out);
}

// Each change is tied to a save version: a save older than save_version_creature_diets has its
// creature file rewritten, and one older than save_version_first_wound_fixed has its first wound
// slot cleared. The two tests are separate, so a save older than both gets both changes. The
// result of migrate_creature_file is not used here.
void migrate_by_version(int version) {
  if (saved_before(version, save_version_creature_diets)) migrate_creature_file();
  if (saved_before(version, save_version_first_wound_fixed)) {
    player_record.wound_kind[0] = 0;
    player_record.wound_pain[0] = 0;
  }
}

// --- Skills -----------------------------------------------------------------------------

namespace {

// At most 12 characters are compared, the same width the renames below clear, so a name filling
// all 12 bytes without a terminator still matches. Returns the first matching slot, or -1.
int skill_slot(const char* name) {
  for (int slot = 0; slot < skill_slot_count; ++slot) {
    if (std::strncmp(player_record.skill_names[slot], name, 12) == 0) return slot;
  }
  return -1;
}

// Adds the skill when it is missing; with a source skill it takes its level.
void add_missing_skill(const char* name, const char* level_from) {
  // A skill already present is left alone, so running this on every entry adds it once at most.
  if (skill_slot(name) >= 0) return;
  add_skill(0, name);
  // The slot is looked up again after add_skill. If the skill did not get a slot, its level is not
  // copied.
  int slot = skill_slot(name);
  // For example, TRAPPING added to a character who has TRACKING gets TRACKING's level. STEALTH has
  // no source skill and keeps whatever add_skill gave it.
  int from = level_from ? skill_slot(level_from) : -1;
  if (slot >= 0 && from >= 0) player_record.skill_values[slot] = player_record.skill_values[from];
}

}  // namespace

// Runs on every entry, so each step must do nothing once it is done: the adds check for the skill
// first, and the renames act only while the old name is still there.
void update_skill_names() {
  add_missing_skill("TRAPPING", "TRACKING");
  add_missing_skill("BUILDING", "TIMBERCRAFT");
  add_missing_skill("STEALTH", nullptr);
  int slot = skill_slot("WOODCARVING");
  if (slot >= 0) {
    // The 12 name bytes are cleared before the 9-byte copy, so no tail of a longer old name
    // remains and "CARPENTRY" stays zero-terminated.
    std::memset(player_record.skill_names[slot], 0, 12);
    std::memcpy(player_record.skill_names[slot], "CARPENTRY", 9);
  }
  slot = skill_slot("FORAGING");
  if (slot >= 0) {
    // The FORAGING slot is emptied and its level zeroed, then HERBLORE is added through add_skill;
    // the old level is not carried over.
    std::memset(player_record.skill_names[slot], 0, 12);
    player_record.skill_values[slot] = 0;
    add_skill(0, "HERBLORE");
  }
}

// --- Unique objects ----------------------------------------------------------------------

namespace {

struct NamedKind {
  const char* name_part;
  int type_code;
};
// Matched as substrings of an object's name, in this order; the first row that matches wins.
constexpr NamedKind kinds_by_name[] = {
    {"Northern spear", 700}, {"Handaxe", 105},      {"Punt", 820},     {"Loop snare", 801},
    {"Raft", 821},           {"Hunting horn", 601}, {"Fox trap", 800},
};

struct GlyphChange {
  uint8_t from, to;
};
// At most one change is applied to an object, so a `to` value that equals another row's `from` is
// not changed again.
constexpr GlyphChange glyph_changes[] = {
    {156, 29}, {158, 69}, {159, 80}, {160, 81}, {161, 82}, {162, 83}, {163, 84}, {165, 90}, {164, 91}, {166, 62},
};

bool is_weapon_arrow(const ObjectRecord& r) { return r.TYPE == category_weapon && r.SPECIAL == sub_missile; }

// The field need not be zero-terminated. At most 63 bytes are copied into a terminated buffer
// before the search, so a part lying beyond byte 63 of a longer field is not found.
bool text_holds(const char* field, std::size_t size, const char* part) {
  char text[64];
  std::size_t n = size < sizeof text - 1 ? size : sizeof text - 1;
  std::memcpy(text, field, n);
  text[n] = 0;
  return std::strstr(text, part) != nullptr;
}

// The kind that bears exactly the object's name, or -1.
int kind_row_named(const ObjectRecord& r) {
  // An object with no name matches no kind. Row 0 of the kind table is never compared.
  if (r.ocdescr[0] == 0) return -1;
  for (int row = 1; row < kObjectKindCount; ++row) {
    if (std::strncmp(object_kind_table[row].ocdescr, r.ocdescr, sizeof r.ocdescr) == 0) return row;
  }
  return -1;
}

// The copy becomes the first kind of the type code, when there is one.
void become_kind(ObjectRecord& copy, int type_code) {
  // load_object fills current_object, and the whole copy, name included, is replaced by that
  // record. repair_object then writes back only four of its fields.
  int row = kind_row_by_type(type_code);
  if (row < 0) return;
  load_object(row);
  copy = current_object;
}

void repair_category_codes(ObjectRecord& c) {
  if (c.TYPE == category_container && c.SPECIAL == sub_container_water) c.ESINE = type_water;
  if (c.TYPE == category_container && c.SPECIAL == sub_container_vessel && c.ESINE == type_none) c.ESINE = type_vessel;
  if (c.TYPE == category_food && c.SPECIAL == sub_food_flour) c.ESINE = type_flour;
  if (c.TYPE == category_food && c.SPECIAL == sub_food_meat) c.ESINE = type_raw_meat;
  if (c.TYPE == category_food && c.SPECIAL == sub_food_fish) c.ESINE = type_raw_fish;
}

// Works on a copy and writes back only SYMBOL, ESINE, point and attack_defence, so a step may
// replace the copy wholesale without touching the row's name or other fields. Name tests read the
// unchanged row.
void repair_object(ObjectRecord& row) {
  ObjectRecord c = row;
  // An arrow with no blunt, edge or point damage is given a point of 8.
  if (is_weapon_arrow(c) && c.blunt == 0 && c.edge == 0 && c.point == 0) c.point = 8;
  repair_category_codes(c);
  // Only objects still without an ESINE after the category repair are matched by name. For
  // example, an object named "Old Handaxe" with ESINE 0 becomes the first kind of type 105.
  if (c.ESINE == 0) {
    for (const NamedKind& k : kinds_by_name) {
      if (text_holds(row.ocdescr, sizeof row.ocdescr, k.name_part)) {
        become_kind(c, k.type_code);
        break;
      }
    }
  }
  if (c.ESINE == type_pot && c.SYMBOL == 117) become_kind(c, type_pot);
  // For objects of the DAGGER skill, when a kind bears exactly the row's name and
  // kind_type_by_name gives a different type, ESINE takes that type.
  if (text_holds(c.Skill, sizeof c.Skill, "DAGGER")) {
    if (c.SYMBOL == 123) c.SYMBOL = 70;
    int type = kind_type_by_name(row.ocdescr);
    if (kind_row_named(row) >= 0 && type != c.ESINE) c.ESINE = type;
  }
  for (const GlyphChange& g : glyph_changes) {
    if (c.SYMBOL == g.from) {
      c.SYMBOL = g.to;
      break;
    }
  }
  // attack_defence is set to the value of the kind bearing exactly the row's name, when there is
  // one.
  int named = kind_row_named(row);
  if (named >= 0 && object_kind_table[named].attack_defence != c.attack_defence) {
    c.attack_defence = object_kind_table[named].attack_defence;
  }
  row.SYMBOL = c.SYMBOL;
  row.ESINE = c.ESINE;
  row.point = c.point;
  row.attack_defence = c.attack_defence;
}

}  // namespace

void repair_unique_objects() {
  for (ObjectRecord& row : unique_object_table) {
    // A row that is blank in all four of these fields counts as empty and is skipped. Every other
    // row is repaired on every entry, so each repair must give the same result when run again.
    if (row.TYPE == category_empty && row.ocdescr[0] == 0 && row.ESINE == type_none && row.SYMBOL == 0) continue;
    repair_object(row);
  }
}
