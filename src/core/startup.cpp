#include "core/startup.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "core/asset_sums.h"
#include "core/character_files.h"
#include "core/creature_move.h"
#include "core/creature_predicates.h"
#include "core/debug_console.h"
#include "core/file_utils.h"
#include "core/game_file_checks.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creatures.h"
#include "gameflow/fatal_exit.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "wilderness/wilderness.h"
#include "world/arrival.h"
#include "world/map_change.h"
#include "world/weather.h"

namespace {

constexpr int catch_up_after_entry = 100;

// SDL with audio and video; without audio when no device opens. SDL's timer
// subsystem is left out: its thread wakes every millisecond for as long as the
// program runs, and the idle animation's ticks come from the key reader's wait.
void start_sdl() {
  if (SDL_Init(SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0 && SDL_Init(SDL_INIT_VIDEO) < 0) {
    std::fprintf(stderr, "Tarnveld: %s\n", SDL_GetError());
    std::exit(1);
  }
  char driver[32];
  if (SDL_AudioDriverName(driver, sizeof driver) == nullptr) remember_audio_start_failure(SDL_GetError());
  SDL_WM_SetCaption("Tarnveld", "Tarnveld");
  if (SDL_Surface* icon = SDL_LoadBMP("trvicon.bmp")) {
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
  } else {
    name_damaged_picture("trvicon.bmp");
  }
  SDL_EnableKeyRepeat(500, 30);
  SDL_WM_GrabInput(SDL_GRAB_OFF);
  std::atexit(SDL_Quit);
  // After SDL_Init, which turns SIGTERM into a window close of its own.
  catch_end_signals();
}

// The progress texts share the one status line with the audio's own notices,
// each replacing the last, so none is drawn over another.
void start_sound() {
  show_status_line("Sound init ... ");
  open_audio();
  play_intro_music();
  show_status_line("Reading setup ... ");
  sound_init();
}

// Pictures are decoded into large blocks that live only until they are
// converted or drawn. Served apart from the heap, each goes back to the system
// when freed; from the heap, where the C library would put them once a large
// block has been freed, they would stay resident for the rest of the run.
void keep_big_blocks_apart() {
  constexpr int big_block_bytes = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, big_block_bytes);
}

}  // namespace

void show_startup_picture() {
  show_picture("tahtitaivas.jpg", 0, 0);
  fade_in(1.0f);
  // On a band of night of its own: the stars must not run through the letters.
  constexpr const char* entering = "Entering into Tarnveld - please wait ... ";
  fill_rect(8, 8, 10 + text_width(entering), 20, 0);
  draw_text(10, 10, entering, colour_white(), 0);
  flip_screen();
}

void reset_game_flags() {
  fade_old_messages = 0;
  redraw_needed = 1;
  screen_value = screen_plain;
  drawing_suspended = 0;
  messages_muted = 0;
  last_daily_day = 0;
  player_unseen = 0;
  vessel_mode = 0;
  precipitating = 0;
  precipitation_level = 0;
  cloud_cover = 50;
  wet_day = 0;
  sleeping = 0;
  night_safety = 0;
  pending_encounter = 0;
  catch_up_value = catch_up_after_entry;
  map_change_pending = 0;
  tick_flags.burnt_this_turn = 0;
  sneaking = 0;
  tick_flags.dwelling_flag = player_record.in_dwelling == 1 ? 1 : 0;
  running = 0;
  turn_spent = turn_free;
  show_arrival_picture = 0;
}

void start_up() {
  keep_big_blocks_apart();
  remove_matching_files("debug_*.txt");
  seed_random(0);
  std::remove("audio.txt");
  write_whole_file("audio.txt", "start\n", 6);
  start_sdl();
  load_topic_index();
  read_setup(0);
  init_graphics(setup_full_screen_mode);
  // Named on the screen as well, now that the font is there to show it.
  char why[400];
  if (!start_up_files_are_sound(why, sizeof why)) fatal_exit(why);
  load_sprites();
  end_on_damaged_start_up_files();
  render_profile_backgrounds();
  show_startup_picture();
  start_sound();
  intro();
}

void outer_loop() {
  while (game_state != game_leave) {
    character_stem[0] = '\0';
    sound_init();
    main_menu();
    if (game_state != game_leave) game_state = enter_world();
    reset_game_flags();
    if (game_state == game_running) {
      entering_world = 0;
      game_loop();
    }
    stop_music();
    before_screen_clear();
    character_stem[0] = '\0';
  }
}

int run_program() {
  start_up();
  outer_loop();
  show_outro();
}
