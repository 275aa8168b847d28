// Reading the flora files: the block lookup that every plant user goes through,
// and the made-up names of unidentified plants.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/file_utils.h"
#include "core/objects.h"
#include "core/text_utils.h"
#include "gameflow/fatal_exit.h"
#include "screen/logs.h"
#include "screen/notes.h"
#include "wilderness/wilderness.h"

char asciidata[asciidata_size];
char asciidata_header[asciidata_header_size];
char flora_unique_names[flora_unique_name_rows][flora_unique_name_size];

namespace {

// Flora lines are read up to 399 characters; a longer line comes in pieces.
constexpr int flora_line_size = 400;
// A body ends at the first line shorter than this.
constexpr int body_line_minimum = 6;

void trace(const char* text) { debug_log("asciidata", text); }

// The block's key name as a kind holds it: cut to the 40-byte name field, so
// that a kind made from an overlong name still finds its block.
void header_key_name(char* out, std::size_t size, const char* line) { copy_text(out, size, text_between(line, "..")); }

// The block's key name as a header line gives it, or "" when the line is no header.
std::string header_key(const char* line) {
  if (line[0] != '.') return {};
  char key[sizeof current_object.ocdescr];
  header_key_name(key, sizeof key, line);
  return key;
}

// One flora file as the lookup reads it, line by line, with the first header
// line of each key name.
struct FloraFile {
  std::string name;
  FileIdentity identity;
  bool opened = false;
  std::vector<std::string> lines;
  std::unordered_map<std::string, int> first_header;
};

// The flora files of the working directory, in the order of the file list, up
// to the first one that would not open. A zoom looks a few hundred plants up;
// the files are read once and kept while they stay the same.
struct FloraCopy {
  std::string directory;
  // The directory's own identity when its files were listed: files added,
  // removed or renamed since change it, so the list is taken again.
  FileIdentity listed_in;
  std::vector<std::string> names;
  std::vector<FloraFile> files;
};
FloraCopy flora_copy;

std::string working_directory() {
  char buffer[4096];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) : std::string();
}

FloraFile read_flora_file(const char* name) {
  FloraFile file;
  file.name = name;
  std::FILE* f = std::fopen(name, "rb");
  if (!f) return file;
  open_file_identity(fileno(f), file.identity);
  file.opened = true;
  char line[flora_line_size];
  while (read_line(line, sizeof line, f)) {
    std::string key = header_key(line);
    if (!key.empty()) file.first_header.emplace(key, static_cast<int>(file.lines.size()));
    file.lines.emplace_back(line);
  }
  std::fclose(f);
  return file;
}

bool still_the_same(const FloraFile& file, const char* name) {
  FileIdentity now;
  return file.opened && file.name == name && file_identity(name, now) && now == file.identity;
}

std::vector<std::string> list_flora_files() {
  std::vector<std::string> names;
  for (int r = own_firstfile("flora_*.*"); r == 0; r = own_nextfile()) {
    const char* file_name = glob_name();
    if (!file_name) break;
    names.emplace_back(file_name);
  }
  return names;
}

// The kept files, read again when the directory, its list of flora files or
// any of them changed.
const FloraCopy& current_flora_files() {
  std::string directory = working_directory();
  FileIdentity listed_in;
  bool same_list = file_identity(".", listed_in) && flora_copy.directory == directory && !flora_copy.names.empty() &&
                   listed_in == flora_copy.listed_in;
  std::vector<std::string> names = same_list ? flora_copy.names : list_flora_files();
  bool same = flora_copy.directory == directory && flora_copy.files.size() == names.size();
  for (std::size_t i = 0; same && i < names.size(); ++i) same = still_the_same(flora_copy.files[i], names[i].c_str());
  if (same) {
    flora_copy.listed_in = listed_in;
    return flora_copy;
  }
  flora_copy = FloraCopy{};
  flora_copy.directory = directory;
  flora_copy.listed_in = listed_in;
  flora_copy.names = names;
  for (const std::string& name : names) {
    flora_copy.files.push_back(read_flora_file(name.c_str()));
    if (!flora_copy.files.back().opened) break;
  }
  return flora_copy;
}

// The body: the lines after the header up to the first short one.
void copy_body(const FloraFile& file, int header) {
  for (std::size_t l = static_cast<std::size_t>(header) + 1; l < file.lines.size(); ++l) {
    if (file.lines[l].size() < body_line_minimum) break;
    append_text(asciidata, sizeof asciidata, file.lines[l].c_str());
  }
}

// Finds the block in one file; true when it was found there.
bool find_in_file(const FloraFile& file, const char* name) {
  char cut[sizeof current_object.ocdescr];
  copy_text(cut, sizeof cut, name);
  auto found = file.first_header.find(cut);
  if (found == file.first_header.end()) return false;
  trace("got header - strcpy call");
  copy_text(asciidata_header, sizeof asciidata_header, file.lines[static_cast<std::size_t>(found->second)].c_str());
  trace("header copied - read data");
  copy_body(file, found->second);
  trace("asciidata read - fclose");
  return true;
}

}  // namespace

void hae_asciidata(int mode, const char* name) {
  std::remove("debug_asciidata.txt");
  trace("hae_asciidata start");
  char text[160];
  std::snprintf(text, sizeof text, "sizeof asciidata: %d", static_cast<int>(sizeof asciidata));
  trace(text);
  asciidata[0] = 0;
  asciidata_header[0] = 0;
  if (mode != 1 || name == nullptr) return;
  std::snprintf(text, sizeof text, "start: (%d %.100s)", mode, name);
  trace(text);
  trace("filespec: flora_*.*");
  trace("own_firstfile call");
  for (const FloraFile& file : current_flora_files().files) {
    std::snprintf(text, sizeof text, "fopen call: %.140s", file.name.c_str());
    trace(text);
    if (!file.opened) break;
    if (find_in_file(file, name)) {
      trace("read complete - return");
      return;
    }
    trace("feof reach. never got header - fclose");
    trace("own_nextfile call");
  }
  trace("files scanned. complete.");
}

void forget_flora_files() { flora_copy = FloraCopy{}; }

namespace {

// The tags whose values the game reads as numbers.
constexpr const char* flora_number_keys[] = {
    "SPROUT",     "WITHER",        "MATURE",        "QUANTITY",      "FREQUENCY",
    "CARB",       "FAT",           "PROTEIN",       "WATER",         "COMMONNESS",
    "POPULATION", "LEAF_QUANTITY", "SEED_QUANTITY", "ROOT_QUANTITY", "FLOWERING_PERIOD",
};
// Far beyond any amount, day or percent of a plant.
constexpr long flora_number_max = 100000;

bool is_flora_number_key(const std::string& key) {
  for (const char* k : flora_number_keys) {
    if (key == k) return true;
  }
  return false;
}

// Read as the loader reads it: leading blanks, a sign and the digits that
// follow, anything after them aside. A value with no digit there, or beyond the
// limit either way, is no number of a plant.
bool is_plant_number(const std::string& value) {
  const char* text = value.c_str();
  char* end = nullptr;
  errno = 0;
  long number = std::strtol(text, &end, 10);
  return end != text && errno == 0 && number >= 0 && number <= flora_number_max;
}

// The body's [KEY:value] tags wherever they stand in the line: text beside
// them is read past, as the loader's tag search reads past it.
bool tags_are_sound(const std::string& line) {
  for (std::size_t open = line.find('['); open != std::string::npos; open = line.find('[', open + 1)) {
    std::size_t colon = line.find(':', open);
    if (colon == std::string::npos) break;
    if (!is_flora_number_key(line.substr(open + 1, colon - open - 1))) continue;
    std::size_t close = line.find(']', colon);
    if (!is_plant_number(line.substr(colon + 1, close == std::string::npos ? close : close - colon - 1))) return false;
  }
  return true;
}

}  // namespace

// Lines outside blocks are comment; a file may hold no plant at all.
bool flora_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size) {
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (lines[l].empty() || lines[l][0] != '.') continue;
    if (header_key(lines[l].c_str()).empty()) {
      std::snprintf(fault, size, "the block header on line %zu names no plant", l + 1);
      return false;
    }
    std::size_t b = l + 1;
    for (; b < lines.size() && lines[b].size() >= body_line_minimum && lines[b][0] != '.'; ++b) {
      if (tags_are_sound(lines[b])) continue;
      std::snprintf(fault, size, "a number on line %zu is not one from 0 to %ld", b + 1, flora_number_max);
      return false;
    }
    l = b - 1;
  }
  return true;
}

bool flora_unique_name_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size) {
  int names = 0;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (lines[l].size() >= static_cast<std::size_t>(flora_unique_name_size)) {
      std::snprintf(fault, size, "line %zu is longer than a name of %d letters", l + 1, flora_unique_name_size - 1);
      return false;
    }
    if (lines[l].size() >= 2) ++names;
  }
  if (names == 0) std::snprintf(fault, size, "it holds no name");
  return names > 0;
}

void load_flora_unique_names() {
  std::memset(flora_unique_names, 0, sizeof flora_unique_names);
  const char* path = "messages/trv_uname_flora.txt";
  std::FILE* f = std::fopen(path, "rb");
  if (!f) {
    char message[120];
    std::snprintf(message, sizeof message, "%s missing!", path);
    fatal_exit(message);
  }
  int row = 0;
  char line[flora_line_size];
  while (row < flora_unique_name_rows) {
    int added = 0;
    while (row < flora_unique_name_rows && read_line(line, sizeof line, f)) {
      if (std::strlen(line) < 2) continue;
      copy_text(flora_unique_names[row++], flora_unique_name_size, line);
      ++added;
    }
    // A pass that adds nothing leaves the remaining rows empty.
    if (added == 0) break;
    std::rewind(f);
  }
  std::fclose(f);
  if (std::FILE* out = std::fopen("debug_uflora.txt", "wb")) {
    for (const auto& name : flora_unique_names) std::fprintf(out, "%s\n\r", name);
    std::fclose(out);
  }
}
