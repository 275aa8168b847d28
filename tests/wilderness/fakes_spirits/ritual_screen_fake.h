// The recording fake of the rituals screen: the modes it was opened in and the
// ritual number it gives back.
#pragma once
#include <vector>

extern std::vector<int> screen_modes;
extern int screen_choice;
