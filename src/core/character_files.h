// The character's directory: saving its core files, reading them back, and
// bringing a loaded character into the world.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/save_failures.h"

// Mode 0 saves quietly; mode 1 also saves the marker files and tells the
// player. False when any file could not be written (the player is told; the
// old file is then kept whole).
bool save_character(int mode);
// The same save without a word of its failure to the player: what failed is
// returned, and the caller decides what the player is told
// (tell_save_failure).
SaveFailure save_character_untold(int mode);
void tell_save_failure(SaveFailure failure);
// What the last save failed of, and its text (without the message's kind
// mark; empty when it succeeded).
SaveFailure last_save_failure_kind();
const char* last_save_failure();
// Finishes a save that was cut short, then reads the save, the unique
// objects, the creature templates and the markers, and removes the leftover
// temporary files. A missing save or object file ends the program; a damaged
// one is named to the player and false is returned, with nothing read or written.
bool load_character();
// False when the save or object file is damaged (wrong size, a version word
// no version wrote, a number not finite or beyond any the game uses); `why` holds the
// message that names the file.
// The check reads the save and the object file once; the loader then takes
// them from it. The save goes into the player record (false when the check
// did not read one); the objects are in their table already (false when the
// check did not read them).
bool character_save_is_sound(char* why, std::size_t size);
bool take_checked_save();
bool take_checked_objects();
// -1 when the character died while entering, -2 when its save was refused as
// damaged (back to the menu), else 0.
int enter_world();

// The player record (the .TRS, with the transport list), staged with the
// running save; false when it could not be written.
bool stage_player_record();
// The character's files beside the maps and the player record (the plant
// knowledge, the unique objects, the object kinds, the culture map, and the
// marker files when asked), staged with the running save: the player record
// names unique objects, so the two never go to the disk apart.
void stage_character_files(bool with_markers);

// "<stem>/<stem><suffix>" for the character's own files; false when the stem
// is not a plain name or the path does not fit.
bool character_stem_path(char* out, std::size_t size, const char* suffix);

// The changes an older save needs, by the version it was written with.
void migrate_by_version(int version);
// Renames and additions of skills, on every entry.
void update_skill_names();
// Repairs of unique objects made by older versions, on every entry.
void repair_unique_objects();
// The creature file of a version-315 or older save: kept as ".CRT", rewritten
// with the diet values of the kinds' templates. False when it was left as it was.
bool migrate_creature_file();
