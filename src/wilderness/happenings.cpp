// What may happen on the wilderness map between steps: a roaming group heard
// in the distance, or now and then a fever.
#include "core/bits.h"
#include "core/crdata.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/templates.h"
#include "wilderness/outdoor_work.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"

namespace {
constexpr int hearing_steps = 8;
constexpr int scratch_row = kLiveCreatureRows - 1;
// Rolls of 1..100 that bring each happening.
constexpr int last_distant_sound_roll = 20;
constexpr int first_fever_roll = 95;
constexpr int last_fever_roll = 96;
// The fever as a wound of the skull slot: its pain and severity.
constexpr int fever_pain = 10;
constexpr int fever_severity = 5;

// A free live row to hold the heard creature for the message: the last row
// when free, else the highest free one; -1 when none is free.
int free_scratch_row() {
  for (int row = scratch_row; row >= 0; --row)
    if (creature_table[row].body_class == body_free_row) return row;
  return -1;
}

bool has_influenza() {
  for (int slot = 0; slot < wound_slot_count; ++slot)
    if (player_record.wound_kind[slot] == ailment_influenza) return true;
  return false;
}
}  // namespace

void distant_sound_event() {
  if (!is_world_map()) return;
  for (int entry = 0; entry < kCrdataRows; ++entry) {
    const CrdataEntry& group = crdata[entry];
    if (group.TYPE == entry_empty) break;
    if (group.TYPE != entry_group) continue;
    if (!within_steps(player_x, player_y, group.x, group.y, hearing_steps)) continue;
    // A companion or anyone else in the rows is never overwritten by a sound.
    const int row = free_scratch_row();
    if (row < 0) return;
    target_square = {group.x, group.y};
    copy_creature_template(group.DATA, 1);
    creature_table[row] = current_creature;
    message_context.creature = row;
    message_context.direction = angle_to_direction(angle_to(player_x, player_y, group.x, group.y));
    char heard[TEMPLATE_TEXT_SIZE];
    copy_text(heard, sizeof heard, msg("SOUND_IN_DISTANCE"));
    show_seen_or_heard(entry, heard, "FORCE_HEAR DATAPOS_TARGET");
    more_pause();
    creature_table[row] = CreatureRecord{};
    return;
  }
}

void random_happening() {
  const int roll = random_below(100) + 1;
  if (!is_world_map()) return;
  if (roll <= last_distant_sound_roll) {
    distant_sound_event();
    return;
  }
  if (roll < first_fever_roll || roll > last_fever_roll) return;
  show_message("Something happens...");
  more_pause();
  if (has_influenza()) return;
  show_message("*hQ");
  add_wound(fever_pain, 0, fever_severity, 0, ailment_influenza);
}
