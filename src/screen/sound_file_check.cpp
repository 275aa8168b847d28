// Whether a sound file is whole in its own format, without decoding it: the
// sounds are decoded when first played, and start-up must still name a
// damaged one. A RIFF wave needs its format and data chunks whole; an Ogg
// file needs every page whole, with its check sum, each in a stream that
// began before it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "screen/audio.h"

namespace {

// A sound of the game is a few hundred kilobytes; this is no such file.
constexpr std::size_t sound_file_limit = 64u << 20;

uint32_t little_32(const std::string& b, std::size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}

bool starts_with(const std::string& b, std::size_t at, const char* magic) {
  return b.size() >= at + 4 && std::memcmp(b.data() + at, magic, 4) == 0;
}

// The chunks after "RIFF", size, "WAVE": the format chunk and then the data
// chunk must lie whole inside the file (the wave reader reads both whole).
// The format chunk holds at least the 16 bytes of a sample format: the
// mixer's reader takes that many whatever the chunk's length says, reading
// past a shorter one, and refuses what it finds there.
const char* wave_fault(const std::string& b) {
  constexpr uint32_t format_bytes_min = 16;
  bool format_seen = false;
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    uint64_t length = little_32(b, at + 4);
    bool whole = at + 8 + length <= b.size();
    if (starts_with(b, at, "fmt ")) {
      if (!whole || length < format_bytes_min) return "its format chunk is cut short";
      format_seen = true;
    } else if (starts_with(b, at, "data")) {
      if (!format_seen) return "its sound data come before their format";
      return whole ? nullptr : "its sound data are cut short";
    }
    if (!whole) break;
    at += 8 + length + (length & 1);
  }
  return format_seen ? "it holds no sound data" : "it holds no sound format";
}

// The Ogg page check sum: CRC-32 of polynomial 0x04C11DB7, not reflected,
// started at 0, over the page with its own sum field taken as zeros.
constexpr uint32_t ogg_sum_polynomial = 0x04C11DB7u;
struct OggSumTable {
  uint32_t of_byte[256];
};
constexpr OggSumTable make_ogg_sum_table() {
  OggSumTable t{};
  for (uint32_t byte = 0; byte < 256; ++byte) {
    uint32_t sum = byte << 24;
    for (int bit = 0; bit < 8; ++bit) sum = (sum & 0x80000000u) ? (sum << 1) ^ ogg_sum_polynomial : sum << 1;
    t.of_byte[byte] = sum;
  }
  return t;
}
constexpr OggSumTable ogg_sum_table = make_ogg_sum_table();

uint32_t ogg_page_sum(const std::string& b, std::size_t at, std::size_t length) {
  constexpr std::size_t sum_field = 22;
  uint32_t sum = 0;
  for (std::size_t i = 0; i < length; ++i) {
    uint8_t byte = (i >= sum_field && i < sum_field + 4) ? 0 : static_cast<uint8_t>(b[at + i]);
    sum = (sum << 8) ^ ogg_sum_table.of_byte[((sum >> 24) ^ byte) & 0xFF];
  }
  return sum;
}

// Every page whole, with its check sum, and each page of a stream that began
// on it or before it and has not ended. Streams may follow one another
// (chained) or run side by side, and the last page of a stream may lack its
// mark: the mixer plays each of these. A page of a stream that has ended, or
// of none that began, it does not.
const char* ogg_fault(const std::string& b) {
  constexpr std::size_t page_header_bytes = 27;
  constexpr std::size_t serial_field = 14;
  constexpr uint8_t first_page = 0x02, last_page = 0x04;
  std::vector<uint32_t> going_on;
  std::size_t at = 0;
  while (at < b.size()) {
    if (at + page_header_bytes > b.size() || !starts_with(b, at, "OggS") || b[at + 4] != 0)
      return "a page of it is cut short or is no page";
    auto flags = static_cast<uint8_t>(b[at + 5]);
    std::size_t segments = static_cast<uint8_t>(b[at + 26]);
    if (at + page_header_bytes + segments > b.size()) return "a page of it is cut short or is no page";
    std::size_t length = page_header_bytes + segments;
    for (std::size_t i = 0; i < segments; ++i) length += static_cast<uint8_t>(b[at + page_header_bytes + i]);
    if (at + length > b.size()) return "a page of it is cut short or is no page";
    if (ogg_page_sum(b, at, length) != little_32(b, at + 22)) return "a page of it does not match its check sum";
    const uint32_t serial = little_32(b, at + serial_field);
    auto stream = std::find(going_on.begin(), going_on.end(), serial);
    if (stream == going_on.end()) {
      if (!(flags & first_page))
        return at == 0 ? "its pages do not begin as a stream" : "a page of it belongs to no stream going on";
      stream = going_on.insert(going_on.end(), serial);
    }
    if (flags & last_page) going_on.erase(stream);
    at += length;
  }
  return nullptr;
}

}  // namespace

const char* sound_file_fault(const char* path) {
  std::FILE* f = std::fopen(path, "rb");
  if (f == nullptr) return "it is missing";
  std::string b;
  char block[65536];
  std::size_t got;
  while (b.size() <= sound_file_limit && (got = std::fread(block, 1, sizeof block, f)) > 0) b.append(block, got);
  bool read_whole = !std::ferror(f);
  std::fclose(f);
  if (!read_whole) return "it cannot be read";
  if (b.size() > sound_file_limit) return "it is far larger than any sound of the game";
  if (starts_with(b, 0, "RIFF") && starts_with(b, 8, "WAVE")) return wave_fault(b);
  if (starts_with(b, 0, "OggS")) return ogg_fault(b);
  // Kinds the mixer also decodes; the game ships none, so their first bytes
  // are all that is asked of them.
  if (b.size() >= 12 && (starts_with(b, 0, "FORM") || starts_with(b, 0, "Crea"))) return nullptr;
  return "it is no sound the game can play";
}
