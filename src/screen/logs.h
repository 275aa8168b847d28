// Where a message goes beyond the message window: the character log ("LOG" in
// the character's directory), seen-or-heard events, and the debug logs.
#pragma once
#include <cstddef>
#include <cstdint>

// One entry of "LOG", newest first; the file holds nothing else.
struct LogRecord {
  char text[300];   // terminated, at most 299 characters
  char place[100];  // terminated, at most 99 characters
  int32_t day;
  int32_t month;
  int32_t year;
  int32_t hour;
  int32_t minute;
};
static_assert(sizeof(LogRecord) == 420, "LogRecord is the 420-byte record of LOG");

extern int debug_logs_on;                  // the game loop's [l] key switches it
extern int debug_messages_on;              // the developer console switches it
extern const char* const month_names[13];  // "", "Jan" .. "Dec"

// "%s/LOG" of the current character's directory.
void character_log_path(char* path, std::size_t size);
// Keeps the text as the last log line and writes it into the log; false when
// the log could not be written (the caller tells the player: report_log_failure).
bool character_log(const char* text);
void report_log_failure();
extern char last_log_line[300];
// Puts one record (the text after its first "@") at the front of the log;
// false when the log could not be written (the old log is then untouched).
bool log_write(const char* text);
// The "CHARACTER LOG" screen.
void log_view();
// "#Entering <place> ...", logged as "You enter <place>.", and the map flash.
void show_entering(const char* place);
void flash_map_frame();

// Tells the seen text when the player sees where a creature's event happens,
// else the heard text when he hears it (within 20 squares).
void show_seen_or_heard(int source, const char* seen, const char* heard);
extern char seen_or_heard_text[1024];

// Appends a time-stamped line to "debug_<name>.txt" while debug logs are on;
// the text "remove" deletes the file instead.
void debug_log(const char* name, const char* text);
// "? <text>" in the message window while debug messages are on, muted or not.
void debug_message(const char* text);

// "#Entering <place> ..." in the message window, "You enter <place>." in the
// character log, and the map-frame flash.
void show_entering(const char* place);
// Darkens the map view around the player's square for a moment.
void flash_map_frame();
