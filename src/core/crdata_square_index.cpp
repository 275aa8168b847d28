// The square index of crdata: rows filed by square while creatures act.
#include "core/crdata_square_index.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/crdata_scan_window.h"
#include "core/entry_kinds.h"
#include "world/layers.h"

namespace {

// Squares hash into this many chains: a power of two, a few per row in use.
constexpr int chains = 1 << 13;
// Creature rows are also filed by area, squares of this side, in this many
// chains: a creature's look at those within its sight reads a few areas.
constexpr int area_shift = 4;
constexpr int area_chains = 1 << 10;
constexpr int bit_words = (kCrdataRows + 63) / 64;
// One bit per word of a bit set: the word has a bit set.
constexpr int summary_words = (bit_words + 63) / 64;
// The local maps of the block along one axis, counted from the westmost (or
// northmost) one.
constexpr int first_block_map = zoom_block_of_x(BLOCK_LOW_EDGE);
constexpr int block_maps = zoom_block_of_x(BLOCK_HIGH_EDGE) - first_block_map + 1;

// What the index filed a row under: the row as it was when last noted.
struct Filed {
  uint16_t x = 0, y = 0;
  uint8_t type = entry_empty;
};

struct SquareIndex {
  bool open = false;
  bool stale = false;
  Filed filed[kCrdataRows];
  // Chains in rising row order; -1 ends a chain.
  int head[chains];
  int next[kCrdataRows];
  int prev[kCrdataRows];
  uint64_t empty_bits[bit_words];
  uint64_t free_bits[bit_words];
  uint64_t purgeable_bits[bit_words];
  uint64_t creature_bits[bit_words];
  // Creature rows by area, in no order; -1 ends a chain.
  int area_head[area_chains];
  int area_next[kCrdataRows];
  int area_prev[kCrdataRows];
  // The searches from the start of the table skip the words without a bit.
  uint64_t empty_summary[summary_words];
  uint64_t creature_summary[summary_words];
  // Counts the changes of the creature rows, so a copy of them knows it is old.
  uint32_t creature_rows_version = 0;
  int in_use = 0;
  int in_use_on_map[block_maps * block_maps];
};
SquareIndex square_index;

int chain_of(int x, int y) {
  return static_cast<int>((static_cast<unsigned>(x) * 131u + static_cast<unsigned>(y)) & (chains - 1));
}

int area_chain(int area_x, int area_y) {
  return static_cast<int>((static_cast<unsigned>(area_x) * 37u + static_cast<unsigned>(area_y)) & (area_chains - 1));
}

int area_chain_of(int x, int y) { return area_chain(x >> area_shift, y >> area_shift); }

void file_creature_area(int row, int x, int y) {
  SquareIndex& ix = square_index;
  int& head = ix.area_head[area_chain_of(x, y)];
  ix.area_prev[row] = -1;
  ix.area_next[row] = head;
  if (head >= 0) ix.area_prev[head] = row;
  head = row;
}

void unfile_creature_area(int row, int x, int y) {
  SquareIndex& ix = square_index;
  const int p = ix.area_prev[row], n = ix.area_next[row];
  if (p >= 0)
    ix.area_next[p] = n;
  else
    ix.area_head[area_chain_of(x, y)] = n;
  if (n >= 0) ix.area_prev[n] = p;
}

// The local map of the block along one axis, by coordinate; every coordinate
// past the table lies outside the block.
constexpr int block_span = BLOCK_HIGH_EDGE + 1;
constexpr auto block_of_coordinate = [] {
  std::array<uint8_t, block_span> blocks{};
  for (int c = 0; c < block_span; ++c)
    blocks[static_cast<std::size_t>(c)] = static_cast<uint8_t>(zoom_block_of_x(c) - first_block_map);
  return blocks;
}();

int block_of(int c) {
  return c >= 0 && c < block_span ? block_of_coordinate[static_cast<std::size_t>(c)]
                                  : zoom_block_of_x(c) - first_block_map;
}

int map_of(int x, int y) { return block_of(x) * block_maps + block_of(y); }

bool is_free_kind(int type) { return type == entry_empty || type == entry_deleted; }

void set_bit(uint64_t* bits, int row, bool on) {
  const uint64_t mask = uint64_t{1} << (row % 64);
  if (on)
    bits[row / 64] |= mask;
  else
    bits[row / 64] &= ~mask;
}

void set_summarised_bit(uint64_t* bits, uint64_t* summary, int row, bool on) {
  set_bit(bits, row, on);
  const int word = row / 64;
  set_bit(summary, word, bits[word] != 0);
}

void summarise(const uint64_t* bits, uint64_t* summary) {
  for (int s = 0; s < summary_words; ++s) summary[s] = 0;
  for (int w = 0; w < bit_words; ++w)
    if (bits[w] != 0) summary[w / 64] |= uint64_t{1} << (w % 64);
}

// The first set bit from `from` on, or kCrdataRows.
int first_bit(const uint64_t* bits, int from) {
  if (from >= kCrdataRows) return kCrdataRows;
  int word = from / 64;
  uint64_t w = bits[word] & (~uint64_t{0} << (from % 64));
  while (w == 0) {
    if (++word == bit_words) return kCrdataRows;
    w = bits[word];
  }
  const int row = word * 64 + std::countr_zero(w);
  return row < kCrdataRows ? row : kCrdataRows;
}

// The same through the summary: the word of `from`, then the next word with a bit.
int first_summarised_bit(const uint64_t* bits, const uint64_t* summary, int from) {
  if (from >= kCrdataRows) return kCrdataRows;
  const int word = from / 64;
  const uint64_t w = bits[word] & (~uint64_t{0} << (from % 64));
  if (w != 0) return word * 64 + std::countr_zero(w);
  int next_word = bit_words;
  for (int s = (word + 1) / 64; s < summary_words && next_word == bit_words; ++s) {
    const uint64_t marks = s == (word + 1) / 64 ? summary[s] & (~uint64_t{0} << ((word + 1) % 64)) : summary[s];
    if (marks != 0) next_word = s * 64 + std::countr_zero(marks);
  }
  if (next_word >= bit_words) return kCrdataRows;
  const int row = next_word * 64 + std::countr_zero(bits[next_word]);
  return row < kCrdataRows ? row : kCrdataRows;
}

void unfile(int row) {
  SquareIndex& ix = square_index;
  const Filed& f = ix.filed[row];
  if (f.type == entry_empty) return;
  const int p = ix.prev[row], n = ix.next[row];
  if (p >= 0)
    ix.next[p] = n;
  else
    ix.head[chain_of(f.x, f.y)] = n;
  if (n >= 0) ix.prev[n] = p;
  if (f.type == entry_creature) unfile_creature_area(row, f.x, f.y);
  if (!is_free_kind(f.type)) {
    --ix.in_use;
    --ix.in_use_on_map[map_of(f.x, f.y)];
  }
}

// Files the row as the table now holds it.
void file(int row) {
  SquareIndex& ix = square_index;
  const CrdataEntry& e = crdata[row];
  ix.filed[row] = Filed{.x = e.x, .y = e.y, .type = e.TYPE};
  set_summarised_bit(ix.empty_bits, ix.empty_summary, row, e.TYPE == entry_empty);
  set_bit(ix.free_bits, row, is_free_kind(e.TYPE));
  set_bit(ix.purgeable_bits, row, crdata_kind_purgeable(e.TYPE));
  const bool creature = e.TYPE == entry_creature;
  if (creature != ((ix.creature_bits[row / 64] >> (row % 64)) & 1)) ++ix.creature_rows_version;
  set_summarised_bit(ix.creature_bits, ix.creature_summary, row, creature);
  if (e.TYPE == entry_empty) return;
  int& head = ix.head[chain_of(e.x, e.y)];
  int p = -1, n = head;
  while (n >= 0 && n < row) p = n, n = ix.next[n];
  ix.prev[row] = p;
  ix.next[row] = n;
  if (p >= 0)
    ix.next[p] = row;
  else
    head = row;
  if (n >= 0) ix.prev[n] = row;
  if (creature) file_creature_area(row, e.x, e.y);
  if (!is_free_kind(e.TYPE)) {
    ++ix.in_use;
    ++ix.in_use_on_map[map_of(e.x, e.y)];
  }
}

void file_whole_table() {
  SquareIndex& ix = square_index;
  for (int& h : ix.head) h = -1;
  for (int& h : ix.area_head) h = -1;
  for (int& n : ix.in_use_on_map) n = 0;
  ix.in_use = 0;
  for (int w = 0; w < bit_words; ++w) {
    ix.empty_bits[w] = ix.free_bits[w] = ~uint64_t{0};
    ix.purgeable_bits[w] = ix.creature_bits[w] = 0;
  }
  // The rows past the scan window's end are empty.
  const int end = crdata_scan_end();
  for (int row = end; row < kCrdataRows; ++row) ix.filed[row] = Filed{};
  // Falling rows go to the chains' fronts, so each chain rises.
  for (int row = end - 1; row >= 0; --row) {
    const CrdataEntry& e = crdata[row];
    ix.filed[row] = Filed{.x = e.x, .y = e.y, .type = e.TYPE};
    if (e.TYPE == entry_empty) continue;
    const uint64_t bit = uint64_t{1} << (row % 64);
    ix.empty_bits[row / 64] &= ~bit;
    if (e.TYPE != entry_deleted) ix.free_bits[row / 64] &= ~bit;
    if (crdata_kind_purgeable(e.TYPE)) ix.purgeable_bits[row / 64] |= bit;
    if (e.TYPE == entry_creature) {
      ix.creature_bits[row / 64] |= bit;
      file_creature_area(row, e.x, e.y);
    }
    int& head = ix.head[chain_of(e.x, e.y)];
    ix.prev[row] = -1;
    ix.next[row] = head;
    if (head >= 0) ix.prev[head] = row;
    head = row;
    if (e.TYPE != entry_deleted) {
      ++ix.in_use;
      ++ix.in_use_on_map[map_of(e.x, e.y)];
    }
  }
  summarise(ix.empty_bits, ix.empty_summary);
  summarise(ix.creature_bits, ix.creature_summary);
  ++ix.creature_rows_version;
  ix.stale = false;
}

// A row changed without a note would make the look-ups answer wrongly; the
// checked builds stop at once instead.
void check_filing() {
#ifndef NDEBUG
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    const Filed& f = square_index.filed[row];
    if (e.TYPE == f.type && (e.TYPE == entry_empty || (e.x == f.x && e.y == f.y))) continue;
    std::fprintf(stderr, "crdata row %d changed (kind %d at %d,%d, filed as kind %d at %d,%d) without a note\n", row,
                 e.TYPE, e.x, e.y, f.type, f.x, f.y);
    std::abort();
  }
#endif
}

}  // namespace

void open_crdata_square_index() {
  square_index.open = true;
  file_whole_table();
}

void close_crdata_square_index() { square_index.open = false; }

bool crdata_square_index_ready() {
  if (!square_index.open) return false;
  if (square_index.stale) file_whole_table();
  check_filing();
  return true;
}

bool crdata_square_index_current() { return square_index.open && !square_index.stale; }

void note_crdata_row_changed(int row) {
  note_crdata_row_used(row);
  SquareIndex& ix = square_index;
  if (!ix.open || ix.stale || row < 0 || row >= kCrdataRows) return;
  const CrdataEntry& e = crdata[row];
  const Filed& f = ix.filed[row];
  if (e.TYPE == f.type && e.x == f.x && e.y == f.y) return;
  unfile(row);
  file(row);
}

void note_crdata_entry_changed(const CrdataEntry& e) {
  const CrdataEntry* p = &e;
  if (p >= crdata && p < crdata + kCrdataRows) note_crdata_row_changed(static_cast<int>(p - crdata));
}

void note_crdata_rows_put_back() {
  if (!square_index.open || square_index.stale) return;
  const int end = crdata_scan_end();
  for (int row = 0; row < end; ++row) note_crdata_row_changed(row);
}

void indexed_answer_differs(const char* what, int indexed, int walked) {
  std::fprintf(stderr, "%s: the square index answered %d, the walk over crdata %d\n", what, indexed, walked);
  std::abort();
}

void note_crdata_index_stale() {
  if (square_index.open) square_index.stale = true;
}

int first_empty_crdata_row(int from) {
  return first_summarised_bit(square_index.empty_bits, square_index.empty_summary, from < 0 ? 0 : from);
}

int first_free_crdata_row(int from, int last_row) {
  const int row = first_bit(square_index.free_bits, from < 0 ? 0 : from);
  return row <= last_row && row < kCrdataRows ? row : -1;
}

int next_purgeable_crdata_row(int from) { return first_bit(square_index.purgeable_bits, from < 0 ? 0 : from); }

int next_creature_crdata_row(int from) {
  return first_summarised_bit(square_index.creature_bits, square_index.creature_summary, from < 0 ? 0 : from);
}

int creature_crdata_rows_from(int from, int* rows, int room) {
  const SquareIndex& ix = square_index;
  int count = 0;
  int row = next_creature_crdata_row(from);
  if (row >= kCrdataRows) return 0;
  int word = row / 64;
  uint64_t bits = ix.creature_bits[word] & (~uint64_t{0} << (row % 64));
  while (count < room) {
    if (bits == 0) {
      const int next = next_creature_crdata_row((word + 1) * 64);
      if (next >= kCrdataRows) break;
      word = next / 64;
      bits = ix.creature_bits[word];
    }
    rows[count++] = word * 64 + std::countr_zero(bits);
    bits &= bits - 1;
  }
  return count;
}

namespace {

bool near_square(const Filed& f, int x, int y, int reach) {
  const unsigned span = 2u * static_cast<unsigned>(reach);
  return static_cast<unsigned>(f.x - x + reach) <= span && static_cast<unsigned>(f.y - y + reach) <= span;
}

// The same answer from every creature row, for the checked builds.
int creature_rows_near_walked(int x, int y, int reach, int below_row) {
  int count = 0;
  for (int row = 0; row < below_row && row < kCrdataRows; ++row)
    if (crdata[row].TYPE == entry_creature && near_square(square_index.filed[row], x, y, reach)) ++count;
  return count;
}

}  // namespace

int creature_crdata_rows_near(int x, int y, int reach, int below_row, int* rows, int room) {
  const SquareIndex& ix = square_index;
  // The areas the squares x - reach .. x + reach, y - reach .. y + reach lie in.
  const int first_x = (x - reach < 0 ? 0 : x - reach) >> area_shift, last_x = (x + reach) >> area_shift;
  const int first_y = (y - reach < 0 ? 0 : y - reach) >> area_shift, last_y = (y + reach) >> area_shift;
  constexpr int most_areas = 16;
  int chains_read[most_areas];
  int chains_count = 0;
  int count = 0;
  auto take = [&](int row) {
    if (row >= below_row || count >= room || !near_square(ix.filed[row], x, y, reach)) return;
    // Rising row order, as a walk over the table meets them.
    int at = count++;
    for (; at > 0 && rows[at - 1] > row; --at) rows[at] = rows[at - 1];
    rows[at] = row;
  };
  if ((last_x - first_x + 1) * (last_y - first_y + 1) > most_areas) {
    // A wide look reads every creature row.
    for (int row = next_creature_crdata_row(0); row < below_row; row = next_creature_crdata_row(row + 1)) take(row);
  } else {
    for (int ax = first_x; ax <= last_x; ++ax) {
      for (int ay = first_y; ay <= last_y; ++ay) {
        // Two areas may share a chain: each chain is read once.
        const int chain = area_chain(ax, ay);
        bool read = false;
        for (int i = 0; i < chains_count; ++i) read = read || chains_read[i] == chain;
        if (read) continue;
        chains_read[chains_count++] = chain;
        for (int row = ix.area_head[chain]; row >= 0; row = ix.area_next[row]) take(row);
      }
    }
  }
  return answer_as_walked("creature rows near", count,
                          [&] { return creature_rows_near_walked(x, y, reach, below_row); });
}

uint32_t creature_crdata_rows_version() { return square_index.creature_rows_version; }

int crdata_rows_in_use() { return square_index.in_use; }

int crdata_rows_in_use_on_map_of(int x, int y) { return square_index.in_use_on_map[map_of(x, y)]; }

int square_chain_head(int x, int y) { return square_index.head[chain_of(x, y)]; }

int square_chain_next(int row) { return square_index.next[row]; }
