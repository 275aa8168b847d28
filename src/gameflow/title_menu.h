// The intro, the title panels and the main menu, up to the moment a character
// has been chosen or the player leaves.
#pragma once

// The release shown under the title logo.
extern const char* const game_version_text;

// 1 when the time passed without a key or click, 0 as soon as one came.
int wait_key_or_timeout(int ms);
// A line of outlined text fading in from black in 63 steps; 0 when a key or
// click cut it short.
int fade_text_in_steps(int x, int y, const char* text);
void fade_in_text(int x, int y, const char* text);
int centred_text_x(const char* text);
void draw_title_logo(int x, int y);
void draw_credits_panel();
void draw_title_panels();
void build_main_menu_list();
// 1 when every line was shown, 0 when a key cut it short.
int play_myth_text();
// The load screen: sets the character directory name or leaves it empty.
void load_character_list();
