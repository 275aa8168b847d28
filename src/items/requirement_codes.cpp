// The requirement codes with texts of their own: the name the player reads,
// the name and hint a row gets when it brings none, and the category the
// selection dialog offers first when the player picks an item for the row.
#include <cstring>
#include <iterator>

#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/text_utils.h"
#include "items/definitions.h"
#include "items/requirements.h"

namespace {

// A set of categories as the selection dialog takes it: the negated bits of
// its categories.
constexpr int category_set(int a, int b) { return -((1 << a) | (1 << b)); }

// One row per requirement code that has texts of its own. A code without a row gets nullptr from
// the default-name and hint lookups and 0 as its filter, and requirement_name falls back to the
// object kind table for it. A row may carry both texts, as req_spruce_twig does with "Spruce twig"
// and "Spruce twigs".
struct RequirementCodeRow {
  // Must be unique across code_rows; the static_assert below rejects a build with two rows for one
  // code.
  int code;
  const char* name = nullptr;          // the requirement name
  const char* default_name = nullptr;  // given by add_requirement instead of the name
  // nullptr when the row has none; requirement_default_hint returns it as it stands.
  const char* hint = nullptr;
  // Either one category constant or a category_set value; for example category_set(2, 5) would be
  // -(4 | 32) = -36. 0 when the row names none, which is also what requirement_selection_filter
  // returns for a code with no row.
  int filter = 0;  // the selection dialog's first category
};

// clang-format off
constexpr RequirementCodeRow code_rows[] = {
    {.code = req_end_of_list, .name = "A specific item"},
    {.code = req_axe, .name = "Axe", .filter = category_weapon},
    {.code = req_knife, .name = "Knife", .filter = category_weapon},
    {.code = req_carcass, .default_name = "Carcass"},
    {.code = req_cutting_weapon, .name = "Cutting weapon", .filter = category_weapon},
    {.code = req_cutting_weapon_or_hand, .name = "Cutting weapon or by hand",
     .hint = "To do the this by hand just skip the item selection.", .filter = category_weapon},
    {.code = req_water, .name = "Water", .filter = category_container},
    {.code = req_fire, .name = "Fire", .filter = category_food},
    {.code = req_salt, .default_name = "Salt"},
    {.code = req_heated_room, .default_name = "A heated room",
     .hint = "You need to be in a heated room or a building, preferably a sauna."},
    {.code = req_dry_cold_weather, .default_name = "Dry and cold weather",
     .hint = "Winter months, especially those of early spring, are suitable for the task."},
    {.code = req_drying_place, .default_name = "A place for drying meat/fish",
     .hint = "Drying rack or outer wall of a building is required"},
    {.code = req_flour, .name = "Flour", .filter = category_food},
    {.code = req_embers, .default_name = "Heated fireplace or embers"},
    {.code = req_soaking_place, .default_name = "Place for soaking",
     .hint = "You need to be by open water for a proper soaking."},
    {.code = req_workbench, .default_name = "Workbench or working surface",
     .hint = "A table, bench or even a big tree trunk will do as a workbench at which manual work is done."},
    {.code = req_heated_fireplace, .name = "Heated fireplace",
     .hint = "A fireplace can be used as an oven after burning proper amount of wood there, but not before the "
             "fire has completely burnt out."},
    {.code = req_milk, .name = "Milk", .filter = category_container},
    {.code = req_kota_cover, .name = "Cover for kota",
     .hint = "Leather or fur of a large animal - typically reindeer leather.", .filter = category_carcass},
    {.code = req_broad_axe, .name = "Broad axe", .filter = category_weapon},
    {.code = req_carving_axe, .name = "Carving axe", .filter = category_weapon},
    {.code = req_woodsmans_axe, .name = "Woodsman's axe", .filter = category_weapon},
    {.code = req_stone_axe, .name = "Stone-axe", .filter = category_weapon},
    {.code = req_splitting_axe, .name = "Splitting axe", .filter = category_weapon},
    {.code = req_handaxe, .name = "Handaxe", .filter = category_weapon},
    {.code = req_flail, .name = "Flail", .filter = category_weapon},
    {.code = req_small_knife, .name = "Small knife", .filter = category_weapon},
    {.code = req_log, .name = "Log", .filter = category_timber},
    {.code = req_slender_trunk, .name = "Slender trunk", .hint = "Fell small trees to get these.",
     .filter = category_timber},
    {.code = req_spruce_twig, .name = "Spruce twig", .default_name = "Spruce twigs",
     .hint = "Use survival-skill to cut spruce twigs from conifer trees.", .filter = category_timber},
    {.code = req_branch, .default_name = "Branch"},
    {.code = req_beater, .name = "Beater",
     .hint = "A club is the most useful beater but stones or pieces of firewood will work as a beater as well.",
     .filter = category_weapon},
    {.code = req_threshing_tool, .name = "Threshing tool",
     .hint = "Almost any stave or staff and even a club can be used as a primitive threshing tool if no proper "
             "flail is available.",
     .filter = category_weapon},
    {.code = req_stone, .name = "Stone", .filter = category_weapon},
    {.code = req_shovel, .name = "Shovel", .filter = category_tool},
    {.code = req_wooden_shovel, .name = "Wooden shovel", .filter = category_tool},
    {.code = req_ice_breaker, .default_name = "Weapon to break ice", .hint = "A spear or an axe for example"},
    {.code = req_tying_equipment, .name = "Tying equipment",
     .hint = "A rope, a cord and so on. You can make these by yourself also.", .filter = category_tool},
    {.code = req_pot, .name = "Pot", .filter = category_container},
    {.code = req_rope, .name = "Rope", .filter = category_tool},
    {.code = req_staff, .name = "Staff", .filter = category_weapon},
    {.code = req_arrow_shaft, .default_name = "Arrow shaft",
     .hint = "A straight and stiff branch will work as an arrow shaft."},
    {.code = req_small_rock, .default_name = "Small rock"},
    {.code = req_cloth, .name = "Cloth", .hint = "Piece of clothing, leather or fur.", .filter = category_clothing},
    {.code = req_cooking_pot, .name = "Cooking pot", .filter = category_container},
    {.code = req_container, .name = "Container", .filter = category_container},
    {.code = req_grinding_stone, .name = "Grinding stone",
     .hint = "Almost any big stone can be used as a primitive grinding stone.", .filter = category_weapon},
    {.code = req_tree_trunk, .name = "Tree trunk", .hint = "Fell down big trees for tree trunks",
     .filter = category_timber},
    {.code = req_block_of_wood, .name = "Block of wood",
     .hint = "You can chop a trunk into blocks by using timbercraft skill.", .filter = category_timber},
    {.code = req_board, .default_name = "Board",
     .hint = "You can split boards from big trunks by using a timbercraft skill."},
    {.code = req_wooden_stake, .name = "Wooden stake",
     .hint = "Wooden stakes can be made from slender tree trunks via [M]ake-menu.", .filter = category_timber},
    {.code = req_fresh_skin, .default_name = "Fresh animal skin"},
    {.code = req_animal_hide, .name = "Animal hide",
     .hint = "Use your hideworking skill to tan a skin of a fur-bearing animal to get hide.",
     .filter = category_set(category_clothing, category_carcass)},
    {.code = req_leather, .name = "Leather",
     .hint = "Use your hideworking skill to tan a skin of non fur-bearing animal to get leather.",
     .filter = category_set(category_clothing, category_carcass)},
    {.code = req_tanning_material, .default_name = "Tanning material",
     .hint = "Either alder/willow bark (peeled by using timbercraft skill) or animal fat can be used as a tanning "
             "material.",
     .filter = category_set(category_food, category_timber)},
    {.code = req_raw_ingredients, .name = "Raw ingredients",
     .hint = "Any unprepared meat, fish, mushrooms, berries, vegetables or herbs.", .filter = category_food},
    {.code = req_seasoning, .name = "Seasoning",
     .hint = "Various seeds and leaves can be used to bring extra flavour or nutritional value to food.",
     .filter = category_food},
    {.code = req_berries, .name = "Berries", .filter = category_food},
    {.code = req_root_vegetables, .name = "Root vegetables", .filter = category_food},
    {.code = req_seeds, .name = "Seeds", .filter = category_food},
    {.code = req_grains, .name = "Grains", .filter = category_food},
    {.code = req_herbs, .name = "Herbs",
     .hint = "Flowers and leaves of various plants, which can be harvested by using the AGRICULTURE skill.",
     .filter = category_food},
    {.code = req_flowers, .name = "Flowers", .filter = category_food},
    {.code = req_turnip, .name = "Turnip", .filter = category_food},
    {.code = req_vegetables, .name = "Vegetables",
     .hint = "Turnips, beans, cabbages, peas or similar - excluding berries and mushrooms.", .filter = category_food},
    {.code = req_raw_fish, .name = "Raw fish", .filter = category_food},
    {.code = req_raw_meat_or_fish, .name = "Raw meat or fish", .filter = category_food},
    {.code = req_raw_meat, .name = "Raw meat", .filter = category_food},
    {.code = req_mushrooms, .name = "Mushrooms", .filter = category_food},
    {.code = req_peas, .default_name = "Fistful of peas"},
    {.code = req_broad_beans, .default_name = "Fistful of broad beans"},
    {.code = req_bandages, .default_name = "Bandages",
     .hint = "You make bandages out of your clothes by using [M]ake command"},
};
// clang-format on

constexpr bool one_row_per_code() {
  // Compares every pair once, each i against every later j, at compile time; n rows cost n·(n−1)/2
  // comparisons.
  for (std::size_t i = 0; i < std::size(code_rows); ++i)
    for (std::size_t j = i + 1; j < std::size(code_rows); ++j)
      if (code_rows[i].code == code_rows[j].code) return false;
  return true;
}
// Fails the build on a duplicate code, which is what lets code_row stop at the first row it meets.
static_assert(one_row_per_code(), "a requirement code has one row");

// Linear search over code_rows. It returns nullptr for a code with no row, and each public lookup
// below turns that into its own empty answer.
const RequirementCodeRow* code_row(int code) {
  for (const RequirementCodeRow& row : code_rows)
    if (row.code == code) return &row;
  return nullptr;
}

}  // namespace

// Tries the row's name first, then the object kind whose code this is, then the fixed text. A row
// that carries only a default_name, such as req_salt, does not stop the search here, so its name
// comes from the kind table when a kind has that code.
const char* requirement_name(int code) {
  const RequirementCodeRow* row = code_row(code);
  if (row && row->name) return row->name;
  // Zero and negative codes skip the kind lookup and end in the fixed text; the range check below
  // rejects any index outside the table, -1 included.
  const int kind = code > 0 ? kind_index_by_code(code) : -1;
  if (kind >= 0 && kind < kObjectKindCount) return object_kind_table[kind].ocdescr;
  // The same text as the req_end_of_list row.
  return "A specific item";
}

namespace {

// True on an exact match. With ignore_case it is also true when the upper-cased known name equals
// upper_name, which the caller upper-cased in advance. Example: known "Axe" and name "AXE" fail
// strcmp, but with ignore_case set "Axe" becomes "AXE" and they agree.
bool names_agree(const char* known, const char* name, const char* upper_name, int ignore_case) {
  if (std::strcmp(known, name) == 0) return true;
  return ignore_case && std::strcmp(upper_copy(known), upper_name) == 0;
}

}  // namespace

// The lowest code whose requirement_name is the name. Only the named rows and
// the kind table can bear a name, so they are walked rather than every code:
// each requirement line of a definition file asks this.
int requirement_code_by_name(const char* name, int ignore_case) {
  // A null or empty name matches nothing; 0 is the "not found" answer throughout.
  if (name == nullptr || name[0] == '\0') return 0;
  // Upper-cased once here, in a fixed 128-byte buffer, for every comparison below.
  char upper_name[128];
  copy_text(upper_name, sizeof upper_name, upper_copy(name));
  // req_type_code_limit stands for "none yet". Each match must lie below the lowest found so far,
  // so the result is the smallest matching code whatever the order of rows and kinds.
  int lowest = req_type_code_limit;
  // Rows with a negative code or with no name never match.
  for (const RequirementCodeRow& row : code_rows)
    if (row.name && row.code >= 0 && row.code < lowest && names_agree(row.name, name, upper_name, ignore_case))
      lowest = row.code;
  // A kind is tried only when its ESINE is positive and below the best match so far.
  for (int kind = 0; kind < kObjectKindCount; ++kind) {
    const ObjectRecord& record = object_kind_table[kind];
    if (record.ESINE <= 0 || record.ESINE >= lowest) continue;
    // A kind names its code only when no row names it and no earlier kind shares it.
    if (names_agree(record.ocdescr, name, upper_name, ignore_case) && requirement_name(record.ESINE) == record.ocdescr)
      lowest = record.ESINE;
  }
  // Example: a row named "Knife" has code 7, and a kind named "Knife" has ESINE 3, which no row
  // names and which maps back to that kind. The row sets lowest to 7, then the kind lowers it to
  // 3, so 3 is returned.
  return lowest == req_type_code_limit ? 0 : lowest;
}

// nullptr both for a code with no row and for a row that brings only a name.
const char* requirement_default_name(int code) {
  const RequirementCodeRow* row = code_row(code);
  return row && row->default_name ? row->default_name : nullptr;
}

// nullptr for a code with no row and for a row without a hint.
const char* requirement_default_hint(int code) {
  const RequirementCodeRow* row = code_row(code);
  return row ? row->hint : nullptr;
}

// 0 for a code with no row and for a row that leaves filter unset.
int requirement_selection_filter(int code) {
  const RequirementCodeRow* row = code_row(code);
  return row ? row->filter : 0;
}
