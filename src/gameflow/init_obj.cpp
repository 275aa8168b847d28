// Building the object kinds of a character: the built-in kinds, then the plants.
#include <cstdio>

#include "core/object_kinds.h"
#include "gameflow/fatal_exit.h"
#include "gameflow/gameflow.h"
#include "wilderness/wilderness.h"

namespace {

// Appends one line per object kind, its row number and `ocdescr`, to create_objects.txt. If the
// file cannot be opened, nothing is written and nothing is reported.
void list_kinds() {
  FILE* f = std::fopen("create_objects.txt", "a");
  if (!f) return;
  for (int row = 0; row < kObjectKindCount; ++row) std::fprintf(f, "#%d = %s\n\r", row, object_kind_table[row].ocdescr);
  std::fclose(f);
}

}  // namespace

// The order matters. The report file is truncated and given its header first, so `list_kinds`
// appends to a fresh one. The directory is set before the flora names and definitions load. The
// kind table is written twice, into the character directory and then into the working directory,
// and either failure ends the program.
void InitObj(const char* directory) {
  if (FILE* f = std::fopen("create_objects.txt", "w")) {
    std::fputs("create_objects\n", f);
    std::fclose(f);
  }
  set_kind_directory(directory);
  load_flora_unique_names();
  define_object_kinds();
  load_flora_definitions();
  list_kinds();
  clear_current_object();
  char path[160];
  std::snprintf(path, sizeof path, "%s/CONSTANT.OBJ", directory);
  if (!write_kind_table(path)) fatal_exit("ERROR! Couldn't write CONSTANT.OBJ");
  if (!write_kind_table("CONSTANT.OBJ")) fatal_exit("ERROR! Couldn't write CONSTANT.OBJ?");
}
