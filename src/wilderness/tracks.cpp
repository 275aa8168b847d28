// Tracks: creatures that walk on a local map leave them on the squares they
// leave, as far as the ground takes them; they age, vanish after a month or on
// water, and the player reads them with TRACKING.
#include "wilderness/tracks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/course_events.h"
#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "wilderness/wilderness.h"
#include "world/ground_codes.h"
#include "world/layers.h"
#include "world/terrain.h"
#include "world/terrain_codes.h"
#include "world/vision.h"
#include "world/weather.h"

// Shared by describe_track and sense_presence to remember the last squares they acted on.
TrackState track_state;

namespace {
// Any negative strength makes lay_track drop the track.
constexpr int no_track = -100;
// Thirty days of 1440 minutes; older tracks are expired.
constexpr int month_minutes = 43200;
// Indexed by the low three bits of a track's Extra, going counter-clockwise from east.
constexpr const char* direction_words[8] = {"east", "north-east", "north", "north-west",
                                            "west", "south-west", "south", "south-east"};

// Open water takes no track, though frozen water passes on to the other tests. Also ruled out are
// closed non-water terrain, built squares, bedrock or crag soil, roads and bushes, and, on a local
// map, settlement cells.
bool takes_no_track(int x, int y, int code) {
  const bool water = terrain_has_flag(code, T_WATER);
  if (water && ice_state(x, y) == 0) return true;
  if (!water && !terrain_has_flag(code, T_OPEN)) return true;
  if (terrain_has_flag(code, T_BUILT)) return true;
  const int soil = soil_kind_at(x, y);
  if (soil == bedrock_base_rock || soil == bedrock_crag) return true;
  if (code == terrain_road || code == terrain_bushes) return true;
  return !is_world_map() && is_settlement_cell(world_x_of(x), world_y_of(y), 1);
}

// A kind outside the template table weighs 0, so it never outweighs a recorded kind.
float template_weight(int kind) {
  return kind >= 0 && kind < creature_template_rows ? creature_templates[kind].Paino : 0.0f;
}

// The pass of a creature of `kind` over an existing track entry.
void update_track(CrdataEntry& e, int kind, int strength) {
  // A creature at least 90% as heavy as the recorded one takes over the track. Because it then
  // matches below, its pass adds 2 to COUNT and marks the track numerous.
  if (template_weight(kind) >= 0.9f * template_weight(e.DATA)) {
    e.DATA = kind;
    ++e.COUNT;
  }
  // A track last set on an earlier day passes to whoever walks it now.
  if (e.Set_Day < player_record.day_counter) e.DATA = kind;
  if (e.DATA == kind) {
    e.Extra |= extra_track_numerous_bit;
    ++e.COUNT;
  } else {
    e.Extra |= extra_track_mixed_bit;
  }
  // Every pass refreshes the day, the minute and the strength, so the age word counts from the
  // latest pass.
  e.Set_Day = static_cast<uint16_t>(player_record.day_counter);
  e.Activity_Tick = player_record.total_minutes;
  e.Activity = static_cast<uint8_t>(strength);
}
}  // namespace

int track_strength(int x, int y, int code, CreatureRecord c) {
  if (code == 0) code = terrain_at(x, y);
  if (takes_no_track(x, y, code)) return no_track;
  // Bare summer ground starts strongly negative, so only heavy walkers reach 0. Lichen and moss
  // start near zero, and winter snow starts every walker at 70.
  int base = random_below(5) - 30;
  const int cover = ground_cover_of(ground_layer_at(x, y));
  if (cover == cover_lichen) base = random_below(3) - 7;
  if (cover == cover_moss) base = random_below(3) - 5;
  if (is_winter()) base = 70;
  // Half is Paino / 2 rounded up, and weight is half plus random_below(half), capped at 50. Paino
  // 40 gives 20 plus random_below(20), and in winter 70 + that weight is cut to 95.
  const int half = static_cast<int>(std::ceil(c.Paino / 2.0f));
  int weight = half + random_below(half);
  if (weight > 50) weight = 50;
  const int strength = base + weight;
  return strength > 95 ? 95 : strength;
}

void lay_track(int creature, int old_x, int old_y, int new_x, int new_y) {
  // A companion who is following leaves no tracks.
  if (companion_follow(creature, 0)) return;
  const CreatureRecord* c = creature_record_of(creature);
  if (c == nullptr) return;
  const int strength = track_strength(old_x, old_y, 0, *c);
  if (strength < 0) return;
  // The chance to lay a track averages the player's TRACKING value with the strength, capped at
  // 100.
  int chance = (skill_value(-1, "TRACKING") + strength) / 2;
  if (chance > 100) chance = 100;
  const int roll = skill_roll(0, chance);
  if (roll == 0) return;
  const int kind = c->kind_code;
  const int row = find_crdata_entry(entry_track, old_x, old_y);
  // A square holds one track entry. A later walker updates it, and more than 50 passes by one kind
  // wear a path.
  if (row >= 0) {
    update_track(crdata[row], kind, strength);
    if (crdata[row].DATA == kind && crdata[row].COUNT > 50) wear_path(old_x, old_y, 0, row);
    return;
  }
  // The direction goes in the low four bits, and the flags are added above it.
  uint8_t extra = static_cast<uint8_t>(direction_between(old_x, old_y, new_x, new_y) & 0x0f);
  // A weak roll of 1 takes a second roll: 1 or less lays nothing, and anything else lays a track
  // that stays hidden until searched for.
  if (roll == 1) {
    if (skill_roll(0, chance) <= 1) return;
    extra |= extra_track_hidden_bit;
  }
  clear_crdata_staging();
  crdata_staging.TYPE = entry_track;
  crdata_staging.x = static_cast<uint16_t>(old_x);
  crdata_staging.y = static_cast<uint16_t>(old_y);
  crdata_staging.Set_Day = static_cast<uint16_t>(player_record.day_counter);
  crdata_staging.COUNT = 1;
  crdata_staging.Extra = extra;
  crdata_staging.Activity_Tick = player_record.total_minutes;
  crdata_staging.Activity = static_cast<uint8_t>(strength);
  crdata_staging.DATA = kind;
  insert_crdata_staging(-1);
}

void wear_path(int x, int y, int, int row) {
  // Only the developer's build wears paths: a well-trodden square would
  // otherwise turn into road under the player's eyes.
  if (!debug_messages_on) return;
  debug_message("POLKU!");
  set_terrain(x, y, terrain_road);
  delete_crdata_entry(row);
}

void expire_tracks() {
  // The cut-off is clamped at 0 so that early in the game nothing counts as older than the start.
  const int oldest = player_record.total_minutes - month_minutes > 0 ? player_record.total_minutes - month_minutes : 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE != entry_track) continue;
    // Tracks now under water are removed whatever their age. Compaction waits until after the scan
    // so rows do not shift mid-loop.
    if (e.Activity_Tick < oldest || water_at(e.x, e.y)) delete_crdata_entry(row);
  }
  compact_crdata();
}

// The age is counted in minutes from the track's last pass. 30 to 59 minutes gives hours 0 ("quite
// fresh"), and 90 minutes gives "an hour old".
const char* track_age_word(int laid) {
  const int age = player_record.total_minutes - laid;
  if (age <= 14) return "very fresh";
  if (age < 30) return "fresh";
  const int hours = age / 60;
  if (hours == 0) return "quite fresh";
  if (hours <= 2) return "an hour old";
  if (hours <= 4) return "some hours old";
  if (hours <= 12) return "half a day old";
  // Whole days: anything from 13 hours to just under 48 hours reads "day old".
  const int days = age / 1440;
  if (days <= 1) return "day old";
  if (days <= 3) return "few days old";
  return "old";
}

int describe_track(int, int, CrdataEntry e) {
  // Reading again from the square of the last reading uses practice mode -2 and pauses after the
  // message.
  const bool same_place = player_x == track_state.described_x && player_y == track_state.described_y;
  skill_check(0, 0, "TRACKING", same_place ? -2 : 0);
  track_state.described_x = player_x;
  track_state.described_y = player_y;
  char kind_word[64] = "unknown";
  // A kind of 0 leaves the word "unknown". People read as "human" whatever their kind name.
  if (e.DATA != 0) {
    copy_creature_template(e.DATA, 0);
    copy_text(kind_word, sizeof kind_word,
              current_creature.body_class == body_person ? "human" : lower_copy(current_creature.kind_name));
  }
  char line[256];
  std::snprintf(line, sizeof line, "You notice here %s %s tracks", track_age_word(e.Activity_Tick), kind_word);
  // Numerous is checked before mixed, and the direction is told only for a track with neither
  // flag.
  if (e.Extra & extra_track_numerous_bit)
    append_text(line, sizeof line, " which are numerous and mixed");
  else if (e.Extra & extra_track_mixed_bit)
    append_text(line, sizeof line, " mixed with some other unclear tracks");
  else {
    append_text(line, sizeof line, " leading to ");
    append_text(line, sizeof line, direction_words[e.Extra & 0x07]);
  }
  append_text(line, sizeof line, ".");
  show_message(line);
  char note[64];
  // Debug-only lines give the strength and the age in whole days.
  std::snprintf(note, sizeof note, "Jaljen vahvuus: %d", e.Activity);
  debug_message(note);
  std::snprintf(note, sizeof note, "Ikä päivinä: %d", (player_record.total_minutes - e.Activity_Tick) / 1440);
  debug_message(note);
  if (same_place) more_pause();
  course_task_event(course_track_read);
  return 1;
}

// Works at most once per square until the player moves. It always returns 0.
int sense_presence() {
  if (player_x == track_state.sensed_x && player_y == track_state.sensed_y) return 0;
  track_state.sensed_x = player_x;
  track_state.sensed_y = player_y;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE == entry_empty || e.x != player_x || e.y != player_y) continue;
    if (e.TYPE == entry_hidden_creature) show_message(":You think there is someone here.");
    // A staged group on the player's square is noticed on a one-in-three chance with a TRACKING
    // roll of 2 or more, which runs the world-map track search in mode 1.
    if (e.TYPE == entry_group && e.Extra == extra_group_staged && random_below(3) == 0 &&
        skill_check(0, 0, "TRACKING", 0) >= 2)
      search_tracks_world(1);
  }
  return 0;
}

// Restores every remembered square to -1.
void reset_track_state() { track_state = TrackState{}; }
