// The woodsman's and survivor's work that only the wilderness handlers call
// among themselves: tree sizes, the sauna, carried tools.
#pragma once

// The size class of a tree of the terrain code: 4 or less a slender tree, 5..14
// a grown one; every tree seen on the world map is a grown one.
int tree_size(int code);
constexpr int small_tree_largest_size = 4;
// Starts a requirement list's next row: a tool not taken from the ground,
// rated for the tool class.
void one_tool_row(int code, int tool_class);
// Throws water on a sauna stove: warm when a heated fireplace is at hand.
void throw_sauna_water();
// Digs a pit with the shovel of the object id, or fills one.
void dig_pit(int shovel_id);
void punt_help();
// Puts the skis of the slot on or takes them off; the item is the current object.
void toggle_skis(int slot);
// mode 0 puts the light of the slot out, 1 lights it.
void light_or_put_out(int slot, int mode);
// 1 when the squares are at most n steps apart, counted along the axes.
int within_steps(int x1, int y1, int x2, int y2, int n);
// The forecast's words: the look of the sky by the cloud cover, and the
// temperature by the outdoor degrees.
const char* sky_phrase(int cover);
const char* temperature_word(float degrees);
