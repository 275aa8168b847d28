// The ambient loops: channel 5 follows the loop the weather wants, channel 7 a
// second loop when one is named.
#include <cstring>

#include "core/text_utils.h"
#include "screen/audio.h"
#include "screen/mixer.h"

// The loop last started on channel 5 and its volume; keep_ambient_channel restarts the loop only
// when these differ from the wanted name and volume.
char ambient_loop_name[ambient_name_max + 1] = "";
int ambient_volume = 30;
char ambient_playing_name[sound_name_max + 1] = "anything";
int ambient_playing_volume = 0;
char second_loop_name[sound_name_max + 1] = "";
int second_loop_volume = 100;

namespace {
constexpr int ambient_fade_ms = 500;

// play_sound reads next_sound_channel to pick where the sound goes, so setting it first puts the
// loop on the given channel instead of a free effect channel.
void play_looping_on(int channel, const char* name) {
  next_sound_channel = channel;
  play_sound(name, -1);
  next_sound_channel = -1;
}

// A channel found silent counts as changed, so a faded or stopped loop is started again. A changed
// name or volume fades the old loop over 500 ms, records the new pair, then plays the wanted loop
// on channel 5 until stopped.
void keep_ambient_channel() {
  if (!mixer->channel_playing(ambient_channel)) mark_ambient_changed();
  if (std::strcmp(ambient_loop_name, ambient_playing_name) == 0 && ambient_volume == ambient_playing_volume) return;
  mixer->fade_out_channel(ambient_channel, ambient_fade_ms);
  copy_text(ambient_playing_name, sizeof ambient_playing_name, ambient_loop_name);
  ambient_playing_volume = ambient_volume;
  mixer->channel_volume(ambient_channel, ambient_volume);
  play_looping_on(ambient_channel, ambient_loop_name);
}

// While a second loop is named, each call sets its volume and plays it looping on channel 7; with
// no name, a loop still sounding there is faded out.
void keep_second_loop() {
  if (second_loop_name[0]) {
    mixer->channel_volume(second_loop_channel, second_loop_volume);
    play_looping_on(second_loop_channel, second_loop_name);
  } else if (mixer->channel_playing(second_loop_channel)) {
    mixer->fade_out_channel(second_loop_channel, ambient_fade_ms);
  }
}
}  // namespace

// Null counts as empty. An empty name then differs from the playing name "different", so the next
// update fades channel 5 and plays the empty name, which plays nothing.
void set_ambient_loop(const char* name) {
  copy_text(ambient_loop_name, sizeof ambient_loop_name, name != nullptr ? name : "");
  if (ambient_loop_name[0] == 0) mark_ambient_changed();
}

// Any wanted name but "different" now fails the comparison in keep_ambient_channel.
void mark_ambient_changed() { copy_text(ambient_playing_name, sizeof ambient_playing_name, "different"); }

void update_ambience() {
  if (!sound_on || !ambient_on) return;
  keep_ambient_channel();
  keep_second_loop();
}

void fade_ambient_channel() {
  if (sound_on) mixer->fade_out_channel(ambient_channel, ambient_fade_ms);
}
