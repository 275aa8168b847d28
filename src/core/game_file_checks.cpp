// Checking the game's own text files (the sight table, the personal names,
// the flora, the message files and the coded notes) before a character enters.
#include "core/game_file_checks.h"

#include <glob.h>

#include <cstdio>
#include <cstring>

#include "core/file_utils.h"
#include "creatures/creatures.h"
#include "screen/notes.h"
#include "screen/templates.h"
#include "wilderness/wilderness.h"
#include "world/vision.h"

namespace {

// Tab, line feed and carriage return, the printable ASCII and every Latin-1
// byte above 0x7F; a zero or another control byte is no text of the game.
bool is_text_byte(unsigned char c) { return c == '\t' || c == '\n' || c == '\r' || (c >= 0x20 && c != 0x7F); }

// The game's text files are a few kilobytes; a megabyte is no such file.
constexpr long text_file_limit = 1L << 20;

struct GameFileRule {
  const char* pattern;  // a name, or a wildcard of names
  TextLinesCheck check;
  const char* except;  // a file the wildcard matches that another rule checks
};

// clang-format off
const GameFileRule game_file_rules[] = {
    {.pattern = "linedist.arr",                 .check = ray_length_lines_are_sound,        .except = ""},
    {.pattern = "eastm.dat",                    .check = personal_name_lines_are_sound,     .except = ""},
    {.pattern = "eastf.dat",                    .check = personal_name_lines_are_sound,     .except = ""},
    {.pattern = "flora_*.*",                    .check = flora_lines_are_sound,             .except = ""},
    {.pattern = "messages/trv_uname_flora.txt", .check = flora_unique_name_lines_are_sound, .except = ""},
    {.pattern = "messages/trv_*.txt",           .check = template_lines_are_sound,          .except = "messages/trv_uname_flora.txt"},
    {.pattern = "NOTES.STD",                    .check = note_lines_are_sound,              .except = ""},
};
// clang-format on

bool file_is_sound(const char* path, TextLinesCheck check, char* why, std::size_t size) {
  std::vector<std::string> lines;
  char fault[160];
  if (read_text_data_lines(path, lines, fault, sizeof fault) && check(lines, fault, sizeof fault)) return true;
  std::snprintf(why, size,
                "!The game file %s is damaged (%s). No character is brought into the world until it is whole "
                "again; no file of a character was changed.",
                path, fault);
  return false;
}

}  // namespace

bool read_text_data_lines(const char* path, std::vector<std::string>& lines, char* fault, std::size_t size) {
  lines.clear();
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr || !file_can_be_read(path)) {
    if (file != nullptr) std::fclose(file);
    std::snprintf(fault, size, "it cannot be read");
    return false;
  }
  std::string bytes;
  char block[4096];
  std::size_t got;
  while (static_cast<long>(bytes.size()) <= text_file_limit && (got = std::fread(block, 1, sizeof block, file)) > 0)
    bytes.append(block, got);
  bool read_whole = !std::ferror(file);
  std::fclose(file);
  if (!read_whole) {
    std::snprintf(fault, size, "it cannot be read");
    return false;
  }
  if (bytes.empty() || static_cast<long>(bytes.size()) > text_file_limit) {
    std::snprintf(fault, size, bytes.empty() ? "it is empty" : "it is far larger than any text of the game");
    return false;
  }
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto c = static_cast<unsigned char>(bytes[i]);
    // A carriage return only ever comes before its line feed.
    bool lone_return = c == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n');
    if (!is_text_byte(c) || lone_return) {
      std::snprintf(fault, size, "line %zu holds the byte %d, which is no text", lines.size() + 1, c);
      return false;
    }
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line.push_back(static_cast<char>(c));
    }
  }
  if (!line.empty()) {
    std::snprintf(fault, size, "it ends inside line %zu: it was cut short", lines.size() + 1);
    return false;
  }
  return true;
}

bool game_files_are_sound(char* why, std::size_t size) {
  for (const GameFileRule& rule : game_file_rules) {
    glob_t found;
    if (glob(rule.pattern, 0, nullptr, &found) != 0) {
      globfree(&found);
      continue;
    }
    bool sound = true;
    for (std::size_t i = 0; sound && i < found.gl_pathc; ++i) {
      if (std::strcmp(found.gl_pathv[i], rule.except) == 0) continue;
      sound = file_is_sound(found.gl_pathv[i], rule.check, why, size);
    }
    globfree(&found);
    if (!sound) return false;
  }
  return true;
}
