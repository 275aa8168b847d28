// The costly static backgrounds of five information screens, drawn once at
// start-up and kept as BMP files in the working directory.
#pragma once

enum ScreenTemplate : int {
  template_armour = 0,
  template_wounds = 1,
  template_skills = 2,
  template_rituals = 3,
  template_profile = 4,
  template_count = 5,
};

struct ScreenTemplateRow {
  ScreenTemplate kind;
  const char* file_name;
  void (*draw)();
};
extern const ScreenTemplateRow SCREEN_TEMPLATE_ROWS[template_count];

// Puts a template on the screen: its file, or, when that cannot be read, the
// background drawn directly.
void show_screen_template(ScreenTemplate kind);

void draw_rituals_background();
void draw_task_background();
void draw_armour_background();
void draw_wounds_screen();
void draw_skills_background();
void draw_profile_background();
