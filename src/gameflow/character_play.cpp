// A character's play starts from the state a new program has: nothing of the
// character played before in the same run (its map, creatures, fights, traps,
// tracks, fish, spirits, messages, course) may reach the next one. What belongs
// to the whole run stays: the setup, the graphics and sounds loaded, the data
// files read, the game directory, the debug console's switches, the outward
// table and the step runners, and the character's stem the menu chose.
#include "core/game_state.h"
#include "creatures/creature_record.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/screen_state.h"
#include "wilderness/fishing.h"
#include "wilderness/spirits.h"
#include "wilderness/tracks.h"
#include "wilderness/traps.h"
#include "wilderness/wilderness.h"
#include "world/world_state.h"
#include "worldgen/worldgen.h"

void reset_character_play() {
  reset_core_play_state();
  reset_screen_play_state();
  reset_world_play_state();
  reset_creature_state();
  reset_health_play_state();
  reset_gameflow_play_state();
  reset_worldgen_play_state();
  reset_items_play_state();
  reset_spirits_state();
  reset_track_state();
  reset_fishing_state();
  reset_trap_state();
  reset_herb_effect_table();
  forget_flora_files();
}
