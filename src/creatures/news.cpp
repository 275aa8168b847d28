// News of the wilderness that people pass on: which topics are current, how a
// person learns and forgets them, the player's list of heard news, and the
// story a person tells about its news.
#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/talk.h"
#include "screen/words.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

// Range passed to both searches in search_topic. A topic with no camp or group found within it
// around the player is not current: spread_news makes people forget it, and tell_news calls it
// outdated.
constexpr int news_square = 100;
// Number of slots in the news arrays of a creature and of the player record. Learning and telling
// use only slot 0, while forgetting and the player's list go through every slot.
constexpr int news_slots = 4;
// spread_news visits topics in this order. The first three are news topic codes; the rest are
// creature kinds used directly as topics, which group_kind_of_topic passes on unchanged.
constexpr int spread_order[] = {news_topic_foreign_traders, news_topic_rozadev_camp, news_topic_rozadev_band,
                                creature_kind_bear,         creature_kind_wolf,      creature_kind_glutton,
                                creature_kind_lynx};
// Indexed by a direction masked with 7, going counter-clockwise from east: 0 is east, 2 north, 4
// west and 6 south.
const char* const direction_names[8] = {"east", "north-east", "north", "north-west",
                                        "west", "south-west", "south", "south-east"};

// The creature being talked to, as set in talk_state. All telling reads and writes its news slot
// 0.
CreatureRecord& partner_record() { return creature_table[talk_state.partner]; }

// Band and trader topics are searched as groups of their creature kinds, while animal topics
// already are kinds. The camp topic never gets here, because search_topic handles it first.
int group_kind_of_topic(int topic) {
  if (topic == news_topic_rozadev_band) return creature_kind_rozadev_warrior;
  if (topic == news_topic_foreign_traders) return creature_kind_foreign_trader;
  return topic;
}

// Searches the place of the topic around the player; 1 when it is there, with
// the place left in nearest_found.
int search_topic(int topic) {
  int x = player_world_x(), y = player_world_y();
  // The camp is a terrain, not a group, so it is looked for among world terrain instead.
  if (topic == news_topic_rozadev_camp) return find_nearest_world_terrain(terrain_camp, x, y, news_square, 1) > 0;
  // found starts value-initialized and the search's return value is ignored. The topic counts as
  // present only when the entry the search leaves has the group type.
  CrdataEntry found{};
  find_nearest_world_object(&found, entry_group, group_kind_of_topic(topic), x, y, news_square);
  return found.TYPE == entry_group;
}

bool in_settlement_area() { return settlement_within(player_world_x(), player_world_y(), 1) != 0; }

// Outside a settlement the source is always a hunter met on the way. Inside one, a village within
// the partner's knowledge_range times 100 makes the neighbours the source; for example, range 3
// searches 300.
const char* news_source_phrase() {
  if (!in_settlement_area()) return "A hunter I met ";
  int range = partner_record().knowledge_range * 100;
  if (find_nearest_world_terrain(terrain_village, player_world_x(), player_world_y(), range, 5) > 0)
    return "People from the neighbouring settlement";
  return "Some hunters who stopped by here";
}

const char* all_i_know_line() {
  return pick_random_text({"This is all I know.", "I can't help you more with this matter.",
                           "The rest is beyond my knowledge.", "That's all I know about it so far."});
}

// Said when other humans are on the map but none of them knows the topic better.
const char* no_one_knows_more_line() {
  return pick_random_text({"No-one here seems to know more about it.",
                           "And that's all the people around here seem to know about it.",
                           "That's all we know around here.", "We don't know about it any better at this point."});
}

// Fills the "%s" of format one after another with the values.
void fill_in(char* out, size_t size, const char* format, std::initializer_list<const char*> values) {
  // Each pass fills the next "%s" into a buffer twice the size of a story text, then copies the
  // result back, cut to size. The values therefore take their slots in order.
  copy_text(out, size, format);
  for (const char* value : values) {
    char step[story_text_size * 2];
    fill_percent_s(step, sizeof step, out, value);
    copy_text(out, size, step);
  }
}

void build_story(int topic, NewsStory& story) {
  // The story is reset so that texts a topic does not set, such as the opener of an animal topic,
  // stay empty.
  story = NewsStory{};
  // Called only for the place it leaves in nearest_found. tell_news has confirmed just before that
  // the topic is current, so that place belongs to the topic.
  search_topic(topic);
  NearestFound place = nearest_found;
  story.place_x = place.x;
  story.place_y = place.y;
  story.distance = place.distance;
  story.direction = place.direction & 7;
  bool settled = in_settlement_area();
  // Only Rozadev topics get an opener. The camp gets an exclamation and a sentence; the band gets
  // the exclamation alone.
  if (topic == news_topic_rozadev_camp) {
    const char* exclamation = pick_random_text({"Grh!", "Damn!", "Phew!"});
    const char* opener = pick_random_text({"I don't like what I've heard!", "We are living hard times now.",
                                           "Have you heard the bad news already?", "Do you know about it yet?!"});
    fill_in(story.opener, sizeof story.opener, "%s %s", {exclamation, opener});
  } else if (topic == news_topic_rozadev_band) {
    copy_text(story.opener, sizeof story.opener, pick_random_text({"Grh!", "Damn!", "Phew!"}));
  }
  copy_text(story.way_lead, sizeof story.way_lead,
            pick_random_text(
                {"The place is", "If you want to go there you need to travel", "You can find there by heading"}));
  copy_text(story.topic_phrase, sizeof story.topic_phrase, rumour_topic_phrase(topic));
  // Copied once so that the hearsay and the source sentence name the same source.
  char source[story_text_size];
  copy_text(source, sizeof source, news_source_phrase());
  fill_in(story.hearsay, sizeof story.hearsay, "%s said that's what they saw in the %s.",
          {source, direction_names[story.direction]});
  fill_in(story.witness, sizeof story.witness, "%s and I saw it.", {"I was there"});
  char place_words[story_text_size];
  copy_text(place_words, sizeof place_words, place_phrase(story.place_x, story.place_y));
  // The partner's level for this news decides how sure and how exact the statement is. At 1 or
  // below it names the topic alone. At 2 it adds the place after the hearsay lead. At 3 or more it
  // speaks as sure: in a settlement it gives "It's true what they say about", then the topic and
  // the place.
  int level = partner_record().news_levels[0];
  if (level <= 1) {
    fill_in(story.statement, sizeof story.statement, "%s %s.",
            {settled ? "People talk about" : "I've heard something about", story.topic_phrase});
  } else {
    const char* lead = level == 2 ? (settled ? "People talk about" : "I've heard something about")
                                  : (settled ? "It's true what they say about" : "I know about");
    fill_in(story.statement, sizeof story.statement, "%s %s %s.", {lead, story.topic_phrase, place_words});
  }
  fill_in(story.source_sentence, sizeof story.source_sentence, "%s talked about it.", {source});
}

void informant_sentence(int creature, int level) {
  const CreatureRecord& who = creature_table[creature];
  char personal[sizeof who.personal_name + 1];
  copy_text(personal, sizeof personal, who.personal_name);
  char kind[sizeof who.kind_name + 1];
  copy_text(kind, sizeof kind, who.kind_name);
  lower_in_place(kind);
  char name[story_text_size];
  // Three namings, one chance in three each: "<name>, the <kind> around here", "our <name>, the
  // <kind>", or the kind with its article followed by "called <name>".
  int form = random_below(3);
  if (form == 0) fill_in(name, sizeof name, "%s, the %s around here", {personal, kind});
  if (form == 1) fill_in(name, sizeof name, "our %s, the %s", {personal, kind});
  if (form == 2) {
    char article[story_text_size];
    copy_text(article, sizeof article, indefinite_item_phrase(kind));
    lower_in_place(article);
    fill_in(name, sizeof name, "%s called %s", {article, personal});
  }
  const char* pronoun = who.role_code == role_woman ? "her" : "his";
  const char* format = nullptr;
  // The informant's own level picks the sentence. At 3 or more it says they saw it. At 1 it says
  // the partner heard it from them. At 0 or 2 it says they know more.
  if (level >= 3)
    format = pick_random_text({"%s witnessed this with %s own eyes.", "%s was there also and knows all about it.",
                               "It's %s who saw it also."});
  else if (level == 1)
    format = pick_random_text({"This is what I heard from %s.", "At least %s says this is true.", "%s told me so."});
  else
    format = pick_random_text({"I also heard that %s knows more about it.",
                               "I think %s is the one who knows more about this.",
                               "%s might know better. We heard about this together."});
  char line[story_text_size * 2];
  fill_in(line, sizeof line, format, {name, pronoun});
  // The sentence may begin with "our" or an article, so its first letter is raised.
  line[0] = upper_letter(line[0]);
  npc_say(line);
}

// The first better-informed human on the map, or -1; humans counts every human seen.
int find_informant(int topic, int level, int& humans) {
  // Rows are scanned only up to the first empty one, and humans stops counting at the row
  // returned. The partner, if listed, is counted in humans but never returned, since tell_news
  // passes the partner's own level and it is not above itself.
  humans = 0;
  for (int row = 0; row < kCrdataRows && crdata[row].TYPE != entry_empty; ++row) {
    if (crdata[row].TYPE != entry_creature) continue;
    int c = live_row_of_reference(crdata[row].DATA);
    if (!is_live_row(c) || creature_table[c].body_class != body_person) continue;
    ++humans;
    if (creature_table[c].news_topics[0] == topic && creature_table[c].news_levels[0] > level) return c;
  }
  return -1;
}

}  // namespace

int news_topic_current(int topic) { return search_topic(topic) ? 1 : 0; }

void spread_news(int creature) {
  // A learned topic fills slot 0, and maybe_learn_news skips anyone whose slot 0 is taken. So one
  // pass teaches at most one topic, and topics earlier in spread_order are favoured. A topic that
  // is no longer current is forgotten either way.
  for (int topic : spread_order) {
    if (news_topic_current(topic))
      maybe_learn_news(creature, topic);
    else
      npc_forget_news(creature, topic);
  }
}

void maybe_learn_news(int creature, int topic) {
  const CreatureRecord& c = creature_table[creature];
  // Only grown people who are not companions or foreign traders learn, only into an empty slot 0,
  // and with one chance in four per call.
  if (c.body_class != body_person || is_companion(creature) || is_child(creature)) return;
  if (c.kind_code == creature_kind_foreign_trader || c.news_topics[0] != 0) return;
  if (random_below(4) != 0) return;
  npc_learn_news(creature, topic);
}

void npc_learn_news(int creature, int topic) {
  CreatureRecord& c = creature_table[creature];
  int r = random_below(3);
  // Two times in three the level is 0 to 2; otherwise it is 2 to 4. Levels 0 and 1 each have odds
  // 2/9, level 2 has 3/9, and levels 3 and 4 each have 1/9.
  int level = r <= 1 ? random_below(3) : random_below(3) + 2;
  c.news_topics[0] = topic;
  c.news_levels[0] = level;
  // A fresh topic starts untold, so the next telling begins with the opener.
  c.news_told[0] = 0;
}

void npc_forget_news(int creature, int topic) {
  CreatureRecord& c = creature_table[creature];
  for (int i = 0; i < news_slots; ++i) {
    if (c.news_topics[i] != topic) continue;
    // Every slot holding the topic is cleared, together with its level and told count.
    c.news_topics[i] = c.news_levels[i] = c.news_told[i] = 0;
  }
}

void remember_player_news(int topic) {
  int32_t* known = player_record.news_topics;
  for (int i = 0; i < news_slots; ++i)
    if (known[i] == topic) return;
  for (int i = 0; i < news_slots; ++i) {
    if (known[i] != 0) continue;
    known[i] = topic;
    return;
  }
  // With all slots full, the list shifts back and drops the last one: {A, B, C, D} plus E gives
  // {E, A, B, C}. Slots emptied by forget_player_news are filled first by the loop above.
  for (int i = news_slots - 1; i > 0; --i) known[i] = known[i - 1];
  known[0] = topic;
}

void forget_player_news(int topic) {
  for (int32_t& known : player_record.news_topics)
    if (known == topic) known = 0;
}

const char* rumour_topic_phrase(int topic) {
  // Shared static buffer. An animal phrase stays valid only until the next call, so callers must
  // use it at once or copy it.
  static char phrase[story_text_size];
  if (topic == news_topic_rozadev_camp) return "the Rozadev war camp";
  if (topic == news_topic_rozadev_band) return "the Rozadev";
  if (topic == news_topic_foreign_traders) return "the foreign traders";
  // Animal topics are creature kinds. Their name is read from current_creature after the kind's
  // template is copied there, then lowered and put after "the ".
  copy_creature_template(topic, 1);
  char kind[sizeof current_creature.kind_name + 1];
  copy_text(kind, sizeof kind, current_creature.kind_name);
  lower_in_place(kind);
  fill_percent_s(phrase, sizeof phrase, "the %s", kind);
  return phrase;
}

void news_outdated(int topic) {
  char line[story_text_size * 2];
  fill_percent_s(line, sizeof line, "Yes, there were some news about %s some time ago, but not anymore.",
                 rumour_topic_phrase(topic));
  npc_say(line);
  // Both the player's list and the partner's slots lose the topic, so it is not offered or told
  // again.
  forget_player_news(topic);
  npc_forget_news(talk_state.partner, topic);
}

void tell_news(int topic) {
  CreatureRecord& partner = partner_record();
  // Only the partner's slot 0 is checked, so news in its other slots is never told.
  if (partner.news_topics[0] != topic) {
    npc_say("No, I really haven't been told about. I think you know more about this than I do.");
    return;
  }
  if (!news_topic_current(topic)) {
    news_outdated(topic);
    return;
  }
  // The player remembers the topic before anything is said, so greeting_news offers it in later
  // talks.
  remember_player_news(topic);
  NewsStory& story = talk_state.story;
  build_story(topic, story);
  // The first story built is frozen in talk_state and reused while its topic phrase is set.
  // Repeated tellings therefore keep the same random wording and place.
  if (talk_state.frozen_story.topic_phrase[0] != 0)
    story = talk_state.frozen_story;
  else
    talk_state.frozen_story = story;
  // news_told counts tellings. At 0, the opener and the statement are said, and telling stops once
  // the reply is offered. At 1, both are skipped and the details follow. At 2 or more, the
  // statement is said again along with the details.
  int level = partner.news_levels[0];
  if (partner.news_told[0] == 0) npc_say(story.opener);
  if (partner.news_told[0] != 1) npc_say(story.statement);
  char label[reply_text_size];
  fill_percent_s(label, sizeof label, "\"Do you know more about %s?\"", story.topic_phrase);
  char tag[reply_text_size];
  // The reply tag carries the topic number between "[NEWS" and "]".
  std::snprintf(tag, sizeof tag, "[NEWS%d]", topic);
  add_reply(0, label, tag);
  if (++partner.news_told[0] == 1) return;
  int humans = 0;
  int informant = find_informant(topic, level, humans);
  // The details depend on the level. At 0 the partner gives the source and ends. At 1 it gives the
  // source, at 2 the hearsay with its direction, and at 3 or more the witness and the way there.
  if (level == 1) npc_say(story.source_sentence);
  if (level == 2) npc_say(story.hearsay);
  if (level == 0) {
    npc_say(story.source_sentence);
    npc_say(all_i_know_line());
  }
  if (level >= 3) {
    npc_say(story.witness);
    say_way_there(story.way_lead, story.direction, story.distance);
  }
  if (level == 0) return;
  // Outside a settlement no informant is sought, and a witness in a settlement needs none.
  if (!in_settlement_area()) {
    npc_say(all_i_know_line());
    return;
  }
  if (level >= 3) return;
  // At levels 1 and 2 in a settlement, the partner points to a better-informed person if one is
  // found. Otherwise the ending depends on whether any human was seen at all.
  if (informant >= 0) {
    npc_say(all_i_know_line());
    informant_sentence(informant, creature_table[informant].news_levels[0]);
  } else {
    npc_say(humans > 0 ? no_one_knows_more_line() : all_i_know_line());
  }
}

void greeting_news() {
  CreatureRecord& partner = partner_record();
  // On greeting, the partner volunteers its news only at level 2 or below and only if it has never
  // told it.
  if (partner.news_topics[0] != 0 && partner.news_levels[0] <= 2 && partner.news_told[0] == 0)
    tell_news(partner.news_topics[0]);
  for (int topic : player_record.news_topics) {
    if (topic == 0) continue;
    char label[reply_text_size];
    fill_percent_s(label, sizeof label, "\"Do you know about %s?\"", rumour_topic_phrase(topic));
    char tag[reply_text_size];
    std::snprintf(tag, sizeof tag, "[NEWS%d]", topic);
    // When the partner's own topic is offered as a reply, its told count is set to 2. Asking then
    // gives the statement and details without the opener.
    if (add_reply(0, label, tag) && partner.news_topics[0] == topic) partner.news_told[0] = 2;
  }
}

void say_way_there(const char* lead, int direction, int distance) {
  char distance_words[story_text_size];
  copy_text(distance_words, sizeof distance_words, distance_phrase(distance));
  char line[story_text_size * 2];
  // Direction 2 gives, for example, "The place is <distance words> to the north."
  fill_in(line, sizeof line, "%s %s to the %s.", {lead, distance_words, direction_names[direction & 7]});
  npc_say(line);
}

const char* direction_name(int direction) { return direction_names[direction & 7]; }
