// The three tables of requirement rows: the rows of the activity being
// prepared, the items actually taken for them, and the row being built.
#include <cstdio>
#include <cstring>

#include "core/text_utils.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/logs.h"
#include "screen/messages.h"

// Holds the rows of the activity in order from index 0. A row whose code is 0 marks the end of the
// list for first_row_with_code, and add_requirement also treats such a row as free.
RequirementRow requirement_list[requirement_rows];
RequirementRow used_item_list[requirement_rows];
RequirementRow current_requirement;

namespace {

// All fields are zeroed, so code is 0 and the row counts as free. count is set to 1 and max_pieces
// to 1000.
RequirementRow cleared_row() {
  RequirementRow row{};
  row.count = 1;
  row.max_pieces = 1000;
  return row;
}

// The row's name and hint by its code, when it came without a name or with
// only an addition ("+of birch").
void give_default_texts(RequirementRow& row) {
  // The name is copied before it is overwritten, so that an addition such as "+of birch" survives.
  // For example, if the default name is X, the row ends as "X of birch".
  char extra[requirement_name_size];
  copy_text(extra, sizeof extra, row.name);
  const char* own = requirement_default_name(row.code);
  if (row.code == req_specific_item) {
    copy_text(row.name, sizeof row.name, row.spec);
  } else {
    copy_text(row.name, sizeof row.name, own ? own : requirement_name(row.code));
  }
  if (const char* hint = requirement_default_hint(row.code)) copy_text(row.hint, sizeof row.hint, hint);
  // If the spec or the default name left the name empty, the generic code name is used instead.
  if (row.name[0] == '\0') copy_text(row.name, sizeof row.name, requirement_name(row.code));
  if (extra[0] == '+') {
    // The '+' becomes a space, so the addition is appended as a separate word.
    extra[0] = ' ';
    append_text(row.name, sizeof row.name, extra);
  }
}

// Stops at the first row with code 0, so rows after that gap are never found. Returns -1 when no
// row matches.
int first_row_with_code(int code) {
  for (int i = 0; i < requirement_rows && requirement_list[i].code != 0; ++i)
    if (requirement_list[i].code == code) return i;
  return -1;
}

}  // namespace

void clear_requirement() { current_requirement = cleared_row(); }

void clear_requirement_lists() {
  // The used-item rows are fully zeroed, unlike cleared_row, so their count and max_pieces are 0.
  // add_used_item treats any row whose chosen is 0 as free.
  std::memset(used_item_list, 0, sizeof used_item_list);
  for (RequirementRow& row : requirement_list) row = cleared_row();
  clear_requirement();
}

void add_requirement() {
  int free_row = -1;
  for (int i = 0; i < requirement_rows; ++i) {
    if (requirement_list[i].code == 0) {
      free_row = i;
      break;
    }
  }
  // Defaults are filled in only for an empty name or a bare addition. A given name is kept, and so
  // is its hint.
  if (current_requirement.name[0] == '\0' || current_requirement.name[0] == '+') {
    give_default_texts(current_requirement);
  }
  // When no row is free, the row is not stored and nothing reports it.
  if (free_row >= 0) requirement_list[free_row] = current_requirement;
}

int LoydettyTarvike(int code) {
  const int i = first_row_with_code(code);
  if (i >= 0) return requirement_list[i].chosen;
  show_message("!Bug in LoydettyTarvike() function. Report!");
  return 0;
}

int IdkohtaTarvike(int code) {
  const int i = first_row_with_code(code);
  if (i >= 0) return i;
  show_message("!Bug in IdkohtaTarvike() function. Report!");
  return 0;
}

// Scans all rows, including those after the first code-0 row. Returns -1 when no row has container
// set.
int find_container_requirement() {
  for (int i = 0; i < requirement_rows; ++i)
    if (requirement_list[i].container) return i;
  return -1;
}

int add_used_item(RequirementRow row) {
  for (int i = 0; i < requirement_rows; ++i) {
    // A row counts as taken once chosen is nonzero. A copy whose chosen is 0 would later be
    // overwritten by the next call.
    if (used_item_list[i].chosen != 0) continue;
    used_item_list[i] = row;
    if (debug_messages_on) {
      char line[200];
      std::snprintf(line, sizeof line, "kayttolista #%d - kaytetty:", i);
      debug_message(line);
      std::snprintf(line, sizeof line, "Id: %d Maara: %d Paino: %.2f", row.code, row.count, row.weight);
      debug_message(line);
      if (row.code != 1) {
        std::snprintf(line, sizeof line,
                      "k\xE4ytt\xF6"
                      "esine: %s",
                      item_name_count(row.chosen, 1, 0));
        debug_message(line);
      }
    }
    return i;
  }
  return -1;
}
