// The one road out of the program on a missing essential file or an impossible state.
#pragma once

// Shows the message (cut to 100 characters) and waits for a key, closes the
// audio and ends the process. An empty message (the player closed the window)
// shows nothing and ends with status 0; a real failure ends with status 1 so
// that scripts and CI see it.
[[noreturn]] void fatal_exit(const char* message);
