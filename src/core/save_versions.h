// The steps of the save format: each named version is the first that no longer
// needs the migration beside it. A save older than a step's version gets that
// step's migration when the character enters the world.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

enum SaveVersion : int32_t {
  save_version_markers_layout = 312,      // markers kept in today's layout
  save_version_first_wound_fixed = 314,   // the first wound slot holds a real wound
  save_version_plain_object_names = 315,  // quality and measure live in fields, not names
  save_version_creature_diets = 316,      // creature records carry their kind's diet
  save_version_current = save_version_creature_diets,
};

// The oldest version word a save of the game can hold; an older one is damage,
// never a save to migrate.
constexpr int32_t save_version_oldest_known = 300;

struct SaveVersionStep {
  SaveVersion version;
  const char* name;
  const char* migrates;  // what an older save gets
};

constexpr SaveVersionStep save_version_steps[] = {
    {save_version_markers_layout, "markers layout", "the marker file is read in the old layout"},
    {save_version_first_wound_fixed, "first wound fixed", "the first wound slot's kind and pain are cleared"},
    {save_version_plain_object_names, "plain object names",
     "quality words and measure phrases move from object names into their fields"},
    {save_version_creature_diets, "creature diets",
     "the creature file is kept as .CRT and rewritten with each kind's diet"},
};

// The steps run from oldest to newest and the last is the version this game writes.
constexpr bool steps_in_order() {
  for (std::size_t i = 1; i < std::size(save_version_steps); ++i)
    if (save_version_steps[i - 1].version >= save_version_steps[i].version) return false;
  return true;
}
static_assert(steps_in_order(), "save version steps run from oldest to newest");
static_assert(std::size(save_version_steps) > 0 &&
                  save_version_steps[std::size(save_version_steps) - 1].version == save_version_current,
              "the newest step is the version this game writes");

// True when a save of this version predates the step and needs its migration.
constexpr bool saved_before(int32_t version, SaveVersion step) { return version < step; }
