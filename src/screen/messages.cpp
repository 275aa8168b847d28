// The message window: kinds and colours, capitalising, repeat dropping, fading
// of old text, word-wrapping, the more-prompt and the sound of a message.
#include "screen/messages.h"

#include <cstdio>
#include <cstring>

#include "core/game_state.h"
#include "core/keys.h"
#include "core/platform.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "gameflow/gameflow.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/logs.h"
#include "screen/notes.h"
#include "screen/outward.h"
#include "screen/snapshots.h"
#include "screen/window.h"
#include "screen/words.h"

namespace {

// What the window remembers between messages; {} as at start.
struct MessageWindowMemory {
  // Starts out as a text that no message equals.
  char last_message[MESSAGE_BUFFER_SIZE] = "\x7f(no message yet)\x7f";
  // The next more-prompt offers F1 for this topic.
  int info_topic_pending = 0;
  char info_topic[52] = "";
};
// reset_message_window puts this back to its initial values, including the last_message text that
// no message equals.
MessageWindowMemory memory;
// The word being gathered by draw_message_text and drawn by flush_word. draw_message_line empties
// it before each message.
char message_word[MESSAGE_BUFFER_SIZE];

// Window geometry; corners inclusive.
constexpr int AREA_LEFT = 502, AREA_TOP = 400, AREA_RIGHT = 793, AREA_BOTTOM = 523;
// After a scroll, new_message_line blanks the rows from here down to AREA_BOTTOM; that strip is
// the bottom line.
constexpr int BOTTOM_STRIP_TOP = 512;
constexpr int PEN_START_Y = 513;
// Two pixels inside AREA_RIGHT; a word whose right edge would pass this starts a new line.
constexpr int WRAP_LIMIT = 791;
constexpr int LABEL_X = 496, LABEL_Y = 525;
// The value wait_for_more sets in message_line_count so that count_message_line shows the prompt
// at once, with the "continue" label.
constexpr uint8_t FORCED_PAUSE = 100;

struct MessageKind {
  char first;
  uint8_t r, g, b;
};
// Only the first character of a message is looked up here. The colour comes from its row, and the
// character itself is dropped, except '<', which is also drawn. Any other first character leaves
// the text black.
constexpr MessageKind message_kinds[] = {
    {'!', 168, 0, 0},     {'#', 20, 50, 112}, {'&', 102, 51, 51},   {'+', 171, 87, 0},   {':', 60, 90, 152},
    {'<', 176, 196, 222}, {'=', 0, 128, 0},   {'>', 255, 255, 255}, {'?', 20, 120, 112}, {'_', 87, 87, 87},
};
// A condition text that ends in "!" is drawn in the brighter red.
constexpr MessageKind urgent_condition = {'&', 204, 51, 51};

const MessageKind* kind_of(char first) {
  for (const auto& kind : message_kinds) {
    if (kind.first == first) return &kind;
  }
  return nullptr;
}

// Fills the buffer from the caller's text or from the coded note it names.
void take_text(const char* text) {
  message_buffer[0] = '\0';
  // "*" with a section character shows a note; note_text writes message_buffer directly. A lone
  // "*" is shown as text. Otherwise snprintf keeps at most 1020 characters.
  if (text[0] == '*' && text[1]) {
    note_text(text[1], text[2]);
  } else {
    snprintf(message_buffer, MESSAGE_TEXT_MAX + 1, "%s", text);
  }
}

// A leading "{name}" names the sound; the text before and with it goes.
void take_sound_name(char* sound, size_t size) {
  sound[0] = '\0';
  const char* open = strchr(message_buffer, '{');
  const char* close = open ? strchr(open + 1, '}') : nullptr;
  // With no '{', no '}' after it, or an empty "{}", the text stays as it is and the sound name
  // stays empty. Example: "Hi {meow}there" gives the sound "meow" and the text "there".
  if (!close || close == open + 1) return;
  snprintf(sound, size, "%.*s", static_cast<int>(close - open - 1), open + 1);
  memmove(message_buffer, close + 1, strlen(close + 1) + 1);
}

// Upper-cases the first letter of the text and of every sentence. A stop
// inside a word ("kulttuuri.dat") ends no sentence.
void capitalise() {
  message_buffer[0] = upper_letter(message_buffer[0]);
  bool raise = true;
  for (char* p = message_buffer; *p; ++p) {
    if (raise) {
      *p = upper_letter(*p);
      // Raising carries on across kind characters, punctuation, digits and blanks, so in "#  the"
      // the 't' becomes 'T'. It stops after the first character not in this list.
      raise = strchr("#!+?:&,=_()1234567890 ", *p) != nullptr;
    } else if (strchr(".!:?", *p) && (p[1] == ' ' || p[1] == '\0')) {
      raise = true;
    }
  }
}

// Greys the old text in five bands, darker towards the top.
void fade_old_text() {
  uint32_t background = message_background();
  for (int y = AREA_TOP; y <= AREA_BOTTOM - 1; ++y) {
    // The palette index rises by one every 25 rows. y 400 gives 129, y 424 gives 130, and y 522
    // gives 133. Every pixel that differs from the background is recoloured, not only text.
    uint32_t faded = palette_colour(129 + (y - AREA_TOP + 1) / 25);
    for (int x = AREA_LEFT; x <= AREA_RIGHT - 1; ++x) {
      if (get_pixel(x, y) != background) put_pixel(x, y, faded);
    }
  }
}

// Draws the word at the pen, on a new line when it would pass the wrap limit.
void flush_word(uint32_t colour) {
  if (!message_word[0]) return;
  int width = text_width(message_word);
  // The line is counted before scrolling, so a due more-prompt appears while the full old lines
  // are still in view. A word wider than the whole line is still drawn past the limit.
  if (message_pen[0] + width > WRAP_LIMIT) {
    count_message_line(colour, 1, 0, 0);
    new_message_line();
  }
  draw_text(message_pen[0], message_pen[1], message_word, colour, 0);
  message_pen[0] += width;
  message_word[0] = '\0';
}

uint32_t kind_colour(const MessageKind& kind) {
  // This is reached only from the first character of a non-empty buffer, so strlen - 1 is never
  // below zero.
  const MessageKind& shown =
      kind.first == '&' && message_buffer[strlen(message_buffer) - 1] == '!' ? urgent_condition : kind;
  return map_rgb(shown.r, shown.g, shown.b);
}

void draw_message_text() {
  uint32_t colour = map_rgb(0, 0, 0);
  size_t length = strlen(message_buffer);
  size_t word_length = 0;
  for (size_t i = 0; i < length; ++i) {
    char c = message_buffer[i];
    // A second blank gives way to the character after it.
    if (i >= 2 && c == ' ' && message_buffer[i - 1] == ' ') {
      // Example: in "a  b" the second blank at i 2 gives way to 'b', so one blank is drawn. If the
      // doubled blank is last, drawing stops. The check only begins at i 2.
      if (++i >= length) break;
      c = message_buffer[i];
    }
    if (i == 0) {
      if (const MessageKind* kind = kind_of(c)) {
        colour = kind_colour(*kind);
        if (c != '<') continue;
      }
    }
    // '@' is never drawn; show_message uses it to mark texts for character_log.
    if (c == '@') continue;
    message_word[word_length++] = c;
    message_word[word_length] = '\0';
    // A word ends at a blank and keeps that blank, so its width includes the space.
    if (c == ' ') {
      flush_word(colour);
      word_length = 0;
    }
  }
  flush_word(colour);
  message_end[0] = message_pen[0];
  message_end[1] = message_pen[1];
}

struct SoundCue {
  const char* keywords;  // upper-case alternatives, each ended by "*"
  const char* sound;
};
// In table order, the first row whose keywords match gives the sound. The checks in sound_cue_for
// may then replace it.
constexpr SoundCue sound_cues[] = {
    {"MEOW*", "meow"},
    {"BIRD SING*", "bird1"},
    {"GRUNT*", "grunt"},
    {"HEAR A BARK*DOG BARK*BARKING*", "dog bark"},
    {"BLEAT*", "sheep"},
    {"SWAMP*", "splash"},
    {"MANAGED TO MAKE A FIRE*FIRE FLAM*", "fire"},
    {"DROPS IT*DROPS DOWN*", "drop"},
    {"CLANG*YOU BLOCK*IT BLOCKS*", "block"},
    {"FATAL WOUND*WORLD TURNS*", "death"},
    {"GROWL*", "growl"},
    {"ROAR*", "roar"},
    {"SWEAR*", "swear"},
    {"MEAN LAUGH*LAUGHS*LAUGHTER*", "meanlaug"},
    {"ARMOR ABSORBS*STAYS UNHURT*", "thump"},
    {"SNAP*", "crack"},
    {"WHIMPER*", "whimper"},
    {"HOWL*", "howl"},
    {"SPOILED*FOUL*", "spoil"},
    {"SNORT*", "snort"},
    {"YELP*", "yelp"},
    {"BAWL*", "bawl"},
    {"SQUEAK*", "squeak"},
    {"SNUFFLE*SNUFFLING*", "snuffle"},
    {"MANAGES TO ESCAPE*ESCAPING AWAY*DANCE*", "escape"},
    {"GUFFAW*", "guffaw"},
};
constexpr const char* forest_sounds[] = {"varis",       "kapytikka", "harakka",  "leppalintu",
                                         "keltasirkku", "peippo",    "satakieli"};
constexpr const char* nature_sounds[] = {"windfly", "kapytikka", "harakka", "varis", "windfly", "windfly"};
constexpr const char* night_sounds[] = {"howl", "owl"};

template <size_t N>
const char* random_pick(const char* const (&names)[N]) {
  return names[random_below(static_cast<int>(N))];
}

}  // namespace

const char* sound_cue_for(const char* text) {
  char upper[512];
  copy_text(upper, sizeof upper, upper_copy(text));
  const char* name = nullptr;
  for (const auto& cue : sound_cues) {
    if (contains_any_of(cue.keywords, upper)) {
      name = cue.sound;
      break;
    }
  }
  // Each match below overrides the name, so the last one wins. Example: "A ROAR AND A HOWL" gets
  // "roar" from the table, then "ROAR", then "howl". "CRY" also matches inside longer words.
  // "CHEER" must be the whole text. The random picks can differ from call to call.
  auto has = [&upper](const char* word) { return strstr(upper, word) != nullptr; };
  if (has("CRAVING FOR WATER!")) name = "HITPLR5";
  if (has("MANAUS") || has("MAGIC")) name = "MANAUS";
  if (has("CRY")) name = "HITPLR4";
  if (has("ROAR")) name = "ROAR";
  if (has("HOWL")) name = "howl";
  if (has("FOREST LIVING")) name = random_pick(forest_sounds);
  if (has("NATURE LIVING")) name = random_pick(nature_sounds);
  if (strcmp(upper, "CHEER") == 0) name = "harr";
  if (has("NIGHT LIVING")) name = random_pick(night_sounds);
  return name;
}

// The colour is read from the screen just left of the text area, so the window frame must already
// be drawn there.
uint32_t message_background() { return get_pixel(AREA_LEFT - 1, AREA_TOP); }

void new_message_line() {
  scroll_region_up(AREA_LEFT, AREA_TOP, AREA_RIGHT, AREA_BOTTOM);
  fill_rect(AREA_LEFT, BOTTOM_STRIP_TOP, AREA_RIGHT, AREA_BOTTOM, message_background());
  message_pen[0] = AREA_LEFT;
  message_pen[1] = PEN_START_Y;
}

void clear_message_window() {
  draw_window(497, 395, 301, 130, "", 2);
  fill_rect(AREA_LEFT, AREA_TOP, AREA_RIGHT, AREA_BOTTOM, message_background());
  message_line_count = 0;
  keep_message_window_drawn();
}

void keep_message_window_drawn() {
  keep_message_window(SDL_Rect{497, 395, 301, 130},
                      SDL_Rect{AREA_LEFT, AREA_TOP, AREA_RIGHT - AREA_LEFT + 1, AREA_BOTTOM - AREA_TOP + 1});
}

// The cursor is saved before the early returns so it can be restored after the prompt's drawing.
// Muted leaves the count as it is. Up to 10 calls only count; the next call, or any call finding
// 100, shows the prompt and resets the count to 0. A non-zero x takes (x, y) for the label; x 0
// ignores y.
void count_message_line(uint32_t colour, int save_first, int x, int y) {
  const int cursor_x = text_cursor_x();
  const int cursor_y = text_cursor_y();
  if (messages_muted) return;
  if (more_prompt_off || end_signal_waiting) {
    message_line_count = 0;
    return;
  }
  const int label_x = x != 0 ? x : LABEL_X;
  const int label_y = x != 0 ? y : LABEL_Y;
  if (message_line_count < lines_before_more_prompt) {
    ++message_line_count;
    return;
  }
  // With no window open there is nobody to answer the prompt; waiting would hang.
  if (!live_screen_surface()) {
    message_line_count = 0;
    return;
  }
  // The words of this message drawn so far must come back with the screen.
  keep_message_window_drawn();
  // Snapshot 1 holds the screen without the label; redraw_from_snapshot_1 below puts it back,
  // which removes the label.
  if (save_first) save_screen_1();
  const int topic_pending = memory.info_topic_pending;
  if (topic_pending) {
    info_hint_bar(memory.info_topic, "There is more to learn about this topic.", 0);
    draw_keycap_label(label_x, label_y, "[SPACE] to continue / [F1] for info ");
  } else if (message_line_count == FORCED_PAUSE) {
    draw_keycap_label(label_x, label_y, "       Press [SPACE] to continue    ");
  } else {
    draw_keycap_label(label_x, label_y, "       Press [SPACE] for more       ");
  }
  message_line_count = 0;
  int key = 0;
  // A closed window ends the wait as Space would, so the command can finish.
  while (key != key_space && key != key_f1 && !quit_requested && !end_signal_waiting) key = get_key();
  redraw_from_snapshot_1(1);
  if (topic_pending) {
    if (key == key_f1) open_attached_topic();
    memory.info_topic_pending = 0;
  }
  // The caller's colour, text background and cursor come back, so the drawing the prompt
  // interrupted goes on where it was.
  set_draw_colour(colour);
  set_text_background(0);
  set_text_cursor(cursor_x, cursor_y);
}

void more_pause() {
  if (messages_muted) return;
  outward->pause_for_more(1, 0, 0);
}

void more_pause_at(int x, int y) {
  if (messages_muted) return;
  outward->pause_for_more(0, x, y);
}

void wait_for_more(int save_first, int x, int y) {
  // 100 gets past the under-10 test. The count is zeroed again afterwards because a muted call
  // returns without touching it.
  message_line_count = FORCED_PAUSE;
  count_message_line(get_draw_colour(), save_first, x, y);
  message_line_count = 0;
}

void attach_info_topic(const char* topic) {
  memory.info_topic_pending = 1;
  copy_text(memory.info_topic, sizeof memory.info_topic, topic);
}

void open_attached_topic() {
  open_info_browser(memory.info_topic);
  memory.info_topic_pending = 0;
}

void forget_last_message() { memory.last_message[0] = '\0'; }

void message_sound_cues(const char* text) {
  if (!sound_on) return;
  const char* name = sound_cue_for(text);
  if (!name) return;
  char upper[512];
  copy_text(upper, sizeof upper, upper_copy(name));
  // Names are upper-cased before playing. "HITCR" first plays "smash", waits 200 ms, and then
  // plays itself.
  if (strcmp(upper, "HITCR") == 0) {
    play_sound("smash", 0);
    wait_ms(200);
  }
  play_sound(upper, 0);
}

void show_message(const char* text) {
  if (!text || !text[0] || messages_muted) return;
  take_text(text);
  char sound[MESSAGE_BUFFER_SIZE];
  take_sound_name(sound, sizeof sound);
  if (!no_caps) capitalise();
  no_caps = 0;
  // The repeat test compares the text after the note lookup, sound removal and capitalising.
  // last_message changes only when the text is shown.
  if (strcmp(message_buffer, memory.last_message) == 0 && !repeat_messages) return;
  copy_text(memory.last_message, sizeof memory.last_message, message_buffer);
  // character_log is called only for texts holding '@'; every other text counts as logged. The
  // failure is reported after the screen is flipped.
  const bool logged = !strchr(message_buffer, '@') || character_log(message_buffer);
  outward->show_line(message_buffer);
  // A "{name}" sound replaces the keyword cues.
  if (sound[0]) {
    play_sound(sound, 0);
  } else {
    message_sound_cues(message_buffer);
  }
  flip_screen();
  if (!logged) report_log_failure();
}

void draw_message_line(const char* text) {
  // The text may be message_buffer itself, which is then not copied onto itself.
  if (text != message_buffer) copy_text(message_buffer, sizeof message_buffer, text);
  if (fade_old_messages) {
    fade_old_text();
    fade_old_messages = 0;
  }
  message_word[0] = '\0';
  // The count comes first, because it may prompt and save the screen, then the scroll, then the
  // drawing on the freed bottom line.
  count_message_line(get_draw_colour(), 1, 0, 0);
  new_message_line();
  set_text_background(0);
  draw_message_text();
  keep_message_window_drawn();
}

void show_message3(const char* a, const char* b, const char* c) {
  // snprintf cuts the joined text to the buffer; show_message then keeps at most 1020 characters.
  snprintf(joined_message, sizeof joined_message, "%s%s%s", a, b, c);
  show_message(joined_message);
}

void show_message_nocaps(const char* text) {
  char copy[MESSAGE_BUFFER_SIZE];
  // The text goes through a local copy, so passing joined_message itself does not copy a buffer
  // onto itself.
  copy_text(copy, sizeof copy, text);
  copy_text(joined_message, sizeof joined_message, copy);
  no_caps = 1;
  show_message(joined_message);
  // show_message returns before clearing no_caps when muted or empty, so it is cleared here as
  // well.
  no_caps = 0;
}

void reset_message_window() {
  memory = {};
  message_buffer[0] = '\0';
  joined_message[0] = '\0';
  message_pen[0] = message_pen[1] = 0;
  message_end[0] = message_end[1] = 0;
  message_line_count = 0;
  no_caps = 0;
  messages_muted = 0;
  fade_old_messages = 0;
  repeat_messages = 0;
  more_prompt_off = 0;
}
