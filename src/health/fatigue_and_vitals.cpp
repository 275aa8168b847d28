// The pace a body works at, and the words and messages that tell the player
// how tired, hungry and thirsty he is; the turn makes an exhausted player
// collapse or fall asleep and ends one who dies of thirst.
#include <cmath>
#include <cstdio>

#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "screen/logs.h"
#include "screen/messages.h"

namespace {

// One band of the exhaustion scale; fatigue_word walks the bands in order and takes the first
// whose bound the exhaustion is under, so the bands must stay in ascending order.
struct FatigueBand {
  int below;  // exhaustion under this
  const char* word;
  const char* phrase;
};
// clang-format off
constexpr FatigueBand fatigue_bands[] = {
    {500,  "Vigorous",      "You are"},
    {1000, "Lively",        "You feel"},
    {1300, "A bit tired",   "You feel"},
    {1600, "Tired",         "You are getting"},
    {1800, "Weary",         "You feel"},
    {2000, "Exhausted",     "You are sleepy and"},
};
// clang-format on
constexpr FatigueBand ready_to_drop = {0, "Ready to drop", "You are very sleepy and"};

// A word chosen when a value passes the figure; every row that passes overwrites the one before,
// so the last passing row wins.
struct WordAbove {
  int above;
  const char* word;
};
// clang-format off
constexpr WordAbove hunger_words[] = {
    {80,  "a bit hungry"},
    {120, "getting hungry"},
    {160, "hungry"},
    {200, "very hungry"},
    {225, "hungry as a bear"},
};
// Only for the hungriest: energy below the figure.
constexpr WordAbove starving_words[] = {
    {1000, "famished"},
    {700,  "desperately hungry"},
    {200,  "starving"},
};
// Each thirst word carries its own closing punctuation, because the thirst message adds none.
constexpr WordAbove thirst_words[] = {
    {700,  "a bit thirsty."},
    {1500, "thirsty."},
    {2300, "very thirsty."},
    {2700, "craving for water!"},
    {3500, "in serious need of water!"},
    {5000, "dying of thirst!"},
};
// clang-format on
constexpr int hungriest = 225;
// A hunger value above this ends the message with "!" instead of ".".
constexpr int exclaimed_hunger = 200;

constexpr int tired_above = 1000;
constexpr int must_sleep_above = 1800;
// Above this a standing player drops to lying, and each hour he may fall asleep.
constexpr int drops_above = 2000;
// Above this sleep is forced every hour.
constexpr int sleeps_above = 2500;
// Above this a thirsty player who is not already lying falls down.
constexpr int too_weak_to_stand_thirst = 4000;
constexpr int deadly_thirst = 6000;

// Any other number, the player's -1 included, is not a creature row.
bool is_creature_row(int who) { return who >= 0 && who < kLiveCreatureRows; }

}  // namespace

// -1 sets the player's pace, a live creature row sets that creature's, and any other number is
// ignored; the pace keeps only its low 8 bits, so 300 is stored as 44.
void set_pace(int who, int pace) {
  if (who == -1) {
    player_record.pace = static_cast<uint8_t>(pace);
  } else if (is_creature_row(who)) {
    creature_table[who].pace = static_cast<uint8_t>(pace);
  }
}

// An exhaustion of 1500 fails the bands under 500, 1000 and 1300 and stops at 1600, giving "Tired"
// or "You are getting"; 2000 or more passes no band and gets ready_to_drop. Any phrase other than
// 1 gives the word.
const char* fatigue_word(int exhaustion, int phrase) {
  FatigueBand band = ready_to_drop;
  for (const FatigueBand& b : fatigue_bands) {
    if (exhaustion < b.below) {
      band = b;
      break;
    }
  }
  return phrase == 1 ? band.phrase : band.word;
}

// Energy below 500 counts as 500, and the multiplier is capped at 1.5, so a low energy store makes
// hunger rise up to half again faster. With stomach 155 and energy 800, 1600/800 = 2.0 is capped
// to 1.5, giving 100 × 1.5 = 150. With energy 3200 the multiplier is 0.5, giving 50.
int hunger_value(int who) {
  if (who != -1) return 255;
  const PlayerRecord& p = player_record;
  const int store = p.energy > 500 ? p.energy : 500;
  float m = 1600.0f / static_cast<float>(store);
  if (m > 1.5f) m = 1.5f;
  const int h = static_cast<int>(std::ceil(static_cast<float>(255 - p.stomach) * m));
  return h < 255 ? h : 255;
}

// A hunger of 170 passes 80, 120 and 160, so it reads "hungry". Above 225 the energy decides
// instead: energy 150 is under all three figures and ends on "starving", while energy 1500 keeps
// "hungry as a bear".
const char* hunger_word(int hunger) {
  const char* word = "";
  for (const WordAbove& w : hunger_words) {
    if (hunger > w.above) word = w.word;
  }
  if (hunger <= hungriest) return word;
  for (const WordAbove& w : starving_words) {
    if (player_record.energy < w.above) word = w.word;
  }
  return word;
}

// A thirst of 2500 passes 700, 1500 and 2300, so it reads "very thirsty.".
const char* thirst_word(int thirst) {
  const char* word = "";
  for (const WordAbove& w : thirst_words) {
    if (thirst > w.above) word = w.word;
  }
  return word;
}

void hourly_vitals() {
  PlayerRecord& p = player_record;
  char line[128];
  if (p.exhaustion > tired_above && random_below(20) == 0) {
    char word[40];
    // The word is lowered so it reads as the end of the lead-in phrase, as in ":You are getting
    // tired.".
    copy_text(word, sizeof word, fatigue_word(p.exhaustion, 0));
    lower_in_place(word);
    std::snprintf(line, sizeof line, ":%s %s.", fatigue_word(p.exhaustion, 1), word);
    show_message(line);
  }
  if (p.exhaustion > must_sleep_above && random_below(20) == 0)
    show_message("!You need to sleep! You can't stay awake much longer.");
  if (p.exhaustion > drops_above) {
    if (p.posture == posture_upright) {
      show_message(":You are too tired to stay on your feet.");
      p.posture = posture_lying;
    }
    // A 1-in-15 chance, assuming random_below(15) draws 0..14.
    if (random_below(15) == 4) Sleep(1);
  }
  if (p.exhaustion > sleeps_above) Sleep(0);

  const int hunger = hunger_value(-1);
  const char* hungry = hunger_word(hunger);
  // The message shows only when a draw under 1000 falls below the hunger value, so a hunger of 150
  // shows on 150 of the 1000 draws.
  if (hungry[0] != '\0' && random_below(1000) < hunger) {
    std::snprintf(line, sizeof line, "&You are %s%s", hungry, hunger > exclaimed_hunger ? "!" : ".");
    show_message(line);
    if (debug_messages_on) {
      std::snprintf(line, sizeof line, "Vatsa: %d Energiavaranto: %d", p.stomach, p.energy);
      debug_message(line);
    }
  }

  const char* thirsty = thirst_word(p.thirst);
  // The collapse and the death below are reached only in an hour whose thirst message passes this
  // draw. A thirst of 6001 passes on 6001 of 20000 draws.
  if (thirsty[0] == '\0' || random_below(20000) >= p.thirst) return;
  std::snprintf(line, sizeof line, "&You are %s", thirsty);
  show_message(line);
  // The posture check keeps a player who is already lying from being made to fall again.
  if (p.thirst > too_weak_to_stand_thirst && p.posture != posture_lying) {
    show_message(
        "&Being very weak from prolonged lack of water you find it impossible to stand on your shaky legs anymore!");
    fall_prone(-1, 0);
  }
  if (p.thirst > deadly_thirst) character_death("You died because of dehydration.");
}
