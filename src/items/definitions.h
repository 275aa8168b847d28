// The definition files: handcraft ("diy_*.*", set 0), buildings ("biy_*.*",
// set 1) and cookery ("cookery_*.*", set 2) entries, each a header line and a
// body of requirement lines, read at the moment of use.
#pragma once

// Mode 0: the header line of the entry named so (case ignored), the file left
// open after it; mode 1: the next requirement line of the open entry. "NOT
// FOUND" when there is nothing (more). One static buffer.
const char* fread_Tekodata(int set, const char* name, int mode);

// Fields of a header line; texts in one static buffer per reader.
const char* definition_name(const char* header_line);   // "NOT FOUND" when absent
const char* definition_skill(const char* header_line);  // "UNARMED" when absent
const char* definition_alias(const char* header_line);
char definition_hotkey(const char* header_line);  // 0 none
int definition_improve_mode(const char* header_line);
int definition_skill_bonus(const char* header_line);
int definition_work_minutes(const char* header_line);  // 15 when absent
int definition_prep_minutes(const char* header_line);  // 0 when absent
int definition_count(const char* header_line);         // 1 when absent
// How many patches the player makes at once of an entry with a [patch] tag
// (asked, up to the tag's value or 10); 1 without the tag, 0 when cancelled.
int ask_definition_patches(const char* header_line);

// The first code 0..999 whose requirement name is the name (with ignore_case
// also after upper-casing both); 0 none.
int requirement_code_by_name(const char* name, int ignore_case);
// The requirement code named like the entry; 0 none.
int definition_requirement_code(const char* header_line);
// The terrain code named like the entry (case ignored); 0 none.
int definition_terrain_type(const char* header_line);
// Fills current_requirement from a requirement line; the caller clears the row
// before and appends it after.
void parse_requirement_line(const char* line);
