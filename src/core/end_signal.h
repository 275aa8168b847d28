// The end of play: what an end signal (a shutdown, a closed terminal, Ctrl-C;
// caught at the platform edge, core/platform.h) and the window's close button
// do at each moment of the game.
//
// - In the menus a close ends the program at once; nothing is at stake. A
//   creation cut off so, or by a signal, takes its unsaved directory along.
// - In play a close ends every dialog open and the next command is the quit
//   command with its questions; a signal saves the character without a
//   question and ends the program, since nobody may be there to answer.
// - During a map change or a save a signal waits for its end
//   (end_signal_waiting), and meanwhile every wait for a key ends at once.
// - Once play stopped for a save left unfinished, a signal or a close only
//   finishes that save's files when there is room, and ends the program.
// - From the first prompt of a death on, nothing saves the dead: a signal or
//   a close carries the death out (his place among the ancestors written, his
//   directory removed) and ends the program.
// - At the fatal screen a signal ends the program at once with the failure's
//   status (gameflow/fatal_exit.h).
#pragma once

// The player closed the window. The key reader calls it on SDL's quit event.
void on_window_close();
// An end signal came. The key reader calls it at its next look at the queue.
void on_end_signal();
// Takes a signal that came since the last look, and one that waited for a
// map change or a save once that is over: every read of a key calls it.
void take_end_signals();

// The character's death has begun: from here nothing of him is saved.
void note_death_begun();
// Play stopped for a save left unfinished: from here a signal or a close only
// finishes that save's files, and never saves what memory holds.
void note_play_stopped();
// Both forgotten with the play state.
void forget_play_end_notes();
