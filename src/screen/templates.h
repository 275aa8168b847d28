// Message templates: texts looked up by key, with their tokens filled from the
// MessageContext.
#pragma once
#include <cstdint>

// What the templates read; each caller sets the fields its keys use.
struct MessageContext {
  int32_t creature;  // live creature row; -1 the player
  uint8_t wc_bonus;
  uint8_t attack_class;
  uint8_t defense_class;
  int32_t item;  // object id; negative = no item
  int32_t num;
  int32_t prepdays;
  int32_t direction;  // 0..7
};
extern MessageContext message_context;

// The text of a message template by key, its tokens filled.
const char* msg(const char* key);

// The combat texts the fight code fills before it calls msg.
struct CombatTexts {
  int32_t weapon_slot;
  char status[128];
  char attack_aspect[128];
  char attack_weapon[128];
  char bodypart_counterstrike[128];
  char attack_bow[128];
  char defend_weapon[128];
  char defend_aspect[128];
  char bodypart[128];
  char wounded_bodypart[128];
};
extern CombatTexts combat_texts;
