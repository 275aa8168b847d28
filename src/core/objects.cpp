// Object ids: 0 and negative ids name the template object, 1..399 the kinds,
// 50,000..99,899 the unique objects (row = id - 50,000). Ids in between and above
// name nothing and read as a record of zero bytes, so they never index a table.
#include "core/objects.h"

#include <cstdio>
#include <cstring>

#include "core/file_utils.h"
#include "core/object_codes.h"
#include "core/text_utils.h"
#include "screen/messages.h"

// Indexed by kind id; is_kind_id accepts only 1..399, so row 0 is never reached through it.
ObjectRecord object_kind_table[kObjectKindCount];
ObjectRecord unique_object_table[kUniqueObjectCount];
// Working copies: load_object fills current_object and load_object_second fills second_object.
ObjectRecord current_object;
ObjectRecord second_object;
// Holds the last kind loaded; ids of 0 and below read it as it stands.
ObjectRecord template_object;
// Set when a row above kMaintenanceRowThreshold is taken or when the table is full;
// run_object_maintenance clears it.
int32_t object_maintenance_needed = 0;

namespace {

// All zeros, so TYPE is category_empty; used for ids that name nothing and for rows past the end
// of a short file.
const ObjectRecord kZeroRecord{};

unsigned char fold_lower(unsigned char c) {
  // Adds 32 to a capital: 'A' 0x41 becomes 0x61 and 0xC4 becomes 0xE4. 0xD7 is left as it is.
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  // Latin-1 capitals (the umlauts among them), but not the multiplication sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  return c;
}

// The first row whose TYPE is 0, or -1 when every row is in use.
int first_empty_unique_row() {
  for (int r = 0; r < kUniqueObjectCount; ++r)
    if (unique_object_table[r].TYPE == category_empty) return r;
  return -1;
}

void note_row_taken(int row) {
  // Strictly above: row 49,851 sets the flag, row 49,850 does not.
  if (row > kMaintenanceRowThreshold) object_maintenance_needed = 1;
}

void report_table_full() {
  // The maintenance pass is what frees rows; ask for it and tell the player.
  object_maintenance_needed = 1;
  show_message("!There is no room for any more things in this world.");
}

}  // namespace

// Compares at most size bytes. The names are equal once both reach a 0 at the same place, so
// "Axe\0x" and "axe\0y" match. They are also equal when all size bytes match with no 0 at all.
int names_equal_nocase(const char* a, const char* b, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    unsigned char ca = fold_lower(static_cast<unsigned char>(a[i]));
    unsigned char cb = fold_lower(static_cast<unsigned char>(b[i]));
    if (ca != cb) return 0;
    // Here ca == cb, so both strings end at this byte.
    if (ca == 0) return 1;
  }
  return 1;
}

void terminate_object_texts(ObjectRecord* record) {
  // The last byte of each text field is forced to 0, so the strings end even when the file held no
  // terminator.
  record->ocdescr[sizeof record->ocdescr - 1] = 0;
  record->Skill[sizeof record->Skill - 1] = 0;
}

// Unlike clear_object_record, this sets a name and leaves light_radius at 0.
void clear_current_object() {
  current_object = kZeroRecord;
  copy_text(current_object.ocdescr, sizeof current_object.ocdescr, "*unmatchablestring*");
  copy_text(current_object.Skill, sizeof current_object.Skill, "tuntematon");
}

void clear_object_record(ObjectRecord* record) {
  *record = kZeroRecord;
  copy_text(record->Skill, sizeof record->Skill, "tuntematon");
  record->light_radius = 5;
}

void load_kind_template(int kind) {
  // Ids outside 1..399 leave template_object unchanged, so callers then copy whatever kind was
  // loaded last.
  if (is_kind_id(kind)) template_object = object_kind_table[kind];
}

void load_object(int id) {
  if (id <= 0) {
    current_object = template_object;
  } else if (is_kind_id(id)) {
    load_kind_template(id);
    current_object = template_object;
  } else if (is_unique_id(id)) {
    current_object = unique_object_table[id - kUniqueIdBase];
  } else {
    current_object = kZeroRecord;
  }
}

void load_object_second(int id) {
  if (id <= 0) {
    second_object = template_object;
  } else if (is_kind_id(id)) {
    load_kind_template(id);
    second_object = template_object;
  } else if (is_unique_id(id)) {
    second_object = unique_object_table[id - kUniqueIdBase];
  } else {
    second_object = kZeroRecord;
  }
}

// Unlike load_object, ids above 99,899 give the template here; only 400..49,999 give zeros.
ObjectRecord* get_object_record(ObjectRecord* out, int id) {
  if (is_kind_id(id)) {
    load_kind_template(id);
    *out = template_object;
  } else if (is_unique_id(id)) {
    *out = unique_object_table[id - kUniqueIdBase];
  } else if (id <= 0 || id > kUniqueIdLast) {
    *out = template_object;
  } else {
    *out = kZeroRecord;
  }
  return out;
}

int make_unique_object(int id) {
  // Any id from 50,000 up is returned unchanged, even one above 99,899.
  if (id >= kUniqueIdBase) return id;
  // For an id that is not a kind, the template is left as it was, and the last kind loaded is
  // copied.
  load_kind_template(id);
  int row = first_empty_unique_row();
  if (row < 0) {
    report_table_full();
    return id;
  }
  unique_object_table[row] = template_object;
  note_row_taken(row);
  return kUniqueIdBase + row;
}

int register_object(const ObjectRecord* record) {
  // The scan stops at the first gap: rows are filled from the front, so a gap
  // is where the next object goes, and equal rows beyond it are not looked for.
  int row = 0;
  // Reuses the row of an equal record found before the first gap, so registering the same thing
  // twice gives the same id.
  for (; row < kUniqueObjectCount && unique_object_table[row].TYPE != category_empty; ++row)
    if (objects_equal(&unique_object_table[row], record)) return kUniqueIdBase + row;
  if (row == kUniqueObjectCount) {
    report_table_full();
    return 0;
  }
  // The record lands in the first gap, which can lie before a later equal row that was never
  // compared.
  unique_object_table[row] = *record;
  note_row_taken(row);
  return kUniqueIdBase + row;
}

// Unlike register_object, this always takes a new row, even when an equal record is already
// stored.
int add_unique_object(const ObjectRecord* record) {
  int row = first_empty_unique_row();
  if (row < 0) {
    report_table_full();
    return 0;
  }
  unique_object_table[row] = *record;
  note_row_taken(row);
  return kUniqueIdBase + row;
}

// Takes a unique id or a bare row and ignores anything else. It raises no maintenance request.
void store_object_at(int where, const ObjectRecord* record) {
  if (is_unique_id(where))
    unique_object_table[where - kUniqueIdBase] = *record;
  else if (where >= 0 && where < kUniqueObjectCount)
    unique_object_table[where] = *record;
}

int objects_equal(const ObjectRecord* a, const ObjectRecord* b) {
  if (a->TYPE != b->TYPE) return 0;
  if (!names_equal_nocase(a->ocdescr, b->ocdescr, sizeof a->ocdescr)) return 0;
  if (!names_equal_nocase(a->Skill, b->Skill, sizeof a->Skill)) return 0;
  // Compared field by field, so the reserved bytes never matter; the two names are compared with
  // case folded.
  if (a->quality_bits != b->quality_bits || a->un_id != b->un_id || a->SYMBOL != b->SYMBOL ||
      a->SPECIAL != b->SPECIAL || a->attack_defence != b->attack_defence || a->state_flags != b->state_flags ||
      a->measure != b->measure)
    return 0;
  // Food ten days or more from spoiling stacks whatever its exact freshness.
  bool fresh_food = a->TYPE == category_food && a->octype >= 10 && b->octype >= 10;
  if (a->octype != b->octype && !fresh_food) return 0;
  if (a->WT != b->WT || a->Price != b->Price || a->full_weight != b->full_weight || a->PricePerLbs != b->PricePerLbs)
    return 0;
  if (a->ESINE != b->ESINE || a->use_state != b->use_state || a->Sailio != b->Sailio ||
      a->Yrttivaikutus != b->Yrttivaikutus)
    return 0;
  if (a->blunt != b->blunt || a->edge != b->edge || a->point != b->point || a->tear != b->tear ||
      a->squeeze != b->squeeze || a->warmth != b->warmth)
    return 0;
  // Only b's category and radius decide this. Two weapons with radii 5 and 0 compare equal, but
  // radii 141 and 0 do not when b has 141.
  bool radius_counts =
      b->TYPE == category_carcass || b->TYPE == category_tool || b->TYPE == category_food || b->light_radius > 140;
  if (radius_counts && a->light_radius != b->light_radius) return 0;
  return 1;
}

bool read_unique_objects(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  int row = 0;
  for (; row < kUniqueObjectCount; ++row) {
    // A partial last record does not advance row, so the fill below zeroes it.
    if (std::fread(&unique_object_table[row], sizeof(ObjectRecord), 1, f) != 1) break;
    terminate_object_texts(&unique_object_table[row]);
  }
  std::fclose(f);
  // Every row past what the file held is emptied, so rows left from before a load do not survive
  // it.
  for (; row < kUniqueObjectCount; ++row) unique_object_table[row] = kZeroRecord;
  return true;
}

bool write_unique_objects(const char* path) {
  // The whole table, 49,900 × 172 = 8,582,800 bytes.
  return write_whole_file(path, unique_object_table, sizeof unique_object_table);
}
