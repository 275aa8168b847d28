// Definition files (handcraft, buildings, cookery): the input is one file of
// each set; every header it holds is looked up again, its fields read and its
// requirement lines parsed, as the craft and the menus read them. The first
// recipe is then cooked as far as an empty pack and a row of ESC keys let it
// go: only the first, since each cook saves the screen and a backup of the
// pack (megabytes), and the seeds hold each recipe first in one of them.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/object_kinds.h"
#include "fuzz_support.h"
#include "health/health.h"
#include "items/definitions.h"
#include "items/items.h"
#include "items/requirements.h"

namespace {

// The game's own definition files are moved aside once, so that a run reads the input alone.
void set_up_once() {
  for (const auto& file : std::filesystem::directory_iterator(".")) {
    std::string name = file.path().filename().string();
    if (name.rfind("diy_", 0) == 0 || name.rfind("biy_", 0) == 0 || name.rfind("cookery_", 0) == 0)
      std::filesystem::remove(file.path());
  }
  define_object_kinds();
}

// Reads the entry as a craft does: its header fields, then each requirement line.
void read_entry(int set, const std::string& name) {
  char header[512];
  std::snprintf(header, sizeof header, "%s", fread_Tekodata(set, name.c_str(), 0));
  if (std::strcmp(header, "NOT FOUND") == 0) return;
  (void)definition_name(header);
  (void)definition_skill(header);
  (void)definition_alias(header);
  (void)definition_hotkey(header);
  (void)definition_improve_mode(header);
  (void)definition_skill_bonus(header);
  (void)definition_work_minutes(header);
  (void)definition_prep_minutes(header);
  (void)definition_count(header);
  (void)definition_requirement_code(header);
  (void)definition_terrain_type(header);
  for (int line = 0; line < 200; ++line) {
    const char* text = fread_Tekodata(set, name.c_str(), 1);
    if (std::strcmp(text, "NOT FOUND") == 0) break;
    clear_requirement();
    parse_requirement_line(text);
  }
  close_tekodata();
}

// The recipe job: every question, list and pause it reaches is answered by ESC.
void cook_entry(const std::string& name) {
  constexpr int escape_key = 27;
  fuzz::clear_events();
  for (int i = 0; i < 12; ++i) fuzz::push_key(escape_key);
  cook_recipe(name.c_str());
  fuzz::clear_events();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  static const bool ready = [] {
    set_up_once();
    return true;
  }();
  (void)ready;
  const char* const files[] = {"diy_fuzz.txt", "biy_fuzz.txt", "cookery_fuzz.txt"};
  for (const char* file : files) fuzz::write_file(file, data, size);
  // The names after each "." at a line start, as headers name their entries.
  std::string text(reinterpret_cast<const char*>(data), size);
  int names = 0;
  for (std::size_t at = 0; at < text.size() && names < 40; ++at) {
    if (text[at] != '.' || (at > 0 && text[at - 1] != '\n')) continue;
    std::size_t end = text.find_first_of(".\r\n", at + 1);
    std::string name = text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1);
    for (int set = 0; set < 3; ++set) read_entry(set, name);
    if (names == 0) cook_entry(name);
    ++names;
  }
  read_entry(0, "");
  return 0;
}
