// The talk command through scripted keys: the chat-mode menu, a greeting, the
// way back to the menu and out, a person who speaks first, and whom the
// command cannot talk with.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/talk.h"
#include "screen/draw.h"
#include "screen/list_widget.h"
#include "screen/messages.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

using Lines = std::vector<std::string>;

// The headless screen and recorded waits let the talk screens run on scripted keys without a
// window. Hour 12 is set in every test.
class TalkScreen : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_and_shown};
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;
  void SetUp() override {
    harness::creature_map();
    harness::copy_game_file("messages");
    player_record.hour = 12;
  }
  // Every person is row 0 on row 230 with the same kind and personal name, so the expected spoken
  // lines are fixed.
  static CreatureRecord& person(int x) {
    CreatureRecord& c = harness::put_creature(0, x, 230, body_person);
    copy_text(c.kind_name, sizeof c.kind_name, "Peasant");
    copy_text(c.personal_name, sizeof c.personal_name, "Ahti");
    return c;
  }
  // Only the world cell under the player is written; 0 stands for "not a village". The buy entry
  // depends on this cell.
  static void village_here(bool village) {
    world_layers.world_terrain[layer_index(player_world_x(), player_world_y())] =
        static_cast<uint8_t>(village ? terrain_village : 0);
  }
};

// The keys are g for the greeting, 0 back to the menu and ESC to leave. The greeting is recorded
// as speaker 0's lines and nothing as speaker 1's. The menu keeps its 'B' entry, and leaving ends
// without a deal.
TEST_F(TalkScreen, GreetBackToTheChatMenuAndLeave) {
  village_here(true);
  person(235);
  harness::choose_squares({{235, 230}});
  harness::KeysWhenIdle keys({SDLK_g, SDLK_0, SDLK_ESCAPE});
  talk_command(0);
  EXPECT_EQ(harness::spoken_by(0), (Lines{"Hello. ", " What's on your mind?"}));
  EXPECT_EQ(harness::spoken_by(1), Lines{});
  EXPECT_STREQ(MenuList.header.title, "Chat mode");
  EXPECT_GE(list_find_key('B'), 0);
  EXPECT_EQ(talk_exchange_result(), exchange_no_deal);
}

TEST_F(TalkScreen, BuyingAnAnimalIsOfferedOnlyInASettlementAndNotToACompanion) {
  struct Case {
    const char* what;
    bool village;
    bool companion;
    bool offered;
  };
  const Case cases[] = {{"a villager", true, false, true},
                        {"a companion in the village", true, true, false},
                        {"a person in the wilds", false, false, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The entries are emptied in every case, so the person put in row 0 is the only creature
    // there.
    harness::only_entries({});
    village_here(k.village);
    CreatureRecord& c = person(233);
    c.companion_flags = k.companion ? companion_bit : 0;
    harness::choose_squares({{233, 230}});
    harness::KeysWhenIdle keys({SDLK_ESCAPE});
    talk_command(0);
    // 'B' is offered only to a non-companion in a village.
    EXPECT_EQ(list_find_key('B') >= 0, k.offered);
  }
}

TEST_F(TalkScreen, ASleeperIsWokenAndAnotherOnesAnimalOnlyMakesASound) {
  CreatureRecord& c = person(233);
  c.state = state_asleep;
  harness::choose_squares({{233, 230}});
  {
    harness::KeysWhenIdle keys({SDLK_ESCAPE});
    talk_command(0);
  }
  // Talking wakes the sleeper before the chat menu opens.
  EXPECT_NE(creature_table[0].state, state_asleep);
  EXPECT_STREQ(MenuList.header.title, "Chat mode");

  harness::only_entries({});
  // put_creature with its default body makes an animal. No keys are scripted because no menu
  // opens; the command only shows the sound.
  harness::put_creature(0, 233, 230);
  harness::choose_squares({{233, 230}});
  talk_command(0);
  EXPECT_TRUE(harness::shown("makes a low sound"));
}

TEST_F(TalkScreen, APersonWhoSpeaksFirstEndsAtTheKeyPrompt) {
  CreatureRecord& c = person(231);
  // The partner is given a pending reaction and approach_forbid, so in chat_mode_partner_first it
  // speaks the forbidding line at once. The narration line (speaker 2) is empty, and a SPACE at
  // the key prompt ends the talk without reaching the reply menu.
  c.pending_reaction = 123456;
  set_npc_approach(0, approach_forbid);
  harness::KeysWhenIdle keys({SDLK_SPACE});
  talk_command(chat_mode_partner_first);
  EXPECT_EQ(harness::spoken_by(0), (Lines{"You are not allowed to act like you lived here here. Stop it at once!"}));
  EXPECT_EQ(harness::spoken_by(2), Lines{""});
  EXPECT_STRNE(MenuList.header.title, "Choose a line / reaction:");
}

TEST_F(TalkScreen, TheTalkScreenShowsBothPanelsAndTheWords) {
  harness::copy_game_file("truegfx");
  harness::copy_game_file("TARNVELD.FNT");
  harness::copy_game_file("palette.nfo");
  graphics_initialised = 0;
  init_graphics(0);
  copy_text(player_record.name, sizeof player_record.name, "Tuomas");
  copy_text(player_record.portrait, sizeof player_record.portrait, "east1.png");
  CreatureRecord& c = person(233);
  copy_text(c.portrait, sizeof c.portrait, "fem2.png");
  talk_state.partner = 0;
  draw_talk_screen();
  reset_npc_speech();
  reset_player_speech();
  // The pixel is taken before any words are drawn. The loop below looks for any change in the 45
  // by 10 block around it.
  uint32_t before = harness::pixel_rgb(20, 258);
  npc_say("Hello. ");
  player_say("\"Who are you?\"");
  harness::KeysWhenIdle key({SDLK_SPACE});
  narrate(1, "turns around and leaves.");
  EXPECT_NE(harness::pixel_rgb(700, 300), harness::pixel_rgb(100, 300)) << "the panel stands out";
  bool drawn = false;
  for (int x = 15; x < 60 && !drawn; ++x)
    for (int y = 255; y < 265 && !drawn; ++y) drawn = harness::pixel_rgb(x, y) != before;
  EXPECT_TRUE(drawn) << "the partner's words are drawn";
  // Setting TALK_SCREEN_BMP saves a picture of the screen to that path.
  const char* shot = std::getenv("TALK_SCREEN_BMP");
  if (shot != nullptr) harness::save_screen_bmp(shot);
  screen_surface = nullptr;
}

}  // namespace
