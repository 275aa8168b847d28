// Sound effects, ambient loops, movement sounds and music.
#pragma once

// Closes the mixer when sound is on; the fatal stop calls it.
void close_audio();
// Plays a sound by name on a free channel; loops 0 once, -1 until stopped.
// Nothing happens for an empty name or while sound is off.
void play_sound(const char* name, int loops);
// The sound switch of the setup (general audio); 1 until the setup is read.
extern int sound_on;
// Places the next sound at map square (x, y) as heard from the player.
void set_sound_position(int x, int y);
