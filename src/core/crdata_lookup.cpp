// Lookups in crdata. None of them changes the table.
#include <cstdio>
#include <cstdlib>

#include "core/calendar.h"
#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/crdata_square_index.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "screen/logs.h"
#include "screen/prompts.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "world/layers.h"
#include "world/map_objects.h"
#include "world/vision.h"

namespace {

bool row_in_table(int row) { return row >= 0 && row < kCrdataRows; }

// True for the 3 x 3 block centred on b, b itself included.
bool within_one(int ax, int ay, int bx, int by) { return std::abs(ax - bx) <= 1 && std::abs(ay - by) <= 1; }

// The scans that stop at the first empty row: used rows lie at the front.
template <typename Match>
int any_row_up_to_first_empty(Match match) {
  // Only entry_empty ends the scan; deleted rows (kind 33) are walked past. Returns 1 or 0, never
  // a row.
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE == entry_empty) return 0;
    if (match(e)) return 1;
  }
  return 0;
}

// Operations take a creature as its row or as its reference (row + 1000).
int creature_row_of(int creature) {
  // For example, 1005 and 5 both give row 5.
  return creature >= kCreatureReferenceBase ? creature - kCreatureReferenceBase : creature;
}

bool occupies_square(const CrdataEntry& e) {
  switch (e.TYPE) {
    case entry_item:
    case entry_blood:
    case entry_carcass:
    case entry_preparing:
    case entry_creature:
    case entry_trap:
    case entry_net:
    case entry_fire:
    case entry_burnt_ground:
    case entry_occupying_97:
    case entry_occupying_96:
    case entry_picked_patch:
    case entry_building_site:
      return true;
    case entry_field:
      // A field occupies its square once its set day has come, or at once when no set day is
      // stored.
      return e.Set_Day == 0 || player_record.day_counter >= e.Set_Day;
    case entry_group:
      // The row's index is found from its address in crdata, so this case only works for a
      // reference into the table itself.
      return e.DATA != 0 && event_figure_visible(e.x, e.y, static_cast<int>(&e - crdata));
    case entry_held_materials:
      // Held materials occupy a square only while debug messages are on.
      return debug_messages_on != 0;
    default:
      return false;
  }
}

}  // namespace

namespace {

int find_entry_by_walk(int type, int x, int y) {
  // Empty rows lie past the window's end too: a search for them walks it all.
  const int end = type == entry_empty ? kCrdataRows : crdata_scan_end();
  // Walking down from the end returns the highest matching row, the same row the indexed search
  // picks.
  for (int row = end - 1; row >= 0; --row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != type) continue;
    if (x == 0 ? within_one(e.x, e.y, player_x, player_y) : (e.x == x && e.y == y)) return row;
  }
  return -1;
}

// The highest row of a kind at one square.
int last_row_of_kind_at(int type, int x, int y) {
  int found = -1;
  // Returning false keeps the visit going over every row at the square; found ends as the last
  // matching row visited.
  first_crdata_row_at(x, y, [&](int row) {
    if (crdata[row].TYPE == type) found = row;
    return false;
  });
  return found;
}

int find_entry_by_index(int type, int x, int y) {
  // Around the player, the nine squares are each searched and the highest row among them wins,
  // matching what the downward walk stops at.
  if (x != 0) return last_row_of_kind_at(type, x, y);
  int found = -1;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const int row = last_row_of_kind_at(type, player_x + dx, player_y + dy);
      if (row > found) found = row;
    }
  }
  return found;
}

}  // namespace

int find_crdata_entry(int type, int x, int y) {
  // Empty rows belong to no square in the index, so a search for them always walks the table.
  if (type == entry_empty || !crdata_square_index_ready()) return find_entry_by_walk(type, x, y);
  return answer_as_walked("find_crdata_entry", find_entry_by_index(type, x, y),
                          [&] { return find_entry_by_walk(type, x, y); });
}

int crdata_entry_near_player(int type) { return crdata_entry_near(type, player_x, player_y); }

int crdata_entry_near(int type, int x, int y) {
  return any_row_up_to_first_empty([&](const CrdataEntry& e) { return e.TYPE == type && within_one(e.x, e.y, x, y); });
}

int crdata_entry_near_visible(int type, int x, int y) {
  return any_row_up_to_first_empty(
      [&](const CrdataEntry& e) { return e.TYPE == type && within_one(e.x, e.y, x, y) && is_visible(e.x, e.y); });
}

int count_occupying_entries(int x, int y) {
  const auto walk = [&] {
    int count = 0;
    const int end = crdata_scan_end();
    for (int row = 0; row < end; ++row)
      if (crdata[row].x == x && crdata[row].y == y && occupies_square(crdata[row])) ++count;
    return count;
  };
  // Both paths count the same rows; the indexed count visits only the rows at this square.
  if (!crdata_square_index_ready()) return walk();
  int count = 0;
  first_crdata_row_at(x, y, [&](int row) {
    count += occupies_square(crdata[row]);
    return false;
  });
  return answer_as_walked("count_occupying_entries", count, walk);
}

namespace {
// The row where each live creature's entry was last found. Creature turns ask
// for it at every trial step and every look at another creature, so a row that
// still holds the creature's entry is taken without a walk over the table.
int known_entry_rows[kLiveCreatureRows];
bool entry_rows_known = false;
}  // namespace

void forget_creature_entry_rows() { entry_rows_known = false; }

int creature_crdata_row(int creature) {
  int live_row = creature_row_of(creature);
  int reference = live_row + kCreatureReferenceBase;
  // Creatures outside the live range are never cached and always cost a walk.
  bool cached = live_row >= 0 && live_row < kLiveCreatureRows;
  // The first call after forget_creature_entry_rows marks every slot unknown before any is read.
  if (cached && !entry_rows_known) {
    for (int& r : known_entry_rows) r = -1;
    entry_rows_known = true;
  }
  if (cached) {
    int row = known_entry_rows[live_row];
    // Rows move when entries are deleted, compacted or replaced, so a cached row is trusted only
    // while it still holds this creature's reference.
    if (row >= 0 && crdata[row].TYPE == entry_creature && crdata[row].DATA == reference) return row;
  }
  const int end = crdata_scan_end();
  for (int row = 0; row < end; ++row) {
    if (crdata[row].TYPE == entry_creature && crdata[row].DATA == reference) {
      if (cached) known_entry_rows[live_row] = row;
      return row;
    }
  }
  return -1;
}

// The result is the creature's live row (DATA minus the reference base), not the crdata row; -1
// when no named creature is there.
int creature_at(int x, int y) {
  // A reference that names no live row (a damaged map file) is passed over.
  const auto named_creature = [](const CrdataEntry& e) {
    return e.TYPE == entry_creature && live_row_of_reference(e.DATA) >= 0;
  };
  const auto walk = [&] {
    const int end = crdata_scan_end();
    for (int row = 0; row < end; ++row) {
      const CrdataEntry& e = crdata[row];
      if (e.x == x && e.y == y && named_creature(e)) return e.DATA - kCreatureReferenceBase;
    }
    return -1;
  };
  if (!crdata_square_index_ready()) return walk();
  const int row = first_crdata_row_at(x, y, [&](int r) { return named_creature(crdata[r]); });
  return answer_as_walked("creature_at", row < 0 ? -1 : crdata[row].DATA - kCreatureReferenceBase, walk);
}

int creature_x(int creature) {
  // -1 stands for the player, whose position is kept outside crdata.
  if (creature == -1) return player_x;
  int row = creature_crdata_row(creature);
  // A creature with no entry on the map reads as x 0.
  return row < 0 ? 0 : crdata[row].x;
}

int creature_y(int creature) {
  if (creature == -1) return player_y;
  int row = creature_crdata_row(creature);
  return row < 0 ? 0 : crdata[row].y;
}

void locate_creature(int creature) {
  if (creature == -1) {
    target_square.x = player_x;
    target_square.y = player_y;
    return;
  }
  int row = creature_crdata_row(creature);
  target_square.x = row < 0 ? 0 : crdata[row].x;
  target_square.y = row < 0 ? 0 : crdata[row].y;
}

int entry_creature_index(int row) {
  if (!row_in_table(row)) return -1;
  int data = crdata[row].DATA;
  return data >= kCreatureReferenceBase ? data - kCreatureReferenceBase : data;
}

int entry_culture_here(int row) {
  // A cultureless entry gives -1; any other row gives the culture at the player's square, not at
  // the row's.
  if (row_in_table(row) && crdata[row].TYPE == entry_cultureless) return -1;
  return culture_at(player_x, player_y);
}

int entry_is_ready(int row) {
  if (!row_in_table(row)) return 0;
  const CrdataEntry& e = crdata[row];
  // Either counter reaching its mark makes the entry ready; with both at 0 it is never ready.
  if (e.Ready_Day != 0 && player_record.day_counter >= e.Ready_Day) return 1;
  if (e.Ready_Tick != 0 && player_record.total_minutes >= e.Ready_Tick) return 1;
  return 0;
}

void days_until_ready(int row) {
  message_context.prepdays = 0;
  if (!row_in_table(row)) return;
  const CrdataEntry& e = crdata[row];
  // For example, Ready_Day 105 on day 100 gives 5; a day already passed gives 0 or less.
  if (e.Ready_Day != 0)
    message_context.prepdays = e.Ready_Day - player_record.day_counter;
  else if (e.TYPE == entry_field)
    message_context.prepdays = 65;
}

// The text lives in one static buffer that each call overwrites, so callers must use it before the
// next call.
const char* ready_time_text(int row) {
  static char text[96];
  std::snprintf(text, sizeof text, "some day");
  if (!row_in_table(row)) return text;
  const CrdataEntry& e = crdata[row];
  if (e.Ready_Day != 0) {
    int d = e.Ready_Day - player_record.day_counter;
    // One day left returns at once, so a Ready_Tick is not consulted; for other counts a
    // Ready_Tick replaces the day text.
    if (d == 1) return "tomorrow";
    std::snprintf(text, sizeof text, "after %d days", d);
  }
  if (e.Ready_Tick != 0) {
    int t = e.Ready_Tick - player_record.total_minutes;
    // For example, 30 minutes left falls past 14 and within 39, giving "in half an hour".
    if (t <= 14) {
      std::snprintf(text, sizeof text, "shortly");
    } else if (t <= 39) {
      std::snprintf(text, sizeof text, "in half an hour");
    } else if (t <= 69) {
      std::snprintf(text, sizeof text, "in an hour");
    } else if (t <= 120) {
      std::snprintf(text, sizeof text, "in a few hours");
    } else if (t <= 1300) {
      int h = t / minutes_per_hour + player_record.hour;
      // A single subtraction wraps the hour past midnight; t at most 1300 keeps the sum within one
      // extra day.
      if (h > hours_per_day) h -= hours_per_day;
      char word[64] = "";
      time_of_day_word(h, word, sizeof word);
      lower_in_place(word);
      std::snprintf(text, sizeof text, "by %s", word);
    } else {
      // Whole days only: a remainder just over 1300 minutes but under two days reads "tomorrow".
      int d = t / minutes_per_day;
      if (d < 2)
        std::snprintf(text, sizeof text, "tomorrow");
      else
        std::snprintf(text, sizeof text, "after %d days", d);
    }
  }
  return text;
}

int carcass_ready(int row) {
  if (!row_in_table(row) || crdata[row].TYPE != entry_carcass) return 0;
  const CrdataEntry& carcass = crdata[row];
  // A carcass whose Extra holds the skinning-mark code counts as ready with no search.
  if (carcass.Extra == entry_skinning_mark) return 1;
  // Otherwise the highest skinning mark on the carcass's square decides: ready only when its COUNT
  // is 1, and not ready when there is no mark.
  for (int mark = kCrdataRows - 1; mark >= 0; --mark) {
    const CrdataEntry& e = crdata[mark];
    if (e.TYPE == entry_skinning_mark && e.x == carcass.x && e.y == carcass.y) return e.COUNT == 1;
  }
  return 0;
}
