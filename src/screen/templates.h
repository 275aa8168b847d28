// Message templates: texts looked up by key in messages/trv_*.txt, with their
// tokens ("<npc_desc>") filled from the MessageContext and the combat texts
// and other keys in square brackets replaced by their entries' texts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

constexpr int COMBAT_TEXT_SIZE = 128;
// Set by the fight code before it asks for its messages.
struct CombatTexts {
  int32_t weapon_slot;
  char status[COMBAT_TEXT_SIZE];
  char attack_aspect[COMBAT_TEXT_SIZE];
  char attack_weapon[COMBAT_TEXT_SIZE];
  char bodypart_counterstrike[COMBAT_TEXT_SIZE];
  char attack_bow[COMBAT_TEXT_SIZE];
  char defend_weapon[COMBAT_TEXT_SIZE];
  char defend_aspect[COMBAT_TEXT_SIZE];
  char bodypart[COMBAT_TEXT_SIZE];
  char wounded_bodypart[COMBAT_TEXT_SIZE];
};
extern CombatTexts combat_texts;

constexpr int TEMPLATE_TEXT_SIZE = 300;
constexpr int HEARD_TEXT_SIZE = 1024;
extern char template_text[TEMPLATE_TEXT_SIZE];  // msg's result
extern char heard_text[HEARD_TEXT_SIZE];        // heard text of the last msg, or empty
extern char heard_fill[HEARD_TEXT_SIZE];        // goes into the heard text's "%s" at the next msg
extern char lookup_result[TEMPLATE_TEXT_SIZE];
extern char token_text[TEMPLATE_TEXT_SIZE];

// The text of an entry with its tokens and nested keys resolved; a missing
// entry gives the key between full stops. A "%s" is left for the caller.
const char* msg(const char* key);
// The raw text of an entry; fills heard_text when the entry has a heard line.
const char* lookup_template(const char* key);
// Drops the template files kept in memory; the next look-up reads them again.
void forget_message_templates();
// The lines of a message file ("messages/trv_*.txt") against its format: at
// least one key line ".KEY.", and after the "/" that ends the file's comment
// every entry begins with its key. A variant's closing "]" is optional and its
// text may hold nested keys in brackets. False with the reason.
bool template_lines_are_sound(const std::vector<std::string>& lines, char* fault, std::size_t size);
// Look-ups find an entry's key line through an index of the kept files (on at
// start), or by reading the files from the top as a stream would; both answer
// alike, which the checks compare.
void use_template_key_index(bool on);
// Replaces every "<token>" of the text in place (size: the text's buffer).
void expand_tokens(char* text, int size);
// The value of one token.
const char* token_value(const char* token);
// "E", "NE", ... "SE" for 0..7; anything else "E".
const char* direction_word(int direction);
