// Performing rituals: the ritual table, the performance and its effects.
#pragma once

// The ritual's name (which 0) or description; empty for a number without a
// ritual. One buffer pair that the next call overwrites.
const char* ritual_text(int code, int which);
// The one-shot flags share the spirits' act state bytes: set to 1, or taken
// (the previous value returned and the byte cleared).
void set_ritual_flag(int n);
int take_ritual_flag(int n);
// A timed boost of the named skill, up to a value of 95; a boosted skill is not
// boosted again.
void boost_skill(const char* name, int amount, int minutes);
// The "RITUAL PERFORMANCE" window with the file's words; a missing file shows nothing.
void show_ritual_text(const char* file_name);
// 1 when performed: the time spent, the words' cost to the spirits, the words shown.
int perform_ritual(int spirit_kind, int world_map_only, int minutes, const char* file_name);
// Kind 0 raw meat, 1 raw fish, 2 any food: 1 when offered, 0 when nothing was chosen.
int offer_sacrifice(int kind);
// The ritual chosen on the rituals screen performed: 0 when none was chosen.
int perform_chosen_ritual(int code);
// The rituals with an effect of their own, each after its condition.
void ritual_effect(int code);
// Draws a ritual the character does not know into the first empty slot of the
// known rituals, marked as untaught when mark is set: 1 when one was added.
int learn_random_ritual(int mark);
