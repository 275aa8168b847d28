// The few SDL_mixer calls the audio makes, behind one table of functions, so
// tests can put a recording mixer in its place and read what would have played.
#pragma once
#include <cstdint>

struct MixerOps {
  // 0 on success.
  int (*open)(int frequency, uint16_t format, int channels, int chunk_size);
  void (*close)();
  void (*allocate_channels)(int count);
  // A loaded sound, or null when the file cannot be read.
  void* (*load_chunk)(const char* path);
  void (*chunk_volume)(void* chunk, int volume);
  int (*channel_playing)(int channel);
  // Channel -1: every channel.
  void (*fade_out_channel)(int channel, int ms);
  void (*halt_channel)(int channel);
  void (*channel_volume)(int channel, int volume);
  void (*set_position)(int channel, int16_t angle, uint8_t distance);
  void (*play_channel)(int channel, void* chunk, int loops);
  void* (*load_music)(const char* path);
  void (*fade_in_music)(void* music, int loops, int ms);
  int (*music_playing)();
  void (*fade_out_music)(int ms);
  void (*free_music)(void* music);
};

// SDL_mixer's own calls.
extern const MixerOps sdl_mixer_ops;
// The calls in use; sdl_mixer_ops unless a test set others.
extern const MixerOps* mixer;
// nullptr puts SDL_mixer back.
void set_mixer_ops(const MixerOps* ops);
