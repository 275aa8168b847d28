// The per-terrain generators of local maps, the base fills and their tools:
// scattering single features on flat cells and growing random blobs.
#pragma once
#include <cstdint>

// 64 x 64, row (y) first; 1 = in the blob.
using BlobMask = uint8_t[64][64];
extern BlobMask blob_mask;

int is_flat_cell(int x, int y);
void put_feature_on_flat_cell(int code);
void scatter_by_chance(int code, int percent);

void grow_blob(int cx, int cy, int w, int h);
void random_blob(int x, int y, int type);
void grow_pool(int x, int y, int size);
void paint_blob_terrain(int code, int clear_ground);
void cover_blob_ground(int cover, int low, int high);
void raise_blob(int n);
void set_blob_bedrock(int bedrock);
void cover_patches(int cover, int repeats);
int half_plus_random(int n);

// 1 when the world code of the cell has a generator, which then ran.
int make_terrain_by_code(int world_x, int world_y);

void fill_conifer();
void fill_ground();
void fill_grove();
void fill_bush();

void make_lichen_pine_forest();
void make_hill();
void make_heathland();
void make_thicket();
void make_spruce_mire();
void make_open_mire();
void make_pine_mire();
void make_mountain_base();
void make_cliff();
void make_field();
void make_cave(int side);
void stock_cave();
