/*
 * Hands out scratch texts round one static ring, clearing each; the index steps before use, so
 * slot 1 follows a reset.
 */
#include "core/scratch.h"

#include <cstring>

namespace {
char scratch_ring[scratch_ring_size][scratch_text_size];
int scratch_index = 0;
}  // namespace

void reset_scratch_ring() {
  std::memset(scratch_ring, 0, sizeof scratch_ring);
  scratch_index = 0;
}

char* scratch_text() {
  scratch_index = (scratch_index + 1) % scratch_ring_size;
  char* text = scratch_ring[scratch_index];
  std::memset(text, 0, scratch_text_size);
  return text;
}
