// What every fuzz target shares: one temporary game directory per process with
// the game's data laid out in it, a headless screen, fixed chance, scripted keys,
// and fatal exits turned into exceptions so that a refused file ends only the
// input, never the fuzzer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// Thrown where the game would end the program with a message.
struct FatalExit {
  std::string message;
};

// Once per process: a fresh temporary directory holding a copy of the game
// directory becomes the working directory, SDL opens its dummy 800 x 600 screen
// and the graphics are set up as the game does. Each call after the first
// only resets what an input may have changed: the generator's seed, the event
// queue, the screen contents and the real-time waits (recorded, never slept).
void begin_input();

// The temporary directory made by the first begin_input.
const std::string& work_dir();

// Replaces a file whole with the bytes (a symlink or old file is removed first).
void write_file(const std::string& path, const uint8_t* data, std::size_t size);
void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);
// Copies a file of the pristine game directory over the working copy.
void restore_game_file(const std::string& name);

// Scripted keys as the player types them, handed to the game one at a time
// whenever it waits for input with none left.
void push_key(int sym, int unicode = 0);
void push_click(int x, int y);
void clear_events();

// A small reader over the fuzzer's bytes: each take returns 0 once they are used up.
struct Bytes {
  const uint8_t* data;
  std::size_t size;
  uint8_t byte();
  uint32_t u32();
  // The rest of the input.
  std::string rest();
};

// A change to one of several large fixture files, so that a few bytes of input
// reach deep into a file of megabytes. Layout of the input:
//   byte 0      which file (modulo the number of files)
//   byte 1      0: the rest replaces the file; 1: the rest is written over the
//               file at the offset; 2: the file is cut at the offset, then as 1
//   bytes 2..5  the offset, little-endian (modulo the file's size + 1)
//   the rest    the bytes
struct FilePatch {
  int file = 0;
  int mode = 0;
  uint32_t offset = 0;
  std::string bytes;
};
FilePatch read_patch(const uint8_t* data, std::size_t size, int file_count);
// Applies a patch to the file at path (which holds the pristine content).
void apply_patch(const std::string& path, const FilePatch& patch);
// The input that writes these bytes at the offset of a file: how seeds are made.
std::string patch_input(int file, int mode, uint32_t offset, const std::string& bytes);

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);
