// Sound effects, ambient loops, movement sounds and music.
#pragma once

// Closes the mixer when sound is on; the fatal stop calls it.
void close_audio();
// Plays a sound by name on a free channel; loops 0 once, -1 until stopped.
// Nothing happens for an empty name or while sound is off.
void play_sound(const char* name, int loops);
// Stops the effect channels 0-3 (the looping sound of a timed activity).
void halt_effect_channels();
