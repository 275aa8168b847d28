// What the template code reaches beyond the item naming, as neutral fakes.
#include <cstddef>
#include <cstdint>

#include "core/actions.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "screen/audio.h"
#include "screen/prompts.h"
#include "wilderness/wilderness.h"
#include "world/weather.h"
#include "worldgen/worldgen.h"

int fight_attacker = -1;
int fight_defender = -1;
int quit_requested = 0;
int sound_on = 0;
MapSquare target_square = {0, 0};
int32_t creature_source_ids[live_creature_rows];
unsigned char vessel_mode = 0;

const char* action_name(int) { return ""; }
float carried_weight(int) { return 0; }
void close_audio() {}
void play_sound(const char*, int) {}
void copy_creature_template(int, int) {}
void course_task_event(int) {}
const char* creature_name(int, int) { return "someone"; }
int is_winter() { return 0; }
void update_precipitation() {}
void on_window_close() {}
int plant_growth_stage(int) { return 0; }
int player_step(int) { return 0; }
void region_name_of_block(int, int, int, char* out, std::size_t out_size) {
  if (out_size > 0) out[0] = '\0';
}
int world_height_of_code(int, int) { return 0; }
int local_height_at(int, int, int, int) { return 0; }
void save_map_creatures() {}
int water_at(int, int) { return 0; }
void info_hint_bar(const char*, const char*, int) {}
void open_info_browser(const char*) {}

// Where the event happens as the player sees and hears it: set by the tests.
#include "screen/sky_and_date.h"
#include "fakes.h"

namespace fakes {
int distance = 0;
int direction_marks = 0;
}  // namespace fakes

int distance_to_player(int, int) { return fakes::distance; }
void sound_direction_indicator(int, int) { ++fakes::direction_marks; }
void set_sound_position(int, int) {}
