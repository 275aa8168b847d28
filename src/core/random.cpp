#include "core/random.h"

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "core/text_utils.h"

namespace {
RandomSource random_source = nullptr;
int pinned_time_seed = 0;

// The C library's additive generator (31 words, taps 3 apart, 310 draws
// thrown away after seeding), kept here so the same seed gives the same draws
// as rand() did and every saved seed, script and bug report replays; but
// without the library's lock, which cost more than the local-map builder's
// own work.
struct AdditiveGenerator {
  int32_t state[31];
  int front = 3;
  int rear = 0;
};
AdditiveGenerator generator;

int32_t additive_draw(AdditiveGenerator& g) {
  uint32_t sum = static_cast<uint32_t>(g.state[g.front]) + static_cast<uint32_t>(g.state[g.rear]);
  g.state[g.front] = static_cast<int32_t>(sum);
  g.front = g.front == 30 ? 0 : g.front + 1;
  g.rear = g.rear == 30 ? 0 : g.rear + 1;
  return static_cast<int32_t>(sum >> 1);
}

void additive_seed(AdditiveGenerator& g, unsigned seed) {
  int32_t word = seed == 0 ? 1 : static_cast<int32_t>(seed);
  g.state[0] = word;
  for (int i = 1; i < 31; ++i) {
    // 16807 * word mod (2^31 - 1) without overflow.
    int32_t hi = word / 127773;
    int32_t lo = word % 127773;
    word = 16807 * lo - 2836 * hi;
    if (word < 0) word += 2147483647;
    g.state[i] = word;
  }
  g.front = 3;
  g.rear = 0;
  for (int i = 0; i < 310; ++i) additive_draw(g);
}

struct SeededAtStart {
  SeededAtStart() { additive_seed(generator, 1); }
} seeded_at_start;

int raw_draw(int range) { return random_source ? random_source(range) : draw_rand(); }

constexpr int max_redraws = 10;
constexpr int max_random_texts = 100;
}  // namespace

void set_random_source(RandomSource source) { random_source = source; }

int draw_rand() { return additive_draw(generator); }

int raw_random_draw() { return raw_draw(0); }

void pin_time_seed(int seed) { pinned_time_seed = seed; }

int random_below(int n) {
  if (n == 0) return 0;
  int first = raw_draw(n) % n;
  int r = first;
  for (int redraw = 1; redraw <= max_redraws; ++redraw) {
    r = raw_draw(n) % n;
    if (r != first) break;
  }
  return r;
}

void seed_random(int seed) {
  if (seed == 0) seed = pinned_time_seed;
  if (seed != 0) {
    additive_seed(generator, static_cast<unsigned>(seed));
    return;
  }
  std::time_t now = std::time(nullptr);
  std::tm local = *std::localtime(&now);
  additive_seed(generator, static_cast<unsigned>((local.tm_min + 69) * local.tm_sec));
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
