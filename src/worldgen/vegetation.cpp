// Rocks and wood, the wild plants of a cell and their patches.
#include "worldgen/vegetation.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/entry_kinds.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "screen/notes.h"
#include "wilderness/wilderness.h"
#include "world/ground_codes.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/zoom_store.h"
#include "worldgen/local_map_builder.h"
#include "worldgen/worldgen.h"

// When nonzero, terrain_vegetation sets every plant's commonness to 100 before the commonness
// roll.
int DEBUG_kasveja_aina = 0;

namespace {

// Rock and wood chances are rolled out of chance_base (150). shore_distance returns no_shore when
// it finds no land within farthest_shore cells.
constexpr int scatter_draws = 409;
constexpr int chance_base = 150;
constexpr int trunk_chance = 2;
constexpr int branch_chance = 5;
constexpr int patch_tries = 100;  // the 101st try gives the patch up
constexpr int no_shore = 1000;
constexpr int farthest_shore = 24;

// Chances out of 150 for one bedrock. Row 0 is the default for any bedrock that has no row of its
// own.
struct RockChances {
  int bedrock;
  int rock;
  int stone;
  int big_rock;
};
// bedrock | rock | stone | big rock (out of 150)
constexpr RockChances ROCK_CHANCES[] = {
    {bedrock_none, 15, 5, 1},
    {bedrock_base_rock, 15, 35, 20},
    {bedrock_crag, 40, 30, 10},
};

struct RegionRule {
  const char* word;
  bool (*applies)(int wx, int wy);
};
// A plant grows where any one of its region words has a rule that holds at the player's world
// cell. A row of 880 at a column of 1100 matches north, east and west together, because the north
// and the east/west bands overlap on rows 851 to 899.
constexpr RegionRule REGION_RULES[] = {
    {"north", [](int, int wy) { return wy <= 899; }},
    {"east", [](int wx, int wy) { return wx > 1000 && wy > 850; }},
    {"west", [](int wx, int wy) { return wx <= 1199 && wy > 850; }},
    // No world row reaches it: a south-only plant never grows.
    {"south", [](int, int wy) { return wy > 2500; }},
};

bool is_water_code(int code) { return terrain_has_flag(code, T_WATER) != 0; }

int built_terrain_at(int x, int y) { return local_map_buffer.terrain_plane[y][x]; }

// The text is copied with the length limit of PlantPlacement::region, lowercased, then split on
// spaces, commas and semicolons. "North, East" gives "north" and "east". A word with no rule never
// matches.
bool region_applies(const char* region, int wx, int wy) {
  char words[sizeof PlantPlacement::region];
  copy_text(words, sizeof words, region);
  lower_in_place(words);
  tokens_begin(words, " ,;");
  for (const char* word = tokens_next(); word != nullptr; word = tokens_next()) {
    for (const RegionRule& rule : REGION_RULES) {
      if (std::strcmp(word, rule.word) == 0 && rule.applies(wx, wy)) return true;
    }
  }
  return false;
}

// Scans only the first zoom_build_entries entries for a field entry on the cell. setplant_as uses
// it so a cell never gets a second plant patch.
bool has_crop_at(int x, int y) {
  for (int row = 0; row < zoom_build_entries; ++row) {
    const CrdataEntry& e = local_map_buffer.entries[row];
    if (e.TYPE == entry_field && e.x == x && e.y == y) return true;
  }
  return false;
}

// A terrain named in the symbiosis text within 2 cells.
bool partner_near(const char* symbiosis, int x, int y) {
  for (int yy = y - 2; yy <= y + 2; ++yy) {
    for (int xx = x - 2; xx <= x + 2; ++xx) {
      if (xx < 0 || xx > 63 || yy < 0 || yy > 63) continue;
      const char* name = upper_copy(terrain_name(built_terrain_at(xx, yy)));
      if (name[0] != 0 && std::strstr(symbiosis, name) != nullptr) return true;
    }
  }
  return false;
}

struct PlantTraits {
  bool rocky = false;
  bool watery_soil = false;
  bool shallow_water = false;
  char symbiosis[sizeof PlantPlacement::symbiosis] = {};
};

// The three keyword flags are read from the uppercased symbiosis text. If any keyword is present,
// the text is cleared, so setplant_as skips the partner test for that plant. A lake habitat alone
// turns on shallow_water.
PlantTraits traits_of(const PlantPlacement& p) {
  PlantTraits t;
  copy_text(t.symbiosis, sizeof t.symbiosis, p.symbiosis);
  upper_in_place(t.symbiosis);
  t.rocky = std::strstr(t.symbiosis, "ROCKY") != nullptr;
  t.watery_soil = std::strstr(t.symbiosis, "WATERY_SOIL") != nullptr;
  t.shallow_water = std::strstr(t.symbiosis, "SHALLOW_WATER") != nullptr;
  if (t.rocky || t.watery_soil || t.shallow_water) t.symbiosis[0] = 0;
  if ((p.habitat & H_LAKE) != 0) t.shallow_water = true;
  return t;
}

// The later rules override the earlier ones. Shallow water accepts only river and water codes, at
// a shore distance that depends on the code, even when the cell is the target. Watery soil accepts
// a water cell within 3 of the shore, or any other cell with water next to it. Row 0 and column 0
// are rejected. Last, rock or crag bedrock accepts rocky plants and only those, and rocky plants
// are rejected on any other bedrock.
bool accepted_by_terrain(const PlantTraits& t, int target, int x, int y) {
  int code = built_terrain_at(x, y);
  bool accepted = code == target || (t.rocky && code == terrain_big_rock);
  if (t.shallow_water) {
    if (code == terrain_river || code == terrain_water_183 || code == terrain_water_247) {
      accepted = shore_distance(x, y) <= 3 + random_below(3);
    } else if (code == terrain_water_182) {
      accepted = shore_distance(x, y) <= 1 + random_below(2);
    } else {
      accepted = false;
    }
  }
  if (t.watery_soil) {
    if (code_within(x, y, terrain_water_247, 0) != 0 || code_within(x, y, terrain_water_183, 0) != 0) {
      accepted = shore_distance(x, y) <= 3;
    } else {
      accepted = code_within(x, y, terrain_water_247, 1) != 0 || code_within(x, y, terrain_water_183, 1) != 0;
    }
  }
  if (x < 1 || x > 63 || y < 1 || y > 63) accepted = false;
  int bedrock = bedrock_of(local_map_buffer.ground_plane[y][x]);
  if (bedrock == bedrock_base_rock || bedrock == bedrock_crag) {
    accepted = t.rocky;
  } else if (t.rocky) {
    accepted = false;
  }
  return accepted;
}

}  // namespace

// Checks the range first, so any kind index is safe to pass.
bool is_plant_kind(int kind) {
  return kind >= 0 && kind < kObjectKindCount && object_kind_table[kind].TYPE == category_plant;
}

// The descriptor field is copied into a buffer one byte longer, so it is terminated even when it
// fills the field. hae_asciidata loads the flora text into asciidata, which the tag reads use.
// CULTIVATED counts as set for any non-empty value.
PlantPlacement read_plant_placement(int kind) {
  PlantPlacement p;
  char name[sizeof object_kind_table[0].ocdescr + 1] = {};
  std::memcpy(name, object_kind_table[kind].ocdescr, sizeof object_kind_table[kind].ocdescr);
  hae_asciidata(1, name);
  p.habitat = habitat_bits_from_words(get_tag_value(asciidata, "TERRAIN", ""));
  p.commonness = std::atoi(get_tag_value(asciidata, "COMMONNESS", "25"));
  copy_text(p.region, sizeof p.region, get_tag_value(asciidata, "REGION", ""));
  copy_text(p.symbiosis, sizeof p.symbiosis, get_tag_value(asciidata, "SYMBIOSIS", ""));
  p.population = std::atoi(get_tag_value(asciidata, "POPULATION", "1"));
  p.cultivated = get_tag_value(asciidata, "CULTIVATED", "")[0] != 0;
  return p;
}

// Looks outward along the four straight lines only, not the diagonals, and returns the first step
// i at which one of them reaches a non-water cell. A land cell returns 0. A water cell whose
// nearest land lies 3 cells east, with none closer in the other three directions, returns 3.
int shore_distance(int x, int y) {
  for (int i = 0; i <= farthest_shore; ++i) {
    if (x - i > 1 && !is_water_code(built_terrain_at(x - i, y))) return i;
    if (x + i <= 63 && !is_water_code(built_terrain_at(x + i, y))) return i;
    if (y - i > 1 && !is_water_code(built_terrain_at(x, y - i))) return i;
    if (y + i <= 63 && !is_water_code(built_terrain_at(x, y + i))) return i;
  }
  return no_shore;
}

// The square of radius r skips row 0 and column 0, and returns 1 at the first match. With r 0 it
// tests the cell itself.
int code_within(int x, int y, int code, int r) {
  for (int yy = y - r; yy <= y + r; ++yy) {
    for (int xx = x - r; xx <= x + r; ++xx) {
      if (xx >= 1 && xx <= 63 && yy >= 1 && yy <= 63 && built_terrain_at(xx, yy) == code) return 1;
    }
  }
  return 0;
}

// Unlike code_within, this test includes row 0 and column 0.
int flag_within(int x, int y, int r, uint64_t flags) {
  for (int yy = y - r; yy <= y + r; ++yy) {
    for (int xx = x - r; xx <= x + r; ++xx) {
      if (xx >= 0 && xx <= 63 && yy >= 0 && yy <= 63 && terrain_has_flag(built_terrain_at(xx, yy), flags) != 0) {
        return 1;
      }
    }
  }
  return 0;
}

// Makes scatter_draws tries at random cells and acts only on plain ground. Type 2 also needs a
// tree within 1 cell. The three rock rolls are independent, so one cell can get big rock terrain,
// a rock and a stone together. On base rock near water the chances are 65, 75 and 35 out of 150.
// On open or pine mire all rock chances are 0, so only wood is placed there.
void scatter_rocks_and_wood(int type) {
  int rock = find_kind_by_name("ROCK", 1);
  int stone = find_kind_by_name("STONE", 1);
  int trunk = find_kind_by_name("TREE TRUNK", 1);
  int branch = find_kind_by_name("BRANCH", 1);
  int cell_code = world_terrain_at(local_map_build.world_x, local_map_build.world_y);
  bool mire = cell_code == terrain_open_mire || cell_code == terrain_pine_mire;
  for (int i = 0; i < scatter_draws; ++i) {
    int x = random_below(64);
    int y = random_below(64);
    if (built_terrain_at(x, y) != terrain_ground) continue;
    if (type == 2 && flag_within(x, y, 1, T_TREES) == 0) continue;
    // The rows are scanned in order and the last matching row wins. A bedrock with no row keeps
    // row 0.
    RockChances chance = ROCK_CHANCES[0];
    int bedrock = bedrock_of(local_map_buffer.ground_plane[y][x]);
    for (const RockChances& row : ROCK_CHANCES) {
      if (row.bedrock == bedrock) chance = row;
    }
    if (flag_within(x, y, 2, T_WATER) != 0) {
      chance.rock += 50;
      chance.stone += 40;
      chance.big_rock += 15;
    }
    if (mire) chance = {bedrock, 0, 0, 0};
    if (type == 1) {
      if (random_below(chance_base) < chance.big_rock) local_map_buffer.terrain_plane[y][x] = terrain_big_rock;
      if (random_below(chance_base) < chance.rock) add_zoom_entry(x, y, entry_item, rock, 1);
      if (random_below(chance_base) < chance.stone) add_zoom_entry(x, y, entry_item, stone, 1);
    } else {
      if (random_below(chance_base) < trunk_chance) add_zoom_entry(x, y, entry_item, trunk, 1);
      if (random_below(chance_base) < branch_chance) add_zoom_entry(x, y, entry_item, branch, 1);
    }
  }
}

// The habitat comes from the world cell being built. A wetland plant uses the recorded water
// neighbour's habitat plus wetland instead. The pond bit is cleared and then given back only to
// pond plants on a lone lake, and lake plants lose the lake bit there. The plant needs at least
// one shared bit, and then a matching region, unless its region is empty.
bool plant_suits_cell(const PlantPlacement& p, int wx, int wy) {
  const LocalMapBuild& s = local_map_build;
  uint32_t cell = terrain_table[world_terrain_at(s.world_x, s.world_y)].habitat;
  if ((p.habitat & H_WETLAND) != 0 && s.water_neighbour_habitat != 0) cell = s.water_neighbour_habitat | H_WETLAND;
  cell &= ~H_POND;
  bool lone_lake = is_lone_lake(s.world_x, s.world_y) != 0;
  if ((p.habitat & H_POND) != 0 && lone_lake) cell |= H_POND;
  if ((p.habitat & H_LAKE) != 0 && lone_lake) cell &= ~H_LAKE;
  if ((p.habitat & cell) == 0) return false;
  return p.region[0] == 0 || region_applies(p.region, wx, wy);
}

// Regions are tested at the player's world position, while the habitat comes from the cell being
// built. Each plant that suits the cell and passes the commonness roll is laid on plain ground,
// with the kind's Prot3 as its frequency.
void terrain_vegetation() {
  std::remove("debug_vegetation.txt");
  int wx = player_world_x();
  int wy = player_world_y();
  for (int kind = 0; kind < kObjectKindCount; ++kind) {
    if (!is_plant_kind(kind)) continue;
    PlantPlacement p = read_plant_placement(kind);
    if (DEBUG_kasveja_aina != 0) p.commonness = 100;
    if (!plant_suits_cell(p, wx, wy)) continue;
    if (random_below(100) < p.commonness) setplant_as(p, terrain_ground, object_kind_table[kind].Prot3, kind);
  }
}

void setplant(int target, int frequency, int kind) { setplant_as(read_plant_placement(kind), target, frequency, kind); }

// Frequency 50 gives 25 + 12 + 1 = 38 patches plus random_below(12). Each patch makes up to 101
// attempts. Once a position is known and lies in 4 to 60, the next tries stay within 2 cells of
// it, and the clustering carries across patches. After population near tries, the next try is
// drawn fresh from the whole map. A failed symbiosis test or the last attempt ends the patch. An
// entry holds 1 plus random_below(Prot1) plants and is added only on attempts 1 to 99.
void setplant_as(const PlantPlacement& p, int target, int frequency, int kind) {
  std::remove("debug_setplant.txt");
  ObjectRecord record;
  get_object_record(&record, kind);
  int plant_id = register_object(&record);
  PlantTraits traits = traits_of(p);
  int patch_size = object_kind_table[kind].Prot1;
  int patches = frequency / 2 + frequency / 4 + 1 + random_below(frequency / 4);
  int near_count = 0;
  bool have_last = false;
  int last_x = 0;
  int last_y = 0;
  for (int patch = 0; patch < patches; ++patch) {
    for (int attempt = 1; attempt <= patch_tries + 1; ++attempt) {
      if (near_count >= p.population) {
        near_count = 0;
        have_last = false;
      }
      int x = 0;
      int y = 0;
      if (have_last && last_x >= 4 && last_x <= 60) {
        x = last_x - 2 + random_below(5);
        ++near_count;
      } else {
        x = random_below(64);
      }
      if (have_last && last_y >= 4 && last_y <= 60) {
        y = last_y - 2 + random_below(5);
      } else {
        y = random_below(64);
      }
      last_x = x;
      last_y = y;
      have_last = true;
      bool accepted = accepted_by_terrain(traits, target, x, y) && !has_crop_at(x, y);
      bool give_up = attempt == patch_tries + 1;
      if (accepted && traits.symbiosis[0] != 0 && !partner_near(traits.symbiosis, x, y)) give_up = true;
      if (give_up) {
        near_count = 0;
        have_last = false;
        break;
      }
      if (!accepted) continue;
      if (attempt < patch_tries) add_zoom_entry(x, y, entry_field, plant_id, 1 + random_below(patch_size));
      break;
    }
  }
}
