// Talking with people: the reply lines, the greeting, companion commands,
// news and its telling, and directions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "creatures/talk.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

using Lines = std::vector<std::string>;

// Every test uses the creature map, the game's "messages" file and random seed 7. A headless
// screen takes the drawing.
class Conversation : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  harness::HeadlessScreen screen;
  void SetUp() override {
    harness::creature_map();
    harness::copy_game_file("messages");
    seed_random(7);
  }
  // A person two squares from the player, spoken with.
  static CreatureRecord& partner() {
    // The partner is always row 0 at (232, 230) with a knowledge range of 5. Setting
    // talk_state.partner to 0 makes replies and tellings act on this row.
    CreatureRecord& c = harness::put_creature(0, 232, 230, body_person);
    copy_text(c.kind_name, sizeof c.kind_name, "Peasant");
    copy_text(c.personal_name, sizeof c.personal_name, "Ahti");
    c.knowledge_range = 5;
    talk_state.partner = 0;
    return c;
  }
  // The partner alone on the map, nothing said yet and no replies offered:
  // each case of a table starts from here.
  static CreatureRecord& partner_afresh() {
    // Clears the map entries, what was said and the offered replies before putting row 0 back, so
    // no creature, line or reply from an earlier case is left over.
    harness::only_entries({});
    harness::forget_spoken();
    clear_replies();
    return partner();
  }
  // Writes a world terrain code at an offset from the player's world cell. The tests use it to
  // place the camps and villages that news and directions refer to.
  static void terrain_at_world(int dx, int dy, int code) {
    world_layers.world_terrain[layer_index(player_world_x() + dx, player_world_y() + dy)] = static_cast<uint8_t>(code);
  }
  static Lines said() { return harness::spoken_by(0); }
  // Lists the tags of the offered replies in slot order, skipping slots whose tag is empty.
  static Lines tags() {
    Lines offered;
    for (const ReplyLine& line : talk_state.replies)
      if (line.tag[0] != 0) offered.emplace_back(line.tag);
    return offered;
  }
};

// The key is '1' plus the slot number, so the tenth reply gets ':', the character after '9', and
// its label is the key, a dot and the text. An eleventh reply is refused, as is a repeated tag. A
// reply given its own key, such as 'Y', keeps that key and its plain label.
TEST_F(Conversation, ReplyLinesTakeKeysOneToColonAndRefuseRepeatsAndAnEleventh) {
  clear_replies();
  for (int i = 0; i < 10; ++i) {
    std::string tag = "[LINE" + std::to_string(i) + "]";
    EXPECT_EQ(add_reply(0, "\"Text\"", tag.c_str()), 1);
  }
  EXPECT_EQ(talk_state.replies[0].key, '1');
  EXPECT_STREQ(talk_state.replies[8].label, "9.\"Text\"");
  EXPECT_EQ(talk_state.replies[9].key, ':');
  EXPECT_STREQ(talk_state.replies[9].label, ":.\"Text\"");
  EXPECT_EQ(add_reply(0, "More", "[ELEVENTH]"), 0);

  clear_replies();
  EXPECT_EQ(add_reply(0, "News", "[NEWS605]"), 1);
  EXPECT_EQ(add_reply(0, "News again", "[NEWS605]"), 0);
  EXPECT_EQ(add_reply('Y', "Yes.", "[TRADEPROCEED]"), 1);
  EXPECT_EQ(talk_state.replies[1].key, 'Y');
  EXPECT_STREQ(talk_state.replies[1].label, "Yes.");
  EXPECT_EQ(tags(), (Lines{"[NEWS605]", "[TRADEPROCEED]"}));
}

TEST_F(Conversation, TheGreetingFollowsTheHour) {
  struct Case {
    int hour;
    const char* first;
  };
  // Traced boundaries: 23 and 2 give the late-hour complaint, 3 to 6 the early greeting, and 8 to
  // 10 good morning. The hours 7, 11 and 22 around them give "Hello. ".
  const Case cases[] = {{2, "Why are you bothering me at this hour?"},
                        {3, "Huh... It's so very early."},
                        {5, "Huh... It's so very early."},
                        {6, "Huh... It's so very early."},
                        {7, "Hello. "},
                        {8, "Good morning. "},
                        {9, "Good morning. "},
                        {10, "Good morning. "},
                        {11, "Hello. "},
                        {22, "Hello. "},
                        {23, "Why are you bothering me at this hour?"}};
  partner();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.hour);
    harness::forget_spoken();
    clear_replies();
    player_record.hour = static_cast<uint8_t>(k.hour);
    talk_state.mode = chat_mode_greet;
    open_chat_mode();
    // Whatever the hour, the second line and the single offered reply stay the same.
    EXPECT_EQ(said(), (Lines{k.first, " What's on your mind?"}));
    EXPECT_EQ(tags(), (Lines{"[WHO ARE YOU]"}));
  }
}

TEST_F(Conversation, DistancePhrases) {
  struct Case {
    int distance;
    const char* phrase;
  };
  // Both sides of each boundary are checked: 20 and 21, 40 and 41, 90 and 91, 140 and 141. Above
  // 140 the phrases are approximate; 141 and 151 give 10 and 260 gives 20.
  const Case cases[] = {
      {0, "less than a kilometer away from here"},
      {15, "just a couple of kilometers from here"},
      {20, "just a couple of kilometers from here"},
      {21, "few kilometers away, you can walk there in half an hour"},
      {40, "few kilometers away, you can walk there in half an hour"},
      {41, "an hour walk away from here, ten kilometers at the most"},
      {90, "an hour walk away from here, ten kilometers at the most"},
      {91, "less than 20 kilometers away from here, something like two hours of walking"},
      {140, "less than 20 kilometers away from here, something like two hours of walking"},
      {141, "approximately 10 kilometers from here"},
      {151, "approximately 10 kilometers from here"},
      {260, "approximately 20 kilometers from here"},
  };
  for (const Case& k : cases) EXPECT_STREQ(distance_phrase(k.distance), k.phrase) << k.distance;
}

TEST_F(Conversation, ThePlayersNewsListKeepsFourWithTheNewestFirst) {
  // Traced: four topics given in order fill the list in that order, and a repeated 6 changes
  // nothing. Then 611 goes in front and pushes 605 out. Forgetting 6 leaves its slot empty, and
  // 602 takes that slot in place, giving 611, 2, 602, 15.
  for (int topic : {2, 6, 15, 605}) remember_player_news(topic);
  remember_player_news(6);
  EXPECT_EQ(std::vector<int>(player_record.news_topics, player_record.news_topics + 4),
            (std::vector<int>{2, 6, 15, 605}));
  remember_player_news(611);
  EXPECT_EQ(std::vector<int>(player_record.news_topics, player_record.news_topics + 4),
            (std::vector<int>{611, 2, 6, 15}));
  forget_player_news(6);
  remember_player_news(602);
  EXPECT_EQ(std::vector<int>(player_record.news_topics, player_record.news_topics + 4),
            (std::vector<int>{611, 2, 602, 15}));
}

TEST_F(Conversation, NewsSpreadsToOneInFourGrownPeople) {
  struct Case {
    const char* what;
    int role;
    int held_topic;
    std::vector<std::pair<int, int>> draws;
    int topic, level;
  };
  // Each pair becomes scripted draws through draws_giving. The first pair decides whether anything
  // is heard: {0,4} gives news, while {3,4} gives nothing. The order of the next two pairs decides
  // between level 3 and level 2. A child, or a person already holding a topic, uses no draws at
  // all.
  const std::vector<Case> cases = {
      {"a person who learns first hand", role_none, 0, {{0, 4}, {2, 3}, {1, 3}}, news_topic_rozadev_camp, 3},
      {"a person who hears a rumour", role_none, 0, {{0, 4}, {1, 3}, {2, 3}}, news_topic_rozadev_camp, 2},
      {"a person who hears nothing", role_none, 0, {{3, 4}}, 0, 0},
      {"a child", role_child, 0, {}, 0, 0},
      {"a person with outdated news", role_none, creature_kind_bear, {}, 0, 0},
  };
  // The camp at world offset (10, 10) is the news that can spread, so the topic expected is the
  // Rozadev camp.
  terrain_at_world(10, 10, terrain_camp);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CreatureRecord& c = partner();
    c.role_code = static_cast<uint8_t>(k.role);
    c.news_topics[0] = k.held_topic;
    // A level of 1 is given only when a topic is held, so the cases with no topic start from an
    // empty slot.
    c.news_levels[0] = k.held_topic != 0 ? 1 : 0;
    harness::Draws raw;
    for (const auto& draw : k.draws)
      for (const harness::ScriptedDraw& d : harness::draws_giving({draw})) raw.push_back(d);
    harness::ScriptedRandom draws(raw);
    spread_news(0);
    EXPECT_EQ(c.news_topics[0], k.topic);
    EXPECT_EQ(c.news_levels[0], k.level);
    // No draws may be left over, so each case must use exactly the scripted draws and no fewer.
    EXPECT_EQ(draws.left(), 0);
  }
}

TEST_F(Conversation, AWitnessInAVillageTellsOnlyWhenAskedAndNothingMore) {
  // The player stands in a village, and the camp lies 20 world cells south and 3 east. That is why
  // the last line of the story ends with " to the south.".
  terrain_at_world(0, 0, terrain_village);
  terrain_at_world(3, 20, terrain_camp);
  CreatureRecord& c = partner();
  c.news_topics[0] = news_topic_rozadev_camp;
  c.news_levels[0] = 3;
  player_record.news_topics[0] = news_topic_rozadev_camp;
  player_record.hour = 12;
  talk_state.mode = chat_mode_greet;
  open_chat_mode();
  // The greeting says nothing of the news, yet it records the telling state 2 for the partner's
  // topic, even though the player already holds that topic.
  EXPECT_EQ(said(), (Lines{"Hello. ", " What's on your mind?"}));
  EXPECT_EQ(c.news_told[0], 2);
  harness::forget_spoken();
  act_on_reply("[NEWS2]");
  Lines story = said();
  // The story is three lines: the confirming opener, the line saying the partner was there, and
  // the direction.
  ASSERT_EQ(story.size(), 3u);
  EXPECT_EQ(story[0].rfind("It's true what they say about the Rozadev war camp", 0), 0u) << story[0];
  EXPECT_EQ(story[1], "I was there and I saw it.");
  EXPECT_NE(story[2].find(" to the south."), std::string::npos) << story[2];
}

TEST_F(Conversation, AFirstTellingIsOpenerAndStatementAndTheFollowUpTheRest) {
  terrain_at_world(3, 20, terrain_camp);
  CreatureRecord& c = partner();
  c.news_topics[0] = news_topic_rozadev_camp;
  c.news_levels[0] = 1;
  // The frozen story is reset, so the telling is built afresh for this partner.
  talk_state.frozen_story = NewsStory{};
  tell_news(news_topic_rozadev_camp);
  Lines first = said();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[1], "I've heard something about the Rozadev war camp.");
  EXPECT_EQ(tags(), (Lines{"[NEWS2]"}));
  // Hearing the news puts the topic into the player's own list, in slot 0.
  EXPECT_EQ(player_record.news_topics[0], news_topic_rozadev_camp);
  harness::forget_spoken();
  act_on_reply("[NEWS2]");
  Lines rest = said();
  ASSERT_EQ(rest.size(), 2u);
  // The follow-up is two lines, and its first names the source of a level-1 partner.
  EXPECT_EQ(rest[0], "A hunter I met  talked about it.");
}

TEST_F(Conversation, OutdatedOrUnknownNewsChangesAsItShould) {
  CreatureRecord& c = partner();
  c.news_topics[0] = news_topic_rozadev_camp;
  player_record.news_topics[0] = news_topic_rozadev_camp;
  // A topic the partner does not hold gets the denial and leaves the partner's own topic
  // untouched.
  tell_news(creature_kind_wolf);
  EXPECT_EQ(said(), (Lines{"No, I really haven't been told about. I think you know more about this than I do."}));
  EXPECT_EQ(c.news_topics[0], news_topic_rozadev_camp);
  harness::forget_spoken();
  // No camp is placed on the world map in this test. Telling the held topic therefore gives the
  // no-longer answer and clears it from both the partner's and the player's lists.
  tell_news(news_topic_rozadev_camp);
  EXPECT_EQ(said(), (Lines{"Yes, there were some news about the Rozadev war camp some time ago, but not anymore."}));
  EXPECT_EQ(c.news_topics[0], 0);
  EXPECT_EQ(player_record.news_topics[0], 0);
}

TEST_F(Conversation, DirectionsLeaveOutTheInnerSquare) {
  struct Case {
    const char* what;
    int dx, dy, code;
    int tag_code;
    const char* word;
    int distant;
    bool told;
  };
  // The lake 3 cells away is not told while the one 8 cells away is, which marks the inner square
  // left out. The village 60 cells away is told only when distant ones are not asked for, and the
  // one 120 cells away only when they are.
  const Case cases[] = {
      {"a lake 3 cells north", 1, -3, terrain_water_247, terrain_water_247, "lake", 0, false},
      {"a lake 8 cells north", 6, -8, terrain_water_247, terrain_water_247, "lake", 0, true},
      {"a village 60 cells east, asked for distant ones", 60, 10, terrain_village, terrain_village, "settlement", 1,
       false},
      {"a village 60 cells east", 60, 10, terrain_village, terrain_village, "settlement", 0, true},
      {"a village 120 cells south-east, asked for distant ones", 120, 120, terrain_village, terrain_village,
       "settlement", 1, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::forget_spoken();
    world_layers.world_terrain[layer_index(player_world_x() + k.dx, player_world_y() + k.dy)] =
        static_cast<uint8_t>(k.code);
    partner();
    clear_replies();
    tell_way_to(k.tag_code, k.word, k.distant);
    Lines answer = said();
    ASSERT_FALSE(answer.empty());
    EXPECT_EQ(answer[0] != "I have no idea if there are any.", k.told) << answer[0];
    // The cell is set back to 0, so each case finds only its own target.
    world_layers.world_terrain[layer_index(player_world_x() + k.dx, player_world_y() + k.dy)] = 0;
  }
}

TEST_F(Conversation, CompanionCommandsAnswerAsTheGroundAllows) {
  CreatureRecord& c = partner();
  c.companion_flags = companion_bit;
  // The fire goes in the entry row after the partner's, one cell east of the partner.
  int fire_row = harness::entry_of(0) + 1;
  harness::place_entry(fire_row, entry_fire, 233, 230);
  act_on_reply("[FIRE COMMAND]");
  EXPECT_EQ(said(), (Lines{"But we do have a perfectly good fire already burning. I wouldn't want to set up "
                           "another one."}));
  // A refused command sets no goal.
  EXPECT_EQ(c.goal_codes[0], goal_none);
  harness::forget_spoken();
  act_on_reply("[FELL COMMAND]");
  // The creature map gives no trees or axe here, so the fell command is refused and, unlike a
  // granted one, does not end the talk.
  EXPECT_EQ(said(), (Lines{"I will, as soon as you make sure I have the proper equipment and we have proper trees "
                           "around here."}));
  EXPECT_EQ(talk_state.over, 0);

  harness::forget_spoken();
  clear_replies();
  act_on_reply("[UNJOIN]");
  // Asking to unjoin first offers a confirmation. Declining it brings back the companion command
  // list, and an unknown tag leaves that list as it is.
  EXPECT_EQ(tags(), (Lines{"[UNJOIN CONFIRM]", "[UNJOIN NOCONFIRM]"}));
  act_on_reply("[UNJOIN NOCONFIRM]");
  EXPECT_EQ(tags(), (Lines{"[FELL COMMAND]", "[FIRE COMMAND]", "[STAY HERE]", "[UNJOIN]"}));
  act_on_reply("[NO SUCH LINE]");
  EXPECT_EQ(tags(), (Lines{"[FELL COMMAND]", "[FIRE COMMAND]", "[STAY HERE]", "[UNJOIN]"}));
}

TEST_F(Conversation, SpokenAnswersOfThePartner) {
  partner();
  act_on_reply("[GO AWAY]");
  EXPECT_EQ(said(), (Lines{"I won't go nowhere. This place doesn't belong to you."}));
  // The refusal leaves the partner in the normal state.
  EXPECT_EQ(creature_table[0].state, state_normal);

  harness::forget_spoken();
  act_on_reply("[WHO ARE YOU]");
  ASSERT_EQ(said().size(), 1u);
  EXPECT_NE(said()[0].find(" Ahti."), std::string::npos) << said()[0];
  // Name form 4 gives the personal name, then "the", then the kind.
  EXPECT_STREQ(creature_name(0, 4), "Ahti the Peasant");

  harness::forget_spoken();
  // A reaction is set pending before the forbidding line is spoken.
  creature_table[0].pending_reaction = 123456;
  forbid_action_line();
  EXPECT_EQ(said(), (Lines{"You are not allowed to act like you lived here here. Stop it at once!"}));
}

TEST_F(Conversation, ACompanionStaysWhereToldAndFollowsAgainWhenAsked) {
  struct Case {
    const char* what;
    bool companion, world_map, staying;
    const char* tag;
    Lines answer;
    bool staying_after;
  };
  // "BIGMAP" as the map name puts the player on the world map, where staying is refused. On a
  // local map, staying sets the bit and stamps total_minutes plus 60, giving 5060. Following
  // clears the bit and the goals. Someone who is not a companion says nothing, and its flags stay
  // as they were.
  const Case cases[] = {
      {"stay, on a local map",
       true,
       false,
       false,
       "[STAY HERE]",
       {"Alright, I will stay here. But whatever you have in your mind don't let it take for too long."},
       true},
      {"stay, on the world map",
       true,
       true,
       false,
       "[STAY HERE]",
       {"I really don't feel like wanting to wait you here in the wilderness.",
        "What do you say if go find a nice local area for me and then talk about this again."},
       false},
      {"follow", true, false, true, "[FOLLOW ME]", {"Alright, let's work together then."}, false},
      {"stay, told one who is no companion", false, false, false, "[STAY HERE]", {}, false},
      {"follow, told one who is no companion", false, false, true, "[FOLLOW ME]", {}, true},
  };
  char local_map[sizeof player_record.map_name];
  // The local map name is saved once and written back in each case that is not on the world map.
  copy_text(local_map, sizeof local_map, player_record.map_name);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::only_entries({});
    harness::forget_spoken();
    CreatureRecord& c = partner();
    c.companion_flags = (k.companion ? companion_bit : 0) | (k.staying ? companion_staying_bit : 0);
    c.goal_codes[0] = goal_fell_tree;
    player_record.total_minutes = 5000;
    copy_text(player_record.map_name, sizeof player_record.map_name, k.world_map ? "BIGMAP" : local_map);
    act_on_reply(k.tag);
    EXPECT_EQ(said(), k.answer);
    EXPECT_EQ((c.companion_flags & companion_staying_bit) != 0, k.staying_after);
    if (k.staying_after && !k.staying) {
      EXPECT_EQ(c.stay_stamp, 5060) << "an hour from now";
    }
    // Only a companion told to follow loses its goal, so every other case must still hold the
    // fell-tree goal in slot 0.
    const bool followed = k.companion && std::string(k.tag) == "[FOLLOW ME]";
    EXPECT_EQ(c.goal_codes[0], followed ? goal_none : goal_fell_tree) << "following clears the goals";
  }
}

TEST_F(Conversation, ACompanionThatStaysSaysSoWhenCommandsOpenAndIsOfferedToFollow) {
  struct Case {
    const char* what;
    bool companion, staying;
    Lines answer, offered;
  };
  // In command mode a staying companion says so and is offered FOLLOW ME where a following one
  // gets STAY HERE. One who is not a companion gets no line and no replies, whatever its staying
  // bit.
  const Case cases[] = {
      {"a staying companion",
       true,
       true,
       {"I'll be staying here unless you command me otherwise."},
       {"[FELL COMMAND]", "[FIRE COMMAND]", "[FOLLOW ME]", "[UNJOIN]"}},
      {"a following companion", true, false, {}, {"[FELL COMMAND]", "[FIRE COMMAND]", "[STAY HERE]", "[UNJOIN]"}},
      {"no companion, its staying bit set", false, true, {}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CreatureRecord& c = partner_afresh();
    c.companion_flags = (k.companion ? companion_bit : 0) | (k.staying ? companion_staying_bit : 0);
    talk_state.mode = chat_mode_command;
    open_chat_mode();
    EXPECT_EQ(said(), k.answer);
    EXPECT_EQ(tags(), k.offered);
  }
}

TEST_F(Conversation, ABetterInformedNeighbourIsNamedByWhatSheKnows) {
  struct Case {
    const char* what;
    int level, role;
    int draw;  // every draw of the telling: the first, second or third text of each choice
    const char* named;
  };
  // The informant's level picks the line: 3 or 4 gives a witnessed line, and 2 a heard-more line.
  // With the first texts, role_woman makes the pronoun "her", and role_none with level 4 gives
  // "his".
  const Case cases[] = {
      {"a woman who saw it", 3, role_woman, 0, "Aino, the hunter around here witnessed this with her own eyes."},
      {"a man who was there", 4, role_none, 0, "Aino, the hunter around here witnessed this with his own eyes."},
      {"one who saw it, the second texts", 3, role_none, 1,
       "Our Aino, the hunter was there also and knows all about it."},
      {"one who saw it, the third texts", 3, role_none, 2, "It's a hunter called Aino who saw it also."},
      {"one who heard more", 2, role_woman, 0, "I also heard that Aino, the hunter around here knows more about it."},
      {"one who heard more, the second texts", 2, role_none, 1,
       "I think our Aino, the hunter is the one who knows more about this."},
      {"one who heard more, the third texts", 2, role_none, 2,
       "A hunter called Aino might know better. We heard about this together."},
  };
  terrain_at_world(0, 0, terrain_village);
  terrain_at_world(3, 20, terrain_camp);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    CreatureRecord& c = partner_afresh();
    c.news_topics[0] = news_topic_rozadev_camp;
    c.news_levels[0] = 1;
    c.news_told[0] = 1;
    // The informant is row 1, a hunter named Aino, holding the same topic as the partner at the
    // level under test.
    CreatureRecord& informant = harness::put_creature(1, 240, 236, body_person);
    copy_text(informant.kind_name, sizeof informant.kind_name, "Hunter");
    copy_text(informant.personal_name, sizeof informant.personal_name, "Aino");
    informant.role_code = static_cast<uint8_t>(k.role);
    informant.news_topics[0] = news_topic_rozadev_camp;
    informant.news_levels[0] = k.level;
    talk_state.frozen_story = NewsStory{};
    {
      // 400 equal values make every random choice in the telling take the same text index, 0, 1 or
      // 2. The scope ends the script before the next case.
      harness::ScriptedRandom draws(std::vector<int>(400, k.draw));
      act_on_reply("[NEWS2]");
    }
    const Lines told = said();
    ASSERT_EQ(told.size(), 3u) << "the source, all I know, and who knows more";
    EXPECT_EQ(told[2], k.named);
  }
}

TEST_F(Conversation, TheTalkCommandRefusesWhomItCannotReach) {
  struct Case {
    const char* what;
    int x;
    int state, posture;
    const char* message;
  };
  // Traced: at x 236 the person is too far to talk to. At x 233 the person is in reach, but an
  // aggressive or an unconscious one does not respond.
  const Case cases[] = {
      {"a person 6 squares away", 236, state_normal, posture_upright, "too far away"},
      {"an aggressive person", 233, state_aggressive, posture_upright, "doesn't respond"},
      {"an unconscious person", 233, state_normal, posture_unconscious, "doesn't respond"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    harness::forget_shown();
    // Both the shown messages and the last message are cleared, so each case checks only its own
    // message.
    forget_last_message();
    harness::only_entries({});
    CreatureRecord& c = harness::put_creature(0, k.x, 230, body_person);
    c.state = static_cast<uint8_t>(k.state);
    c.posture = static_cast<uint8_t>(k.posture);
    harness::choose_squares({{k.x, 230}});
    talk_command(0);
    EXPECT_TRUE(harness::shown(k.message));
  }
  harness::forget_shown();
  // An empty square gives the no-creature message.
  harness::choose_squares({{240, 240}});
  talk_command(0);
  EXPECT_TRUE(harness::shown("There is no creature there."));

  harness::only_entries({});
  harness::put_creature(0, 231, 230, body_person);
  // With the map named "BIGMAP", talking is refused even to a person one square from the partner's
  // place.
  copy_text(player_record.map_name, sizeof player_record.map_name, "BIGMAP");
  harness::choose_squares({{231, 230}});
  talk_command(0);
  EXPECT_TRUE(harness::shown("You may talk to someone only when on the zoom map!"));
}

}  // namespace
