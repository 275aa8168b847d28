// SDL_mixer 1.2 behind the mixer table. Only the game thread calls these; the
// mixer mixes on its own audio thread and shares no data with the game.
#include "screen/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// This returns Mix_OpenAudio's result, 0 on success.
int sdl_open(int frequency, uint16_t format, int channels, int chunk_size) {
  return Mix_OpenAudio(frequency, format, channels, chunk_size);
}
void sdl_close() { Mix_CloseAudio(); }
void sdl_allocate_channels(int count) { Mix_AllocateChannels(count); }

void* sdl_load_chunk(const char* path) {
  // A file that cannot be opened gives null before SDL_mixer is asked. The 1 passed below lets
  // Mix_LoadWAV_RW close the stream itself.
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  if (file == nullptr) return nullptr;
  return Mix_LoadWAV_RW(file, 1);
}
void sdl_chunk_volume(void* chunk, int volume) { Mix_VolumeChunk(static_cast<Mix_Chunk*>(chunk), volume); }
int sdl_channel_playing(int channel) { return Mix_Playing(channel); }
void sdl_fade_out_channel(int channel, int ms) { Mix_FadeOutChannel(channel, ms); }
void sdl_halt_channel(int channel) { Mix_HaltChannel(channel); }
void sdl_channel_volume(int channel, int volume) { Mix_Volume(channel, volume); }
void sdl_set_position(int channel, int16_t angle, uint8_t distance) { Mix_SetPosition(channel, angle, distance); }
void sdl_play_channel(int channel, void* chunk, int loops) {
  // A limit of -1 plays with no time limit; loops is passed as given.
  Mix_PlayChannelTimed(channel, static_cast<Mix_Chunk*>(chunk), loops, -1);
}
void* sdl_load_music(const char* path) { return Mix_LoadMUS(path); }
void sdl_fade_in_music(void* music, int loops, int ms) { Mix_FadeInMusic(static_cast<Mix_Music*>(music), loops, ms); }
int sdl_music_playing() { return Mix_PlayingMusic(); }
void sdl_fade_out_music(int ms) { Mix_FadeOutMusic(ms); }
// Freeing waits until a fade-out has finished.
void sdl_free_music(void* music) { Mix_FreeMusic(static_cast<Mix_Music*>(music)); }

}  // namespace

// The initialisers are positional, so their order must match the order of MixerOps's fields.
const MixerOps sdl_mixer_ops = {
    sdl_open,           sdl_close,           sdl_allocate_channels, sdl_load_chunk,
    sdl_chunk_volume,   sdl_channel_playing, sdl_fade_out_channel,  sdl_halt_channel,
    sdl_channel_volume, sdl_set_position,    sdl_play_channel,      sdl_load_music,
    sdl_fade_in_music,  sdl_music_playing,   sdl_fade_out_music,    sdl_free_music,
};

const MixerOps* mixer = &sdl_mixer_ops;

// Null puts SDL_mixer back, so mixer is never left null.
void set_mixer_ops(const MixerOps* ops) { mixer = ops != nullptr ? ops : &sdl_mixer_ops; }
