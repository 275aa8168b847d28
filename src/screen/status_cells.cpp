// The status cells of the side panel: carried weight and the penalties that
// weigh on every skill, each a sunken field with a text or a red bar.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/player_record.h"
#include "health/health.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/side_panel.h"
#include "screen/sprites.h"
#include "screen/window.h"

int32_t cell_position[panel_cell_count][2];

namespace {

struct StatusCell {
  int index;
  const char* label;
  int label_code;
  int column, row;  // on the 9 x 11.75 text grid
  const char* unit;
  int icon;  // sprite; 0 none
};

// In the order the panel draws them.
constexpr StatusCell status_cells[] = {
    {0, "Carrying", 1007, 58, 4, "Lbs", 118},   {1, "Penalty:", 1015, 67, 4, "", 0},
    {2, "Fatigue", 1007, 58, 6, " ->", 0},      {3, "   +", 1015, 67, 6, "", 0},
    {4, "Injury", 1007, 58, 8, " ->", 25},      {5, "   +", 1015, 67, 8, "", 0},
    {11, "Starvation", 1007, 58, 10, " ->", 0}, {12, "   +", 1015, 67, 10, "", 0},
    {7, "Total:", 1015, 67, 12, "", 0},         {6, "Bloodloss", 1007, 58, 14, "", 25},
};

constexpr int cell_width = 50;
// The field holds its value's line (the cell's y .. y + 9) inside its edges and
// starts below its label's descenders and outline; fourteen rows from one row
// higher, as the grid would give, cut the descenders of "Carrying" and "Injury".
constexpr int cell_height = 12;
constexpr int unit_code = 1014;
constexpr int text_code_plain = 14;
constexpr int text_code_penalty = 4;
constexpr int text_code_total = 12;

void blank_cell(int x, int y) { fill_rect(x + 1, y, x + 48, y + 8, 0); }

void penalty_cell(int index, int percent, int code) {
  char text[32];
  std::snprintf(text, sizeof text, "-%d%%", percent);
  set_cell(index, percent != 0 ? text : "None", percent != 0 ? code : text_code_plain, 0);
}

}  // namespace

void panel_cell(int column, int row, const char* label, const char* unit, int label_code, int icon, int index) {
  int x = 9 * column - 9;
  int top = static_cast<int>(11.75 * (row - 1));
  if (icon) draw_sprite_in_text_cell(column + 7, row, icon);
  draw_text_palette(x, top, label, label_code);
  draw_sunken_field(x, top + 11, cell_width, cell_height);
  if (unit[0]) draw_text_palette(9 * column + 43, top + 12, unit, unit_code);
  if (index >= 0 && index < panel_cell_count) {
    cell_position[index][0] = x;
    cell_position[index][1] = top + 12;
  }
}

void build_status_cells() {
  for (const StatusCell& c : status_cells) panel_cell(c.column, c.row, c.label, c.unit, c.label_code, c.icon, c.index);
}

void set_cell(int index, const char* text, int code_or_value, int maximum) {
  if (index < 0 || index >= panel_cell_count) return;
  int x = cell_position[index][0], y = cell_position[index][1];
  blank_cell(x, y);
  if (text[0]) {
    int length = static_cast<int>(std::strlen(text));
    draw_text_palette(x + (cell_width - 8 * length) / 2, y, text, code_or_value);
    return;
  }
  int value = code_or_value;
  // A bar of nothing, or of a maximum of 0, stays empty rather than dividing by it.
  if (value == 0 || maximum <= 0) return;
  if (maximum > 1000 && value < maximum / 20) return;
  int right = x + 1 + static_cast<int>(std::ceil(static_cast<float>(value) * 48.0f / static_cast<float>(maximum)));
  if (right > x + 48) right = x + 47;
  fill_rect(x + 1, y, right - 1, y + 8, map_rgb(168, 0, 0));
}

void fill_status_values() {
  char weight[32];
  std::snprintf(weight, sizeof weight, "%.1f", static_cast<double>(carried_weight(-1)));
  set_cell(0, weight, text_code_plain, 0);
  int carrying = encumbrance_percent(-1);
  if (carrying == 0) {
    set_cell(1, "0%", text_code_plain, 0);
  } else {
    penalty_cell(1, carrying, text_code_penalty);
  }
  int fatigue = fatigue_penalty(-1);
  set_cell(2, "", fatigue, 100);
  penalty_cell(3, fatigue, text_code_penalty);
  set_cell(4, "", player_record.total_pain, 100);
  penalty_cell(5, player_record.total_pain, text_code_penalty);
  set_cell(6, "", player_record.blood_loss, 4 * player_record.endurance);
  penalty_cell(7, total_burden(), text_code_total);
}

void show_starvation_cells() {
  set_cell(11, "", player_record.starvation, 100);
  penalty_cell(12, player_record.starvation, text_code_penalty);
}
