// Debug logs in the working directory and debug lines in the message window.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/file_utils.h"
#include "core/player_record.h"
#include "screen/logs.h"
#include "screen/messages.h"

int debug_logs_on = 0;
int debug_messages_on = 0;

namespace {

// Names of logs whose traffic would drown every other line.
bool is_silenced(const char* name) { return strstr(name, "vegetation") || strstr(name, "setplant"); }

void rewrite_last_entry(const std::tm& now, const char* text) {
  char line[1400];
  // asctime's form: "Mon Dec 14 17:50:36 2026\n"
  size_t stamp = strftime(line, sizeof line, "%a %b %e %H:%M:%S %Y\n", &now);
  // When strftime fails it returns 0, and the text then starts the buffer; snprintf cuts the text
  // to fit 1400 bytes.
  snprintf(line + stamp, sizeof line - stamp, "  %s\n", text);
  write_whole_file("debug_lastentry.txt", line, strlen(line));
}

}  // namespace

void debug_log(const char* name, const char* text) {
  // Nothing is written while logging is off, for the silenced names, or when is_safe_file_name
  // rejects the name, which becomes part of the file path.
  if (!debug_logs_on || is_silenced(name) || !is_safe_file_name(name)) return;
  char path[256];
  snprintf(path, sizeof path, "debug_%s.txt", name);
  // The text "remove" is a command that deletes this log rather than a line to append to it.
  if (strcmp(text, "remove") == 0) {
    remove(path);
    return;
  }
  std::time_t clock = std::time(nullptr);
  std::tm now{};
  localtime_r(&clock, &now);
  if (FILE* file = fopen(path, "ab")) {
    // Each line carries the wall clock's minute and second, then the game's day, hour and minute.
    fprintf(file, "{%d:%d} Day/H:M %d/%d:%d %s\n", now.tm_min, now.tm_sec, player_record.day, player_record.hour,
            player_record.minute, text);
    fclose(file);
  }
  // Runs even when the append fails, so "debug_lastentry.txt" always holds just the newest entry.
  rewrite_last_entry(now, text);
}

void debug_message(const char* text) {
  if (!debug_messages_on) return;
  char line[MESSAGE_BUFFER_SIZE];
  snprintf(line, sizeof line, "? %s", text);
  // Unmutes only for this one line, then restores the caller's mute state.
  uint8_t muted = messages_muted;
  messages_muted = 0;
  show_message(line);
  messages_muted = muted;
}
