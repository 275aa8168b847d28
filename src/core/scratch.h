// A ring of 50 scratch texts of 1,024 bytes, so that several word and case
// functions can be used in one expression. A text handed out stays valid until
// 50 more have been handed out.
#pragma once
#include <cstddef>

constexpr std::size_t scratch_text_size = 1024;
constexpr int scratch_ring_size = 50;

// The next text of the ring, cleared.
char* scratch_text();
// The ring as at start: the next text handed out is its first again.
void reset_scratch_ring();
