// The table of sounds: the fixed sounds under their game names, then
// every file of "audio/" under its own name. Each is decoded when first played.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "core/file_utils.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "screen/audio.h"
#include "screen/mixer.h"

SoundSlot sound_table[sound_slot_count];
int sound_table_built = 0;

namespace {

struct FixedSound {
  const char* name;
  const char* file;
};

// Loaded in this order; a name given more than once stands for its variants.
constexpr FixedSound fixed_sounds[] = {
    {"kling", "kling.wav"},
    {"lake", "lake.ogg"},
    {"dog bark", "bark.wav"},
    {"howl", "wolf.wav"},
    {"howl", "wolf2.wav"},
    {"owl", "owl.wav"},
    {"owl", "owl2.wav"},
    {"swing", "swing.wav"},
    {"fire", "fire.wav"},
    {"snarl", "snarl.wav"},
    {"growl", "growl.wav"},
    {"growl", "growl2.wav"},
    {"growl", "growl3.wav"},
    {"roar", "roar.wav"},
    {"roar", "roar2.wav"},
    {"dig", "dig.ogg"},
    {"burp", "burp.wav"},
    {"treechop", "axework.ogg"},
    {"fall", "fall.wav"},
    {"guffaw", "guffaw1.wav"},
    {"guffaw", "guffaw2.wav"},
    {"bawl", "bawl.wav"},
    {"slits", "fleshwork.ogg"},
    {"snuffle", "snuffle.wav"},
    {"grunt", "grunt.wav"},
    {"grunt", "grunt2.wav"},
    {"grunt", "grunt3.wav"},
    {"whimper", "whimper.wav"},
    {"snort", "snort.wav"},
    {"snort", "snort2.wav"},
    {"varis", "bird_varis.wav"},
    {"varis", "bird_varis2.wav"},
    {"kapytikka", "bird_kapytikka.wav"},
    {"harakka", "bird_harakka.wav"},
    {"harakka", "bird_harakka2.wav"},
    {"keltasirkku", "bird_keltasirkku.wav"},
    {"leppalintu", "bird_leppalintu.wav"},
    {"leppalintu", "bird_leppalintu2.wav"},
    {"peippo", "bird_peippo.wav"},
    {"peippo", "bird_peippo2.wav"},
    {"satakieli", "bird_satakieli2.wav"},
    {"satakieli", "bird_satakieli2.wav"},
    {"splash", "splash.wav"},
    {"water", "watersound.wav"},
    {"harr", "harr.wav"},
    {"escape", "faderun.wav"},
    {"burp", "burp.wav"},
    {"walk", "walk.wav"},
    {"walkinside", "walkinside.wav"},
    {"run", "run.wav"},
    {"crawl", "crawl.wav"},
    {"thump", "thump.wav"},
    {"crack", "crack.wav"},
    {"wind", "breeze.ogg"},
    {"rain", "rain.ogg"},
    {"ambience", "ambience.ogg"},
    {"windfly", "windfly.ogg"},
    {"windfly", "windfly2.ogg"},
    {"death", "death.wav"},
    {"manaus", "ritual.ogg"},
    {"manaus", "ritual2.ogg"},
    {"manaus", "ritual3.ogg"},
};
static_assert(std::size(fixed_sounds) == 62);

constexpr int chunk_volume = 64;

int first_free_slot() {
  for (int i = 0; i < sound_slot_count; ++i)
    if (sound_table[i].name[0] == 0) return i;
  return -1;
}

// The chunk an earlier slot decoded from the same file, or nullptr. The fixed
// sounds' files are found again by the file lists: decoded once, they are kept
// in memory once.
void* chunk_decoded_from(const char* path) {
  for (const SoundSlot& slot : sound_table)
    if (slot.name[0] != 0 && slot.chunk != nullptr && std::strcmp(slot.path, path) == 0) return slot.chunk;
  return nullptr;
}

// Takes the slot for the file; false when the file is not a whole sound. A
// damaged one (there, but not whole in its format) is named on stderr too.
bool load_into_slot(int slot, const char* path) {
  if (const char* fault = sound_file_fault(path)) {
    if (file_exists(path)) std::fprintf(stderr, "Tarnveld: the game file %s is damaged (%s).\n", path, fault);
    return false;
  }
  sound_table[slot].chunk = nullptr;
  copy_text(sound_table[slot].path, sizeof sound_table[slot].path, path);
  return true;
}

void show_loaded(const char* name) {
  char text[sound_path_max];
  std::snprintf(text, sizeof text, "Loading audio: %s", name);
  show_status_line(text);
  loading_twinkle();
}

void show_load_failure(const char* path) {
  char text[sound_path_max + 20];
  std::snprintf(text, sizeof text, "FAILED TO LOAD: %s", path);
  show_status_line(text);
}

void load_matching_files(const char* pattern) {
  for (int r = own_firstfile(pattern); r == 0; r = own_nextfile()) {
    const char* name = glob_name();
    if (name != nullptr) load_sound_file(name);
  }
}

}  // namespace

// A fixed sound that fails is shown and skipped: a run without a terminal or
// a player at the keys must not stop on it, and its name simply has fewer variants.
void load_named_sound(const char* name, const char* file_name) {
  char path[sound_path_max];
  std::snprintf(path, sizeof path, "audio/%s", file_name);
  int slot = first_free_slot();
  if (slot < 0 || !load_into_slot(slot, path)) {
    show_load_failure(path);
    return;
  }
  copy_text(sound_table[slot].name, sizeof sound_table[slot].name, name);
  upper_in_place(sound_table[slot].name);
  show_loaded(name);
}

void load_sound_file(const char* file_name) {
  char path[sound_path_max];
  std::snprintf(path, sizeof path, "audio/%s", file_name);
  char cut[sound_name_max + 1];
  copy_text(cut, sizeof cut, file_name);
  if (char* dot = std::strchr(cut, '.')) *dot = 0;
  if (char* hyphen = std::strchr(cut, '-')) *hyphen = 0;
  int slot = first_free_slot();
  if (slot < 0) return;
  if (!load_into_slot(slot, path)) {
    show_load_failure(path);
    return;
  }
  copy_text(sound_table[slot].name, sizeof sound_table[slot].name, upper_copy(cut));
  show_loaded(cut);
}

void load_sound_table() {
  if (sound_table_built) return;
  for (SoundSlot& slot : sound_table) slot = SoundSlot{};
  for (const FixedSound& sound : fixed_sounds) load_named_sound(sound.name, sound.file);
  load_matching_files("audio/*.wav");
  load_matching_files("audio/*.ogg");
  sound_table_built = 1;
}

void* sound_chunk(SoundSlot& slot) {
  if (slot.chunk != nullptr) return slot.chunk;
  void* chunk = chunk_decoded_from(slot.path);
  if (chunk == nullptr) {
    chunk = mixer->load_chunk(slot.path);
    if (chunk == nullptr) {
      // Whole in its form but not decodable: the slot is given up as a file that
      // failed to load would have left it, and the other variants play.
      std::fprintf(stderr, "FAILED TO LOAD: %s\n", slot.path);
      slot = SoundSlot{};
      return nullptr;
    }
    mixer->chunk_volume(chunk, chunk_volume);
  }
  slot.chunk = chunk;
  return chunk;
}
