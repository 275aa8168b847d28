// Entry after a save that was cut short: finishing it from its commit record
// or dropping it, and removing the temporary files it left.
#include <dirent.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/file_sums.h"
#include "core/file_utils.h"
#include "core/save_journal.h"
#include "screen/logs.h"
#include "screen/messages.h"

namespace {

bool join(char* out, std::size_t size, const char* directory, const char* name) {
  int n = std::snprintf(out, size, "%s/%s", directory, name);
  return n > 0 && static_cast<std::size_t>(n) < size;
}

bool is_temp_letter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// The files of the character directory that the game writes whole.
bool is_whole_file_name(const char* base, const char* stem) {
  static constexpr const char* fixed[] = {
      "CONSTANT.OBJ", "kulttuuri.dat", "MARKER.DAT",  "EXTRAMARKER.DAT", "WORLD.DAT",     "WORLD.PLM",
      "DATA.DAT",     "BIGMAP.DAT",    "ZOOMMAP.DAT", "ZOOMMAPS.DAT",    "ZOOMINDEX.DAT", save_journal_name,
      "names.dat",  // written whole when the world is made
      "HERBLORE.DAT",
  };
  for (const char* name : fixed) {
    if (std::strcmp(base, name) == 0) return true;
  }
  static constexpr const char* own_suffixes[] = {".TRS", ".OBJ", ".CRS"};
  std::size_t stem_length = std::strlen(stem);
  if (stem_length == 0 || std::strncmp(base, stem, stem_length) != 0) return false;
  for (const char* suffix : own_suffixes) {
    if (std::strcmp(base + stem_length, suffix) == 0) return true;
  }
  return false;
}

}  // namespace

void finish_interrupted_save(const char* directory) {
  forget_known_sums();
  char path[1024];
  if (!join(path, sizeof path, directory, save_journal_name) || !file_exists(path)) return;
  CommitRecord record;
  if (!read_commit_record(directory, record)) {
    // Nothing was renamed or written before the record was whole: the old
    // save stands, and its files are checked without their sums.
    std::remove(path);
    char line[240];
    std::snprintf(line, sizeof line,
                  "!The save record %s was damaged and was removed: a save cut short never counted, and your last "
                  "whole save is kept.",
                  save_journal_name);
    show_file_fault(line);
    return;
  }
  if (!commit_record_pending(record)) {
    set_known_sums(directory, record.sums);
    return;
  }
  if (apply_commit_record(directory, record)) {
    settle_commit_record(directory, record);
    debug_log("_system", "A save that was cut short was finished on entry.");
  } else {
    show_file_fault("!A save that was cut short could not be finished; it will be tried again next time.");
  }
}

bool is_game_temp_name(const char* name, const char* stem) {
  std::size_t length = std::strlen(name);
  if (length < 8 || name[length - 7] != '.') return false;
  for (std::size_t i = length - 6; i < length; ++i) {
    if (!is_temp_letter(name[i])) return false;
  }
  char base[256];
  if (length - 7 >= sizeof base) return false;
  std::memcpy(base, name, length - 7);
  base[length - 7] = '\0';
  return is_whole_file_name(base, stem);
}

int remove_leftover_temp_files(const char* directory, const char* stem) {
  DIR* dir = opendir(directory);
  if (dir == nullptr) return 0;
  std::vector<std::string> found;
  while (const dirent* e = readdir(dir)) {
    if (is_game_temp_name(e->d_name, stem)) found.emplace_back(e->d_name);
  }
  closedir(dir);
  int removed = 0;
  for (const std::string& name : found) {
    char path[1024];
    if (join(path, sizeof path, directory, name.c_str()) && std::remove(path) == 0) ++removed;
  }
  if (removed > 0) {
    char line[120];
    std::snprintf(line, sizeof line, "%d temporary files of an unfinished save were removed.", removed);
    debug_log("_system", line);
  }
  return removed;
}
