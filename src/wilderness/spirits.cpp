// The spirits of forest and water: the player's two balances with them, the acts
// they take note of, the rituals that make amends or ask leave beforehand, and
// the night encounter in which the player senses their mood.
#include "wilderness/spirits.h"

#include <iterator>

#include "core/player_record.h"
#include "screen/messages.h"
#include "screen/snapshots.h"
#include "wilderness/ritual_codes.h"
#include "wilderness/wilderness.h"

uint8_t spirits_greeted = 0;

namespace {

// The state byte of an act slot: 1..4 passed acts, 5 the offence (shown as the
// jump to 10), 6..9 counting on, 200..205 acts under a permission.
constexpr int offence_mark = 5;
constexpr int offence_jump = 10;
constexpr int counting_after_offence = 6;
constexpr int permission_granted = 200;
constexpr int permission_used_up = 205;
constexpr int state_slot_count = sizeof player_record.spirit_act_states;
// The plain appeasement counts every kind from 0 to 9 once.
constexpr int appeased_kinds = 10;
constexpr const char* saved_screen_name = "spirits";

// The general sacrifice answers the first pending act; the one-shot flag of the
// origin-of-fire ritual shares these bytes and is no act.
int first_pending_act() {
  for (int slot = 0; slot < state_slot_count; ++slot) {
    if (slot == ritual_origin_of_fire) continue;
    const int s = player_record.spirit_act_states[slot];
    if (s >= 1 && s < permission_granted) return slot;
  }
  return -1;
}

}  // namespace

void reset_spirits_state() {
  spirits_greeted = 0;
  night_safety = 0;
}

void add_spirit_balance(int kind, int amount) {
  if (kind == 0 || kind == 1) player_record.forest_balance += amount;
  if (kind == 0 || kind == 2) player_record.water_balance += amount;
}

void spirit_act(int kind, int slot) {
  int r = 0;
  if (slot <= 0 || slot >= state_slot_count) {
    r = -1;
  } else {
    int s = player_record.spirit_act_states[slot];
    if (s < permission_granted) {
      ++s;
      if (s == offence_mark) s = offence_jump;
      if (s == offence_jump) {
        r = -1;
        s = counting_after_offence;
      }
    } else if (s < permission_used_up) {
      ++s;
    } else {
      r = 1;
      s = 0;
    }
    player_record.spirit_act_states[slot] = static_cast<uint8_t>(s);
  }
  add_spirit_balance(kind, r);
  ++player_record.spirit_acts;
}

int appease_spirits(int kind, int ritual) {
  bool prepared = false;
  bool meaningful = false;
  int r = 0;
  uint8_t* states = player_record.spirit_act_states;
  if (ritual == ritual_greet_the_guardian) {
    if (spirits_greeted) return 0;
    show_message(":You feel more comfortable.");
    spirits_greeted = 1;
    prepared = true;
  }
  if (ritual == ritual_permission_to_sleep || ritual == ritual_permission_to_fell) prepared = true;
  if (ritual == ritual_general_sacrifice) {
    const int slot = first_pending_act();
    if (slot >= 0) {
      states[ritual_general_sacrifice] = offence_mark;
      states[slot] = 0;
    }
  }
  if (ritual == 0) {
    r = 1;
    meaningful = true;
  } else if (ritual > 0 && ritual < state_slot_count) {
    const int s = states[ritual];
    if (prepared) {
      if (s < permission_granted) {
        states[ritual] = permission_granted;
        meaningful = true;
      }
    } else if (s >= 1 && s < permission_granted) {
      meaningful = true;
      if (s >= offence_mark) {
        states[ritual] = 0;
        r = 1;
      }
    }
  }
  if (kind == 0) {
    for (int k = 0; k < appeased_kinds; ++k) add_spirit_balance(k, r);
  } else {
    add_spirit_balance(kind, r);
  }
  if (meaningful) ++player_record.spirit_acts;
  return meaningful || prepared ? 1 : 0;
}

namespace {

// clang-format off
struct MoodRow {
  int up_to;  // the highest level of the row
  const char* good;
  const char* bad;
};
constexpr MoodRow mood_rows[] = {
    {5,  "!You feel pleasant.",              "!You feel a bit scary."},
    {10, "!You feel comfortable.",           "!The forest looks frightening."},
    {15, "!You feel comfortable and safe.",  "!You feel very scared and frightened."},
    {0,  "!You feel unity with the world.",  "!The noctural forest around you looks extremely hostile."},
};
// clang-format on

const MoodRow& mood_row(int level) {
  for (const MoodRow& row : mood_rows)
    if (row.up_to != 0 && level <= row.up_to) return row;
  return mood_rows[std::size(mood_rows) - 1];
}

int known_ritual_count() {
  int n = 0;
  for (uint8_t code : player_record.known_rituals)
    if (code != ritual_none) ++n;
  return n;
}

}  // namespace

void show_good_spirit_mood(int level) { show_message(mood_row(level).good); }
void show_bad_spirit_mood(int level) { show_message(mood_row(level).bad); }

void spirit_event() {
  const int b = player_record.forest_balance;
  if (b >= 0) {
    show_good_spirit_mood(b);
  } else {
    show_bad_spirit_mood(-b);
  }
  player_record.spirit_acts = 0;
  more_pause();
  if (known_ritual_count() <= player_record.day_counter / 6) {
    push_named_screen(saved_screen_name);
    rituals_screen(rituals_screen_learn);
    Palauta_Ruutu(saved_screen_name);
  }
}
