// How the highlight moves and which entry a key or the mouse picks.
#include <cstdlib>

#include "screen/list_widget.h"

namespace {

bool skipped(const MenuListEntry& entry) { return entry.label[0] == '\0' || entry.disabled; }

struct Candidate {
  int index = -1;
  int best_dx = 1024;
  int best_dy = 1024;
};

// Whether an entry lies in the direction at all, and whether it beats the best so far.
bool in_direction(ListDirection direction, const MenuListEntry& from, const MenuListEntry& to) {
  switch (direction) {
    case list_dir_down:
      return to.y > from.y;
    case list_dir_up:
      return to.y < from.y;
    case list_dir_right:
      return to.y == from.y && to.x >= from.x;
    case list_dir_left:
      return to.y == from.y && to.x < from.x;
  }
  return false;
}

// Up wants a strictly nearer row, so it can prefer an earlier entry further to the side.
bool beats(ListDirection direction, int dx, int dy, const Candidate& best) {
  switch (direction) {
    case list_dir_down:
      return dx <= best.best_dx && dy <= best.best_dy;
    case list_dir_up:
      return dy < best.best_dy && dx <= best.best_dx;
    case list_dir_right:
    case list_dir_left:
      return dx <= best.best_dx;
  }
  return false;
}

}  // namespace

int list_step_back(int start) {
  int selection = MenuList.header.selection;
  if (selection != 0) --selection;
  while (selection >= 0 && skipped(MenuList.entries[selection])) --selection;
  return selection < 0 ? start : selection;
}

// Skipping onward does not stop at the selectable limit; past the last entry
// the highlight goes back where this run of the list began.
int list_step_forward(int start) {
  const MenuListHeader& head = MenuList.header;
  int selection = head.selection;
  if (selection < head.count - 1 && selection < head.selectable_limit - 1) ++selection;
  while (selection < head.count && skipped(MenuList.entries[selection])) ++selection;
  return selection >= head.count ? start : selection;
}

int list_nearest_entry(ListDirection direction) {
  const int current = MenuList.header.selection;
  const MenuListEntry& from = MenuList.entries[current];
  Candidate best;
  for (int i = 0; i < MenuList.header.count; ++i) {
    if (i == current) continue;
    const MenuListEntry& to = MenuList.entries[i];
    if (!in_direction(direction, from, to)) continue;
    int dx = std::abs(to.x - from.x);
    int dy = std::abs(to.y - from.y);
    if (!beats(direction, dx, dy, best)) continue;
    best = {i, dx, dy};
  }
  return best.index < 0 ? current : best.index;
}

// A list whose first key is a lower-case letter compares keys exactly.
int list_fold_key(int key) {
  if (MenuList.header.keep_case) return key;
  int first = MenuList.entries[0].key;
  if (first >= 'a' && first <= 'z') return key;
  return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key;
}

// Key 0 is "no key": neither a key without meaning nor a timer tick picks a row.
int list_match_key(int key) {
  if (key <= 0) return -1;
  return list_find_key(key);
}

int list_hit_test_at(int mx, int my) {
  const MenuListHeader& head = MenuList.header;
  for (int i = 0; i < head.count; ++i) {
    const MenuListEntry& e = MenuList.entries[i];
    if (head.frame_type == list_frame_hotspots) {
      if (e.w != 0 && e.x <= mx && mx < e.x + e.w && e.y < my && my < e.y + e.h) return i;
    } else if (e.x < mx && mx < head.x + head.w - 10 && e.y - 3 < my && my < e.y + 9) {
      return i;
    }
  }
  return -1;
}
