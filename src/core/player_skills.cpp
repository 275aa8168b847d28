// The player's skills looked up by name.
#include <cstring>

#include "core/inventory.h"
#include "core/player_record.h"

namespace {

// Skill names fill their 12 bytes; read them as bounded text.
bool name_contains(int slot, const char* text) {
  // Copies the 12 bytes into a 13-byte buffer with a terminator, because a 12-letter name has no
  // zero in its slot; strstr then matches the text anywhere in the name.
  char name[13];
  std::memcpy(name, player_record.skill_names[slot], 12);
  name[12] = 0;
  return std::strstr(name, text) != nullptr;
}

bool name_equals(int slot, const char* text) {
  // The length test rejects a text longer than 12 that would otherwise match on its first 12
  // bytes.
  return std::strncmp(player_record.skill_names[slot], text, 12) == 0 && std::strlen(text) <= 12;
}

}  // namespace

int skill_level_by_name(const char* text) {
  for (int slot = 0; slot < skill_slot_count; ++slot)
    if (name_contains(slot, text)) return player_record.skill_values[slot];
  // Reached only when no slot's name contains the text; otherwise the first matching slot's value
  // is returned.
  return 1000;
}

void set_skill_by_name(const char* text, int value) {
  // Sets every slot whose name contains the text, not only the first.
  for (int slot = 0; slot < skill_slot_count; ++slot)
    if (name_contains(slot, text)) player_record.skill_values[slot] = static_cast<uint8_t>(value);
}

void raise_skill_by_20(const char* name) {
  // The limit keeps the result at 99 or below: 79 becomes 99, while 80 stays 80.
  for (int slot = 0; slot < skill_slot_count; ++slot)
    if (name_equals(slot, name) && player_record.skill_values[slot] <= 79)
      player_record.skill_values[slot] = static_cast<uint8_t>(player_record.skill_values[slot] + 20);
}
