// What the chosen reply lines do: companion commands, the order to go away,
// the partner's introduction and the line of a person who forbids an action.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/creature_predicates.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "creatures/talk.h"
#include "world/arrival.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

// Each successful tree-felling order queues this many turns of work per goal; fell_command queues
// fell_goals such goals back to back.
constexpr int fell_duration = 100;
constexpr int fell_goals = 4;
constexpr int fire_duration = 150;

// A reference into creature_table at the current talk partner's index, so writes through it change
// the partner itself and not a copy.
CreatureRecord& partner_record() { return creature_table[talk_state.partner]; }

// Turns down the order while companion_stay returns false; this function itself never touches
// companion_staying_bit.
void stay_here() {
  if (!companion_stay(talk_state.partner)) {
    npc_say("I really don't feel like wanting to wait you here in the wilderness.");
    npc_say("What do you say if go find a nice local area for me and then talk about this again.");
    return;
  }
  npc_say("Alright, I will stay here. But whatever you have in your mind don't let it take for too long.");
}

// Clears the staying bit so command_menu offers "Stay here" instead of "Follow me" next time.
void follow_me() {
  remove_goal(talk_state.partner, -1);
  npc_say("Alright, let's work together then.");
  partner_record().companion_flags &= ~companion_staying_bit;
}

void fell_command() {
  int c = talk_state.partner;
  remove_goal(c, -1);
  // Only the first push is checked: a negative result means the partner cannot fell trees here,
  // and nothing more is queued.
  if (push_goal(c, goal_fell_tree, fell_duration) < 0) {
    npc_say("I will, as soon as you make sure I have the proper equipment and we have proper trees around here.");
    return;
  }
  // Starts at 1 because one goal is already queued, giving four goals of fell_duration in all.
  for (int i = 1; i < fell_goals; ++i) push_goal(c, goal_fell_tree, fell_duration);
  npc_say("Very well. I go fell some good, big trunks down.");
  // An empty narration still draws the box and waits for a key before the talk is marked over.
  narrate(0, "");
  talk_state.over = 1;
}

void fire_command() {
  int c = talk_state.partner;
  remove_goal(c, -1);
  int result = push_goal(c, goal_build_fire, fire_duration);
  // Only -2 (a fire already burns) and -1 (no fire possible) get a refusal; any other result
  // counts as accepted and ends the talk.
  if (result == -2) {
    npc_say("But we do have a perfectly good fire already burning. I wouldn't want to set up another one.");
  } else if (result == -1) {
    npc_say("I'm afraid I'm unable to set and light a proper fire here.");
  } else {
    npc_say("Ok, I'll go light a fire.");
    narrate(0, "");
    talk_state.over = 1;
  }
}

void unjoin() {
  npc_say(
      "Oh, I was prepared to stay with you a little longer, but if you are absolutely sure my work is done here then "
      "I'll be gone.");
  // Replaces every current reply with the two confirmation choices, whose tags come back through
  // act_on_reply.
  clear_replies();
  add_reply(0, "\"I'm sure of it. You can go now.\"", "[UNJOIN CONFIRM]");
  add_reply(0, "\"Well, I think I changed my mind. Please stay.\"", "[UNJOIN NOCONFIRM]");
}

void unjoin_withdrawn() {
  npc_say("Very well, let's wander together for a little longer.");
  clear_replies();
  // Rebuilds the full command list for a companion who was about to be dismissed.
  command_menu();
  npc_say("So, just tell me if you want me to do something right now.");
}

void go_away() {
  // Checked again here, not only in command_menu, so the order is refused unless the homestead is
  // still near when it is chosen.
  if (!homestead_nearby()) {
    npc_say("I won't go nowhere. This place doesn't belong to you.");
    return;
  }
  partner_record().state = state_escaping;
  npc_say("I'm sorry. I didn't mean no harm. I'll be gone.");
  narrate(1, "turns around and leaves.");
  talk_state.over = 1;
}

void ask_news(const char* tag) {
  // The number follows the five characters of "[NEWS"; for "[NEWS3]" atoi reads "3]" and stops at
  // the bracket, giving 3.
  const char* number = std::strstr(tag, "[NEWS") + 5;
  tell_news(std::atoi(number));
}

}  // namespace

void command_menu() {
  // Offered to any partner near the player's homestead, companion or not; the commands below are
  // for companions only.
  if (homestead_nearby()) add_reply(0, "\"Go away! This is my settlement!\"", "[GO AWAY]");
  if (!is_companion(talk_state.partner)) return;
  add_reply(0, "\"Fell down some trees.\"", "[FELL COMMAND]");
  add_reply(0, "\"Make a fire.\"", "[FIRE COMMAND]");
  // The staying bit picks which of the two opposite movement orders is shown, so only one of them
  // is ever offered at a time.
  if (partner_record().companion_flags & companion_staying_bit)
    add_reply(0, "\"Follow me.\"", "[FOLLOW ME]");
  else
    add_reply(0, "\"Stay here.\"", "[STAY HERE]");
  add_reply(0, "\"I don't need your help anymore.\"", "[UNJOIN]");
}

void say_staying() {
  if (is_companion(talk_state.partner) && (partner_record().companion_flags & companion_staying_bit))
    npc_say("I'll be staying here unless you command me otherwise.");
}

void introduce_self() {
  char line[story_text_size];
  // One byte longer than the record field, so a name that fills the whole field still fits with
  // its terminator.
  char name[sizeof partner_record().personal_name + 1];
  copy_text(name, sizeof name, partner_record().personal_name);
  std::snprintf(line, sizeof line, "%s %s.",
                pick_random_text({"I'm", "They call me", "My name is", "The name is", "I'm known as"}), name);
  npc_say(line);
  // Marks the name as known only after the partner has said it.
  partner_record().name_bits |= name_bit_known;
}

void forbid_action_line() {
  NpcReaction reaction{};
  init_npc_reaction(&reaction, partner_record().pending_reaction);
  char action[sizeof reaction.name];
  copy_text(action, sizeof action, reaction.name);
  // Lowered so the action name reads naturally in the middle of the sentence.
  lower_in_place(action);
  char line[story_text_size];
  fill_percent_s(line, sizeof line, "You are not allowed to %s here. Stop it at once!", action);
  npc_say(line);
}

void act_on_reply(const char* chosen) {
  char tag[reply_text_size];
  // Copied into a fixed buffer so the comparisons below work on a terminated copy of at most
  // reply_text_size bytes.
  copy_text(tag, sizeof tag, chosen);
  auto is = [&tag](const char* name) { return std::strcmp(tag, name) == 0; };
  // Tags starting with '#' carry an animal number, e.g. "#2" calls choose_animal(2), and take no
  // other branch.
  if (tag[0] == '#') {
    choose_animal(std::atoi(tag + 1));
    return;
  }
  if (is("[ITEMPICK]")) offer_item();
  if (is("[DELIVER]")) deliver_item();
  // These early returns stop the checks below; every other tag falls through the whole list and is
  // matched by exact text.
  if (is("[GOODBYE]")) {
    end_talk();
    return;
  }
  if (is("[DIRECTIONS]")) {
    clear_replies();
    talk_state.mode = chat_mode_directions;
    directions_menu();
    return;
  }
  // The companion test is repeated so a stale reply never gives orders to a partner who is no
  // longer a companion.
  if (is("[STAY HERE]") && is_companion(talk_state.partner)) stay_here();
  if (is("[FOLLOW ME]") && is_companion(talk_state.partner)) follow_me();
  if (is("[TRADECLEAR]")) trade_clear();
  if (is("[RECRUIT CLEAR]")) recruit_clear();
  if (is("[HEALING]")) heal_player();
  if (is("[RITUAL]")) teach_ritual();
  // A prefix match, so any tag starting with "[RECRUIT " reaches recruit_by_tag with its full
  // text.
  if (std::strncmp(tag, "[RECRUIT ", 9) == 0) recruit_by_tag(tag);
  if (is("[LOOKING FOR VILLAGE]")) tell_way_to(terrain_village, "settlement", 0);
  if (is("[LOOKING FOR DISTANT VILLAGE]")) tell_way_to(terrain_village, "settlement", 1);
  if (is("[LOOKING FOR LAKE]")) tell_way_to(terrain_water_247, "lake", 0);
  if (is("[LOOKING FOR CAVE]")) tell_way_to(terrain_cave, "cave", 0);
  if (is("[TRADECOMPLETE]")) complete_trade();
  if (is("[TRADEPROCEED]")) trade_proceed();
  if (is("[WHO ARE YOU]")) introduce_self();
  // A substring match; ask_news reads the number that follows it.
  if (std::strstr(tag, "[NEWS") != nullptr) ask_news(tag);
  if (is("[FELL COMMAND]")) fell_command();
  if (is("[FIRE COMMAND]")) fire_command();
  if (is("[UNJOIN]")) unjoin();
  if (is("[UNJOIN NOCONFIRM]")) unjoin_withdrawn();
  // Dismissal itself needs no reply text here; it only follows the confirmation choice added by
  // unjoin.
  if (is("[UNJOIN CONFIRM]")) dismiss_companion(talk_state.partner);
  if (is("[GO AWAY]")) go_away();
  if (is("[NODEAL]")) no_deal();
}
