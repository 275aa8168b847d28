#include "fuzz_character_dir.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "core/character_files.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/map_entry.h"
#include "core/player_record.h"
#include "core/save_batch.h"
#include "core/save_journal.h"
#include "fuzz_support.h"
#include "gameflow/gameflow.h"
#include "support/fixture_character.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/zoom_store.h"

namespace fs = std::filesystem;

namespace fuzz {

namespace {

constexpr const char* pristine_dir = "PRISTINE";
constexpr uint8_t forest = 1;

// Local maps the builder lays: plain forest, as the tests' builder does.
int lay_plain_map(int world_x, int world_y, int) {
  if (zoom_index_find(world_x, world_y) != 0) return 0;
  ZoomMap_Clear();
  std::memset(local_map_buffer.terrain_plane, forest, sizeof local_map_buffer.terrain_plane);
  save_zoommap(world_x, world_y, 1);
  return 0;
}

// A damaged file may bring up a message that waits for a key ("more", the map
// maintenance): a few spaces wait behind every key, so no input waits for ever.
void push_answers() {
  for (int i = 0; i < 8; ++i) push_key(SDLK_SPACE, ' ');
}

void pass_with_key(int sym, int unicode) {
  clear_events();
  push_key(sym, unicode);
  push_answers();
  game_loop_pass();
  clear_events();
}

void reset_run_state() {
  game_state = game_running;
  in_menus = 0;
  quit_requested = 0;
  map_change_pending = 0;
  recentre_pending = 0;
  forget_save_batch();
  // The store is put back under the game: nothing it knew of the old one stays.
  forget_zoom_store_count();
  forget_unreadable_cells();
  set_local_map_builder(lay_plain_map);
}

}  // namespace

namespace {

// A working file as it was put back: its identity, size and time of change.
struct PutBack {
  ino_t inode = 0;
  off_t size = 0;
  timespec changed = {};
};
std::map<std::string, PutBack> put_back;

bool stat_of(const fs::path& path, struct stat& st) { return ::stat(path.c_str(), &st) == 0; }

PutBack put_back_of(const struct stat& st) { return {st.st_ino, st.st_size, st.st_mtim}; }

bool same(const PutBack& a, const PutBack& b) {
  return a.inode == b.inode && a.size == b.size && a.changed.tv_sec == b.changed.tv_sec &&
         a.changed.tv_nsec == b.changed.tv_nsec;
}

// Files the game updates in place (the local-map store, the creature file)
// are copies; the rest, replaced whole, are hard links to the pristine copy.
bool updated_in_place(const std::string& name) {
  return name.rfind("ZOOM", 0) == 0 || name.rfind("TEMP", 0) == 0 ||
         (name.size() > 4 && name.compare(name.size() - 4, 4, ".CRS") == 0);
}

}  // namespace

namespace {

// A character from before the save's record: none in its directory, and its
// save without the mark of one, so that entry checks its files by size.
void forget_the_record() {
  std::remove((std::string(character_dir) + "/" + save_journal_name).c_str());
  char trs[512];
  if (!character_stem_path(trs, sizeof trs, ".TRS")) std::abort();
  std::FILE* file = std::fopen(trs, "r+b");
  const uint8_t unmarked = 0;
  if (file == nullptr || std::fseek(file, offsetof(PlayerRecord, saved_with_sums), SEEK_SET) != 0 ||
      std::fwrite(&unmarked, 1, 1, file) != 1 || std::fclose(file) != 0) {
    std::abort();
  }
}

}  // namespace

void prepare_character(bool with_store, bool with_record) {
  begin_input();
  reset_run_state();
  std::error_code ignored;
  fs::remove_all(character_dir, ignored);
  fs::remove_all(pristine_dir, ignored);
  put_back.clear();
  if (!harness::write_fixture_directory()) std::abort();
  if (with_store) {
    if (!enter()) std::abort();
    zoom_in_and_out();
    if (!save_character(1)) std::abort();
  }
  if (!with_record) forget_the_record();
  fs::create_directories(pristine_dir);
  fs::copy(character_dir, std::string(pristine_dir) + "/" + character_dir, fs::copy_options::recursive);
}

// Only what the last input changed is put back: a file still as it was put
// back stays, and the megabytes of the store are copied only once written.
void restore_character() {
  begin_input();
  reset_run_state();
  const fs::path pristine = fs::path(pristine_dir) / character_dir;
  std::error_code ignored;
  fs::create_directories(character_dir, ignored);
  for (const fs::directory_entry& entry : fs::directory_iterator(character_dir)) {
    if (!fs::exists(pristine / entry.path().filename(), ignored)) fs::remove_all(entry.path(), ignored);
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(pristine)) {
    const std::string name = entry.path().filename().string();
    const fs::path to = fs::path(character_dir) / name;
    struct stat now;
    auto kept = put_back.find(name);
    if (stat_of(to, now) && kept != put_back.end() && same(put_back_of(now), kept->second)) continue;
    fs::remove(to, ignored);
    if (updated_in_place(name)) {
      fs::copy_file(entry.path(), to);
      // A time no write of the game can give it, however soon it comes.
      const timespec long_ago[2] = {{1, 0}, {1, 0}};
      if (utimensat(AT_FDCWD, to.c_str(), long_ago, 0) != 0) std::abort();
    } else {
      fs::create_hard_link(entry.path(), to);
    }
    if (!stat_of(to, now)) std::abort();
    put_back[name] = put_back_of(now);
  }
}

bool enter() {
  push_answers();
  bool entered = false;
  try {
    entered = enter_world() == 0;
  } catch (const FatalExit&) {
  }
  clear_events();
  return entered;
}

bool enter_again(bool with_kinds) {
  // Kinds built from an input stay in the table until they are built again.
  static bool kinds_from_input = false;
  const bool build_kinds = with_kinds || kinds_from_input;
  kinds_from_input = with_kinds;
  push_answers();
  bool entered = false;
  try {
    if (load_character()) {
      if (build_kinds) InitObj(character_stem);
      load_herblore();
      // As the game's entry: on the world map the map's own load reads the world.
      if (!is_world_map()) load_world();
      GetMap(0);
      entered = game_state != game_character_died;
    }
  } catch (const FatalExit&) {
  }
  clear_events();
  return entered;
}

void zoom_in_and_out() {
  try {
    pass_with_key(SDLK_RETURN, 13);
    pass_with_key(SDLK_F12, 0);
    for (int sym : {SDLK_UP, SDLK_LEFT, SDLK_DOWN, SDLK_RIGHT}) pass_with_key(sym, 0);
    pass_with_key(SDLK_RETURN, 13);
    pass_with_key(SDLK_F12, 0);
  } catch (const FatalExit&) {
  }
}

std::string patch_character_file(const uint8_t* data, std::size_t size, const char* const* names, int count) {
  FilePatch patch = read_patch(data, size, count);
  std::string name = names[patch.file];
  // Names starting with '.' follow the stem: ".TRS" is "TESTER/TESTER.TRS".
  std::string path = std::string(character_dir) + "/" + (name[0] == '.' ? std::string(character_dir) + name : name);
  apply_patch(path, patch);
  return name;
}

}  // namespace fuzz
