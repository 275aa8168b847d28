// The screen surface, colours and drawing primitives.
#pragma once
#include <cstdint>

// SDL_Flip of the screen unless flips are suppressed.
void flip_screen();
// Sets the 800 x 600 x 32 mode again after the window was resized.
void reset_video_mode(int width, int height);
// A colour in the screen's pixel format; components above 255 become 255.
uint32_t map_rgb(int r, int g, int b);
