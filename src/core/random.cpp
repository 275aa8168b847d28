#include "core/random.h"

#include <cstdlib>
#include <ctime>

#include "core/text_utils.h"

namespace {
RandomSource random_source = nullptr;
int pinned_time_seed = 0;

int raw_draw() { return random_source ? random_source() : std::rand(); }

constexpr int max_redraws = 10;
constexpr int max_random_texts = 100;
}  // namespace

void set_random_source(RandomSource source) { random_source = source; }

void pin_time_seed(int seed) { pinned_time_seed = seed; }

int random_below(int n) {
  if (n == 0) return 0;
  int first = raw_draw() % n;
  int r = first;
  for (int redraw = 1; redraw <= max_redraws; ++redraw) {
    r = raw_draw() % n;
    if (r != first) break;
  }
  return r;
}

void seed_random(int seed) {
  if (seed == 0) seed = pinned_time_seed;
  if (seed != 0) {
    std::srand(static_cast<unsigned>(seed));
    return;
  }
  std::time_t now = std::time(nullptr);
  std::tm local = *std::localtime(&now);
  std::srand(static_cast<unsigned>((local.tm_min + 69) * local.tm_sec));
}

const char* pick_random_text(std::initializer_list<const char*> texts) {
  static char picked[1024];
  const char* list[max_random_texts + 1];
  int read = 0;
  int k = 0;
  for (const char* text : texts) {
    if (read == max_random_texts + 1) break;
    list[read++] = text;
    if (!text || !text[0]) break;
    ++k;
  }
  if (k > max_random_texts) k = max_random_texts;
  copy_text(picked, sizeof picked, k > 0 ? list[random_below(k)] : "");
  return picked;
}
