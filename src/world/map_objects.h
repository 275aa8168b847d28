// Things and markers on the map view.
#pragma once

// 1 when the figure of a world-map group or event entry (a crdata row) shows.
int event_figure_visible(int x, int y, int row);
