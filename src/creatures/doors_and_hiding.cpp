// The hide command, the door commands, creature events told as seen or heard,
// and the per-turn action bits.
#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "world/layers.h"
#include "world/terrain.h"

namespace {

// Sets the message context to no creature (-1) before showing the keyed message, so it is not tied
// to an earlier creature.
void show_key(const char* key) {
  message_context.creature = -1;
  show_message(msg(key));
}

// Checks every creature entry in crdata. It skips references that resolve to no live row
// (negative), companions and pets, and returns true on the first remaining creature that sees the
// player's square.
bool wild_creature_sees_player() {
  for (const CrdataEntry& e : crdata) {
    if (e.TYPE != entry_creature) continue;
    int row = live_row_of_reference(e.DATA);
    if (row < 0 || is_companion(row) || is_pet(row)) continue;
    if (creature_sees_square(row, player_x, player_y)) return true;
  }
  return false;
}

// The door command: the chosen square's code `from` becomes `to`.
int door_command(const char* prompt, int from, int to, const char* already_key, const char* done_key) {
  message_context.creature = -1;
  // Packs the terrain code `from` into a one-character string for choose_direction.
  const char allowed[2] = {static_cast<char>(from), '\0'};
  // A result of 0 means no square was chosen, and the command returns without a message.
  if (choose_direction(prompt, allowed) == 0) return 0;
  int code = get_terrain(target_square.x, target_square.y);
  // The already-done test comes before the wrong-terrain test. Asking to open an open door
  // therefore reports that it is already open rather than "not a door". Only an actual change
  // returns 1.
  if (code == to) {
    show_key(already_key);
    return 0;
  }
  if (code != from) {
    show_key("DOOR_NOT");
    return 0;
  }
  set_terrain(target_square.x, target_square.y, to);
  show_key(done_key);
  return 1;
}

}  // namespace

// Ties the message context to the creature, copies the keyed text into a local buffer, then shows
// it as seen or heard with an empty second text.
void show_creature_event(int creature, const char* key) {
  message_context.creature = creature;
  char seen[TEMPLATE_TEXT_SIZE];
  copy_text(seen, sizeof seen, msg(key));
  show_seen_or_heard(creature, seen, "");
}

// Stopping is always allowed. Starting is refused while any wild creature sees the player, and
// that refusal returns before the side panel is refreshed because nothing changed. Stealth
// prospects are shown only when the text is non-empty.
void toggle_hiding() {
  if (sneaking) {
    show_key("HIDING_STOP");
    sneaking = 0;
  } else if (wild_creature_sees_player()) {
    show_key("HIDING_CANT");
    return;
  } else {
    sneaking = 1;
    const char* prospects = skill_prospects_text("STEALTH", 1);
    if (prospects[0] != '\0') show_message(prospects);
    show_key("HIDING_START");
  }
  refresh_side_panel();
}

int open_door_command() {
  return door_command("door you wish to open", terrain_door, terrain_open_door, "DOOR_ALR_OPEN", "DO_OPEN_DOOR");
}

int close_door_command() {
  return door_command("door you wish to close", terrain_open_door, terrain_door, "DOOR_ALR_CLOSED", "DO_CLOSE_DOOR");
}

// Sets bit `bit` in an 8-bit mask, for example bit 3 sets 0x08. The bit is ORed in, so bits
// already set are kept. A `who` of -1 means the player; a row outside 0 to live_creature_rows - 1
// is ignored.
void set_creature_turn_flag(int who, int bit) {
  uint8_t value = static_cast<uint8_t>(1 << bit);
  if (who == -1) {
    player_record.turn_action_bits |= value;
  } else if (who >= 0 && who < live_creature_rows) {
    creature_table[who].LastActionBit |= value;
  }
}
