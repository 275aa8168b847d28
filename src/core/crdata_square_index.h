// The square index of crdata: while the scan window is open, the rows in use
// are filed by the square they lie on, with the first empty row, the free rows
// and the rows in use on each local map of the block kept beside them, so the
// creatures' look-ups read a few rows instead of walking the table.
//
// Every writer that changes a row's square or kind while the window is open
// tells the index (note_crdata_row_changed); one that replaces the whole table
// says so to the window (note_crdata_rows_replaced), which marks the index
// stale, and it is filed anew at the next look-up. The checked builds
// compare the filing with the table at every look-up and stop at a row changed
// behind the index's back.
#pragma once
#include "core/crdata.h"

// Files every row of the table; closing forgets the filing.
void open_crdata_square_index();
void close_crdata_square_index();
// Whether the look-ups may use the index: open, and filed anew if stale.
bool crdata_square_index_ready();
// Whether the filing is open and up to date, without filing it anew.
bool crdata_square_index_current();

// A row's square or kind (or the whole row) was written. Cheap when nothing
// the index keeps changed; does nothing while the index is closed.
void note_crdata_row_changed(int row);
// The same for an entry by reference; one that is not a row of crdata (a
// copy, another table) is passed over.
void note_crdata_entry_changed(const CrdataEntry& e);
// The whole table was replaced (read from a file, copied back, compacted);
// note_crdata_rows_replaced calls it.
void note_crdata_index_stale();

// The rows up to the scan window's end are noted again after a copy of the
// table was put back over them (the rows past it were and stay empty).
void note_crdata_rows_put_back();

// The first empty row from `from` on, kCrdataRows when there is none.
int first_empty_crdata_row(int from = 0);
// The first empty or deleted row from `from` up to `last_row`, or -1.
int first_free_crdata_row(int from, int last_row);
// The first row from `from` on of a kind a purge may take, kCrdataRows when
// there is none.
int next_purgeable_crdata_row(int from);
// The first creature row from `from` on, kCrdataRows when there is none.
int next_creature_crdata_row(int from);
// Up to `room` creature rows from `from` on, rising; gives how many.
int creature_crdata_rows_from(int from, int* rows, int room);
// The creature rows below `below_row` whose square lies at most `reach` from
// (x, y) along both axes, rising; gives how many. `room` should hold them all:
// past it, which rows are left out is not said.
int creature_crdata_rows_near(int x, int y, int reach, int below_row, int* rows, int room);
// Changes whenever a row becomes or stops being a creature row.
uint32_t creature_crdata_rows_version();
// Rows neither empty nor deleted, on the whole table and on the local map of
// the block that holds (x, y).
int crdata_rows_in_use();
int crdata_rows_in_use_on_map_of(int x, int y);

// The rows of one chain of the filing: every row at (x, y) is on the chain
// square_chain_head(x, y) starts, in rising row order, among rows of other
// squares that share the chain.
int square_chain_head(int x, int y);
int square_chain_next(int row);

// Calls visit(row) for each row in use at (x, y), lowest row first, until it
// answers true; gives that row, or -1.
template <typename Visit>
int first_crdata_row_at(int x, int y, Visit visit) {
  for (int row = square_chain_head(x, y); row >= 0; row = square_chain_next(row)) {
    const CrdataEntry& e = crdata[row];
    if (e.x == x && e.y == y && visit(row)) return row;
  }
  return -1;
}

// Calls visit(row) for each creature row, lowest first, until it answers true;
// with `up_to_first_empty` only the rows before the first empty one, as the
// walks that stop there. The rows are looked up afresh after each visit, so a
// visit may change the table. Without the index it walks the table.
template <typename Visit>
void each_creature_row(bool up_to_first_empty, Visit visit) {
  int row = 0;
  if (crdata_square_index_ready()) {
    // Rows only fill while the filing holds, so the first empty row only moves on.
    int first_empty = first_empty_crdata_row(0);
    constexpr int most = 64;
    int rows[most];
    int room = 8;
    bool filed = true;
    while (filed) {
      // The creature rows are taken a handful at a time (most walks stop
      // early), and again when a visit changed them.
      const uint32_t version = creature_crdata_rows_version();
      const int count = creature_crdata_rows_from(row, rows, room);
      if (count == 0) return;
      for (int n = 0; n < count; ++n) {
        while (up_to_first_empty && first_empty < rows[n]) {
          const int later = first_empty_crdata_row(first_empty);
          if (later == first_empty) return;
          first_empty = later;
        }
        if (visit(rows[n])) return;
        row = rows[n] + 1;
        // A visit that replaced the table leaves the rest to the walk.
        filed = crdata_square_index_current();
        if (!filed || creature_crdata_rows_version() != version) break;
      }
      if (filed && count < room && creature_crdata_rows_version() == version) return;
      room = most;
    }
  }
  for (; row < kCrdataRows; ++row) {
    if (crdata[row].TYPE == entry_empty && up_to_first_empty) return;
    if (crdata[row].TYPE == entry_creature && visit(row)) return;
  }
}

// The checked builds also walk the table for each indexed answer and stop
// where the two differ.
[[noreturn]] void indexed_answer_differs(const char* what, int indexed, int walked);
template <typename Walk>
int answer_as_walked(const char* what, int indexed, Walk walk) {
#ifndef NDEBUG
  const int walked = walk();
  if (walked != indexed) indexed_answer_differs(what, indexed, walked);
#else
  (void)what;
  (void)walk;
#endif
  return indexed;
}
