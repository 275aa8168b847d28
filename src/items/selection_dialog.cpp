// The selection dialog: building the list of a call, sorting a view by
// category, drawing a page and answering the player's keys.
#include <cstdio>
#include <cstring>

#include "core/actions.h"
#include "core/crdata.h"
#include "core/keys.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "items/items.h"
#include "items/selection.h"
#include "screen/choice_menu.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/snapshots.h"
#include "screen/templates.h"
#include "screen/window.h"
#include "screen/words.h"

// selection_list is the view the player sees. selection_all is the full marked list of the call.
// Choices are mirrored into selection_all, so that rebuilding the view from it keeps them.
SelectionEntry selection_list[selection_rows];
SelectionEntry selection_all[selection_rows];
char selection_message[selection_message_size];
SelectionMemory selection_memory;

namespace {

// Geometry of the window and its parts.
constexpr int window_x = 5, window_y = 5, window_w = 470, window_h = 520;
constexpr int footer_x = 10, footer_w = 460, footer_h = 100;
constexpr int footer_top = window_y + window_h - footer_h - 30;  // 395
constexpr int footer_bottom_line = footer_top + footer_h - 25;   // 470
constexpr int view_bar_y = window_y + window_h - 27;             // 498
// Rows start at y 45. A first heading takes 17, so the first row is drawn at y 62.
constexpr int rows_top = 45;
constexpr int row_height = 12;
constexpr int heading_height = 17;
// An item row or heading is drawn only while its y stays at or below this line.
constexpr int page_floor = footer_top - 25;  // 370
constexpr int row_text_max = 40;
constexpr int weight_column_x = 365;
// Under the "usage" label, so that "empty" ends inside the heading bar.
constexpr int usage_column_x = window_x + window_w - 10 - 5 * 8 - 2;  // 423
constexpr int marks_column_x = 300;
// The screen under the dialog is saved under this name. Each redraw restores it first, so the
// dialog is always drawn on the same background.
constexpr const char* snapshot_name = "selection";

// The call being run: its arguments, its paging and what it has drawn.
struct Call {
  int source = 0;
  int flags = 0;
  int filter = 0;
  int action = 0;
  char title[selection_title_size] = "";
  char verb[selection_title_size] = "";
  int count = 0;  // entries of the view
  int page_start = 0;
  int cursor = 0;
  // Set when the cursor should land on the last row of the next page drawn. That row is known only
  // after draw_page, so keep_cursor_on_page applies the setting and then resets it.
  int pending_last_row = 0;
  int rows_drawn = 0;  // item rows of the page, the first list entries
  // The largest count draw_page has reported in this call. page_up steps back by this amount,
  // because headings make pages differ in length.
  int largest_page = 1;
  // Bits of the categories the filter asks for. sort_view clears each bit whose category has
  // entries, and draw_page gives each remaining bit a "none available" heading.
  unsigned requested = 0;  // categories asked for but not found, a bit each
  // Stays false until the first draw_dialog. choose uses it to skip the highlight when an
  // automatic single choice happens before any row exists on screen.
  bool drawn = false;      // the list widget holds this dialog's rows
};
Call call;
// sort_view copies the view here, because it rebuilds selection_list in place.
SelectionEntry scratch[selection_rows];

bool multi() { return (call.flags & SEL_MULTI) != 0; }
bool silent() { return (call.flags & SEL_SILENT) != 0; }

ObjectRecord record_of(int object_id) {
  ObjectRecord r;
  get_object_record(&r, object_id);
  return r;
}

int category_of(const SelectionEntry& e) { return record_of(e.object_id).TYPE; }

int used_rows(const SelectionEntry* list) {
  int n = 0;
  while (n < selection_rows && list[n].object_id != 0) ++n;
  return n;
}

// The entry is dropped when all 500 rows are used.
void append(const SelectionEntry& e) {
  int n = used_rows(selection_list);
  if (n < selection_rows) selection_list[n] = e;
}

SelectionEntry listed(int source, int index, int object_id, int count) {
  SelectionEntry e{};
  e.source = source;
  e.index = index;
  e.object_id = object_id;
  e.count = count;
  return e;
}

// Step 2 of opening: the entries in source order; false when the player
// carries nothing (already told).
bool fill_list(int source, int owner, int x, int y) {
  // Takes crdata item rows at (x, y) with a nonzero DATA. Returns true even when none are found;
  // InvSel then answers SEL_NOTHING.
  if (source == source_ground) {
    for (int row = 0; row < kCrdataRows; ++row) {
      const CrdataEntry& c = crdata[row];
      if (c.TYPE != entry_item || c.x != x || c.y != y || c.DATA == 0) continue;
      if (used_rows(selection_list) >= selection_rows) break;
      append(listed(source_ground, row, c.DATA, c.COUNT));
    }
    return true;
  }
  // An owner of -1 means the player's pack. A slot is listed only when both its id and its count
  // are positive.
  if (owner == -1) {
    for (int slot = 0; slot < inventory_slot_count; ++slot) {
      if (player_record.inventory_ids[slot] > 0 && player_record.inventory_counts[slot] > 0)
        append(listed(source_carried, slot, player_record.inventory_ids[slot], player_record.inventory_counts[slot]));
    }
    // An empty pack ends the call as SEL_CANCELLED rather than SEL_NOTHING, and the message is
    // shown here unless the call is silent.
    if (used_rows(selection_list) == 0) {
      message_context.creature = -1;
      if (!silent()) show_message(msg("CARRY_NOTHING"));
      return false;
    }
    return true;
  }
  // An owner outside the creature table yields an empty list, which InvSel treats as nothing to
  // choose.
  if (owner < 0 || owner >= kLiveCreatureRows) return true;
  const CreatureRecord& c = creature_table[owner];
  for (int slot = 0; slot < kCarriedItemSlots; ++slot) {
    if (c.carried_ids[slot] != 0) append(listed(source_carried, slot, c.carried_ids[slot], c.carried_counts[slot]));
  }
  return true;
}

// Step 3: what may not be chosen for this call, and why.
void mark_entry(SelectionEntry& e, int x, int y) {
  // Sets blocked and, where one applies, a reason flag that refuse uses to pick its message. Later
  // checks can add further reasons to the same entry.
  const ObjectRecord r = record_of(e.object_id);
  const bool worn = (r.state_flags & kMarkWorn) != 0;
  // Boat gear lying in water on the player's own square is blocked without a reason, so refuse
  // falls back to ITEM_INVALID.
  if (e.source == source_ground && x == player_x && y == player_y && r.TYPE == category_boat &&
      r.SPECIAL == sub_boat_gear && water_at(x, y))
    e.blocked = 1;
  if (call.action == action_wear && !worn && wear_conflict(e.object_id, 0)) e.blocked = e.reason_wear_conflict = 1;
  if (call.action == action_take_off && !(r.state_flags & (kMarkWorn | kMarkWielded1 | kMarkWielded2)))
    e.blocked = e.reason_not_worn = 1;
  if (worn && (call.flags & SEL_NO_WORN)) e.blocked = e.reason_worn = 1;
  if (r.TYPE == category_tool && r.use_state != 0 && (call.flags & SEL_NO_IN_USE)) e.blocked = e.reason_in_use = 1;
  if ((call.flags & SEL_TYPE_ONLY) && !filter_admits(call.filter, r.TYPE)) e.blocked = e.reason_wrong_type = 1;
}

// Categories outside 0..31 map to no bit, which keeps the shift defined and means a negative
// filter never admits them.
unsigned category_bit(int category) { return category >= 0 && category < 32 ? 1u << category : 0u; }

// The view rebuilt from the present list: category by category, each in its
// present order, only what the filter admits; the number of entries.
int sort_view(int filter) {
  call.filter = filter;
  // A positive filter asks for one category. A negative filter is a set of bits: for example,
  // -(1<<2 | 1<<5) asks for categories 2 and 5.
  call.requested = filter == 0 ? 0u : filter < 0 ? static_cast<unsigned>(-filter) : category_bit(filter);
  std::memcpy(scratch, selection_list, sizeof scratch);
  std::memset(selection_list, 0, sizeof selection_list);
  int n = 0;
  // The view is ordered by ascending category and keeps list order within each category.
  // Categories outside weapon..plant drop out of the view, but they stay in selection_all.
  for (int category = category_weapon; category <= category_plant; ++category) {
    if (!filter_admits(filter, category)) continue;
    const int before = n;
    for (int i = 0; i < selection_rows && scratch[i].object_id != 0; ++i) {
      if (category_of(scratch[i]) == category) selection_list[n++] = scratch[i];
    }
    // What was found is no longer missing; what stays asked for gets its heading.
    if (n > before) call.requested &= ~category_bit(category);
  }
  call.count = n;
  return n;
}

// Entries are matched by source, index and object id. The search stops at the first empty entry.
SelectionEntry* twin_in_all(const SelectionEntry& e) {
  for (SelectionEntry& a : selection_all) {
    if (a.object_id == 0) break;
    if (a.source == e.source && a.index == e.index && a.object_id == e.object_id) return &a;
  }
  return nullptr;
}

// Mirroring the count into selection_all lets a choice survive a filter change, since
// view_with_filter copies selection_all back into the view.
void set_chosen(SelectionEntry& e, int chosen) {
  e.chosen = chosen;
  if (SelectionEntry* a = twin_in_all(e)) a->chosen = chosen;
}

bool any_chosen() {
  for (int i = 0; i < call.count; ++i)
    if (selection_list[i].chosen) return true;
  for (const SelectionEntry& a : selection_all) {
    if (a.object_id == 0) break;
    if (a.chosen) return true;
  }
  return false;
}

// Saves the title, page, cursor and filter. take_remembered_place can then reopen the same command
// at this place once.
void remember_place() {
  copy_text(selection_memory.title, sizeof selection_memory.title, call.title);
  selection_memory.page_start = call.page_start;
  selection_memory.cursor = call.cursor;
  selection_memory.filter = call.filter;
}

// The saved screen is restored and pushed again, so the next redraw can restore it too.
// close_screen only restores it.
void restore_screen() {
  Palauta_Ruutu(snapshot_name);
  push_named_screen(snapshot_name);
}

void close_screen() { Palauta_Ruutu(snapshot_name); }

// --- Drawing ---------------------------------------------------------------------------

uint32_t steel_blue() { return map_rgb(176, 196, 222); }
uint32_t khaki() { return map_rgb(240, 230, 140); }
uint32_t yellow() { return map_rgb(252, 252, 84); }

void draw_heading(int y, int category) {
  draw_title_bar(12, y, window_w - 14, item_category_name(category), 0);
  const int right = window_x + window_w - 10;
  const char* usage = category == category_container || category == category_food ? "usage"
                      : category == category_weapon || category == category_clothing || category == category_carcass
                          ? "wear"
                          : "";
  draw_text(right - text_width(usage) - 2, y + 4, usage, colour_grey(), 0);
  draw_text(weight_column_x, y + 4, "weight", colour_grey(), 0);
  // The worn, in-use and wielded column is labelled only for carried items.
  if (call.source != source_carried) return;
  const char* third = category == category_clothing ? "  worn "
                      : category == category_tool   ? " in use"
                      : category == category_weapon ? "wielded"
                                                    : "";
  draw_text(marks_column_x - 10, y + 4, third, colour_grey(), 0);
}

void row_label(char* out, std::size_t size, int list_index) {
  const SelectionEntry& e = selection_list[list_index];
  const char key = selection_key(list_index);
  const char* name = item_name_count(e.object_id, e.count, 1);
  char text[2 * selection_title_size + 64];
  // A partly chosen entry shows its count; for key 'c' with 3 of 10 chosen, the label is "c.(3)
  // name". A fully chosen entry shows no count and is highlighted in green instead.
  if (e.chosen > 0 && e.chosen < e.count)
    std::snprintf(text, sizeof text, "%c.(%d) %s", key, e.chosen, name);
  else
    std::snprintf(text, sizeof text, "%c.%s", key, name);
  shorten_with_dots(text, row_text_max);
  copy_text(out, size, text);
}

void draw_row(int list_index, int y) {
  const SelectionEntry& e = selection_list[list_index];
  char label[list_text_size];
  row_label(label, sizeof label, list_index);
  // Rows are added to the list widget before any footer spot. As a result, widget entry k is the
  // k-th item row of the page, and run_dialog relies on that.
  list_add(selection_key(list_index), label);
  const int entry = list_count() - 1;
  MenuListEntry& m = MenuList.entries[entry];
  m.x = 18;
  m.y = y;
  keycap_text_colour = e.blocked ? colour_light_red() : colour_white();
  keycap_text_outline = 1;
  draw_keycap_label(m.x, m.y - 6, label);
  // The keycap colour and outline are shared settings, so they are reset here to keep other labels
  // from taking this row's look.
  keycap_text_colour = 0;
  keycap_text_outline = 0;
  if (e.chosen) list_draw_highlight(entry, colour_green());
  const ObjectRecord r = record_of(e.object_id);
  draw_usage_bar_at(usage_column_x, y, &r);
  draw_in_use_marks_at(marks_column_x, y, &r);
  draw_text(weight_column_x, y, weight_text(e.object_id, e.count), map_rgb(60, 90, 152), 0);
}

// The page from the requested start; the number of entries it took in.
int draw_page() {
  int y = rows_top;
  int highest = -1;
  int reported = 0;
  call.rows_drawn = 0;
  for (int i = call.page_start; i < call.count; ++i) {
    const int category = category_of(selection_list[i]);
    // The view is sorted by category, so a higher category than any seen so far starts a new
    // section. A later heading takes 34 pixels (a gap plus the bar); the first takes 17.
    const bool heading = category > highest;
    const int heading_space = heading ? (call.rows_drawn > 0 ? 2 * heading_height : heading_height) : 0;
    if (y + heading_space > page_floor) {
      // A cut page reports one more than it drew. For example, one category from y 45 puts rows at
      // 62..362, which is 26 rows; at y 374 the loop stops and reports 27.
      reported = call.rows_drawn + 1;
      break;
    }
    if (heading) {
      if (call.rows_drawn > 0) y += heading_height;
      draw_heading(y - 4, category);
      y += heading_height;
      highest = category;
    }
    if (y > page_floor) {
      reported = call.rows_drawn + 1;
      break;
    }
    draw_row(i, y);
    y += row_height;
    ++call.rows_drawn;
    reported = call.rows_drawn;
  }
  // Categories still asked for but missing get a heading and a red note while space remains. When
  // any is drawn, the page reports 12.
  for (int category = 0; category <= category_plant; ++category) {
    if (!(call.requested & category_bit(category))) continue;
    if (y + heading_height + 19 + 10 > page_floor) break;
    y += heading_height;
    draw_heading(y - 4, category);
    draw_text(20, y + 19, "Preferred, but none available.", colour_red(), 0);
    y += 19 + 10;
    reported = 12;
  }
  return reported;
}

void keep_cursor_on_page() {
  if (call.rows_drawn == 0) {
    call.cursor = 0;
    return;
  }
  // A cursor past the end of the view goes back to the top. A cursor beyond the drawn rows goes to
  // the last row, and a pending request also puts it on the last row.
  if (call.page_start + call.cursor >= call.count) call.cursor = 0;
  if (call.cursor >= call.rows_drawn) call.cursor = call.rows_drawn - 1;
  if (call.pending_last_row) call.cursor = call.rows_drawn - 1;
  call.pending_last_row = 0;
}

void draw_footer() {
  const int x = window_x;
  draw_bevel_box(footer_x, footer_top, footer_x + footer_w - 1, footer_top + footer_h - 1, bevel_set_first + 1);
  int pen = x + 13;
  const char* lead = multi() ? "Select items to " : "Select an item to ";
  draw_text(pen, footer_top + 5, lead, steel_blue(), 1);
  pen += text_width(lead);
  draw_text(pen, footer_top + 5, call.verb, khaki(), 1);
  draw_text(pen + text_width(call.verb), footer_top + 5, ".", steel_blue(), 1);
  draw_text(x + 13, footer_top + 18, "Use hotkeys, mouse click or .ENTER to select.", colour_grey(), 1);
  draw_keycap_label(x + 233, footer_top + 13, "ENTER");
  // Select all is offered only in multi mode. Deselect all and Done appear only once something is
  // chosen; until then, a hint line takes their place.
  if (multi()) {
    list_add_textspot('+', x + 10, footer_top + 56, "+.Select all");
    if (any_chosen()) {
      list_add_textspot('-', x + 120, footer_top + 56, "-.Deselect all");
      char done[64];
      std::snprintf(done, sizeof done, "%s.Done - proceed with selected.", key_label(key_space));
      list_save_colours();
      list_set_colours(map_rgb(84, 252, 84), 1);
      list_add_textspot(key_space, x + 10, footer_top + 28, done);
      list_restore_colours();
    } else {
      draw_text(x + 13, footer_top + 33, "You can select multiple items here.", steel_blue(), 1);
    }
  }
  list_add_textspot(key_up, x + 10, footer_bottom_line, key_label(key_up));
  char move[32];
  std::snprintf(move, sizeof move, "%s.Move", key_label(key_down));
  list_add_textspot(key_down, x + 28, footer_bottom_line, move);
  list_add_textspot(key_page_down, x + 90, footer_bottom_line, "PgDn.Next page");
  list_add_textspot(key_page_up, x + 220, footer_bottom_line, "PgUp.Prev page");
  list_add_textspot(key_escape, window_x + window_w - text_width(" ESC .Cancel ") - 5, footer_bottom_line,
                    "ESC.Cancel");
}

void draw_view_bar() {
  const int h = line_height() + 12;
  draw_bevel_box(footer_x, view_bar_y, footer_x + footer_w - 1, view_bar_y + h - 1, bevel_set_first);
  char text[64];
  if (call.filter == 0)
    copy_text(text, sizeof text, "Viewing: All items");
  else
    std::snprintf(text, sizeof text, "Viewing: %s", item_category_name(call.filter));
  const int tx = footer_x + footer_w / 2 - text_width(text) / 2;
  draw_text(tx, view_bar_y + 6, text, yellow(), 1);
  draw_text(tx, view_bar_y + 6, "Viewing:", 0, 0);
  // The '.' spot opens the category menu. The '*' spot, shown only while a filter is active,
  // returns to all items.
  list_add_textspot('.', footer_x + 2, view_bar_y + 2, "..Filter");
  if (call.filter != 0)
    list_add_textspot('*', footer_x + footer_w - text_width("*.All types") - 14, view_bar_y + 2, "*.All types");
}

// The info bar offers the topic of the item under the cursor.
const char* cursor_topic() {
  // Returns an empty topic when the cursor is not on a drawn row. Otherwise it tries the full
  // name, then its last word, and falls back to the full name when neither exists.
  if (call.cursor >= call.rows_drawn) return "";
  const char* name = item_name(selection_list[call.page_start + call.cursor].object_id, 1, 4);
  if (info_topic_exists(name)) return name;
  const char* last = last_word(name);
  return info_topic_exists(last) ? last : name;
}

void draw_dialog() {
  restore_screen();
  list_begin(-1, call.title, window_x, window_y, window_w, window_h, list_frame_none);
  list_keep_case();
  list_set_options(-1, "", "", 1, 1);
  draw_window(window_x, window_y, window_w, window_h, call.title, window_smoke | window_double);
  // The page is drawn before the footer, so the item rows take widget entries 0..rows_drawn-1.
  // keep_cursor_on_page needs rows_drawn, so it must run after draw_page.
  const int reported = draw_page();
  if (reported > call.largest_page) call.largest_page = reported;
  keep_cursor_on_page();
  list_end_selectable();
  draw_footer();
  draw_view_bar();
  // The highlight is the item rows' alone: the footer's and the view bar's
  // buttons answer their keys and clicks, but a row bar on one of them would
  // run across the footer, as it would at once on a page without rows.
  for (int i = call.rows_drawn; i < list_count(); ++i) MenuList.entries[i].disabled = 1;
  list_set_selection(call.cursor);
  info_hint_bar(cursor_topic(), "", 0);
  flip_screen();
  call.drawn = true;
}

// --- Choosing --------------------------------------------------------------------------

void note_refusal(const char* text) {
  if (!silent()) show_message(text);
  const char* plain = text;
  // A leading message-class character is stripped before storing, so selection_message holds plain
  // text.
  if (plain[0] && std::strchr("!:#+&=_?<>@", plain[0])) ++plain;
  copy_text(selection_message, sizeof selection_message, plain);
  // The refusal is kept in selection_message and then removed from the message history.
  forget_last_message();
}

void refuse(const SelectionEntry& e) {
  message_context.item = e.object_id;
  const char* key = "ITEM_INVALID";
  // Later checks override earlier ones, and the action-specific messages below override all of
  // them. The generic message gets the call's verb through its %s.
  if ((call.flags & SEL_NO_WORN) && e.reason_worn) key = "ITEM_BEING_WORN";
  if ((call.flags & SEL_NO_IN_USE) && e.reason_in_use) key = "ITEM_IN_USE";
  char refusal[selection_message_size];
  fill_percent_s(refusal, sizeof refusal, msg(key), call.verb);
  if (call.action == action_drop && e.reason_worn) {
    copy_text(refusal, sizeof refusal, msg("CANT_DROP_WORN"));
  } else if (call.action == action_take_off && e.reason_not_worn) {
    copy_text(refusal, sizeof refusal, msg("TAKEOFF_CANT"));
  } else if (call.action == action_wear && e.reason_wear_conflict) {
    wear_conflict_text(e.object_id, refusal, sizeof refusal);
  } else if (call.action == action_wear && e.reason_worn) {
    copy_text(refusal, sizeof refusal, msg("WEAR_ALREADY"));
  }
  note_refusal(refusal);
  restore_screen();
}

enum class Choice { go_on, chosen, cancelled };

// The row of the view at list index i chosen or unchosen.
Choice choose(int i, int row_y) {
  SelectionEntry& e = selection_list[i];
  call.cursor = i - call.page_start;
  if (e.chosen) {
    set_chosen(e, 0);
    return Choice::go_on;
  }
  if (e.blocked) {
    refuse(e);
    return silent() ? Choice::cancelled : Choice::go_on;
  }
  int number = 1;
  // A count is asked only for a stack of more than one, in multi mode or when SEL_ASK_COUNT is
  // set, and never with SEL_ONE_EACH. For example, 10 arrows in multi mode prompt for a number
  // next to the row.
  const bool asks = e.count > 1 && (call.flags & (SEL_MULTI | SEL_ASK_COUNT)) && !(call.flags & SEL_ONE_EACH);
  if (asks) {
    // A lone entry chosen before the dialog is drawn has no row on the screen;
    // the list widget still holds another list's rows.
    if (call.drawn) list_draw_highlight(call.cursor, colour_green());
    number = ask_count_at(e.count, window_x + window_w - 10 + 5, row_y);
  }
  set_chosen(e, number);
  remember_place();
  // A count of 0 leaves the entry unchosen and the dialog goes on. A choice ends the dialog in
  // single mode, or in multi mode when the view holds one entry.
  if (e.chosen && (!multi() || call.count == 1)) return Choice::chosen;
  return Choice::go_on;
}

// Indexes outside the widget's entries fall back to the top of the rows.
int row_y(int row) { return row >= 0 && row < list_count() ? list_entry_y(row) : rows_top; }

void choose_all() {
  for (int i = 0; i < call.count; ++i) {
    SelectionEntry& e = selection_list[i];
    // Blocked entries are skipped. SEL_ONE_EACH chooses one of each stack; otherwise the whole
    // stack is chosen.
    if (!e.blocked) set_chosen(e, (call.flags & SEL_ONE_EACH) ? 1 : e.count);
  }
}

void unchoose_all() {
  // Only entries in the view are cleared. Choices hidden by the filter stay in selection_all.
  for (int i = 0; i < call.count; ++i) set_chosen(selection_list[i], 0);
}

// The choices of every view in the result; how many entries are chosen.
int gather_choices() {
  for (const SelectionEntry& a : selection_all) {
    if (a.object_id == 0) break;
    if (!a.chosen) continue;
    bool in_view = false;
    for (int i = 0; i < call.count; ++i) {
      const SelectionEntry& v = selection_list[i];
      if (v.source == a.source && v.index == a.index && v.object_id == a.object_id) in_view = true;
    }
    if (!in_view) append(a);
  }
  int chosen = 0;
  for (int i = 0; i < selection_rows && selection_list[i].object_id != 0; ++i)
    if (selection_list[i].chosen) ++chosen;
  return chosen;
}

// Rebuilds the view from the full list, keeping choices, and goes to the first page.
void view_with_filter(int filter) {
  std::memcpy(selection_list, selection_all, sizeof selection_list);
  sort_view(filter);
  call.page_start = 0;
  call.cursor = 0;
}

void filter_menu() {
  dim_rect(window_x, window_y, window_w, window_h);
  choice_clear();
  int keys_to_category[32] = {};
  char key = 'a';
  // Only named categories that have entries get a key, lettered from 'a'. The array maps a key
  // back to its category.
  for (int category = category_weapon; category <= category_plant; ++category) {
    if (!item_category_name(category)[0]) continue;
    bool present = false;
    for (const SelectionEntry& a : selection_all) {
      if (a.object_id == 0) break;
      if (category_of(a) == category) present = true;
    }
    if (!present) continue;
    choice_add(key, item_category_name(category));
    keys_to_category[key - 'a'] = category;
    ++key;
  }
  choice_add(-1, "");
  choice_add('*', "All types");
  const int chosen = choice_run("View what type of items?");
  if (chosen == '*') view_with_filter(0);
  // Any answer other than '*' or a listed letter leaves the view as it was.
  if (chosen >= 'a' && chosen < key) view_with_filter(keys_to_category[chosen - 'a']);
}

void page_down() {
  // On the last page the view stays put and the cursor moves to the last row instead.
  const int after = call.page_start + call.rows_drawn;
  if (after < call.count) {
    call.page_start = after;
    call.cursor = 0;
  } else {
    call.pending_last_row = 1;
  }
}

void page_up() {
  if (call.page_start == 0) {
    call.cursor = 0;
    return;
  }
  // Steps back by the largest page reported, clamped at 0. At the first page, the cursor only goes
  // to the top.
  call.page_start -= call.largest_page;
  if (call.page_start < 0) call.page_start = 0;
  call.cursor = 0;
}

void row_up() {
  if (call.cursor > 0) {
    --call.cursor;
  } else if (call.page_start > 0) {
    --call.page_start;
    call.cursor = 0;
  }
}

void row_down() {
  if (call.cursor < call.rows_drawn - 1) {
    ++call.cursor;
  } else if (call.page_start + call.rows_drawn < call.count) {
    ++call.page_start;
    call.pending_last_row = 1;
  }
}

// ESC: true when the call ends.
bool cancel_asked() {
  // A confirmation is asked only when something is chosen. Pending input is flushed before the
  // call ends.
  restore_screen();
  if (any_chosen()) {
    if (!silent()) show_message("!You have some items selected.");
    if (!ask_yes_no("Are you sure to cancel?")) return false;
  }
  flush_events();
  return true;
}

void debug_list() {
  if (!debug_messages_on) return;
  debug_message("InvSel");
  for (int i = 0; i < selection_rows && selection_all[i].object_id != 0; ++i) {
    char line[80];
    std::snprintf(line, sizeof line, "invdata #%d: i:%d ref:%d", i, selection_all[i].object_id, selection_all[i].index);
    debug_message(line);
  }
  more_pause();
}

// The remembered place, once, when the same command opens again.
void take_remembered_place() {
  // The remembered place is taken only when the title and filter match the last call and the call
  // is not count-only. The title is then reset to "undefined", so the place is used once.
  if ((call.flags & SEL_COUNT_ONLY) || std::strcmp(call.title, selection_memory.title) != 0 ||
      call.filter != selection_memory.filter)
    return;
  call.page_start = selection_memory.page_start;
  call.cursor = selection_memory.cursor;
  copy_text(selection_memory.title, sizeof selection_memory.title, "undefined");
}

// The dialog's end, whichever way it ends: the more-prompt comes back, and the
// lines shown before the dialog count as read, since the player has answered it.
int finish(int result) {
  close_screen();
  more_prompt_off = 0;
  // The message line count is reset, so the lines shown before the dialog count as read.
  message_line_count = 0;
  return result;
}

int run_dialog() {
  more_prompt_off = 1;
  push_named_screen(snapshot_name);
  for (;;) {
    draw_dialog();
    // A negative answer means only the cursor moved. The info bar is then refreshed without
    // redrawing the page.
    int index = LIST_GO();
    while (index < 0) {
      call.cursor = list_selection() < call.rows_drawn ? list_selection() : call.cursor;
      info_hint_bar(cursor_topic(), "", 0);
      flip_screen();
      index = LIST_GO();
    }
    // Indexes below rows_drawn are item rows, and the rest are footer and view-bar spots. choose
    // takes the view index page_start plus the row index.
    if (index < call.rows_drawn) {
      Choice c = choose(call.page_start + index, row_y(index));
      if (c == Choice::cancelled) return finish(SEL_CANCELLED);
      if (c == Choice::chosen) {
        remember_place();
        // The result is the view index of the chosen entry, since choose has set the cursor to it.
        return finish(call.page_start + call.cursor);
      }
      continue;
    }
    switch (list_entry_key(index)) {
      case key_escape:
        if (cancel_asked()) return finish(SEL_CANCELLED);
        break;
      case key_space:
        if (multi()) {
          // Done ends the dialog only when something is chosen; otherwise the dialog stays open.
          const int chosen = gather_choices();
          if (chosen > 0) return finish(chosen);
        }
        break;
      case '+':
        if (multi()) choose_all();
        break;
      case '-':
        if (multi()) unchoose_all();
        break;
      case '*':
        view_with_filter(0);
        break;
      case '.':
        filter_menu();
        break;
      case key_f1:
        open_info_browser(cursor_topic());
        break;
      case key_up:
        row_up();
        break;
      case key_down:
        row_down();
        break;
      case key_page_down:
        page_down();
        break;
      case key_page_up:
        page_up();
        break;
      default:
        break;
    }
  }
}

}  // namespace

int filter_admits(int filter, int category) {
  if (filter == 0) return 1;
  if (filter > 0) return filter == category;
  // For example, a filter of -(1<<3) admits only category 3.
  return (static_cast<unsigned>(-filter) & category_bit(category)) != 0;
}

char selection_key(int index) {
  static constexpr char keys[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Negative indexes give 'a'. Index 53 wraps to 'b'.
  return keys[(index < 0 ? 0 : index) % 52];
}

int InvSel(int source, int owner, int x, int y, const char* title, const char* verb, int flags, int type_filter,
           int action) {
  // The order matters: the list is filled, then marked, then copied whole into selection_all, so
  // every view carries the blocked flags.
  std::memset(selection_list, 0, sizeof selection_list);
  selection_message[0] = '\0';
  call = Call{};
  call.source = source;
  call.flags = flags;
  call.filter = type_filter;
  call.action = action;
  // The title, defaulting to "Items selection", is also the key for the remembered place.
  copy_text(call.title, sizeof call.title, title && title[0] ? title : "Items selection");
  copy_text(call.verb, sizeof call.verb, verb ? verb : "");
  if (!fill_list(source, owner, x, y)) return SEL_CANCELLED;
  for (int i = 0; i < selection_rows && selection_list[i].object_id != 0; ++i) mark_entry(selection_list[i], x, y);
  std::memcpy(selection_all, selection_list, sizeof selection_all);
  debug_list();
  take_remembered_place();
  const int n = sort_view(type_filter);
  // An empty list with no filter is answered before the count-only check. A filtered count-only
  // call can therefore return 0.
  if (n == 0 && type_filter == 0) return SEL_NOTHING;
  if (flags & SEL_COUNT_ONLY) return n;
  // An empty filtered view opens the dialog anyway, showing only "none available" headings, unless
  // the call has SEL_TYPE_ONLY.
  if (n == 0 && (flags & SEL_TYPE_ONLY)) return SEL_NOTHING;
  // A remembered place beyond the new view falls back to the top.
  if (call.page_start + call.cursor >= n) call.page_start = call.cursor = 0;
  if (n == 1 && (flags & SEL_AUTO_SINGLE)) {
    // A lone entry is chosen before any drawing, and its count prompt sits at y 62. If it is
    // neither chosen nor cancelled, for example a count of 0, the dialog opens as usual.
    Choice c = choose(0, rows_top + heading_height);
    if (c == Choice::chosen) return 0;
    if (c == Choice::cancelled) return SEL_CANCELLED;
  }
  return run_dialog();
}

int select_inventory_item(const char* title, const char* verb, int flags, int type_filter, int action) {
  const int r = InvSel(source_carried, -1, player_x, player_y, title, verb, flags, type_filter, action);
  // Negative results pass through unchanged. Otherwise the view index is turned into the carried
  // slot.
  if (r < 0) return r;
  return selection_list[r].index;
}

int select_inventory_item_of_type(const char* title, const char* verb, int category) {
  // Only the given category can be chosen, with no other flags and action 0.
  return select_inventory_item(title, verb, SEL_TYPE_ONLY, category, 0);
}

void reset_selection_state() {
  std::memset(selection_list, 0, sizeof selection_list);
  std::memset(selection_all, 0, sizeof selection_all);
  std::memset(scratch, 0, sizeof scratch);
  selection_message[0] = '\0';
  selection_memory = {};
  call = Call{};
}
