// The talk command: choosing the partner, the chat-mode menu, one conversation
// run with its reply menu, the reply lines and the opening of each chat mode.
#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/game_loop.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/talk.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/snapshots.h"
#include "screen/templates.h"
#include "world/layers.h"
#include "world/vision.h"

// Every talk function reads and writes this single state, so only one conversation exists at a
// time.
TalkState talk_state;

namespace {

constexpr int key_escape = 27;
// Reach is measured as a Chebyshev distance in cells. Pets can be addressed from twice as far.
constexpr int talk_reach = 5;
constexpr int pet_talk_reach = 10;

// Run at the start of each reply pass and on opening, so reply actions that read current_creature
// see the partner's latest table record.
void copy_partner_to_current() { current_creature = creature_table[talk_state.partner]; }

// The partner's record for the curious; a conversation never reads it back.
void write_partner_scratch() {
  std::FILE* file = std::fopen("TEMP.CRE", "wb");
  if (file == nullptr) return;
  std::fwrite(&current_creature, sizeof current_creature, 1, file);
  std::fclose(file);
}

// Drops the bargain under way after a goodbye or a return to mode selection, so the next mode
// starts with no exchange.
void reset_exchange() {
  talk_state.wanted_value = 0;
  talk_state.selected = 0;
  find_animals_for_sale();
  talk_state.exchange = 0;
}

void show_about_partner(int creature, const char* key) {
  message_context.creature = creature;
  show_message(msg(key));
}

void begin_menu(const char* title, int x, int y, int w, int h) {
  list_begin(0, title, x, y, w, h, list_frame_smoke_window);
  list_set_options(0, "", "", 1, 0);
}

// The key of the chosen chat mode, or ESC.
int chat_mode_menu() {
  save_and_enable_flips();
  draw_talk_screen();
  restore_flip_suppress();
  begin_menu("Chat mode", 520, 50, 255, 150);
  list_add('G', "G.Greet");
  list_add('A', "A.Ask for directions");
  list_add('C', "C.Command");
  list_add('H', "H.Ask help/company");
  list_add('D', "D.Deliver an item");
  list_add('T', "T.Trade items");
  // Buying an animal is offered only inside a settlement cell, and never to a companion.
  if (is_settlement_cell(player_world_x(), player_world_y(), 1) && !is_companion(talk_state.partner))
    list_add('B', "B.Buy an animal");
  list_add(0, "");
  list_add(key_escape, "ESC.Exit");
  list_end_selectable();
  list_draw();
  return list_entry_key(LIST_GO());
}

int mode_of_key(int key) {
  struct Row {
    int key;
    int mode;
  };
  constexpr Row rows[] = {{'G', chat_mode_greet},      {'T', chat_mode_trade},   {'B', chat_mode_buy_animal},
                          {'A', chat_mode_directions}, {'C', chat_mode_command}, {'D', chat_mode_deliver},
                          {'H', chat_mode_help}};
  for (const Row& row : rows)
    if (row.key == key) return row.mode;
  // Keys outside the table, including ESC, give -1. The caller checks ESC first and re-shows the
  // menu for any other -1.
  return -1;
}

// The reply menu; returns the chosen entry's index in the list.
int reply_menu() {
  begin_menu("Choose a line / reaction:", 10, 450, 450, 145);
  for (const ReplyLine& line : talk_state.replies)
    if (line.tag[0] != 0) list_add(line.key, line.label);
  // The blank separator appears only when the first reply line holds text.
  if (talk_state.replies[0].label[0] != 0) list_add(0, "");
  list_add(key_escape, "ESC.\"Goodbye\"");
  list_add(0, "");
  list_add('0', "0.Back to chat mode selection");
  list_end_selectable();
  list_draw();
  // Blank lines carry key 0 and cannot be chosen, so the menu is asked again until a real entry
  // comes back.
  for (;;) {
    int chosen = LIST_GO();
    if (chosen >= 0 && list_entry_key(chosen) != 0) return chosen;
  }
}

const char* tag_of_key(int key) {
  for (const ReplyLine& line : talk_state.replies)
    if (line.tag[0] != 0 && line.key == key) return line.tag;
  // ESC and '0' have no reply line of their own, so they get an empty tag here.
  return "";
}

void prepare_pass() {
  copy_partner_to_current();
  int mode = talk_state.mode;
  // Trade-like modes rebuild their replies on every pass. Deliver offers only its opening line
  // until an exchange begins. exchange_replies then adds the lines of any exchange under way.
  if (mode == chat_mode_owner_sale || mode == chat_mode_trade || mode == chat_mode_buy_animal) clear_replies();
  if (mode == chat_mode_deliver && talk_state.exchange == 0) {
    clear_replies();
    add_reply(0, "\"I have something for you...\"", "[DELIVER]");
  }
  if (mode == chat_mode_buy_animal && talk_state.exchange == 0) animal_list_lines();
  if (mode == chat_mode_trade && talk_state.exchange == 0) trade_next_goods();
  exchange_replies();
}

void greet() {
  char line[reply_text_size];
  copy_text(line, sizeof line, greeting_for_hour(player_record.hour));
  npc_say(line);
  npc_say(" What's on your mind?");
  if (creature_table[talk_state.partner].role_code == role_shaman) {
    offer_healing();
    offer_ritual_teaching();
  }
  greeting_news();
  add_reply(0, "\"Who are you?\"", "[WHO ARE YOU]");
}

void open_trade() {
  const CreatureRecord& partner = creature_table[talk_state.partner];
  // A child, or a partner at home, switches the conversation to greet mode, so the passes that
  // follow build greet-mode replies.
  if (is_child(talk_state.partner)) {
    npc_say("I can't trade with you. My parents will get angry if I do so.");
    talk_state.mode = chat_mode_greet;
  } else if (partner.state == state_at_home) {
    npc_say("If you see here something you need just pick it up.");
    npc_say("Then we'll see if it can be traded for something you have.");
    talk_state.mode = chat_mode_greet;
  } else {
    npc_say("You want to trade with me? Alright.");
  }
}

}  // namespace

const char* greeting_for_hour(int hour) {
  // Hours 23 to 2 give the late line and 3 to 6 the early one. 8 to 10 is morning. So 7 and 11 to
  // 22 fall to "Hello.".
  if (hour >= 23 || hour <= 2) return "Why are you bothering me at this hour?";
  if (hour <= 6) return "Huh... It's so very early.";
  if (hour >= 8 && hour <= 10) return "Good morning. ";
  return "Hello. ";
}

void clear_replies() {
  for (ReplyLine& line : talk_state.replies) line = ReplyLine{};
}

int add_reply(int key, const char* text, const char* tag) {
  int free_line = -1;
  for (int i = 0; i < reply_line_count; ++i) {
    const ReplyLine& line = talk_state.replies[i];
    if (line.label[0] == 0) {
      if (free_line < 0) free_line = i;
      continue;
    }
    // A tag already offered refuses the new line. Tags are compared only on lines that hold a
    // label.
    if (std::strcmp(line.tag, tag) == 0) return 0;
  }
  if (free_line < 0) return 0;
  ReplyLine& line = talk_state.replies[free_line];
  // Key 0 takes a digit from the free slot's index. Slot 0 gives '1' and the label "1.text". A
  // given key keeps the text as its label.
  if (key == 0) {
    line.key = '1' + free_line;
    std::snprintf(line.label, sizeof line.label, "%c.%s", line.key, text);
  } else {
    line.key = key;
    copy_text(line.label, sizeof line.label, text);
  }
  copy_text(line.tag, sizeof line.tag, tag);
  return 1;
}

void end_talk() {
  // Ends the reply loop of run_talk with the result read as no deal.
  talk_state.exchange_result = exchange_no_deal;
  talk_state.over = 1;
}

void set_npc_approach(int creature, int reason) {
  talk_state.mode = chat_mode_partner_first;
  // Goods left on the table go back to the player before the partner changes.
  return_offers();
  talk_state.partner = creature;
  talk_state.approach_reason = reason;
}

void open_chat_mode() {
  reset_npc_speech();
  switch (talk_state.mode) {
    case chat_mode_greet:
      greet();
      break;
    case chat_mode_owner_sale: {
      char line[story_text_size];
      fill_percent_s(line, sizeof line, "You'd like to have my %s, right?", talk_state.wanted_name);
      npc_say(line);
      npc_say("Well, what you would give me in return?");
      break;
    }
    case chat_mode_trade:
      open_trade();
      break;
    case chat_mode_directions:
      directions_menu();
      break;
    case chat_mode_command:
      say_staying();
      command_menu();
      break;
    case chat_mode_deliver:
      deliver_opening();
      break;
    case chat_mode_help:
      help_company_menu();
      break;
    case chat_mode_partner_first:
      if (talk_state.approach_reason == approach_forbid)
        forbid_action_line();
      else
        companion_time_left();
      // A partner speaking first says one line and ends the talk. run_talk then shows only the key
      // prompt.
      talk_state.over = 1;
      break;
    default:
      break;
  }
}

int run_talk() {
  int result = 0;
  talk_state.over = 0;
  draw_talk_screen();
  reset_npc_speech();
  reset_player_speech();
  clear_replies();
  open_chat_mode();
  flip_screen();
  if (talk_state.mode == chat_mode_partner_first && talk_state.over) narrate(0, "");
  while (talk_state.over == 0) {
    prepare_pass();
    int chosen = reply_menu();
    int key = list_entry_key(chosen);
    char label[list_text_size];
    copy_text(label, sizeof label, list_entry(chosen).label);
    char tag[reply_text_size];
    copy_text(tag, sizeof tag, tag_of_key(key));
    reset_npc_speech();
    reset_player_speech();
    // Labels of the form "1.\"...\"" have a quote at index 2. The player speaks the quoted part,
    // while plain action labels stay silent.
    if (std::strlen(label) > 2 && label[2] == '"') player_say(label + 2);
    if (key == key_escape || key == '0') {
      act_on_reply("[GOODBYE]");
      reset_exchange();
      // ESC returns 1 so talk_command leaves the mode menu as well. '0' returns 0 and goes back to
      // it.
      if (key == key_escape) result = 1;
    } else {
      act_on_reply(tag);
    }
    flip_screen();
  }
  // Anything still offered goes back to the player's pack when the conversation ends.
  return_offers();
  return result;
}

void talk_command(int mode) {
  // These two modes already know their partner and mode, so they skip target choice and the mode
  // menu and run one conversation on the saved screen.
  if (mode == chat_mode_owner_sale || mode == chat_mode_partner_first) {
    save_screen_3_once();
    run_talk();
    restore_screen_3();
    return;
  }
  choose_map_target("");
  // A target of (0, 0) counts as no choice, giving -1 and the no-creature message.
  int partner = target_square.x == 0 && target_square.y == 0 ? -1 : creature_at(target_square.x, target_square.y);
  if (!is_live_row(partner)) {
    show_message(msg("GOOF_NO_CREATURE"));
    return;
  }
  if (is_world_map()) {
    show_message("!You may talk to someone only when on the zoom map!");
    return;
  }
  int reach = is_pet(partner) ? pet_talk_reach : talk_reach;
  if (chebyshev_distance(player_x, player_y, creature_x(partner), creature_y(partner)) > reach) {
    show_about_partner(partner, "TALK_FAR_AWAY");
    return;
  }
  // The turn is spent from here on, even when the partner then does not respond.
  turn_spent = 1;
  // A sleeper is woken before the response checks, so waking it still costs the turn.
  if (creature_table[partner].state == state_asleep) wake_creature(partner);
  if (is_escaping(partner) || is_aggressive(partner) || creature_posture(partner) == posture_unconscious) {
    show_about_partner(partner, "NPC_DOESNT_RESPOND");
    return;
  }
  if (is_animal(partner)) {
    if (is_pet(partner))
      pet_command_menu(partner);
    else
      sound_normal(partner);
    return;
  }
  // Each talk starts with a fresh bargain, a fresh copy of the partner and a cleared frozen story.
  talk_state.partner = partner;
  talk_state.wanted_value = 0;
  talk_state.selected = 0;
  find_animals_for_sale();
  talk_state.exchange = 0;
  copy_partner_to_current();
  write_partner_scratch();
  talk_state.frozen_story = NewsStory{};
  save_screen_3_once();
  for (;;) {
    int key = chat_mode_menu();
    if (key == key_escape) break;
    int chosen_mode = mode_of_key(key);
    if (chosen_mode < 0) continue;
    talk_state.mode = chosen_mode;
    // Only a conversation ended with ESC leaves the loop. '0' returns to the mode menu.
    if (run_talk() == 1) break;
  }
  restore_screen_3();
}

// Set to no deal by end_talk. The owner-sale caller reads it after talk_command returns.
int talk_exchange_result() { return talk_state.exchange_result; }
