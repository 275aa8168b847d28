// Arrival texts and automatic entry into sites.
#pragma once

// The arrival picture waits to be shown at the end of the next map load.
extern int show_arrival_picture;
