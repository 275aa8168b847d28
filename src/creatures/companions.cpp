// Hired companions and the sage: asking for help or company, what a recruit
// wants before it comes along, its daily word on how long it still stays, its
// leaving, staying put, and the sage's healing and teaching of rituals.
#include <cstdio>
#include <cstring>

#include "core/course_events.h"
#include "core/creature_predicates.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "creatures/talk.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "screen/words.h"
#include "world/layers.h"

namespace {

// A day of service takes 1,200 kcal of the recruit's own food.
constexpr int kcal_per_day = 1200;
// The count has_weapons must reach, with a wielded item counting as one, before a recruit that
// asks for weapons is satisfied.
constexpr int weapons_wanted = 3;
// companion_stay sets stay_stamp this many minutes past the player's total minutes, and an animal
// also rests for the same number of minutes.
constexpr int stay_minutes = 60;
// The value in rituals_untaught that makes the sage offer teaching; teach_ritual sets every such
// entry back to 0.
constexpr int ritual_mark_untaught = 1;

// One recruit reply: tag is matched by recruit_by_tag, label is what the player says, and days,
// needs and flags are written as they stand into days_of_service, recruitment_needs and
// companion_flags.
struct RecruitOffer {
  const char* tag;
  const char* label;
  int days;
  int needs;
  int flags;
};

// clang-format off
constexpr RecruitOffer recruit_offers[] = {
  {"[RECRUIT HUNTING]", "\"I'm going hunting and could use your company.\"", 7,
   recruit_need_pending | recruit_need_food | recruit_need_weapons, companion_agreed_bit | companion_hunting_bit},
  {"[RECRUIT WORK]", "\"I'd like to hire a helping hand. Interested?\"", 5,
   recruit_need_pending | recruit_need_food, companion_agreed_bit | companion_working_bit},
  {"[RECRUIT ADVENTURE]", "\"Do you want to go for a longish adventure with me?\"", 14,
   recruit_need_pending | recruit_need_food | recruit_need_weapons, companion_agreed_bit | companion_adventuring_bit},
};
// clang-format on

CreatureRecord& partner_record() { return creature_table[talk_state.partner]; }

// The disease kinds are the inclusive range from influenza to the last disease, and heal_player
// raises their state differently from other wounds.
bool is_disease(int kind) { return kind >= ailment_influenza && kind <= ailment_last_disease; }

// Swaps the agreed bit for the companion bit and keeps the activity bits, so agreed|hunting
// becomes companion|hunting and the phrase stays "hunting with you". It also clears pending, so
// any later check_recruit_equipment returns 1 at once.
void join_party(int creature) {
  CreatureRecord& c = creature_table[creature];
  c.companion_flags = (c.companion_flags & ~companion_agreed_bit) | companion_bit;
  c.recruitment_needs &= ~recruit_need_pending;
  remove_goal(creature, 0);
  course_task_event(course_companion_joined);
  npc_say_with("Well, I think I have everything I need to start %s now!", companion_activity_phrase(c.companion_flags));
  clear_replies();
  narrate(1, "is now your party member.");
}

}  // namespace

// Walks every offer; an unknown tag does nothing, and since the tags differ, at most one offer
// calls recruit.
void recruit_by_tag(const char* tag) {
  for (const RecruitOffer& offer : recruit_offers)
    if (std::strcmp(offer.tag, tag) == 0) recruit(offer.days, offer.needs, offer.flags);
}

// A current companion gets no menu. For a shaman, the healing and ritual replies come before the
// three recruit replies, and each of them appears only when its own condition holds.
void help_company_menu() {
  if (is_companion(talk_state.partner)) return;
  npc_say("I am listening...");
  if (partner_record().role_code == role_shaman) {
    offer_healing();
    offer_ritual_teaching();
  }
  for (const RecruitOffer& offer : recruit_offers) add_reply(0, offer.label, offer.tag);
}

// A refusal leaves the record untouched. Otherwise days, needs and flags replace any earlier
// agreement. Every offer carries the agreed bit, so when nothing is missing,
// check_recruit_equipment makes the partner join right here.
void recruit(int days, int needs, int activity_flags) {
  const int partner = talk_state.partner;
  if (!can_recruit(partner)) {
    npc_say(recruit_refusal_text);
    return;
  }
  // Adventuring also needs a skilled fighter; this is tested only after can_recruit has passed.
  if ((activity_flags & companion_adventuring_bit) && !is_skilled_fighter(partner)) {
    npc_say("No, no, no... I don't think I can handle adventures or longer expeditions right now.");
    return;
  }
  CreatureRecord& c = partner_record();
  c.days_of_service = static_cast<uint8_t>(days);
  c.recruitment_needs = needs;
  c.companion_flags = activity_flags;
  clear_replies();
  npc_say_with("That's fine with me. I can come %s.", companion_activity_phrase(activity_flags));
  npc_say("But let me think if I have all the equipment I might need.");
  // 0 means the missing things were just named; 1 means join_party has already run, clearing the
  // replies and narrating the join.
  if (check_recruit_equipment(days) == 0) add_reply(0, "\"I will give you what you need.\"", "[DELIVER]");
}

// Returns 1 with no words when nothing is pending, whether the partner already joined or never
// agreed. Otherwise it names every missing need, so food and weapons can both be asked for, and
// returns 0 if either is missing. The days decide how much food counts as enough.
int check_recruit_equipment(int days) {
  const int partner = talk_state.partner;
  const CreatureRecord& c = partner_record();
  if ((c.recruitment_needs & recruit_need_pending) == 0) return 1;
  talk_state.exchange = 1;
  bool missing = false;
  if ((c.recruitment_needs & recruit_need_food) && !has_food_for_days(partner, days)) {
    npc_say("I think I'd like to have more food with me.");
    missing = true;
  }
  if ((c.recruitment_needs & recruit_need_weapons) && !has_weapons(partner, weapons_wanted)) {
    npc_say("I could use some extra weapons.");
    missing = true;
  }
  if (missing) return 0;
  // Only a partner still holding the agreed bit joins; join_party clears that bit and pending
  // together.
  if (c.companion_flags & companion_agreed_bit) join_party(partner);
  return 1;
}

// Sums the kcal per item times the carried count over each food slot; an empty slot or an
// unreadable object adds nothing, and a missing record gives 0.
int has_food_for_days(int creature, int days) {
  const CreatureRecord* c = creature_record_of(creature);
  if (c == nullptr) return 0;
  long kcal = 0;
  for (int slot = 0; slot < kCarriedItemSlots; ++slot) {
    ObjectRecord record;
    if (c->carried_ids[slot] == 0 || get_object_record(&record, c->carried_ids[slot]) == nullptr) continue;
    if (record.TYPE != category_food) continue;
    NutritionValues values;
    ravinto(&values, &record);
    kcal += static_cast<long>(values.kcal_item) * c->carried_counts[slot];
  }
  // The food must strictly exceed the need: for 7 days the need is 8,400 kcal, and exactly 8,400
  // is not enough.
  return static_cast<long>(days) * kcal_per_day < kcal ? 1 : 0;
}

// The wielded item counts as one whatever its type, and each carried weapon slot with a nonzero
// count adds one however many it holds. A wielded item plus two weapon slots gives 3, which meets
// weapons_wanted.
int has_weapons(int creature, int n) {
  const CreatureRecord* c = creature_record_of(creature);
  if (c == nullptr) return 0;
  int weapons = c->wielded_item != 0 ? 1 : 0;
  for (int slot = 0; slot < kCarriedItemSlots; ++slot) {
    ObjectRecord record;
    if (c->carried_ids[slot] == 0 || c->carried_counts[slot] == 0) continue;
    if (get_object_record(&record, c->carried_ids[slot]) != nullptr && record.TYPE == category_weapon) ++weapons;
  }
  return weapons >= n ? 1 : 0;
}

// Does nothing unless an agreement stands. It rechecks the needs with the stored days_of_service;
// if the check passes, the partner has joined and no new replies are added.
void deliver_opening() {
  const CreatureRecord& c = partner_record();
  if ((c.companion_flags & companion_agreed_bit) == 0) return;
  npc_say_with("So, we talked about me %s... Right?", companion_activity_phrase(c.companion_flags));
  if (check_recruit_equipment(c.days_of_service) != 0) return;
  npc_say("That's what I'd like to have now.");
  clear_replies();
  add_reply(0, "\"I was just about to give you this...\"", "[DELIVER]");
  add_reply(0, "\"Forget about it. I've changed my mind.\"", "[RECRUIT CLEAR]");
}

// Zeroes the flags and needs, dropping the agreement and activity; days_of_service keeps its
// value.
void recruit_clear() {
  partner_record().companion_flags = 0;
  partner_record().recruitment_needs = 0;
  npc_say("Alright, fine. Let me know if you need my help some other time.");
  clear_replies();
}

// Later tests override earlier ones, so adventuring wins over hunting and hunting wins over
// working; with no activity bit the phrase is "wandering around with you".
const char* companion_activity_phrase(int flags) {
  const char* phrase = "wandering around with you";
  if (flags & companion_working_bit) phrase = "working for you";
  if (flags & companion_hunting_bit) phrase = "hunting with you";
  if (flags & companion_adventuring_bit) phrase = "exploring the wilderness and adventuring with you";
  return phrase;
}

// Only reports the remaining days; nothing here counts them down. At zero the partner says goodbye
// and is dismissed.
void companion_time_left() {
  const CreatureRecord& c = partner_record();
  const char* activity = companion_activity_phrase(c.companion_flags);
  char line[story_text_size];
  if (c.days_of_service > 0) {
    char days[reply_text_size];
    copy_text(days, sizeof days, counted_item_phrase(c.days_of_service, "day", 1, 1));
    std::snprintf(line, sizeof line, "I will be %s %s more. After that I think it's time for me to go back home.",
                  activity, days);
    npc_say(line);
    return;
  }
  std::snprintf(line, sizeof line, "Now it's time for me to go back home. I won't be %s any longer.", activity);
  npc_say(line);
  dismiss_companion(talk_state.partner);
}

// Clears only the companion bit; the activity and staying bits remain. A missing record still gets
// the farewell.
void dismiss_companion(int creature) {
  npc_say("It was nice to know you. Bye now and take care of yourself!");
  if (CreatureRecord* c = creature_record_of(creature)) c->companion_flags &= ~companion_bit;
  clear_replies();
}

// Refused on the world map with 0. For example, with total_minutes at 500, stay_stamp becomes 560.
// Only an animal has its goals replaced by rest; a person keeps its goals.
int companion_stay(int creature) {
  if (is_world_map()) return 0;
  CreatureRecord* c = creature_record_of(creature);
  if (c == nullptr) return 0;
  c->companion_flags |= companion_staying_bit;
  c->stay_stamp = player_record.total_minutes + stay_minutes;
  if (is_animal(creature)) {
    remove_goal(creature, -1);
    push_goal(creature, goal_rest, stay_minutes);
  }
  return 1;
}

// Offered only while total_pain is above zero.
void offer_healing() {
  if (player_record.total_pain <= 0) return;
  npc_say("I can see you are not in a very good condition. I could try to help you.");
  add_reply(0, "\"Please, do heal me.\"", "[HEALING]");
}

// Each occupied slot has its state raised and its bleeding stopped, and then the talk ends.
void heal_player() {
  narrate(1, "carefully examines your condition and starts treating your wounds and ailments.");
  for (int slot = 0; slot < wound_slot_count; ++slot) {
    const int kind = player_record.wound_kind[slot];
    if (kind == ailment_free) continue;
    uint8_t& state = player_record.wound_state[slot];
    if (is_disease(kind)) {
      // A disease at state 4 or below goes up by two, so 4 becomes 6; state 5 and above is left as
      // it is.
      if (state <= 4) state = static_cast<uint8_t>(state + 2);
    } else if (state == 0) {
      // An untreated wound jumps straight to random_below(3) + 2, while a wound already treated
      // moves up by one at most to 5.
      state = static_cast<uint8_t>(random_below(3) + 2);
    } else if (state <= 4) {
      ++state;
    }
    player_record.wound_bleeding[slot] = 0;
  }
  npc_say("I've done the best I can for you. The time will show how well I succeeded. Try to rest now.");
  talk_state.over = 1;
  narrate(0, "");
}

// Speaks and adds a reply once for each entry that holds the untaught mark.
void offer_ritual_teaching() {
  for (uint8_t mark : player_record.rituals_untaught) {
    if (mark != ritual_mark_untaught) continue;
    npc_say("I guess you came to see me to learn to perform the new ritual you have learned.");
    add_reply(0, "\"Teach me to perform the ritual I've learned.\"", "[RITUAL]");
  }
}

// Clears every untaught mark at once, so one teaching covers all of them.
void teach_ritual() {
  for (uint8_t& mark : player_record.rituals_untaught)
    if (mark == ritual_mark_untaught) mark = 0;
  narrate(1, "teaches you to perform the new ritual.");
  npc_say("You do know all the words and manners to perform this new ritual now. Use it wisely.");
  talk_state.over = 1;
  narrate(0, "");
}
