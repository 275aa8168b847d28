// Arriving on a local map from the world map: the description of the place
// with its landscape picture, entering sites (settlements, camps, caves)
// without the zoom command, and whether homesteads lie near outside a village.
#pragma once
#include <cstdint>

// 1 while the arrival picture is shown; the next map load waits for a key
// before it clears the picture.
extern int show_arrival_picture;
// The player's position before his last step, kept by the player's step.
extern int32_t previous_x;
extern int32_t previous_y;

// What arriving on the player's world cell says and shows.
struct ArrivalDescription {
  char text[512];
  char stem[64];  // the landscape picture's name stem
  int picture;    // 1: the picture is shown
  int on_side;    // 1: the text is about the land ahead; arrive towards it
};
// The description for a mode (as arrival_text); 0 when nothing is printed.
int compose_arrival(int mode, ArrivalDescription* out);

// Prints the arrival description of the player's world cell and shows its
// picture: mode 0 zoomed in, 1 an encounter, 2 a site entered.
void arrival_text(int mode);
// On the world map: enters the local map of the player's cell when it is a
// site; 1 when it did.
int enter_site_here();
// The second half of a site entry, inside its map change save: the
// description, the commit and the change; false (the player stays, and is
// told) when the save could not be made.
bool enter_site_map();
// On a local map outside a village: 1 when buildings lie within 64 cells.
int homestead_nearby();
