// Music: one piece at a time, faded in; screens change the piece by stopping
// the one that runs and starting the next.
#include <cstdio>

#include "core/file_utils.h"
#include "core/text_utils.h"
#include "screen/audio.h"
#include "screen/mixer.h"

int music_started = 0;
char music_name[music_name_max + 1] = "";

namespace {
constexpr int music_fade_in_ms = 750;
constexpr int music_fade_out_ms = 100;
constexpr int music_path_max = 300;

void* loaded_music = nullptr;
}  // namespace

// A piece that cannot be loaded leaves silence and no message on the screen;
// one that is there but not whole is named on stderr and not played.
void play_music(const char* file_name, int loops) {
  if (music_started || !sound_on || !music_on || file_name == nullptr) return;
  char path[music_path_max];
  std::snprintf(path, sizeof path, "audio//%s", file_name);
  if (const char* fault = sound_file_fault(path); fault != nullptr && file_exists(path)) {
    std::fprintf(stderr, "Tarnveld: the game file audio/%s is damaged (%s).\n", file_name, fault);
    return;
  }
  void* music = mixer->load_music(path);
  if (music == nullptr) return;
  mixer->fade_in_music(music, loops, music_fade_in_ms);
  loaded_music = music;
  music_started = 1;
  copy_text(music_name, sizeof music_name, file_name);
}

// A piece that already ended by itself is freed as well, so no stop leaves
// its music behind.
void stop_music() {
  if (!sound_on) return;
  fade_all_channels();
  if (loaded_music != nullptr) {
    if (mixer->music_playing()) mixer->fade_out_music(music_fade_out_ms);
    mixer->free_music(loaded_music);
    loaded_music = nullptr;
  }
  fade_ambient_channel();
  set_ambient_loop("");
  music_name[0] = 0;
  music_started = 0;
}

void play_intro_music() {
  if (!sound_on) return;
  show_status_line("Loading intro ...");
  play_music("intro.ogg", 1);
}
