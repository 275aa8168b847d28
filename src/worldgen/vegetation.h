// The loose things of a new local map: rocks, stones, fallen wood, and the
// patches of wild and cultivated plants.
#pragma once
#include <cstdint>

// What a plant's flora block says about where it grows.
struct PlantPlacement {
  uint32_t habitat = 0;  // TERRAIN words as habitat bits
  int commonness = 25;   // COMMONNESS
  char region[80] = {};  // REGION words
  char symbiosis[160] = {};
  int population = 1;  // POPULATION; an empty value gives 0
  bool cultivated = false;
};

// 1 when object kind row `kind` is a plant.
bool is_plant_kind(int kind);
// The placement tags of a plant kind's flora block (defaults when it has none).
PlantPlacement read_plant_placement(int kind);

// 1 rocks and stones, 2 tree trunks and branches.
void scatter_rocks_and_wood(int type);
void terrain_vegetation();
// Lays the plant kind as patches of crop entries on cells of the target terrain.
void setplant(int target, int frequency, int kind);
// The same with the placement already read.
void setplant_as(const PlantPlacement& placement, int target, int frequency, int kind);
// Whether a plant of that habitat and region grows in the cell being built,
// with the player at world (wx, wy).
bool plant_suits_cell(const PlantPlacement& placement, int world_x, int world_y);

int shore_distance(int x, int y);
int code_within(int x, int y, int code, int r);
int flag_within(int x, int y, int r, uint64_t flags);
