// The year of a plant patch: it ripens after its kind's maturing time, flowers
// for the kind's weeks, withers after the wither month, lies dormant out of
// season and comes back in spring; and what the look command says of it.
#include <cstdio>

#include "core/bits.h"
#include "core/calendar.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "wilderness/plant_knowledge.h"
#include "wilderness/wilderness.h"

namespace {

// The growth stage counts up to 15; reaching it withers the patch.
constexpr int withering_stages = 15;        // the last stage is 15
constexpr int wither_start_day = 15;        // of the wither month
constexpr int dormant_after_withered = 10;  // at least; plus 0..14 days
constexpr int return_day_draw = 15;

// A row's DATA is the plant kind's object id, and that kind's record gives the seasons.
PlantSeasons seasons_of(const CrdataEntry& e) {
  ObjectRecord plant;
  get_object_record(&plant, e.DATA);
  return plant_seasons(plant);
}

// A dormant patch loses its Extra state and its stage bits; wake_patch makes it a field again.
void go_dormant(CrdataEntry& e) {
  e.TYPE = entry_dormant_patch;
  note_crdata_entry_changed(e);
  e.Extra = 0;
  e.Activity = activity_none;
}

// Runs once a day for each field row. From day 16 of the wither month on, each day adds a stage,
// and the last stage makes the row a withered picked patch. A row out of season turns dormant.
void grow_patch(int row) {
  CrdataEntry& e = crdata[row];
  const PlantSeasons s = seasons_of(e);
  const int month = player_record.month;
  const int today = player_record.day_counter;
  if (month > s.wither_month || (month == s.wither_month && player_record.day > wither_start_day))
    advance_plant_growth(row, 1);
  if (month > s.wither_month || month < s.sprout_month) go_dormant(e);
  // A field with no Ready_Day, as after waking, gets the days left until the sprout month plus the
  // maturing days, counted from today. In the sprout month, with today 200 and 30 maturing days,
  // that is 230 plus a draw below 2 and a draw below 3. A negative sum marks the patch ripe at
  // once.
  if (e.Ready_Day == 0) {
    const int d = (s.sprout_month - month) * days_per_month + today + s.maturing_days;
    if (d < 0) {
      e.Extra = extra_plant_ripe;
    } else {
      e.Ready_Day = static_cast<uint16_t>(d + random_below(2) + random_below(s.maturing_days / 10));
    }
  }
  if (today > e.Ready_Day) e.Extra = extra_plant_ripe;
  const int weeks = s.flowering_weeks;
  // Past Ready_Day the patch is ripe. A kind with flowering weeks shows as flowering until
  // Ready_Day plus 7 days a week, so Ready_Day 100 and 2 weeks flower through day 114 and are ripe
  // from 115. Extra is set again each day, so the flowering lasts only while that window holds.
  if (weeks != 0 && e.Extra == extra_plant_ripe && today <= e.Ready_Day + 7 * weeks) e.Extra = extra_plant_flowering;
}

// A dormant patch wakes only from its sprout month until the month before its wither month. In the
// sprout month it wakes only when a draw below 15 falls under the day of the month, so later days
// wake it more readily. Waking clears Ready_Day so that grow_patch sets a new one.
void wake_patch(CrdataEntry& e) {
  const PlantSeasons s = seasons_of(e);
  const int month = player_record.month;
  if (month < s.sprout_month || month >= s.wither_month) return;
  if (month == s.sprout_month && random_below(return_day_draw) >= player_record.day) return;
  e.TYPE = entry_field;
  note_crdata_entry_changed(e);
  e.Extra = 0;
  e.Ready_Day = 0;
  e.Set_Day = 0;
  e.Activity = activity_none;
}

void rest_picked_patch(CrdataEntry& e) {
  const PlantSeasons s = seasons_of(e);
  const int month = player_record.month;
  // A picked patch rests until its Ready_Day passes, or goes dormant at once out of season: before
  // the sprout month, or more than a month after the wither month.
  if (player_record.day_counter > e.Ready_Day || month < s.sprout_month || month > s.wither_month + 1) {
    e.TYPE = entry_dormant_patch;
    note_crdata_entry_changed(e);
  }
}

bool valid_row(int row) { return row >= 0 && row < kCrdataRows; }

}  // namespace

PlantSeasons plant_seasons(const ObjectRecord& plant) {
  // The seasons come from the kind's record: sprout month from squeeze, wither month from warmth,
  // maturing days from tear, and flowering weeks from the low three bits of use_state, so 0 to 7.
  return PlantSeasons{.sprout_month = plant.squeeze,
                      .wither_month = plant.warmth,
                      .maturing_days = plant.tear,
                      .flowering_weeks = plant.use_state & 7};
}

void daily_plant_growth() {
  for (int row = 0; row < kCrdataRows; ++row) {
    CrdataEntry& e = crdata[row];
    // Each field, dormant and picked row takes its own step; rows of any other type are left
    // alone.
    switch (e.TYPE) {
      case entry_field:
        grow_patch(row);
        break;
      case entry_dormant_patch:
        wake_patch(e);
        break;
      case entry_picked_patch:
        rest_picked_patch(e);
        break;
      default:
        break;
    }
  }
}

void advance_plant_growth(int row, int steps) {
  // Invalid rows and rows that are not fields are ignored. The new stage is taken as a byte and
  // capped at 15; reaching 15 makes the row a withered picked patch whose Ready_Day lies 10 to 24
  // days ahead, after which rest_picked_patch sends it dormant.
  if (!valid_row(row) || crdata[row].TYPE != entry_field) return;
  CrdataEntry& e = crdata[row];
  int stage = static_cast<uint8_t>(plant_growth_stage(row) + steps);
  if (stage >= withering_stages) {
    stage = withering_stages;
    e.TYPE = entry_picked_patch;
    note_crdata_row_changed(row);
    e.Extra = extra_plant_withered;
    e.Ready_Day = static_cast<uint16_t>(player_record.day_counter + random_below(15) + dormant_after_withered);
  }
  e.Activity = put_bit_field(0, 3, e.Activity, stage);
}

int plant_growth_stage(int row) { return valid_row(row) ? get_bit_field(0, 3, crdata[row].Activity) : 0; }

// Days left before withering, at one stage a day: stage 6 leaves 9.
int days_to_wither(int row) { return withering_stages - plant_growth_stage(row); }

int plant_is_ripe(int row) {
  if (!valid_row(row)) return 0;
  // 1 for a withered patch or for one whose stage has reached the last.
  return crdata[row].Extra == extra_plant_withered || plant_growth_stage(row) > withering_stages - 1 ? 1 : 0;
}

// 1 once the row's Extra is non-zero, as it is when ripe, flowering or withered; 0 while the patch
// merely grows.
int plant_state_set(int row) { return valid_row(row) && crdata[row].Extra != 0 ? 1 : 0; }

int is_planted_flora(int row) {
  if (!valid_row(row) || crdata[row].TYPE != entry_field) return 0;
  ObjectRecord plant;
  get_object_record(&plant, crdata[row].DATA);
  return plant.ESINE == type_plant ? 1 : 0;
}

void harvest_time_text(int row) {
  if (!valid_row(row)) return;
  const CrdataEntry& e = crdata[row];
  days_until_ready(row);
  message_context.item = e.DATA;
  message_context.num = e.COUNT;
  ObjectRecord plant;
  get_object_record(&plant, e.DATA);
  // A plant the player cannot yet name tells nothing of its season.
  const int known = find_herblore_row(&plant);
  if (known >= 0 && plant_knowledge[known].unid_index > 1) return;
  char text[600] = "";
  // A field adds its harvest time while it is still growing with a Ready_Day set, and its wither
  // time once withering has begun.
  if (e.TYPE == entry_field) {
    if (!plant_state_set(row) && e.Ready_Day != 0) {
      append_text(text, sizeof text, msg("HARVEST_TIME"));
      append_text(text, sizeof text, " ");
    }
    if (plant_growth_stage(row) > 0 && !plant_is_ripe(row)) {
      message_context.prepdays = days_to_wither(row);
      append_text(text, sizeof text, msg("WITHER_TIME"));
    }
  }
  // A text holding only the separating space is not shown.
  if (text[0] != 0 && !(text[0] == ' ' && text[1] == 0)) show_message(text);
}

const char* describe_plant_spot(int row) {
  // The text lives in a static buffer that the next call overwrites.
  static char text[1024];
  text[0] = 0;
  if (!valid_row(row)) return text;
  const CrdataEntry& e = crdata[row];
  message_context.num = e.COUNT;
  message_context.item = e.DATA;
  ObjectRecord plant;
  get_object_record(&plant, e.DATA);
  const char* state = "";
  // The state word goes to combat_texts.status: withered or picked for a picked patch, growing or
  // flowering for a field, and empty for a ripe field or any other type.
  if (e.TYPE == entry_picked_patch) state = plant_is_ripe(row) ? "withered" : "picked";
  if (e.TYPE == entry_field && e.Extra == 0) state = "growing";
  if (e.TYPE == entry_field && e.Extra == extra_plant_flowering) state = "flowering";
  if (debug_messages_on) {
    char line[160];
    std::snprintf(line, sizeof line, "ready day: %d (in %d days) plrday: %d", e.Ready_Day,
                  e.Ready_Day - player_record.day_counter, player_record.day_counter);
    show_message(line);
    std::snprintf(line, sizeof line, "set_day: %d wither month: %d ", e.Set_Day, plant.warmth);
    show_message(line);
  }
  copy_text(combat_texts.status, sizeof combat_texts.status, state);
  // Berries and mushrooms use the single-item template, all other kinds the patch template.
  const bool single = plant.ESINE == type_berries || plant.ESINE == type_mushrooms;
  // A ripe patch has no state word; the text then starts at its noun.
  const char* info = msg(single ? "FLORA_INFO_SINGLE" : "FLORA_INFO_PATCH");
  while (*info == ' ') ++info;
  copy_text(text, sizeof text, info);
  return text;
}
