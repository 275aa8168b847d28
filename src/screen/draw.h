// The screen surface, colours and drawing primitives.
#pragma once

// SDL_Flip of the screen unless flips are suppressed.
void flip_screen();
// Sets the 800 x 600 x 32 mode again after the window was resized.
void reset_video_mode(int width, int height);
