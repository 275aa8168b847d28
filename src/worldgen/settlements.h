// Settlements on the local map being built: the stamp that buildings are drawn
// into, the buildings, patches and palisades, the people that move in, and the
// layouts that put them together.
#pragma once

constexpr int stamp_size = 15;

extern unsigned char building_stamp[stamp_size][stamp_size];

struct SettlementState {
  int culture = 0;
  int dwellings = 0;
  int pens = 0;
};
extern SettlementState settlement_state;

// Where a building went; x 0 means it found no room.
struct Spot {
  int x = 0;
  int y = 0;
};

enum PasteMode : int { paste_patch = 1, paste_fit = 2 };

enum PenAnimal : int { pen_none = 0, pen_cattle, pen_pigs, pen_sheep, pen_dogs, pen_reindeer };
struct PenAnimals {
  int culture;
  PenAnimal first[3];
  PenAnimal second;
};
const PenAnimals& pen_animals_of(int culture);

void clear_stamp();
void clear_to_ground();
void finish_ground();
// 1 when the stamp does not fit (paste_fit); cells past the map never fit and
// are skipped by a patch.
int paste_stamp(int x, int y, PasteMode mode);
Spot find_building_spot(int x, int y);

void build_dwelling(int x, int y, int size);
Spot build_storehouse(int x, int y, int size);
void build_sauna(int x, int y, int size);
void build_workshop(int x, int y, int building_code);
Spot build_kota(int x, int y, int size);
void build_pen(int x, int y, int size);
enum PalisadeKind : int { palisade_rocks = 1, palisade_fence = 2 };
void build_palisade(int kind);
Spot random_edge_spot();
void place_water_patch();
void place_shelter_patch();
void scatter_patch(int row);
void scatter_cell(int row);

// People.
int chance_percent(int p);
void place_household(int x, int y);
void place_rozadev_household(int x, int y);
void place_village_wanderers();

// The workshop letters of a culture's village; empty when it has none.
const char* workshop_pool(int culture);
