// The date and time box above the map view: 'Date: 05-Mar', 'Year: 16' and
// the time of day in words.
#include <cstdio>

#include "core/player_record.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/logs.h"
#include "screen/sky_and_date.h"
#include "screen/window.h"
#include "screen/words.h"

// Draws the box at (347, 10) to (465, 78) and then shows it with flip_screen, unless flips are
// suppressed.
void draw_date_time() {
  uint32_t grey = colour_grey(), white = colour_white();
  draw_bevel_box(347, 10, 465, 78, colour_dark_grey());
  draw_text(352, 15, "Date: ", grey, 1);
  char day[16];
  // Days up to 9 get a leading zero, so day 5 prints "05" and day 12 prints "12".
  std::snprintf(day, sizeof day, player_record.day <= 9 ? "0%d" : "%d", player_record.day);
  draw_text(397, 15, day, white, 1);
  // The dash and month follow the day at its drawn width of 8 pixels a character, so "05" puts the
  // dash at x 413.
  int x = 397 + text_width(day);
  draw_text(x, 15, "-", grey, 1);
  // A month outside 1..12 uses index 0, which keeps the month_names lookup within 0..12.
  int month = player_record.month >= 1 && player_record.month <= 12 ? player_record.month : 0;
  draw_text(x + text_width("-"), 15, month_names[month], white, 1);
  draw_text(352, 25, "Year: ", grey, 1);
  char year[16];
  std::snprintf(year, sizeof year, "%d", player_record.year);
  draw_text(397, 25, year, white, 1);
  draw_text(352, 45, "Time: ", grey, 1);
  char time_word[64];
  time_of_day_word(player_record.hour, time_word, sizeof time_word);
  draw_text(352, 55, time_word, white, 1);
  flip_screen();
}
