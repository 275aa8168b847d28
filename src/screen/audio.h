// Sound effects, ambient loops, movement sounds and music.
#pragma once

// Closes the mixer when sound is on; the fatal stop calls it.
void close_audio();
