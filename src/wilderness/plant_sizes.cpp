// The weight of a plant part by its size word.
#include <cstring>

#include "core/inventory.h"
#include "wilderness/wilderness.h"

namespace {
struct SizeWord {
  const char* word;
  float grams;
};
constexpr SizeWord size_words[] = {
    {"XS", 50.0f}, {"S", 75.0f}, {"M", 150.0f}, {"L", 300.0f}, {"XL", 450.0f},
};
constexpr float unknown_size_grams = 50.0f;
}  // namespace

float size_word_weight(const char* word) {
  for (const SizeWord& s : size_words)
    if (word != nullptr && std::strcmp(word, s.word) == 0) return grams_to_pounds(s.grams);
  return grams_to_pounds(unknown_size_grams);
}
