// Adding, stacking, splitting, deleting, purging and compacting the rows of crdata.
// New rows are taken from the front, so used rows stay at the front of the table;
// the scans that stop at the first empty row rely on that.
#include "core/crdata.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "core/crdata_scan_window.h"
#include "core/crdata_square_index.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "world/layers.h"

CrdataEntry crdata[kCrdataRows];
CrdataEntry crdata_staging;
int map_limit_gap = 0;

namespace {

bool row_in_table(int row) { return row >= 0 && row < kCrdataRows; }
bool row_is_free(const CrdataEntry& e) { return e.TYPE == entry_empty || e.TYPE == entry_deleted; }

bool same_local_map(const CrdataEntry& e, int x, int y) {
  return zoom_block_of_x(e.x) == zoom_block_of_x(x) && zoom_block_of_y(e.y) == zoom_block_of_y(y);
}

// The coordinates of one local map of the block along one axis, for a test
// cheaper than comparing zoom_block_of_x of every row: the first four maps
// span 64 coordinates each, the last one everything outside them.
struct LocalMapSpan {
  unsigned low;
  bool outside;
};

LocalMapSpan local_map_span(int c) {
  const int block = zoom_block_of_x(c);
  if (block == 2) return {.low = BLOCK_LOW_EDGE, .outside = true};
  return {.low = static_cast<unsigned>(BLOCK_LOW_EDGE + LOCAL_MAP_SIZE * (block + 2)), .outside = false};
}

bool in_span(const LocalMapSpan& span, unsigned c) {
  return span.outside ? c - span.low >= 4u * LOCAL_MAP_SIZE : c - span.low < LOCAL_MAP_SIZE;
}

int first_free_row(int last_row) {
  const auto walk = [&] {
    for (int row = 0; row <= last_row; ++row)
      if (row_is_free(crdata[row])) return row;
    return -1;
  };
  if (!crdata_square_index_ready()) return walk();
  return answer_as_walked("first_free_row", first_free_crdata_row(0, last_row), walk);
}

// A stack whose count would overflow its 16 bits starts a new row instead.
bool count_fits(const CrdataEntry& e, int count) { return e.COUNT + count <= 0xFFFF; }

// An item joins an equal item at the same place unless that one is being hauled.
int stack_item(int x, int y, int data, int count) {
  load_object(data);
  ObjectRecord item = current_object;
  const auto joins = [&](CrdataEntry& e) {
    if (e.TYPE != entry_item || e.COUNT == 0 || e.x != x || e.y != y) return false;
    if (e.Activity == activity_hauled || !count_fits(e, count)) return false;
    load_object_second(e.DATA);
    return objects_equal(&item, &second_object) != 0;
  };
  int row = -1;
  if (crdata_square_index_ready()) {
    row = first_crdata_row_at(x, y, [&](int r) { return joins(crdata[r]); });
  } else {
    for (int r = 0; r < kCrdataRows && row < 0; ++r)
      if (joins(crdata[r])) row = r;
  }
  if (row < 0) return -1;
  crdata[row].COUNT = static_cast<uint16_t>(crdata[row].COUNT + count);
  return row;
}

// Blood of one day gathers in one entry per square.
int stack_blood(int x, int y, int day, int count) {
  const auto joins = [&](const CrdataEntry& e) {
    return e.TYPE == entry_blood && e.COUNT != 0 && e.x == x && e.y == y && e.DATA == day && count_fits(e, count);
  };
  const auto walk = [&] {
    for (int r = 0; r < kCrdataRows; ++r)
      if (joins(crdata[r])) return r;
    return -1;
  };
  const int row =
      crdata_square_index_ready()
          ? answer_as_walked("stack_blood", first_crdata_row_at(x, y, [&](int r) { return joins(crdata[r]); }), walk)
          : walk();
  if (row < 0) return -1;
  crdata[row].COUNT = static_cast<uint16_t>(crdata[row].COUNT + count);
  return row;
}

// Kind by kind, rows in order, until more than n are gone. The candidates are
// gathered in one walk: deleting a row turns it into a free row, a kind whose
// turn has passed, so no row changes kind before its own kind's turn.
// `lowest`, when given, receives the first row deleted (kCrdataRows for none).
int purge(int n, bool in_cell, int x, int y, int* lowest = nullptr) {
  static int candidates[kCrdataRows];
  bool anywhere = !in_cell || (x == 0 && y == 0);
  const auto wanted = [&](const CrdataEntry& e) { return anywhere || same_local_map(e, x, y); };
  const auto walk = [&](int* rows) {
    int count = 0;
    for (int row = 0; row < kCrdataRows; ++row)
      if (crdata_kind_purgeable(crdata[row].TYPE) && wanted(crdata[row])) rows[count++] = row;
    return count;
  };
  int found = 0;
  if (crdata_square_index_ready()) {
    for (int row = next_purgeable_crdata_row(0); row < kCrdataRows; row = next_purgeable_crdata_row(row + 1))
      if (wanted(crdata[row])) candidates[found++] = row;
#ifndef NDEBUG
    static int walked[kCrdataRows];
    const int count = walk(walked);
    for (int i = 0; i < count || i < found; ++i)
      if (i >= count || i >= found || walked[i] != candidates[i])
        indexed_answer_differs("purge", i < found ? candidates[i] : -1, i < count ? walked[i] : -1);
#endif
  } else {
    found = walk(candidates);
  }
  int deleted = 0;
  if (lowest) *lowest = kCrdataRows;
  for (int kind : crdata_purge_order) {
    for (int i = 0; i < found; ++i) {
      if (deleted > n) return deleted;
      const int row = candidates[i];
      if (crdata[row].TYPE != kind) continue;
      delete_crdata_entry(row);
      ++deleted;
      if (lowest && row < *lowest) *lowest = row;
    }
  }
  return deleted;
}

// Where the staged entry goes, from row `from` up to the staging limit: the
// held materials it joins or the first free row, whichever comes first; -1
// when neither is there.
int staging_row(const CrdataEntry& s, int from) {
  const bool held = s.TYPE == entry_held_materials;
  const auto joins = [&](const CrdataEntry& e) {
    return held && e.TYPE == entry_held_materials && e.x == s.x && e.y == s.y && e.DATA == s.DATA && e.Extra == s.Extra;
  };
  const auto walk = [&] {
    for (int r = from; r <= kCrdataStagingLimit; ++r)
      if (joins(crdata[r]) || row_is_free(crdata[r])) return r;
    return -1;
  };
  if (!crdata_square_index_ready()) return walk();
  int stop = first_free_crdata_row(from, kCrdataStagingLimit);
  if (held) {
    const int joined = first_crdata_row_at(s.x, s.y, [&](int r) { return r >= from && joins(crdata[r]); });
    if (joined >= 0 && joined <= kCrdataStagingLimit && (stop < 0 || joined < stop)) stop = joined;
  }
  return answer_as_walked("staging_row", stop, walk);
}

}  // namespace

int add_crdata_entry(int type, int x, int y, int data, int count) {
  if (type == entry_item && data == 0) return -1;
  int stacked = -1;
  if (type == entry_item) stacked = stack_item(x, y, data, count);
  if (type == entry_blood) stacked = stack_blood(x, y, data, count);
  if (stacked >= 0) return stacked;
  int row = first_free_row(kCrdataAddLimit);
  if (row < 0 && purge_crdata(100) > 50) row = first_free_row(kCrdataAddLimit);
  if (row < 0) return -1;
  clear_crdata_row(row);
  CrdataEntry& e = crdata[row];
  e.TYPE = static_cast<uint8_t>(type);
  e.DATA = data;
  e.x = static_cast<uint16_t>(x);
  e.y = static_cast<uint16_t>(y);
  e.COUNT = static_cast<uint16_t>(count);
  note_crdata_row_changed(row);
  check_map_item_limit(x, y);
  return row;
}

void clear_crdata_staging() { crdata_staging = CrdataEntry{}; }

int insert_crdata_staging(int row) {
  if (row >= 0) {
    if (!row_in_table(row)) return -1;
    check_map_item_limit(crdata_staging.x, crdata_staging.y);
    crdata[row] = crdata_staging;
    note_crdata_row_changed(row);
    return row;
  }
  const CrdataEntry& s = crdata_staging;
  for (int from = 0;;) {
    const int stop = staging_row(s, from);
    if (stop >= 0) {
      CrdataEntry& e = crdata[stop];
      if (!row_is_free(e)) {
        e.COUNT = static_cast<uint16_t>(e.COUNT + s.COUNT);
        return stop;
      }
      row = stop;
      break;
    }
    // A purge that frees no row the walk reaches would send it round for
    // ever: the free rows past the walk's end count as purged every time.
    int lowest = kCrdataRows;
    if (purge(100, false, 0, 0, &lowest) == 0 || lowest > kCrdataStagingLimit) return -1;
    // The walk starts again from row 0, but the purge only freed rows: every
    // row before the first one it freed is as the walk just left it.
    from = lowest;
  }
  check_map_item_limit(s.x, s.y);
  crdata[row] = s;
  note_crdata_row_changed(row);
  return row;
}

void clear_crdata_row(int row) {
  if (!row_in_table(row)) return;
  crdata[row] = CrdataEntry{};
  note_crdata_row_changed(row);
}

void delete_crdata_entry(int row) {
  if (!row_in_table(row)) return;
  CrdataEntry& e = crdata[row];
  e.TYPE = entry_deleted;
  e.x = e.y = 0;
  e.COUNT = 0;
  e.DATA = 0;
  e.Set_Day = e.Ready_Day = 0;
  e.Activity_Tick = 0;
  e.Activity = activity_none;
  note_crdata_row_changed(row);
}

void decrement_crdata_count(int row) {
  if (!row_in_table(row)) return;
  if (crdata[row].COUNT < 2)
    delete_crdata_entry(row);
  else
    --crdata[row].COUNT;
}

void reduce_crdata_count(int row, int n) {
  if (!row_in_table(row)) return;
  CrdataEntry& e = crdata[row];
  if (e.COUNT - n > 0) {
    e.COUNT = static_cast<uint16_t>(e.COUNT - n);
  } else {
    e.COUNT = 0;
    delete_crdata_entry(row);
  }
}

int split_crdata_entry(int row, int n) {
  if (!row_in_table(row) || n <= 0 || n >= crdata[row].COUNT) return -1000;
  int free_row = first_free_row(kCrdataRows - 1);
  if (free_row < 0) return -1000;
  crdata_staging = crdata[row];
  crdata_staging.COUNT = static_cast<uint16_t>(n);
  crdata[row].COUNT = static_cast<uint16_t>(crdata[row].COUNT - n);
  return insert_crdata_staging(free_row);
}

void compact_crdata() {
  static CrdataEntry scratch[kCrdataRows];
  int kept = 0;
  for (const CrdataEntry& e : crdata)
    if (!row_is_free(e)) scratch[kept++] = e;
  std::memset(crdata, 0, sizeof crdata);
  std::memcpy(crdata, scratch, sizeof(CrdataEntry) * kept);
  note_crdata_rows_replaced();
}

int purge_crdata(int n) { return purge(n, false, 0, 0); }

int purge_crdata_in_cell(int n, int x, int y) { return purge(n, true, x, y); }

int check_map_item_limit(int x, int y) {
  if (is_world_map()) return 0;
  int used = 0, here = 0;
  const auto walk = [&] {
    used = here = 0;
    const LocalMapSpan along_x = local_map_span(x), along_y = local_map_span(y);
    const int end = crdata_scan_end();
    for (int row = 0; row < end; ++row) {
      const CrdataEntry& e = crdata[row];
      if (row_is_free(e)) continue;
      ++used;
      here += in_span(along_x, e.x) & in_span(along_y, e.y);
    }
    return used * (kCrdataRows + 1) + here;
  };
  if (crdata_square_index_ready()) {
    used = crdata_rows_in_use();
    here = crdata_rows_in_use_on_map_of(x, y);
    answer_as_walked("check_map_item_limit", used * (kCrdataRows + 1) + here, walk);
  } else {
    walk();
  }
  if (debug_messages_on) {  // formatting the line is most of the check's time
    char line[96];
    std::snprintf(line, sizeof line, "alldata: %d chkdplimit: %d gap: %d", used, here, map_limit_gap);
    debug_message(line);
  }
  ++map_limit_gap;
  if (here <= kLocalMapEntryLimit) return 1;
  int freed = purge_crdata_in_cell(100, x, y);
  if (freed <= 99 && map_limit_gap > 10) {
    // The warning counts towards the more-prompt even inside a selection dialog.
    int prompt_was_off = more_prompt_off;
    more_prompt_off = 0;
    show_message(msg("WARNING_MAP_ITEM_LIMIT"));
    more_pause();
    more_prompt_off = prompt_was_off;
    map_limit_gap = 0;
  }
  return 1;
}

void make_entry_item(int row) {
  if (!row_in_table(row)) return;
  crdata[row].TYPE = entry_item;
  note_crdata_row_changed(row);
  ObjectRecord record;
  get_object_record(&record, crdata[row].DATA);
  if (record.TYPE != category_food) mark_quality_known(crdata[row].DATA);
}
