// The player's standing with the spirits of forest and water (the balances,
// the act counter and the act states live in the player record).
#pragma once
#include <cstdint>

// 1 once the greeting ritual was performed since this character's play began
// (its load or creation); not saved.
extern uint8_t spirits_greeted;
// Back to the state at the start of a character's play: not greeted, and no
// safe night (night_safety) granted.
void reset_spirits_state();
// Spirit kind 0 changes both balances, 1 the forest, 2 the water balance.
void add_spirit_balance(int kind, int amount);
// The mood messages of a spirit encounter by the balance's size.
void show_good_spirit_mood(int level);
void show_bad_spirit_mood(int level);
