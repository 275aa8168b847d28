// Playing effects by name: the variant, the channel and the place in the stereo field.
#include <cstdlib>
#include <cstring>

#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "screen/audio.h"
#include "screen/mixer.h"
#include "screen/outward.h"
#include "screen/sky_and_date.h"

// One-shot settings for the next play_sound_on_mixer call, which reads them and then resets them;
// a channel of -1 means a free effect channel is picked.
int next_sound_channel = -1;
int next_sound_distance = 0;
int next_sound_angle = 0;

namespace {

constexpr int effect_channel_last = 3;
constexpr int replace_fade_ms = 500;
constexpr int redirect_fade_ms = 100;
constexpr int all_fade_ms = 500;
constexpr int nearest_distance = 40;
constexpr int farthest_distance = 250;
constexpr int movement_volume = 30;

// The v-th slot of that name in table order, or null.
SoundSlot* variant_of(const char* key) {
  // Counts the slots with that name, skipping free slots with empty names, then returns a random
  // match. For example, three "GROWL" slots give random_below(3), and the second loop returns the
  // match at that index.
  int count = 0;
  for (const SoundSlot& slot : sound_table)
    if (slot.name[0] && std::strcmp(slot.name, key) == 0) ++count;
  if (count == 0) return nullptr;
  int wanted = count > 1 ? random_below(count) : 0;
  for (SoundSlot& slot : sound_table) {
    if (!slot.name[0] || std::strcmp(slot.name, key) != 0) continue;
    if (wanted-- == 0) return &slot;
  }
  return nullptr;
}

// The highest free effect channel; with all four busy the oldest-numbered one
// gives way.
int free_effect_channel() {
  // Searches channels 3 down to 0. When all four are busy, channel 0 fades out over 500 ms and is
  // reused at once.
  for (int channel = effect_channel_last; channel >= 0; --channel)
    if (!mixer->channel_playing(channel)) return channel;
  mixer->fade_out_channel(0, replace_fade_ms);
  return 0;
}

int chosen_channel() {
  if (next_sound_channel == -1) return free_effect_channel();
  int channel = next_sound_channel;
  // A chosen channel other than ambient or movement gets a 100 ms fade, so the new sound replaces
  // the old one.
  if (channel != ambient_channel && channel != movement_channel) mixer->fade_out_channel(channel, redirect_fade_ms);
  return channel;
}

}  // namespace

void play_sound(const char* name, int loops) {
  if (name == nullptr || name[0] == 0) return;
  outward->play_sound(name, loops);
}

void play_sound_on_mixer(const char* name, int loops) {
  if (name == nullptr || name[0] == 0 || !sound_on) return;
  char key[sound_name_max + 1];
  // Table names are stored in upper case, so the lookup key is upper-cased too.
  copy_text(key, sizeof key, upper_copy(name));
  SoundSlot* slot = variant_of(key);
  if (slot == nullptr) return;
  void* chunk = sound_chunk(*slot);
  if (chunk == nullptr) return;
  int channel = chosen_channel();
  // The original name is searched for "death". All channels are faded, including the one just
  // chosen, before the new sound starts.
  if (std::strstr(name, "death") != nullptr) fade_all_channels();
  mixer->set_position(channel, static_cast<int16_t>(next_sound_angle),
                      static_cast<uint8_t>(next_sound_distance & 0xFF));
  mixer->play_channel(channel, chunk, loops);
  next_sound_distance = 0;
  next_sound_angle = 0;
  next_sound_channel = -1;
}

void set_sound_position(int x, int y) {
  // For example, a difference of 10 in x and 5 in y gives 2*(30+15) = 90. A difference of 1 and 0
  // gives 6, which is raised to 40.
  int distance = 2 * (3 * std::abs(x - player_x) + 3 * std::abs(y - player_y));
  if (distance > farthest_distance) distance = farthest_distance;
  if (distance < nearest_distance) distance = nearest_distance;
  int angle = relative_bearing(x, y);
  // Sounds without a place come with x 0: centred and at full volume.
  if (x == 0) distance = angle = 0;
  next_sound_distance = distance;
  next_sound_angle = angle;
}

void play_movement_sound(const char* name) {
  if (sound_on && movement_sounds_on && !mixer->channel_playing(movement_channel)) {
    mixer->set_position(movement_channel, 0, 0);
    mixer->channel_volume(movement_channel, movement_volume);
    next_sound_channel = movement_channel;
    play_sound(name, 0);
  }
  // Reset even when no movement sound started, so a later sound does not land on the movement
  // channel.
  next_sound_channel = -1;
}

void halt_effect_channels() {
  if (!sound_on) return;
  for (int channel = 0; channel <= effect_channel_last; ++channel) mixer->halt_channel(channel);
}

void fade_all_channels() {
  if (sound_on) mixer->fade_out_channel(-1, all_fade_ms);
}
