// What the game does that the player sees, hears or answers, behind one table of
// functions chosen at run time: each line the message window shows, each sound,
// the answers to the yes/no and square prompts, each drawing of the map view
// and each forced more-prompt. The game runs with its own; tests put a
// recording or scripted table in its place (tests/support) and read back what a
// command showed.
#pragma once

struct OutwardOps {
  // Draws one line in the message window, the text as it stands after its kind,
  // case and repeat rules (first character: its kind and colour).
  void (*show_line)(const char* text);
  // Plays a named sound; loops 0 once, -1 until stopped.
  void (*play_sound)(const char* name, int loops);
  // The player's answer to a yes/no question already shown: 1 yes, 0 no.
  int (*answer_yes_no)(const char* question);
  // The player's choice of a square (mode: target_free_cursor ...): leaves it in
  // target_square and returns its terrain code, or 0 when none was chosen.
  int (*choose_target)(int mode, const char* prompt);
  // Draws the map view as the field of vision left it.
  void (*draw_view)();
  // Marks on the heading compass the direction of a sound heard from (x, y).
  void (*mark_sound_direction)(int x, int y);
  // Holds the messages until the player presses on (a forced more-prompt): the
  // prompt at (x, y), at its usual place when x is 0; save_first keeps the
  // screen under it first.
  void (*pause_for_more)(int save_first, int x, int y);
  // Words spoken in a conversation (speaker 0 the partner, 1 the player, 2 a
  // narration); 1 when they are to be drawn on the talk screen.
  int (*speak)(int speaker, const char* text);
};

// The game's own: the screen, the mixer and the player's keys.
extern const OutwardOps game_outward_ops;
// The table in use; game_outward_ops unless a test set another.
extern const OutwardOps* outward;
// nullptr puts the game's own back.
void set_outward_ops(const OutwardOps* ops);

// The game's own parts of the table, for a table that passes some through.
void draw_message_line(const char* text);
void play_sound_on_mixer(const char* name, int loops);
int read_yes_no_answer(const char* question);
int read_target_choice(int mode, const char* prompt);
void draw_map_view();
void draw_sound_direction(int x, int y);
void wait_for_more(int save_first, int x, int y);
int draw_spoken_words(int speaker, const char* text);
