// Tracks and reading them: the services the tests and the rest of the
// subsystem reach besides those wilderness.h gives the game.
#pragma once
#include "core/crdata_entry.h"

struct CreatureRecord;

// Where the player stood when he last read a track and when presences were
// last sensed; -1 none.
struct TrackState {
  int described_x = -1;
  int described_y = -1;
  int sensed_x = -1;
  int sensed_y = -1;
};
extern TrackState track_state;
void reset_track_state();

// 0..95, or -100 where the square takes no track; code 0 is the square's terrain.
int track_strength(int x, int y, int code, CreatureRecord c);
// A well-trodden square turns into a path (the developer's build only).
void wear_path(int x, int y, int unused, int crdata_row);
// The age of a track laid at that total minute: "very fresh" .. "old".
const char* track_age_word(int laid);
// Tells the player about the track; 1.
int describe_track(int unused_x, int unused_y, CrdataEntry e);
