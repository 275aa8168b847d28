// A save left unfinished: its commit record is whole, but a write or a rename
// after it failed (a full disk). The disk holds that save now, so no other
// record may take its place, play must not go on as if it did not, and the
// end of play (the quit, the window's close, an end signal) finishes it
// before the program ends when there is room.
#pragma once

// Set by the commits themselves when a step after their record failed.
void note_record_left_to_finish(const char* directory);
// A commit failed after its record was written, and the record was not
// carried out since: the save is finished at the next entry rather than lost,
// and play ends (the game loop sees to it), since the files on the disk are
// neither the last save nor the state in memory.
bool last_save_left_to_finish();
// Carries out a record left unfinished, if any; false when it still cannot be.
// Once carried out its sums are the known ones, whether or not its settled
// copy could be written.
bool finish_left_record();
// Whether a file is held up by a record left unfinished: one in the record's
// directory (the character's, however the path spells it) is; a file
// elsewhere, or any file when no record is left, is not.
bool waits_for_left_record(const char* path);
// No record left, as at start (the record itself stays on the disk for entry
// to finish).
void forget_left_record();
