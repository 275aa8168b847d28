#include "core/keys.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include "core/end_signal.h"
#include "core/game_state.h"
#include "core/platform.h"
#include "core/text_utils.h"
#include "screen/draw.h"

namespace {

// What the last key or motion event left behind; replaced by the next one.
struct StoredInput {
  int modifiers = 0;
  int scan_code = 0;
  int character = 0;
  int click_flag = 0;
  int mouse_x = 0;
  int mouse_y = 0;
  int last_rel_x = 0;
  int last_rel_y = 0;
  int polled_symbol = 0;
  int idle_tick_ms = 0;       // 0: waits end only with an event
  int answered_in_a_row = 0;  // reads answered with Escape since the last wait
};
StoredInput stored;

constexpr int mod_numlock = KMOD_NUM;                                          // 0x1000
constexpr int mod_alt_meta = KMOD_LALT | KMOD_RALT | KMOD_LMETA | KMOD_RMETA;  // 0x0F00

void store_key(const SDL_keysym& key) {
  stored.modifiers = key.mod;
  stored.scan_code = key.scancode;
  stored.character = key.unicode;
}

void clear_stored_key() {
  stored.modifiers = 0;
  stored.scan_code = 0;
  stored.character = 0;
}

// Characters that decide the key whatever the symbol, so that these commands
// work on layouts where they sit on shifted keys.
struct CharRow {
  int character;
  int code;
};
constexpr CharRow character_keys[] = {
    {'\'', '\''}, {'*', '*'}, {'+', '+'}, {'=', '+'}, {',', ','},
    {'.', '.'},   {':', ':'}, {';', ';'}, {'?', '?'}, {'\\', '\\'},
};

// SDL key symbol -> game key code; the keypad types its digit instead while
// NumLock is on.
struct KeyRow {
  int symbol;
  int code;
  int numlock_code;
};
constexpr KeyRow symbol_keys[] = {
    {SDLK_BACKSPACE, 8, 8},
    {SDLK_RETURN, 13, 13},
    {SDLK_KP_ENTER, 13, 13},
    {SDLK_ESCAPE, 27, 27},
    {SDLK_SPACE, 32, 32},
    {SDLK_HASH, 35, 35},
    {SDLK_ASTERISK, 42, 42},
    {SDLK_KP_MULTIPLY, 42, 42},
    {SDLK_PLUS, 43, 43},
    {SDLK_EQUALS, 43, 43},
    {SDLK_KP_PLUS, 43, 43},
    {SDLK_COMMA, 44, 44},
    {SDLK_MINUS, 45, 45},
    {SDLK_KP_MINUS, 45, 45},
    {SDLK_PERIOD, 46, 46},
    {SDLK_COLON, 58, 58},
    {SDLK_QUESTION, 63, 63},
    {SDLK_BACKSLASH, 92, 92},
    {SDLK_KP_DIVIDE, '/', '/'},
    {SDLK_UP, key_up, key_up},
    {SDLK_DOWN, key_down, key_down},
    {SDLK_RIGHT, key_right, key_right},
    {SDLK_LEFT, key_left, key_left},
    {SDLK_HOME, key_home, key_home},
    {SDLK_END, key_end, key_end},
    {SDLK_PAGEUP, key_page_up, key_page_up},
    {SDLK_PAGEDOWN, key_page_down, key_page_down},
    {SDLK_F1, key_f1, key_f1},
    {SDLK_F2, key_f2, key_f2},
    {SDLK_F3, key_f3, key_f3},
    {SDLK_F4, key_f4, key_f4},
    {SDLK_F5, key_f5, key_f5},
    {SDLK_F6, key_f6, key_f6},
    {SDLK_INSERT, 0, 0},
    {SDLK_NUMLOCK, 0, 0},
    {SDLK_CAPSLOCK, 0, 0},
    {SDLK_KP0, 0, '0'},
    {SDLK_KP1, key_end, '1'},
    {SDLK_KP2, key_down, '2'},
    {SDLK_KP3, key_page_down, '3'},
    {SDLK_KP4, key_left, '4'},
    {SDLK_KP6, key_right, '6'},
    {SDLK_KP7, key_home, '7'},
    {SDLK_KP8, key_up, '8'},
    {SDLK_KP9, key_page_up, '9'},
    {SDLK_KP_PERIOD, SDLK_KP_PERIOD, '.'},
};

const CharRow* find_character_key(int character) {
  for (const CharRow& row : character_keys)
    if (row.character == character) return &row;
  return nullptr;
}

const KeyRow* find_symbol_key(int symbol) {
  for (const KeyRow& row : symbol_keys)
    if (row.symbol == symbol) return &row;
  return nullptr;
}

// A key without its own row: the typed character, Alt + letter as 2000 + index.
int translate_character(int character, int modifiers) {
  if (character <= 0 || character > 127) return 0;
  if (!(modifiers & mod_alt_meta)) return character;
  int upper = upper_ascii(static_cast<char>(character));
  if (upper >= 'A' && upper <= 'Z') return key_alt_a + (upper - 'A');
  return upper;
}

// A mouse motion that only repeats the previous relative motion is noise.
int take_motion(const SDL_MouseMotionEvent& motion) {
  if (motion.xrel == stored.last_rel_x && motion.yrel == stored.last_rel_y) return 0;
  stored.mouse_x = motion.x;
  stored.mouse_y = motion.y;
  stored.last_rel_x = motion.xrel;
  stored.last_rel_y = motion.yrel;
  clear_stored_key();
  return 1;
}

// How often a wait looks at the queue where there is no display connection to
// sleep on (the headless driver): as often as SDL's own wait does.
constexpr int queue_look_ms = 10;

// The X display's connection, or -1 where the video driver has none. Every
// event of the window comes through it, so a wait sleeps on it instead of
// looking at the queue again and again.
int display_connection() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWMInfo(&info) != 1) return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11 && info.info.x11.display != nullptr)
    return ConnectionNumber(info.info.x11.display);
#endif
  return -1;
}

// SDL makes a held key's repeats itself as it looks at the queue: while a key
// is down the wait looks as often as SDL's own wait does.
bool key_held() {
  int count = 0;
  const Uint8* keys = SDL_GetKeyState(&count);
  for (int k = 0; keys != nullptr && k < count; ++k)
    if (keys[k]) return true;
  return false;
}

// The longest sleep without a tick due: it only bounds how late a signal that
// came just before the sleep is seen.
constexpr int longest_sleep_ms = 500;

// Sleeps until the display has something to say, a signal comes or `ms` pass
// (-1: no tick due). SDL's look at the queue has just read all the connection
// held, so what comes now wakes the sleep. Without a connection, or with a key
// held, it sleeps a queue look at most.
void sleep_until_input(int ms) {
  if (ms < 0 || ms > longest_sleep_ms) ms = longest_sleep_ms;
  const int fd = display_connection();
  if (fd < 0 || key_held()) {
    wait_ms(ms > queue_look_ms ? queue_look_ms : ms);
    return;
  }
  pollfd connection{fd, POLLIN, 0};
  poll(&connection, 1, ms);
}

// The user event that stands for an end signal; plain user events are idle ticks.
constexpr int end_signal_code = 1;

bool end_signal_event(SDL_Event& event) {
  if (!take_end_signal()) return false;
  event = SDL_Event{};
  event.type = event.user.type = SDL_USEREVENT;
  event.user.code = end_signal_code;
  return true;
}

// SDL_WaitEvent's own loop, which also sees an end signal come and sleeps
// between its looks at the queue.
bool event_or_end_signal(SDL_Event& event) {
  for (;;) {
    SDL_PumpEvents();
    const int got = SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_ALLEVENTS);
    if (got == 1) return true;
    if (got < 0) return false;  // no event queue (no video): nothing will come
    if (end_signal_event(event)) return true;
    sleep_until_input(-1);
  }
}

// The next event, or an idle tick when none comes within the tick's interval
// (interval 0: no tick). No timer thread is involved: an idle game sleeps
// until the display wakes it or the tick is due.
bool event_or_idle_tick(SDL_Event& event) {
  const uint32_t start = ticks_ms();
  for (;;) {
    if (SDL_PollEvent(&event)) return true;
    if (end_signal_event(event)) return true;
    if (stored.idle_tick_ms <= 0) {
      sleep_until_input(-1);
      continue;
    }
    const uint32_t waited = ticks_ms() - start;
    if (waited >= static_cast<uint32_t>(stored.idle_tick_ms)) {
      event = SDL_Event{};
      event.type = event.user.type = SDL_USEREVENT;
      return true;
    }
    sleep_until_input(stored.idle_tick_ms - static_cast<int>(waited));
  }
}

// The next event: one already waiting, else the next to come. A test may
// script input at the moment the queue has run empty.
bool next_event(SDL_Event& event) {
  if (SDL_PollEvent(&event)) return true;
  input_queue_empty();
  if (stored.idle_tick_ms > 0 || display_connection() >= 0) return event_or_idle_tick(event);
  return event_or_end_signal(event);
}

}  // namespace

int wait_event() {
  stored.click_flag = 0;
  stored.answered_in_a_row = 0;
  SDL_Event event;
  while (next_event(event)) {
    switch (event.type) {
      case SDL_KEYDOWN:
        store_key(event.key.keysym);
        return event.key.keysym.sym;
      case SDL_MOUSEMOTION:
        if (take_motion(event.motion)) return key_mouse_moved;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        stored.click_flag = 1;
        clear_stored_key();
        return key_enter;
      case SDL_ACTIVEEVENT:
        // Alt held while switching windows must not stay held.
        if (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) SDL_SetModState(KMOD_NONE);
        break;
      case SDL_VIDEORESIZE:
        reset_video_mode(event.resize.w, event.resize.h);
        break;
      case SDL_QUIT:
        on_window_close();
        return key_mouse_moved;
      case SDL_USEREVENT:
        if (event.user.code != end_signal_code) return key_timer_tick;
        on_end_signal();
        return key_mouse_moved;
      default:
        break;
    }
  }
  return key_mouse_moved;  // the event queue failed: report nothing typed
}

int translate_key(int symbol) {
  if (stored.character >= 1 && stored.character <= 127) {
    if (const CharRow* row = find_character_key(stored.character)) return row->code;
  }
  if (const KeyRow* row = find_symbol_key(symbol)) {
    return (stored.modifiers & mod_numlock) ? row->numlock_code : row->code;
  }
  return translate_character(stored.character, stored.modifiers);
}

namespace {
// A signal noted while the game was busy counts from the next key read on;
// one that waits for a map change ends every wait inside it, as a close does.
bool close_pending() {
  take_end_signals();
  return quit_requested != 0 || end_signal_waiting != 0;
}
}  // namespace

int get_key() {
  if (close_pending()) {
    flip_screen();
    read_answered_unwaited(++stored.answered_in_a_row);
    return key_escape;
  }
  const int key = get_key_of_player();
  return quit_requested || end_signal_waiting ? key_escape : key;
}

int get_key_of_player() {
  flip_screen();
  SDL_EnableUNICODE(1);
  int symbol = wait_event();
  if (symbol == key_timer_tick) return key_timer_tick;
  if (symbol == key_mouse_moved) {
    drop_waiting_motion();
    return key_mouse_moved;
  }
  return translate_key(symbol);
}

void wait_any_key() {
  flip_screen();
  while (get_key() <= 0) {
  }
}

namespace {
// A closed window waiting in the queue, taken out of it; the keys stay.
bool take_waiting_close() {
  SDL_PumpEvents();
  SDL_Event event;
  return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_QUITMASK) == 1;
}
}  // namespace

void pause_ms(int ms) {
  for (int left = ms; left > 0; left -= queue_look_ms) {
    take_end_signals();
    if (take_waiting_close()) on_window_close();
    if (quit_requested || end_signal_waiting) return;
    wait_ms(left < queue_look_ms ? left : queue_look_ms);
  }
}

int poll_key() {
  stored.click_flag = 0;
  take_end_signals();
  if (!SDL_GetKeyState(nullptr)) return 0;
  SDL_Event event;
  if (!SDL_PollEvent(&event)) return 0;
  if (event.type == SDL_KEYDOWN) {
    store_key(event.key.keysym);
    stored.polled_symbol = event.key.keysym.sym;
    return 1;
  }
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    stored.click_flag = 1;
    stored.polled_symbol = 0;  // a click carries no key symbol
    return 1;
  }
  // A closed window must not be lost while a long activity polls.
  if (event.type == SDL_QUIT) on_window_close();
  return 0;
}

void reset_stored_input() { stored = {}; }

void set_idle_tick(int interval_ms) { stored.idle_tick_ms = interval_ms > 0 ? interval_ms : 0; }
int idle_tick_interval() { return stored.idle_tick_ms; }

int polled_key_sym() { return stored.polled_symbol; }
int mouse_clicked() { return stored.click_flag; }
int mouse_x() { return stored.mouse_x; }
int mouse_y() { return stored.mouse_y; }

// A moving mouse floods the queue; the keys typed meanwhile are the player's
// and stay.
void drop_waiting_motion() {
  SDL_Event events[64];
  while (SDL_PeepEvents(events, 64, SDL_GETEVENT, SDL_MOUSEMOTIONMASK) == 64) {
  }
}

void flush_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
  }
}

void drop_typed_ahead() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        // A closed window is the player's wish, not a stray key: it stands.
        on_window_close();
        return;
      case SDL_VIDEORESIZE:
        reset_video_mode(event.resize.w, event.resize.h);
        break;
      case SDL_ACTIVEEVENT:
        if (event.active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) SDL_SetModState(KMOD_NONE);
        break;
      default:
        break;
    }
  }
}
