#include "fakes.h"

#include <cstddef>
#include <cstdio>
#include <cstring>

#include "core/actions.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/audio.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "world/map_objects.h"
#include "world/view.h"
#include "world/vision.h"

namespace fakes {

std::vector<std::string> messages;
std::vector<std::string> sounds;
std::vector<int> course_events;
std::vector<std::pair<int, int>> water_squares;
std::vector<int> floating_ids;
MapSquare chosen = {0, 0};
MapSquare& target = target_square;
std::vector<int> answers;
int questions = 0;

void reset() {
    messages.clear();
    sounds.clear();
    course_events.clear();
    water_squares.clear();
    floating_ids.clear();
    chosen = {0, 0};
    target_square = {0, 0};
    answers.clear();
    questions = 0;
}

}  // namespace fakes

using namespace fakes;

// Messages and templates.
uint8_t messages_muted = 0;
int more_prompt_off = 0;
void show_message(const char* text) { messages.emplace_back(text); }
void show_message3(const char* a, const char* b, const char* c) {
    messages.push_back(std::string(a) + b + c);
}
void more_pause() {}
int debug_messages_on = 0;
void debug_message(const char*) {}
MessageContext message_context = {-1, 0, 0, 0, -1, 0, 0, 0};
const char* msg(const char* key) {
    static char text[128];
    std::snprintf(text, sizeof text, "msg:%s", key);
    return text;
}
void time_of_day_word(int, char* buffer, size_t size) {
    if (size > 0) buffer[0] = 0;
}
void play_sound(const char* name, int) { sounds.emplace_back(name); }

// Prompts and screens.
MapSquare target_square = {0, 0};
int choose_location(const char*) {
    target_square = chosen;
    return 1;
}
int ask_yes_no(const char*) {
    int answer = questions < static_cast<int>(answers.size()) ? answers[questions] : 0;
    ++questions;
    return answer;
}
void refresh_side_panel() {}
void update_view() {}
int is_visible(int, int) { return 1; }
int line_of_sight(int, int, int, int, int) { return 1; }
int event_figure_visible(int, int, int) { return 0; }
const char* action_name(int) { return ""; }

// Creatures, items, health and the game course.
int32_t creature_source_ids[live_creature_rows] = {};
int water_at(int x, int y) {
    for (const auto& square : water_squares)
        if (square.first == x && square.second == y) return 1;
    return 0;
}
int item_floats(int object_id) {
    for (int id : floating_ids)
        if (id == object_id) return 1;
    return 0;
}
const char* item_name_count(int, int, int) { return "thing"; }
float carried_weight(int) { return 0; }
void course_task_event(int action_code) { course_events.push_back(action_code); }

// Neighbours the map code reaches for; this program never loads a map.
#include "creatures/creatures.h"
#include "world/weather.h"
#include "world/zoom_store.h"
#include "worldgen/worldgen.h"

void close_audio() {}
void assemble_local_area(int, int) {}
void split_local_area() {}
void update_precipitation() {}
int player_step(int) { return 1; }
void save_map_creatures() {}
unsigned char vessel_mode = 0;
int world_height_of_code(int, int) { return 0; }
#include "screen/sprites.h"

// No tile sheet in this program.
void load_tiles() {}
void derive_tile_variants() {}
void tint_tile_cell(int, int, uint32_t, int, uint32_t, int) {}
