// The weather foretold from the smell of the air and the look of the sky.
#include <cstdio>

#include "core/player_record.h"
#include "core/random.h"
#include "core/timed_activity.h"
#include "health/health.h"
#include "screen/messages.h"
#include "wilderness/outdoor_work.h"
#include "wilderness/wilderness.h"
#include "world/weather.h"

namespace {
// A cloud cover up to highest_cover selects text.
struct SkyPhrase {
  int highest_cover;
  const char* text;
};
// Searched in order. Each phrase follows the temperature word, so some begin with ", " and others
// with "and": a cover of 60 reads "warm and dry. The sky is partly clouded."
constexpr SkyPhrase sky_phrases[] = {
    {.highest_cover = 49, .text = ", the sky is clear and there are no clouds."},
    {.highest_cover = 69, .text = "and dry. The sky is partly clouded."},
    {.highest_cover = 85, .text = "and it's pretty cloudy."},
    {.highest_cover = 100, .text = ", there are some big and dark clouds."},
    {.highest_cover = 1000, .text = ", small clouds sail across the vault of heaven."},
};
struct TemperatureWord {
  float lowest;
  const char* word;
};
constexpr TemperatureWord temperature_words[] = {
    {.lowest = 20.0f, .word = "very warm"}, {.lowest = 10.0f, .word = "warm"},  {.lowest = 5.0f, .word = "cool"},
    {.lowest = 0.0f, .word = "chilly"},     {.lowest = -15.0f, .word = "cold"},
};

// The sky as the player saw it when he looked up, and the rain and the
// trend as they are once he has made up his mind.
struct SkyLook {
  int cover;
  bool rain;
  bool unsettled;
  bool colder;
};

// Tells whether rain will come, from the roll, the rain, the cover and whether the day is wet.
void rain_forecast(int roll, const SkyLook& look) {
  const bool rain = look.rain;
  const int cover = look.cover;
  // A roll of 1 or less ignores the sky and picks one of two lines by a coin flip, whatever the
  // weather will truly do.
  if (roll <= 1) {
    const bool first = random_below(2) == 0;
    if (rain) {
      show_message(first ? "The rain will continue and maybe get even harder." : "The rain will stop soon.");
    } else {
      show_message(first ? "It's possible that it's going to rain soon." : "You think it's not going to rain today.");
    }
    return;
  }
  // While it rains, a cover over 115 says the rain will ease, over 75 that it will continue, and
  // 75 or less only notes the rain.
  if (rain) {
    if (cover > 115)
      show_message("The rain will ease a bit soon.");
    else if (cover > 75)
      show_message("It will continue raining for some time.");
    else
      show_message("About the rain...well, it's raining now.");
    return;
  }
  // When it is dry, a day not marked wet rules rain out. A wet day warns of rain, adds "within an
  // hour" for cover over 80 or "a few hours" under 60, and adds nothing for 60 to 80.
  if (!look.unsettled) {
    show_message("It seems like it's not going to rain today.");
    return;
  }
  show_message("There's a possibility of rain today.");
  if (cover > 80) show_message("Looks like it may start to rain within an hour.");
  if (cover < 60) show_message("Although it probably won't rain for few more hours.");
}
}  // namespace

// Returns the first row the cover fits. The fallback is reached only for a cover above 1000.
const char* sky_phrase(int cover) {
  for (const SkyPhrase& phrase : sky_phrases)
    if (cover <= phrase.highest_cover) return phrase.text;
  return sky_phrases[4].text;
}

// Rows run from warmest down and the first lowest the degrees reach wins: 7.5 gives "cool",
// exactly 0 gives "chilly", and anything under -15 falls through to "freezing".
const char* temperature_word(float degrees) {
  for (const TemperatureWord& word : temperature_words)
    if (degrees >= word.lowest) return word.word;
  return "freezing";
}

void weatherlore() {
  const int roll = skill_check(0, 0, "WEATHERLORE", 0);
  const int cover = cloud_cover;
  const char* phrase = sky_phrase(cover);
  const char* word = temperature_word(player_record.outdoor_temperature);
  // Each roll point takes 3 minutes off, so with the same draw a roll of 3 takes 9 minutes less
  // than a roll of 0.
  const int minutes = random_below(10) + 10 - 3 * roll;
  show_message(":You smell the air and look up to the sky predicting the weather...");
  if (!spend_time(minutes, "PREDICTING THE WEATHER")) return;
  // Cover and temperature were read before the wait, while rain, wet day and trend are read after
  // it.
  const SkyLook look = {
      .cover = cover, .rain = precipitating != 0, .unsettled = wet_day != 0, .colder = temperature_trend == -1};
  char line[200];
  std::snprintf(line, sizeof line, "The weather is %s %s", word, phrase);
  show_message(line);
  // A low roll warns first, and rain_forecast then gives a guess.
  if (roll <= 1) show_message("You are not very sure about this forecast but...");
  show_message(look.colder ? "You think the weather is going to get colder."
                           : "You think the weather is getting warmer.");
  rain_forecast(roll, look);
}
