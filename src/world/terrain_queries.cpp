// Questions about a terrain code, asked all over the game.
#include <cstring>

#include "world/terrain.h"

namespace {

// Every lookup into terrain_table passes through this check, so codes from -1 edges or corrupt
// maps read as an empty row instead of indexing outside the 256 entries.
bool valid_code(int code) { return code >= 0 && code <= 255; }

struct HabitatWord {
  uint32_t bit;
  const char* word;
};
constexpr HabitatWord HABITAT_WORDS[] = {
    {H_BARREN, "barren"},
    {H_DRYISH, "dryish"},
    {H_DRY, "dry"},
    {H_FRESH, "fresh"},
    {H_GROVE, "grove"},
    {H_LAKE, "lake"},
    {H_FIELD, "field"},
    {H_POND, "pond"},
    {H_MOUNTAIN, "mountain"},
    {H_WETLAND, "wetland"},
    {H_SPRUCE_MIRE, "spruce_mire"},
    {H_PINE_MIRE, "pine_mire"},
    {H_OPEN_MIRE, "open_mire"},
    {H_SETTLEMENT, "settlement"},
    {H_MEADOW, "meadow"},
    {H_CLEARING, "clearing"},
    {H_CLIFF, "cliff"},
    {H_RIVER, "river"},
};

}  // namespace

// Only a mask equal to T_BLOCKS_SIGHT is switched off in see-through mode. A combined mask that
// includes that bit is still tested against the table.
int terrain_has_flag(int code, uint64_t mask) {
  if (!valid_code(code)) return 0;
  // From a tree top nothing on the ground blocks the view.
  if (see_through_mode == 1 && mask == T_BLOCKS_SIGHT) return 0;
  return (terrain_table[code].flags & mask) != 0 ? 1 : 0;
}

int terrain_passable(int code) { return terrain_has_flag(code, T_IMPASSABLE) ? 0 : 1; }

// Copies into a single static buffer, so the text a caller holds is overwritten by the next call.
// An invalid code returns an empty string.
const char* terrain_name(int code) {
  static char name[80];
  name[0] = 0;
  if (valid_code(code)) std::memcpy(name, terrain_table[code].name, sizeof name);
  return name;
}

int terrain_surface_style(int code) { return valid_code(code) ? terrain_table[code].surface_style : 0; }
int terrain_tile(int code) { return valid_code(code) ? terrain_table[code].tile : 0; }
int terrain_freezes(int code) { return valid_code(code) ? terrain_table[code].freezes : 0; }
// Compares against the code itself, not a flag, so only terrain_fireplace counts.
int is_fireplace_code(int code) { return code == terrain_fireplace ? 1 : 0; }

uint32_t habitat_bits_from_words(const char* text) {
  if (text == nullptr) return 0;
  uint32_t bits = 0;
  // Matching is by substring anywhere in the text, so any separator works: "spruce_mire lake"
  // yields H_SPRUCE_MIRE | H_LAKE. The same matching makes "dryish" also set H_DRY, and the next
  // step clears it; text naming both words therefore keeps only H_DRYISH.
  for (const HabitatWord& w : HABITAT_WORDS) {
    if (std::strstr(text, w.word) != nullptr) bits |= w.bit;
  }
  // "dry" is also part of "dryish".
  if (bits & H_DRYISH) bits &= ~H_DRY;
  return bits;
}
