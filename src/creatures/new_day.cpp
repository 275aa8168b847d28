// The daily routine: the one place where the day counter advances. Every
// once-a-day rule of the world, the player and the creatures runs here in a
// fixed order, and companions eat and report.
#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/file_utils.h"
#include "core/game_loop.h"
#include "core/inventory.h"
#include "core/map_entry.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/view.h"
#include "world/weather.h"

namespace {

constexpr int starved_to_death = 100;
constexpr int report_when_days_left = 3;
constexpr int most_walk_rounds = 30;
// Late summer and autumn bring rain more often.
constexpr int first_wet_month = 8;
constexpr int last_wet_month = 10;

// The spirit balance of the day, one line a day; the game never reads it back.
void append_day_log() {
  char path[64];
  std::snprintf(path, sizeof path, "%s/EQUIP.DAT", character_stem);
  if (!is_safe_file_name(character_stem)) return;
  FILE* f = std::fopen(path, "a");
  if (!f) return;
  std::fprintf(f, "%d\n", player_record.forest_balance);
  std::fclose(f);
}

// The first carried item of the category loses a unit; false when none is carried.
bool use_up_first(int c, int category) {
  int slot = carried_slot_of_category(c, category, 0);
  if (slot < 0) return false;
  take_from_creature_slot(c, slot, 1);
  return true;
}

void companions_day(int c) {
  CreatureRecord& r = creature_table[c];
  if (r.body_class != body_person || !(r.companion_flags & companion_bit) || r.state == state_dead) return;
  const bool fed = use_up_first(c, category_food);
  use_up_first(c, category_container);
  locate_creature(c);
  if (r.days_of_service == 0) return;
  --r.days_of_service;
  if (r.days_of_service > report_when_days_left && fed) return;
  walk_up_to_player(c + kCreatureReferenceBase);
  message_context.creature = c;
  show_message(msg("NPC_TALKS"));
  more_pause();
  set_npc_approach(c, 2);
  talk_command(8);
}

}  // namespace

void walk_up_to_player(int reference) {
  const int c = reference >= kCreatureReferenceBase ? reference - kCreatureReferenceBase : reference;
  if (!is_live_row(c)) return;
  for (int round = 0; round < most_walk_rounds; ++round) {
    locate_creature(c);
    if (adjacent_to_player(target_square.x, target_square.y)) return;
    move_toward(c, player_x, player_y);
    update_view();
  }
}

void new_day() {
  PlayerRecord& p = player_record;
  init_terrain_types();
  std::memset(p.skill_gains_today, 0, sizeof p.skill_gains_today);
  if (p.month >= first_wet_month && p.month <= last_wet_month) {
    wet_day = static_cast<uint8_t>(random_below(2));
  } else {
    wet_day = random_below(3) == 0 ? 1 : 0;
  }
  ++p.day_counter;
  if (!settlement_within(player_world_x(), player_world_y(), 1)) appease_spirits(0, 0);
  spoil_carried_food();
  spoil_map_items();
  areal_itemizer();
  daily_plant_growth();
  expire_tracks();
  if (p.starvation >= starved_to_death) {
    character_death("You died because of starvation.");
    return;
  }
  last_daily_day = p.day;
  daily_ailments();
  refresh_side_panel();
  random_arrivals(0);
  append_day_log();
  for (int c = 0; c < kLiveCreatureRows; ++c) {
    catch_up_creature(c, 1);
    companions_day(c);
  }
  expire_area_effects();
  p.pending_effects = 0;
}
