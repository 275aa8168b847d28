/*
 * Builds, stores and searches the table of object kinds, where row 0 stands for no kind.
 * define_object_kinds blanks every row, loads the character's previous CONSTANT.OBJ, runs
 * define_built_in_kinds and writes the table back out. save_object files current_object either at
 * a fixed row, marked built-in, or at a row matched by name. Lookups search by type code, exact
 * name or upper-cased partial name, and several of them leave the last record they examined in
 * current_object. The two one-shot flags shape only the next kind_record_by_code call, which then
 * resets them.
 */
#include "core/object_kinds.h"

#include <cstdio>
#include <cstring>

#include "core/checked_file_bytes.h"
#include "core/file_utils.h"
#include "core/object_codes.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "health/health.h"

// When set, the next kind_record_by_code call draws among the matching rows instead of taking the
// first; that call clears it.
uint8_t kind_pick_random = 0;
// Category that the next kind_record_by_code call skips; that call resets it to 0.
uint8_t kind_excluded_category = 0;
// Set for rows that save_object filled by explicit index; row_for_named_kind never reuses these
// rows.
uint8_t kind_row_built_in[kObjectKindCount];

namespace {

// Set by set_kind_directory; character_kind_path puts CONSTANT.OBJ under it.
char character_directory[128] = "";

// Diagnostic listing of every build, for whoever looks after the kind files.
void append_create_objects(const char* line) {
  // The file is opened in append mode and closed on every call, so each line is on disk even if
  // the program stops.
  FILE* f = std::fopen("create_objects.txt", "a");
  if (!f) return;
  std::fputs(line, f);
  std::fclose(f);
}

void character_kind_path(char* out, size_t size) { std::snprintf(out, size, "%s/CONSTANT.OBJ", character_directory); }

unsigned char fold_upper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // Also folds the Latin-1 lowercase block down to uppercase, leaving 0xF7 and 0xFF unchanged.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  return c;
}

void upper_text(char* out, size_t size, const char* text) {
  size_t i = 0;
  // Stops at size-1 characters, so a long name is cut short but always terminated; size must be at
  // least 1.
  for (; i + 1 < size && text[i]; ++i) out[i] = static_cast<char>(fold_upper(static_cast<unsigned char>(text[i])));
  out[i] = 0;
}

bool row_is_free(int row) {
  const char* name = object_kind_table[row].ocdescr;
  return name[0] == 0 || std::strstr(name, "*unmatchable") != nullptr;
}

// The row a kind stored by name goes to: its namesake (with the same category and
// type code too when strict), else the first free row. A row the build defined
// itself is never given away.
int row_for_named_kind(const ObjectRecord& kind, bool strict) {
  const char* name = kind.ocdescr;
  for (int row = 1; row < kObjectKindCount && name[0] != 0; ++row) {
    const ObjectRecord& r = object_kind_table[row];
    // Row 0 is never matched, and the first loop is skipped when the name is empty.
    if (kind_row_built_in[row] || !names_equal_nocase(r.ocdescr, name, sizeof r.ocdescr)) continue;
    if (strict && (r.TYPE != kind.TYPE || r.ESINE != kind.ESINE)) continue;
    return row;
  }
  for (int row = 1; row < kObjectKindCount; ++row)
    if (!kind_row_built_in[row] && row_is_free(row)) return row;
  return -1;
}

// Whether row k qualifies for the upper-cased name: the name must end at a blank or at
// the end of the row's name ("KNIFE" fits "HUNTING KNIFE" but not "KNIFEMAN").
bool kind_name_qualifies(int row, const char* upper, int exact) {
  char row_upper[sizeof current_object.ocdescr];
  upper_text(row_upper, sizeof row_upper, object_kind_table[row].ocdescr);
  // Only the first occurrence is tested, and only its end is checked, so KNIFE also fits PENKNIFE.
  const char* at = std::strstr(row_upper, upper);
  if (!at) return false;
  if (exact == 1 && std::strcmp(row_upper, upper) != 0) return false;
  // Any exact value other than 0 or 1 matches nothing.
  if (exact != 1 && exact != 0) return false;
  char after = at[std::strlen(upper)];
  return after == ' ' || after == 0;
}

bool random_kind_allowed(int row) {
  const ObjectRecord& r = object_kind_table[row];
  if (r.ocdescr[0] == 0 || std::strchr(r.ocdescr, '*')) return false;
  if (r.TYPE == category_plant) return false;
  // Beyond empty, starred and plant rows, four type codes are never drawn.
  return r.ESINE != type_water && r.ESINE != type_flour && r.ESINE != 69 && r.ESINE != 434;
}

// With no row to draw, the search gives up instead of drawing for ever.
constexpr int kRandomKindDraws = 10000;

int random_kind() {
  for (int draw = 0; draw < kRandomKindDraws; ++draw) {
    int row = random_below(kObjectKindCount);
    // current_object takes each drawn row even when that row is refused, so after a failed search
    // it holds the last row drawn.
    current_object = object_kind_table[row];
    if (random_kind_allowed(row)) return row;
  }
  return 0;
}

void read_previous_kinds() {
  char path[160];
  character_kind_path(path, sizeof path);
  FILE* f = open_checked_file(path);
  if (!f) return;
  append_create_objects("-- previous constantobj start --\n");
  for (int row = 0; row < kObjectKindCount; ++row) {
    // Rows are read in order until a short read; the rows after that keep the blank record
    // define_object_kinds put there.
    if (std::fread(&object_kind_table[row], sizeof(ObjectRecord), 1, f) != 1) break;
    terminate_object_texts(&object_kind_table[row]);
    char line[80];
    std::snprintf(line, sizeof line, "#%d %s\n", row, object_kind_table[row].ocdescr);
    append_create_objects(line);
  }
  std::fclose(f);
}

}  // namespace

void set_kind_directory(const char* directory) {
  copy_text(character_directory, sizeof character_directory, directory);
}

const char* kind_directory() { return character_directory; }

// Each build of the kinds writes the table twice and reads it back at the
// next: a file that already holds the table is not written again, and what was
// written is read back from memory.
bool write_kind_table(const char* path) {
  // When the file already holds exactly these bytes, nothing is written and the call reports
  // success.
  if (holds_known_bytes(path, object_kind_table, sizeof object_kind_table)) return true;
  if (!write_whole_file(path, object_kind_table, sizeof object_kind_table)) return false;
  hold_written_bytes(path, object_kind_table, sizeof object_kind_table);
  return true;
}

void define_object_kinds() {
  clear_current_object();
  // Every row starts as the cleared record, so rows the old file doesn't cover are blank and count
  // as free.
  for (ObjectRecord& row : object_kind_table) row = current_object;
  std::memset(kind_row_built_in, 0, sizeof kind_row_built_in);
  // The old table must be loaded before the built-ins are defined, so that name-based saves can
  // land on the rows kinds had before.
  read_previous_kinds();
  std::remove("debug_armour.txt");
  armourdump("original constant.obj");
  define_built_in_kinds();
  // A file that cannot be written here is written again, and reported, once the
  // plant kinds are in.
  char path[160];
  character_kind_path(path, sizeof path);
  write_kind_table(path);
  write_kind_table("CONSTANT.OBJ");
  armourdump("redone in-game constant.obj");
}

void save_object(int index) {
  // full_weight is never left below WT; for example, WT 2.0 with full_weight 0 saves full_weight
  // as 2.0.
  if (current_object.full_weight < current_object.WT) current_object.full_weight = current_object.WT;
  if (index >= 0 && index < kObjectKindCount) {
    object_kind_table[index] = current_object;
    kind_row_built_in[index] = 1;
    return;
  }
  // -1 places the kind by name alone, -2 also requires a matching category and type code, and any
  // other out-of-range index is dropped without effect.
  if (index != -1 && index != -2) return;
  int row = row_for_named_kind(current_object, index == -2);
  if (row < 0) return;
  char line[160];
  std::snprintf(line, sizeof line, "esinekorvaus match #%d-%s <--- %s\n", row, object_kind_table[row].ocdescr,
                current_object.ocdescr);
  append_create_objects(line);
  // A row placed by name is not marked built-in, so a later named save may overwrite it.
  object_kind_table[row] = current_object;
}

void define_food_kind(const char* name, int type_code, int glyph, int freshness_days, float weight, float value) {
  clear_current_object();
  current_object.TYPE = category_food;
  current_object.ESINE = type_code;
  // A glyph of 0 selects the default symbol 145.
  current_object.SYMBOL = static_cast<uint8_t>(glyph == 0 ? 145 : glyph);
  current_object.light_radius = 5;
  current_object.Price = value;
  copy_text(current_object.ocdescr, sizeof current_object.ocdescr, name);
  current_object.WT = weight;
  current_object.full_weight = weight;
  // Freshness days are stored in a byte, so values above 255 wrap.
  current_object.octype = static_cast<uint8_t>(freshness_days);
}

ObjectRecord* make_water_object(ObjectRecord* out, float weight) {
  clear_current_object();
  current_object.ESINE = type_water;
  std::snprintf(current_object.ocdescr, sizeof current_object.ocdescr, "Water");
  current_object.blunt = current_object.edge = current_object.point = 0;
  current_object.Neste = 100;
  current_object.WT = weight;
  current_object.full_weight = weight;
  current_object.Price = 0;
  *out = current_object;
  return out;
}

int find_kind_by_name(const char* name, int exact) {
  char upper[sizeof current_object.ocdescr];
  upper_text(upper, sizeof upper, name);
  if (upper[0] == 0) return 0;
  // Matching is on the upper-cased text, so *random* in any case draws a random kind.
  if (std::strcmp(upper, "*RANDOM*") == 0) return random_kind();
  int count = 0;
  for (int row = 0; row < kObjectKindCount; ++row)
    if (kind_name_qualifies(row, upper, exact)) ++count;
  if (count == 0) return 0;
  // Example: rows 0, 5 and 9 qualify, so wanted is 1, 2 or 3. Drawing 1 hits row 0 and returns row
  // 5, which gives row 5 two chances in three. If only row 0 qualifies, the loop ends and 0 comes
  // back.
  int wanted = random_below(count) + 1;
  int seen = 0;
  bool drew_row_zero = false;
  for (int row = 0; row < kObjectKindCount; ++row) {
    if (!kind_name_qualifies(row, upper, exact)) continue;
    current_object = object_kind_table[row];
    ++seen;
    // Row 0 is no kind (0 means none), so a draw of it gives the next qualifying row.
    if (row == 0 && seen == wanted) {
      drew_row_zero = true;
      continue;
    }
    if (seen == wanted || drew_row_zero) return row;
  }
  return 0;
}

ObjectRecord* kind_record_by_code(ObjectRecord* out, int type_code) {
  auto matches = [type_code](int row) {
    const ObjectRecord& r = object_kind_table[row];
    return r.ESINE == type_code && r.TYPE != kind_excluded_category;
  };
  int count = 0;
  for (int row = 0; row < kObjectKindCount; ++row)
    if (matches(row)) ++count;
  int wanted = 0;
  // Without the random flag wanted stays 0, so the first matching row is chosen.
  if (count > 0 && kind_pick_random) wanted = random_below(count);
  kind_pick_random = 0;
  kind_excluded_category = 0;
  for (int row = 0, seen = 0; row < kObjectKindCount && count > 0; ++row) {
    // seen counts only matching rows, so the row returned is the wanted-th match, counted from
    // zero.
    if (!matches(row) || seen++ != wanted) continue;
    *out = object_kind_table[row];
    return out;
  }
  // Only the name, category and type code are reset; other fields of out keep what they held
  // before.
  out->ocdescr[0] = 0;
  out->TYPE = category_empty;
  out->ESINE = type_none;
  return out;
}

int kind_index_by_code(int type_code) {
  for (int row = 0; row < kObjectKindCount; ++row)
    if (object_kind_table[row].ESINE == type_code) return row;
  return -1;
}

int kind_row_by_type(int type_code) { return kind_index_by_code(type_code); }

int kind_index_by_name(const char* name, int category) {
  for (int row = 0; row < kObjectKindCount; ++row)
    if (object_kind_table[row].TYPE == category &&
        std::strncmp(object_kind_table[row].ocdescr, name, sizeof current_object.ocdescr) == 0)
      return row;
  return -1;
}

int kind_type_by_name(const char* name) {
  for (int row = 0; row < kObjectKindCount; ++row)
    if (std::strncmp(object_kind_table[row].ocdescr, name, sizeof current_object.ocdescr) == 0)
      return object_kind_table[row].ESINE;
  // 0 doubles as the result for a name that isn't found.
  return 0;
}

int bag_full_of(ObjectRecord* record) {
  ObjectRecord bag;
  // Uses the flags in their current state and resets them. The contents take on that kind's full
  // weight before both records are registered.
  kind_record_by_code(&bag, 350);
  record->WT = bag.full_weight;
  record->full_weight = bag.full_weight;
  int bag_id = register_object(&bag);
  int contents_id = register_object(record);
  return Sailioi(contents_id, bag_id, 0, 1);
}

void armourdump(const char* label) {
  FILE* f = std::fopen("debug_armour.txt", "a");
  if (!f) return;
  std::fprintf(f, "armourdump (%s)\n", label);
  for (int c = 0; c < 28; ++c) {
    CoverageClass cover = coverage_class_bytes(c);
    std::fprintf(f, "ac #%d - %d | %d | %d\n", c, cover.prot1, cover.prot2, cover.prot3);
  }
  auto bits = [](uint8_t b, char* out) {
    // Bits are printed lowest first, so 5 becomes 10100000.
    for (int i = 0; i < 8; ++i) out[i] = (b >> i) & 1 ? '1' : '0';
    out[8] = 0;
  };
  char text[9];
  for (int row = 0; row < kObjectKindCount; ++row) {
    const ObjectRecord& r = object_kind_table[row];
    if (r.TYPE != category_clothing) continue;
    std::fprintf(f, "#%d %s\n", row, r.ocdescr);
    bits(r.Prot1, text);
    std::fprintf(f, "prot1:%d bits:%s\n", r.Prot1, text);
    bits(r.Prot2, text);
    std::fprintf(f, "prot2:%d bits:%s\n", r.Prot2, text);
    bits(r.Prot3, text);
    std::fprintf(f, "prot3:%d bits:%s\n", r.Prot3, text);
  }
  std::fputs("--- [end] ---\n", f);
  std::fclose(f);
}
