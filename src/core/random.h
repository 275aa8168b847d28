// The game's one source of chance. Every rule draws through random_below, which
// draws from draw_rand() unless a test scripts the draws. Seed with
// seed_random, never srand(): the C library's generator is not the game's.
#pragma once
#include <initializer_list>

// A whole number 0 .. n - 1 (0 when n is 0). The first draw is never returned:
// it draws again until a draw differs from it, at most ten redraws, so a result
// equal to the first draw is strongly disfavoured. The game's odds rest on this.
int random_below(int n);
// One raw draw 0 .. 2^31 - 1, the sequence rand() gives on the C library the
// game was first built on; for the generators whose rules are written in
// rand() % n.
int draw_rand();
// One raw draw from the source random_below reads: draw_rand(), or the
// script while a test sets one. For rules written as rand() / 2^31.
int raw_random_draw();
// Seeds the generator; 0 seeds from the local time's minute and second.
void seed_random(int seed);
// One of the texts before the first empty one (at most 100), in a 1,024-byte
// buffer overwritten by the next call.
const char* pick_random_text(std::initializer_list<const char*> texts);

// Test seam: the raw draws come from this source instead of draw_rand();
// nullptr restores draw_rand(). The source is told the range random_below
// draws for (0 for a raw draw), so a script can check it is asked for the
// range its test meant.
using RandomSource = int (*)(int range);
void set_random_source(RandomSource source);
// Test seam: while a seed other than 0 is pinned, seeding from the time seeds
// with it instead, so a scripted run replays the same draws; 0 unpins.
void pin_time_seed(int seed);
