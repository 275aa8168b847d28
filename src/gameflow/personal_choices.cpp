// The five personal choices of a new character: name, culture, sex, portrait
// and starting season, each a small screen over the creation splash that goes
// forward or back.
#include <glob.h>

#include <cstdio>
#include <cstring>

#include "core/character_file_table.h"
#include "core/file_utils.h"
#include "core/keys.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "core/unsaved_directory.h"
#include "gameflow/creation.h"
#include "gameflow/creation_modes.h"
#include "gameflow/gameflow.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/list_widget.h"
#include "screen/markup.h"
#include "screen/prompts.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "world/culture_codes.h"

// The current portrait list. An empty name ends it; `portrait_count`, `choose_portrait` and
// `pick_portrait` read it, and the list_* functions below refill it.
char portrait_names[portrait_name_count][portrait_name_size] = {};

namespace {

// Bounds in bytes, as measured by `strlen`.
constexpr int name_shortest = 3;
constexpr int name_longest = 12;
// Only the first eight letters, upper-cased, become the character's directory name.
constexpr int directory_letters = 8;

enum PortraitSet { portraits_eastern, portraits_western, portraits_northern };

// One culture entry: its list key and text, the culture code stored in the record, the info topic
// used for the hint bar and F1, the name stored in the record, and which portrait set it uses.
struct CultureChoice {
  int key;
  const char* entry;
  int culture;
  const char* topic;
  const char* name;
  PortraitSet portraits;
};
constexpr CultureChoice culture_choices[] = {
    {'0', "0.Kaumolainen", culture_kaumolainen, "KAUMOLAISET", "Kaumolainen", portraits_eastern},
    {'1', "1.Driikil\xE4inen", culture_driikilainen, "DRIIKIL\xC4ISET", "Driikil\xE4inen", portraits_western},
    {'2', "2.Kiessel\xE4inen", culture_kiesselainen, "KIESSEL\xE4ISET", "Kiessel\xE4inen", portraits_eastern},
    {'3', "3.Reemil\xE4inen", culture_reemilainen, "REEMIL\xE4ISET", "Reemil\xE4inen", portraits_eastern},
    {'4', "4.Sartolainen", culture_sartolainen, "SARTOLAISET", "Sartolainen", portraits_western},
    {'5', "5.Islander", culture_islander, "ISLANDERS", "Islander", portraits_western},
    {'6', "6.Koivulainen", culture_koivulainen, "KOIVULAISET", "Koivulainen", portraits_western},
    {'7', "7.Kuikka-tribe", culture_kuikka_tribe, "KUIKKA-TRIBE", "of Kuikka-tribe", portraits_northern},
    {'8', "8.Owl-tribe", culture_owl_tribe, "OWL-TRIBE", "of Owl-tribe", portraits_northern},
    {'9', "9.Seal-tribe", culture_seal_tribe, "SEAL-TRIBE", "of Seal-tribe", portraits_northern},
};
constexpr int quick_cultures = 4;  // the quick mode draws among 0..3

// A starting season: its list key and text, plus the month and outdoor temperature written into
// the player record.
struct SeasonChoice {
  int key;
  const char* entry;
  int month;
  float temperature;
};
constexpr SeasonChoice season_choices[] = {
    {'1', "1.Spring", 4, 10.0f},
    {'2', "2.Summer", 6, 18.0f},
    {'3', "3.Autumn", 8, 5.0f},
    {'4', "4.Winter", 11, -5.0f},
};
constexpr int quick_start_month = 6;  // the quick mode starts in summer

bool quick() { return creation_mode == creation_quick; }

// Where each step after the name draws its list or window.
struct ChoiceArea {
  int x, y, w, h;
};
constexpr ChoiceArea culture_area = {15, 90, 170, 230};
constexpr ChoiceArea sex_area = {15, 325, 170, 85};
constexpr ChoiceArea portrait_area = {195, 30, 170, 190};
constexpr ChoiceArea season_area = {375, 30, 170, 105};

// A step left by ESC takes its drawing away, so the step before is asked
// again on the splash as it was.
int step_back(const ChoiceArea& area) {
  // Returns 0, the value each step gives for ESC; a completed step returns 1.
  show_named_screen_part(creation_backdrop, area.x, area.y, area.w, area.h);
  return 0;
}

// Letters only: the name becomes a directory and a file pattern.
bool name_letter(unsigned char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  // ä ö Ä Ö in Latin-1 and as the keyboard's code-page-437 bytes.
  for (unsigned char letter : {0xE4, 0xF6, 0xC4, 0xD6, 0x84, 0x94, 0x8E, 0x99})
    if (c == letter) return true;
  return false;
}

// The nine-byte buffer keeps at most eight characters before upper-casing, e.g. "Aleksandra"
// becomes "ALEKSAND".
void directory_name_of(const char* name, char* out) {
  char first[directory_letters + 1];
  copy_text(first, sizeof first, name);
  copy_text(out, new_directory_size, upper_copy(first));
}

// Clears the first ten entries, fills six numbered names (e.g. east1.png … east6.png) and leaves
// entry 6 empty to end the list.
void list_numbered(const char* pattern) {
  for (int i = 0; i < 10; ++i) portrait_names[i][0] = '\0';
  for (int i = 0; i < 6; ++i) std::snprintf(portrait_names[i], portrait_name_size, pattern, i + 1);
  portrait_names[6][0] = '\0';
}

// Counts up to the first empty entry, so an empty first name gives 0.
int portrait_count() {
  int n = 0;
  while (n < portrait_name_count && portrait_names[n][0] != '\0') ++n;
  return n;
}

// Only a character that can be loaded holds its name: a directory that a
// creation or a death cut off left without a save is taken over by the new
// character, but never one that holds anything of the player's own.
const char* directory_refusal(const char* directory) {
  // Returns nullptr when the directory is absent or left unsaved. Each refusal text lives in one
  // static buffer that the next call overwrites, and a foreign entry's name is cut to 40
  // characters.
  const DirectoryFinding found = look_at_character_directory(directory);
  if (!found.present || is_unsaved_directory(found)) return nullptr;
  if (found.saved) return "A character of that name is already saved.";
  static char refusal[160];
  if (!found.directory) {
    std::snprintf(refusal, sizeof refusal,
                  "%s is a file, not a character's directory; the name cannot be used while it is there.", directory);
  } else if (!found.readable) {
    std::snprintf(refusal, sizeof refusal,
                  "The directory %s cannot be read; the name cannot be used while it is there.", directory);
  } else {
    std::snprintf(refusal, sizeof refusal,
                  "The directory %s holds %.40s, which is not the game's; the name cannot be used while it is there.",
                  directory, found.other.c_str());
  }
  return refusal;
}

}  // namespace

// Checks run in this order: length, letters, clash with the game's fixed files, existing
// directory. A name gets the first refusal that applies, and nullptr means accepted.
const char* name_refusal(const char* name) {
  int length = static_cast<int>(std::strlen(name));
  if (length < name_shortest) return "That name is too short.";
  if (length > name_longest) return "That name is too long.";
  for (int i = 0; i < length; ++i)
    if (!name_letter(static_cast<unsigned char>(name[i]))) return "That name holds a space or a special character.";
  char directory[new_directory_size];
  directory_name_of(name, directory);
  // Its own files would be written over the game's, and it could never be played.
  if (fixed_file_clashing_with(directory) != nullptr) {
    static char clash[120];
    std::snprintf(clash, sizeof clash, "The first eight letters of that name, %s, are kept for the game's own files.",
                  directory);
    return clash;
  }
  return directory_refusal(directory);
}

// 1 when `name_refusal` accepts the name, 0 otherwise.
int name_allowed(const char* name) { return name_refusal(name) ? 0 : 1; }

int choose_name() {
  // A refused name is cleared; the player is told why before typing again.
  const char* refusal = nullptr;
  for (;;) {
    // The previous refusal, or nothing on the first pass, goes above the prompt.
    add_words(1, refusal ? refusal : "");
    add_words(0,
              "Choose a name for your character. Name must be 3 - 12 "
              "letters. No spaces or special characters "
              "allowed.");
    creation_info_box(0);
    draw_window(15, 30, 170, 50, "CHARACTER NAME", window_bark);
    fill_rect(20, 55, 20 + 160 - 1, 55 + 20 - 1, map_rgb(0, 0, 0));
    set_text_cursor(25, 60);
    const char* typed = input_line(map_rgb(238, 232, 170), name_longest);
    // An ESC as the first byte abandons creation. It returns 1, not 0, because the name is the
    // first step and there is none to go back to.
    if (typed[0] == 27) {
      creation_state.abandoned = 1;
      return 1;
    }
    refusal = name_refusal(typed);
    if (refusal) continue;
    copy_text(player_record.name, sizeof player_record.name, typed);
    // The directory is derived from the typed name again, and the character stem copies it, so
    // both always match the stored name.
    directory_name_of(typed, new_directory_name);
    copy_text(character_stem, sizeof character_stem, new_directory_name);
    dim_rect(15, 30, 170, 50);
    return 1;
  }
}

int choose_culture() {
  const ChoiceArea& a = culture_area;
  list_begin(-1, "Choose a culture", a.x, a.y, a.w, a.h, list_frame_bark_window);
  list_set_options(colour_white(), "", "", 0, 1);
  for (const CultureChoice& c : culture_choices) list_add(c.key, c.entry);
  list_add(0, "");
  list_add('R', "R.Random");
  list_add(0, "");
  list_add('?', "?.Cultures");
  list_add(0, "");
  list_add(key_escape, "ESC.Back");
  // The list is saved so that it can be rebuilt with `list_load_file` after the info browser has
  // used the list widget.
  list_save_file();
  int remembered = 0;
  const CultureChoice* taken = nullptr;
  while (!taken) {
    list_draw();
    int highlighted = list_selection();
    int key = highlighted >= 0 ? list_entry_key(highlighted) : 0;
    const char* topic = "";
    for (const CultureChoice& c : culture_choices)
      if (c.key == key) topic = c.topic;
    // The hint bar follows the highlight: a culture entry shows its topic, and any other entry an
    // empty one.
    info_hint_bar(topic, "", 0);
    // The "?" entry is not remembered, so after the browser closes the highlight returns to the
    // last culture looked at.
    if (key != '?') remembered = highlighted;
    int chosen;
    if (quick()) {
      // Quick mode draws among the first four cultures without waiting for input.
      chosen = list_find_key(culture_choices[random_below(quick_cultures)].key);
      list_set_selection(chosen);
    } else {
      chosen = LIST_GO();
      if (chosen < 0) continue;  // a moved highlight only redraws
    }
    int chosen_key = chosen >= 0 ? list_entry_key(chosen) : key_escape;
    if (chosen_key == 'R') {
      // R draws among all ten cultures, unlike the quick mode.
      chosen = list_find_key(culture_choices[random_below(10)].key);
      list_set_selection(chosen);
      chosen_key = list_entry_key(chosen);
    }
    if (chosen_key == key_escape) return step_back(a);
    // F1 opens the highlighted culture's own topic, and "?" opens the overview topic CULTURES.
    if (chosen_key == '?' || chosen_key == key_f1) {
      open_info_browser(chosen_key == '?' ? "CULTURES" : topic);
      list_load_file();
      list_set_selection(remembered);
      continue;
    }
    // Entries whose key matches no culture, such as the blank lines, leave `taken` null, and the
    // loop asks again.
    for (const CultureChoice& c : culture_choices)
      if (c.key == chosen_key) taken = &c;
    // A moved highlight only redraws.
  }
  player_record.culture = static_cast<uint8_t>(taken->culture);
  copy_text(player_record.culture_name, sizeof player_record.culture_name, taken->name);
  return 1;
}

int choose_sex() {
  creation_info_text("Choose your character's sex.");
  // Quick mode keeps 1, male; F gives 2.
  int sex = 1;
  if (!quick()) {
    const ChoiceArea& a = sex_area;
    list_begin(-1, "Choose sex", a.x, a.y, a.w, a.h, list_frame_bark_window);
    list_add('M', "M.Male");
    list_add('F', "F.Female");
    list_add(0, "");
    list_add(key_escape, "ESC.Back");
    list_draw();
    int chosen = LIST_GO();
    int key = chosen >= 0 ? list_entry_key(chosen) : key_escape;
    if (key == key_escape) return step_back(a);
    sex = key == 'F' ? 2 : 1;
  }
  player_record.sex = static_cast<uint8_t>(sex);
  PortraitSet set = portraits_western;
  // A culture missing from the table falls back to the western set.
  for (const CultureChoice& c : culture_choices)
    if (c.culture == player_record.culture) set = c.portraits;
  if (set == portraits_eastern)
    list_eastern_portraits();
  else if (set == portraits_northern)
    list_northern_portraits();
  else
    list_western_portraits();
  // For a female character, the list is replaced by the truegfx fem*.png files, whatever the
  // culture's set.
  if (sex == 2) list_portrait_files("fem");
  return 1;
}

// In quick mode no input is asked and the first portrait is taken.
int choose_portrait() {
  creation_info_text("Select a portrait for your character.");
  const ChoiceArea& a = portrait_area;
  draw_window(a.x, a.y, a.w, a.h, player_record.name, window_bark);
  int current = 0;
  if (!quick()) {
    for (;;) {
      int count = portrait_count();
      draw_window(a.x, a.y, a.w, a.h, player_record.name, window_bark);
      draw_picture(portrait_names[current], 200, 55, 0, 0, 0);
      char left[2] = {27, 0};
      char right[2] = {26, 0};
      // Arrow caps appear only where a move is possible; the keys are checked again below, so a
      // press without a cap changes nothing.
      if (current > 0) draw_keycap_label(205, 65, left);
      if (current + 1 < count) draw_keycap_label(333, 65, right);
      draw_keycap_label(260, 190, "ENTER");
      list_begin(-1, "", 0, 0, 800, 600, list_frame_hotspots);
      list_add_hotspot(key_left, 207, 67, 17, 17);
      list_add_hotspot(key_right, 335, 67, 17, 17);
      list_add_hotspot(key_enter, 262, 192, 48, 16);
      // A zero-size ESC hotspot makes the ESC key a choice without anything to click.
      list_add_hotspot(key_escape, 0, 0, 0, 0);
      // Without a left key cap the highlight would frame an empty square.
      if (current == 0) list_set_selection(2);
      int chosen = LIST_GO();
      int key = chosen >= 0 ? list_entry_key(chosen) : key_escape;
      if (key == key_escape) return step_back(a);
      if (key == key_enter) break;
      if (key == key_right && current + 1 < count) ++current;
      if (key == key_left && current > 0) --current;
    }
  }
  copy_text(player_record.portrait, sizeof player_record.portrait, portrait_names[current]);
  dim_rect(a.x, a.y, a.w, a.h);
  return 1;
}

int choose_season() {
  creation_info_text(
      "Now you have to choose a starting season from where on "
      "you wish to begin play. Summer is the easiest "
      "and winter the hardest season to start.");
  const SeasonChoice* taken = &season_choices[0];
  // Default: the season with `quick_start_month`, or the first one if none matches.
  for (const SeasonChoice& s : season_choices)
    if (s.month == quick_start_month) taken = &s;
  if (!quick()) {
    const ChoiceArea& a = season_area;
    list_begin(-1, "Choose a season", a.x, a.y, a.w, a.h, list_frame_bark_window);
    for (const SeasonChoice& s : season_choices) list_add(s.key, s.entry);
    list_add(0, "");
    list_add(key_escape, "ESC.Back");
    list_save_file();
    list_draw();
    int chosen = LIST_GO();
    int key = chosen >= 0 ? list_entry_key(chosen) : key_escape;
    if (key == key_escape) return step_back(a);
    // A chosen entry whose key matches no season, such as the blank one, keeps the summer default.
    for (const SeasonChoice& s : season_choices)
      if (s.key == key) taken = &s;
  }
  player_record.month = static_cast<uint8_t>(taken->month);
  player_record.outdoor_temperature = taken->temperature;
  return 1;
}

void list_eastern_portraits() { list_numbered("east%d.png"); }
void list_western_portraits() { list_numbered("west%d.png"); }
// `list_portrait_files` clears the whole table first, so the list ends up as the truegfx
// north*.png files found. If there are none, or the prefix is refused, it is empty.
void list_northern_portraits() {
  list_numbered("north%d.png");
  list_portrait_files("north");
}
void list_female_portraits() { list_numbered("fem%d.png"); }

// Clears the table, then fills it from the files that match truegfx/<prefix>*.png, in glob's
// sorted order. A refused prefix leaves it empty. Matches beyond the table's size all overwrite
// the last row, so it ends up holding the last match.
void list_portrait_files(const char* prefix) {
  for (auto& name : portrait_names) name[0] = '\0';
  if (!picture_name_allowed(prefix)) return;
  char pattern[120];
  std::snprintf(pattern, sizeof pattern, "truegfx/%s*.png", prefix);
  glob_t found;
  if (glob(pattern, 0, nullptr, &found) == 0) {
    for (std::size_t i = 0; i < found.gl_pathc; ++i) {
      int row = i < static_cast<std::size_t>(portrait_name_count) ? static_cast<int>(i) : portrait_name_count - 1;
      copy_text(portrait_names[row], portrait_name_size, path_file_name(found.gl_pathv[i]));
    }
  }
  globfree(&found);
}

// Index -1 picks at random among the listed portraits, or returns the empty first entry when none
// are listed. Out-of-range indexes give "". An index inside the table but past the list gives an
// empty name.
const char* pick_portrait(int index) {
  if (index == -1) {
    int count = portrait_count();
    return count > 0 ? portrait_names[random_below(count)] : portrait_names[0];
  }
  if (index < 0 || index >= portrait_name_count) return "";
  return portrait_names[index];
}
