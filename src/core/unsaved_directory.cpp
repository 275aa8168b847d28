// Judging and removing a character directory that holds no save.
#include "core/unsaved_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "core/character_file_table.h"
#include "core/file_utils.h"
#include "core/save_journal.h"

namespace {

// A plain file whose name is one of the character's files, or a temporary
// file the game left while writing one of them whole.
bool is_game_file(const std::string& directory, const char* name, const char* stem) {
  if (character_file_of(name, stem) == nullptr && !is_game_temp_name(name, stem)) return false;
  struct stat info {};
  std::string path = directory + "/" + name;
  return lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

DirectoryFinding look_at_character_directory(const char* stem) {
  DirectoryFinding finding;
  struct stat info {};
  if (!is_safe_file_name(stem) || lstat(stem, &info) != 0) return finding;
  finding.present = true;
  finding.directory = S_ISDIR(info.st_mode);
  std::vector<std::string> names;
  if (!finding.directory || !directory_entry_names(stem, names)) return finding;
  finding.readable = true;
  const std::string save = std::string(stem) + ".TRS";
  for (const std::string& name : names) {
    if (name == save) finding.saved = true;
    if (finding.other.empty() && !is_game_file(stem, name.c_str(), stem)) finding.other = name;
  }
  return finding;
}

bool is_unsaved_directory(const DirectoryFinding& finding) {
  return finding.readable && !finding.saved && finding.other.empty();
}

bool remove_unsaved_directory(const char* stem) {
  const DirectoryFinding finding = look_at_character_directory(stem);
  if (!finding.present) return true;
  if (!is_unsaved_directory(finding)) return false;
  std::vector<std::string> names;
  if (!directory_entry_names(stem, names)) return false;
  // Each file is judged again as it goes: one that came since the look stays,
  // and so does a save.
  const std::string save = std::string(stem) + ".TRS";
  for (const std::string& name : names) {
    if (name != save && is_game_file(stem, name.c_str(), stem)) unlink((std::string(stem) + "/" + name).c_str());
  }
  return rmdir(stem) == 0;
}
