// Coded notes ("*" plus a section and a note letter, kept in NOTES.STD) and the
// two small parsers that read bracket tags and delimited texts out of lines.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

constexpr int NOTES_ROWS = 300;
constexpr int NOTE_ROW_SIZE = 130;  // at most 129 characters and the terminator

// One line of NOTES.STD per row; a single blank before loading.
extern char notes_table[NOTES_ROWS][NOTE_ROW_SIZE];

// Shared result of text_between and get_tag_value: copy it before the next call.
constexpr int PARSE_RESULT_SIZE = 128;
extern char parse_result[PARSE_RESULT_SIZE];

// Fills notes_table from NOTES.STD; a missing file leaves every note blank.
void load_notes();
// The lines of "NOTES.STD" against its format: a section line "*" and its
// letter first. A line over 129 characters is sound: the load cuts it. False
// with the reason.
bool note_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size);
// Puts the note of that section and letter into message_buffer.
void note_text(char section, char letter);

// The text between the first pair[0] and the next pair[1] after it; empty
// when either is missing. Result in parse_result.
const char* text_between(const char* text, const char* pair);
// The value of the first "[key:value]" tag of the line (in parse_result), or
// the given default itself when the line holds no such tag.
const char* get_tag_value(const char* line, const char* key, const char* default_value);
