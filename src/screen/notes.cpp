// Coded notes and the bracket-tag parsers.
#include "screen/notes.h"

#include <cstdio>
#include <cstring>

#include "core/file_utils.h"
#include "screen/messages.h"

char notes_table[NOTES_ROWS][NOTE_ROW_SIZE];
char parse_result[PARSE_RESULT_SIZE];

namespace {

void clear_notes() {
  for (auto& row : notes_table) {
    row[0] = ' ';
    row[1] = '\0';
  }
}

// One line into the row: cut to the row, line end (and a CR before it) dropped,
// the rest of an overlong line skipped. False at the end of the file.
bool read_note_line(FILE* file, char* row) {
  int length = 0;
  int c = 0;
  bool any = false;
  while ((c = fgetc(file)) != EOF && !is_closing_end_of_file_byte(c, file)) {
    any = true;
    if (c == '\n') break;
    if (length < NOTE_ROW_SIZE - 1) row[length++] = static_cast<char>(c);
  }
  if (!any) return false;
  if (length > 0 && row[length - 1] == '\r' && c == '\n') --length;
  row[length] = '\0';
  return true;
}

void set_parse_result(const char* start, size_t length) {
  if (length > PARSE_RESULT_SIZE - 1) length = PARSE_RESULT_SIZE - 1;
  memcpy(parse_result, start, length);
  parse_result[length] = '\0';
}

}  // namespace

void load_notes() {
  clear_notes();
  FILE* file = open_text_file("NOTES.STD");
  if (!file) {
    printf("Tarnveld internal error: couldn't open NOTES.STD");
    fflush(stdout);
    return;
  }
  char line[NOTE_ROW_SIZE];
  for (int row = 0; row < NOTES_ROWS && read_note_line(file, line); ++row) {
    memcpy(notes_table[row], line, sizeof line);
  }
  fclose(file);
}

bool note_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size) {
  if (lines.empty() || lines[0].size() < 2 || lines[0][0] != '*') {
    std::snprintf(fault, size, "it does not begin with a section line");
    return false;
  }
  return true;
}

void note_text(char section, char letter) {
  bool in_section = false;
  const char* found = notes_table[NOTES_ROWS - 1];
  size_t found_length = strlen(found);
  for (const auto& row : notes_table) {
    size_t length = strlen(row);
    if (length < 2) continue;
    if (row[0] == '*') {
      in_section = row[1] == section;
    } else if (in_section && row[length - 1] == letter) {
      found = row;
      found_length = length - 1;
      break;
    }
  }
  memcpy(message_buffer, found, found_length);
  message_buffer[found_length] = '\0';
}

const char* text_between(const char* text, const char* pair) {
  parse_result[0] = '\0';
  if (!text || !pair || !pair[0] || !pair[1]) return parse_result;
  const char* open = strchr(text, pair[0]);
  if (!open) return parse_result;
  // With equal delimiters the closing one is sought from the second character
  // after the opening one, so ".." with nothing between is no pair.
  const char* search_from = open + 1;
  if (pair[0] == pair[1]) {
    if (open[1] == '\0') return parse_result;
    search_from = open + 2;
  }
  const char* close = strchr(search_from, pair[1]);
  if (!close) return parse_result;
  set_parse_result(open + 1, static_cast<size_t>(close - open - 1));
  // The font's small a with diaeresis becomes the Latin-1 one.
  for (char* p = parse_result; *p; ++p) {
    if (static_cast<unsigned char>(*p) == 132) *p = static_cast<char>(228);
  }
  return parse_result;
}

const char* get_tag_value(const char* line, const char* key, const char* default_value) {
  char tag[PARSE_RESULT_SIZE + 4];
  int written = snprintf(tag, sizeof tag, "[%s:", key);
  if (written < 0 || static_cast<size_t>(written) >= sizeof tag) return default_value;
  const char* at = strstr(line, tag);
  if (!at) return default_value;
  const char* value = at + written;
  // A tag left open runs to the end of the line.
  const char* close = strchr(value, ']');
  size_t length = close ? static_cast<size_t>(close - value) : strlen(value);
  set_parse_result(value, length);
  return parse_result;
}
