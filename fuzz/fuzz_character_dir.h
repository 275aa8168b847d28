// The fixture character's directory for the targets that go through the
// game's own entry: written once per process and kept as a pristine copy, put
// back before each input, then changed by the input and entered.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The character's directory, as the game names it.
constexpr const char* character_dir = "TESTER";

// Once: writes the fixture character; with a store, also zooms in and out once
// so that the local maps of the block around the player are stored.
void prepare_character(bool with_store);
// Each input: the directory as the pristine copy holds it, and the run-time
// state an entry may leave behind cleared.
void restore_character();
// The game's entry; false when it ended in a fatal exit (a refused file).
bool enter();
// ENTER zooms in, the block loads, the player steps about, ENTER zooms out.
void zoom_in_and_out();
// Applies the input as a patch to one of the files of the character directory.
void patch_character_file(const uint8_t* data, std::size_t size, const char* const* names, int count);
// What a target on the character's files does with each input: the directory
// prepared once (with_store as prepare_character) and restored, the input
// patched into one of the named files, and the world entered. False when the
// entry refused the character.
template <std::size_t N>
bool enter_patched(const uint8_t* data, std::size_t size, const char* const (&names)[N], bool with_store) {
  static const bool prepared = (prepare_character(with_store), true);
  (void)prepared;
  restore_character();
  patch_character_file(data, size, names, static_cast<int>(N));
  return enter();
}

}  // namespace fuzz
