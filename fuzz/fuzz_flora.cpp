// Flora definitions: the input is the one flora file (and the list of made-up
// plant names); the plant kinds are built from it as the game builds them,
// then every plant's block and placement are looked up again.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/game_file_checks.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "fuzz_support.h"
#include "screen/notes.h"
#include "wilderness/wilderness.h"

namespace {

// The game's own flora files are moved aside once, so that a run reads the input alone.
void set_up_once() {
  for (const auto& file : std::filesystem::directory_iterator("."))
    if (file.path().filename().string().rfind("flora_", 0) == 0) std::filesystem::remove(file.path());
  mkdir("FUZZ", 0755);
  // A few effect names, so that effect words reach their bits.
  const char* const names[] = {"psychoactive", "nausea", "stimulant", "appetizing"};
  for (int row = 0; row < 4; ++row) std::strcpy(herb_effect_table[row].name, names[row]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  static const bool ready = [] {
    set_up_once();
    return true;
  }();
  (void)ready;
  // The kinds of the last input are not read back as this build's old kinds.
  std::remove("FUZZ/CONSTANT.OBJ");
  fuzz::write_file("flora_fuzz.txt", data, size);
  fuzz::write_file("messages/trv_uname_flora.txt", data, size);
  char why[400];
  game_files_are_sound(why, sizeof why);
  load_flora_unique_names();
  set_kind_directory("FUZZ");
  define_object_kinds();
  load_flora_definitions();
  for (int row = 1; row < kObjectKindCount; ++row) {
    const ObjectRecord& kind = object_kind_table[row];
    if (kind.TYPE != category_plant) continue;
    FloraPlacement placement;
    flora_placement(&placement, kind.ocdescr);
    (void)plant_patch_size(kind);
    (void)plant_frequency(kind);
    hae_asciidata(1, kind.Skill);
    for (const char* key : {"NAME", "ROOT_SIZE", "SEED_VOLUME", "HERB_KNOWN", "EFFECT_RAW"})
      (void)size_word_weight(get_tag_value(asciidata, key, "M"));
  }
  return 0;
}
