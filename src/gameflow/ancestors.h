// Death and the ancestors: the nine best characters of all time in "TARNVELD.HSC".
#pragma once

#include <cstdint>

// One row of "TARNVELD.HSC", 168 bytes as stored.
struct AncestorRow {
  char name[50];    // the character's name, a blank and its culture name
  char cause[102];  // the death line of the death screen
  int32_t average;  // average skill mastery
  int32_t days;     // days survived
  float distance;   // kilometres wandered
  int32_t score;    // 0 marks an empty row
};
static_assert(sizeof(AncestorRow) == 168);

constexpr int ancestor_rows_stored = 9;
// Row 0 the character that has just died, rows 1..9 the list, best first.
extern AncestorRow ancestors_table[ancestor_rows_stored + 1];
// The row where the last death was entered; 0 when none.
extern int ancestors_highlight;

AncestorRow empty_ancestor_row();
// Reads rows 1..9; a missing file gives empty rows written as a new file, a
// short one empty rows after what it holds. Texts are always terminated.
void read_ancestors_file();
// Rows 1..9 written whole; false when the file could not be written.
bool write_ancestors_file();
// Enters row 0 above the first row whose score it reaches and highlights it;
// a lower score than all nine enters nothing.
void enter_ancestor();
// days + 10 x average + the distance rounded up.
int death_score(int days, int average, float distance);
// Fills row 0 from the player record and the death line.
void fill_ancestor_of_player(const char* death_line);

// Row 0 entered into the list as "TARNVELD.HSC" holds it, and the list
// written. False when it could not be written: the list in memory is then
// the one the file holds, nothing highlighted.
bool enter_death_among_ancestors();

// mode 0 shows the list; mode 1 the list with the death just entered
// (enter_death_among_ancestors) and its row 0 below.
void ancestors_screen(int mode);
// One row at the text cursor.
void draw_ancestor_entry(int row);
// Deletes the current character's directory (see the definition for what is
// refused), the death screen up for its pause before the emptied directory
// goes; an end signal or a close ends the pause.
void remove_character_directory();
// An end signal or a close during a death: what is left of it is done without
// a screen or a wait, the ancestors entry written and the directory removed.
void carry_out_death_unseen();
// The death run's notes of what is done, as at program start.
void forget_death_run();
