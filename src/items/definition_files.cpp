// Reading the definition files: finding an entry by name, its body of
// requirement lines, the fields of a header line and the rows of a body line.
// Nothing is cached, so an edited file takes effect at the next read.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/file_utils.h"
#include "core/text_utils.h"
#include "items/definitions.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/logs.h"
#include "screen/notes.h"
#include "world/terrain.h"

namespace {
constexpr int entry_line_size = 450;  // lines of up to 449 characters
constexpr int name_size = 128;
// Indexed by fread_Tekodata's set argument, 0 to 2.
constexpr const char* set_patterns[] = {"diy_*.*", "biy_*.*", "cookery_*.*"};

// The one definition file open between a find and the end of its body.
FILE* TEKODATA_F = nullptr;
// The returned line of fread_Tekodata, overwritten by every call.
char tekodata_line[entry_line_size];

// A field between two different delimiters counts only when the first closing
// character of the whole line stands after the first opening one.
const char* delimited_field(const char* line, const char* pair) {
  if (line == nullptr) return "";
  if (pair[0] != pair[1]) {
    const char* open = std::strchr(line, pair[0]);
    const char* close = std::strchr(line, pair[1]);
    if (!open || !close || close < open) return "";
  }
  return text_between(line, pair);
}

int has_field(const char* line, const char* pair) { return delimited_field(line, pair)[0] != '\0'; }

// An empty field counts as absent, so its default is copied instead.
const char* field_copy(char* buffer, int size, const char* line, const char* pair, const char* absent) {
  const char* value = delimited_field(line, pair);
  copy_text(buffer, static_cast<std::size_t>(size), value[0] ? value : absent);
  return buffer;
}

// Values are clamped to plus or minus 1000000; a missing or empty field gives the default.
int field_integer(const char* line, const char* pair, int absent) {
  if (!has_field(line, pair)) return absent;
  long long value = std::strtoll(delimited_field(line, pair), nullptr, 10);
  if (value > 1000000) return 1000000;
  if (value < -1000000) return -1000000;
  return static_cast<int>(value);
}

// Minutes of a time field: its leading number, times 60 for an "h" in it and
// times 1440 for a "d".
// Hours are known to both times; days only to the preparation time.
enum class TimeUnits { hours, hours_and_days };

// E.g. "2h" gives 120 and, for a preparation time, "1d" gives 1440; the result is clamped to
// 0..100000000.
int field_minutes(const char* line, const char* pair, int absent, TimeUnits units) {
  if (!has_field(line, pair)) return absent;
  char field[PARSE_RESULT_SIZE];
  copy_text(field, sizeof field, delimited_field(line, pair));
  long long minutes = std::strtoll(field, nullptr, 10);
  if (std::strchr(field, 'h')) minutes *= 60;
  if (units == TimeUnits::hours_and_days && std::strchr(field, 'd')) minutes *= 1440;
  if (minutes > 100000000) minutes = 100000000;
  if (minutes < 0) minutes = 0;
  return static_cast<int>(minutes);
}

// Reads one line of at most size - 1 characters; a longer one comes as several.
int read_line(FILE* file, char* line, int size) { return std::fgets(line, size, file) != nullptr; }

int same_name_nocase(const char* a, const char* b) {
  char upper_a[name_size];
  copy_text(upper_a, sizeof upper_a, upper_copy(a));
  return std::strcmp(upper_a, upper_copy(b)) == 0;
}
}  // namespace

// Returns 1 only when a file was open.
int close_tekodata() {
  if (TEKODATA_F == nullptr) return 0;
  std::fclose(TEKODATA_F);
  TEKODATA_F = nullptr;
  debug_message("TEKODATA_F suljettu");
  return 1;
}

// Mode 1 returns the next '{' line of the open entry, skipping '.' lines, and closes the file at
// the first other line or at its end. Other modes search the set's files for the first '.' line
// whose name matches regardless of case, and leave that file open for the body reads.
const char* fread_Tekodata(int set, const char* name, int mode) {
  copy_text(tekodata_line, sizeof tekodata_line, "NOT FOUND");
  if (mode == 1) {
    char line[entry_line_size];
    while (TEKODATA_F && read_line(TEKODATA_F, line, sizeof line)) {
      if (line[0] == '.') continue;
      if (line[0] != '{') break;
      copy_text(tekodata_line, sizeof tekodata_line, line);
      return tekodata_line;
    }
    close_tekodata();
    return tekodata_line;
  }
  // A bad set or a null name returns "NOT FOUND" without closing a file already open.
  if (set < 0 || set > 2 || name == nullptr) return tekodata_line;
  char wanted[name_size];
  copy_text(wanted, sizeof wanted, name);
  for (int r = own_firstfile(set_patterns[set]); r == 0; r = own_nextfile()) {
    close_tekodata();
    const char* file_name = glob_name();
    TEKODATA_F = file_name ? open_text_file(file_name) : nullptr;
    // A file that fails to open ends the search.
    if (TEKODATA_F == nullptr) return tekodata_line;
    char line[entry_line_size];
    while (read_line(TEKODATA_F, line, sizeof line)) {
      if (line[0] != '.' || !same_name_nocase(definition_name(line), wanted)) continue;
      copy_text(tekodata_line, sizeof tekodata_line, line);
      return tekodata_line;
    }
  }
  close_tekodata();
  return tekodata_line;
}

const char* definition_name(const char* header_line) {
  static char name[name_size];
  return field_copy(name, name_size, header_line, "..", "NOT FOUND");
}
const char* definition_skill(const char* header_line) {
  static char skill[name_size];
  return field_copy(skill, name_size, header_line, "**", "UNARMED");
}
const char* definition_alias(const char* header_line) {
  static char alias[name_size];
  return field_copy(alias, name_size, header_line, "\"\"", "");
}
// The first character of the "-" field; 0 when it is absent.
char definition_hotkey(const char* header_line) { return delimited_field(header_line, "--")[0]; }
int definition_improve_mode(const char* header_line) { return field_integer(header_line, "||", 0); }
int definition_skill_bonus(const char* header_line) { return field_integer(header_line, "%%", 0); }
// Work takes 15 minutes without a field; preparation takes 0, which Tee reads as delivery straight
// to the inventory.
int definition_work_minutes(const char* header_line) { return field_minutes(header_line, "//", 15, TimeUnits::hours); }
int definition_prep_minutes(const char* header_line) {
  return field_minutes(header_line, "\\\\", 0, TimeUnits::hours_and_days);
}
int definition_count(const char* header_line) { return field_integer(header_line, "::", 1); }

int definition_requirement_code(const char* header_line) {
  // A line without a name field gives code 0, as does a name that is no requirement.
  if (!has_field(header_line, "..")) return 0;
  char name[name_size];
  copy_text(name, sizeof name, definition_name(header_line));
  return requirement_code_by_name(name, 1);
}

int definition_terrain_type(const char* header_line) {
  char name[name_size];
  copy_text(name, sizeof name, definition_name(header_line));
  // A match at code 0 returns 0, the same as no match.
  for (int code = 0; code <= 254; ++code) {
    if (same_name_nocase(terrain_name(code), name)) return code;
  }
  return 0;
}

// Fills current_requirement from one body line's fields and bracket tags. A "{}" name that is no
// known requirement becomes a specific-item row that keeps the name as text; a "<>" tool class is
// taken only when known.
void parse_requirement_line(const char* line) {
  if (line == nullptr) return;
  RequirementRow& row = current_requirement;
  row.remove = std::strstr(line, "[remove]") ? 1 : 0;
  if (std::strstr(line, "[noquality]")) row.noquality = 1;
  row.ground = std::strstr(line, "[ground]") ? 1 : 0;
  append_text(row.name, sizeof row.name, delimited_field(line, "''"));
  row.count = field_integer(line, "()", row.count);
  row.weight = has_field(line, "##") ? std::strtof(delimited_field(line, "##"), nullptr) : 0.0f;
  // "[max_set]" turns the count into the piece maximum and leaves the required count 0.
  if (std::strstr(line, "[max_set]") && row.count != 0) {
    row.max_pieces = row.count;
    row.count = 0;
  }
  if (std::strstr(line, "[container]")) {
    row.container = 1;
    // A container is always removed with the job.
    row.remove = 1;
  }
  if (std::strstr(line, "[optional]")) row.optional = 1;
  char wanted[name_size];
  copy_text(wanted, sizeof wanted, delimited_field(line, "{}"));
  int code = requirement_code_by_name(wanted, 0);
  if (code != 0) {
    row.code = code;
  } else {
    row.code = req_specific_item;
    copy_text(row.spec, sizeof row.spec, wanted);
  }
  copy_text(wanted, sizeof wanted, delimited_field(line, "<>"));
  int tool_class = requirement_code_by_name(wanted, 0);
  if (tool_class != 0) row.tool_class = tool_class;
  if (std::strstr(line, "[name")) {
    row.naming_mode = naming_text_format;
    copy_text(row.naming_text, sizeof row.naming_text, get_tag_value(line, "name", ""));
  }
  if (std::strstr(line, "[naming")) {
    char value[PARSE_RESULT_SIZE];
    copy_text(value, sizeof value, get_tag_value(line, "naming", ""));
    // "last word" is tested after "original", so a value holding both gives the last word.
    if (std::strstr(value, "original")) row.naming_mode = naming_full_name;
    if (std::strstr(value, "last word")) row.naming_mode = naming_last_word;
  }
}
