// The run state of the outer loop, and what closing the window means in it.
#include "core/character_files.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/left_record.h"
#include "core/player_record.h"
#include "core/save_batch.h"
#include "core/startup.h"
#include "gameflow/fatal_exit.h"
#include "screen/messages.h"
#include "world/map_change.h"

int game_state = game_running;
int in_menus = 0;
int quit_requested = 0;
int end_signal_waiting = 0;
char game_directory[200] = "";
int entering_world = 0;

void on_window_close() {
  flush_events();
  // In the menus nothing is at stake: the program ends at once. In play every
  // open dialog ends and the next command becomes the quit command with its
  // questions.
  if (in_menus) fatal_exit("");
  quit_requested = 1;
}

namespace {

// Once the dead character's directory is being removed, nothing of him is left
// to save.
bool character_gone = false;
// Play stopped for a save left unfinished: memory may be in the middle of the
// change that save records, even once its files were finished meanwhile.
bool play_stopped = false;

bool character_in_play() {
  return !in_menus && !entering_world && game_state == game_running && character_stem[0] && !character_gone;
}

// A signal waits while a save is open, or while a map change of the character
// in play runs; a change left marked after play ended holds nothing back.
bool signal_must_wait() { return save_batch_open() || (character_in_play() && map_change_in_progress()); }

}  // namespace

void note_character_gone() { character_gone = true; }

void note_play_stopped() { play_stopped = true; }

void forget_play_end_notes() {
  character_gone = false;
  play_stopped = false;
}

// Nobody may be there to answer a question: a character in play is saved at
// once, wherever the game waits (between two steps of a dialog its record is
// whole), and the program ends. Before the game loop has begun, or once the
// character has died, there is nothing to save.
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
  if (in_play && (last_save_left_to_finish() || play_stopped)) {
    if (!finish_left_record()) end_program_unseen(save_left_to_finish_text);
    end_program_unseen("");
  }
  if (in_play && !save_character(1)) end_program_unseen(last_save_failure());
  end_program_unseen("");
}

bool take_waiting_end_signal() {
  if (!end_signal_waiting || signal_must_wait()) return false;
  on_end_signal();
  return true;
}
