#include "support/harness.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/keys.h"
#include "core/platform.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "support/fixture_character.h"
#include "wilderness/wilderness.h"

namespace fs = std::filesystem;

namespace harness {

namespace {
// Tests started by hand behave as under CTest: no window, no sound device.
const bool headless_env = [] {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();

long waited_ms = 0;
int wait_count = 0;
uint32_t fake_ticks = 0;

void record_wait(int ms) {
  waited_ms += ms;
  ++wait_count;
  fake_ticks += static_cast<uint32_t>(ms);
}
uint32_t recorded_ticks() { return fake_ticks; }

void push_event(SDL_Event& event) { ASSERT_EQ(SDL_PushEvent(&event), 0) << "SDL event queue full"; }

// The scripted events not yet handed to the game. A list drops whatever was
// typed before it came up, as it does for the player, so a script is handed
// in one read at a time, each when the game waits with nothing left to read.
// A read is one event, or events pushed to come in one read together, or a
// tick of the idle animation: nothing handed in, so that the wait ends on the
// clock as it does for a player who types nothing.
struct ScriptedEvent {
  SDL_Event event;
  bool with_next;  // handed in together with the event after it
  bool idle_tick = false;
};
std::deque<ScriptedEvent> script;

// Reads without a screen since the script was last dropped, and how many a
// test may make before its game counts as left waiting.
int reads_without_queue = 0;
constexpr int reads_without_queue_allowed = 1000;

void hand_in_next_event() {
  if (script.empty()) return script_ran_out();
  if (script.front().idle_tick) {
    script.pop_front();
    // A wait that does not animate would never see the tick come.
    if (idle_tick_interval() <= 0) fail_left_waiting();
    return;
  }
  bool more = true;
  bool closed = false;
  while (more && !script.empty() && !script.front().idle_tick) {
    ScriptedEvent next = script.front();
    script.pop_front();
    // What the player does after closing the window waits behind the close;
    // dropping it is the game's own job.
    closed = closed || next.event.type == SDL_QUIT;
    more = next.with_next || closed;
    push_event(next.event);
  }
}

// A test's own hook hands in its keys itself, at the moment the game waits:
// they go straight onto the queue. Otherwise the script holds them.
void script_event(SDL_Event& event, bool with_next = false) {
  const InputQueueEmptyHook hook = current_input_queue_empty_hook();
  if (hook != nullptr && hook != hand_in_next_event) {
    push_event(event);
    return;
  }
  set_input_queue_empty_hook(hand_in_next_event);
  script.push_back({event, with_next});
}

// Working directories in use, with the process that made each. A program that
// ends by exit() (the child of a death test) passes no destructor, so its own
// directories go at exit; a forked child leaves its parent's alone.
struct LiveDir {
  pid_t owner;
  std::string path;
};
std::vector<LiveDir> live_dirs;

void remove_own_live_dirs() {
  for (const LiveDir& dir : live_dirs) {
    std::error_code ignored;
    if (dir.owner == getpid()) fs::remove_all(dir.path, ignored);
  }
}
}  // namespace

TempWorkDir::TempWorkDir() {
  (void)headless_env;
  previous_ = fs::current_path().string();
  char pattern[] = "/tmp/tarnveld-test-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) throw std::runtime_error("mkdtemp failed");
  path_ = made;
  fs::current_path(path_);
  static const bool removed_at_exit = std::atexit(remove_own_live_dirs) == 0;
  (void)removed_at_exit;
  live_dirs.push_back({getpid(), path_});
}

TempWorkDir::~TempWorkDir() {
  std::error_code ignored;
  fs::current_path(previous_, ignored);
  fs::remove_all(path_, ignored);
  std::erase_if(live_dirs, [this](const LiveDir& dir) { return dir.path == path_; });
}

std::vector<uint8_t> file_bytes(const std::string& path) {
  // Read in one piece: tests compare whole directories of many megabytes.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::vector<uint8_t> bytes(static_cast<std::size_t>(in.tellg()));
  in.seekg(0);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

long file_size(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

void write_file(const std::string& path, const std::string& bytes) {
  // A test that writes a message or flora file expects its next look-up to see it.
  forget_message_templates();
  forget_flora_files();
  std::ofstream out(path, std::ios::binary);
  ASSERT_TRUE(out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) << "cannot write " << path;
}

std::string game_file(const std::string& name) { return std::string(TARNVELD_GAME_DIR) + "/" + name; }

void copy_game_file(const std::string& name) {
  fs::path target = fs::current_path() / name;
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  fs::copy(game_file(name), target, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  forget_message_templates();
  forget_flora_files();
}

bool write_enterable_fixture() {
  copy_game_file("truegfx");
  copy_game_file("linedist.arr");
  copy_game_file("messages/trv_uname_flora.txt");
  return write_fixture_directory();
}

HeadlessScreen::HeadlessScreen() {
  (void)headless_env;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) < 0) throw std::runtime_error(SDL_GetError());
  if (!SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE)) throw std::runtime_error(SDL_GetError());
  // The drawing code draws on the game's own screen pointer.
  screen_surface = SDL_GetVideoSurface();
  SDL_EnableUNICODE(1);
  clear_events();
  // Nobody answers a more-prompt in a test unless the test scripts the key and
  // turns the prompt back on; otherwise a burst of messages would wait for ever.
  more_prompt_off = 1;
}

HeadlessScreen::~HeadlessScreen() {
  // SDL closes: whatever the test set up on this screen is gone with it.
  screen_surface = nullptr;
  graphics_initialised = 0;
  SDL_Quit();
}

SDL_Surface* HeadlessScreen::surface() const { return SDL_GetVideoSurface(); }

void push_key(SDLKey sym, SDLMod mod, uint16_t unicode) {
  SDL_Event down = key_event(sym, mod, unicode);
  script_event(down);
  SDL_Event up = key_event(sym, mod, unicode, false);
  script_event(up);
}

void push_text(const char* text) {
  for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c) {
    bool upper = *c >= 'A' && *c <= 'Z';
    SDLKey sym = static_cast<SDLKey>(upper ? *c - 'A' + 'a' : *c);
    push_key(sym, upper ? KMOD_LSHIFT : KMOD_NONE, *c);
  }
}

void push_click(int x, int y, uint8_t button) {
  SDL_Event event = {};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = button;
  event.button.state = SDL_PRESSED;
  event.button.x = static_cast<Uint16>(x);
  event.button.y = static_cast<Uint16>(y);
  script_event(event);
  SDL_Event up = event;
  up.type = up.button.type = SDL_MOUSEBUTTONUP;
  up.button.state = SDL_RELEASED;
  script_event(up);
}

void push_in_one_read(std::initializer_list<SDL_Event> events) {
  std::size_t left = events.size();
  for (SDL_Event event : events) script_event(event, --left > 0);
}

SDL_Event key_event(SDLKey sym, SDLMod mod, uint16_t unicode, bool down) {
  SDL_Event event = {};
  event.type = event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  event.key.keysym.unicode = down ? unicode : 0;
  return event;
}

SDL_Event motion_event(int x, int y, int xrel, int yrel) {
  SDL_Event event = {};
  event.type = event.motion.type = SDL_MOUSEMOTION;
  event.motion.x = static_cast<Uint16>(x);
  event.motion.y = static_cast<Uint16>(y);
  event.motion.xrel = static_cast<Sint16>(xrel);
  event.motion.yrel = static_cast<Sint16>(yrel);
  return event;
}

SDL_Event idle_tick_event() {
  SDL_Event event = {};
  event.type = event.user.type = SDL_USEREVENT;
  return event;
}

void push_window_close() {
  SDL_Event event = {};
  event.type = SDL_QUIT;
  script_event(event);
}

void let_idle_tick() {
  // The script hands it in even under KeysWhenIdle, which reads the script first.
  if (current_input_queue_empty_hook() == nullptr) set_input_queue_empty_hook(hand_in_next_event);
  script.push_back({SDL_Event{}, false, true});
}

void forget_script() {
  script.clear();
  reads_without_queue = 0;
}

void clear_events() {
  forget_script();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
}

int presses_unread() {
  const auto press = [](const SDL_Event& e) { return e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONDOWN; };
  int count = 0;
  for (const ScriptedEvent& e : script) count += press(e.event);
  SDL_Event waiting[128];
  const int n = SDL_PeepEvents(waiting, 128, SDL_PEEKEVENT, SDL_ALLEVENTS);
  for (int i = 0; i < n; ++i) count += press(waiting[i]);
  return count;
}

void close_window_ahead() {
  SDL_Event event = {};
  event.type = SDL_QUIT;
  push_event(event);
}

void type_ahead(SDLKey sym, uint16_t unicode) {
  SDL_Event event = key_event(sym, KMOD_NONE, unicode);
  push_event(event);
}

namespace {
std::vector<SDLKey> idle_keys;
std::size_t next_idle_key = 0;

void push_key_when_idle() {
  // What the test scripted before comes first.
  if (!script.empty()) {
    hand_in_next_event();
    return;
  }
  if (next_idle_key < idle_keys.size()) {
    SDLKey key = idle_keys[next_idle_key++];
    push_key(key, KMOD_NONE, key < 128 ? static_cast<uint16_t>(key) : 0);
    return;
  }
  script_ran_out();
}
}  // namespace

KeysWhenIdle::KeysWhenIdle(std::initializer_list<SDLKey> keys) {
  idle_keys.assign(keys);
  next_idle_key = 0;
  set_input_queue_empty_hook(push_key_when_idle);
}

KeysWhenIdle::~KeysWhenIdle() {
  set_input_queue_empty_hook(nullptr);
  idle_keys.clear();
}

void script_ran_out() {
  // A wait while the idle animation runs ends on the clock, but only into the
  // same wait again: a tick the test did not script (let_idle_tick) leaves
  // the game waiting all the same.
  // Without a screen there is no queue to wait on: the read returns at once
  // with nothing, which a single read may take for an answer; a game that
  // asks on and on is waiting all the same.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && ++reads_without_queue < reads_without_queue_allowed) return;
  fail_left_waiting();
}

void guard_answered_reads(int in_a_row) {
  // Each dialog open ends on one Escape: no game closes this many in a row.
  constexpr int answered_reads_allowed = 100;
  if (in_a_row < answered_reads_allowed) return;
  ADD_FAILURE() << "The game reads Escape again and again without waiting for a key, at " << waiting_prompt() << ".";
  throw GameLeftWaiting();
}

void fail_left_waiting() {
  ADD_FAILURE() << "The game waits for a key that the test never gives, at " << waiting_prompt() << ".";
  throw GameLeftWaiting();
}

RecordedWaits::RecordedWaits() {
  waited_ms = 0;
  wait_count = 0;
  fake_ticks = 0;
  set_wait_hook(record_wait);
  set_ticks_hook(recorded_ticks);
}

RecordedWaits::~RecordedWaits() {
  set_wait_hook(nullptr);
  set_ticks_hook(nullptr);
}

long RecordedWaits::total_ms() const { return waited_ms; }
int RecordedWaits::count() const { return wait_count; }

uint32_t pixel_rgb(int x, int y) {
  SDL_Surface* s = SDL_GetVideoSurface();
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return 0xFFFFFFFFu;
  SDL_LockSurface(s);
  const uint8_t* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
  Uint32 raw = reinterpret_cast<const Uint32*>(row)[x];
  SDL_UnlockSurface(s);
  Uint8 r, g, b;
  SDL_GetRGB(raw, s->format, &r, &g, &b);
  return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
}

bool save_screen_bmp(const std::string& path) {
  SDL_Surface* s = SDL_GetVideoSurface();
  return s && SDL_SaveBMP(s, path.c_str()) == 0;
}

namespace {
bool glyph_matches(int code, int x, int y, uint32_t background) {
  const uint8_t* glyph = font_glyphs + code * glyph_bytes;
  for (int row = 0; row < glyph_height; ++row)
    for (int column = 0; column < glyph_width; ++column)
      if ((glyph[row * glyph_width + column] == 1) != (get_pixel(x + column, y + row) != background)) return false;
  return true;
}

char glyph_at(int x, int y, uint32_t background) {
  if (glyph_matches(' ', x, y, background)) return ' ';
  for (int code = 33; code < 256; ++code)
    if (glyph_matches(code, x, y, background)) return static_cast<char>(code);
  return '~';
}

// The message window's text area and its lines, 11 pixels apart up from the bottom one.
constexpr int message_left = 502, message_right = 793, message_top = 400, message_bottom_line = 513;
}  // namespace

std::string text_on_screen(int x, int y, int cells, int background_x, int background_y) {
  const uint32_t background = get_pixel(background_x, background_y);
  std::string text;
  for (int cell = 0; cell < cells; ++cell) text += glyph_at(x + cell * glyph_width, y, background);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::vector<std::string> message_window_lines() {
  std::vector<std::string> lines;
  const int cells = (message_right - message_left) / glyph_width;
  for (int y = message_bottom_line; y >= message_top; y -= 11)
    lines.insert(lines.begin(), text_on_screen(message_left, y, cells, message_left - 1, message_top));
  return lines;
}

bool message_window_shows(const std::string& text) {
  std::string wanted = text;
  for (char& c : wanted) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A message wraps between words; the lines read as one text.
  std::string all;
  for (const std::string& line : message_window_lines()) all += line + " ";
  for (char& c : all) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return all.find(wanted) != std::string::npos;
}

SDL_Surface* screen_copy() {
  SDL_Surface* s = SDL_GetVideoSurface();
  return s ? SDL_ConvertSurface(s, s->format, SDL_SWSURFACE) : nullptr;
}

bool same_on_screen(SDL_Surface* before, int x, int y, int w, int h) {
  SDL_Surface* s = SDL_GetVideoSurface();
  if (!s || !before) return false;
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column)
      if (get_surface_pixel(column, row, before) != get_surface_pixel(column, row, s)) return false;
  return true;
}

std::string row_name(const std::string& words) {
  std::string name;
  bool word_start = true;
  for (char c : words) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '\'') continue;  // "character's" stays one word
    if (std::isalnum(u)) {
      name += word_start ? static_cast<char>(std::toupper(u)) : c;
      word_start = false;
    } else {
      word_start = true;
    }
  }
  return name;
}

}  // namespace harness
