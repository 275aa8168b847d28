// Whether an item, or the player's surroundings, meets a requirement code: the
// ordered rules of the matcher and its small companions.
#include <cstring>
#include <initializer_list>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items/selection.h"
#include "screen/messages.h"
#include "world/layers.h"
#include "world/shelter.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"

namespace {

// Holds the item with its description upper-cased once, so every rule below compares against
// upper-case words.
struct ItemFacts {
  const ObjectRecord& item;
  // The same size as ocdescr, so the upper-cased copy fits.
  char name[sizeof(ObjectRecord::ocdescr)];

  bool name_has(const char* part) const { return std::strstr(name, part) != nullptr; }
  bool name_is(const char* whole) const { return std::strcmp(name, whole) == 0; }
  // Compares at most the length of Skill, so the field need not end in a null.
  bool skill_is(const char* skill) const { return std::strncmp(item.Skill, skill, sizeof item.Skill) == 0; }
  bool type_is(int type) const { return item.ESINE == type; }
  // An octype of 255 means the item is not fresh; the raw meat and fish rules require another
  // value.
  bool fresh() const { return item.octype != 255; }
};

// A linear membership test; false for an empty list.
bool is_one_of(int code, std::initializer_list<int> codes) {
  for (int c : codes)
    if (c == code) return true;
  return false;
}

// True when some cell of the 3×3 block around the player is fireplace terrain and also holds a
// burnt-ground entry on that same cell.
bool burnt_fireplace_around_player() {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      const int x = player_x + dx, y = player_y + dy;
      if (terrain_at(x, y) == terrain_fireplace && find_crdata_entry(entry_burnt_ground, x, y) >= 0) return true;
    }
  return false;
}

// Rules 40 to 48: the surroundings. 1 yes, 0 no, -1 the rule passes on.
int surroundings_rule(int code) {
  // 1 and 0 are final, while -1 lets item_meets_requirement try its remaining fallbacks. Most
  // failing checks return -1, so an item whose ESINE equals the code can still meet it.
  // req_drying_place inside a building, req_heated_room and req_soaking_place answer 0 outright.
  switch (code) {
    case req_fire: {
      if (crdata_entry_near_player(entry_fire)) return 1;
      const char fireplaces[] = {static_cast<char>(terrain_fireplace_6), static_cast<char>(terrain_fireplace), 0};
      // Fireplace terrain near the player counts only when burnt ground is also near. Unlike
      // req_heated_fireplace, the two need not be on one cell.
      if (near_terrain_codes(fireplaces) && crdata_entry_near_player(entry_burnt_ground)) {
        show_message("Ok. There's a fire near you.");
        return 1;
      }
      show_message("!You don't have any fire!  You should stand next to an open fire or a burning (lit) fireplace.");
      return -1;
    }
    case req_heated_fireplace:
      return burnt_fireplace_around_player() ? 1 : -1;
    case req_embers:
      if (crdata_entry_near_player(entry_burnt_ground)) {
        show_message("Ok. There's a burnt-out fire near you.");
        return 1;
      }
      show_message(
          "!You should be standing next to a heated, not burning fireplace or a burnt-out campfire with still "
          "warm remains!");
      return -1;
    case req_dry_cold_weather:
      // Months 1 to 4 and 10 onward pass; months 5 to 9 fail.
      if (player_record.month <= 4 || player_record.month > 9) {
        show_message("Ok. The weather now is suitable for the task.");
        return 1;
      }
      show_message("!The weather doesn't suit the task. It's too warm and humid at the moment!");
      return -1;
    case req_drying_place: {
      if (terrain_has_flag(terrain_at(player_x, player_y), T_BUILT)) {
        show_message("!You should be outside of the building!");
        return 0;
      }
      // Checks every second direction index, 0, 2, 4 and 6; one built neighbour is enough.
      for (int d = 0; d < 8; d += 2) {
        if (terrain_has_flag(terrain_at(player_x + dir_dx(d), player_y + dir_dy(d)), T_BUILT)) {
          show_message("Ok. There's a proper place for the dried meat/fish here.");
          return 1;
        }
      }
      show_message("!There's no proper place or rig here to where to set the meat/fish to dry!");
      return -1;
    }
    case req_heated_room:
      // Needs a shelter temperature level of 3 and a nonzero Lampo; otherwise it is a final 0.
      return shelter_indoor_temperature(player_x, player_y) == 3 && Lampo != 0 ? 1 : 0;
    case req_soaking_place:
      return water_at(-1, -1) ? 1 : 0;
    default:
      return -1;
  }
}

// Rules 1 to 39 and 42, 44, 49: what the item is. 1 yes, 0 no, -1 the rule passes on.
int item_rule(int code, const ItemFacts& f) {
  // Several cases share one test. A test that fails breaks out to -1, so only req_cloth can give a
  // final 0.
  const ObjectRecord& r = f.item;
  switch (code) {
    case req_log:
      if (f.name_has("LOG")) return 1;
      break;
    case req_axe:
      if (f.skill_is("AXE")) return 1;
      break;
    case req_ice_breaker:
      if (f.skill_is("AXE") || f.skill_is("SPEAR") || f.skill_is("SWORD")) return 1;
      break;
    case req_stone:
      if (f.type_is(type_stone)) return 1;
      break;
    case req_herbs:
      if (f.type_is(type_herbs) || f.type_is(type_flowers)) return 1;
      break;
    case req_seasoning:
      if (f.type_is(type_seeds) || f.type_is(type_herbs) || f.type_is(type_flowers)) return 1;
      break;
    case req_raw_ingredients:
      // Reuses the raw meat or fish rule, so meat or fish that is not fresh does not count as raw
      // ingredients through it.
      if (item_rule(req_raw_meat_or_fish, f) == 1) return 1;
      // Type codes from type_berries through type_seeds are taken as a range.
      if ((r.ESINE >= type_berries && r.ESINE <= type_seeds) || f.type_is(type_herbs) || f.type_is(type_flowers) ||
          f.type_is(type_mushrooms))
        return 1;
      break;
    case req_knife:
      if (f.skill_is("DAGGER")) return 1;
      break;
    case req_cutting_weapon:
    case req_cutting_weapon_or_hand:
      if (f.skill_is("DAGGER") || f.skill_is("SWORD") || f.skill_is("AXE")) return 1;
      break;
    case req_rope:
    case req_tying_equipment:
      if (r.SPECIAL == sub_rope) return 1;
      break;
    case req_kota_cover:
      // Only a WT above 7.0 counts; a hide of exactly 7.0 fails.
      if (r.WT > 7.0f && (f.type_is(type_animal_hide) || f.type_is(type_leather))) return 1;
      break;
    case req_wooden_stake:
      if (f.type_is(type_wooden_stake)) return 1;
      break;
    case req_grinding_stone:
      if (f.type_is(type_stone)) return 1;
      break;
    case req_vegetables:
      if (f.type_is(type_pods) || f.type_is(type_root_vegetables) || f.name_has("BEANS") || f.name_has("PEAS") ||
          f.name_has("TURNIP") || f.name_has("CABBAGE"))
        return 1;
      break;
    case req_small_rock:
      if (f.name_has("ROCK")) return 1;
      break;
    case req_bandages:
      if (f.name_has("BANDAGE")) return 1;
      break;
    case req_broad_beans:
      if (f.name_has("BEANS")) return 1;
      break;
    case req_mushrooms:
      if (f.name_has("MUSHROOM") || f.type_is(type_mushrooms)) return 1;
      break;
    case req_staff:
      if (f.name_has("STAFF")) return 1;
      break;
    case req_tree_trunk:
    case req_workbench:
      if (f.name_is("TREE TRUNK") || f.name_is("LOG")) return 1;
      // The bench terrain test ignores the item, so any item, or an empty record, meets
      // req_workbench beside one of those terrains.
      if (code == req_workbench) {
        const char benches[] = {static_cast<char>(terrain_table_240), static_cast<char>(terrain_bench), 0};
        if (near_terrain_codes(benches)) return 1;
      }
      break;
    case req_leather:
      if (f.name_has("LEATHER") || f.type_is(type_leather)) return 1;
      break;
    case req_animal_hide:
      if (f.name_has("FUR") || f.type_is(type_animal_hide)) return 1;
      break;
    case req_tanning_material:
      if (f.name_has("BARK") || f.name_has("FAT")) return 1;
      break;
    case req_beater:
      if (f.skill_is("CLUB") || f.name_is("FIREWOOD")) return 1;
      break;
    case req_raw_meat:
      if (f.type_is(type_raw_meat) && f.fresh()) return 1;
      break;
    case req_raw_fish:
      if (f.type_is(type_raw_fish) && f.fresh()) return 1;
      break;
    case req_raw_meat_or_fish:
      if ((f.type_is(type_raw_meat) || f.type_is(type_raw_fish)) && f.fresh()) return 1;
      break;
    case req_missile_launcher:
      if (r.SPECIAL == sub_missile_launcher) return 1;
      break;
    case req_block_of_wood:
      if (f.name_is("BLOCK OF WOOD")) return 1;
      break;
    case req_whole_trunk:
      if (f.name_is("TREE TRUNK")) return 1;
      break;
    case req_slender_trunk:
      if (f.name_is("SLENDER TREE TRUNK")) return 1;
      break;
    case req_spruce_twig:
      if (f.name_is("SPRUCE TWIG")) return 1;
      break;
    case req_branch:
    case req_arrow_shaft:
      if (f.name_has("BRANCH")) return 1;
      break;
    case req_shovel:
      if (f.type_is(type_shovel_310) || f.type_is(type_wooden_shovel)) return 1;
      break;
    case req_fresh_skin:
      if (f.type_is(type_fresh_skin) || f.type_is(type_fresh_skin_411) || f.type_is(type_fresh_skin_415)) return 1;
      break;
    case req_water:
      // Needs a container, not of the vessel subtype, whose description contains WATER.
      if (r.TYPE == category_container && r.SPECIAL != sub_container_vessel && f.name_has("WATER")) return 1;
      break;
    case req_salt:
      if (f.type_is(type_salt)) return 1;
      break;
    case req_threshing_tool:
      if (f.type_is(type_flail) || f.type_is(type_branch) || f.type_is(type_wooden_stake) || f.name_has("CLUB") ||
          std::strstr(r.Skill, "SPEAR") != nullptr)
        return 1;
      break;
    case req_cloth:
      if (f.type_is(type_animal_hide) || f.type_is(type_leather)) return 1;
      // Clothing named with a metal word is a final no; all other clothing is a final yes.
      if (r.TYPE == category_clothing) return f.name_has("RING") || f.name_has("MAIL") || f.name_has("IRON") ? 0 : 1;
      break;
    default:
      break;
  }
  // Reached when no case matched or its test failed.
  return -1;
}

}  // namespace

// Lists eight codes; resolve_requirement_row checks these against the surroundings before offering
// any item.
int is_environment_requirement(int code) {
  return is_one_of(code, {req_fire, req_heated_room, req_dry_cold_weather, req_drying_place, req_embers,
                          req_soaking_place, req_workbench, req_heated_fireplace})
             ? 1
             : 0;
}

// Checks in order: the item rules, the surroundings rules, then the item's ESINE equal to the
// code, any container class for req_container, and a pot for req_cooking_pot. The first final
// answer wins, so a 0 from either rule skips the fallbacks. item is a by-value parameter, and f
// refers to it.
int item_meets_requirement(int code, ObjectRecord item) {
  ItemFacts f{item, {}};
  copy_text(f.name, sizeof f.name, upper_copy(item.ocdescr));
  const int by_item = item_rule(code, f);
  if (by_item >= 0) return by_item;
  const int by_place = surroundings_rule(code);
  if (by_place >= 0) return by_place;
  if (code == item.ESINE) return 1;
  if (code == req_container && container_class(&item) != 0) return 1;
  if (code == req_cooking_pot && item.ESINE == type_pot) return 1;
  return 0;
}

int object_meets_requirement_code(int code) {
  // The matcher may read the first row; it is put back exactly as it was.
  const RequirementRow kept = requirement_list[0];
  requirement_list[0].code = code;
  const int met = item_meets_requirement(code, current_object);
  requirement_list[0] = kept;
  return met;
}

// Returns the first kind index, in table order, whose record meets the code, or -1. A failing
// surroundings code may show its message once for each kind tried.
int kind_meeting_requirement(int code) {
  for (int kind = 0; kind < kObjectKindCount; ++kind)
    if (item_meets_requirement(code, object_kind_table[kind])) return kind;
  return -1;
}

// A null item counts as not in use. A rope-like item is in use when its use_state is nonzero; any
// other item is never in use.
int item_in_use(const ObjectRecord* item) {
  if (!item) return 0;
  const bool set_up_kind =
      (item->TYPE == category_tool && item->SPECIAL == sub_rope) || item->ESINE == req_rope || item->ESINE == type_rope;
  return set_up_kind && item->use_state != 0 ? 1 : 0;
}

// Returns 1 when the object floats and 0 when it sinks. Food sinks, and so do clothing named with
// a metal word, weapons whose skill is sword, dagger or axe, and anything that meets small rock,
// stone or pot. Everything else floats.
int item_floats(int object_id) {
  ObjectRecord r;
  get_object_record(&r, object_id);
  const char* name = upper_copy(r.ocdescr);
  if (r.TYPE == category_food) return 0;
  if (r.TYPE == category_clothing) return contains_any_of("SCALE*MAIL*RING*IRON*PLATE*", name) ? 0 : 1;
  if (r.TYPE == category_weapon) {
    for (const char* heavy : {"SWORD", "DAGGER", "AXE"})
      if (std::strncmp(r.Skill, heavy, sizeof r.Skill) == 0) return 0;
  }
  // object_meets_requirement_code matches current_object, so it is overwritten with this record
  // and left that way afterwards.
  current_object = r;
  for (int code : {int{req_small_rock}, int{req_stone}, int{req_pot}})
    if (object_meets_requirement_code(code)) return 0;
  return 1;
}

// Returns 1 when every listed row is met by at least one of the creature's carried items or its
// wielded item. Rows stop at the first with code 0, and an empty list gives 1. An out-of-range
// creature row gives 0.
int creature_meets_requirements(int creature_row) {
  if (creature_row < 0 || creature_row >= kLiveCreatureRows) return 0;
  const CreatureRecord& c = creature_table[creature_row];
  int all_met = 1;
  for (int i = 0; i < requirement_rows && requirement_list[i].code != 0; ++i) {
    bool met = false;
    // One slot past the carried ones stands for the wielded item, so the loop runs
    // kCarriedItemSlots + 1 times.
    for (int slot = 0; slot <= kCarriedItemSlots; ++slot) {
      const int id = slot < kCarriedItemSlots ? c.carried_ids[slot] : c.wielded_item;
      if (id == 0) continue;
      // The match below reads current_object after load_object.
      load_object(id);
      if (item_meets_requirement(requirement_list[i].code, current_object)) met = true;
    }
    // The remaining rows are still checked after a miss.
    if (!met) all_met = 0;
  }
  return all_met;
}
