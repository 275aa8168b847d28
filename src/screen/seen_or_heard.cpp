// Events of creatures told as seen or as heard.
#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/text_utils.h"
#include "creatures/creatures.h"
#include "screen/audio.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/sky_and_date.h"
#include "screen/templates.h"
#include "world/vision.h"

// The last seen or heard text shown; reset_screen_play_state empties it.
char seen_or_heard_text[1024];

namespace {

constexpr int HEARING_RANGE = 20;

struct EventPlace {
  int x, y;
};

// With crdata_row, source is a crdata row, and a row out of range gives square (0, 0); otherwise
// it goes to creature_x and creature_y.
EventPlace event_place(int source, bool crdata_row) {
  if (crdata_row) {
    if (source < 0 || source >= kCrdataRows) return {0, 0};
    return {crdata[source].x, crdata[source].y};
  }
  return {creature_x(source), creature_y(source)};
}

}  // namespace

void show_seen_or_heard(int source, const char* seen, const char* heard) {
  if (messages_muted) return;
  if (source == -1) {
    show_message(seen);
    return;
  }
  const bool force_hear = strstr(heard, "FORCE_HEAR") != nullptr;
  const bool crdata_row = strstr(heard, "DATAPOS_TARGET") != nullptr;
  char heard_now[HEARD_TEXT_SIZE];
  // A marker word is no text to show: the last template's heard text is meant.
  copy_text(heard_now, sizeof heard_now, heard[0] && !force_hear && !crdata_row ? heard : heard_text);
  // Forced hearing with neither a given nor a template heard text shows nothing.
  if (force_hear && !heard_now[0]) return;
  message_context.creature = crdata_row ? 499 : source;
  EventPlace place = event_place(source, crdata_row);
  // A visible square shows the seen text unless hearing is forced; otherwise the heard text shows,
  // only within HEARING_RANGE unless forced, with its direction marked on the compass.
  if (is_visible(place.x, place.y) && !force_hear) {
    copy_text(seen_or_heard_text, sizeof seen_or_heard_text, seen);
  } else {
    if (!heard_now[0]) return;
    if (distance_to_player(place.x, place.y) > HEARING_RANGE && !force_hear) return;
    copy_text(seen_or_heard_text, sizeof seen_or_heard_text, heard_now);
    sound_direction_indicator(place.x, place.y);
  }
  // The event's square is the sound position only while its message shows.
  set_sound_position(place.x, place.y);
  show_message(seen_or_heard_text);
  set_sound_position(0, 0);
}
