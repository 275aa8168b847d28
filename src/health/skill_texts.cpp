// The words and lines that describe a skill level and what hinders an attempt.
#include <cstring>

#include "core/inventory.h"
#include "core/text_utils.h"
#include "health/health.h"

namespace {

// Eleven level words for skill values in steps of ten, and a twelfth entry that skill_level_word
// clamps every higher index to.
constexpr const char* skill_level_words[12] = {"unskilled", "untrained", "amateur",     "novice",
                                               "adequate",  "competent", "skilled",     "talented",
                                               "expert",    "master",    "grandmaster", ""};
constexpr int text_size = 300;
constexpr int source_wounds = 1;
constexpr int source_fatigue = 2;
constexpr int source_starvation = 3;
constexpr int source_load = 4;
// The loop in penalty_reason_text examines mask bits 1 through 31 only; bit 0 is never read.
constexpr int highest_source = 31;
// Above this load factor fatigue is blamed on the load as well.
constexpr float heavy_load_factor = 8.0f;

const char* source_phrase(int source) {
  switch (source) {
    case source_wounds:
      return "being wounded";
    case source_fatigue:
      // The fatigue phrase is chosen at call time, so the same source reads differently once the
      // load factor rises past heavy_load_factor.
      return player_load_factor() > heavy_load_factor ? "being fatigued from carrying excess load" : "being fatigued";
    case source_starvation:
      return "suffering starvation";
    case source_load:
      return "the load you are carrying";
    default:
      return "";
  }
}

struct Prospect {
  float ratio;
  const char* words;
};
constexpr Prospect prospects[] = {
    {1.0f, "is determined to succeed poorly "},
    {0.85f, "is most likely to succeed poorly "},
    {0.75f, "is severely impaired "},
    {0.6f, "is significantly degraded "},
    {0.5f, "is prone to succeed poorly "},
    {0.35f, "is prone to fail more easily "},
    {0.25f, "is slightly lowered "},
    {0.125f, "is just a little disturbed "},
};

}  // namespace

const char* skill_level_word(int value) {
  // Values round to the nearest ten: 25 gives (30)/10 = 3, "novice"; 104 gives 10, "grandmaster";
  // 105 and above are clamped to index 11.
  int index = value <= 0 ? 0 : (value + 5) / 10;
  return skill_level_words[index > 11 ? 11 : index];
}

const char* penalty_reason_text(int mask) {
  // A static buffer: each call overwrites the text returned by the call before.
  static char text[text_size];
  text[0] = '\0';
  int contributing = 0;
  int largest = 0;
  int named = 0;
  int sharing = 0;
  for (int source = 1; source <= highest_source; ++source) {
    if (!(static_cast<unsigned>(mask) & (1u << source))) continue;
    int amount = penalty_by_source(-1, source);
    // Only sources with a positive penalty are counted or named.
    if (amount <= 0) continue;
    ++contributing;
    // A later, larger amount takes the name and clears sharing; an equal one takes the name and
    // sets sharing. Wounds 5 and fatigue 5 give "due to being fatigued plus other penalties",
    // while wounds 5 and fatigue 3 give "mostly due to being wounded".
    if (amount > largest) {
      largest = amount;
      named = source;
      sharing = 0;
    } else if (amount == largest) {
      named = source;
      sharing = 1;
    }
  }
  if (contributing == 0) return text;
  const char* format = contributing == 1 ? "due to %s"
                       : sharing         ? "due to %s plus other penalties"
                                         : "mostly due to %s";
  fill_percent_s(text, sizeof text, format, source_phrase(named));
  return text;
}

const char* skill_prospects_text(const char* skill_name, int flag) {
  static char text[text_size];
  text[0] = '\0';
  if (flag == 0 || !skill_name) return text;
  int level = skill_level_by_name(upper_copy(skill_name));
  // A level of 1000 gives the empty text.
  if (level == 1000) return text;
  int burden = total_burden();
  // No burden gives ratio 0, and so no words. A burden on a level of 0 counts as the worst ratio,
  // 1.0. Burden 30 on level 40 gives 0.75, "is severely impaired".
  float ratio = burden == 0 ? 0.0f : level == 0 ? 1.0f : static_cast<float>(burden) / static_cast<float>(level);
  const char* words = nullptr;
  for (const Prospect& p : prospects)
    if (ratio >= p.ratio) {
      words = p.words;
      break;
    }
  if (!words) return text;
  // Level 20, for example, falls in the 15..29 band and reads "<skill> attempt".
  const char* phrase_format = level <= 14   ? "already unskilled %s attempt"
                              : level <= 29 ? "%s attempt"
                              : level <= 44 ? "%s performance"
                              : level <= 69 ? "%s expertise"
                                            : "mastery in %s";
  char phrase[80];
  fill_percent_s(phrase, sizeof phrase, phrase_format, lower_copy(skill_name));
  fill_percent_s(text, sizeof text, "&Your %s ", phrase);
  append_text(text, sizeof text, words);
  append_text(text, sizeof text,
              penalty_reason_text((1 << source_wounds) | (1 << source_fatigue) | (1 << source_starvation) |
                                  (1 << source_load)));
  // The two worst prospects, at 0.85 and above, end with an exclamation mark.
  append_text(text, sizeof text, ratio >= 0.85f ? "!" : ".");
  return text;
}
