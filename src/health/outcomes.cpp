// What the two rolls of an exchange come to: the outcome tables by defence,
// the narration of the exchange, the combat sounds and the tactical advantage.
#include <cstdio>
#include <cstring>

#include "core/platform.h"
#include "core/text_utils.h"
#include "creatures/creatures.h"
#include "health/combat.h"
#include "health/combat_codes.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "screen/audio.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"

// The side holding the advantage now, and the last side that gained it. A side cannot gain it
// twice running.
int TACTICAL_ADVANTAGE = no_tactical_advantage;
int LAST_TACTICAL_ADVANTAGE = no_tactical_advantage;

namespace {

constexpr int blow_pause_ms = 200;
constexpr int sentence_size = 3 * TEMPLATE_TEXT_SIZE;

// Each cell is a result code and its count, which is used as dice, fumble or stumble severity.
struct OutcomeTable {
  int defence;
  OutcomeCell cells[4][4];  // rows by the attacker's result, columns by the defender's
};

// clang-format off
constexpr OutcomeTable outcome_tables[] = {
    {defence_block, {
        {{"BF", 4}, {"AF", 3}, {"AF", 4}, {"AF", 5}},
        {{"DF", 3}, {"Blk", 0}, {".", 0}, {"AF", 3}},
        {{"A*", 2}, {"A*", 1}, {"Blk", 0}, {".", 0}},
        {{"A*", 3}, {"A*", 2}, {"A*", 1}, {"Blk", 0}}}},
    {defence_counterstrike, {
        {{"BF", 3}, {"AF", 4}, {"D*", 2}, {"D*", 3}},
        {{"A*", 1}, {".", 0}, {"D*", 1}, {"D*", 2}},
        {{"A*", 3}, {"A*", 2}, {"B*", 1}, {"D*", 1}},
        {{"A*", 4}, {"A*", 3}, {"A*", 1}, {"B*", 1}}}},
    {defence_dodge, {
        {{"BS", 3}, {"AF", 3}, {"DTA", 0}, {"DTA", 0}},
        {{"DS", 3}, {".", 0}, {".", 0}, {"DTA", 0}},
        {{"A*", 2}, {"A*", 1}, {".", 0}, {".", 0}},
        {{"A*", 3}, {"A*", 2}, {"A*", 1}, {".", 0}}}},
    {defence_move_dodge, {
        {{"BS", 3}, {"AF", 3}, {"DTA", 0}, {"DTA", 0}},
        {{"DS", 3}, {".", 0}, {".", 0}, {"DTA", 0}},
        {{"A*", 2}, {"A*", 1}, {".", 0}, {".", 0}},
        {{"A*", 3}, {"A*", 2}, {"A*", 1}, {".", 0}}}},
    {defence_ignore, {
        {{"A*", 1}, {"A*", 1}, {"A*", 1}, {"A*", 1}},
        {{"A*", 2}, {"A*", 2}, {"A*", 2}, {"A*", 2}},
        {{"A*", 3}, {"A*", 3}, {"A*", 3}, {"A*", 3}},
        {{"A*", 4}, {"A*", 4}, {"A*", 4}, {"A*", 4}}}},
};
// clang-format on

constexpr const char* result_words[4] = {"INFERIOR", "MARGINAL", "GOOD", "SUPERIOR"};

// Results beyond the critical ends are held to 0 or 3, so they can index the tables and
// result_words.
int held_result(int result) { return result < roll_critical_failure ? 0 : result > roll_critical_success ? 3 : result; }

bool player_takes_part() { return fight_attacker == -1 || fight_defender == -1; }

// The word stem of the defence's description, or null when it has none.
const char* defence_stem(int defence) {
  switch (defence) {
    case defence_dodge:
      return "DODGE_";
    case defence_block:
      return "BLOCK_";
    case defence_counterstrike:
      return combat_defender.armed ? "COUNTERSTRIKE_" : "COUNTERATTACK_";
    default:
      return nullptr;
  }
}

// The conjunction between a missile's flight and where it came in: the
// flight's roll s against the result A of its closeness.
const char* flight_conjunction(int s, int a) {
  if (s < roll_success) return s < a && a > roll_failure ? "BUT" : "AND";
  return a < s ? "BUT" : "AND";
}

// The flight text, then how close to its mark the missile came.
void missile_opening(int attack_result, int defence, char* sentence, std::size_t size) {
  sentence[0] = '\0';
  const MissileState& m = missile_state;
  if (m.flight_text[0]) {
    copy_text(sentence, size, m.flight_text);
    if (defence == defence_ignore) {
      append_text(sentence, size, " ");
      append_text(sentence, size, msg(flight_conjunction(m.success, attack_result)));
      append_text(sentence, size, " ");
    } else {
      append_text(sentence, size, ". ");
    }
  }
  char key[64];
  std::snprintf(key, sizeof key, "TRAJECTORY_%s", result_words[attack_result]);
  const std::size_t start = std::strlen(sentence);
  append_text(sentence, size, msg(key));
  // A new sentence after the full stop starts with a capital.
  if (start > 0 && sentence[start - 1] == ' ' && sentence[start - 2] == '.')
    sentence[start] = upper_letter(sentence[start]);
}

// How the body met the missile: moved out of its way, or was too small a mark.
const char* missile_defence_key(int defence) {
  if (defence != defence_move_dodge) return nullptr;
  const MissileState& m = missile_state;
  const bool struck = m.hit != 0;
  switch (m.evasion) {
    case 1:
      return struck ? "MOVEMENT_DODGE_FAILURE" : "MOVEMENT_DODGE_SUCCESS";
    case 2:
      return struck ? "MOVING_DODGE_FAILURE" : "MOVING_DODGE_SUCCESS";
    case 3:
      return m.aiming > 0 ? "TARGET_LOCATION_MISS" : "TARGET_SIZE_MISS";
    default:
      return nullptr;
  }
}

// "The attacker swings well AND the wolf leaps aside.", seen or heard from the attacker.
void narrate(int attack, int attack_result, int defence, int defence_result) {
  char key[64];
  char sentence[sentence_size];
  const bool missile = attack == attack_missile;
  if (missile) {
    missile_opening(attack_result, defence, sentence, sizeof sentence);
  } else {
    std::snprintf(key, sizeof key, "MELEE_%s:<attacker>", result_words[attack_result]);
    copy_text(sentence, sizeof sentence, msg(key));
  }
  char heard[HEARD_TEXT_SIZE];
  // A missile carries no heard text. A melee blow uses the shared heard_text.
  copy_text(heard, sizeof heard, missile ? "" : heard_text);
  if (defence == defence_ignore) {
    append_text(sentence, sizeof sentence, ".");
  } else {
    const bool succeeded = attack_result >= roll_success;
    const bool lower = defence_result < attack_result;
    const char* conjunction = succeeded == lower ? "AND" : "BUT";
    append_text(sentence, sizeof sentence, " ");
    char word[TEMPLATE_TEXT_SIZE];
    copy_text(word, sizeof word, msg(conjunction));
    if (word[0]) {
      append_text(sentence, sizeof sentence, word);
      append_text(sentence, sizeof sentence, " ");
    }
    if (const char* stem = defence_stem(defence)) {
      std::snprintf(key, sizeof key, "%s%s", stem, result_words[defence_result]);
      append_text(sentence, sizeof sentence, msg(key));
    } else if (const char* words = missile ? missile_defence_key(defence) : nullptr) {
      append_text(sentence, sizeof sentence, msg(words));
    }
  }
  if (sentence[0]) show_seen_or_heard(fight_attacker, sentence, heard[0] ? heard : "");
}

// One die gives a minor sound, two a serious one, and more a grievous one.
const char* hurt_sound(int dice) {
  if (dice <= 1) return "hit_minor";
  return dice == 2 ? "hit_serious" : "hit_grievous";
}

// Example: side "ATTACKER" with 3 dice gives ATTACKER_STRIKE_HARD, and 2 dice give
// ATTACKER_STRIKE.
const char* strike_key(const char* side, int dice, char* key, std::size_t size) {
  const char* weight = dice <= 1 ? "_LIGHT" : dice == 2 ? "" : "_HARD";
  std::snprintf(key, size, "%s_STRIKE%s", side, weight);
  return key;
}

uint8_t dice_within(int n, int limit) { return static_cast<uint8_t>(n < limit ? n : limit); }

bool is(const char* code, const char* name) { return std::strcmp(code, name) == 0; }

}  // namespace

// The ignore table is last in outcome_tables, so the loop has always recorded it by the time no
// row has matched.
OutcomeCell outcome_cell(int defence, int attack_result, int defence_result) {
  const int a = held_result(attack_result);
  const int d = held_result(defence_result);
  const OutcomeTable* ignore = nullptr;
  for (const OutcomeTable& table : outcome_tables) {
    if (table.defence == defence) return table.cells[a][d];
    if (table.defence == defence_ignore) ignore = &table;
  }
  // Any other defence meets the blow as if it were ignored.
  return ignore->cells[a][d];
}

void combat_sound(const char* name, int delay_ms) {
  if (player_takes_part()) play_sound(name, 0);
  if (delay_ms != 0) wait_ms(delay_ms);
}

// Results are held to 0 to 3 and narrated before the cell takes effect. The code checks run in
// order, so a code rewritten by an earlier check (AF to AS, DS to .) is handled by the later one.
MeleeOutcome melee_result(int attack, int attack_result, int defence, int defence_result) {
  MeleeOutcome out{};
  attack_result = held_result(attack_result);
  defence_result = held_result(defence_result);
  const int attacker = fight_attacker;
  const int defender = fight_defender;
  narrate(attack, attack_result, defence, defence_result);

  const bool missile = attack == attack_missile;
  // A missile's cell is what its flight came to: a hit by its closeness, or a miss.
  const OutcomeCell cell = !missile            ? outcome_cell(defence, attack_result, defence_result)
                           : missile_state.hit ? OutcomeCell{"M*", attack_result < 1 ? 1 : attack_result}
                                               : OutcomeCell{"Wld", 0};
  const char* code = cell.code;
  const int n = cell.n;
  char line[64];
  std::snprintf(line, sizeof line, "ATTACK_RESULT: %s%d", code, n);
  debug_message(line);
  const bool block = defence == defence_block;
  const auto by_defender = [defender](const char* key) { show_creature_event(defender, key); };

  if (is(code, "BF")) {
    out.attacker_fumble = out.defender_fumble = static_cast<uint8_t>(n);
    if (block) combat_sound("block", 0);
    by_defender("FUMBLE_TOGETHER");
  }
  if (is(code, "AF")) {
    if (block) combat_sound("block", 0);
    // A body that holds nothing to drop stumbles instead.
    if (fumble_check(attacker, 0, 2))
      out.attacker_fumble = static_cast<uint8_t>(n);
    else
      code = "AS";
  }
  if (is(code, "DF")) {
    out.defender_fumble = static_cast<uint8_t>(n);
    if (block) combat_sound("block", 0);
  }
  if (is(code, "BS")) {
    out.attacker_stumble = out.defender_stumble = static_cast<uint8_t>(n);
    by_defender("STUMBLE_TOGETHER");
  }
  if (is(code, "DTA")) {
    set_tactical_advantage(defender);
    combat_sound("miss", 0);
  }
  if (is(code, "AS")) out.attacker_stumble = static_cast<uint8_t>(n);
  if (is(code, "DS")) {
    // A defender already down cannot fall: the blow just misses.
    if (stumble_check(defender, 0, 0))
      out.defender_stumble = static_cast<uint8_t>(n);
    else
      code = ".";
  }
  if (is(code, "Blk")) {
    combat_sound("block", 0);
    out.block = 1;
    show_message(msg("MELEE_BLOCK"));
  }
  if (is(code, ".")) {
    out.miss = 1;
    if (block) {
      by_defender("MELEE_PARRY");
      combat_sound("block", 0);
    } else {
      by_defender("MELEE_MISS");
      combat_sound("miss", 0);
    }
  }
  if (is(code, "B*")) {
    out.attacker_dice = out.defender_dice = static_cast<uint8_t>(n);
    show_creature_event(attacker, "BOTH_STRIKE");
  }
  if (is(code, "Wld")) {
    out.miss = 1;
    // A missile that reached its target misses it in front of the defender. Otherwise the wild
    // message is shown unless a miss was already told.
    if (missile_state.target_reached)
      by_defender("MISSILE_MISS");
    else if (!missile_state.miss_told)
      show_seen_or_heard(attacker, msg("MISSILE_WILD"), "");
    combat_sound("miss", 0);
  }
  // Dice are capped by the striking side's dice limit.
  if (is(code, "A*") || is(code, "M*")) out.attacker_dice = dice_within(n, combat_attacker.dice_limit);
  if (is(code, "D*")) out.defender_dice = dice_within(n, combat_defender.dice_limit);

  char key[48];
  // Each sound is played only when the player takes part. The smash waits 200 ms before the hurt
  // or hit sound that follows it.
  if (out.attacker_dice) {
    combat_sound("smash", blow_pause_ms);
    if (defender == -1) combat_sound(hurt_sound(out.attacker_dice), 0);
    if (attacker == -1) combat_sound("hit_npc", 0);
    by_defender(strike_key(missile ? "MISSILE" : "ATTACKER", out.attacker_dice, key, sizeof key));
  }
  if (out.defender_dice) {
    combat_sound("smash", blow_pause_ms);
    if (attacker == -1) combat_sound(hurt_sound(out.defender_dice), 0);
    if (defender == -1) combat_sound("hit_npc", 0);
    show_message(msg(strike_key("DEFENDER", out.defender_dice, key, sizeof key)));
  }
  return out;
}

// Example: the defender gains it, so both values are the defender. If the defender gains it again
// at once, it matches the last and the advantage is cleared, with the last still the defender. If
// both sides claim it, no one has it. Passing no_tactical_advantage clears both values.
void set_tactical_advantage(int side) {
  char line[80];
  if (side == no_tactical_advantage) {
    LAST_TACTICAL_ADVANTAGE = TACTICAL_ADVANTAGE = no_tactical_advantage;
    return;
  }
  if (side == LAST_TACTICAL_ADVANTAGE) {
    debug_message("TACTICAL_ADVANTAGE tupla - ei tulosta");
    TACTICAL_ADVANTAGE = no_tactical_advantage;
    return;
  }
  if (TACTICAL_ADVANTAGE == no_tactical_advantage || TACTICAL_ADVANTAGE == side) {
    TACTICAL_ADVANTAGE = LAST_TACTICAL_ADVANTAGE = side;
    std::snprintf(line, sizeof line, "new LAST_TACTICAL_ADVANTAGE: %d", side);
    debug_message(line);
    return;
  }
  debug_message("TACTICAL_ADVANTAGE molemmille - ei tulosta!");
  TACTICAL_ADVANTAGE = no_tactical_advantage;
}

void announce_tactical_advantage() {
  if (TACTICAL_ADVANTAGE == no_tactical_advantage) return;
  // An advantage held by neither side of the current fight is not announced.
  if (TACTICAL_ADVANTAGE == fight_defender)
    show_creature_event(fight_defender, "DEFENDER_ADVANTAGE");
  else if (TACTICAL_ADVANTAGE == fight_attacker)
    show_creature_event(fight_attacker, "ATTACKER_ADVANTAGE");
}
