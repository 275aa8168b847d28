// Screen help: one section of "gameinfo/trv_scrinfo.txt" poured into the word stream.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/file_utils.h"
#include "screen/markup.h"

namespace {
constexpr const char* screen_info_path = "gameinfo/trv_scrinfo.txt";
constexpr int screen_info_line_max = 299;

// Stops both loops below at end of file; read_line is given the buffer's full 300 bytes.
bool read_info_line(char (&line)[screen_info_line_max + 1], std::FILE* file) {
  return read_line(line, sizeof line, file) != nullptr;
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
  // Each line read, the marker line too, clears the words, so the path and marker added above go
  // once a line is read; with no match the stream ends empty.
  while (!found && read_info_line(line, file)) {
    clear_words();
    found = std::strstr(line, marker) != nullptr;
  }
  while (found && read_info_line(line, file) && line[0] && !std::strstr(line, "***")) add_words(0, line);
  std::fclose(file);
}

// True for a dot with another dot two or more places on: ".a." passes, ".." does not.
bool screen_info_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size) {
  for (const std::string& line : lines) {
    std::size_t open = line.find('.');
    if (open != std::string::npos && line.find('.', open + 2) != std::string::npos) return true;
  }
  std::snprintf(fault, size, "it holds no section with its key");
  return false;
}
