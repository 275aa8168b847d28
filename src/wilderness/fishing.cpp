// The FISHING skill: which fish are about by depth, water, hour and tackle;
// angling and clubbing fish by the shore; nets set and pulled up later.
#include "wilderness/fishing.h"

#include <cstdio>
#include <cstring>

#include "core/actions.h"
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
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "items/items.h"
#include "items/selection.h"
#include "screen/audio.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain.h"

// clang-format off
const FishRow fish_table[fish_rows] = {
//   name          unused  depth 0,1,2    morning day evening night  water 0,1,2   base  rod net club  keep
    {"BURBOT",     0,      {-10, 0, 1},   {-10, 1, 0, 1},            {1, 0, -10},   0,    {1, 2, 1},     1},
    {"PIKE",       0,      {2, 1, 0},     {2, 0, 2, -10},            {2, -10, -10}, 1,    {1, 0, 1},     0},
    {"ROACH",      0,      {1, 2, 0},     {1, 2, 1, 0},              {2, 1, -10},   2,    {2, -10, -10}, 2},
    {"BREAM",      0,      {-2, 2, 0},    {1, 2, 2, 0},              {2, 0, -10},   2,    {0, 2, -10},   1},
    {"PERCH",      0,      {2, 1, -10},   {2, 0, 1, -10},            {2, 1, 0},     2,    {2, 0, -10},   2},
    {"PIKE-PERCH", 0,      {-10, 0, 2},   {-10, 0, 1, 2},            {2, -10, -10}, 0,    {-1, 1, -10},  0},
    {"TROUT",      0,      {-10, 2, 2},   {0, 1, 1, 1},              {-2, 2, 2},    0,    {0, 1, -10},   0},
    {"LAVARET",    0,      {-10, 1, 2},   {0, 1, 1, 0},              {1, 0, -10},   0,    {-10, 1, -10}, 1},
    {"SALMON",     0,      {0, 2, 1},     {2, 1, 1, 0},              {-10, 2, 1},   -1,   {0, 1, 0},     0},
};
// clang-format on

FishCandidates fish_candidates;

namespace {
constexpr int chance_per_point = 7;
constexpr int angling_picture = 106;
constexpr int catch_picture = 110;
constexpr int water_spirit = 2;
constexpr int catch_ritual_slot = 3;
constexpr int net_hour_least = 5;
constexpr int net_hour_spread = 10;
constexpr int angling_least_minutes = 180;
constexpr int minutes_off_per_roll_step = 60;
// A drawn time of 59 minutes or less is lengthened to 61.
constexpr int longest_short_angling = 59;
constexpr int shortest_angling = 61;
constexpr int net_catch_most = 20;
constexpr int net_days_dead = 3;
constexpr int net_days_rotten = 5;
// Tools and weapons are offered as fishing gear.
constexpr int fishing_gear_filter = -((1 << category_tool) | (1 << category_weapon));

// Returns 0 for hours 6 to 11, 1 for 12 to 18, 2 for 19 to 21, and 3 for any other hour, including
// hours past 23.
int time_of_day(int hour) {
  if (hour >= 6 && hour <= 11) return 0;
  if (hour >= 12 && hour <= 18) return 1;
  if (hour >= 19 && hour <= 21) return 2;
  return 3;
}

// Returns 0 for still water, 1 for flowing water and 2 for rapids. Rapids win when both flags are
// set.
int water_kind(int x, int y) {
  const int code = terrain_at(x, y);
  int kind = 0;
  if (terrain_has_flag(code, T_FLOWING)) kind = 1;
  if (terrain_has_flag(code, T_RAPIDS)) kind = 2;
  return kind;
}

// Only fishing gear of the tool category counts as a net. Rods and clubs go to angling instead.
bool is_net(const ObjectRecord& r) { return r.SPECIAL == sub_fishing_gear && r.TYPE == category_tool; }

bool fishes_with(const ObjectRecord& r) {
  return r.SPECIAL == sub_fishing_gear || r.SPECIAL == sub_fishing_rod ||
         (r.TYPE == category_weapon && std::strcmp(r.Skill, "CLUB") == 0);
}

void set_net(int slot, int roll) {
  show_message("+Now choose to where you wish to set your net.");
  // The (0, 0) test below is how a cancelled choice is recognised.
  const int code = choose_location("where to throw this net");
  const int x = target_square.x, y = target_square.y;
  if (x == 0 && y == 0) return;
  if (!terrain_has_flag(code, T_WATER)) {
    show_message("*sC");
    return;
  }
  if (water_depth_class(x, y) == 0) {
    show_message("!You can't set the net over there. The water is not deep enough.");
    return;
  }
  // The net is taken from the inventory only after its map entry is added. If the entry fails, the
  // player keeps the net.
  const int net = player_record.inventory_ids[slot];
  const int row = add_crdata_entry(entry_net, x, y, net, 1);
  if (row < 0) return;
  // The skill roll and the day are stored with the net, for net_catch to use when it is pulled up.
  crdata[row].Extra = static_cast<uint8_t>(roll);
  crdata[row].Set_Day = static_cast<uint16_t>(player_record.day_counter);
  remove_from_slot(slot, 1);
  play_sound("splash", 0);
  show_message(":@You set your net into the water.");
  show_message("*sD");
}
}  // namespace

void reset_fishing_state() { fish_candidates = {}; }

void clear_fish_candidates() { fish_candidates = {}; }

// The list can never grow past fish_rows entries, which is one for each row of fish_table.
void add_fish_candidate(const char* name, int keep) {
  if (fish_candidates.count >= fish_rows) return;
  FishCandidate& c = fish_candidates.rows[fish_candidates.count++];
  copy_text(c.name, sizeof c.name, name);
  c.keep = keep;
}

// Takes map coordinates and converts them to world coordinates before reading the terrain.
int is_water_cell(int x, int y) {
  return terrain_has_flag(world_terrain_at(world_x_of(x), world_y_of(y)), T_WATER) ? 1 : 0;
}

void choose_fish_candidates(int x, int y, int hour, int tackle_column) {
  const int depth = water_depth_class(x, y);
  const int water = water_kind(x, y);
  const int when = time_of_day(hour);
  char line[40];
  std::snprintf(line, sizeof line, "Veden syvyys: %d", depth);
  debug_message(line);
  clear_fish_candidates();
  for (const FishRow& f : fish_table) {
    // Each table column adds points for this spot, and the total is multiplied by 7 to give a
    // percent chance. Example: PERCH with depth 0, water 0, time 0, base 2 and tackle column 0
    // gives (2+2+2+2+2)*7 = 70. Any -10 entry drives the total below zero and rules the fish out.
    const int chance =
        (f.depth[depth] + f.water[water] + f.time_of_day[when] + f.base + f.tackle[tackle_column]) * chance_per_point;
    if (random_below(100) <= chance) add_fish_candidate(f.name, f.keep);
  }
}

int land_fish(int n, int x, int y) {
  if (fish_candidates.count == 0) return 0;
  for (int i = 0; i < n; ++i) {
    // Fish are drawn with replacement. A fish with keep 0 can be landed only once: its name is
    // blanked, and later draws that hit it are lost rather than drawn again.
    FishCandidate& c = fish_candidates.rows[random_below(fish_candidates.count)];
    if (c.name[0] == '\0') continue;
    if (std::strstr(c.name, "SALMON") || std::strstr(c.name, "TROUT")) course_task_event(course_salmon_or_trout);
    const int kind = find_kind_by_name(c.name, 1);
    // The fish are placed on the ground at (x, y), and the player then picks from the food on the
    // ground.
    if (kind > 0) add_crdata_entry(entry_item, x, y, kind, 1);
    if (c.keep == 0) c.name[0] = '\0';
  }
  const int r = InvSel(source_ground, -1, player_x, player_y, "Which of the fish you want to pick up?", "pick up",
                       SEL_MULTI, category_food, action_pick_up);
  if (r < 0) return 0;
  for (int i = 0; i < selection_rows && selection_list[i].object_id != 0; ++i) {
    const SelectionEntry& e = selection_list[i];
    if (e.chosen <= 0) continue;
    // An item's map count is lowered only when it was actually picked up.
    if (pick_up_item(e.index, e.chosen)) reduce_crdata_count(e.index, e.chosen);
  }
  // Returns 0 whatever was caught.
  return 0;
}

void catch_fish(int n, int tackle) {
  if (tackle == tackle_club) choose_fish_candidates(player_x, player_y, player_record.hour, fish_tackle_club);
  if (tackle == tackle_rod) choose_fish_candidates(player_x, player_y, player_record.hour, fish_tackle_rod);
  if (tackle == tackle_net)
    choose_fish_candidates(player_x, player_y, random_below(net_hour_spread) + net_hour_least, fish_tackle_net);
  if (fish_candidates.count == 0 || n <= 0) {
    show_message("*SL");
    return;
  }
  // The spirit act, course event, picture and sound happen once for each successful catch, not
  // once per fish.
  spirit_act(water_spirit, catch_ritual_slot);
  course_task_event(course_fish_caught);
  show_activity_picture(catch_picture);
  play_sound("splash", 0);
  show_message("@You caught some fish.");
  land_fish(n, player_x, player_y);
}

void fishing_command() {
  if (!water_at(-1, -1)) {
    show_message("!There's no open water around here!");
    return;
  }
  if (!is_water_cell(player_x, player_y)) {
    show_message("!You should find a better spot! From this very location you can't expect to catch any fish");
    return;
  }
  const int slot =
      select_inventory_item("Choose your fishing equipment?", "fish with", SEL_TYPE_ONLY, fishing_gear_filter, 0);
  if (slot < 0) return;
  ObjectRecord gear;
  get_object_record(&gear, player_record.inventory_ids[slot]);
  if (!fishes_with(gear)) {
    show_message("!You can't fish with that!");
    return;
  }
  const int roll = skill_check(0, 0, "FISHING", check_eight_half_kept);
  if (is_net(gear)) {
    set_net(slot, roll);
    return;
  }
  int tackle = tackle_club;
  if (std::strstr(gear.ocdescr, "Fishing")) {
    show_message(msg("ANGLE_START"));
    tackle = tackle_rod;
  } else {
    show_message("*SP");
  }
  // Each step of the roll takes 60 minutes off a draw between 180 and 239. Example: a roll of 2
  // gives 60 to 119 minutes, while a roll of 3 gives 0 to 59, which is raised to 61.
  int minutes = random_below(60) + angling_least_minutes - minutes_off_per_roll_step * roll;
  if (minutes <= longest_short_angling) minutes = shortest_angling;
  copy_text(activity_run.task_sound_name, sizeof activity_run.task_sound_name, "water");
  show_activity_picture(angling_picture);
  // The time is spent, and the fishing course event counted, before failed rolls are handled, so a
  // failed attempt still takes its time.
  if (!spend_time(minutes, "fishing")) return;
  course_task_event(course_fishing_done);
  int n = 0;
  if (roll == roll_critical_failure) {
    show_message("*SR");
    return;
  }
  if (roll == roll_failure) {
    show_message("*SS");
    return;
  }
  n = roll_d6(roll == roll_critical_success ? 2 : 1);
  // A club always lands a single fish, whatever the dice give.
  if (tackle == tackle_club) n = 1;
  catch_fish(n, tackle);
}

void pull_up_net() {
  const int row = find_crdata_entry(entry_net, 0, 0);
  if (row < 0) {
    show_message("!There is no net around here!");
    show_message("You must be beside your net to pull it up.");
    return;
  }
  // The entry is copied before it is deleted, because its Extra and Set_Day fields are still
  // needed for the catch.
  const CrdataEntry net = crdata[row];
  give_item(net.DATA, 1);
  delete_crdata_entry(row);
  net_catch(net.Extra, net.Set_Day, player_record.day_counter);
}

void net_catch(int set_result, int set_day, int today) {
  show_message("*SM");
  play_sound("lake", 0);
  int c = 0;
  // A success fills the net with 1 to 6, a critical success with 2 to 12, and any other set roll
  // with 0.
  if (set_result == roll_success) c = random_below(6) + 1;
  if (set_result == roll_critical_success) c = random_below(6) + random_below(6) + 2;
  // The day count is taken as a distance, so a Set_Day later than today gives a positive count
  // too.
  const int days = set_day > today ? set_day - today : today - set_day;
  if (days < net_days_dead) {
    // Example: 2 days with c 4 gives 16. Over 20 the catch is drawn again as 5 to 14. A net pulled
    // on the day it was set catches 0, which shows "*SO" and then catch_fish's empty message.
    int n = days * c * 2;
    if (n > net_catch_most) n = random_below(10) + 5;
    if (n == 0) show_message("*SO");
    catch_fish(n, tackle_net);
    return;
  }
  // At 3 or 4 days the fish are dead, and from 5 days on they are rotten. Either way nothing is
  // caught.
  show_message(days < net_days_rotten ? "!The few fish in your net appear to be dead and inedible."
                                      : "!The fish in your net are rotten and spoiled.");
  show_message(":You should propably check your net more often.");
}

void kill_record_hook(AreaEffect) {}
