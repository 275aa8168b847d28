// The crafting menus' building blocks: entries from the definition files and
// the extra categories of the "menudef_*.*" files.
#pragma once
#include <cstdint>

constexpr int menu_category_rows = 25;
struct MenuCategory {
  char name[50];
  uint8_t hotkey;  // 0: empty row or a category without a key
};
// Rewritten by every load; read by the MAKE menu when it dispatches a category.
extern MenuCategory menu_category_table[menu_category_rows];

// Adds the entries of the files of the pattern to the open choice menu: those
// of the skill (empty: every skill) inside the submenu (empty: outside every
// submenu; "allmenu": all).
void build_definition_menu(const char* pattern, const char* skill_filter, const char* submenu);
void load_menu_categories(const char* word);
void add_menu_categories();
void clear_menu_categories();
