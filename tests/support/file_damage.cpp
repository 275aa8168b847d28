/*
 * Turns a file's bytes into damaged variants for parameterised tests and names each test row after
 * its FileDamage entry.
 */
#include "support/file_damage.h"

#include <cstdint>
#include <vector>

#include "support/harness.h"

namespace harness {

std::string text_of(const std::string& path) {
  std::vector<uint8_t> bytes = file_bytes(path);
  return std::string(bytes.begin(), bytes.end());
}

std::string as_it_is(const std::string& whole) { return whole; }

std::string same_size_garbage(const std::string& whole) {
  std::string bytes(whole.size(), '\0');
  // Byte i becomes (i*37+11) mod 256, so the first three are 11, 48 and 85, whatever the file
  // held.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 37 + 11) & 0xFF);
  return bytes;
}

std::string cut_in_half(const std::string& whole) { return whole.substr(0, whole.size() / 2); }

std::string one_byte_changed(const std::string& whole) {
  std::string bytes = whole;
  // XOR with 0x5A always changes the byte; an empty file stays empty.
  if (!bytes.empty()) bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x5A);
  return bytes;
}

std::string file_damage_name(const ::testing::TestParamInfo<FileDamage>& info) { return info.param.name; }

}  // namespace harness
