// The headless harness: temp working directories, scripted input, paced-wait
// recording and reading the screen back.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace harness {

// Runs the test inside a fresh temporary working directory, removed afterwards.
class TempWorkDir {
 public:
  TempWorkDir();
  ~TempWorkDir();
  TempWorkDir(const TempWorkDir&) = delete;
  TempWorkDir& operator=(const TempWorkDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string previous_;
};

// A file read whole (empty when missing), and its size (-1 when missing).
std::vector<uint8_t> file_bytes(const std::string& path);
long file_size(const std::string& path);
// Writes a fixture file whole; fails the test when it cannot.
void write_file(const std::string& path, const std::string& bytes);

// Path of a file in the laid-out game directory (data files and generated assets).
std::string game_file(const std::string& name);
// Copies a file (or directory) of the game directory into the working directory.
void copy_game_file(const std::string& name);

// Opens SDL headless with the 800 x 600 x 32 screen; closes it again afterwards.
class HeadlessScreen {
 public:
  HeadlessScreen();
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;
  SDL_Surface* surface() const;
};

// Scripted input: events go onto SDL's queue as the player's would.
void push_key(SDLKey sym, SDLMod mod = KMOD_NONE, uint16_t unicode = 0);
// One key press per character: letters, digits, space and punctuation.
void push_text(const char* text);
void push_click(int x, int y, uint8_t button = SDL_BUTTON_LEFT);
void push_window_close();
void clear_events();

// Keys that come only once the game waits for input with none left: one key
// each time, so each comes after everything queued before it has been handled
// (a window close drains the queue), however fast or busy the machine. A wait
// after the last of them ends the program with a message instead of hanging.
class KeysWhenIdle {
 public:
  KeysWhenIdle(std::initializer_list<SDLKey> keys);
  ~KeysWhenIdle();
  KeysWhenIdle(const KeysWhenIdle&) = delete;
  KeysWhenIdle& operator=(const KeysWhenIdle&) = delete;
};

// Records real-time waits instead of sleeping; a fake tick clock advances by them.
class RecordedWaits {
 public:
  RecordedWaits();
  ~RecordedWaits();
  RecordedWaits(const RecordedWaits&) = delete;
  RecordedWaits& operator=(const RecordedWaits&) = delete;
  long total_ms() const;
  int count() const;
};

// The screen surface read back: one pixel as 0xRRGGBB, and the whole as a BMP.
uint32_t pixel_rgb(int x, int y);
bool save_screen_bmp(const std::string& path);

}  // namespace harness
