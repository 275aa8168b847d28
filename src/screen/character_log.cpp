// The character log: "LOG" in the character's directory, newest entry first.
#include <cstdio>
#include <cstring>

#include "core/file_utils.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "world/layers.h"

char last_log_line[300];
const char* const month_names[13] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

namespace {

LogRecord make_record(const char* text) {
  LogRecord record{};
  const char* at = strchr(text, '@');
  copy_text(record.text, sizeof record.text, at ? at + 1 : text);
  copy_text(record.place, sizeof record.place, location_name(player_x, player_y));
  record.day = player_record.day;
  record.month = player_record.month;
  record.year = player_record.year;
  record.hour = player_record.hour;
  record.minute = player_record.minute;
  return record;
}

// "LOG2": the new record, then every whole record of the old log behind it.
bool write_log2(const char* log2_path, const char* log_path, const LogRecord& record) {
  FILE* out = fopen(log2_path, "wb");
  if (!out) return false;
  bool ok = fwrite(&record, sizeof record, 1, out) == 1;
  if (FILE* in = fopen(log_path, "rb")) {
    LogRecord old;
    while (ok && fread(&old, sizeof old, 1, in) == 1) ok = fwrite(&old, sizeof old, 1, out) == 1;
    if (ferror(in)) ok = false;
    fclose(in);
  } else {
    ok = false;
  }
  if (fflush(out) != 0) ok = false;
  if (fclose(out) != 0) ok = false;
  return ok;
}

// LOG takes LOG2's content through a temporary file and a rename, so a failed
// copy leaves the old log whole.
bool replace_log_from(const char* log2_path, const char* log_path) {
  FILE* in = fopen(log2_path, "rb");
  if (!in) return false;
  WholeFile out;
  if (!begin_whole_file(out, log_path)) {
    fclose(in);
    return false;
  }
  char block[4096];
  bool ok = true;
  size_t got = 0;
  while (ok && (got = fread(block, 1, sizeof block, in)) > 0) ok = fwrite(block, 1, got, out.file) == got;
  if (ferror(in)) ok = false;
  fclose(in);
  if (!ok) {
    abandon_whole_file(out);
    return false;
  }
  return finish_whole_file(out);
}

}  // namespace

void character_log_path(char* path, std::size_t size) { snprintf(path, size, "%s/LOG", character_stem); }

bool log_write(const char* text) {
  // Without a character there is no directory to keep a log in.
  if (!is_safe_file_name(character_stem)) return true;
  LogRecord record = make_record(text);
  char log_path[64];
  character_log_path(log_path, sizeof log_path);
  if (!file_exists(log_path)) return write_whole_file(log_path, &record, sizeof record);
  char log2_path[70];
  snprintf(log2_path, sizeof log2_path, "%s2", log_path);
  return write_log2(log2_path, log_path, record) && replace_log_from(log2_path, log_path);
}

bool character_log(const char* text) {
  copy_text(last_log_line, sizeof last_log_line, text);
  return log_write(text);
}

void report_log_failure() { show_message(msg("LOG_WRITE_FAILED")); }
