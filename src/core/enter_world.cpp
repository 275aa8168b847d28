// Bringing a loaded character into the world: the tables that depend on the
// character, the changes older saves need, the world and the current map.
#include "core/asset_sums.h"
#include "core/character_files.h"
#include "core/checked_file_bytes.h"
#include "core/game_file_checks.h"
#include "core/game_state.h"
#include "core/map_entry.h"
#include "core/player_record.h"
#include "core/save_versions.h"
#include "core/startup.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "screen/side_panel.h"
#include "screen/snapshots.h"
#include "screen/window.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/terrain.h"
#include "world/vision.h"
#include "world/weather.h"
#include "worldgen/worldgen.h"

namespace {

uint32_t yellow() { return map_rgb(252, 252, 84); }

// The box reaches further left than its texts' 22 letters would need, so that
// "Bringing the character" and its outline end inside the bevel.
constexpr int loading_box_left = 600;
constexpr int loading_text_x = loading_box_left + 5;

// The screen under the loading box, put back when the entry is refused.
constexpr const char* under_loading_box = "UNDER LOADING BOX";

void show_loading_box() {
  push_named_screen(under_loading_box);
  draw_bevel_box(loading_box_left, 15, 790, 130, bevel_set_first);
  draw_text(loading_text_x, 20, "Bringing the character", yellow(), 1);
  draw_text(loading_text_x, 30, "into Tarnveld ...", yellow(), 1);
  draw_text(loading_text_x, 50, "Wait a moment ...", colour_grey(), 1);
  flip_screen();
}

void show_character_ready() {
  char name[sizeof player_record.name + 1] = {};
  for (std::size_t i = 0; i < sizeof player_record.name && player_record.name[i]; ++i) name[i] = player_record.name[i];
  draw_text(loading_text_x, 70, name, colour_white(), 1);
  flip_screen();
  draw_text(loading_text_x, 90, "OK!", yellow(), 1);
  flip_screen();
  fade_out(1.0f);
  show_first_timer_info();
}

void draw_game_screen_quietly() {
  screen_value = screen_entering_world;
  messages_muted = 1;
  carried_weight(-1);
  update_cloud_cover();
  redraw_game_screen();
  messages_muted = 0;
}

}  // namespace

int enter_world() {
  entering_world = 1;
  in_menus = 0;
  show_loading_box();
  messages_muted = 1;
  load_notes();
  init_herb_effect_table();
  build_ray_patterns();
  message_line_count = 0;

  // A damaged file of the game's own is named before anything of the
  // character is read, and the character's files are never touched.
  char why[400];
  bool game_files_sound = game_files_are_sound(why, sizeof why) && entry_pictures_are_sound(why, sizeof why);
  if (!game_files_sound) show_file_fault(why);
  keep_entry_bytes();
  if (!game_files_sound || !load_character()) {
    // Nobody is brought in: the box saying so goes while the player reads why;
    // then the menu comes back and the files stay as they are.
    show_named_screen_part(under_loading_box, loading_box_left, 15, 791 - loading_box_left, 116);
    drop_named_screen(under_loading_box);
    drop_entry_bytes();
    messages_muted = 0;
    more_pause();
    entering_world = 0;
    return game_save_refused;
  }
  drop_named_screen(under_loading_box);
  int version = player_record.save_version;
  init_terrain_types();
  InitObj(character_stem);
  docreatures();
  migrate_by_version(version);
  build_name_parts();
  show_character_ready();
  draw_game_screen_quietly();

  // On the world map, the map's own load reads the world files; beneath a
  // local map the world must be read here.
  if (!is_world_map()) load_world();
  load_names_file(character_stem);
  GetMap(0);

  apply_practice_reset();
  InitObj(character_stem);
  save_herblore();
  reapply_plant_knowledge();
  apply_hunger_conversion();
  update_skill_names();
  repair_unique_objects();
  if (saved_before(version, save_version_plain_object_names)) strip_object_name_qualifiers();
  set_save_version();
  drop_entry_bytes();
  if (game_state == game_character_died) return game_character_died;
  return game_running;
}
