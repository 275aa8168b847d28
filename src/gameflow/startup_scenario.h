// The start-up scenario's one change to the world or the character, made on
// the first command of a new character's life (run_startup_scenario in
// gameflow.h), and the steps of it that other parts of the game read.
#pragma once
#include <cstdint>

// 1 once the dead woodsman's scene is entered: the next map load kills every
// person of that map where he stands, and clears it. 0 at program start.
extern uint8_t scene_victim_flag;

// The dead woodsman's scene: its map is built and the flag above set.
void enter_victim_scene();

// The gear left to a captive of the Rozadev: the first weapon and the first
// three pieces of clothing.
void strip_to_captive_gear();
// The gear left to a robbed character: no weapon, and clothing only up to the
// third light piece.
void strip_to_robbed_gear();
// The robbers' blows, dealt with every message muted: up to ten, ending once
// the total pain passes 70.
void wound_robbed_player();
