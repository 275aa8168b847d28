// Sound effects, ambient loops, movement sounds and music through SDL_mixer.
// Sounds are named once in a table of 200 slots and decoded when first played;
// several slots may share a name, and the name then stands for a few variants
// chosen at random. Names are compared in upper case.
//
// Mixer channels: 0-3 effects, 4 unused, 5 the ambient loop, 6 movement
// sounds, 7 a second loop.
#pragma once
#include <cstdint>

constexpr int sound_slot_count = 200;
constexpr int sound_name_max = 99;
constexpr int sound_path_max = 300;
constexpr int mixer_channel_count = 8;
constexpr int ambient_channel = 5;
constexpr int movement_channel = 6;
constexpr int second_loop_channel = 7;

// Setup switches (0 = off); the setup file sets them.
extern int sound_on;
extern int music_on;
extern int ambient_on;
extern int movement_sounds_on;
// The mixer is open; the sound table has been filled.
extern int audio_open;
// Whether this run has told the player that no audio device opened.
extern int audio_failure_told;
extern int sound_table_built;

// Where the next effect is heard: a channel (-1 a free effect channel), a
// distance 0..255 (0 at the listener) and an angle in degrees (0 ahead).
// play_sound puts them back to -1, 0 and 0.
extern int next_sound_channel;
extern int next_sound_distance;
extern int next_sound_angle;

// The wanted ambient loops, written by the weather on every pass of the game loop.
constexpr int ambient_name_max = 127;
extern char ambient_loop_name[ambient_name_max + 1];
extern int ambient_volume;
extern char ambient_playing_name[sound_name_max + 1];
extern int ambient_playing_volume;
extern char second_loop_name[sound_name_max + 1];
extern int second_loop_volume;

// Music.
constexpr int music_name_max = 47;
extern int music_started;
extern char music_name[music_name_max + 1];

// One slot of the sound table; an empty name marks a free slot. The sound is
// decoded the first time it plays: few of them sound in one run, and decoded
// they hold many times their files' size.
struct SoundSlot {
  char name[sound_name_max + 1];
  void* chunk;                // the mixer's decoded sound; null until first played
  char path[sound_path_max];  // the file it comes from; slots of one file share its chunk
};
extern SoundSlot sound_table[sound_slot_count];

// --- Opening and loading ---------------------------------------------------------

// Opens the mixer at 22,050 Hz, 16-bit stereo, 8 channels. Without an audio
// device the game goes on silent (sound_on 0).
void open_audio();
// Keeps SDL's reason for starting without a sound driver, for the message of
// open_audio when the mixer then cannot be opened.
void remember_audio_start_failure(const char* reason);
// Reads the setup, opens the mixer if it is still closed and fills the sound
// table once.
void sound_init();
void load_sound_table();
// Gives "audio/<file>" the first free slot under the name.
void load_named_sound(const char* name, const char* file_name);
// Gives "audio/<file>" a slot under the file name cut at its first "." and "-".
void load_sound_file(const char* file_name);
// The slot's sound, decoded on first use (once for all slots of its file); null
// when the file cannot be decoded, and the slot is then free again.
void* sound_chunk(SoundSlot& slot);
// Why a sound file cannot be played: missing, or not whole in its format
// (checked without decoding); nullptr for a whole sound.
const char* sound_file_fault(const char* path);
// Closes the mixer when sound is on; the fatal stop calls it.
void close_audio();

// The loading screen's status line, and a twinkle after each loaded sound.
void show_status_line(const char* text);
void loading_twinkle();

// --- Effects ---------------------------------------------------------------------------

// Plays a sound by name; loops 0 once, -1 until stopped. Nothing happens for
// an empty name, an unknown name or while sound is off.
void play_sound(const char* name, int loops);
// Places the next effect at map square (x, y) as heard from the player;
// x 0 centres it at full volume.
void set_sound_position(int x, int y);
// A footstep on channel 6, unless the last one still sounds.
void play_movement_sound(const char* name);
// Stops the effect channels 0..3 at once.
void halt_effect_channels();
void fade_all_channels();

// --- Ambient loops ---------------------------------------------------------------------

void set_ambient_loop(const char* name);
// The next update_ambience starts the wanted loop again.
void mark_ambient_changed();
// Keeps channels 5 and 7 in step with the wanted loops; once per pass.
void update_ambience();
// Falling asleep fades the loop; the next update finds it silent and restarts it.
void fade_ambient_channel();

// --- Music -------------------------------------------------------------------------------

// Fades in "audio/<file>" unless a piece was started and not stopped since.
void play_music(const char* file_name, int loops);
void stop_music();
void play_intro_music();
