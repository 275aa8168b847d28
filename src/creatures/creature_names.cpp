// How the game names a creature to the player: its name in messages, the one
// line of its looks, and the name of its carcass with how much is eaten.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/creature_predicates.h"
#include "core/scratch.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/logs.h"
#include "screen/markup.h"
#include "screen/templates.h"
#include "screen/words.h"

namespace {

// Bits of the `flags` argument of `creature_name`. They combine, but the kind-word bit returns
// before the others are read.
enum : int {
  name_kind_word = 1,
  name_with_article = 2,
  name_full = 4,
};

// One static buffer holds the look line. Its pointer stays valid only until the next
// `creature_look_line` call, which `dead_creature_name` also makes.
constexpr int look_line_width = 500;
constexpr std::size_t look_line_size = 1024;
char look_line[look_line_size];

struct EatenWord {
  int above;
  const char* words;
};
// Must stay in ascending order. The loop keeps the last entry whose threshold lies strictly below
// the percent, so 0 gives no word, 10 "slightly", 16 "partially", 50 "half-eaten" and 80
// "largely".
constexpr EatenWord eaten_words[] = {
    {0, "slightly eaten"},
    {15, "partially eaten"},
    {45, "half-eaten"},
    {75, "largely eaten"},
};

// The destination must hold `scratch_text_size` bytes, since that is the limit passed on.
void set_scratch(char* out, const char* text) { copy_text(out, scratch_text_size, text); }

// A word of a message key with a trailing format, or empty.
void message_word(char* out, std::size_t size, const char* key, const char* format) {
  // The format must take exactly one `%s`. A result longer than `size` is cut off by `snprintf`.
  std::snprintf(out, size, format, msg(key));
}

}  // namespace

// The text after "' the " replaces the whole kind name and the part before it is dropped: "X' the
// wolf" becomes "wolf". The temporary copy avoids copying a string onto itself, and 6 is the
// length of the marker.
void normalise_creature_name(int creature) {
  CreatureRecord* c = creature_record_of(creature);
  if (!c) return;
  const char* the = std::strstr(c->kind_name, "' the ");
  if (!the) return;
  char rest[sizeof c->kind_name];
  copy_text(rest, sizeof rest, the + 6);
  copy_text(c->kind_name, sizeof c->kind_name, rest);
  c->name_bits |= name_bit_known;
}

// The result lives in a scratch buffer. When no record exists, that buffer is returned without
// being written.
const char* creature_name(int creature, int flags) {
  char* result = scratch_text();
  if (creature == -1) {
    set_scratch(result, "human");
    return result;
  }
  normalise_creature_name(creature);
  const CreatureRecord* c = creature_record_of(creature);
  if (!c) return result;
  const bool animal = c->body_class != body_person;
  char kind_word[sizeof c->kind_name];
  copy_text(kind_word, sizeof kind_word, c->kind_name);
  // Only animals lose their capital letter, so a person's kind name keeps its case.
  if (animal) lowercase_first(kind_word);
  set_scratch(result, kind_word);
  if (flags & name_kind_word) {
    // Asking for the kind word alone gives "human" for any person, never the person's kind name.
    set_scratch(result, animal ? kind_word : "human");
    lowercase_first(result);
    return result;
  }
  bool article = flags & name_with_article;
  char personal[sizeof c->personal_name];
  copy_text(personal, sizeof personal, c->personal_name);
  // For a known name, the full form is "<name> the wolf". Adding the article bit (flags 6)
  // overwrites that with the bare name, and a known name never takes "the".
  if (c->name_bits & name_bit_known) {
    set_scratch(result, personal);
    if (flags & name_full) std::snprintf(result, scratch_text_size, "%s the %s", personal, kind_word);
    if (flags & name_with_article) set_scratch(result, personal);
    article = false;
  } else if (c->name_bits & name_bit_given) {
    set_scratch(result, personal);
    article = false;
    if (flags & name_full) {
      std::snprintf(result, scratch_text_size, "%s called %s", kind_word, personal);
      lowercase_first(result);
      article = flags & name_with_article;
    }
  }
  if (article) {
    // The text is copied aside first because `snprintf` may not read from the buffer it writes.
    // `%.1000s` keeps the prefix inside the scratch size.
    char named[scratch_text_size];
    copy_text(named, sizeof named, result);
    std::snprintf(result, scratch_text_size, "the %.1000s", named);
  }
  return result;
}

const char* creature_look_line(int creature, int) {
  look_line[0] = 0;
  const CreatureRecord* record = creature_record_of(creature);
  if (!record) return look_line;
  // This overwrites the shared work copy with the looked-at creature, a side effect for any caller
  // that was holding another creature there.
  current_creature = *record;
  const CreatureRecord& c = current_creature;
  char size[128] = "", posture[128] = "", state[128] = "", air[128] = "", party[128] = "", injury[128] = "";
  // Animals are sized against Keskip. With Keskip 50, a weight of 40 or less reads "small" and 60
  // or more "big".
  if (c.body_class != body_person && c.Keskip != 0) {
    if (c.Keskip * 0.8f >= c.Paino) message_word(size, sizeof size, "ADJ:SMALL", "%s ");
    if (c.Paino >= c.Keskip * 1.2f) message_word(size, sizeof size, "ADJ:BIG", "%s ");
  }
  bool unconscious = c.posture == posture_falling_unconscious || c.posture == posture_unconscious;
  if (c.posture == posture_lying) message_word(posture, sizeof posture, "ACTIVITY_PROFILE:FALLEN", "%s,");
  if (unconscious) message_word(posture, sizeof posture, "ACTIVITY_PROFILE:UNCONSCIOUS", "%s,");
  if (!unconscious) {
    if (c.state == state_aggressive || c.state == state_fighting)
      message_word(state, sizeof state, "ACTIVITY_PROFILE:AGGRESSIVE", "%s,");
    if (c.state == state_escaping) message_word(state, sizeof state, "ACTIVITY_PROFILE:ESCAPING", "%s,");
    // A sleeper's fallen word is cleared, so a lying, sleeping creature reads only as sleeping.
    if (c.state == state_asleep) {
      posture[0] = 0;
      message_word(state, sizeof state, "ACTIVITY_PROFILE:SLEEPING", "%s,");
    }
  }
  if (c.movement_type == mover_water) message_word(air, sizeof air, "ACTIVITY_PROFILE:FLYING", "%s");
  if (c.movement_type == mover_in_tree) message_word(air, sizeof air, "ACTIVITY_PROFILE:IN_A_TREE", "%s");
  // Only live rows can be party members, so reference 1000 never shows the party word.
  const bool in_party = creature >= 0 && creature < kLiveCreatureRows && is_companion(creature);
  if (in_party) message_word(party, sizeof party, "PARTY_MEMBER", "%s");
  if (c.Injury != 0) {
    const char* key = "OVERALL_INJURY:HIGH";
    // Injury is measured against endurance. With end 10, an injury of 15 is low, 25 medium and 35
    // high.
    if (c.Injury <= 2 * c.end)
      key = "OVERALL_INJURY:LOW";
    else if (c.Injury <= 3 * c.end)
      key = "OVERALL_INJURY:MED";
    message_word(injury, sizeof injury, key, "%s,");
  }
  // A dead creature keeps only its size word and name.
  if (c.state == state_dead) posture[0] = state[0] = injury[0] = air[0] = party[0] = 0;
  char name[scratch_text_size];
  // Copied out because the next `creature_name` call may reuse its scratch buffer.
  copy_text(name, sizeof name, creature_name(creature, name_full));
  clear_words();
  // Empty words are skipped, so the added words follow this order with gaps closed.
  const char* parts[] = {posture, state, injury, size, name};
  for (const char* words : parts) {
    if (words[0]) add_words(0, words);
  }
  join_last_with_and(0, 3);
  if (air[0]) add_words(0, air);
  if (party[0]) {
    add_words(0, "-");
    add_words(0, party);
  }
  draw_markup_text(0, 0, look_line_width, -1, 0, 0);
  copy_text(look_line, sizeof look_line, paragraph_text);
  // The paragraph leaves a blank after its last word.
  std::size_t n = std::strlen(look_line);
  while (n > 0 && look_line[n - 1] == ' ') look_line[--n] = 0;
  return look_line;
}

// Fatigue doubles as the weight at death. An unchanged weight, or any nonzero `current_x` or
// `current_y`, counts as nothing eaten.
int percent_eaten(int creature) {
  const CreatureRecord* c = creature_record_of(creature);
  if (!c) return 0;
  const float at_death = c->Fatigue;
  if (c->Paino == at_death || c->current_x != 0 || c->current_y != 0) return 0;
  // A carcass recorded without a weight has nothing that could have been eaten.
  if (at_death <= 0) return 0;
  // The eaten weight is rounded up before it is set against the death weight: 40 at death and 22.5
  // now gives 18.
  return percent_capped(static_cast<int>(std::ceil(at_death - c->Paino)), static_cast<int>(at_death));
}

// Animals read "<look line> carcass" and people "Dead <look line>", with the eaten word in front
// when there is one.
const char* dead_creature_name(int creature) {
  char* result = scratch_text();
  const CreatureRecord* c = creature_record_of(creature);
  if (!c) return result;
  int e = percent_eaten(creature);
  const char* eaten = "";
  for (const EatenWord& w : eaten_words) {
    if (e > w.above) eaten = w.words;
  }
  const bool animal = c->body_class != body_person;
  char name[scratch_text_size];
  std::snprintf(name, sizeof name, animal ? "%s carcass" : "Dead %s", creature_look_line(creature, 0));
  if (eaten[0])
    std::snprintf(result, scratch_text_size, "%s %.990s", eaten, name);
  else
    set_scratch(result, name);
  // In debug mode both weights are appended, death weight first.
  if (debug_messages_on) {
    char weights[80];
    std::snprintf(weights, sizeof weights, " [og weight: %.2f - now %.2f]", c->Fatigue, c->Paino);
    append_text(result, scratch_text_size, weights);
  }
  return result;
}
