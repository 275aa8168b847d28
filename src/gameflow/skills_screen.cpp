// The skills screen and the skill hotkeys.
#include "gameflow/skills_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/keys.h"
#include "core/text_utils.h"
#include "gameflow/creation.h"
#include "gameflow/gameflow.h"
#include "gameflow/screen_templates.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/markup.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "screen/window.h"

// Filled from the player record by sort_skills_by_group, one list per group.
SkillGroupList skill_group_lists[skill_group_count] = {};
// Written by draw_skill_boxes in the same order that rows become list entries, so a list index
// maps straight to a slot.
int skill_display_order[skill_slot_count] = {};
SkillsScreenRun skills_screen_run;

namespace {

// The adjusting value must match skills_adjustment_mode in skill_adjustment.cpp.
constexpr int choosing_mode = 0;
constexpr int adjusting_mode = 1;
constexpr int box_x = 60;
constexpr int box_width = 385;
constexpr int first_box_y = 55;
constexpr int box_gap = 10;
// Covers the title and margins of a box. Rows start 25 pixels below the top of the box.
constexpr int box_frame_height = 40;
constexpr int row_height = 12;

struct GroupBox {
  SkillGroupClass group;
  const char* title;
  // False for combat, whose rows keep their slot order.
  bool sorted_by_key;
};
// The boxes are listed top to bottom. This order also settles which group wins at the same
// position in find_skill_by_key.
constexpr GroupBox group_boxes[] = {
    {skill_group_lore, "LORE & CRAFT SKILLS", true},
    {skill_group_physical, "PHYSICAL SKILLS", true},
    {skill_group_combat, "COMBAT SKILLS", false},
};

uint32_t link_blue() { return map_rgb(60, 90, 152); }

bool is_locked(const char* name) {
  for (const char* locked : locked_skill_names)
    if (locked[0] && std::strcmp(locked, name) == 0) return true;
  return false;
}

// The positions of a group's list in the order its rows are drawn: by key
// letter, and among equal keys the later skill first; combat keeps its order.
int box_rows(const GroupBox& box, int (&positions)[skill_group_positions]) {
  const SkillGroupList& list = skill_group_lists[box.group];
  int count = 0;
  // Lists fill from the front, so the first free position ends the count.
  while (count < skill_group_positions && list.slots[count] != no_skill_slot) {
    positions[count] = count;
    ++count;
  }
  if (box.sorted_by_key)
    std::sort(positions, positions + count, [&list](int a, int b) {
      const auto key_a = static_cast<unsigned char>(list.keys[a]);
      const auto key_b = static_cast<unsigned char>(list.keys[b]);
      // For example, keys 'c','a','c' at positions 0,1,2 are drawn in the order 1,2,0.
      return key_a != key_b ? key_a < key_b : a > b;
    });
  return count;
}

// Page by page the boxes take the rows in order; a box cut at the page's end
// goes on, with its title, at the top of the next page. Each group's box is
// drawn on every page, empty when it has no rows there, so room is kept for
// the frames of the boxes below.
struct BoxOnPage {
  // An index into the box's drawn order (see box_rows).
  int first = 0;
  int count = 0;
};
constexpr int page_count = 2;  // 50 skills at most: two pages hold them all

void lay_out_pages(BoxOnPage (&layout)[page_count][skill_group_count], int& pages) {
  int counts[skill_group_count];
  for (int g = 0; g < skill_group_count; ++g) {
    int positions[skill_group_positions];
    counts[g] = box_rows(group_boxes[g], positions);
  }
  int group = 0, taken = 0;
  pages = 1;
  for (int page = 0; page < page_count; ++page) {
    int y = first_box_y;
    bool full = false;
    int next_group = skill_group_count, next_taken = 0;
    for (int g = 0; g < skill_group_count; ++g) {
      layout[page][g] = {};
      // A group gets no rows on this page if the page is already full or the group was finished on
      // an earlier page. The group that was cut shows only what remains of it.
      const int wanted = full || g < group ? 0 : counts[g] - (g == group ? taken : 0);
      const int frames_below = (skill_group_count - 1 - g) * (box_frame_height + box_gap);
      // Room is counted in rows, leaving space for the empty frames below. For example, on page 0
      // with the first box at y 55, (545 − 55 − 40 − 100) / 12 gives 29 rows. A lore group of 32
      // rows is therefore cut at 29, and page 1 starts it at row 29.
      const int room = std::max(0, (skill_rows_bottom - y - box_frame_height - frames_below) / row_height);
      const int fit = std::min(wanted, room);
      layout[page][g] = {g == group ? taken : 0, fit};
      y += box_frame_height + row_height * fit + box_gap;
      if (!full && fit < wanted) {
        full = true;
        next_group = g;
        next_taken = layout[page][g].first + fit;
      }
    }
    // Everything fitted, so no further page is needed.
    if (!full) break;
    pages = std::min(page_count, page + 2);
    group = next_group;
    taken = next_taken;
  }
}

void draw_skills_help(int mode) {
  clear_words();
  load_screen_info(mode == adjusting_mode ? "SKILLS_IMPROVE" : "SKILLS");
  // The height returned by this first pass sizes the window. Because the window is drawn
  // afterwards, the text is drawn again on top of it.
  const int height = draw_markup_text(545, 45, 235, -1, 0, 0);
  draw_window(535, 30, 255, height + 25, "", window_double | window_bark);
  draw_markup_text(545, 40, 235, 500, map_rgb(238, 232, 170), 1);
}

void add_key_catchers(int mode) {
  // Zero-size hotspots let these keys reach LIST_GO without a place on screen. Escape is added
  // only while choosing; + and − only while adjusting.
  if (mode == choosing_mode) list_add_hotspot(key_escape, 0, 0, 0, 0);
  if (mode == adjusting_mode) {
    list_add_hotspot('+', 0, 0, 0, 0);
    list_add_hotspot('-', 0, 0, 0, 0);
  }
  list_add_hotspot(key_page_down, 0, 0, 0, 0);
  list_add_hotspot(key_page_up, 0, 0, 0, 0);
}

// The list of the screen, built for the page shown.
void build_screen(int mode) {
  const int flips_before = flips_suppressed;
  // Nothing is flipped while the screen is built. It then appears in one flip, and the previous
  // setting is restored afterwards.
  flips_suppressed = 1;
  show_screen_template(template_skills);
  // Regrouped from the current record, so names or groups changed since the last build are shown.
  sort_skills_by_group();
  list_begin(-1, "", 10, 50, 500, 485, list_frame_hotspots);
  list_set_options(0, "", "", 0, 1);
  list_set_text_style(0, 1);
  draw_skills_help(mode);
  // Cleared so that draw_skill_boxes adds the rows as list entries instead of only drawing them.
  skills_screen_run.rows_listed = 0;
  draw_skill_boxes();
  list_end_selectable();
  add_key_catchers(mode);
  flips_suppressed = flips_before;
  flip_screen();
  // The saved list is what F1 reloads after the info browser.
  list_save_file();
}

int slot_of_row(int row) {
  // Hotspots and out-of-range rows give no_skill_slot.
  return row >= 0 && row < skills_screen_run.rows_shown ? skill_display_order[row] : no_skill_slot;
}

}  // namespace

void reset_skills_screen_state() {
  for (SkillGroupList& list : skill_group_lists) {
    for (int& slot : list.slots) slot = no_skill_slot;
    for (char& key : list.keys) key = '\0';
  }
  for (int& slot : skill_display_order) slot = 0;
  skills_screen_run = {};
}

void sort_skills_by_group() {
  int filled[skill_group_count] = {};
  // Both lists are emptied first, so slots no longer named drop out.
  for (SkillGroupList& list : skill_group_lists) {
    for (int& slot : list.slots) slot = no_skill_slot;
    for (char& key : list.keys) key = '\0';
  }
  for (int slot = 0; slot < skill_slot_count; ++slot) {
    // One byte more than the record's field, so a name that fills the field still ends in a
    // terminator.
    char name[sizeof player_record.skill_names[0] + 1];
    copy_text(name, sizeof name, player_record.skill_names[slot]);
    if (!name[0]) continue;
    upper_in_place(name);
    const int key = read_skill_definition(-1, name, definition_key);
    int group = read_skill_definition(-1, name, definition_group_class);
    // Any group other than physical or combat is filed as lore.
    if (group != skill_group_physical && group != skill_group_combat) group = skill_group_lore;
    SkillGroupList& list = skill_group_lists[group];
    list.slots[filled[group]] = slot;
    list.keys[filled[group]] = static_cast<char>(key);
    ++filled[group];
  }
}

int find_skill_by_key(char letter) {
  // The search goes position by position across the boxes, not box by box. A combat skill at
  // position 0 therefore beats a lore skill at position 2 with the same letter.
  for (int position = 0; position < skill_group_positions; ++position)
    for (const GroupBox& box : group_boxes) {
      const SkillGroupList& list = skill_group_lists[box.group];
      if (list.slots[position] != no_skill_slot && list.keys[position] == letter) return list.slots[position];
    }
  return -1;
}

void draw_skill_value(int x, int y, int slot) {
  PlayerRecord& p = player_record;
  if (p.skill_gains_today[slot] != 0) draw_text(x - 10, y + 5, "+", map_rgb(0, 168, 0), 1);
  // A recorded start value of 0 is replaced by the current value the first time the skill is
  // drawn. It then serves as the ghost mark on the bar.
  if (p.skill_start_values[slot] == 0) p.skill_start_values[slot] = p.skill_values[slot];
  bar_colour_preset = -2;
  bar_ghost_percent = p.skill_start_values[slot];
  draw_bar(x, y + 3, 60, p.skill_values[slot]);
  char percent[16];
  std::snprintf(percent, sizeof percent, "%d%%", p.skill_values[slot]);
  pad_left(percent, sizeof percent, 4);
  draw_text(x + 70, y + 5, percent, map_rgb(87, 87, 87), 0);
  char level[48];
  copy_text(level, sizeof level, "(");
  append_text(level, sizeof level, skill_level_word(p.skill_values[slot]));
  append_text(level, sizeof level, ")");
  draw_text(x + 115, y + 5, level, link_blue(), 0);
  const int base = p.skill_learning[slot];
  // For example, a base of 10 shows "**" and 14 shows "***".
  draw_text(x + 215, y + 5, base > 13 ? "***" : base > 9 ? "**" : "*", map_rgb(171, 171, 171), 0);
}

void draw_skill_row(int box_x_at, int box_y, int row, char key, int slot) {
  const int top = box_y + 25 + row_height * row;
  const int left = box_x_at + 5;
  // Skills with no key, or with '!', are shown and listed under '/'.
  if (key == '!' || key == '\0') key = '/';
  char name[sizeof player_record.skill_names[0] + 1];
  copy_text(name, sizeof name, player_record.skill_names[slot]);
  char label[list_text_size];
  std::snprintf(label, sizeof label, "%c.%s", key, name);
  // On a redraw the rows are already entries of the list, so they are only drawn.
  if (skills_screen_run.rows_listed)
    draw_keycap_label(left, top, label);
  else
    list_add_textspot(static_cast<unsigned char>(key), left, top, label);
  // A locked skill has its key letter redrawn in red over the label.
  if (is_locked(name)) {
    const char letter[] = {key, '\0'};
    draw_text(left + 8, top + 5, letter, map_rgb(168, 0, 0), 0);
  }
  draw_skill_value(left + 130, top, slot);
}

void draw_skill_boxes() {
  BoxOnPage layout[page_count][skill_group_count] = {};
  lay_out_pages(layout, skills_screen_run.pages);
  // A page that no longer exists falls back to the first.
  if (skills_screen_run.page >= skills_screen_run.pages) skills_screen_run.page = 0;
  const int allowed_before = list_allow_duplicate_keys;
  // Several skills can share a key letter, so duplicates are allowed while the rows are added. The
  // previous setting is restored at the end.
  list_allow_duplicate_keys = 1;
  int shown = 0;
  int y = first_box_y;
  for (int g = 0; g < skill_group_count; ++g) {
    const GroupBox& box = group_boxes[g];
    const BoxOnPage& part = layout[skills_screen_run.page][g];
    int positions[skill_group_positions];
    box_rows(box, positions);
    const int height = box_frame_height + row_height * part.count;
    draw_window(box_x, y, box_width, height, box.title, window_light);
    const SkillGroupList& list = skill_group_lists[box.group];
    for (int row = 0; row < part.count; ++row) {
      const int position = positions[part.first + row];
      draw_skill_row(box_x, y, row, list.keys[position], list.slots[position]);
      // Rows are recorded in the order they are drawn on this page, which is the order of the list
      // entries.
      if (shown < skill_slot_count) skill_display_order[shown++] = list.slots[position];
    }
    y += height + box_gap;
  }
  if (skills_screen_run.pages > 1)
    draw_keycap_label(box_x, skill_rows_bottom - 14,
                      skills_screen_run.page == 0 ? "PgDn.More skills" : "PgUp.The first skills");
  list_allow_duplicate_keys = allowed_before;
  skills_screen_run.rows_shown = shown;
  skills_screen_run.rows_listed = 1;
}

void draw_skills_background() {
  show_picture("aamu.jpg", 0, 0);
  draw_title_bar(5, 5, 790, "SKILLS", 5);
  draw_title_bar(10, 30, 460, "SKILLS AND MASTERY LEVELS:", 4);
}

namespace {
int run_skills_screen(int mode) {
  if (mode == adjusting_mode) {
    // Dodge is marked in row 0 so it shows as locked while adjusting. Choosing mode clears every
    // lock.
    copy_text(locked_skill_names[0], locked_name_size, "DODGE");
  } else {
    for (auto& name : locked_skill_names) name[0] = '\0';
  }
  build_screen(mode);
  int remembered = list_selection();
  for (;;) {
    if (mode == adjusting_mode) draw_skill_options_box();
    const int selected = list_selection();
    // Only selectable rows are remembered. The +/− and page hotspots then still act on the skill
    // last highlighted.
    if (selected < list_selectable_count()) remembered = selected;
    const int selected_key = list_entry_key(selected);
    if (selected_key != key_f1 && selected_key != key_escape) {
      const int slot = slot_of_row(remembered);
      char name[sizeof player_record.skill_names[0] + 1] = "";
      if (slot != no_skill_slot) copy_text(name, sizeof name, player_record.skill_names[slot]);
      info_hint_bar(name, "", 0);
    }
    const int chosen = LIST_GO();
    if (chosen >= 0) {
      const int key = list_entry_key(chosen);
      if (key == key_escape) return no_skill_slot;
      if (key == '+' || key == '-') {
        const int slot = slot_of_row(remembered);
        if (slot != no_skill_slot) adjust_skill(slot, key == '+' ? 1 : -1);
      } else if (key == key_f1) {
        open_info_browser("FILE");
        list_load_file();
        list_set_selection(remembered);
      } else if (key == key_page_down || key == key_page_up) {
        const int page = key == key_page_down ? 1 : 0;
        // Changing page rebuilds the list and starts at its first row. A page key that changes
        // nothing instead moves the selection to the last or first row.
        if (skills_screen_run.pages > 1 && page != skills_screen_run.page) {
          skills_screen_run.page = page;
          build_screen(mode);
          remembered = 0;
        } else if (key == key_page_down && list_selectable_count() > 1) {
          list_set_selection(list_selectable_count() - 1);
        } else if (key == key_page_up) {
          list_set_selection(0);
        }
      } else if (chosen < list_selectable_count() && mode == choosing_mode) {
        return slot_of_row(chosen);
      }
    }
    // An adjustment screen closes once its options are spent, and adjust_skills then asks for
    // confirmation.
    if (mode == adjusting_mode && skill_adjustment.options <= 0) return no_skill_slot;
  }
}
}  // namespace

int skills_screen(int mode) {
  // Each opening starts on the first page with no rows listed.
  skills_screen_run = {};
  const int result = run_skills_screen(mode);
  // Once the screen is gone an adjustment has no rows to redraw.
  skills_screen_run.rows_listed = 0;
  return result;
}

void use_skill_by_key(int letter_index) {
  sort_skills_by_group();
  // A letter_index of 0 means 'a'. The lists are rebuilt first, so the hotkey follows the current
  // skills. A letter no skill has gives -1, and nothing is used.
  const int slot = find_skill_by_key(static_cast<char>('a' + letter_index));
  if (slot >= 0) use_skill_slot(slot);
}
