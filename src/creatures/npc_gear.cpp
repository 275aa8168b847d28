// What people carry by their culture: each draw lists object-kind names by
// region and culture and picks one (a name listed twice is twice as likely),
// and the grades that vary the quality of their goods.
#include <cstring>
#include <iterator>

#include "core/keys.h"
#include "core/object_kinds.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_kinds.h"
#include "creatures/creatures.h"
#include "screen/draw.h"
#include "world/culture_codes.h"

// Shared list that every draw fills and picks from. Each fill clears it first, so only the latest
// draw's names are there.
char gear_name_list[gear_list_rows][gear_name_size];

namespace {

// A row culture that matches any culture. random_fishing_gear also passes it as its culture.
constexpr int anyone = -1;

// One step of a list: its names are added for everyone, for a region or for a culture.
struct GearRow {
  // Read only when region is region_none.
  int culture = anyone;
  int region = region_none;
  // Up to nine names. Unused entries stay null and are skipped.
  const char* names[9] = {};
};

// Rows apply in order. A row with a region applies to every culture of that region, ignoring its
// own culture; any other row applies when it is an anyone row or its culture matches. Names are
// appended, so a name met twice is drawn twice as often; an islander's axe-or-spear list, for
// example, holds TRIDENT at least twice.
template <std::size_t N>
void add_rows(const GearRow (&rows)[N], int culture) {
  for (const GearRow& row : rows) {
    bool applies = row.region != region_none ? culture_region(culture) == row.region
                                             : row.culture == anyone || row.culture == culture;
    if (!applies) continue;
    for (const char* name : row.names) {
      if (name) add_gear_name(name);
    }
  }
}

// clang-format off
constexpr GearRow small_knives[] = {
    {.names = {"SMALL KNIFE", "KNIFE"}},
    {.culture = culture_kaumolainen, .names = {"KAUMOLAIS KNIFE"}},
    {.culture = culture_reemilainen, .names = {"BROAD KNIFE"}},
    {.culture = culture_sartolainen, .names = {"BROAD KNIFE"}},
    {.culture = culture_koivulainen, .names = {"BROAD KNIFE"}},
    {.culture = culture_foreigner, .names = {"BROAD KNIFE"}},
    {.culture = culture_islander, .names = {"FISHER'S KNIFE"}},
    {.culture = culture_kuikka_tribe, .names = {"FISHER'S KNIFE"}},
    {.culture = culture_owl_tribe, .names = {"BROAD KNIFE", "NORTHERN KNIFE"}},
    {.culture = culture_seal_tribe, .names = {"NORTHERN KNIFE"}},
    {.culture = culture_rozadev, .names = {"HUNTING KNIFE"}},
};

constexpr GearRow knives[] = {
    {.names = {"KNIFE", "BROAD KNIFE"}},
    {.region = region_eastern, .names = {"HUNTING KNIFE"}},
    {.region = region_northern, .names = {"NORTHERN KNIFE"}},
    {.culture = culture_kaumolainen, .names = {"KAUMOLAIS KNIFE"}},
    {.culture = culture_driikilainen, .names = {"HUNTING KNIFE"}},
    {.culture = culture_sartolainen, .names = {"HUNTING KNIFE"}},
    {.culture = culture_koivulainen, .names = {"HUNTING KNIFE"}},
    {.culture = culture_owl_tribe, .names = {"HUNTING KNIFE"}},
    {.culture = culture_rozadev, .names = {"HUNTING KNIFE"}},
    {.culture = culture_kuikka_tribe, .names = {"FISHER'S KNIFE", "HUNTING KNIFE"}},
    {.culture = culture_seal_tribe, .names = {"FISHER'S KNIFE"}},
};

constexpr GearRow bows[] = {
    {.names = {"SHORTBOW"}},
    {.region = region_western, .names = {"JUNIPER BOW", "LONGBOW"}},
    {.region = region_northern, .names = {"JUNIPER BOW", "LONGBOW", "NORTHERN BOW"}},
    {.region = region_eastern, .names = {"JUNIPER BOW", "LONGBOW", "HUNTING BOW"}},
    {.culture = culture_driikilainen, .names = {"HUNTING BOW", "CROSSBOW", "HEAVY CROSSBOW"}},
    {.culture = culture_reemilainen, .names = {"CROSSBOW"}},
    {.culture = culture_sartolainen, .names = {"HUNTING BOW", "CROSSBOW"}},
    {.culture = culture_koivulainen, .names = {"HUNTING BOW", "CROSSBOW"}},
    {.culture = culture_owl_tribe, .names = {"HUNTING BOW"}},
    {.culture = culture_rozadev, .names = {"HUNTING BOW"}},
    {.culture = culture_foreigner, .names = {"LONGBOW", "CROSSBOW", "HEAVY CROSSBOW"}},
};

constexpr GearRow axes_and_spears[] = {
    {.names = {"HANDAXE"}},
    {.region = region_western, .names = {"WOODSMAN'S AXE", "SPEAR"}},
    {.region = region_northern, .names = {"STAFF", "NORTHERN SPEAR"}},
    {.region = region_eastern, .names = {"WOODSMAN'S AXE", "SPEAR", "STAFF"}},
    {.culture = culture_kaumolainen, .names = {"KAUMOLAIS SPEAR"}},
    {.culture = culture_driikilainen, .names = {"JAVELIN", "HARD STAFF"}},
    {.culture = culture_kiesselainen, .names = {"CLUB", "SMALL TRIDENT"}},
    {.culture = culture_kuikka_tribe, .names = {"CLUB", "SMALL TRIDENT"}},
    {.culture = culture_reemilainen, .names = {"HARD STAFF"}},
    {.culture = culture_sartolainen, .names = {"CLUB"}},
    {.culture = culture_islander, .names = {"SMALL TRIDENT", "TRIDENT", "TRIDENT", "ANGO"}},
    {.culture = culture_koivulainen, .names = {"STAFF"}},
    {.culture = culture_owl_tribe, .names = {"WOODSMAN'S AXE"}},
    {.culture = culture_seal_tribe, .names = {"SMALL TRIDENT", "TRIDENT"}},
    {.culture = culture_rozadev, .names = {"WOODSMAN'S AXE", "SPEAR", "CLUB"}},
    {.culture = culture_foreigner, .names = {"WOODSMAN'S AXE", "JAVELIN", "SPEAR", "CLUB", "MACE"}},
};

// The base row and the western row both list HANDAXE, so a western culture draws it twice as often
// as its other names. The Rozadev row fills all nine places a row holds.
constexpr GearRow weapons[] = {
    {.names = {"HANDAXE"}},
    {.region = region_western, .names = {"HANDAXE", "SPLITTING AXE", "CARVING AXE", "WOODSMAN'S AXE", "STAFF", "SPEAR"}},
    {.region = region_northern, .names = {"CLUB", "STAFF", "NORTHERN SPEAR", "NORTHERN KNIFE", "HANDAXE"}},
    {.region = region_eastern, .names = {"CLUB", "MACE", "HANDAXE", "CARVING AXE", "SPLITTING AXE", "WOODSMAN'S AXE", "SPEAR"}},
    {.culture = culture_kaumolainen, .names = {"BATTLEAXE", "KAUMOLAIS SPEAR", "SHORTSWORD", "SKRAMASAKSI"}},
    {.culture = culture_driikilainen, .names = {"BATTLEAXE", "SHORTSWORD", "BROADSWORD", "BASTARD SWORD", "BATTLESWORD", "DAGGER"}},
    {.culture = culture_kiesselainen, .names = {"THROWING AXE", "JAVELIN", "HARD STAFF", "MAUL"}},
    {.culture = culture_reemilainen, .names = {"THROWING AXE", "BATTLEAXE", "JAVELIN", "HARD STAFF", "SHORTSWORD", "BROADSWORD"}},
    {.culture = culture_sartolainen, .names = {"SKRAMASAKSI", "HARD STAFF", "JAVELIN", "SHORTSWORD", "BROADSWORD"}},
    {.culture = culture_islander, .names = {"HARD STAFF", "WIDE TRIDENT", "MAUL"}},
    {.culture = culture_koivulainen, .names = {"BROAD AXE", "SHORTSWORD", "BROADSWORD", "BASTARD SWORD"}},
    {.culture = culture_kuikka_tribe, .names = {"SMALL TRIDENT"}},
    {.culture = culture_owl_tribe, .names = {"WOODSMAN'S AXE"}},
    {.culture = culture_seal_tribe, .names = {"TRIDENT"}},
    {.culture = culture_rozadev, .names = {"SPEAR", "HANDAXE", "WOODSMAN'S AXE", "CLUB", "MACE", "BASTARD SWORD", "ROZADEVIL\xE4IS SCIMITAR", "SCIMITAR", "SHORTSWORD"}},
    {.culture = culture_foreigner, .names = {"DAGGER", "SPEAR", "WARHAMMER", "BATTLEAXE", "SHORTSWORD", "BROADSWORD", "BATTLESWORD", "MACE"}},
};

constexpr GearRow utensils[] = {
    {.names = {"CORD", "SKIN", "WOODEN MUG", "LOOP SNARE", "ROPE"}},
    {.region = region_western, .names = {"TORCH", "CORD", "SHOVEL"}},
    {.region = region_northern, .names = {"CORD"}},
    {.region = region_eastern, .names = {"CORD", "WOODEN SHOVEL", "\"K\xE4P\xE4L\xE4LAUTA\"-FOX TRAP"}},
    {.culture = culture_kaumolainen, .names = {"LEATHER ROPE"}},
    {.culture = culture_koivulainen, .names = {"LEATHER ROPE"}},
    {.culture = culture_owl_tribe, .names = {"LEATHER ROPE"}},
    {.culture = culture_kiesselainen, .names = {"FISHING ROD", "NET", "LEATHER ROPE"}},
    {.culture = culture_reemilainen, .names = {"FISHING ROD", "NET"}},
    {.culture = culture_islander, .names = {"FISHING ROD", "NET"}},
    {.culture = culture_sartolainen, .names = {"HUNTING HORN"}},
    {.culture = culture_kuikka_tribe, .names = {"FISHING ROD", "WOODEN SHOVEL"}},
    {.culture = culture_seal_tribe, .names = {"NET", "FISHING ROD", "WOODEN SHOVEL"}},
    {.culture = culture_rozadev, .names = {"CORD", "SHOVEL", "TORCH"}},
    {.culture = culture_foreigner, .names = {"CORD"}},
};

constexpr GearRow fishing_gear[] = {
    {.names = {"NET", "SESTA", "FISHING ROD", "PUNT", "FISHER'S KNIFE", "TRIDENT", "SMALL TRIDENT", "WIDE TRIDENT"}},
};

// Picked by index 0 to 5 in random_smith_tool.
constexpr const char* smith_tools[] = {"CARVING AXE", "SPLITTING AXE", "WOODSMAN'S AXE", "BROAD AXE", "SHOVEL", "POT"};

// The names are in mixed case; armour_kind upper-cases them before the lookup.
constexpr const char* armour_level_0[] = {
    "Leather leggings", "Leather shirt", "Fur shirt", "Fur hood", "Fur leggings",
    "Fur cloak", "Fur mittens", "Ring leggings", "Ring gauntlets", "Ring cowl",
};
// 15 entries drawn evenly. Fur shirt and Leather leggings are each listed twice, so each has odds
// of 2 in 15.
constexpr const char* armour_level_1[] = {
    "Leather shirt", "Fur shirt", "Fur shirt", "Leather leggings", "Leather leggings", "gauntlets", "ring shirt",
    "ring cowl", "ring leggings", "fur hood", "fur cloak", "ring halfhelm", "mail mittens", "rerebraces", "coudes",
};
// A null draw at level 2 gives nothing.
constexpr const char* armour_level_2[] = {"ring", "ring", nullptr, "mail"};

// The game animals a hunter's catch or a pelt comes from, a kind listed twice
// twice as likely.
constexpr int game_kinds[] = {
    creature_kind_bear, creature_kind_stag, creature_kind_stag, creature_kind_hare, creature_kind_hare,
    creature_kind_hare, creature_kind_black_grouse, creature_kind_black_grouse, creature_kind_squirrel,
    creature_kind_squirrel, creature_kind_beaver, creature_kind_badger, creature_kind_capercaillie,
    creature_kind_capercaillie, creature_kind_forest_reindeer, creature_kind_elk,
};
// clang-format on

// A bug in the lists, not in the player's doing: shown plainly and waited on.
void show_gear_bug(const char* name) {
  // Covers the top-left 400 by 100 pixels and waits for any key. The draw then goes on with kind
  // 0.
  fill_rect(0, 0, 400, 100, map_rgb(0, 0, 0));
  set_draw_colour(map_rgb(252, 252, 84));
  plot_text(10, 10, "!BUG! Arvo_Esine_Listasta:");
  plot_text(10, 30, name);
  wait_any_key();
}

template <std::size_t N>
int armour_kind(const char* const (&names)[N]) {
  // Each entry is equally likely. A null entry gives kind 0 without a lookup.
  const char* name = names[random_below(static_cast<int>(N))];
  if (!name) return 0;
  return find_kind_by_name(upper_copy(name), 0);
}

}  // namespace

// Zeroing makes every row empty, both for add_gear_name and for the count in Arvo_Esine_Listasta.
void clear_gear_list() { std::memset(gear_name_list, 0, sizeof gear_name_list); }

// Takes the first empty row. When every row is full, the name is dropped.
void add_gear_name(const char* name) {
  for (char* row : gear_name_list) {
    if (row[0] != 0) continue;
    copy_text(row, gear_name_size, name);
    return;
  }
}

// Counts the names up to the first empty row and picks one evenly. An empty list gives a BRANCH,
// and a name with no kind shows the bug screen and returns 0.
int Arvo_Esine_Listasta() {
  int n = 0;
  while (n < gear_list_rows && gear_name_list[n][0] != 0) ++n;
  if (n == 0) return find_kind_by_name("BRANCH", 1);
  const char* name = gear_name_list[random_below(n)];
  int kind = find_kind_by_name(name, 1);
  if (kind == 0) show_gear_bug(name);
  return kind;
}

void fill_gear_list(int draw, int culture) {
  clear_gear_list();
  // An unknown draw leaves the list empty, so the pick after it gives a BRANCH.
  switch (draw) {
    case gear_small_knife:
      return add_rows(small_knives, culture);
    case gear_knife:
      return add_rows(knives, culture);
    case gear_bow:
      return add_rows(bows, culture);
    case gear_axe_or_spear:
      return add_rows(axes_and_spears, culture);
    case gear_weapon:
      return add_rows(weapons, culture);
    case gear_utensil:
      return add_rows(utensils, culture);
    case gear_fishing:
      return add_rows(fishing_gear, culture);
    default:
      return;
  }
}

namespace {
int drawn_gear(int draw, int culture) {
  fill_gear_list(draw, culture);
  return Arvo_Esine_Listasta();
}
}  // namespace

int random_small_knife(int culture) { return drawn_gear(gear_small_knife, culture); }
int random_knife(int culture) { return drawn_gear(gear_knife, culture); }
int random_bow(int culture) { return drawn_gear(gear_bow, culture); }
int random_axe_or_spear(int culture) { return drawn_gear(gear_axe_or_spear, culture); }
int random_weapon(int culture) { return drawn_gear(gear_weapon, culture); }
int random_utensil(int culture) { return drawn_gear(gear_utensil, culture); }
// Only the anyone row applies, so the culture is ignored and the eight names are equally likely.
int random_fishing_gear(int) { return drawn_gear(gear_fishing, anyone); }

int random_smith_tool(int culture) {
  // Picks 0 to 5 take one tool, with odds of 1 in 8 each. Picks 6 and 7 draw from the small-knife
  // or knife list that drawn_gear leaves behind.
  int pick = random_below(8);
  clear_gear_list();
  if (pick < 6) {
    add_gear_name(smith_tools[pick]);
  } else {
    // The knife draw builds its list and picks; its own pick is not the smith's.
    drawn_gear(pick == 6 ? gear_small_knife : gear_knife, culture);
  }
  return Arvo_Esine_Listasta();
}

int random_armour_piece(int level) {
  switch (level) {
    case 0:
      return armour_kind(armour_level_0);
    case 1:
      return armour_kind(armour_level_1);
    case 2:
      return armour_kind(armour_level_2);
    // Any other level gives kind 0.
    default:
      return 0;
  }
}

int random_game_kind() { return game_kinds[random_below(static_cast<int>(std::size(game_kinds)))]; }

int vary_quality_grade(int grade) {
  // Grade 0 becomes 3 outright. Otherwise the grade stays half the time, drops by one a quarter of
  // the time and rises by one a quarter of the time, then is held within 2 to 5. Grade 1 therefore
  // always ends at 2, and grade 5 stays 5 when it rises.
  if (grade == 0) return 3;
  int d = random_below(4);
  if (d == 2) --grade;
  if (d == 3) ++grade;
  if (grade < 2) grade = 2;
  if (grade > 5) grade = 5;
  return grade;
}

int clothing_row_for_grade(int grade) {
  // Grades 1, 2 and 5 use row 2, and grades 3 and 4 use row 1 or 2. Any other grade, 0 included,
  // uses rows 0 to 2 evenly.
  switch (grade) {
    case 1:
    case 2:
    case 5:
      return 2;
    case 3:
    case 4:
      return random_below(2) + 1;
    default:
      return random_below(3);
  }
}
