// Screen help: one section of "gameinfo/zav_scrinfo.txt" poured into the word stream.
#include <cstdio>
#include <cstring>

#include "screen/markup.h"

namespace {
constexpr const char* screen_info_path = "gameinfo/zav_scrinfo.txt";
constexpr int screen_info_line_max = 299;

// One line as fgets reads it, cut at its last carriage return and then its last line feed.
bool read_info_line(char (&line)[screen_info_line_max + 1], std::FILE* file) {
  if (!std::fgets(line, sizeof line, file)) return false;
  if (char* cr = std::strrchr(line, '\r')) *cr = 0;
  if (char* lf = std::strrchr(line, '\n')) *lf = 0;
  return true;
}
}  // namespace

void load_screen_info(const char* key) {
  char marker[160];
  std::snprintf(marker, sizeof marker, ".%s.", key);
  add_words(1, screen_info_path);
  add_words(0, marker);
  std::FILE* file = std::fopen(screen_info_path, "r");
  if (!file) return;  // the path and key stand in for the missing help
  char line[screen_info_line_max + 1];
  bool found = false;
  while (!found && read_info_line(line, file)) {
    clear_words();
    found = std::strstr(line, marker) != nullptr;
  }
  while (found && read_info_line(line, file) && line[0] && !std::strstr(line, "***")) add_words(0, line);
  std::fclose(file);
}
