// Checking the game's own text files against their readers' formats: those
// read at start-up before the first screen, the rest before a character enters.
#include "core/game_file_checks.h"

#include <glob.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "core/file_utils.h"
#include "creatures/creatures.h"
#include "gameflow/creation.h"
#include "gameflow/info_index.h"
#include "health/health.h"
#include "screen/markup.h"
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

bool is_directory(const char* path) {
  struct stat st;
  return stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// Definition files, ritual texts: every line of text is a line their readers
// read, and lines outside their entries are comment.
bool any_text_lines(const std::vector<std::string>&, char*, std::size_t) { return true; }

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

// The files read while playing that a format of any text fits: only bytes
// that are no text, or no byte at all, make them damaged.
const GameFileRule played_file_rules[] = {
    {.pattern = "ini_skills.txt",               .check = skill_lines_are_sound,             .except = ""},
    {.pattern = "diy_*.*",                      .check = any_text_lines,                    .except = ""},
    {.pattern = "biy_*.*",                      .check = any_text_lines,                    .except = ""},
    {.pattern = "cookery_*.*",                  .check = any_text_lines,                    .except = ""},
    {.pattern = "menudef_*.*",                  .check = any_text_lines,                    .except = ""},
    {.pattern = "RNDCAMP.*",                    .check = scenario_lines_are_sound,          .except = ""},
    {.pattern = "*.RIT",                        .check = any_text_lines,                    .except = ""},
};

// The files the program reads before its first screen.
const GameFileRule start_up_file_rules[] = {
    {.pattern = "GAME.NFO",                     .check = info_lines_are_sound,              .except = ""},
    {.pattern = "gameinfo/trv_scrinfo.txt",     .check = screen_info_lines_are_sound,       .except = ""},
};
// clang-format on

bool file_is_sound(const char* path, TextLinesCheck check, char* fault, std::size_t size) {
  std::vector<std::string> lines;
  return read_text_data_lines(path, lines, fault, size) && check(lines, fault, size);
}

// The first damaged file of the rules, in `path`, with the reason in `fault`;
// false when there is none.
template <std::size_t N>
bool first_damaged(const GameFileRule (&rules)[N], std::string& path, char* fault, std::size_t size) {
  for (const GameFileRule& rule : rules) {
    glob_t found;
    if (glob(rule.pattern, 0, nullptr, &found) != 0) {
      globfree(&found);
      continue;
    }
    for (std::size_t i = 0; path.empty() && i < found.gl_pathc; ++i) {
      if (std::strcmp(found.gl_pathv[i], rule.except) == 0) continue;
      // A directory a wildcard matches is no file of the game: its reader
      // reads no line from it and goes on.
      if (std::strchr(rule.pattern, '*') != nullptr && is_directory(found.gl_pathv[i])) continue;
      if (!file_is_sound(found.gl_pathv[i], rule.check, fault, size)) path = found.gl_pathv[i];
    }
    globfree(&found);
    if (!path.empty()) return true;
  }
  return false;
}

}  // namespace

bool read_text_data_lines(const char* path, std::vector<std::string>& lines, char* fault, std::size_t size) {
  lines.clear();
  std::FILE* file = open_text_file(path);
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
  // Old editors close a text with an end-of-file byte; it is no part of the text.
  if (bytes.back() == end_of_file_byte) bytes.pop_back();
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
  // A last line without its line end is a line, as many editors save it.
  if (!line.empty()) lines.push_back(line);
  return true;
}

bool game_files_are_sound(char* why, std::size_t size) {
  std::string path;
  char fault[160];
  if (!first_damaged(game_file_rules, path, fault, sizeof fault) &&
      !first_damaged(played_file_rules, path, fault, sizeof fault))
    return true;
  std::snprintf(why, size,
                "!The game file %s is damaged (%s). No character is brought into the world until it is whole "
                "again; no file of a character was changed.",
                path.c_str(), fault);
  return false;
}

bool start_up_files_are_sound(char* why, std::size_t size) {
  std::string path;
  char fault[160];
  if (!first_damaged(start_up_file_rules, path, fault, sizeof fault)) return true;
  // One line that the fatal exit shows whole, on the screen as on stderr.
  std::snprintf(why, size, "The game file %s is damaged: %s.", path.c_str(), fault);
  return false;
}
