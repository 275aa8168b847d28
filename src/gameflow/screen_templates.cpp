// Drawing and keeping the screen background templates.
#include "gameflow/screen_templates.h"

#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "screen/window.h"

namespace {
// The title style used by every background drawn here.
constexpr int screen_title_style = 5;

void draw_screen_title(const char* title) { draw_title_bar(5, 5, 790, title, screen_title_style); }

// A kind not found in the table falls back to the first row, the armour background.
const ScreenTemplateRow& template_row(ScreenTemplate kind) {
  for (const ScreenTemplateRow& row : SCREEN_TEMPLATE_ROWS)
    if (row.kind == kind) return row;
  return SCREEN_TEMPLATE_ROWS[0];
}
}  // namespace

// In the order they are drawn at start-up.
const ScreenTemplateRow SCREEN_TEMPLATE_ROWS[template_count] = {
    {template_armour, "ARMOURBG.BMP", draw_armour_background},
    {template_wounds, "WOUNDSBG.BMP", draw_wounds_screen},
    {template_skills, "SKILLSBG.BMP", draw_skills_background},
    {template_rituals, "RITUALSBG.BMP", draw_rituals_background},
    {template_profile, "PROFILEBG.BMP", draw_profile_background},
};

void draw_rituals_background() {
  show_picture("supernatural.jpg", 0, 0);
  draw_screen_title("RITUALS AND COMMUNICATING WITH THE SPIRITS AND THE OTHERWORLD");
}

void draw_task_background() {
  clear_screen();
  show_picture("taskpic.jpg", 0, 0);
  draw_screen_title("GAME COURSE & TASK INFORMATION");
}

// Draws each row in table order with flips suppressed so the drawing is not shown, and saves each
// screen under its file name.
void render_profile_backgrounds() {
  save_and_enable_flips();
  flips_suppressed = 1;
  for (const ScreenTemplateRow& row : SCREEN_TEMPLATE_ROWS) {
    clear_screen();
    row.draw();
    save_screen_as(row.file_name);
  }
  restore_flip_suppress();
  clear_screen();
}

void show_screen_template(ScreenTemplate kind) {
  const ScreenTemplateRow& row = template_row(kind);
  // The saved file is used when it loads; otherwise the background is drawn directly, which is
  // slower but gives the same picture.
  if (load_screen_file(row.file_name)) return;
  clear_screen();
  row.draw();
}
