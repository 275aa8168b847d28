// While the player travels the world map, animals and bands of people roam it;
// running into one, or a turn of chance, makes an encounter pending: the
// player is told what he meets and taken down to the local map where it is.
// A random happening of the wilderness and a spirit event share the way in.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/creature_predicates.h"
#include "core/game_loop.h"
#include "core/game_state.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/audio.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/words.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/map_objects.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/view.h"
#include "world/vision.h"

// Shared by encounter_check and run_pending_encounter: last_hour spots a change of the clock hour,
// and hour_mark is the hour from which the four-hour wait before a happening roll is counted.
EncounterWatch encounter_watch;
// Written by random_land_spot only when it finds an open cell; top_up_groups reads it right after
// a successful call. After a failed call it keeps the previous spot.
FoundSpot found_spot;

namespace {

// What is pending.
constexpr int pending_group = 1;
// Set by encounter_check when a one-in-happening_odds roll succeeds. run_pending_encounter sends
// this value to random_happening and then clears pending_encounter back to 0.
constexpr int pending_happening = 2;
// Set by spirit_event_check, which changes only pending_encounter and leaves game_state as it is.
constexpr int pending_spirits = 3;

// A happening roll is armed only when the current hour is at least this far from hour_mark. The
// gap is an absolute difference, so mark 9 and hour 13 arms, and mark 22 and hour 1 (gap 21) arms
// too.
constexpr int hours_between_rolls = 4;
// The happening fires when random_below(happening_odds) yields 0.
constexpr int happening_odds = 10;
// drop_far_groups deletes any group entry more than 100 cells from the player on either axis.
constexpr int group_keep_distance = 100;
// A group counts toward the wanted number when its x or its y is within 25 of the player's. This
// is also the radius that top_up_groups asks random_land_spot for.
constexpr int group_count_distance = 25;
// top_up_groups makes one placement attempt for each group missing below this count.
constexpr int groups_wanted = 20;
// random_land_spot gives up after this many draws without finding an open cell.
constexpr int spot_draws = 100;
// The whole-map draw range, and the upper clamp bounds for every draw.
constexpr int world_columns = 3072;
constexpr int world_rows = 2048;
// A group whose arrival value is this is a passing world event.
constexpr int arrival_passing_event = 2;

// Encounters on a local map: none while the party is already this big.
constexpr int party_range = 63;
// scene_is_full reports a full scene when either the follower count or the heavy-creature count
// goes above 3.
constexpr int most_followers = 3;
// A creature that is not a follower counts toward the scene only when its Paino is above 10.
constexpr float weighty_creature = 10.0f;
// An animal lighter than this may be let go.
constexpr float small_animal = 20.0f;
// More than 4 wet cells out of the 9 around and under the player blocks an encounter that has no
// group behind it.
constexpr int crowded_by_water = 4;

// place_near_followed_creature tries this many random candidate cells around the creature being
// followed.
constexpr int candidate_spots = 150;
// Each candidate coordinate is offset from the target by plus or minus random_below(10).
constexpr int candidate_reach = 10;
// A candidate has to be farther than this from the target, and farther than the best candidate so
// far.
constexpr int least_view_distance = 3;
// The best distance is capped here, so once a spot 8 or more away is taken, only spots farther
// than 8 can replace it.
constexpr int most_view_distance = 8;

// spirit_event_check needs spirit_acts to be above this value.
constexpr int rituals_that_call_spirits = 15;
// With kind 0, random_arrivals goes on only when random_below(100) is 20 or less.
constexpr int arrival_chance_limit = 20;
// The chosen kind is boosted this many times.
constexpr int arrival_boosts = 3;

// Looks for a settlement within 1 of the player's world cell. Both encounter_check and
// no_encounter_here refuse to act when one is found.
bool settlement_near_player() { return settlement_within(player_world_x(), player_world_y(), 1) != 0; }

int region_at(int world_x, int world_y) { return culture_region(culture_of_world_cell(world_x, world_y)); }

bool is_group_entry(const CrdataEntry& e) { return e.TYPE == entry_group; }

// Too much water around the player's world cell for anything to come.
bool water_all_around() {
  // Counts the 3x3 block, including the player's own cell. For example, 5 wet cells gives 5 > 4,
  // so nothing comes.
  int wet = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (terrain_has_flag(world_terrain_at(player_world_x() + dx, player_world_y() + dy), T_WATER)) ++wet;
  return wet > crowded_by_water;
}

// On a local map: the party and the big creatures about already fill the scene.
bool scene_is_full() {
  // Only creature entries within party_range of the player on both axes are counted.
  int followers = 0, others = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    if (crdata[row].TYPE != entry_creature) continue;
    if (std::abs(crdata[row].x - player_x) > party_range || std::abs(crdata[row].y - player_y) > party_range) continue;
    // The entry's reference is resolved to a creature row. Entries whose creature is not live are
    // skipped.
    int c = live_row_of_reference(crdata[row].DATA);
    if (!is_live_row(c)) continue;
    const CreatureRecord& r = creature_table[c];
    // Tied pets and creatures waiting to join count as followers whatever their weight. Everything
    // else counts only when heavier than weighty_creature.
    if (r.role_code == role_tied_pet || r.state == state_waiting_to_join) {
      ++followers;
    } else if (r.Paino > weighty_creature) {
      ++others;
    }
  }
  // For example, four pets fill the scene even when no heavy animal is about.
  return followers > most_followers || others > most_followers;
}

// Reads the local terrain under the player: village, cave, camp and settlement cells never get
// encounters, nor does any terrain flagged deep, nor any cell with a settlement near.
bool no_encounter_here() {
  const int code = terrain_at(player_x, player_y);
  if (code == terrain_village || code == terrain_cave || code == terrain_camp || code == terrain_settlement)
    return true;
  if (terrain_has_flag(code, T_DEEP)) return true;
  return settlement_near_player();
}

// Tells the player what he meets on the world map; false when he lets a
// small animal go.
bool announce(int kind) {
  char line[300];
  // Loads the template into current_creature so that body_class and Paino can be read. A person is
  // loaded again with the second argument 1 before its name is built.
  copy_creature_template(kind, 0);
  if (current_creature.body_class == body_person) {
    copy_creature_template(kind, 1);
    char name[100];
    // The kind name is made into a phrase counting one, then lowercased before it goes into the
    // message.
    copy_text(name, sizeof name, counted_item_phrase(1, current_creature.kind_name, 1, 1));
    lower_in_place(name);
    std::snprintf(line, sizeof line, "!@You encounter %s...", name);
    show_message(line);
  } else {
    char name[100];
    copy_text(name, sizeof name, with_article(current_creature.kind_name));
    std::snprintf(line, sizeof line, "!@You encounter an animal. You think it's %s...", name);
    show_message(line);
  }
  // Only non-persons lighter than 20 can be declined. For example, an animal with Paino 15 asks
  // the question, while a person of any weight never does.
  const bool small = current_creature.body_class != body_person && current_creature.Paino < small_animal;
  play_sound("harr", 0);
  if (small) {
    show_message(":You can zoom to the local terrain map and look for it.");
    // Answering no makes announce return false, so animal_encounter stops before it sets the
    // arrival request or changes the map.
    if (!ask_yes_no("Zoom in the local terrain map?")) {
      show_message("Ok, you continue on your way.");
      return false;
    }
  } else {
    // Larger animals and people only pause the messages; the encounter cannot be refused.
    more_pause();
  }
  return true;
}

}  // namespace

// With radius 0, each draw picks any world cell. Otherwise x and y start at player position minus
// radius and add random_below(2*radius). The first open cell found is stored in found_spot and the
// function returns 1; after 100 failures it returns 0.
int random_land_spot(int radius) {
  for (int n = 0; n < spot_draws; ++n) {
    int x, y;
    if (radius == 0) {
      x = random_below(world_columns);
      y = random_below(world_rows);
    } else {
      x = player_x - radius + random_below(2 * radius);
      y = player_y - radius + random_below(2 * radius);
    }
    // Clamping keeps draws inside the map. For example, player_x 10 with radius 25 can draw -15,
    // which becomes 1.
    x = std::clamp(x, 1, world_columns - 1);
    y = std::clamp(y, 1, world_rows - 1);
    if (terrain_has_flag(terrain_at(x, y), T_OPEN)) {
      found_spot = FoundSpot{x, y};
      return 1;
    }
  }
  return 0;
}

// Does nothing off the world map. Otherwise it walks every row and deletes group entries that are
// too far away.
void drop_far_groups() {
  if (!is_world_map()) return;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (!is_group_entry(e)) continue;
    if (std::abs(e.x - player_x) > group_keep_distance || std::abs(e.y - player_y) > group_keep_distance)
      delete_crdata_entry(row);
  }
}

void top_up_groups(int mode) {
  if (!is_world_map()) return;
  int n = 0;
  // Counts the groups near the player, using the either-axis test of group_count_distance.
  for (const CrdataEntry& e : crdata)
    if (is_group_entry(e) &&
        (std::abs(e.x - player_x) <= group_count_distance || std::abs(e.y - player_y) <= group_count_distance))
      ++n;
  if (n >= groups_wanted) return;
  // For example, with 17 near groups, three attempts are made. A failed spot draw or a kind of 0
  // is not retried, so the count can stay below 20.
  for (int i = 0; i < groups_wanted - n; ++i) {
    if (!random_land_spot(group_count_distance)) continue;
    const int x = found_spot.x, y = found_spot.y;
    // The kind is chosen for the culture region of the drawn cell.
    int kind = choose_encounter_kind(region_at(x, y), x, y, mode);
    if (kind != 0) add_crdata_entry(entry_group, x, y, kind, 0);
  }
}

// Does nothing while an encounter is already pending or a settlement is near.
void encounter_check() {
  if (pending_encounter != 0 || settlement_near_player()) return;
  // A group entry on the player's own cell takes precedence over the chance roll.
  const int group = find_crdata_entry(entry_group, player_x, player_y);
  if (group >= 0) {
    const CrdataEntry& e = crdata[group];
    // A group tagged as a passing event triggers only when event_figure_visible agrees. Either way
    // the function returns here, so no happening is rolled on that turn.
    if (e.Extra != arrival_passing_event || event_figure_visible(player_x, player_y, group)) {
      pending_encounter = pending_group;
      game_state = game_encounter_pending;
    }
    return;
  }
  const int hour = player_record.hour;
  bool hour_changed = false;
  // Records each change of hour. The flag then drives the group upkeep below.
  if (hour != encounter_watch.last_hour) {
    encounter_watch.last_hour = hour;
    hour_changed = true;
  }
  // A mark above 24 is replaced by the current hour, so the four-hour wait counts from now.
  if (encounter_watch.hour_mark > 24) encounter_watch.hour_mark = hour;
  bool armed = false;
  if (std::abs(hour - encounter_watch.hour_mark) >= hours_between_rolls) {
    encounter_watch.hour_mark = hour;
    armed = true;
  }
  // On the world map, each new hour prunes far groups and then tops the near ones back up.
  if (is_world_map() && hour_changed) {
    drop_far_groups();
    top_up_groups(encounter_any);
  }
  // A happening needs the roll to be armed, the player's cell not to be water, and a one-in-ten
  // draw.
  if (armed && !terrain_has_flag(terrain_at(player_x, player_y), T_WATER) && random_below(happening_odds) == 0)
    pending_encounter = pending_happening;
  // pending_encounter was 0 on entry, so at this point only a happening just rolled can set the
  // game state.
  if (pending_encounter != 0) game_state = game_encounter_pending;
}

// Dispatches on the pending value, then clears it. game_state goes back to running only if the
// event left it still pending.
void run_pending_encounter() {
  const int kind = pending_encounter;
  if (kind == pending_happening) random_happening();
  if (kind == pending_spirits) spirit_event();
  if (kind == pending_group) animal_encounter();
  pending_encounter = 0;
  if (game_state == game_encounter_pending) game_state = game_running;
  // Restarts the wait, so the next happening roll comes no sooner than four hours after this
  // encounter.
  encounter_watch.hour_mark = player_record.hour;
}

void animal_encounter() {
  if (no_encounter_here()) return;
  const int group = find_crdata_entry(entry_group, player_x, player_y);
  // The water test applies only when no group stands on the cell. A group here is met even when
  // the cell is ringed by water.
  if (group < 0 && water_all_around()) return;
  // The crowding limit applies only on local maps.
  if (!is_world_map() && scene_is_full()) return;
  update_view();
  int kind, arrival = 0;
  if (group >= 0) {
    // The group entry is used up: its DATA gives the kind, its Extra gives the arrival value, and
    // it is deleted so it cannot trigger again. The deletion happens before the range check below,
    // so a group with a bad kind is simply dropped.
    kind = crdata[group].DATA;
    arrival = crdata[group].Extra;
    delete_crdata_entry(group);
  } else {
    // With no group present, a kind is drawn for the player's world cell in the same way as the
    // group top-up does.
    kind = choose_encounter_kind(region_at(player_world_x(), player_world_y()), player_world_x(), player_world_y(),
                                 encounter_any);
  }
  // A kind of 0 means nothing was chosen. Kinds outside the template table stop the encounter too.
  if (kind <= 0 || kind >= creature_template_rows) return;
  if (is_world_map()) {
    if (!announce(kind)) return;
    // On the world map the arrival request carries the group's arrival value, or 0 when there was
    // no group, into the local map.
    arrival_request.mode = ARRIVAL_ENCOUNTER;
    arrival_request.word = arrival;
  }
  // The template is loaded again because announce may have left current_creature loaded with the
  // second argument 1.
  copy_creature_template(kind, 0);
  // The change counts an animal met, once the player is taken to it.
  terrain_map(arrival == arrival_passing_event ? 0 : 1, kind);
}

// Unless the arrival is a passing event, this moves player_x and player_y to a candidate cell that
// sees the target. If no candidate qualifies, the player stays put.
void place_near_followed_creature(int x, int y, int arrival_value) {
  if (arrival_value != arrival_passing_event) {
    int best = least_view_distance;
    for (int n = 0; n < candidate_spots; ++n) {
      int cx = x + (random_below(2) ? 1 : -1) * random_below(candidate_reach);
      int cy = y + (random_below(2) ? 1 : -1) * random_below(candidate_reach);
      // Four even octants are tried for each candidate. The first one that gives a view and beats
      // best moves the player; the others fail the distance test at the same distance.
      for (int octant = 0; octant < 8; octant += 2) {
        if (!line_of_sight(cx, cy, x, y, octant)) continue;
        int d = chebyshev_distance(cx, cy, x, y);
        // For example, with best at 3, a seen candidate at distance 6 moves the player and sets
        // best to 6. A later one at 10 sets best to 8, the cap.
        if (d <= best) continue;
        player_x = cx;
        player_y = cy;
        best = d < most_view_distance ? d : most_view_distance;
      }
    }
  }
  face_player_toward(x, y);
  update_view();
  // When the target cell is already visible, no message is needed.
  if (is_visible(x, y)) return;
  // The one followed is named, else the last of its class on the map.
  const char* kind_name = "creature";
  const char* followed_name = nullptr;
  for (int row = 0; row < kCrdataRows; ++row) {
    if (crdata[row].TYPE != entry_creature) continue;
    int c = live_row_of_reference(crdata[row].DATA);
    // Only creatures whose body class matches tick_flags.encounter_body_class are considered.
    if (!is_live_row(c) || creature_table[c].body_class != tick_flags.encounter_body_class) continue;
    // Each match overwrites kind_name, so the last matching row wins. The exception is the first
    // match standing exactly on the target cell, which is kept instead.
    kind_name = creature_table[c].kind_name;
    if (followed_name == nullptr && crdata[row].x == x && crdata[row].y == y) followed_name = kind_name;
  }
  if (followed_name != nullptr) kind_name = followed_name;
  char name[60], line[200];
  copy_text(name, sizeof name, kind_name);
  lower_in_place(name);
  std::snprintf(line, sizeof line,
                "!You reckon the %s is somewhere up ahead, just out of sight. Move forward carefully to catch up "
                "with it.",
                name);
  show_message(line);
}

// Sets the pending value only. game_state is not touched here.
void spirit_event_check() {
  if (player_record.spirit_acts > rituals_that_call_spirits && !settlement_near_player())
    pending_encounter = pending_spirits;
}

// Kind 0 rolls for an arrival: 21 of the 100 outcomes pass, and then random_below(4) picks the
// kind. Kind 1 is a warrior, kind 2 is a trader, and 0 or 3 brings nobody. A caller that passes 1
// or 2 skips the roll.
void random_arrivals(int kind) {
  if (kind == 0) {
    if (random_below(100) > arrival_chance_limit) return;
    kind = random_below(4);
  }
  int arriving = 0;
  if (kind == 1) arriving = creature_kind_rozadev_warrior;
  if (kind == 2) arriving = creature_kind_foreign_trader;
  if (arriving == 0) return;
  for (int n = 0; n < arrival_boosts; ++n) boost_encounters_here(arriving);
}
