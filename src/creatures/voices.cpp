// Creatures make themselves heard through message templates: the speaker is
// set as the message's creature, and the template decides the words.
#include "core/text_utils.h"
#include "creatures/creatures.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"

namespace {

void say(int creature, const char* key) {
  message_context.creature = creature;
  show_message(msg(key));
}

}  // namespace

void sound_normal(int creature) { show_creature_event(creature, "SOUND_NORMAL"); }
void sound_disagreement(int creature) { say(creature, "SOUND_DISAGREEMENT"); }
void sound_agreement(int creature) { say(creature, "SOUND_AGREEMENT"); }
void response_confused(int creature) { say(creature, "RESPONSE_CONFUSED"); }
void response_happy(int creature) { say(creature, "RESPONSE_HAPPY"); }

void npc_shout(int creature, const char* text) {
  message_context.creature = creature;
  // The heard variant takes the words as well, so a shout out of sight still
  // tells what was shouted.
  copy_text(heard_fill, sizeof heard_fill, text);
  char seen[TEMPLATE_TEXT_SIZE];
  fill_percent_s(seen, sizeof seen, msg("NPC_SHOUTS"), text);
  show_seen_or_heard(creature, seen, "");
}
