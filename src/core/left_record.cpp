// A save left unfinished: which directory its record lies in, whether a file
// waits for it, and carrying it out.
#include "core/left_record.h"

#include <string>

#include "core/file_sums.h"
#include "core/file_utils.h"
#include "core/save_journal.h"

namespace {

// The last commit failed after its record was whole: the record is the save
// now, and the next entry finishes it. Until then no other record may take
// its place, or the writes it still holds would be lost.
struct LeftRecord {
  bool left = false;
  std::string directory;
};
LeftRecord left_record;

}  // namespace

void note_record_left_to_finish(const char* directory) {
  left_record.left = true;
  left_record.directory = directory;
}

bool last_save_left_to_finish() { return left_record.left; }

void forget_left_record() { left_record = LeftRecord{}; }

// The same directory may be spelled in many ways ("TESTER", "./TESTER",
// "TESTER/", a link to it): compared as the file system resolves them.
bool waits_for_left_record(const char* path) {
  if (!left_record.left) return false;
  std::string directory, name;
  if (path == nullptr || !split_path(path, directory, name)) return true;
  std::string file_directory = resolved_directory(directory);
  std::string record_directory = resolved_directory(left_record.directory);
  if (file_directory.empty() || record_directory.empty()) return directory == left_record.directory;
  return file_directory == record_directory;
}

bool finish_left_record() {
  if (!left_record.left) return true;
  CommitRecord record;
  const std::string directory = left_record.directory;
  if (!read_commit_record(directory.c_str(), record) || !apply_commit_record(directory.c_str(), record)) return false;
  // Carried out: settling writes the record file anew, a file change that
  // would otherwise carry the record out again, and again, without end. Its
  // sums are the known ones from here on, settled or not.
  forget_left_record();
  settle_commit_record(directory.c_str(), record);
  return true;
}
