// Leaving: the in-game quit command with its questions, and the farewell
// screen when the player leaves the program from the main menu.
#include "core/character_files.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/left_record.h"
#include "gameflow/fatal_exit.h"
#include "gameflow/gameflow.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "screen/window.h"

int quit_game() {
  quit_requested = 0;
  in_menus = 0;
  show_message("#You are about to quit playing and save your character.");
  if (!ask_yes_no("Are you sure?")) {
    show_message("#Quit cancelled. The playing continues.");
    return 0;
  }
  if (!ask_yes_no("Save your character?")) {
    show_message("!Your character will die if you don't save now!");
    if (ask_yes_no("Do you wish to die?")) {
      character_death("You didn't want to live.");
      return 1;
    }
  }
  // A save that failed keeps the player in the game with the old save whole,
  // rather than leaving as if the character were kept. The save has told
  // what failed; the player learns only that play goes on.
  if (!save_character(1)) {
    // A save whose record is whole stands: play stops (the game loop says so).
    if (last_save_left_to_finish()) return 1;
    show_message("#The playing continues.");
    return 0;
  }
  more_pause();
  return 1;
}

void show_outro() {
  play_music("outro.ogg", 1);
  show_picture("map.jpg", 0, 0);
  frame_fill_mode = frame_fill_none;
  draw_window(0, 0, 800, 600, "YOU ARE LEAVING TARNVELD - A FINAL REMINDER...", window_double);
  frame_fill_mode = frame_fill_normal;
  fade_in(1.0f);
  uint32_t plain = colour_scheme.label_text;
  draw_text(200, 40, "\"Only when the last tree is cut;", plain, 0);
  draw_text(200, 50, " only when the last river is polluted;", plain, 0);
  draw_text(200, 60, " only when the last fish is caught;", plain, 0);
  draw_text(200, 70, " only then will they realise that you cannot eat money.\"", plain, 0);
  draw_text(200, 90, " - Cree Indian Proverb", plain, 0);
  draw_text(100, 130, "Tarnveld is dedicated to all indigenous peoples and groups around the world.", plain, 0);
  draw_text(100, 180, "Thank you for playing.", plain, 0);
  uint32_t white = colour_white();
  draw_text(10, 510, "Love the earth! It's under your feet every day - not too far away.", white, 1);
  draw_text(10, 520,
            "Something very ageless breathes within you, within us - do not "
            "let it suffocate.",
            white, 1);
  draw_text(10, 530,
            "Dare to hear your voice, dare to follow your spirit, dare to see "
            "and dare to feel... NOW!",
            white, 1);
  draw_keycap_label(350, 550, "Press a key");
  flip_screen();
  wait_any_key();
  fade_out(1.0f);
  stop_music();
  fatal_exit("");
}
