// Gathering a plant patch part by part into the hands, cutting it down whole to
// be threshed, and the creatures' grazing, all through harvest_plant.
#include <cstdio>

#include "core/course_events.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "wilderness/wilderness.h"

namespace {

// Mode 0 gathers parts into the hands, -1 gathers young leaves without asking, and 29 cuts the
// plant down whole.
constexpr int mode_gather = 0;
constexpr int mode_young_leaves = -1;
constexpr int mode_harvest = 29;

// 0 means nothing to take, mostly in a query; -1 refused; -2 the time was interrupted. Success is
// 1.
constexpr int result_nothing = 0;
constexpr int result_refused = -1;
constexpr int result_interrupted = -2;

constexpr int picture_gathering = 200;
constexpr int picture_gathering_mushrooms = 201;
// The noise that gathering makes at the player's square, passed to disturbance_event.
constexpr int work_noise = 29;
constexpr int work_noise_modifier = -10;
// Cutting in harvest modes 2 and 3 handles 5 plants a minute, and a picked patch rests 50 days
// before it can go dormant.
constexpr int units_cut_per_minute = 5;
constexpr int picked_rest_days = 50;

// One gathering's state. who is negative for the player and any other value for a creature; query
// asks only whether something can be taken, so nothing is shown and no time passes. part and
// amount name the slot taken and how much of it, and minutes the work.
struct Gathering {
  int who;
  bool query;
  bool young_leaves = false;
  int amount = 0;
  int part = -1;  // the plant_parts slot taken
  int minutes = 0;
  char flowered_text[TEMPLATE_TEXT_SIZE] = "";
};

// A slot's count in plant_parts as build_plant_parts filled it for this kind; the choices below
// overwrite these counts.
int& count_of(int slot) { return plant_parts.slots[slot].count; }
bool player(const Gathering& g) { return g.who < 0; }

// Messages go only to the player, and never during a query.
void say(const Gathering& g, const char* key) {
  if (player(g) && !g.query) show_message(msg(key));
}

// A merely growing patch: young leaves after the sprout month, else nothing
// yet. False when nothing can be taken (the query's 0, else the refusal shown).
// Only gathering offers the young leaves: cutting a plant down before its time
// is refused, never turned into a whole cut plant after a question of leaves.
bool young_patch(Gathering& g, int row, const ObjectRecord& plant, int mode) {
  const bool leafy = count_of(plant_part_leaves) > 0;
  if (mode == mode_gather && leafy && player_record.month > plant_seasons(plant).sprout_month) {
    // Only the leaves stay, one per plant, so the later choice takes leaves.
    count_of(plant_part_root) = count_of(plant_part_seeds) = count_of(plant_part_flowers) = 0;
    count_of(plant_part_leaves) = 1;
    // A creature always takes the young leaves; the player is asked, and declining leaves nothing
    // to take.
    if (!player(g)) {
      g.young_leaves = true;
    } else if (!g.query) {
      show_message(msg("HARVEST_YOUNG_LEAVES"));
      if (ask_yes_no("Pick the young leaves?"))
        g.young_leaves = true;
      else
        count_of(plant_part_leaves) = 0;
    }
  } else {
    say(g, "HARVEST_NOT_YET");
    count_of(plant_part_leaves) = 0;
  }
  if (count_of(plant_part_leaves) > 0) return true;
  if (player(g) && !g.query) harvest_time_text(row);
  return false;
}

// Each call replaces the previous choice, so the last part offered wins.
void take_part(Gathering& g, int slot, int amount) {
  g.part = slot;
  g.amount = amount;
}

// What gathering takes: the last of leaves, flowers and crop that the season
// offers. -1 refused; 1 when there is something.
int choose_gathering(Gathering& g, const CrdataEntry& e, const ObjectRecord& plant, int state) {
  // Harvest mode 3 refuses picking to the player; a creature takes the whole plant unless a later
  // part replaces it.
  if (plant_parts.harvest_mode == 3) {
    if (player(g)) {
      say(g, "HARVEST_NOPICKING");
      return g.query ? result_nothing : result_refused;
    }
    take_part(g, plant_part_plant, e.COUNT);
  }
  if (count_of(plant_part_leaves) > 0) {
    // Leaves give the count per plant times the plants. Young leaves give a third of that, at
    // least 1: 10 plants give 3, and 2 plants give 1.
    int amount = count_of(plant_part_leaves) * e.COUNT;
    if (g.young_leaves && (amount /= 3) < 1) amount = 1;
    take_part(g, plant_part_leaves, amount);
  }
  // Flowers are taken only while the patch flowers; otherwise a note that it has flowered waits to
  // be shown.
  if (count_of(plant_part_flowers) > 0) {
    if (state == extra_plant_flowering)
      take_part(g, plant_part_flowers, count_of(plant_part_flowers) * e.COUNT);
    else
      copy_text(g.flowered_text, sizeof g.flowered_text, msg("HARVEST_FLOWERED"));
  }
  const bool crop_kind =
      (plant.ESINE >= type_berries && plant.ESINE <= type_root_vegetables) || plant.ESINE == type_mushrooms;
  // Roots are taken only for kinds from berries through root vegetables, or for mushrooms.
  if (count_of(plant_part_root) > 0 && crop_kind) take_part(g, plant_part_root, count_of(plant_part_root) * e.COUNT);
  g.minutes = plant_parts.work_factor * g.amount;
  const bool seeds = count_of(plant_part_seeds) > 0;
  // With nothing chosen a query gets 0 and a creature a refusal. The player hears why: the plant
  // has no parts at all, or only seeds that cannot be picked.
  if (g.amount == 0) {
    if (g.query) return result_nothing;
    if (!player(g)) return result_refused;
    if (!seeds) {
      show_message(msg("HARVEST_UNPROVIDED"));
    } else {
      if (g.flowered_text[0]) show_message(g.flowered_text);
      show_message(msg("HARVEST_NOPICKING"));
    }
    return result_refused;
  }
  if (g.query) return 1;
  // Seeds are only announced to the player: as still coming while the patch flowers, else with the
  // seed information.
  if (player(g) && seeds) {
    if (state == extra_plant_flowering) {
      show_message(msg("HARVEST_SEEDS_COMING"));
    } else {
      if (g.flowered_text[0]) show_message(g.flowered_text);
      show_message(msg("HARVEST_SEEDINFO"));
    }
  }
  return 1;
}

// Cutting the whole plant down: the minutes, and the cutting weapon it needs.
int choose_cutting(Gathering& g, const CrdataEntry& e, int state, const char** task) {
  // Harvest mode 0 means the kind needs no cutting, so cutting is refused.
  if (plant_parts.harvest_mode == 0) {
    show_message(msg("HARVEST_NONEED"));
    return result_refused;
  }
  if (state == extra_plant_flowering && count_of(plant_part_seeds) > 0) show_message(msg("HARVEST_SEEDS_COMING"));
  // Cut out of flower, the plant gives no flowers at the threshing.
  ObjectRecord& cut = plant_parts.slots[plant_part_plant].record;
  if (count_of(plant_part_flowers) > 0 && state != extra_plant_flowering)
    cut.use_state = static_cast<int16_t>(cut.use_state & ~7);
  take_part(g, plant_part_plant, e.COUNT);
  // Modes 2 and 3 need a cutting weapon and take a fifth of a minute a plant, so 12 plants take 2
  // minutes. Other modes use work_factor per plant, or a third of a minute per plant when the
  // factor is 0.
  if (plant_parts.harvest_mode == 2 || plant_parts.harvest_mode == 3) {
    g.minutes = g.amount / units_cut_per_minute;
    clear_requirement_lists();
    clear_requirement();
    current_requirement.code = req_cutting_weapon;
    add_requirement();
    if (!Kay_Tarvikelista("CUT DOWN PLANTS")) return result_refused;
    *task = "Harvesting";
  } else {
    g.minutes = plant_parts.work_factor != 0 ? plant_parts.work_factor * g.amount : g.amount / 3;
  }
  return 1;
}

// What becomes of the patch once its yield is taken.
void leave_patch(int row, int kind, int mode, const Gathering& g, int cut_plant, int plant_type) {
  // Acts only while the row is still a field of this kind. Cutting turns the row into an item row
  // holding the cut plant with the same COUNT, which thresh then finds on the square. Young leaves
  // and roots end the patch; other kinds become a picked patch resting 50 days; mushrooms stay a
  // field that grows again, set 15 to 29 days ahead and ready 10 days after that.
  CrdataEntry& e = crdata[row];
  if (e.TYPE != entry_field || e.DATA != kind) return;
  if (mode == mode_harvest) {
    e.TYPE = entry_item;
    note_crdata_row_changed(row);
    e.DATA = cut_plant;
    e.Extra = 0;
  } else if (g.young_leaves || plant_type == type_root_vegetables) {
    delete_crdata_entry(row);
  } else if (plant_type != type_mushrooms) {
    e.TYPE = entry_picked_patch;
    note_crdata_row_changed(row);
    e.Ready_Day = static_cast<uint16_t>(player_record.day_counter + picked_rest_days);
  } else {
    e.Set_Day = static_cast<uint16_t>(player_record.day_counter + random_below(15) + 15);
    e.Ready_Day = static_cast<uint16_t>(e.Set_Day + 10);
    e.Extra = 0;
  }
}

}  // namespace

int harvest_plant(int who, int row, int mode, int query) {
  // Rows out of range or not fields are refused.
  if (row < 0 || row >= kCrdataRows || crdata[row].TYPE != entry_field) return result_refused;
  const CrdataEntry& e = crdata[row];
  const int kind = e.DATA;
  message_context.item = kind;
  days_until_ready(row);
  const int state = e.Extra;
  ObjectRecord plant;
  get_object_record(&plant, kind);
  build_plant_parts(&plant);
  Gathering g{.who = who, .query = query != 0};
  // Mode -1 skips the check for a still-growing patch and gathers young leaves.
  if (mode == mode_young_leaves) {
    mode = mode_gather;
    g.young_leaves = true;
  } else if (!plant_state_set(row)) {
    if (!young_patch(g, row, plant, mode)) return g.query ? result_nothing : result_refused;
    if (g.query) return 1;
  }
  const char* task = "Gathering";
  if (mode == mode_harvest) {
    // A query about cutting succeeds before any check of the plant.
    if (g.query) return 1;
    task = "Gathering plants";
    const int chosen = choose_cutting(g, e, state, &task);
    if (chosen != 1) return chosen;
  } else {
    const int chosen = choose_gathering(g, e, plant, state);
    if (chosen != 1 || g.query) return chosen;
  }
  // The chosen part becomes an object: its id names the message and the item given, and after
  // cutting it becomes the row's DATA.
  const int part_id = register_object(&plant_parts.slots[g.part].record);
  if (mode == mode_gather && player(g)) {
    char line[200];
    std::snprintf(line, sizeof line, "#Gathering %.150s...", item_name(part_id, 1, 0));
    show_message(line);
  }
  // Only the player spends time and receives items; a creature's gathering only changes the patch.
  // An interrupted time returns -2 and leaves the patch as it was.
  if (player(g)) {
    // The mushroom picture for mushrooms, which no task text names.
    show_activity_picture(plant.ESINE == type_mushrooms ? picture_gathering_mushrooms : picture_gathering);
    disturbance_event(work_noise, player_x, player_y, work_noise_modifier);
    if (!spend_time(g.minutes, task)) return result_interrupted;
    course_task_event(course_plant_gathered);
    course_task_event(course_item_picked_up);
    message_context.num = g.amount;
    if (mode == mode_harvest) {
      message_context.item = kind;
      show_message(msg("HARVEST_DONE"));
    } else {
      load_object(part_id);
      template_object = current_object;
      message_context.item = part_id;
      show_message(msg("HARVEST_PICKED"));
      give_item(part_id, g.amount);
    }
  }
  leave_patch(row, kind, mode, g, part_id, plant.ESINE);
  return 1;
}

// The player's call, never a query.
int harvest_plant_old(int row, int mode) { return harvest_plant(-1, row, mode, 0); }

void harvest_command() {
  if (!choose_location("the plants to harvest")) {
    show_message(msg("HARVEST_NOTHING"));
    return;
  }
  const int row = find_crdata_entry(entry_field, target_square.x, target_square.y);
  // Only a missing field row or a 0 result adds the nothing-to-harvest message; refusals have
  // already shown their own.
  if (row < 0 || harvest_plant(-1, row, mode_harvest, 0) == 0) show_message(msg("HARVEST_NOTHING"));
}

// Counts the rows on the square that are still being prepared; with show set, each one gets a line
// with its ready time.
int count_preparing_items(int x, int y, int show) {
  int n = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_preparing || e.x != x || e.y != y) continue;
    ++n;
    if (!show) continue;
    message_context.item = e.DATA;
    char line[TEMPLATE_TEXT_SIZE];
    fill_percent_s(line, sizeof line, msg("CANT_PICK_PREPARING"), ready_time_text(row));
    show_message(line);
  }
  return n;
}
