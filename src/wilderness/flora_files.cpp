// Reading the flora files: the block lookup that every plant user goes through,
// and the made-up names of unidentified plants.
#include <cstdio>
#include <cstring>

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

bool header_names(const char* line, const char* wanted) {
  if (line[0] != '.') return false;
  char key[sizeof current_object.ocdescr];
  header_key_name(key, sizeof key, line);
  if (key[0] == 0) return false;
  char cut[sizeof current_object.ocdescr];
  copy_text(cut, sizeof cut, wanted);
  return std::strcmp(key, cut) == 0;
}

void read_body(std::FILE* f) {
  char line[flora_line_size];
  while (read_line(line, sizeof line, f)) {
    if (std::strlen(line) < body_line_minimum) break;
    append_text(asciidata, sizeof asciidata, line);
  }
}

// Searches one file; true when the block was found there.
bool find_in_file(std::FILE* f, const char* name) {
  char line[flora_line_size];
  while (read_line(line, sizeof line, f)) {
    if (!header_names(line, name)) continue;
    trace("got header - strcpy call");
    copy_text(asciidata_header, sizeof asciidata_header, line);
    trace("header copied - read data");
    read_body(f);
    trace("asciidata read - fclose");
    return true;
  }
  return false;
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
  for (int r = own_firstfile("flora_*.*"); r == 0; r = own_nextfile()) {
    const char* file_name = glob_name();
    if (!file_name) break;
    std::snprintf(text, sizeof text, "fopen call: %.140s", file_name);
    trace(text);
    std::FILE* f = std::fopen(file_name, "rb");
    if (!f) break;
    bool found = find_in_file(f, name);
    std::fclose(f);
    if (found) {
      trace("read complete - return");
      return;
    }
    trace("feof reach. never got header - fclose");
    trace("own_nextfile call");
  }
  trace("files scanned. complete.");
}

void load_flora_unique_names() {
  std::memset(flora_unique_names, 0, sizeof flora_unique_names);
  const char* path = "messages/zav_uname_flora.txt";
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
