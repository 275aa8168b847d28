// The screen, text and sound subsystem's run-time state in one reset.
#pragma once

// The screen subsystem's run-time values back to their value at program start,
// in two parts. One character's play: the message window and log line, the
// templates' context and texts, the prompts' squares and typed line, the side
// panel's activity and the sky's cache.
void reset_screen_play_state();
// The whole run's: pictures and templates kept, the list and choice menus, the
// drawing pens, the debug switches and the audio as before it was opened. What
// is loaded (the screen surface, font, palette, sheets, snapshots, the notes)
// stays; so does the outward table.
void reset_screen_run_state();
