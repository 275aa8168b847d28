// The creature templates: one ready record per kind, rows 500..999 generated
// anew at every run, and the template file a new character starts with.
#include <cstdio>

#include "core/file_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "screen/logs.h"

namespace {

constexpr int first_generated_kind = 500;

}  // namespace

void docreatures() {
  char line[80];
  for (int kind = first_generated_kind; kind < creature_template_rows; ++kind) {
    generate_creature(kind);
    creature_templates[kind] = current_creature;
    std::snprintf(line, sizeof line, "#%d %.40s", kind, current_creature.kind_name);
    debug_log("docreatures", line);
  }
}

// The table is written once, whole, through a temporary file: a full disk
// leaves no template file rather than a short one.
bool write_creature_templates(const char* directory) {
  clear_creature();
  for (CreatureRecord& row : creature_templates) row = current_creature;
  docreatures();
  char path[512];
  int n = std::snprintf(path, sizeof path, "%s/CONSTANT.CRE", directory);
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof path || !is_safe_file_name(directory)) return false;
  return write_whole_file(path, creature_templates, sizeof creature_templates);
}
