/*
 * Fakes the sound mixer for tests: each MixerOps call becomes a line of text in calls, and the
 * answers the game gets are steered by channel_busy, music_is_playing, open_fails and
 * missing_files. A loaded chunk is an address inside chunk_storage whose offset is its index in
 * chunk_paths, so a later play or volume call can be traced back to its path. install must come
 * before use: it clears every record and setting, then puts the fake table in; uninstall puts the
 * game's own back.
 */
#include "recording_mixer.h"

#include <cstdio>

#include "screen/mixer.h"

namespace recording_mixer {

std::vector<std::string> calls;
bool channel_busy[8];
bool music_is_playing;
bool open_fails;
std::set<std::string> missing_files;
std::vector<std::string> decoded;

namespace {

// A loaded fake chunk remembers the path it came from.
std::vector<std::string> chunk_paths;
// Each loaded chunk takes one byte of chunk_storage, so at most this many loads succeed.
constexpr int max_chunks = 400;
char chunk_storage[max_chunks];
char music_storage;

void record(const char* format, int a, int b = 0, int c = 0) {
  char text[200];
  // Arguments the format does not use are ignored: record("halt %d", 3) gives "halt 3".
  std::snprintf(text, sizeof text, format, a, b, c);
  calls.push_back(text);
}

std::string path_of(void* chunk) {
  long i = static_cast<char*>(chunk) - chunk_storage;
  return i >= 0 && i < static_cast<long>(chunk_paths.size()) ? chunk_paths[i] : "?";
}

int open(int frequency, uint16_t format, int channels, int chunk_size) {
  char text[200];
  // The format reads in hex, for example 0x10 -> "0x10".
  std::snprintf(text, sizeof text, "open %d %#x %d %d", frequency, format, channels, chunk_size);
  calls.push_back(text);
  return open_fails ? -1 : 0;
}
void close() { calls.push_back("close"); }
void allocate(int count) { record("channels %d", count); }
void* load_chunk(const char* path) {
  // A missing path or a full store gives nullptr; a path loaded again still gets a new chunk of
  // its own.
  if (missing_files.count(path) || chunk_paths.size() >= max_chunks) return nullptr;
  chunk_paths.push_back(path);
  decoded.push_back(path);
  // The n-th successful load returns chunk_storage + n - 1, so the first chunk sits at offset 0.
  return chunk_storage + chunk_paths.size() - 1;
}
void chunk_volume(void* chunk, int volume) {
  long i = static_cast<char*>(chunk) - chunk_storage;
  // The volume is appended to the chunk's own decoded entry, as in "a.wav volume 64"; an address
  // from outside the store is ignored.
  if (i >= 0 && i < static_cast<long>(decoded.size())) decoded[i] += " volume " + std::to_string(volume);
}
// A channel outside 0 to 7 always reads as idle.
int playing(int channel) { return channel >= 0 && channel < 8 && channel_busy[channel]; }
void fade_out(int channel, int ms) { record("fade %d %d", channel, ms); }
void halt(int channel) { record("halt %d", channel); }
void volume(int channel, int v) { record("volume %d %d", channel, v); }
void position(int channel, int16_t angle, uint8_t distance) { record("position %d %d %d", channel, angle, distance); }
void play(int channel, void* chunk, int loops) {
  // A chunk not from load_chunk prints as "?", as in "play 2 ? 0".
  calls.push_back("play " + std::to_string(channel) + " " + path_of(chunk) + " " + std::to_string(loops));
}
void* load_music(const char* path) {
  calls.push_back(std::string("load music ") + path);
  // The load is recorded even when it fails; every successful load shares the one music_storage
  // address.
  return missing_files.count(path) ? nullptr : &music_storage;
}
void fade_in_music(void*, int loops, int ms) { record("music fade in %d %d", loops, ms); }
int music_playing() { return music_is_playing; }
void fade_out_music(int ms) { record("music fade out %d", ms); }
void free_music(void*) { calls.push_back("free music"); }

const MixerOps ops = {open,   close,    allocate, load_chunk, chunk_volume,  playing,       fade_out,       halt,
                      volume, position, play,     load_music, fade_in_music, music_playing, fade_out_music, free_music};

}  // namespace

void install() {
  calls.clear();
  chunk_paths.clear();
  decoded.clear();
  for (bool& busy : channel_busy) busy = false;
  music_is_playing = false;
  open_fails = false;
  missing_files.clear();
  set_mixer_ops(&ops);
}

void uninstall() { set_mixer_ops(nullptr); }

std::vector<std::string> calls_starting(const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& call : calls)
    if (call.rfind(prefix, 0) == 0) found.push_back(call);
  return found;
}

}  // namespace recording_mixer
