// How tiring a swimming turn is: the swimmer's fatigue against his SWIMMING level.
#include "core/inventory.h"
#include "core/player_record.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "screen/messages.h"
#include "wilderness/wilderness.h"

namespace {
// The fatigue, as a share of the SWIMMING level, from which each line is felt.
struct SwimmingLine {
  float from_share;
  const char* text;
};
constexpr SwimmingLine swimming_lines[] = {
    {.from_share = 0.75f,
     .text = "&Struggling in the water with your last strength you are in danger of drowning soon!"},
    {.from_share = 0.60f, .text = "&You are exhausted and having trouble to keep afloat!"},
    {.from_share = 0.45f, .text = "&You are lacking the strength to swim much longer."},
    {.from_share = 0.30f, .text = "&You are moderately fatigued from swimming."},
    {.from_share = 0.15f, .text = "&You feel slightly fatigued from swimming."},
    {.from_share = 0.0f, .text = "&You swim at ease."},
};
constexpr int least_swimming_level = 5;

const char* swimming_line(float share) {
  for (const SwimmingLine& line : swimming_lines)
    if (share >= line.from_share) return line.text;
  return swimming_lines[5].text;
}
}  // namespace

int swimming_exertion(int show) {
  int level = skill_level_by_name("SWIMMING");
  if (level <= 4) level = least_swimming_level;
  const float fatigue = player_record.fatigue;
  if (fatigue > static_cast<float>(level)) return -1;
  if (show) show_message(swimming_line(fatigue / static_cast<float>(level)));
  if (!water_at(player_x, player_y)) return 2;
  return skill_check(1, 0, "SWIMMING", -1);
}
