// Map changes: zooming in and out, encounters and scenes.
#pragma once

// prepare_followers has decided who comes along; every map load clears it.
extern int followers_prepared;
// An encounter entered on a local map reloads the same block quietly.
extern int local_encounter;
// While set the map view is not drawn (a map change composes the screen).
extern int drawing_suspended;
