// Looking at places: what lies on a square, and the look command.
#pragma once

// Describes the square: its terrain and what lies there.
void look_at_cell(int x, int y);
// Looks at a distant square chosen with the free cursor.
void look_command();
