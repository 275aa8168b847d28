// The ancestors list: reading, entering a death, writing and showing it.
#include "gameflow/ancestors.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/file_utils.h"
#include "core/keys.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/window.h"

// Row 0 is never read or written: file input and output start at ancestors_table + 1.
AncestorRow ancestors_table[ancestor_rows_stored + 1] = {};
int ancestors_highlight = 0;

namespace {

constexpr const char* ancestors_file_name = "TARNVELD.HSC";
constexpr const char* empty_row_name = "-- empty --";

void terminate_texts(AncestorRow& row) {
  // fread texts may lack a terminator. The last byte is forced to '\0', keeping at most 49 and 101
  // characters.
  row.name[sizeof row.name - 1] = '\0';
  row.cause[sizeof row.cause - 1] = '\0';
}

uint32_t yellow() { return map_rgb(252, 252, 84); }

}  // namespace

AncestorRow empty_ancestor_row() {
  AncestorRow row{};
  copy_text(row.name, sizeof row.name, empty_row_name);
  return row;
}

void read_ancestors_file() {
  AncestorRow* rows = ancestors_table + 1;
  // Rows are emptied first, so a file that ends early or fails to read leaves empty rows.
  for (int r = 0; r < ancestor_rows_stored; ++r) rows[r] = empty_ancestor_row();
  std::FILE* file = std::fopen(ancestors_file_name, "rb");
  if (!file) {
    // A missing file is created holding the nine empty rows; whether that write worked is not
    // checked.
    write_ancestors_file();
    return;
  }
  // Whole rows only: a short file keeps the empty rows after what it holds.
  for (int r = 0; r < ancestor_rows_stored; ++r) {
    AncestorRow row{};
    // The first incomplete row ends the reading.
    if (std::fread(&row, sizeof row, 1, file) != 1) break;
    terminate_texts(row);
    rows[r] = row;
  }
  std::fclose(file);
}

bool write_ancestors_file() {
  // Nine raw rows of 168 bytes, 1512 bytes in all.
  return write_whole_file(ancestors_file_name, ancestors_table + 1, sizeof(AncestorRow) * ancestor_rows_stored);
}

void enter_ancestor() {
  ancestors_highlight = 0;
  const AncestorRow& fresh = ancestors_table[0];
  for (int p = 1; p <= ancestor_rows_stored; ++p) {
    // The first row whose score the fresh one reaches takes it; ties go above. With scores 900,
    // 500 and 300, a fresh 500 becomes row 2 and the old 500 row 3. Rows below shift down, and row
    // 9 falls off.
    if (ancestors_table[p].score > fresh.score) continue;
    for (int r = ancestor_rows_stored; r > p; --r) ancestors_table[r] = ancestors_table[r - 1];
    ancestors_table[p] = fresh;
    ancestors_highlight = p;
    return;
  }
}

int death_score(int days, int average, float distance) {
  // For example, 120 days, average 35 and 12.3 km give 120 + 350 + 13 = 483.
  return static_cast<int>(std::trunc(days + 10.0 * average + std::ceil(distance)));
}

void fill_ancestor_of_player(const char* death_line) {
  const PlayerRecord& p = player_record;
  AncestorRow& row = ancestors_table[0];
  row = AncestorRow{};
  // A byte longer than the record's fields, so a field filled to its full size still fits with a
  // terminator.
  char name[sizeof p.name + 1];
  char culture[sizeof p.culture_name + 1];
  copy_text(name, sizeof name, p.name);
  copy_text(culture, sizeof culture, p.culture_name);
  // Name and culture together are cut to 49 characters.
  std::snprintf(row.name, sizeof row.name, "%s %s", name, culture);
  copy_text(row.cause, sizeof row.cause, death_line);
  row.distance = p.distance_walked;
  // Years are counted as 365 days and months as 30. Start 1/3/10 and death 2/1/5 give 765 - 465 =
  // 300 days.
  row.days = (p.year * 365 + p.month * 30 + p.day) - (p.start_month * 30 + p.start_year * 365 + p.start_day);
  int sum = 0;
  int count = 0;
  // Skills at 0 are left out of the average. With none left the average is 0; otherwise the
  // division truncates.
  for (uint8_t value : p.skill_values) {
    if (value == 0) continue;
    sum += value;
    ++count;
  }
  row.average = count ? sum / count : 0;
  row.score = death_score(row.days, row.average, row.distance);
}

void draw_ancestor_entry(int row) {
  const AncestorRow& entry = ancestors_table[row];
  int x = text_cursor_x();
  int y = text_cursor_y();
  char label[80];
  if (row == 0)
    std::snprintf(label, sizeof label, "<X>.%.70s", entry.name);
  else
    std::snprintf(label, sizeof label, "%d.%.70s", row, entry.name);
  uint32_t saved = keycap_text_colour;
  // Only a highlighted list row is white; row 0 and the rest are grey. The caller's keycap colour
  // is restored afterwards.
  keycap_text_colour = row == ancestors_highlight && row != 0 ? colour_white() : map_rgb(171, 171, 171);
  draw_keycap_label(x, y, label);
  keycap_text_colour = saved;
  // Empty rows, with a score of 0, show only their label.
  if (entry.score == 0) return;
  char text[64];
  std::snprintf(text, sizeof text, "(Survived %d days)", static_cast<int>(entry.days));
  draw_text(x + 25, y + 15, text, colour_scheme.label_text, 0);
  draw_text(x + 25, y + 25, entry.cause, yellow(), 1);
  const char* mastery = "Average skill mastery: ";
  draw_text(x + 25, y + 35, mastery, colour_scheme.label_text, 0);
  std::snprintf(text, sizeof text, "%d %%", static_cast<int>(entry.average));
  draw_text(x + 25 + text_width(mastery), y + 35, text, colour_white(), 1);
  const char* wandered = "Wandered around: ";
  int pen = x + 300;
  draw_text(pen, y + 35, wandered, colour_scheme.label_text, 0);
  pen += text_width(wandered);
  std::snprintf(text, sizeof text, "%.1f ", static_cast<double>(entry.distance));
  draw_text(pen, y + 35, text, colour_white(), 1);
  draw_text(pen + text_width(text), y + 35, " kilometres altogether", colour_scheme.label_text, 0);
}

bool enter_death_among_ancestors() {
  read_ancestors_file();
  enter_ancestor();
  if (write_ancestors_file()) return true;
  // The list shown is the one the file holds, which this death is not in.
  read_ancestors_file();
  ancestors_highlight = 0;
  return false;
}

void ancestors_screen(int mode) {
  play_music("music_death.ogg", 1);
  // After a death the list in memory is the one the file holds with it, or
  // without it when it could not be written.
  if (mode != 1) {
    read_ancestors_file();
    ancestors_highlight = 0;
    write_ancestors_file();
  }
  clear_screen();
  draw_screen_border();
  draw_text(10, 5, "A few ancestors to remember:", yellow(), 1);
  for (int r = 1; r <= ancestor_rows_stored; ++r) {
    // Rows are 47 pixels apart: row 1 at y 47, row 9 at 423.
    set_text_cursor(10, static_cast<int>(std::trunc(47.0 * r)));
    draw_ancestor_entry(r);
  }
  draw_bevel_box(0, 500, 800, 600, bevel_set_first);
  if (mode == 1) {
    draw_text(10, 505, "You passed away with these statistics:", yellow(), 1);
    set_text_cursor(10, 520);
    draw_ancestor_entry(0);
  }
  flip_screen();
  draw_keycap_label(10, 575, " Press a key ");
  flip_screen();
  wait_any_key();
}
