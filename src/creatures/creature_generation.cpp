// Every creature and person is first made here from its kind: the cleared
// record, the kind's builder, then its own size. People take the culture of
// the player's world cell, so the same role differs from region to region.
#include "creatures/creature_generation.h"

#include <cmath>
#include <cstdio>

#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/markers.h"

// Shared with the role builders; generate_creature sets it anew for each creature.
GenerationCulture generation_culture;

namespace {

struct RoleBuilder {
  int kind;
  void (*build)();
};
// Each kind appears once, so at most one role builder runs and other kinds get no role.
constexpr RoleBuilder role_builders[] = {
    {creature_kind_rozadev_warrior, make_warrior},
    {creature_kind_foreign_trader, make_foreign_trader},
    {creature_kind_woman, make_woman},
    {creature_kind_peasant, make_peasant},
    {creature_kind_woodsman, make_woodsman},
    {creature_kind_adventurer, make_adventurer},
    {creature_kind_elder, make_elder},
    {creature_kind_sage, make_sage},
    {creature_kind_craftsman, make_craftsman},
    {creature_kind_child, make_child},
};

// Game animals whose kills thin their encounters where they fell.
constexpr int hunted_kinds[] = {
    creature_kind_fox,
    creature_kind_glutton,
    creature_kind_arctic_fox,
    creature_kind_bear,
    creature_kind_elk,
    creature_kind_stag,
    creature_kind_lynx,
    creature_kind_wolf,
    creature_kind_ermine,
    creature_kind_wild_boar,
    creature_kind_wild_sow,
    creature_kind_reindeer,
    creature_kind_forest_reindeer,
    creature_kind_horse,
    creature_kind_beaver,
    creature_kind_badger,
    creature_kind_weasel,
    creature_kind_pine_marten,
    creature_kind_polecat,
};

void set_generation_culture() {
  GenerationCulture& g = generation_culture;
  // A player_x of 0 gives the vagabond culture with the stem wandering.
  if (player_x == 0) {
    g.culture = culture_vagabond;
    copy_text(g.stem, sizeof g.stem, "wandering");
    return;
  }
  // Only the low byte of the cell's culture value is kept, and the stem's first letter is
  // capitalized.
  g.culture = culture_at(player_x, player_y) & 0xFF;
  copy_text(g.stem, sizeof g.stem, culture_row(g.culture).stem);
  g.stem[0] = upper_letter(g.stem[0]);
}

}  // namespace

void generate_creature(int kind) {
  set_generation_culture();
  clear_creature();
  for (const RoleBuilder& role : role_builders) {
    if (role.kind == kind) role.build();
  }
  // Runs for every kind; kind_code is written after all builders, so the requested kind stands
  // whatever they set.
  make_animal(kind);
  current_creature.kind_code = kind;
  vary_size();
}

// Example: Keskip 80, Kerroin 20 and a draw of 10 give v 8. One chance in four makes Paino 88,
// otherwise it is 72.
void vary_size() {
  CreatureRecord& c = current_creature;
  c.Paino = c.Keskip;
  if (c.Kerroin != 0) {
    float v = c.Keskip * static_cast<float>(random_below(c.Kerroin)) / 100.0f;
    if (random_below(4) == 0)
      c.Paino += v;
    else
      c.Paino -= v;
  }
  // saved_state keeps the built state, for flee to return to after an escape.
  c.saved_state = c.state;
  // Energy is a draw below 35 per started unit of Paino: a Paino of 72.3 gives a bound of 2555.
  c.energy = static_cast<int16_t>(random_below(static_cast<int>(std::ceil(c.Paino)) * 35));
}

void note_animal_kill(int creature) {
  // Indices outside the live table are ignored; each matching hunted kind calls note_kill_here.
  if (creature < 0 || creature >= kLiveCreatureRows) return;
  int kind = creature_table[creature].kind_code;
  for (int hunted : hunted_kinds) {
    if (hunted == kind) note_kill_here(kind);
  }
}
