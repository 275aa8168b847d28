// "RNDCAMP.%d" and "story.txt": the start-up scenario list of a quick
// creation, the story copied from the chosen file, and the story screen with
// the first entry's page over it.
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/game_file_checks.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "fuzz_support.h"
#include "gameflow/creation.h"
#include "gameflow/creation_modes.h"
#include "gameflow/gameflow.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  // The input is the one scenario there is, so the quick choice takes it.
  fuzz::write_file("RNDCAMP.0", data, size);
  char why[400];
  game_files_are_sound(why, sizeof why);
  for (int n = 1; n <= 10; ++n) std::remove(("RNDCAMP." + std::to_string(n)).c_str());
  mkdir("FUZZ", 0755);
  creation_mode = creation_quick;
  creation_state = {};
  copy_text(new_directory_name, new_directory_size, "FUZZ");
  choose_startup_scenario();
  // The same bytes as a story file of their own, read as the entry reads it.
  fuzz::write_file("FUZZ/story.txt", data, size);
  player_record.scenario_event = 0;
  fuzz::push_key(' ', ' ');
  show_first_timer_info();
  creation_mode = creation_custom;
  return 0;
}
