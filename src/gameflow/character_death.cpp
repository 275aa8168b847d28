// The character's death: the death screen, the removal of its directory and
// its place among the ancestors.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/crdata_scan_window.h"
#include "core/end_signal.h"
#include "core/entry_kinds.h"
#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/keys.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "gameflow/ancestors.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "screen/audio.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/messages.h"
#include "screen/side_panel.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "world/map_change.h"

namespace {

// The death screen stays up this long with the music playing before the
// emptied directory goes.
constexpr int removal_pause_ms = 6000;
constexpr std::size_t death_line_max = 101;

constexpr const char* entry_not_written_text =
    "The ancestors list TARNVELD.HSC could not be written: this death is not in it.";

uint32_t yellow() { return map_rgb(252, 252, 84); }

std::string game_dir() { return game_directory[0] ? std::string(game_directory) : std::string("."); }

// Told on the error output, and on the screen when one is up to wait on.
void tell_removal_error(const char* stem, const char* reason, bool seen) {
  std::fprintf(stderr, "Tarnveld: can't remove character directory \"%s\": %s\n", stem, reason);
  if (!seen || !graphics_initialised || !live_screen_surface()) return;
  clear_screen();
  draw_text(10, 10, "error: can't remove character directory:", colour_white(), 0);
  char line[160];
  std::snprintf(line, sizeof line, "\"%s\"! %s", stem, reason);
  draw_text(10, 20, line, colour_white(), 0);
  draw_keycap_label(10, 40, "Press a key to continue");
  flip_screen();
  wait_any_key();
}

// Only a real subdirectory of the game directory, named by the character and
// holding its save, is the character's: a link, a file or a directory of
// something else is never emptied.
bool is_character_directory(const std::string& dir, const char* stem) {
  struct stat info {};
  if (lstat(dir.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  std::string save = dir + "/" + stem + ".TRS";
  return lstat(save.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Every entry but subdirectories; a link is removed as a link.
void empty_directory(const std::string& dir) {
  std::vector<std::string> names;
  directory_entry_names(dir.c_str(), names);
  for (const std::string& name : names) {
    std::string path = dir + "/" + name;
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
    unlink(path.c_str());
  }
}

// The screen tells a failed entry above the dead's name.
void draw_death_screen(const char* death_line, bool entered) {
  clear_screen();
  show_picture("sarvet.jpg", 0, 0);
  draw_bevel_box(0, 505, 800, 600, bevel_set_first);
  char name[sizeof player_record.name + 1];
  char culture[sizeof player_record.culture_name + 1];
  copy_text(name, sizeof name, player_record.name);
  copy_text(culture, sizeof culture, player_record.culture_name);
  char line[200];
  std::snprintf(line, sizeof line, "The remains of your earthly body once known as %s %s leave behind", name, culture);
  draw_text(10, 510, "You have died...", yellow(), 1);
  if (!entered) draw_text(10, 520, entry_not_written_text, colour_white(), 0);
  draw_text(10, 530, line, colour_white(), 1);
  draw_text(10, 540,
            "as your spirit starts its journey to the otherworld - the place "
            "where the dead live.",
            colour_white(), 1);
  draw_text(10, 560, death_line, yellow(), 1);
  // Kept without the notice, which goes once the waiting is over.
  save_screen_1();
  draw_text(10, 580, "Please wait ... ", colour_white(), 1);
  flip_screen();
}

// A death from its first prompt on: what of it is done already, so that an
// end signal or a close can carry out the rest. Each step is noted done
// before anything of it waits, so that nothing is done or told twice.
struct DeathRun {
  bool ancestor_entered = false;  // written, or told that it could not be
  bool entry_failed = false;
  bool directory_emptied = false;
  bool directory_removed = false;  // removed, or told why not
  char death_line[death_line_max + 1] = "";
};
DeathRun death_run;

// With the pause the death screen stays up before the emptied directory goes;
// a signal's removal does not wait.
void remove_directory(bool seen) {
  const char* stem = character_stem;
  std::string dir = game_dir() + "/" + stem;
  if (!death_run.directory_emptied) {
    if (!stem[0] || !is_safe_file_name(stem)) {
      death_run.directory_removed = true;
      tell_removal_error(stem, "no character directory is named", seen);
      return;
    }
    if (!is_character_directory(dir, stem)) {
      death_run.directory_removed = true;
      tell_removal_error(stem, "not a character's own directory; nothing removed", seen);
      return;
    }
    empty_directory(dir);
    death_run.directory_emptied = true;
    if (seen) pause_ms(removal_pause_ms);
  }
  death_run.directory_removed = true;
  if (rmdir(dir.c_str()) != 0) {
    char reason[64];
    std::snprintf(reason, sizeof reason, "errno: %d", errno);
    tell_removal_error(stem, reason, seen);
  }
}

// The dead takes his place among the ancestors before the first file of his
// directory goes: whatever ends the program, he is never in neither place.
void enter_the_dead() {
  fill_ancestor_of_player(death_run.death_line);
  death_run.ancestor_entered = true;
  death_run.entry_failed = !enter_death_among_ancestors();
  if (death_run.entry_failed) std::fprintf(stderr, "Tarnveld: %s\n", entry_not_written_text);
}

void begin_death(const char* cause) {
  note_death_begun();
  death_run = {};
  if (last_injury_cause[0])
    std::snprintf(death_run.death_line, sizeof death_run.death_line, "%s, %s", last_injury_cause, cause);
  else
    copy_text(death_run.death_line, sizeof death_run.death_line, cause);
}

}  // namespace

void remove_character_directory() {
  death_run.directory_emptied = false;
  death_run.directory_removed = false;
  remove_directory(true);
}

void carry_out_death_unseen() {
  if (!death_run.ancestor_entered) enter_the_dead();
  if (!death_run.directory_removed) remove_directory(false);
}

void forget_death_run() { death_run = {}; }

void character_death(const char* cause) {
  begin_death(cause ? cause : "");
  messages_muted = 0;
  drawing_suspended = 0;
  // The blow or the hour that killed came after the panel's last refresh:
  // under the last message the panel shows the state the character died in.
  refresh_side_panel();
  show_message("!You have died...");
  more_pause();
  for (CrdataEntry& entry : crdata) {
    entry.TYPE = entry_empty;
    entry.x = 0;
    entry.y = 0;
    entry.COUNT = 0;
    entry.DATA = 0;
  }
  note_crdata_rows_replaced();
  enter_the_dead();
  draw_death_screen(death_run.death_line, !death_run.entry_failed);
  play_music("music_death.ogg", 1);
  remove_character_directory();
  restore_screen_1();
  draw_keycap_label(10, 570, " Press a key to continue ");
  flip_screen();
  wait_any_key();
  ancestors_screen(1);
  stop_music();
  game_state = game_character_died;
}
