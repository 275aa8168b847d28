// The screen, text and sound subsystem's run-time state in one reset.
#pragma once

// Every run-time value of the screen subsystem back to its value at program
// start: the message window, the templates' context and texts, the prompts'
// squares and typed line, the list and choice menus, the side panel's
// activity, the debug switches and the audio as before it was opened. What is
// loaded (the screen surface, font, palette, sheets, snapshots, the notes)
// stays; so does the outward table.
void reset_screen_state();
