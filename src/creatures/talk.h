// Conversations with people: the state of the one conversation, its reply
// lines, the news story being told, and the services of the talk screen, the
// reply actions, news and directions.
#pragma once
#include <cstdint>

// Chat modes of a conversation.
enum ChatMode : int {
  chat_mode_greet = 0,
  chat_mode_owner_sale = 1,
  chat_mode_trade = 2,
  chat_mode_buy_animal = 3,
  chat_mode_directions = 4,
  chat_mode_command = 5,
  chat_mode_deliver = 6,
  chat_mode_help = 7,
  chat_mode_partner_first = 8,
};

// Why a partner speaks first: it objects to what the player does; any other
// value is a companion's report on its service.
constexpr int approach_forbid = 1000;

// Exchange results read by the owner-sale caller.
enum : int {
  exchange_goods_moved = 1,
  exchange_no_deal = 1000,
};

// News topics that are not creature kinds (the animal topics are their kind).
enum NewsTopic : int {
  news_topic_rozadev_camp = 2,
  news_topic_rozadev_band = 6,
  news_topic_foreign_traders = 15,
};

constexpr int reply_line_count = 10;
constexpr int reply_text_size = 100;  // labels and tags: 99 characters
constexpr int story_text_size = 300;  // story texts: 299 characters
constexpr int wanted_name_size = 80;  // 79 characters

struct ReplyLine {
  int key = 0;
  char label[reply_text_size] = {};
  char tag[reply_text_size] = {};  // empty: a free line
};

struct NewsStory {
  int place_x = 0, place_y = 0, distance = 0, direction = 0;
  char opener[story_text_size] = {};
  char topic_phrase[story_text_size] = {};
  char hearsay[story_text_size] = {};
  char witness[story_text_size] = {};
  char way_lead[story_text_size] = {};
  char statement[story_text_size] = {};
  char source_sentence[story_text_size] = {};
};

struct TalkState {
  int partner = 0;
  int mode = chat_mode_greet;
  int over = 0;
  int exchange = 0;
  int exchange_result = 0;
  int selected = 0;
  int approach_reason = 0;
  char wanted_name[wanted_name_size] = {};
  float wanted_value = 0;
  int offered_ids[20] = {};
  int offered_counts[20] = {};
  int sale_animals[5] = {};
  float sale_prices[5] = {};
  ReplyLine replies[reply_line_count];
  int npc_x = 15, npc_y = 255, player_x = 175, player_y = 60;
  NewsStory story;
  NewsStory frozen_story;
};
extern TalkState talk_state;

// --- The talk screen and its loop --------------------------------------------

int run_talk();
void open_chat_mode();
// The partner's words, word by word with a short pause each; the player's words.
void npc_say(const char* text);
void player_say(const char* text);
// npc_say of the format with its "%s" filled.
void npc_say_with(const char* format, const char* value);
// A narration line in the lower box (with_name puts the partner's name first),
// then the key prompt.
void narrate(int with_name, const char* text);
void reset_npc_speech();
void reset_player_speech();
void clear_replies();
// 1 added, 0 refused (full list or a tag already offered).
int add_reply(int key, const char* text, const char* tag);
void end_talk();
void draw_talk_screen();
void draw_player_panel();
void draw_partner_panel();
// The opening line of the greeting by the hour of the day.
const char* greeting_for_hour(int hour);

// --- Reply actions -----------------------------------------------------------

void act_on_reply(const char* tag);
void command_menu();
void say_staying();
void introduce_self();
void forbid_action_line();

// --- News and directions -----------------------------------------------------

int news_topic_current(int topic);
void maybe_learn_news(int creature, int topic);
void npc_learn_news(int creature, int topic);
void npc_forget_news(int creature, int topic);
void remember_player_news(int topic);
void forget_player_news(int topic);
void tell_news(int topic);
void news_outdated(int topic);
// The greeting's news: the partner's untold news, then the player's topics offered.
void greeting_news();
void directions_menu();
void tell_way_to(int code, const char* word, int distant);
void offer_directions_again();
const char* rumour_topic_phrase(int topic);
const char* place_phrase(int x, int y);
const char* distance_phrase(int distance);
void say_way_there(const char* lead, int direction, int distance);
const char* familiarity_sentence();
const char* direction_name(int direction);

// --- Trade and giving ----------------------------------------------------------

void add_offer(int object_id, int count);
void clear_offers();
// Every item on the table back into the player's pack.
void return_offers();
// The worth of everything on the table.
float offered_total();
void offer_item();
void trade_proceed();
void trade_clear();
void no_deal();
void complete_trade();
void deliver_item();
// The partner's next goods on offer in Trade.
void trade_next_goods();
// The lines and the bargain box of an exchange under way.
void exchange_replies();
void draw_bargain_box();

// --- Recruiting, companions, the sage -----------------------------------------

void help_company_menu();
// The recruit offer of a reply tag ([RECRUIT WORK] ...).
void recruit_by_tag(const char* tag);
void recruit(int days, int needs, int activity_flags);
// 0 while the recruit still misses something, else 1 (and it joins when it had agreed).
int check_recruit_equipment(int days);
int has_food_for_days(int creature, int days);
int has_weapons(int creature, int n);
// What the partner says when the player opens Deliver.
void deliver_opening();
void recruit_clear();
const char* companion_activity_phrase(int flags);
// A companion's word on its days of service left; at 0 it leaves.
void companion_time_left();
void dismiss_companion(int creature);
// 1 when the creature now stays put, 0 refused (on the world map).
int companion_stay(int creature);
void offer_healing();
void heal_player();
void offer_ritual_teaching();
void teach_ritual();

// --- Animals for sale and pets -------------------------------------------------

// The price of a tame animal whose meat is worth value_per_lb.
float animal_price(float value_per_lb, float weight);
void find_animals_for_sale();
void animal_list_lines();
void choose_animal(int index);
void hand_over_animal();
void pet_command_menu(int creature);
void name_pet(int creature);
