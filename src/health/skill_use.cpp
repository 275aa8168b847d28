// Using a skill by command: the skills screen picks a skill and its own
// command or option menu opens. Fighting skills are used through the attack
// commands, and nothing is used while creatures fight the player up close.
#include <cstring>

#include "core/actions.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "gameflow/gameflow.h"
#include "health/cooking.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/snapshots.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/view.h"

namespace {

// Skills used by their own commands: the weapons by attacking, skiing by the skis.
constexpr const char* own_command_skills =
    "UNARMED SHIELD DODGE DAGGER SWORD BOW CROSSBOW CLUB FLAIL WHIP AXE SPEAR SKIING";

void track_here() {
  if (is_world_map())
    search_tracks_world(0);
  else
    search_tracks_here(player_x, player_y);
}

void treat_picked_wound() {
  // The screen to come back to is this one, not whatever prompt last used slot 1.
  save_screen_1();
  const int slot = injuries_screen();
  redraw_from_snapshot_1(2);
  if (slot >= 0) treat_wound(slot);
}

void rituals() { rituals_command(); }

// clang-format off
constexpr SkillCommand skill_commands[] = {
    // word           local only  command             last    name
    {"HERBLORE",      false,      herblore_command,   false,  "herblore"},
    {"FISHING",       true,       fishing_menu,       false,  "fishing"},
    {"RITUAL",        false,      rituals,            true,   "rituals"},
    {"AGRICULTURE",   true,       agriculture_menu,   false,  "agriculture"},
    {"BUILDING",      true,       building_menu,      false,  "building"},
    {"WEATHERLORE",   false,      weatherlore,        false,  "weatherlore"},
    {"SWIMMING",      true,       start_swimming,     false,  "swimming"},
    {"CLIMBING",      false,      climb,              false,  "climb"},
    {"TIMBERC",       true,       timbercraft_menu,   false,  "timbercraft"},
    {"TRAPPING",      true,       traps_menu,         false,  "traps"},
    {"CARPENTRY",     false,      carpentry_menu,     false,  "carpentry"},
    {"HIDEWORKIN",    false,      hidework_menu,      false,  "hidework"},
    {"TRACKING",      false,      track_here,         false,  "tracks"},
    {"PHYSICIAN",     false,      treat_picked_wound, false,  "physician"},
    {"SURVIVAL",      false,      survival_menu,      false,  "survival"},
    {"COOKERY",       false,      cookery_menu,       false,  "cookery"},
};
// clang-format on

}  // namespace

SkillCommandRunner skill_command_runner = run_skill_command;

void run_skill_command(const SkillCommand& command) { command.run(); }

int use_skill_command() {
  const int row = skills_screen(0);
  if (row == 1000) return 0;
  restore_screen_3();
  use_skill_slot(row);
  return 1;
}

void use_skill_slot(int row) {
  if (row < 0 || row >= skill_slot_count) return;
  // The name field is full to its last byte for the longest names.
  char name[sizeof player_record.skill_names[0] + 1];
  std::memcpy(name, player_record.skill_names[row], sizeof player_record.skill_names[0]);
  name[sizeof name - 1] = '\0';
  if (name[0] == '\0') return;
  show_command_line(name);
  if (count_attackers(-1, 0) != 0) {
    show_message("*sB");
    return;
  }
  char line[64];
  copy_text(line, sizeof line, "#Using: ");
  append_text(line, sizeof line, name);
  show_message(line);
  turn_spent = turn_plain;
  slot_3_saved = 0;
  save_screen_3_once();
  use_skill(name);
}

void use_skill(const char* skill_name) {
  if (skill_name == nullptr || skill_name[0] == '\0') return;
  if (std::strstr(own_command_skills, skill_name)) {
    show_message("*SB");
    return;
  }
  for (const SkillCommand& command : skill_commands) {
    if (!std::strstr(skill_name, command.word)) continue;
    if (command.local_map_only && refuse_on_world_map()) continue;
    skill_command_runner(command);
    if (command.last) return;
  }
}
