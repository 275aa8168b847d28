// What people wear: for each kind of garment three rows from poor to well-off,
// each a chance in percent and three kinds of garment to pick from.
#include "core/object_kinds.h"
#include "core/random.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_record.h"

namespace {

// chance is the percent odds that a garment of this kind is worn at all. names are the three
// picks, drawn evenly.
struct ClothingRow {
  int chance;
  const char* names[3];
};
// rows runs from 0 (poorest) to 2 (best-off), and the row index is checked to lie in 0 to 2.
struct ClothingTableRows {
  int table;
  ClothingRow rows[3];
};

// clang-format off
constexpr ClothingTableRows npc_clothing_tables[] = {
    {clothing_footwear, {{50, {"footrags", "shoes", "footrags"}},
                         {90, {"shoes", "footwear", "footrags"}},
                         {100, {"footwear", "shoes", "footwear"}}}},
    {clothing_legwear, {{90, {"trousers", "woollen leggings", "trousers"}},
                        {100, {"trousers", "linen trousers", "linen trousers"}},
                        {100, {"woollen trousers", "linen trousers", "trousers"}}}},
    {clothing_undergarment, {{90, {"Linen undergarment", "Linen undergarment", "Linen shirt"}},
                             {100, {"Linen undergarment", "Woollen undergarment", "Linen undergarment"}},
                             {100, {"Woollen undergarment", "Linen undergarment", "Woollen undergarment"}}}},
    {clothing_dress, {{50, {"Linen dress", "Linen dress", "Woollen dress"}},
                      {70, {"Woollen dress", "Woollen dress", "Linen dress"}},
                      {90, {"Woollen dress", "Woollen dress", "Linen dress"}}}},
    {clothing_apron, {{20, {"Linen apron", "Linen apron", "Nettle apron"}},
                      {70, {"Linen apron", "Woollen apron", "cloak"}},
                      {100, {"Woollen apron", "Linen apron", "Woollen cloak"}}}},
    {clothing_undershirt, {{50, {"undershirt", "undershirt", "nettle cloak"}},
                           {75, {"undershirt", "linen shirt", "cloak"}},
                           {90, {"undershirt", "fur shirt", "woollen undershirt"}}}},
    {clothing_shirt, {{20, {"Nettle shirt", "Linen shirt", "tunic"}},
                      {70, {"tunic", "woollen shirt", "overcoat"}},
                      {90, {"overcoat", "cloak", "tunic"}}}},
    {clothing_headwear, {{10, {"cap", "Linen cowl", "Nettle cowl"}},
                         {40, {"hood", "cap", "woollen cowl"}},
                         {50, {"hood", "hood", "cap"}}}},
    {clothing_veil, {{30, {"Linen veil", "Woollen veil", "Nettle cowl"}},
                     {60, {"veil", "Woollen cowl", "hood"}},
                     {70, {"Woollen veil", "Woollen hood", "Woollen cowl"}}}},
    {clothing_accessory, {{10, {"belt", "woollen mittens", "fur mittens"}},
                          {30, {"belt", "fur mittens", "socks"}},
                          {40, {"belt", "mittens", "necklace"}}}},
};
// clang-format on

// What dress_npc puts on, in this order.
constexpr int everyday_clothes[] = {clothing_footwear, clothing_legwear,  clothing_undershirt,
                                    clothing_shirt,    clothing_headwear, clothing_accessory};

}  // namespace

// Returns nullptr when row or pick lies outside 0 to 2 or when no table has that code.
const char* npc_clothing_name(int table, int row, int pick) {
  if (row < 0 || row > 2 || pick < 0 || pick > 2) return nullptr;
  for (const ClothingTableRows& t : npc_clothing_tables) {
    if (t.table == table) return t.rows[row].names[pick];
  }
  return nullptr;
}

// The roll random_below(100)+1 runs from 1 to 100, and a garment is worn when chance is at least
// the roll. So 50 gives even odds and 100 always passes. A repeated name is likelier: footwear row
// 0 yields footrags two times in three. The function returns 0 for nothing worn, a bad row or an
// unknown table.
int npc_clothing(int table, int row) {
  if (row < 0 || row > 2) return 0;
  for (const ClothingTableRows& t : npc_clothing_tables) {
    if (t.table != table) continue;
    const ClothingRow& r = t.rows[row];
    if (r.chance < random_below(100) + 1) return 0;
    return find_kind_by_name(r.names[random_below(3)], 0);
  }
  return 0;
}

// Each of these is npc_clothing for one fixed table.
int npc_footwear(int row) { return npc_clothing(clothing_footwear, row); }
int npc_legwear(int row) { return npc_clothing(clothing_legwear, row); }
int npc_undergarment(int row) { return npc_clothing(clothing_undergarment, row); }
int npc_dress(int row) { return npc_clothing(clothing_dress, row); }
int npc_apron(int row) { return npc_clothing(clothing_apron, row); }
int npc_undershirt(int row) { return npc_clothing(clothing_undershirt, row); }
int npc_shirt(int row) { return npc_clothing(clothing_shirt, row); }
int npc_headwear(int row) { return npc_clothing(clothing_headwear, row); }
int npc_veil(int row) { return npc_clothing(clothing_veil, row); }
int npc_accessory(int row) { return npc_clothing(clothing_accessory, row); }

// Undergarment, dress, apron and veil are not in everyday_clothes, so dress_npc never adds them. A
// failed roll passes 0 on to add_worn_item.
void dress_npc(int row) {
  for (int table : everyday_clothes) add_worn_item(npc_clothing(table, row));
}

// Like dress_npc, but each garment goes onto current_creature with the given grade.
void dress_npc_graded(int row, int grade) {
  for (int table : everyday_clothes) add_worn_graded(&current_creature, npc_clothing(table, row), grade);
}
