// The screen subsystem's run-time state back to its start, in one place.
#include <cstring>

#include "screen/audio.h"
#include "screen/choice_menu.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/logs.h"
#include "screen/markup.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "screen/prompts.h"
#include "screen/screen_state.h"
#include "screen/side_panel.h"
#include "screen/sky_and_date.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "screen/templates.h"
#include "screen/window.h"
#include "screen/words.h"

// What one character's play left on the screen side: its messages and log
// line, the templates' context, the prompts' squares, the side panel's activity and the caches that skip a redraw.
void reset_screen_play_state() {
  reset_message_window();
  message_context = {-1, 0, 0, 0, -1, 0, 0, 0};
  combat_texts = {1, "none", "none", "none", "none", "none", "none", "none", "none", "none"};
  template_text[0] = heard_text[0] = heard_fill[0] = lookup_result[0] = token_text[0] = '\0';
  parse_result[0] = '\0';
  seen_or_heard_text[0] = '\0';
  last_log_line[0] = '\0';

  target_square = {0, 0};
  target_cursor = {13, 12};
  target_cursor_origin = {0, 0};
  input_buffer[0] = '\0';

  std::memset(&name_count_list, 0, sizeof name_count_list);
  temperature_word_colour = WordColour{};
  word_stream = WordStream{};
  paragraph_text[0] = '\0';

  screen_value = screen_plain;
  activity_code = 1;
  shown_activity = 999;
  work_picture_shown = 0;
  // A screen kept "once" behind a talk or a profile shows the last
  // character's map; the next one keeps its own.
  slot_3_saved = 0;
  forget_message_window();
  force_sky_redraw();
}

void reset_screen_run_state() {
  forget_kept_pictures();
  forget_damaged_interface_texture();
  forget_message_templates();
  debug_logs_on = 0;
  debug_messages_on = 0;

  MenuList = MenuListRecord{};
  list_allow_duplicate_keys = 0;
  list_memory = {};
  choice_menu = ChoiceMenu{};
  choice_last_index = 0;

  frame_fill_mode = frame_fill_normal;
  keycap_text_colour = 0;
  keycap_text_outline = 0;
  text_fill_once = 0;
  flips_suppressed = saved_flips_suppressed = 0;
  bar_colour_preset = bar_ghost_percent = 0;
  set_draw_colour(0);
  set_text_cursor(0, 0);
  set_text_background(0);

  tile_alpha = 255;
  white_overlay_alpha = red_overlay_alpha = green_overlay_alpha = black_overlay_alpha = 255;
  silhouette_alpha = 0;
  sprite_jitter = 0;
  sprite_offset_x = sprite_offset_y = 0;
  sprite_half_height = 0;
  picture_outline = 0;

  // The audio as before it was opened; whoever opened the mixer has closed it
  // (tests play on the recording mixer, whose sounds need no freeing).
  sound_on = music_on = ambient_on = movement_sounds_on = 1;
  audio_open = 0;
  audio_failure_told = 0;
  sound_table_built = 0;
  for (SoundSlot& slot : sound_table) slot = SoundSlot{};
  next_sound_channel = -1;
  next_sound_distance = 0;
  next_sound_angle = 0;
  ambient_loop_name[0] = '\0';
  ambient_volume = 30;
  std::strcpy(ambient_playing_name, "anything");
  ambient_playing_volume = 0;
  second_loop_name[0] = '\0';
  second_loop_volume = 100;
  music_started = 0;
  music_name[0] = '\0';
}
