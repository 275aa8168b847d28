// The local-map builder's entry and its pipeline of passes.
#include "worldgen/local_map_builder.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/crdata_entry.h"
#include "core/entry_kinds.h"
#include "core/file_utils.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "screen/logs.h"
#include "world/ground_codes.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "worldgen/terrain_generators.h"
#include "worldgen/vegetation.h"
#include "worldgen/worldgen.h"

// Shared by rndhouse_main, terrain_make and the passes; each build overwrites it.
LocalMapBuild local_map_build;
// Cleared at the start of every new build. keep_neighbour_strip fills it and yhdista reads it
// back.
ZoomMapRecord KeptStripBuffer;

namespace {

constexpr const char* RNDHOUSE_FILE = "RNDHOUSE.DAT";
constexpr int first_template_kind = 500;  // kinds from 1000 up read as stored creatures' ids
constexpr int last_template_kind = 999;
constexpr int strip_width = 8;
// Viimeistele turns heights below 7 into water, and flood_low_ground also floods heights of
// exactly 7.
constexpr int low_ground_height = 7;
constexpr int base_rock_height = 230;
constexpr int impassable_draws = 100;
constexpr int terrain_draws = 10000;

// Formats that use fewer values ignore the extra ints; lines are cut at 127 characters.
void log_line(const char* name, const char* format, int a, int b = 0, int c = 0) {
  char line[128];
  std::snprintf(line, sizeof line, format, a, b, c);
  debug_log(name, line);
}

bool has_water(int code) { return terrain_has_flag(code, T_WATER) != 0; }

// side is also the index into build_new_map's blend array, so the StripSide values must stay 0..3.
struct Neighbour {
  StripSide side;
  int dx;
  int dy;
};
// In the order the strips are made.
constexpr Neighbour NEIGHBOURS[] = {{strip_north, 0, -1}, {strip_south, 0, 1}, {strip_east, 1, 0}, {strip_west, -1, 0}};

// Only these cells take strips from neighbours whose world code differs.
bool blends_neighbours(int code) {
  return has_water(code) || code == terrain_hill || code == terrain_cliff || code == terrain_mountain;
}

// The settlement layouts and the camp; true when the cell is one of them.
bool lay_out_settlement(int code) {
  switch (code) {
    case terrain_camp:
      build_camp();
      return true;
    case terrain_settlement:
    case terrain_settlement_211:
      layout_settlement(culture_at(player_x, player_y));
      return true;
    case terrain_fortified_village:
      layout_fortified_village(culture_at(player_x, player_y));
      return true;
    case terrain_village:
      layout_village(culture_at(player_x, player_y));
      return true;
    default:
      return false;
  }
}

void run_base_fill(FillStyle style) {
  switch (style) {
    case fill_style_conifer:
      fill_conifer();
      break;
    case fill_style_open_ground:
      fill_ground();
      break;
    case fill_style_grove:
      fill_grove();
      break;
    case fill_style_bush:
      fill_bush();
      break;
    case fill_style_none:
      break;
  }
}

// Only exact names match. Any other mode, SCENE4 among them, adds no scene.
void add_scene(const char* mode) {
  if (std::strcmp(mode, "SCENE1") == 0) make_scene_1();
  if (std::strcmp(mode, "SCENE2") == 0) make_scene_2();
  if (std::strcmp(mode, "SCENE3") == 0) make_scene_3();
  if (std::strcmp(mode, "SCENE5") == 0) make_scene_5();
}

}  // namespace

// atoi gives 0 for text that is not a number. So "750" gives 750, while "42", "1200" and "abc"
// give 0.
int encounter_kind(const char* kind_text) {
  int kind = std::atoi(kind_text);
  return kind >= first_template_kind && kind <= last_template_kind ? kind : 0;
}

void reset_local_map_builder() {
  local_map_build = {};
  std::memset(&KeptStripBuffer, 0, sizeof KeptStripBuffer);
}

// Matching is by substring and case-sensitive, so the word must already be upper case. "BURNT
// CONIFER" matches CONIFER and then BURN, and ends as fill_style_none.
FillStyle fill_style_of(const char* word) {
  struct StyleWord {
    const char* word;
    FillStyle style;
  };
  // tested in this order, the last match winning
  constexpr StyleWord STYLE_WORDS[] = {{"CONIFER", fill_style_conifer},  {"GROUND", fill_style_open_ground},
                                       {"ROAD", fill_style_open_ground}, {"THICKET", fill_style_open_ground},
                                       {"GROVE", fill_style_grove},      {"BUSH", fill_style_bush},
                                       {"MOUNTAIN", fill_style_none},    {"BURN", fill_style_none}};
  FillStyle style = fill_style_none;
  for (const StyleWord& row : STYLE_WORDS) {
    if (std::strstr(word, row.word) != nullptr) style = row.style;
  }
  return style;
}

// Copies the neighbour's border band to the same coordinates: east keeps columns 56..63 of every
// row, and north keeps rows 0..7 of every column. A cell counts as built when its terrain is not
// terrain_ground or its ground code is non-zero. Only built cells are copied and marked 1; the
// rest of the band is marked 0.
void keep_neighbour_strip(StripSide side) {
  int x0 = side == strip_east ? 64 - strip_width : 0;
  int x1 = side == strip_west ? strip_width : 64;
  int y0 = side == strip_south ? 64 - strip_width : 0;
  int y1 = side == strip_north ? strip_width : 64;
  if (side == strip_east || side == strip_west) {
    y0 = 0;
    y1 = 64;
  } else {
    x0 = 0;
    x1 = 64;
  }
  ZoomMapRecord& b = local_map_buffer;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      bool built = b.terrain_plane[y][x] != terrain_ground || b.ground_plane[y][x] != 0;
      if (built) {
        KeptStripBuffer.terrain_plane[y][x] = b.terrain_plane[y][x];
        KeptStripBuffer.ground_plane[y][x] = b.ground_plane[y][x];
        KeptStripBuffer.height_plane[y][x] = b.height_plane[y][x];
      }
      KeptStripBuffer.memory_plane[y][x] = built ? 1 : 0;
    }
  }
}

// The level starts as the mean of the border ring's extremes. It is lowered by 2 for a spread up
// to 4 or by 1 for a spread of 5, otherwise raised to 8 if it is at most 7, and then capped at 10.
// Example: border heights 3..13 give level 8. Heights at or below 7 flood whatever the level is.
void flood_low_ground(int water_code) {
  ZoomMapRecord& b = local_map_buffer;
  int high = 0;
  int low = 255;
  for (int i = 0; i < 64; ++i) {
    for (int v : {b.height_plane[0][i], b.height_plane[63][i], b.height_plane[i][0], b.height_plane[i][63]}) {
      if (v > high) high = v;
      if (v < low) low = v;
    }
  }
  int level = (high + low) / 2;
  int spread = high - low;
  if (spread <= 4) {
    level -= 2;
  } else if (spread == 5) {
    level -= 1;
  } else if (level <= 7) {
    level = 8;
  }
  if (level > 10) level = 10;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (b.height_plane[y][x] < level || b.height_plane[y][x] <= low_ground_height) {
        b.terrain_plane[y][x] = static_cast<uint8_t>(water_code);
      }
    }
  }
}

// Kept land and ground replace the built cell unless the built cell is water. Kept heights are not
// restored.
void yhdista() {
  ZoomMapRecord& b = local_map_buffer;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (KeptStripBuffer.memory_plane[y][x] == 1 && !has_water(b.terrain_plane[y][x])) {
        b.terrain_plane[y][x] = KeptStripBuffer.terrain_plane[y][x];
        b.ground_plane[y][x] = KeptStripBuffer.ground_plane[y][x];
      }
    }
  }
  debug_log("terrain_make", "yhdista() complete");
}

// Runs after the strips are laid, so it also turns low kept land into water, and new water loses
// its ground code. The water uses the cell's own code when that code is water, else
// terrain_water_183.
void Viimeistele(int world_code) {
  ZoomMapRecord& b = local_map_buffer;
  int water = has_water(world_code) ? world_code : terrain_water_183;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (b.height_plane[y][x] < low_ground_height && !has_water(b.terrain_plane[y][x])) {
        b.terrain_plane[y][x] = static_cast<uint8_t>(water);
        b.ground_plane[y][x] = 0;
      }
    }
  }
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Heights above 230 have base rock merged into their ground code by with_bedrock.
      if (b.height_plane[y][x] > base_rock_height) {
        b.ground_plane[y][x] = static_cast<uint8_t>(with_bedrock(bedrock_base_rock, b.ground_plane[y][x]));
      }
    }
  }
  debug_log("terrain_make", "Viimeistele() complete");
}

namespace {

// The passes of a cell built for the first time: blending, water, layouts,
// the generator and the base fill, then rocks, wood and plants.
void build_new_map() {
  LocalMapBuild& s = local_map_build;
  int x = s.world_x;
  int y = s.world_y;
  int c = world_terrain_at(x, y);
  // Each strip pass builds a neighbour in local_map_buffer, so the buffer is cleared before any of
  // them.
  std::memset(&KeptStripBuffer, 0, sizeof KeptStripBuffer);
  ZoomMap_Clear();

  bool blend[4] = {};
  for (const Neighbour& n : NEIGHBOURS) {
    blend[n.side] = blends_neighbours(c) && world_terrain_at(x + n.dx, y + n.dy) != c;
  }
  char line[64];
  std::snprintf(line, sizeof line, "mc: %d NSEW: %d%d%d%d", c, blend[0], blend[1], blend[2], blend[3]);
  debug_log("terrain_make", line);
  // Each blended neighbour is built in full by its own generator, only its strip is kept, and the
  // buffer is cleared for the next side.
  for (const Neighbour& n : NEIGHBOURS) {
    if (!blend[n.side]) continue;
    make_terrain_by_code(x + n.dx, y + n.dy);
    keep_neighbour_strip(n.side);
    ZoomMap_Clear();
  }

  bool done = false;
  if (has_water(c)) {
    debug_log("terrain_make", "T_WATER flag");
    ZoomMap_Clear();
    // Land neighbours' habitat bits are collected for later passes; water neighbours add none.
    for (const Neighbour& n : NEIGHBOURS) {
      int code = world_terrain_at(x + n.dx, y + n.dy);
      if (!has_water(code)) s.water_neighbour_habitat |= terrain_table[code].habitat;
    }
    flood_low_ground(c);
    done = true;
  }
  // done skips both the cell's generator and the base fill, so water cells and settlements get
  // neither.
  if (lay_out_settlement(c)) done = true;
  // When the generator returns 0, open ground is laid instead. The base fill then runs on top of
  // either result.
  if (!done && make_terrain_by_code(x, y) == 0) fill_ground();
  if (!done) run_base_fill(s.fill_style);
  yhdista();
  Viimeistele(c);
  scatter_rocks_and_wood(1);
  scatter_rocks_and_wood(2);
  debug_log("terrain_make", "terrain_vegetation() call");
  terrain_vegetation();
}

}  // namespace

void terrain_make(const char* environment, const char* mode, const char* kind_text, const char* month_text) {
  (void)month_text;  // the month changes nothing in a build
  LocalMapBuild& s = local_map_build;
  int x = s.world_x;
  int y = s.world_y;
  s.water_neighbour_habitat = 0;
  s.stored_map_unreadable = false;
  // known is decided before building, so a cell stored earlier is loaded rather than rebuilt.
  s.known = zoom_index_find(x, y) != 0 ? 1 : 0;
  log_line("terrain_make", "make: %d,%d TERRAIN_KNOWN: %d", x, y, s.known);
  // The copy is as long as s.environment, so longer text is cut before matching.
  char word[sizeof s.environment];
  copy_text(word, sizeof word, environment);
  upper_in_place(word);
  s.fill_style = fill_style_of(word);

  // A known cell's stored map replaces whatever would be built, so it is not built.
  if (s.known == 0) {
    build_new_map();
  } else {
    debug_log("terrain_make", "TERRAIN_KNOWN - load map");
    if (load_zoommap(x, y) != zoom_loaded) s.stored_map_unreadable = true;
  }
  // Scenes, encounters and world events run on new and loaded maps alike.
  add_scene(mode);
  debug_log("terrain_make", mode);
  if (std::strcmp(mode, "ENCOUNTER") == 0) {
    debug_log("terrain_make", "Encounter() call");
    Encounter(encounter_kind(kind_text));
    debug_log("terrain_make", "Encounter() completed");
  }
  debug_log("terrain_make", "Siirra_Maailma_Tapahtumat() call");
  Siirra_Maailma_Tapahtumat();
  debug_log("terrain_make", "terrain_make() success");
}

// Reads up to four lines from RNDHOUSE.DAT: environment, mode, kind and month, with a missing line
// left empty. Without the file it changes nothing. It always returns 0.
int rndhouse_main(int x, int y, int extra) {
  log_line("rndhouse", "rndhouse_main(%d,%d,%d)", x, y, extra);
  std::FILE* in = std::fopen(RNDHOUSE_FILE, "rb");
  if (in == nullptr) return 0;
  char environment[30] = {};
  char mode[80] = {};
  char kind[80] = {};
  char month[80] = {};
  char* lines[] = {environment, mode, kind, month};
  const int sizes[] = {sizeof environment, sizeof mode, sizeof kind, sizeof month};
  for (int i = 0; i < 4; ++i) {
    if (read_line_cut(lines[i], sizes[i], in) == nullptr) lines[i][0] = 0;
  }
  std::fclose(in);
  LocalMapBuild& s = local_map_build;
  s.world_x = x;
  s.world_y = y;
  s.extra = extra;
  copy_text(s.environment, sizeof s.environment, environment);
  upper_in_place(s.environment);
  ZoomMap_Clear();
  debug_log("rndhouse", "ZoomMap_Clear()");
  debug_log("rndhouse", s.environment);
  // Only an environment containing '#' is built. Its last character is dropped first, which the
  // '#' makes possible. The build is then saved unless the stored map was unreadable.
  if (std::strchr(environment, '#') != nullptr) {
    environment[std::strlen(environment) - 1] = 0;
    debug_log("rndhouse", "#null env_type");
    terrain_make(environment, mode, kind, month);
    // A fresh build never goes over a stored map that could not be read.
    if (!s.stored_map_unreadable) save_zoommap(x, y, 1);
    return 0;
  }
  if (zoom_index_find(x, y) != 0) {
    debug_log("rndhouse", "known zoompos. return(0)");
    return 0;
  }
  // An unknown cell without '#' is saved without a build, right after ZoomMap_Clear.
  save_zoommap(x, y, 1);
  debug_log("rndhouse", "save_zoommap completed");
  return 0;
}

// With x = -1 it draws up to 101 random places and keeps the first passable one, or the last one
// drawn if all are impassable; the given y is then ignored. Matching items add their counts.
// Anything else takes the first empty row of the first 1990, and a full table drops the entry.
void add_zoom_entry(int x, int y, int type, int data, int count) {
  ZoomMapRecord& b = local_map_buffer;
  if (x == -1) {
    for (int draw = 0; draw <= impassable_draws; ++draw) {
      x = 1 + random_below(63);
      y = 1 + random_below(63);
      if (terrain_has_flag(b.terrain_plane[y][x], T_IMPASSABLE) == 0) break;
    }
  }
  if (type != entry_creature && type != entry_field) {
    for (int row = 0; row < zoom_build_entries; ++row) {
      CrdataEntry& e = b.entries[row];
      if (e.TYPE == type && e.DATA == data && e.x == x && e.y == y) {
        e.COUNT += count;
        return;
      }
    }
  }
  for (int row = 0; row < zoom_build_entries; ++row) {
    CrdataEntry& e = b.entries[row];
    if (e.TYPE != entry_empty) continue;
    e.x = x;
    e.y = y;
    e.TYPE = type;
    e.DATA = data;
    e.COUNT = count;
    return;
  }
}

void add_zoom_entry_of_kind(int type, int x, int y, int data, int count) { add_zoom_entry(x, y, type, data, count); }

// The first draw that lands on the code gets the entry. The draws come from the shared random
// generator.
void add_zoom_entry_on_terrain(int code, int type, int data, int count) {
  for (int draw = 0; draw <= terrain_draws; ++draw) {
    int x = 1 + random_below(63);
    int y = 1 + random_below(63);
    if (local_map_buffer.terrain_plane[y][x] == code) {
      add_zoom_entry(x, y, type, data, count);
      return;
    }
  }
}
