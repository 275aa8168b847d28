// The scan window of crdata: the end of the rows in use while creatures act.
#include "core/crdata_scan_window.h"

#include <cstdio>
#include <cstdlib>

#include "core/crdata.h"
#include "core/crdata_square_index.h"

CrdataScanSwitches crdata_scan_switches;

namespace {

struct ScanWindow {
  bool open = false;
  int end = kCrdataRows;
};
ScanWindow window;

int rows_in_use_end() {
  for (int row = kCrdataRows - 1; row >= 0; --row)
    if (crdata[row].TYPE != entry_empty) return row + 1;
  return 0;
}

// A row filled behind the writers' backs would be missed by the look-ups; the
// checked builds stop at once rather than answer wrongly.
void check_window_end() {
#ifndef NDEBUG
  for (int row = window.end; row < kCrdataRows; ++row) {
    if (crdata[row].TYPE == entry_empty) continue;
    std::fprintf(stderr, "crdata row %d filled past the scan window's end %d\n", row, window.end);
    std::abort();
  }
#endif
}

}  // namespace

bool open_crdata_scan_window() {
  if (window.open) return false;
  window.open = true;
  window.end = rows_in_use_end();
  if (crdata_scan_switches.square_index) open_crdata_square_index();
  return true;
}

void close_crdata_scan_window() {
  window = ScanWindow{};
  close_crdata_square_index();
}

int crdata_scan_end() {
  if (!window.open) return kCrdataRows;
  check_window_end();
  return window.end;
}

void note_crdata_row_used(int row) {
  if (window.open && row >= window.end && row < kCrdataRows && crdata[row].TYPE != entry_empty) window.end = row + 1;
}

void note_crdata_rows_replaced() {
  if (window.open) window.end = kCrdataRows;
  note_crdata_index_stale();
}

CrdataScanScope::CrdataScanScope() : opened_(open_crdata_scan_window()) {}

CrdataScanScope::~CrdataScanScope() {
  if (opened_) close_crdata_scan_window();
}
