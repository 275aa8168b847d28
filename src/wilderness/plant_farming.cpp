// The player's farming: burnt ground dug into a field, seeds sown in their
// season, cut plants threshed into their parts and grain ground into flour.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/actions.h"
#include "core/calendar.h"
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "items/requirements.h"
#include "items/selection.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/look.h"
#include "world/terrain_codes.h"

namespace {

// The value the inventory selection returns when the pack holds nothing of the asked category;
// being negative, the check on slot < 0 that follows it also ends the command after the message.
constexpr int out_of_items = -3000;
// The digging class a square must have before the shovel can work it; for any other class the
// refusal names the ground.
constexpr int diggable = 1;
// Pounds taken out of the chosen item when sowing: seeds and grains use the smaller weight, pods
// the larger.
constexpr float seeds_sown_lbs = 0.2f;
constexpr float pods_sown_lbs = 0.35f;
// Caps the patch size used for the sown count, so a kind with a larger patch is still sown as at
// most 50 plants.
constexpr int largest_sown_count = 50;
// At most this many pounds are ground at once: a heavier piece gives only this much, and the count
// offered for lighter pieces is cut down to reach it.
constexpr float most_ground_lbs = 4.0f;
// Grinding takes 45 minutes a pound; root vegetables give 80 percent of their weight as flour and
// take 10 percent longer.
constexpr float grinding_minutes_per_lb = 45.0f;
constexpr float root_flour_share = 0.8f;
constexpr float root_grinding_slowness = 1.1f;
// The grinding stone row asks for two stones lying on the ground.
constexpr int grinding_stones = 2;

// Clears the current requirement first so that no field of the previous row carries into this one,
// then sets the code and tool class and appends the row.
void add_row(int code, int tool_class) {
  clear_requirement();
  current_requirement.code = code;
  current_requirement.tool_class = tool_class;
  add_requirement();
}

// How many plants a sowing yields from the skill roll: roll 0 gives 1, roll 1 a draw below half
// the patch, roll 2 half the patch plus such a draw, any other roll the whole patch. With q 20 and
// roll 2 the count is 10 plus random_below(10). A count of 0 is raised to 1, so a field always
// holds at least one plant.
int sown_count(int roll, int q) {
  int count = q;
  if (roll == 0) count = 1;
  if (roll == 1) count = random_below(q / 2);
  if (roll == 2) count = random_below(q / 2) + q / 2;
  return count == 0 ? 1 : count;
}

// The plant kind that a seed, grain or pod item would grow; 0 when none.
int sown_kind(const ObjectRecord& item, float* lbs) {
  // Seeds and grains are sown by the smaller weight, pods by the larger; any other food type
  // cannot be sown and gives 0.
  if (item.ESINE == type_seeds || item.ESINE == type_grains)
    *lbs = seeds_sown_lbs;
  else if (item.ESINE == type_pods)
    *lbs = pods_sown_lbs;
  else
    return 0;
  // The plant kind is looked up by the item's Skill name among plant kinds; a lookup that finds
  // nothing gives 0, which plant_crop refuses.
  const int kind = kind_index_by_name(item.Skill, category_plant);
  return kind > 0 ? kind : 0;
}

// Threshes the cut plant of one row: 1 done, 0 when the command ends.
int thresh_row(int row) {
  // For an item row DATA is the cut plant's object id, and COUNT is how many plants were cut with
  // it.
  const int cut_plant = crdata[row].DATA;
  message_context.item = cut_plant;
  ObjectRecord plant;
  get_object_record(&plant, cut_plant);
  // The low three bits of use_state are the flowering weeks, which choose_cutting clears on a
  // plant cut out of flower.
  const int weeks = plant.use_state & 7;
  build_plant_parts(&plant);
  PlantPartSlot* slots = plant_parts.slots;
  // Weeks of 0 mean the plant was not cut in flower, so it gives no flowers.
  if (slots[plant_part_flowers].count > 0 && weeks == 0) {
    slots[plant_part_flowers].count = 0;
    show_message(msg("HARVEST_FLOWERED"));
  }
  // A plant cut with its flowering weeks kept gives no seeds.
  if (slots[plant_part_seeds].count > 0 && weeks != 0) slots[plant_part_seeds].count = 0;
  // With no root, seeds, leaves or flowers left there is nothing to thresh, and the whole command
  // stops at this row.
  if (slots[plant_part_root].count == 0 && slots[plant_part_seeds].count == 0 && slots[plant_part_leaves].count == 0 &&
      slots[plant_part_flowers].count == 0) {
    show_message(msg("HARVEST_UNPROVIDED"));
    return 0;
  }
  const int amount = crdata[row].COUNT;
  // Without a threshing factor the work takes two minutes a plant, at least one.
  int minutes = std::max(1, 2 * amount);
  if (plant_parts.threshing_factor != 0) {
    clear_requirement_lists();
    // A kind threshed with a flail needs a threshing tool rated as a flail; refusing the list ends
    // the command.
    if (plant_parts.flail) {
      add_row(req_threshing_tool, req_flail);
      if (!Kay_Tarvikelista("Threshing")) return 0;
    }
    // With a factor, the minutes are the factor times the plant count, rounded up: a factor of 2
    // and 3 plants give 6, which the roll and the chosen tools' rating then adjust.
    minutes = std::max(1, static_cast<int>(std::ceil(static_cast<double>(plant_parts.threshing_factor) * amount)));
    const int roll = skill_check(total_burden(), 0, "FLAIL", 0);
    minutes = TYOAIKA_mod(minutes, rate_chosen_tools(), roll);
  }
  // The parts are rebuilt before the time passes; keep them.
  const PlantPartSet parts = plant_parts;
  const int x = crdata[row].x, y = crdata[row].y;
  if (!spend_time(minutes, "Threshing")) return 0;
  // The cut plant's row goes first; then each part with a count becomes a new item row on the same
  // square, holding the part's count per plant times the plants cut.
  delete_crdata_entry(row);
  for (int s : {plant_part_root, plant_part_seeds, plant_part_leaves, plant_part_spare, plant_part_flowers}) {
    if (parts.slots[s].count <= 0) continue;
    // A part whose object fails to register is skipped without a message.
    const int id = register_object(&parts.slots[s].record);
    if (id != 0) add_crdata_entry(entry_item, x, y, id, parts.slots[s].count * amount);
  }
  return 1;
}

// The grain a grinding has taken from the pack, to give back when it stops.
struct TakenGrain {
  // The inventory item's object id; give_back returns pieces of it, or for part_of_one a copy
  // weighing lbs.
  int id = 0;
  int pieces = 0;
  float lbs = 0.0f;
  bool part_of_one = false;  // lbs taken out of one heavier piece
};

// Nothing goes back when no piece was taken. Whole pieces return as they were; a part cut from one
// piece comes back as a new object copied from it, weighing the part taken.
void give_back(const TakenGrain& taken) {
  if (taken.pieces == 0) return;
  if (!taken.part_of_one) {
    give_item(taken.id, taken.pieces);
    return;
  }
  ObjectRecord piece;
  get_object_record(&piece, taken.id);
  piece.WT = taken.lbs;
  const int id = register_object(&piece);
  if (id != 0) give_item(id, 1);
}

// The grinding refused or stopped after the grain was taken: the requirement
// engine's reservations and the pack as they were, and the grain back; the
// time spent and all else that happened meanwhile stay.
void undo_grinding(const TakenGrain& taken) {
  restore_collect_backup();
  give_back(taken);
}

}  // namespace

void prepare_soil() {
  const int x = player_x, y = player_y;
  if (terrain_at(x, y) != terrain_ground) {
    show_message("!You can't prepare the soil here! There should be empty ground under your feet.");
    return;
  }
  // The ground's description is lowered and cut to 120 characters to fit the line.
  if (digging_class_at(x, y) != diggable) {
    char line[200];
    std::snprintf(line, sizeof line, "!That's not possible because the ground is %.120s!",
                  lower_copy(describe_cell(x, y)));
    show_message(line);
    return;
  }
  if (find_crdata_entry(entry_burnt_ground, x, y) < 0) {
    show_message("!You must first burn some wood on the ground here!");
    show_message("After the fire has burned out then prepare the soil.");
    return;
  }
  // The checks come in order: plain ground, a diggable class, and a burnt-ground entry left by a
  // fire; only then is the shovel asked for.
  clear_requirement_lists();
  add_row(req_shovel, req_shovel);
  if (!Kay_Tarvikelista(action_name(30))) return;
  const int roll = skill_check(1, 0, "AGRICULTURE", -1);
  // Base minutes by the roll are 30 for roll 0, 20 for roll 2 and 15 for any other, before
  // TYOAIKA_mod adjusts them with the tools' rating. Stopping during the time leaves the ground
  // unprepared.
  const int base = roll == 0 ? 30 : roll == 2 ? 20 : 15;
  if (!spend_time(TYOAIKA_mod(base, rate_chosen_tools(), roll), "PREPARING THE SOIL")) return;
  // The burnt-ground entry is not removed here, and plant_crop refuses while it still lies on the
  // square.
  set_terrain(x, y, terrain_prepared_soil);
  show_message(":The soil here is now prepared.");
  show_message(":Now wait until the ground cools down. Then you can plant/sow something.");
}

void plant_crop() {
  const int x = player_x, y = player_y;
  if (find_crdata_entry(entry_burnt_ground, x, y) >= 0) {
    show_message("!The ground is still very warm. You can't plant/sow anything before it cools down.");
    return;
  }
  // Sowing needs prepared soil with no occupying entries on it.
  if (terrain_at(x, y) != terrain_prepared_soil || count_occupying_entries(x, y) > 0) {
    show_message("!You can't plant anything here! The soil under your feet is not prepared or clear of items.");
    return;
  }
  const int slot = select_inventory_item_of_type("Select a crop to plant/sow?", "plant/sow", category_food);
  if (slot == out_of_items) show_message(out_of_items_text("plant or sow"));
  if (slot < 0) return;
  ObjectRecord item;
  get_object_record(&item, player_record.inventory_ids[slot]);
  if (is_spoiled(&item)) {
    show_message("!The chosen item is spoiled beyond usage!");
    return;
  }
  float lbs = 0.0f;
  const int kind = sown_kind(item, &lbs);
  if (kind == 0) {
    show_message("!You can't plant that!");
    return;
  }
  ObjectRecord plant;
  get_object_record(&plant, kind);
  const PlantSeasons seasons = plant_seasons(plant);
  const int month = player_record.month;
  // Before the sprout month, the day of the year is compared with a sowing day 40 days before the
  // end of the sprout month. If days_per_month were 30, with sprout month 5 on day 10 of month 4:
  // today is 100, the sowing day 110, so a wait of 10 days is reported.
  if (month < seasons.sprout_month) {
    const int today = player_record.day + month * days_per_month - days_per_month;
    const int sowing_day = seasons.sprout_month * days_per_month - 40;
    if (debug_messages_on) {
      char line[120];
      std::snprintf(line, sizeof line, "monesko vuoden p\xE4iv\xE4 nyt: %d - kasvin istutusp\xE4iv\xE4: %d", today,
                    sowing_day);
      show_message(line);
    }
    if (today < sowing_day) {
      message_context.prepdays = sowing_day - today;
      message_context.item = kind;
      show_message(msg("PLANT_NOT_YET"));
      return;
    }
  }
  // From the first day of the wither month on, sowing is too late.
  if (month >= seasons.wither_month) {
    message_context.item = kind;
    show_message(msg("PLANT_TOO_LATE"));
    return;
  }
  // Any earlier field, dormant or picked patch on this square is removed, so the new field is the
  // square's only patch.
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.x != x || e.y != y) continue;
    if (e.TYPE == entry_field || e.TYPE == entry_dormant_patch || e.TYPE == entry_picked_patch)
      delete_crdata_entry(row);
  }
  const int roll = skill_check(0, 0, "AGRICULTURE", 1);
  // The seed weight is taken whatever the roll gives.
  reduce_container_contents(slot, lbs);
  const int q = std::min(plant_patch_size(plant), largest_sown_count);
  clear_crdata_staging();
  crdata_staging.TYPE = entry_field;
  crdata_staging.x = static_cast<uint16_t>(x);
  crdata_staging.y = static_cast<uint16_t>(y);
  crdata_staging.DATA = kind;
  crdata_staging.COUNT = static_cast<uint16_t>(sown_count(roll, q));
  // Set_Day lies 5 days ahead plus a draw below 5; Ready_Day lies the kind's maturing days ahead
  // plus a draw below 10, and daily_plant_growth ripens the field once that day has passed.
  crdata_staging.Set_Day = static_cast<uint16_t>(player_record.day_counter + random_below(5) + 5);
  crdata_staging.Ready_Day =
      static_cast<uint16_t>(player_record.day_counter + seasons.maturing_days + random_below(10));
  insert_crdata_staging(-1);
  message_context.item = kind;
  message_context.num = 1;
  show_message(msg("PLANT_DONE"));
  course_task_event(course_crop_sown);
}

void thresh() {
  bool threshed = false;
  // Every cut-plant item row on the player's square is threshed in row order; a refusal or a stop
  // in one row ends the loop, and rows threshed before it stay threshed.
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_item || e.x != player_x || e.y != player_y) continue;
    ObjectRecord item;
    get_object_record(&item, e.DATA);
    if (item.TYPE != category_plant) continue;
    if (!thresh_row(row)) break;
    threshed = true;
  }
  if (threshed)
    show_message(":You finish threshing having the harvest now lying on the ground here.");
  else
    show_message("!There's is nothing to thresh at this very location!");
}

void grind_flour() {
  show_message(msg("GRIND_INFO"));
  const int slot = select_inventory_item_of_type("What do you want to grind for flour?", "grind", category_food);
  if (slot == out_of_items) show_message(out_of_items_text("grind"));
  if (slot < 0) return;
  ObjectRecord grain;
  const int grain_id = player_record.inventory_ids[slot];
  get_object_record(&grain, grain_id);
  if (!is_grindable(&grain)) {
    message_context.item = grain_id;
    show_message(msg("GRIND_CANT"));
    return;
  }
  TakenGrain taken{.id = grain_id};
  // A piece over 4 lbs gives 4 lbs of itself, with no question of count.
  if (grain.WT > most_ground_lbs) {
    taken.pieces = 1;
    taken.lbs = most_ground_lbs;
  } else {
    // Otherwise the count offered is cut to what reaches 4 lbs, rounded up: pieces of 1.5 lbs with
    // 5 in the slot offer ceil(4 / 1.5) = 3. A count of 0 or less ends it before anything is
    // taken.
    int offered = player_record.inventory_counts[slot];
    if (grain.WT * static_cast<float>(offered) > most_ground_lbs)
      offered = static_cast<int>(std::ceil(most_ground_lbs / grain.WT));
    taken.pieces = AskCount(offered);
    if (taken.pieces <= 0) return;
    taken.lbs = static_cast<float>(taken.pieces) * grain.WT;
  }
  // A single piece is reduced by the weight taken, and part_of_one holds only for the heavy piece
  // cut down to 4 lbs; more pieces are removed whole.
  if (taken.pieces == 1) {
    taken.part_of_one = grain.WT > taken.lbs;
    reduce_container_contents(slot, taken.lbs);
  } else {
    remove_from_slot(slot, taken.pieces);
  }
  const bool root = grain.ESINE == type_root_vegetables;
  clear_requirement_lists();
  clear_requirement();
  current_requirement.code = req_grinding_stone;
  current_requirement.count = grinding_stones;
  current_requirement.ground = 1;
  add_requirement();
  if (root) add_row(req_knife, 0);
  // A container row with its container and remove flags set is the vessel the flour goes into.
  clear_requirement();
  current_requirement.code = req_container;
  current_requirement.container = 1;
  current_requirement.remove = 1;
  add_requirement();
  // Refusing the list just gives the grain back.
  if (!Kay_Tarvikelista("GRIND FLOUR")) {
    give_back(taken);
    return;
  }
  ObjectRecord flour;
  make_flour_object(&flour, taken.lbs, &grain);
  // Root flour weighs 80 percent of the root taken, so 2 lbs of root give 1.6 lbs.
  if (root) flour.WT = flour.full_weight = root_flour_share * taken.lbs;
  const int container_id = LoydettyTarvike(req_container);
  ObjectRecord container;
  get_object_record(&container, container_id);
  if (container_id == 0) {
    undo_grinding(taken);
    return;
  }
  // A vessel holding something takes only more of the same flour.
  if (container.Sailio != 0 && !names_equal_nocase(container.ocdescr, flour.ocdescr, sizeof flour.ocdescr)) {
    undo_grinding(taken);
    show_message("!You can't store different kinds of stuff in one container!");
    return;
  }
  // 2 lbs of grain take 90 minutes, and 2 lbs of root take trunc(90) times 1.1, which is 99.
  // Stopping during the time undoes the grinding, but the time spent stays.
  float minutes = grinding_minutes_per_lb * taken.lbs;
  if (root) minutes = std::trunc(minutes) * root_grinding_slowness;
  if (!spend_time(static_cast<int>(minutes), "GRINDING")) {
    undo_grinding(taken);
    return;
  }
  // From here the reserved ground items are consumed, and a later failure gives back only the
  // grain.
  consume_reserved_ground_items();
  // Fresh rows of their own: an equal flour or vessel elsewhere must not
  // become these.
  const int flour_id = add_unique_object(&flour);
  const int vessel_id = add_unique_object(&container);
  // Sailioi runs only when both objects registered; a result of 0 or less counts as a failure.
  const int filled = flour_id != 0 && vessel_id != 0 ? Sailioi(flour_id, vessel_id, 0, 0) : 0;
  if (filled <= 0) {
    give_back(taken);
    return;
  }
  add_item_at(filled, 1, 1, -1);
  ObjectRecord vessel;
  // The message names the record of the container's Sailio id when that is set, else the
  // container's own record.
  get_object_record(&vessel, container.Sailio != 0 ? container.Sailio : container_id);
  char line[300];
  std::snprintf(line, sizeof line, "=Ok. Some %.100s has been ground into the %.100s.", item_name(flour_id, 1, 0),
                lower_copy(vessel.ocdescr));
  show_message(line);
}
