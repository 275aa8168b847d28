// The local-map builder: turns one world cell into its 64 x 64 local map in
// local_map_buffer, in a fixed order of passes, and the entries of the map
// being built.
#pragma once
#include <cstdint>

#include "world/zoom_store.h"

// Rows of the buffer's entry table the builder uses.
constexpr int zoom_build_entries = 1990;

enum FillStyle : int {
  fill_style_none = 0,
  fill_style_conifer,
  fill_style_open_ground,
  fill_style_grove,
  fill_style_bush
};

// The state of one build, overwritten by the next one.
struct LocalMapBuild {
  int world_x = 0;
  int world_y = 0;
  int extra = 0;
  char environment[30] = {};
  FillStyle fill_style = fill_style_none;
  int known = 0;  // the cell has an entry in the zoom index
  // The known cell's stored map could not be read: nothing may be stored over it.
  bool stored_map_unreadable = false;
  // OR of the habitat bits of a water cell's land neighbours.
  uint32_t water_neighbour_habitat = 0;
};
extern LocalMapBuild local_map_build;

// The kept border strips of the neighbours: terrain, ground and height planes;
// the memory plane holds 1 where a strip's cell was kept.
extern ZoomMapRecord KeptStripBuffer;

enum StripSide : int { strip_north = 0, strip_south, strip_east, strip_west };

void terrain_make(const char* environment, const char* mode, const char* kind_text, const char* month_text);
FillStyle fill_style_of(const char* upper_environment);
void keep_neighbour_strip(StripSide side);
// Water cells: floods the low ground with the cell's own water code.
void flood_low_ground(int water_code);
// The kept strips over the built land.
void yhdista();
// Low land becomes water, high ground base rock.
void Viimeistele(int world_code);

// The creature kind of an encounter from "RNDHOUSE.DAT": a template kind
// 500..999, else 0 (the encounter chooses); from 1000 up it would read as a
// stored creature's id.
int encounter_kind(const char* kind_text);

// x -1 draws a passable place. Items stack; creatures and crops never do.
void add_zoom_entry(int x, int y, int type, int data, int count);
void add_zoom_entry_of_kind(int type, int x, int y, int data, int count);
// At a random cell holding the terrain code; nothing when 10,001 draws miss.
void add_zoom_entry_on_terrain(int code, int type, int data, int count);

// Scenes, encounter groups, world events and layouts of the map being built.
void make_scene_1();
void make_scene_2();
void make_scene_3();
void make_scene_5();
void Encounter(int kind);
void Siirra_Maailma_Tapahtumat();
void build_camp();
void layout_settlement(int culture);
void layout_fortified_village(int culture);
void layout_village(int culture);

// The builder's state back to its start.
void reset_local_map_builder();
