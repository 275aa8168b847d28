#include "fuzz_support.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>

#include "core/platform.h"
#include "core/random.h"
#include "gameflow/fatal_exit.h"
#include "screen/draw.h"
#include "screen/messages.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {

std::string temp_dir;
uint32_t fake_ticks = 0;

void record_wait(int ms) { fake_ticks += static_cast<uint32_t>(ms > 0 ? ms : 0); }
uint32_t recorded_ticks() { return fake_ticks; }

[[noreturn]] void throw_fatal(const char* message) { throw FatalExit{message ? message : ""}; }

// The scripted events not yet handed in. A list drops what was typed before
// it came up, so each is handed in only when the game waits with nothing left.
std::deque<SDL_Event> script;

// The game waits: the next scripted event comes. When none is left, the game
// would wait for a key that no script gives: the input ends there, as a
// refused file ends it, rather than on the fuzzer's time-out.
void next_scripted_event() {
  if (script.empty()) throw FatalExit{"the game waits for a key"};
  SDL_PushEvent(&script.front());
  script.pop_front();
}

void remove_temp_dir() {
  std::error_code ignored;
  if (!temp_dir.empty()) fs::remove_all(temp_dir, ignored);
}

void fail(const char* what) {
  std::fprintf(stderr, "fuzz set-up: %s\n", what);
  std::abort();
}

// The working directory goes under TARNVELD_FUZZ_TMP when it is set, else
// under /tmp. tools/run-fuzz points it into memory, where the flush of each
// saved file costs nothing (on a disk it took most of an input's time), and
// removes it at the end, so that a target that crashes, and so never removes
// its own directory, leaves nothing behind.
std::string make_temp_dir() {
  const char* asked = std::getenv("TARNVELD_FUZZ_TMP");
  std::string pattern = std::string(asked && asked[0] ? asked : "/tmp") + "/tarnveld-fuzz-XXXXXX";
  if (!mkdtemp(pattern.data())) fail("no temporary directory");
  return pattern;
}

void set_up_once() {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  temp_dir = make_temp_dir();
  std::atexit(remove_temp_dir);
  std::error_code error;
  fs::copy(TARNVELD_GAME_DIR, temp_dir, fs::copy_options::recursive, error);
  if (error) fail("the game directory could not be copied (build the game_assets target)");
  if (chdir(temp_dir.c_str()) != 0) fail("cannot enter the temporary directory");
  fatal_exit_handler = throw_fatal;
  set_wait_hook(record_wait);
  set_ticks_hook(recorded_ticks);
  set_input_queue_empty_hook(next_scripted_event);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) < 0) fail(SDL_GetError());
  init_graphics(0);
  SDL_EnableUNICODE(1);
  more_prompt_off = 1;
}

}  // namespace

void begin_input() {
  static bool ready = false;
  if (!ready) {
    set_up_once();
    ready = true;
  }
  if (chdir(temp_dir.c_str()) != 0) fail("cannot enter the temporary directory");
  seed_random(1);
  fake_ticks = 0;
  clear_events();
  flips_suppressed = 0;
  clear_screen();
}

const std::string& work_dir() { return temp_dir; }

void write_file(const std::string& path, const uint8_t* data, std::size_t size) {
  std::remove(path.c_str());
  fs::path parent = fs::path(path).parent_path();
  std::error_code ignored;
  if (!parent.empty()) fs::create_directories(parent, ignored);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) fail("cannot write an input file");
  if (size > 0 && std::fwrite(data, 1, size, file) != size) fail("cannot write an input file");
  std::fclose(file);
}

void write_file(const std::string& path, const std::string& bytes) {
  write_file(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// Read in one piece: the character's files run to megabytes.
std::string read_file(const std::string& path) {
  std::string bytes;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return bytes;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    long size = std::ftell(file);
    if (size > 0 && std::fseek(file, 0, SEEK_SET) == 0) {
      bytes.resize(static_cast<std::size_t>(size));
      bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    }
  }
  std::fclose(file);
  return bytes;
}

void restore_game_file(const std::string& name) {
  write_file(name, read_file(std::string(TARNVELD_GAME_DIR) + "/" + name));
}

void push_key(int sym, int unicode) {
  SDL_Event event = {};
  event.type = SDL_KEYDOWN;
  event.key.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.sym = static_cast<SDLKey>(sym);
  event.key.keysym.unicode = static_cast<Uint16>(unicode);
  script.push_back(event);
}

void push_click(int x, int y) {
  for (Uint8 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event event = {};
    event.type = event.button.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<Uint16>(x);
    event.button.y = static_cast<Uint16>(y);
    script.push_back(event);
  }
}

void clear_events() {
  script.clear();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
}

uint8_t Bytes::byte() {
  if (size == 0) return 0;
  uint8_t b = *data++;
  --size;
  return b;
}

uint32_t Bytes::u32() {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(byte()) << (8 * i);
  return v;
}

std::string Bytes::rest() {
  std::string s(reinterpret_cast<const char*>(data), size);
  data += size;
  size = 0;
  return s;
}

FilePatch read_patch(const uint8_t* data, std::size_t size, int file_count) {
  Bytes in{data, size};
  FilePatch patch;
  patch.file = in.byte() % file_count;
  patch.mode = in.byte() % 3;
  patch.offset = in.u32();
  patch.bytes = in.rest();
  return patch;
}

// The file is copied by the kernel to a new one and the patch written into
// the copy, which is then renamed over the file: a character file of
// megabytes never passes through the fuzzer's memory, and a file shared with
// a pristine copy by a hard link is never written through.
void apply_patch(const std::string& path, const FilePatch& patch) {
  if (patch.mode == 0) {
    write_file(path, patch.bytes);
    return;
  }
  struct stat st;
  off_t size = stat(path.c_str(), &st) == 0 ? st.st_size : 0;
  off_t at = static_cast<off_t>(patch.offset % (static_cast<uint64_t>(size) + 1));
  off_t keep = patch.mode == 2 ? at : size;
  std::string temp = path + ".patch";
  int from = open(path.c_str(), O_RDONLY);
  int to = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (to < 0) fail("cannot write an input file");
  for (off_t done = 0; from >= 0 && done < keep;) {
    ssize_t n = copy_file_range(from, nullptr, to, nullptr, static_cast<std::size_t>(keep - done), 0);
    if (n <= 0) fail("cannot copy a character file");
    done += n;
  }
  if (!patch.bytes.empty() &&
      pwrite(to, patch.bytes.data(), patch.bytes.size(), at) != static_cast<ssize_t>(patch.bytes.size())) {
    fail("cannot write an input file");
  }
  if (from >= 0) close(from);
  close(to);
  if (std::rename(temp.c_str(), path.c_str()) != 0) fail("cannot write an input file");
}

std::string patch_input(int file, int mode, uint32_t offset, const std::string& bytes) {
  std::string input;
  input += static_cast<char>(file);
  input += static_cast<char>(mode);
  for (int i = 0; i < 4; ++i) input += static_cast<char>((offset >> (8 * i)) & 0xFF);
  return input + bytes;
}

}  // namespace fuzz
