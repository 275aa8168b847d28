// The one road out of the program on a missing essential file or an impossible state.
#pragma once

// Shows the message (cut to 100 characters) and waits for a key, closes the
// audio and ends the process. An empty message (the player closed the window)
// shows nothing and ends with status 0; a real failure ends with status 1 so
// that scripts and CI see it.
[[noreturn]] void fatal_exit(const char* message);
// Ends the process without showing or waiting for anything (nobody may be
// there to press a key): the message, when there is one, goes to the error
// output and the status is 1; an empty one ends with status 0.
[[noreturn]] void end_program_unseen(const char* message);

// A harness that must outlive a fatal exit (the fuzz targets) sets this: it is
// called with the message before anything is shown and must not return (it
// throws). Null in the game and the tests.
extern void (*fatal_exit_handler)(const char* message);
