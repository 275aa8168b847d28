// Placeholders for services of this subsystem that are not built yet.
// Each keeps the invariants its callers rely on; whoever builds the real one deletes it here.

#include "items/items.h"

int close_tekodata() { return 0; }
void Tee(int, const char*) {}
void make_clothing(const char*) {}
void repair_clothing() {}
void deconstruct_command() {}
int build_structure(int, int) { return 0; }
int build_structure_pausable(int, int) { return 0; }
void handcraft_menu() {}
// Nothing can be collected, so nothing is reserved and nothing needs restoring.
int Kay_Tarvikelista(const char*) { return 0; }

namespace {
struct RequirementNameRow {
  int code;
  const char* name;
};
constexpr RequirementNameRow requirement_names[] = {
    {0, "A specific item"},
    {50, "Axe"},
    {51, "Knife"},
    {53, "Cutting weapon"},
    {54, "Cutting weapon or by hand"},
    {55, "Water"},
    {56, "Fire"},
    {61, "Flour"},
    {65, "Heated fireplace"},
    {69, "Milk"},
    {70, "Cover for kota"},
    {100, "Broad axe"},
    {101, "Carving axe"},
    {102, "Woodsman's axe"},
    {103, "Stone-axe"},
    {104, "Splitting axe"},
    {105, "Handaxe"},
    {140, "Flail"},
    {150, "Small knife"},
    {200, "Log"},
    {201, "Slender trunk"},
    {202, "Spruce twig"},
    {220, "Beater"},
    {221, "Threshing tool"},
    {300, "Stone"},
    {309, "Shovel"},
    {311, "Wooden shovel"},
    {330, "Tying equipment"},
    {331, "Pot"},
    {333, "Rope"},
    {334, "Staff"},
    {337, "Cloth"},
    {370, "Cooking pot"},
    {375, "Container"},
    {380, "Grinding stone"},
    {400, "Tree trunk"},
    {401, "Block of wood"},
    {404, "Wooden stake"},
    {412, "Animal hide"},
    {413, "Leather"},
    {420, "Raw ingredients"},
    {421, "Seasoning"},
    {431, "Berries"},
    {433, "Root vegetables"},
    {434, "Seeds"},
    {435, "Grains"},
    {436, "Herbs"},
    {437, "Flowers"},
    {480, "Turnip"},
    {481, "Vegetables"},
    {490, "Raw fish"},
    {495, "Raw meat or fish"},
    {500, "Raw meat"},
    {513, "Mushrooms"},
};
}  // namespace

// The object kinds name some of these (kinds 315..318 take the axe names), so
// the named codes are given already; codes named only by an object kind's
// type code read "A specific item" until the requirement engine exists.
const char* requirement_name(int code) {
  for (const RequirementNameRow& row : requirement_names) {
    if (row.code == code) return row.name;
  }
  return "A specific item";
}
const char* construction_site_name(int) { return ""; }

void fill_container_command() {}
void empty_container_command() {}
void Kaada_Astiaan() {}
void haul_command() {}
// Nothing is hauled: a step costs its minute at a walking pace and moves nothing.
int hauling_load(int, int* pace_class) {
  if (pace_class) *pace_class = 2;
  return 0;
}
int move_hauled_items(int, int, int) { return 0; }
void stop_hauling(int) {}
void pack_or_move_command() {}
int unpack_command(int) { return -1; }

// A floating item stays where it fell; nothing is lost.
int item_floats(int) { return 1; }

// --- what creatures may eat: nothing meets a requirement until matching exists ---
int item_meets_requirement(const ObjectRecord*, int) { return 0; }
