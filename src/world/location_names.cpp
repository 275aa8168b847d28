// What a place is called and which landscape picture shows it.
#include <cstdio>
#include <cstring>

#include "core/player_record.h"
#include "core/text_utils.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/weather.h"
#include "worldgen/worldgen.h"

namespace {

// How a landscape's stem changes in winter: WINTER_NONE keeps it, WINTER_FOREST and WINTER_OPEN
// replace it with a shared winter stem, and WINTER_PLAIN appends "_talvi" to it.
enum WinterClass { WINTER_NONE, WINTER_FOREST, WINTER_PLAIN, WINTER_OPEN };

struct Landscape {
  int code;
  const char* stem;
  WinterClass winter;
};

// Searched in full without stopping, so with a duplicate code the later entry wins. A code not
// listed keeps whatever stem was chosen before the search: empty, or the village stem.
constexpr Landscape LANDSCAPES[] = {
    {terrain_lichenous_pine_forest, "jakalakangas", WINTER_FOREST},
    {terrain_coniferous_forest, "kuusimetsa", WINTER_PLAIN},
    {terrain_grove, "lehto", WINTER_FOREST},
    {terrain_cave, "luola", WINTER_NONE},
    {terrain_hill, "maki", WINTER_PLAIN},
    {terrain_mountain, "vuori", WINTER_PLAIN},
    {terrain_rapids, "koski", WINTER_PLAIN},
    {terrain_open_mire, "neva", WINTER_OPEN},
    {terrain_spruce_mire, "korpi", WINTER_FOREST},
    {terrain_pine_mire, "rame", WINTER_OPEN},
    {terrain_heathland, "kangasmetsa", WINTER_FOREST},
    {terrain_unnamed_246, "jarvi", WINTER_PLAIN},
    {terrain_field, "pelto", WINTER_OPEN},
};

// Northern tribes and wanderers live in kotas, the others in villages.
const char* village_stem() {
  // The culture is read at the player's own position, whatever world cell landscape_stem was asked
  // about.
  int culture = culture_at(player_x, player_y);
  return culture >= 7 && culture <= 10 ? "kota" : "kyla";
}

}  // namespace

// The name lives in a static buffer that the next call overwrites. It is emptied first, so a
// lookup that writes nothing yields "".
const char* region_name(int x, int y, int form) {
  static char name[128];
  name[0] = 0;
  place_name_at(x, y, form, name, sizeof name);
  return name;
}

// On the world map, only the region of (x, y). On a local map, x and y are not used: the text
// describes the player's world cell as "[Adjective ]place at region", with the adjective only on a
// village cell.
const char* location_name(int x, int y) {
  static char text[256];
  if (is_world_map()) {
    // Copied out because the result of region_name lives in its own static buffer, which the next
    // call reuses.
    copy_text(text, sizeof text, region_name(x, y, 0));
    return text;
  }
  int world_x = player_world_x();
  int world_y = player_world_y();
  text[0] = 0;
  if (world_terrain_at(world_x, world_y) == terrain_village) {
    copy_text(text, sizeof text, culture_adjective(culture_at(player_x, player_y)));
    text[0] = upper_ascii(text[0]);
    std::strncat(text, " ", sizeof text - std::strlen(text) - 1);
  }
  std::strncat(text, place_name(world_x, world_y), sizeof text - std::strlen(text) - 1);
  // " at " is added only after an adjective or place name; with neither, the text is the region
  // name alone.
  if (text[0] != 0) std::strncat(text, " at ", sizeof text - std::strlen(text) - 1);
  std::strncat(text, region_name(world_x, world_y, 0), sizeof text - std::strlen(text) - 1);
  return text;
}

const char* landscape_stem(int world_x, int world_y) {
  static char stem[64];
  const char* chosen = "";
  WinterClass winter = WINTER_NONE;
  int code = world_terrain_at(world_x, world_y);
  // The water and flowing checks below still override this. A player settlement on a water cell
  // therefore gets the lake stem.
  if (is_player_settlement_cell(world_x, world_y)) {
    chosen = "talo";
  } else {
    if (code == terrain_fortified_village || code == terrain_village) chosen = village_stem();
    for (const Landscape& l : LANDSCAPES) {
      if (l.code == code) {
        chosen = l.stem;
        winter = l.winter;
      }
    }
  }
  if (terrain_has_flag(code, T_WATER)) {
    chosen = "jarvi";
    winter = WINTER_PLAIN;
  }
  // Checked after water, so a cell carrying both flags ends up with the river stem.
  if (terrain_has_flag(code, T_FLOWING)) {
    chosen = "joki";
    winter = WINTER_PLAIN;
  }
  copy_text(stem, sizeof stem, chosen);
  // For example, "maki" becomes "maki_talvi". A stem that was empty and PLAIN would become
  // "_talvi", but every PLAIN source sets a stem.
  if (is_winter()) {
    if (winter == WINTER_OPEN) copy_text(stem, sizeof stem, "yleis_talvi");
    if (winter == WINTER_PLAIN) std::strncat(stem, "_talvi", sizeof stem - std::strlen(stem) - 1);
    if (winter == WINTER_FOREST) copy_text(stem, sizeof stem, "metsa_talvi");
  }
  // This covers, for example, an unlisted terrain outside winter that is neither settlement,
  // village nor water.
  if (stem[0] == 0) copy_text(stem, sizeof stem, "ground");
  return stem;
}
