// The scan window of crdata: while the creatures take their turns, the look-ups
// that skip empty rows stop at the last row that may be in use instead of
// walking all of the table. The end is found by one walk when the window opens
// and only grows while it is open: every row the table's writers fill raises it.
// Outside the window the look-ups walk the whole table.
#pragma once

// The window files the rows by square as it opens (crdata_square_index.h);
// a test switches that off to compare the look-ups with the plain walks.
struct CrdataScanSwitches {
  int square_index = 1;
};
extern CrdataScanSwitches crdata_scan_switches;

// Opens the window, or keeps an open one (false); closing it lets the look-ups
// walk the whole table again.
bool open_crdata_scan_window();
void close_crdata_scan_window();
// One past the last row a look-up need read: kCrdataRows outside the window.
int crdata_scan_end();
// A writer filled this row.
void note_crdata_row_used(int row);
// The whole table was replaced (read from a file or copied back).
void note_crdata_rows_replaced();

// Opens the window for a scope and closes it again if this one opened it.
class CrdataScanScope {
 public:
  CrdataScanScope();
  ~CrdataScanScope();
  CrdataScanScope(const CrdataScanScope&) = delete;
  CrdataScanScope& operator=(const CrdataScanScope&) = delete;

 private:
  bool opened_;
};
