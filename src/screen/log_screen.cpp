// The "CHARACTER LOG" screen and the flash of the map frame on entering a place.
#include <cstdio>
#include <cstring>

#include "core/text_utils.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/logs.h"
#include "screen/markup.h"
#include "screen/messages.h"
#include "screen/snapshots.h"
#include "screen/window.h"
#include "screen/words.h"

namespace {

// Shows the character log page by page in a full-screen window, and darkens the map frame on
// entering a place. log_view reads one LogRecord at a time from the log file, and draw_entry draws
// it and returns the y where the next entry starts. PageMemory holds the heading and place drawn
// last, so each is drawn only when it changes. wants_next_page runs a two-button list to choose
// between the next page and leaving. The screen saved by save_screen_1 is restored on both ways
// out.
constexpr int PAGE_TOP = 30;
constexpr int PAGE_BOTTOM = 500;

// What the last page drew, so a heading or place repeats only when it changes.
struct PageMemory {
  char heading[128] = "";
  char place[100] = "";
};

// Bytes after a field's terminator mean nothing, and a damaged file may hold none.
void terminate_fields(LogRecord& record) {
  record.text[sizeof record.text - 1] = '\0';
  record.place[sizeof record.place - 1] = '\0';
}

int draw_entry(LogRecord& record, int y, PageMemory& memory) {
  terminate_fields(record);
  char time_word[32];
  time_of_day_word(record.hour, time_word, sizeof time_word);
  // A month outside 0..12 falls back to index 0, the empty name, so a damaged record cannot read
  // past month_names.
  const int month = record.month >= 0 && record.month <= 12 ? record.month : 0;
  char heading[128];
  snprintf(heading, sizeof heading, "%d.%s - Year %d     %s", record.day, month_names[month], record.year, time_word);
  if (strcmp(heading, memory.heading) != 0) {
    draw_title_bar(10, y, 770, heading, 4);
    snprintf(memory.heading, sizeof memory.heading, "%s", heading);
    y += 17;
  }
  if (strcmp(record.place, memory.place) != 0) {
    draw_title_bar(10, y, 770, record.place, 1);
    snprintf(memory.place, sizeof memory.place, "%s", record.place);
    y += 20;
  }
  add_words(1, record.text);
  draw_markup_text(10, y, 780, 0, colour_white(), 0);
  // The next entry starts 15 pixels below where the text ended.
  return text_cursor_y() + 15;
}

// The page's buttons; true when the player chose the next page.
bool wants_next_page() {
  // The buttons lie in the strip below PAGE_BOTTOM, which the entries do not fill.
  list_begin(map_rgb(176, 196, 222), "", 0, 500, 800, 100, list_frame_hotspots);
  list_add_textspot(27, 10, 570, "ESC.Exit");
  list_add_textspot(32, 100, 570, "SPACE.Next page");
  for (;;) {
    const int chosen = LIST_GO();
    // A negative result names no entry, so the list is simply run again.
    if (chosen < 0) continue;
    const int key = list_entry_key(chosen);
    if (key == 27) return false;
    if (key == 32) return true;
  }
}

}  // namespace

void log_view() {
  char path[64];
  character_log_path(path, sizeof path);
  save_screen_1();
  draw_window(0, 0, 800, 600, "CHARACTER LOG", 16);
  FILE* file = fopen(path, "rb");
  if (!file) {
    restore_screen_1();
    show_message("!There isn't any entries in your log yet!");
    return;
  }
  // Kept across pages, so a page that continues the same day and place does not repeat its heading
  // or place bar.
  PageMemory memory;
  for (;;) {
    int y = PAGE_TOP;
    LogRecord record;
    while (y <= PAGE_BOTTOM && fread(&record, sizeof record, 1, file) == 1) y = draw_entry(record, y, memory);
    flip_screen();
    if (!wants_next_page()) break;
    draw_window(0, 0, 800, 600, "CHARACTER LOG", 16);
  }
  fclose(file);
  restore_screen_1();
}

void flash_map_frame() {
  const uint32_t dark_grey = map_rgb(87, 87, 87);
  // Eight passes at alpha 32 over the same four rectangles darken them step by step, and each step
  // is shown.
  for (int pass = 0; pass < 8; ++pass) {
    fill_rect_alpha(15, 90, 175, 461, dark_grey, 32);
    fill_rect_alpha(291, 90, 176, 461, dark_grey, 32);
    fill_rect_alpha(190, 90, 101, 176, dark_grey, 32);
    fill_rect_alpha(190, 375, 101, 176, dark_grey, 32);
    update_display();
  }
}

void show_entering(const char* place) {
  show_message3("#Entering ", place, " ...");
  char line[160];
  fill_percent_s(line, sizeof line, "You enter %s.", place);
  // A failed log write is reported, and the flash still follows.
  if (!character_log(line)) report_log_failure();
  flash_map_frame();
}
