// The character log, heard messages and the debug logs.
#pragma once

// Appends a time-stamped line to "debug_<name>.txt" while debug logging is on.
void debug_log(const char* name, const char* text);

extern int debug_messages_on;  // the developer console switches it
// Shows "? text" in the message window while debug messages are on.
void debug_message(const char* text);

// "#Entering <place> ..." in the message window, "You enter <place>." in the
// character log, and the map-frame flash.
void show_entering(const char* place);
// Darkens the map view around the player's square for a moment.
void flash_map_frame();
