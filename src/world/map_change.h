// Map changes: zooming in and out, encounters and scenes.
#pragma once

// Decides which followers come along on the next map change; 1 when the change may go on.
int prepare_followers(int ask);
