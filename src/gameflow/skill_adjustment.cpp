// Moving the new character's skills up or down in steps of their base, within
// the limits of the creation mode, before the first save.
#include <cstdio>
#include <cstring>

#include "core/keys.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "gameflow/creation.h"
#include "gameflow/creation_modes.h"
#include "gameflow/gameflow.h"
#include "gameflow/skills_screen.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/markup.h"
#include "screen/snapshots.h"
#include "screen/window.h"

// Each non-empty row names a skill that can no longer be raised in this adjustment. A name is
// written here when it reaches its raise limit and cleared when it is lowered. The skills screen
// marks these skills by drawing their key letter in red.
char locked_skill_names[50][locked_name_size] = {};
// The state that adjust_skills, adjust_skill and draw_skill_options_box share while the player
// spends options.
SkillAdjustment skill_adjustment;

namespace {

// One row per custom creation mode. For example, creation_custom_easy gives 5 options, allows a
// skill to rise 2 steps, and allows it to fall 1 step below where it started.
constexpr SkillAdjustmentLimits adjustment_limits[] = {
    {.mode = creation_custom, .options = 5, .max_raise = 1, .max_lowering = 0},
    {.mode = creation_custom_easy, .options = 5, .max_raise = 2, .max_lowering = 1},
    {.mode = creation_custom_too_easy, .options = 5, .max_raise = 3, .max_lowering = 2},
};

// Must equal adjusting_mode in the skills screen, which then shows the +/- keys and the options
// box.
constexpr int skills_adjustment_mode = 1;
// A raise that would take a value past this is refused, and no option is spent.
constexpr int highest_raised_value = 99;

// strncmp stops at the terminator, so only a name that is exactly "DODGE" matches. Dodge is never
// adjusted and never raised one step.
bool is_dodge(int slot) { return std::strncmp(player_record.skill_names[slot], "DODGE", 12) == 0; }

// The row of the slot's skill in the locked names, or the last empty row.
int locked_row(const char* name) {
  // Each empty row overwrites this value, so the last empty row wins. The result stays -1 only
  // when the name is absent and no row is empty.
  int empty = -1;
  for (int row = 0; row < skill_slot_count; ++row) {
    // An empty row is never counted as a match, so an empty name finds a free row rather than a
    // lock.
    if (locked_skill_names[row][0] != '\0' && std::strcmp(locked_skill_names[row], name) == 0) return row;
    if (locked_skill_names[row][0] == '\0') empty = row;
  }
  return empty;
}

int ask_happy() {
  list_begin(colour_white(), "ALL OPTIONS USED", 545, 400, 235, 100, list_frame_smoke_window);
  list_add(-1, "Are you happy with this?");
  list_add(0, "");
  list_add('Y', "Y.Yes.");
  list_add('N', "N.No, undo last and return.");
  list_add(0, "");
  // 'N' is preselected, so simply confirming undoes the last raise rather than accepting it.
  list_set_selection(list_find_key('N'));
  list_draw();
  int chosen = LIST_GO();
  // A cancelled list gives a negative index and counts as No.
  return chosen >= 0 && list_entry_key(chosen) == 'Y';
}

}  // namespace

SkillAdjustmentLimits skill_adjustment_limits(int mode) {
  for (const SkillAdjustmentLimits& l : adjustment_limits)
    if (l.mode == mode) return l;
  // An unknown mode falls back to the plain custom limits.
  return adjustment_limits[0];
}

void adjust_skills(int max_lowering, int options, int max_raise) {
  SkillAdjustment& a = skill_adjustment;
  a = {};
  a.max_lowering = max_lowering;
  a.options = options;
  a.max_raise = max_raise;
  // These levels are what lowering is measured against for the rest of this adjustment.
  for (int slot = 0; slot < skill_slot_count; ++slot) a.start_levels[slot] = player_record.skill_values[slot];
  for (auto& name : locked_skill_names) name[0] = '\0';
  // The screen returns once the options are used up, and then the player is asked to confirm.
  // Answering No lowers the last raised skill, which gives back one option, so the screen reopens
  // with exactly one option to spend.
  for (;;) {
    skills_screen(skills_adjustment_mode);
    if (ask_happy()) return;
    adjust_skill(a.last_raised, -1);
  }
}

void adjust_skill(int slot, int direction) {
  // Nothing was raised yet: there is nothing to undo.
  if (slot < 0 || slot >= skill_slot_count) return;
  SkillAdjustment& a = skill_adjustment;
  PlayerRecord& p = player_record;
  char name[13];
  copy_text(name, sizeof name, p.skill_names[slot]);
  int row = locked_row(name);
  // Dodge is left unchanged, but the options box is not redrawn either.
  if (is_dodge(slot)) return;
  // locked_row may return a free row, so a row counts as a lock only if it holds the name.
  bool locked = row >= 0 && locked_skill_names[row][0] != '\0';
  int value = p.skill_values[slot];
  int step = p.skill_learning[slot];
  int start = a.start_levels[slot];
  if (direction > 0 && !locked) {
    // A skill without a base would rise by nothing and still cost an option.
    if (step > 0 && value + step <= highest_raised_value) {
      value += step;
      --a.options;
    }
    // The threshold is measured from skill_start_values, not start_levels. For example, with a
    // start value of 30, a step of 5 and max_raise 2, the skill locks at 40. With no row free, a
    // skill never locks.
    if (value >= a.max_raise * step + p.skill_start_values[slot] && row >= 0)
      copy_text(locked_skill_names[row], locked_name_size, name);
    // Set even when the raise was refused, so a No answer undoes this slot.
    a.last_raised = slot;
  } else if (direction < 0) {
    int lowered = value - step;
    // Lowering to or above the start level is always allowed, provided the result is not negative.
    // Below the start level it is allowed only while the current value is above start −
    // max_lowering·step. For example, with start 30, step 5 and max_lowering 1: 30 goes to 25, but
    // 25 cannot go to 20. With max_lowering 0, nothing can go below the start level.
    if (lowered >= 0 && (lowered >= start || value > start - a.max_lowering * step)) {
      value = lowered;
      // Lowering refunds an option, so lowering below the start level pays for an extra raise.
      ++a.options;
      // A skill lowered from its cap can be raised again.
      if (row >= 0) locked_skill_names[row][0] = '\0';
    }
  }
  p.skill_values[slot] = static_cast<uint8_t>(value);
  // The skills screen shows the new value at once, and keeps it as the list's
  // background.
  if (skills_screen_run.rows_listed) {
    draw_skill_boxes();
    save_screen_4();
  }
  // The remaining options change on every raise or lowering, so this box is redrawn each time.
  draw_skill_options_box();
}

void draw_skill_options_box() {
  const SkillAdjustment& a = skill_adjustment;
  draw_window(545, 400, 235, 140, "", window_bark | window_double);
  draw_text(555, 410, "Options remaining:", map_rgb(238, 232, 170), 1);
  draw_sunken_field(745, 408, 30, 12);
  char number[16];
  std::snprintf(number, sizeof number, "%d", a.options);
  uint32_t grey = map_rgb(171, 171, 171);
  draw_text(750, 410, number, grey, 0);
  char text[300];
  std::snprintf(text, sizeof text,
                "Maximum improvement allowed is <green>%d</green>step(s) above "
                "the initial level.<br>",
                a.max_raise);
  // The degrade line is shown only in modes that allow lowering.
  if (a.max_lowering != 0) {
    char more[120];
    std::snprintf(more, sizeof more,
                  "Maximum degrade allowed is <green>%d</green>step(s) below "
                  "the initial level.",
                  a.max_lowering);
    append_text(text, sizeof text, more);
  }
  // The text is queued as markup words and laid out by draw_markup_text below.
  add_words(1, text);
  // Grey alone vanishes into the pale bark: outlined, as the heading is.
  draw_markup_text(555, 425, 200, 100, grey, 1);
  // The keycap style is shared global state. It is saved here and restored after the two labels,
  // so that other keycaps keep their look.
  uint32_t colour = keycap_text_colour;
  int outline = keycap_text_outline;
  keycap_text_colour = grey;
  keycap_text_outline = 1;
  draw_keycap_label(550, 495, "+.Improve");
  draw_keycap_label(550, 510, "-.Degrade");
  keycap_text_colour = colour;
  keycap_text_outline = outline;
}

// Every named skill except Dodge gains its base once. The sum is capped at 255 to fit the byte;
// for example, 250 + 10 gives 255.
void raise_skills_one_step() {
  PlayerRecord& p = player_record;
  for (int slot = 0; slot < skill_slot_count; ++slot)
    if (p.skill_names[slot][0] != '\0' && !is_dodge(slot))
      p.skill_values[slot] = static_cast<uint8_t>(
          p.skill_values[slot] + p.skill_learning[slot] > 255 ? 255 : p.skill_values[slot] + p.skill_learning[slot]);
}
