// Personal names of people from the name lists, and the portraits generation
// gives them.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/file_utils.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creatures.h"
#include "gameflow/creation.h"

namespace {

constexpr int name_buffer_size = 30;  // 29 characters
constexpr int blank_name_length = 14;
// A list is read whole; anything beyond this is never drawn.
constexpr long list_read_limit = 1L << 20;
// Draws before a portrait equal to the player's is given anyway: with a
// single picture in a list there is nothing else to give.
constexpr int portrait_tries = 20;
constexpr int child_portrait_index = 4;

char personal_name[name_buffer_size];
char portrait_name[portrait_name_size];

std::vector<char> read_list(const char* path) {
  std::vector<char> bytes;
  std::FILE* file = open_text_file(path);
  if (!file) return bytes;
  char block[4096];
  std::size_t got;
  while ((got = std::fread(block, 1, sizeof block, file)) > 0 && static_cast<long>(bytes.size()) < list_read_limit)
    bytes.insert(bytes.end(), block, block + got);
  std::fclose(file);
  if (static_cast<long>(bytes.size()) > list_read_limit) bytes.resize(list_read_limit);
  // Old editors close a list with an end-of-file byte, which is no name.
  if (!bytes.empty() && bytes.back() == end_of_file_byte) bytes.pop_back();
  return bytes;
}

bool line_end(char c) { return c == '\r' || c == '\n'; }

// The line that begins at `from`, cut to the buffer; false when it is empty.
bool take_line(const std::vector<char>& bytes, std::size_t from) {
  int n = 0;
  for (std::size_t i = from; i < bytes.size() && !line_end(bytes[i]) && n < name_buffer_size - 1; ++i)
    personal_name[n++] = bytes[i];
  personal_name[n] = '\0';
  return n > 0;
}

// The first line after a line break at or past `from`; false when none is left.
bool line_after_next_break(const std::vector<char>& bytes, std::size_t from) {
  for (std::size_t i = from; i < bytes.size(); ++i) {
    if (bytes[i] != '\n') continue;
    if (take_line(bytes, i + 1)) return true;
  }
  return false;
}

const char* keep_portrait(const char* name) {
  copy_text(portrait_name, sizeof portrait_name, name);
  return portrait_name;
}

// Fills the portrait list of a region drawn at random: 0 northern, 1 eastern, 2 western.
void list_random_region() {
  switch (random_below(3)) {
    case 0:
      list_northern_portraits();
      break;
    case 1:
      list_eastern_portraits();
      break;
    default:
      list_western_portraits();
      break;
  }
}

bool is_players_portrait(const char* name) { return std::strcmp(name, player_record.portrait) == 0; }

}  // namespace

// The name is the line after the line break before a drawn position, so the
// first line of a list is never drawn. A list too short for the draw, or with
// no line break before the position, gives the line after the next break; a
// list with no name to give leaves the blank name.
const char* random_personal_name(int sex) {
  std::memset(personal_name, 0, sizeof personal_name);
  std::memset(personal_name, ' ', blank_name_length);
  std::vector<char> bytes = read_list(sex == 'F' ? "eastf.dat" : "eastm.dat");
  const long length = static_cast<long>(bytes.size());
  if (length == 0) return personal_name;
  long at = length > 10 ? random_below(static_cast<int>(length - 10)) + 5 : length;
  long start = -1;
  for (long i = at - 1; i >= 0; --i) {
    if (bytes[static_cast<std::size_t>(i)] == '\n') {
      start = i + 1;
      break;
    }
  }
  if (start >= 0 && take_line(bytes, static_cast<std::size_t>(start))) return personal_name;
  if (line_after_next_break(bytes, static_cast<std::size_t>(at > 0 ? at - 1 : 0))) return personal_name;
  // Past the last name: the list from its start, its first line aside.
  if (line_after_next_break(bytes, 0)) return personal_name;
  std::memset(personal_name, 0, sizeof personal_name);
  std::memset(personal_name, ' ', blank_name_length);
  return personal_name;
}

bool personal_name_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size) {
  if (lines.size() < 2) {
    std::snprintf(fault, size, "it holds %zu names, and a list gives none of fewer than two", lines.size());
    return false;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].empty() && lines[i].size() < name_buffer_size) continue;
    std::snprintf(fault, size, "line %zu is no name of 1 to %d letters", i + 1, name_buffer_size - 1);
    return false;
  }
  return true;
}

const char* random_man_portrait() {
  const char* name = "";
  for (int attempt = 0; attempt < portrait_tries; ++attempt) {
    list_random_region();
    name = keep_portrait(pick_portrait(-1));
    if (!is_players_portrait(name)) break;
  }
  return name;
}

const char* random_woman_portrait() {
  const char* name = "";
  list_female_portraits();
  for (int attempt = 0; attempt < portrait_tries; ++attempt) {
    name = keep_portrait(pick_portrait(-1));
    if (!is_players_portrait(name)) break;
  }
  return name;
}

const char* random_child_portrait() {
  const char* name = "";
  for (int attempt = 0; attempt < portrait_tries; ++attempt) {
    list_random_region();
    name = keep_portrait(pick_portrait(child_portrait_index));
    if (!is_players_portrait(name)) break;
  }
  return name;
}
