// The crafting menus: MAKE, carpentry, building and clothing. Their entries
// come from the definition files, read afresh on every call.
#include "items/crafting_menus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/actions.h"
#include "core/file_utils.h"
#include "core/object_kinds.h"
#include "core/text_utils.h"
#include "health/health.h"
#include "items/definitions.h"
#include "items/items.h"
#include "screen/choice_menu.h"
#include "screen/logs.h"
#include "screen/notes.h"
#include "world/terrain.h"

// Filled by load_menu_categories; rows past the last loaded one stay cleared.
MenuCategory menu_category_table[menu_category_rows];

namespace {
constexpr int menu_line_size = 400;      // lines of up to 399 characters
constexpr int category_line_size = 300;  // lines of up to 299 characters
// Handed out in file order to keyless entries; the count runs across all files of one
// build_definition_menu call, giving 36 keys.
constexpr const char automatic_keys[] = "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int automatic_key_count = sizeof automatic_keys - 1;
// Pixel steps of one picture cell; e.g. GFX_X 2 and GFX_Y 1 place the picture 36 right and 20 down
// from the origin.
constexpr int picture_step_x = 18;
constexpr int picture_step_y = 20;

// The kind named exactly so (letters' case aside), without drawing among
// namesakes; 0 none.
int kind_named(const char* name) {
  if (name == nullptr || name[0] == '\0') return 0;
  char wanted[64];
  copy_text(wanted, sizeof wanted, upper_copy(name));
  // Row 0 is skipped and the first matching row wins.
  for (int row = 1; row < kObjectKindCount; ++row) {
    if (object_kind_table[row].ocdescr[0] == '\0') continue;
    if (std::strcmp(upper_copy(object_kind_table[row].ocdescr), wanted) == 0) return row;
  }
  return 0;
}

// E.g. 3 pieces with from 2 turns "Bowl" into "Bowl (3 pieces)"; a single piece gets no suffix.
void with_pieces(char* label, int size, int pieces, int from) {
  if (pieces < from) return;
  char suffix[40];
  std::snprintf(suffix, sizeof suffix, " (%d pieces)", pieces);
  append_text(label, static_cast<std::size_t>(size), suffix);
}

void add_building_entry(const char* header, int key) {
  const int terrain = definition_terrain_type(header);
  // An entry whose name matches no terrain, or only code 0, adds nothing.
  if (terrain == 0) return;
  char label[choice_text_size];
  const char* alias = definition_alias(header);
  copy_text(label, sizeof label, alias[0] ? alias : terrain_name(terrain));
  choice_add_item(key, label, action_build_structure, terrain);
  const char* gfx_x = get_tag_value(header, "GFX_X", "");
  // The picture is set only when both GFX_X and GFX_Y are present.
  if (gfx_x[0] == '\0') return;
  const int column = std::atoi(gfx_x);
  const char* gfx_y = get_tag_value(header, "GFX_Y", "");
  if (gfx_y[0] == '\0') return;
  choice_set_picture(choice_picture_origin_x + picture_step_x * column,
                     choice_picture_origin_y + picture_step_y * std::atoi(gfx_y), terrain);
}

// Chooses the entry's action by the files it came from: buildings from "biy_" files, recipes from
// "cookery" files by name. Other entries craft by requirement code when their name is one, else by
// name, but only when a kind carries that name or the alias.
void add_definition_entry(const char* pattern, const char* header, int key) {
  char label[choice_text_size];
  if (std::strstr(pattern, "biy_")) {
    add_building_entry(header, key);
    return;
  }
  const int pieces = definition_pieces(header);
  copy_text(label, sizeof label, definition_name(header));
  if (std::strstr(pattern, "cookery")) {
    char name[choice_text_size];
    copy_text(name, sizeof name, label);
    with_pieces(label, sizeof label, pieces, 2);
    choice_add_action_text(key, label, action_cook_recipe, name);
    return;
  }
  const int code = definition_requirement_code(header);
  if (code != 0) {
    // The label shows the requirement's own name rather than the entry name.
    copy_text(label, sizeof label, requirement_name(code));
    with_pieces(label, sizeof label, pieces, 2);
    choice_add_item(key, label, action_craft, code);
    return;
  }
  char name[choice_text_size];
  copy_text(name, sizeof name, label);
  if (kind_named(name) == 0 && kind_named(definition_alias(header)) == 0) return;
  with_pieces(label, sizeof label, pieces, 2);
  choice_add_action_text(key, label, action_craft, name);
}

// Always the "diy_*.*" files with no skill filter, so a submenu lists every skill's entries.
void run_submenu(const char* submenu, const char* title) {
  choice_clear();
  build_definition_menu("diy_*.*", "", submenu);
  choice_run(title);
}
}  // namespace

// Three modes: a named submenu lists only lines between its start and end markers, "allmenu" lists
// every line, and an empty submenu lists only lines outside every marked block. The inside state
// carries over from one file to the next.
void build_definition_menu(const char* pattern, const char* skill_filter, const char* submenu) {
  const char* filter = skill_filter ? skill_filter : "";
  const int named = submenu != nullptr && submenu[0] != '\0';
  const int every_line = named && std::strcmp(submenu, "allmenu") == 0;
  char start_marker[100] = "";
  char end_marker[100] = "";
  if (named) {
    std::snprintf(start_marker, sizeof start_marker, "SUBMENU_START:%s", submenu);
    std::snprintf(end_marker, sizeof end_marker, "SUBMENU_END:%s", submenu);
  }
  int inside = 0;
  int automatic = 0;
  for (int r = own_firstfile(pattern); r == 0; r = own_nextfile()) {
    const char* file_name = glob_name();
    FILE* file = file_name ? open_text_file(file_name) : nullptr;
    // A file that fails to open ends the whole build.
    if (file == nullptr) return;
    char line[menu_line_size];
    while (std::fgets(line, sizeof line, file)) {
      if (every_line) {
        inside = 1;
      } else if (named) {
        if (std::strstr(line, start_marker)) inside = 1;
        // The end marker's own line is dropped; the start marker's line is still read as an entry.
        if (inside && std::strstr(line, end_marker)) inside = 0;
        if (!inside) continue;
      } else {
        if (std::strstr(line, "[SUBMENU_START")) inside = 1;
        if (std::strstr(line, "[SUBMENU_END")) inside = 0;
        if (inside) continue;
      }
      if (line[0] != '.') continue;
      // definition_skill gives "UNARMED" for a line with no skill field, so such lines only pass
      // that filter or none.
      if (filter[0] != '\0' && std::strcmp(definition_skill(line), filter) != 0) continue;
      // Read as unsigned so a key byte above 127 stays positive; 0 means no hotkey.
      int key = static_cast<unsigned char>(definition_hotkey(line));
      if (key == 0) {
        // Once all 36 keys are taken, further keyless entries are left out.
        if (automatic >= automatic_key_count) {
          debug_message("build_definition_menu: pikanappaimet loppuivat");
          continue;
        }
        key = automatic_keys[automatic++];
      }
      add_definition_entry(pattern, line, key);
    }
    std::fclose(file);
  }
}

void clear_menu_categories() {
  for (MenuCategory& row : menu_category_table) row = MenuCategory{};
}

// A menudef line's skill field holds the menu word and must match it exactly in upper case; at
// most 25 rows are taken over all files, in file order.
void load_menu_categories(const char* word) {
  clear_menu_categories();
  char wanted[64];
  copy_text(wanted, sizeof wanted, upper_copy(word ? word : ""));
  int rows = 0;
  for (int r = own_firstfile("menudef_*.*"); r == 0 && rows < menu_category_rows; r = own_nextfile()) {
    const char* file_name = glob_name();
    FILE* file = file_name ? open_text_file(file_name) : nullptr;
    if (file == nullptr) return;
    char line[category_line_size];
    while (rows < menu_category_rows && std::fgets(line, sizeof line, file)) {
      if (line[0] != '.' || std::strcmp(definition_skill(line), wanted) != 0) continue;
      copy_text(menu_category_table[rows].name, sizeof menu_category_table[rows].name, definition_name(line));
      menu_category_table[rows].hotkey = static_cast<uint8_t>(definition_hotkey(line));
      ++rows;
    }
    std::fclose(file);
  }
}

void add_menu_categories() {
  for (const MenuCategory& row : menu_category_table) {
    // Rows with key 0 are not shown, so a category needs a hotkey to be reachable.
    if (row.hotkey != 0) choice_add(row.hotkey, row.name);
  }
}

void carpentry_menu() {
  choice_clear();
  build_definition_menu("diy_*.*", "CARPENTRY", "allmenu");
  choice_run("CARPENTRY OPTIONS");
}

void handcraft_menu() {
  choice_clear();
  choice_add('B', "Building");
  choice_add('C', "Clothes");
  choice_add('L', "Lumber");
  choice_add('T', "Trapping");
  choice_add('R', "Transport");
  choice_add('U', "Utility articles");
  choice_add('W', "Weapons");
  load_menu_categories("MAKE");
  add_menu_categories();
  const int key = choice_run("HANDCRAFT OPTIONS");
  // Fixed keys are handled first, so a category sharing one of them never opens; key 0 leaves the
  // menu.
  switch (key) {
    case 0:
      return;
    case 'B':
      use_skill("BUILDING");
      return;
    case 'C':
      clothing_menu();
      return;
    case 'T':
      use_skill("TRAPPING");
      return;
    case 'L':
      run_submenu("lumber", "LUMBER");
      return;
    case 'R':
      run_submenu("transport", "TRANSPORT");
      return;
    case 'U':
      run_submenu("utility article", "UTILITY ARTICLES");
      return;
    case 'W':
      run_submenu("weapon", "WEAPONS");
      return;
    default:
      break;
  }
  // The table was just reloaded for "MAKE", so a category key opens the submenu of the same name,
  // titled in capitals.
  for (const MenuCategory& row : menu_category_table) {
    if (row.hotkey == 0 || row.hotkey != key) continue;
    char title[sizeof row.name];
    copy_text(title, sizeof title, upper_copy(row.name));
    run_submenu(row.name, title);
    return;
  }
}

void clothing_menu() {
  choice_clear();
  static constexpr char keys[] = "1234567890AB";
  // Twelve consecutive action codes starting at action_leather_belt, keyed "1" to "0", then "A"
  // and "B".
  for (int i = 0; i < 12; ++i) {
    const int code = action_leather_belt + i;
    choice_add_item(keys[i], action_name(code), code, 0);
  }
  choice_add(-1, "");
  choice_add_item('R', action_name(action_repair_clothes), action_repair_clothes, 0);
  choice_run("CLOTH TO MAKE");
}

void building_menu() {
  choice_clear();
  choice_add('W', "Wooden building");
  choice_set_topic("BUILDINGS");
  choice_add('K', "Kota");
  choice_set_topic("KOTA");
  // Lists only the building entries outside any submenu block, under the two fixed group keys.
  build_definition_menu("biy_*.*", "BUILDING", "");
  choice_add(-1, "");
  choice_add_item('D', action_name(action_deconstruct), action_deconstruct, 0);
  choice_add(-1, "");
  choice_add('?', "General building information");
  choice_set_topic("BUILDING");
  const int key = choice_run("BUILDING OPTIONS");
  // Only 'K' and 'W' open a second menu, built from that submenu's block of the "biy_*.*" files.
  const char* submenu = key == 'K' ? "kota" : key == 'W' ? "building" : nullptr;
  if (submenu == nullptr) return;
  choice_clear();
  build_definition_menu("biy_*.*", "BUILDING", submenu);
  choice_run(key == 'K' ? "KOTA" : "WOODEN BUILDING");
}
