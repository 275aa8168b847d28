// Entry after a save: finishing one that was cut short from its commit record,
// refusing a record that cannot be trusted, and removing the temporary files
// a save left.

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/character_file_table.h"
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

void refuse_record(char* why, std::size_t size, const char* fault) {
  std::snprintf(why, size,
                "!The save record %s of this character %s. The character was not brought into the world, and none "
                "of its files were changed.",
                save_journal_name, fault);
}

// The stem of another character whose own files the record names; "" when
// it names none (a record copied from another character's directory).
std::string other_owner(const CommitRecord& record, const char* stem) {
  for (const FileSum& f : record.sums) {
    std::size_t dot = f.name.rfind('.');
    if (dot == std::string::npos || f.name.compare(dot, std::string::npos, ".TRS") != 0) continue;
    if (!is_character_file_name(f.name.c_str(), stem)) return f.name.substr(0, dot);
  }
  return "";
}

template <typename Row>
std::string name_twice_in(const std::vector<Row>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      if (rows[i].name == rows[j].name) return rows[i].name;
    }
  }
  return "";
}

// The file the record names twice among its sums or its renames, or "": a
// save writes and sums each file once, so such a record is not one it wrote.
std::string named_twice(const CommitRecord& record) {
  std::string twice = name_twice_in(record.sums);
  return twice.empty() ? name_twice_in(record.renames) : twice;
}

}  // namespace

bool finish_interrupted_save(const char* directory, const char* stem, char* why, std::size_t size) {
  forget_known_sums();
  char path[1024];
  if (!join(path, sizeof path, directory, save_journal_name) || !file_exists(path)) return true;
  // The record is only ever given its name whole: one that does not read
  // whole was damaged after its save, and the sums it held are what tell
  // this character's files from others, so it is never dropped on the way in.
  if (!file_can_be_read(path)) {
    refuse_record(why, size, "cannot be read");
    return false;
  }
  CommitRecord record;
  if (!read_commit_record(directory, record)) {
    refuse_record(why, size, "is damaged (it does not read whole)");
    return false;
  }
  std::string twice = named_twice(record);
  if (!twice.empty()) {
    char fault[160];
    std::snprintf(fault, sizeof fault, "is damaged (it names the file %.60s twice)", twice.c_str());
    refuse_record(why, size, fault);
    return false;
  }
  std::string owner = other_owner(record, stem);
  if (!owner.empty()) {
    char fault[160];
    std::snprintf(fault, sizeof fault, "belongs to another character, %.40s", owner.c_str());
    refuse_record(why, size, fault);
    return false;
  }
  if (!commit_record_pending(record)) {
    set_known_sums(directory, record.sums);
    return true;
  }
  // Half carried out, the files are neither save: nothing is read from them,
  // and their temporary files stay for the next try.
  if (!apply_commit_record(directory, record)) {
    std::snprintf(why, size,
                  "!The last save of this character was cut short, and it could not be finished now (is the disk "
                  "full?). The character was not brought into the world; the save is finished when you next enter "
                  "with room on the disk.");
    return false;
  }
  settle_commit_record(directory, record);
  debug_log("_system", "A save that was cut short was finished on entry.");
  return true;
}

bool is_game_temp_name(const char* name, const char* stem) {
  const char* mark = std::strstr(name, whole_file_temp_mark);
  if (mark == nullptr) return false;
  char base[256];
  std::size_t length = static_cast<std::size_t>(mark - name);
  if (length >= sizeof base) return false;
  std::memcpy(base, name, length);
  base[length] = '\0';
  return is_whole_file_name(base, stem) && is_temp_name_of(name, base);
}

int remove_leftover_temp_files(const char* directory, const char* stem) {
  std::vector<std::string> names;
  if (!directory_entry_names(directory, names)) return 0;
  int removed = 0;
  for (const std::string& name : names) {
    if (!is_game_temp_name(name.c_str(), stem)) continue;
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
