// What an end signal and the window's close do at each moment of the game.
#include "core/end_signal.h"

#include "core/character_files.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/left_record.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/save_batch.h"
#include "core/startup.h"
#include "gameflow/ancestors.h"
#include "gameflow/fatal_exit.h"
#include "gameflow/gameflow.h"
#include "screen/messages.h"
#include "world/map_change.h"

namespace {

// From the first prompt of a death on, nothing of the dead is left to save.
bool death_begun = false;
// Play stopped for a save left unfinished: memory may be in the middle of the
// change that save records, even once its files were finished meanwhile.
bool play_stopped = false;

bool character_in_play() {
  return !in_menus && !entering_world && game_state == game_running && character_stem[0] && !death_begun;
}

// A signal waits while a save is open, or while a map change of the character
// in play runs; a change left marked after play ended holds nothing back.
bool signal_must_wait() { return save_batch_open() || (character_in_play() && map_change_in_progress()); }

// Where play stopped only the left save's files are finished, when there is
// room; without it the error output tells that the next entry finishes them.
[[noreturn]] void end_where_play_stopped() {
  if (!finish_left_record()) end_program_unseen(save_left_to_finish_text);
  end_program_unseen("");
}

// Nothing saves the dead: what is left of his death is done and the program ends.
[[noreturn]] void end_at_death() {
  carry_out_death_unseen();
  end_program_unseen("");
}

}  // namespace

void on_window_close() {
  flush_events();
  // In the menus nothing is at stake: the program ends at once, and a
  // creation under way takes its unsaved directory with it.
  if (in_menus) {
    remove_abandoned_creation();
    fatal_exit("");
  }
  // At a death no quit command comes, and the menu that follows would forget
  // the close: it ends the program as a signal does.
  if (death_begun) end_at_death();
  // Where play stopped no quit command comes, and the menu that follows
  // would forget the close: it ends the program as a signal does.
  if (play_stopped && character_in_play()) end_where_play_stopped();
  // In play every open dialog ends and the next command becomes the quit
  // command with its questions.
  quit_requested = 1;
}

// Nobody may be there to answer a question: a character in play is saved at
// once, wherever the game waits (between two steps of a dialog its record is
// whole), and the program ends. Before the game loop has begun there is
// nothing to save; once the character has died, his death is carried out.
// No prompt of the save's messages waits for a key either: a failed save ends
// the program as surely as one that succeeded, and tells why on the error output.
// A map change or a save under way goes on to its end first: a save made in
// the middle of it would keep neither the place left nor the place entered.
// A save whose record is whole but not carried out stands as it is: memory
// may be in the middle of the change it records.
void on_end_signal() {
  const bool in_play = character_in_play();
  more_prompt_off = 1;
  if (in_play && signal_must_wait()) {
    end_signal_waiting = 1;
    return;
  }
  end_signal_waiting = 0;
  if (death_begun) end_at_death();
  if (in_play && (last_save_left_to_finish() || play_stopped)) end_where_play_stopped();
  if (in_play && !save_character(1)) end_program_unseen(last_save_failure());
  remove_abandoned_creation();
  end_program_unseen("");
}

void take_end_signals() {
  if (take_end_signal()) on_end_signal();
  if (end_signal_waiting && !signal_must_wait()) on_end_signal();
}

void note_death_begun() { death_begun = true; }

void note_play_stopped() {
  play_stopped = true;
  // A close that came during the save that stopped play is taken here.
  if (quit_requested && character_in_play()) end_where_play_stopped();
}

void forget_play_end_notes() {
  death_begun = false;
  play_stopped = false;
}
