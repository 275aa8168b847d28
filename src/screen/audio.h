// Sound effects, ambient loops, movement sounds and music.
#pragma once

// Closes the mixer when sound is on; the fatal stop calls it.
void close_audio();
// Plays a sound by name on a free channel; loops 0 once, -1 until stopped.
// Nothing happens for an empty name or while sound is off.
void play_sound(const char* name, int loops);
// Stops the effect channels 0-3 (the looping sound of a timed activity).
void halt_effect_channels();
// Opens the audio device; the game goes on silent when none opens.
void open_audio();
// The intro music, when sound is on.
void play_intro_music();
// Reads the setup again, opens audio if not yet open and loads the sounds.
void sound_init();
// Fades all channels and frees the music.
void stop_music();
// Follows the ambient loop chosen for the place and weather.
void update_ambience();
// Sets the ambient loop by name; empty stops it.
void set_ambient_loop(const char* name);
// The sound switch of the setup (general audio); 1 until the setup is read.
extern int sound_on;
// Places the next sound at map square (x, y) as heard from the player.
void set_sound_position(int x, int y);
