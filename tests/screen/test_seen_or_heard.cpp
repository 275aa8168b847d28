// Seen or heard: what the player is told of a creature's event by where it is.
#include <gtest/gtest.h>

#include <cstring>

#include "core/crdata.h"
#include "core/player_record.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "support/harness.h"
#include "world/layers.h"

namespace {

// The player's square; put_creature places creature 4 east of it along the same row.
constexpr int PX = 200, PY = 200;

class SeenOrHeard : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};

  void SetUp() override {
    forget_last_message();
    // Both buffers are emptied so that each case starts with nothing shown and nothing heard.
    message_buffer[0] = '\0';
    heard_text[0] = '\0';
    player_x = PX;
    player_y = PY;
    crdata[0] = {};
    crdata[0].TYPE = entry_creature;
    crdata[0].DATA = 1004;
    put_creature(3, false);
  }
  // Creature 4 that many steps east of the player, and whether the player saw
  // its square in the last view update.
  static void put_creature(int distance, bool seen) {
    crdata[0].x = static_cast<uint16_t>(PX + distance);
    crdata[0].y = PY;
    // '4' marks the square as seen and ':' as unseen.
    world_layers.visibility_layer[layer_index(PX + distance, PY)] = seen ? '4' : ':';
  }
};

TEST_F(SeenOrHeard, HeardWithinTwentyStepsOnly) {
  const struct {
    int visible, distance;
    const char* heard;
    const char* shown;  // empty: nothing shown
  } cases[] = {
      {1, 5, ":you hear it", ":Seen"},
      {0, 20, ":you hear it", ":You hear it"},
      {0, 21, ":you hear it", ""},
      {0, 3, "", ""},  // nothing to hear
  };
  for (const auto& c : cases) {
    // SetUp runs again for each row to reset the buffers and the creature.
    SetUp();
    put_creature(c.distance, c.visible);
    // A seen creature shows the seen text with its first letter raised. An unseen one is heard up
    // to 20 steps away but not at 21. An empty heard text shows nothing.
    show_seen_or_heard(4, ":seen", c.heard);
    EXPECT_STREQ(message_buffer, c.shown) << c.visible << " " << c.distance;
    EXPECT_EQ(message_context.creature, 4);
  }
}

TEST_F(SeenOrHeard, ForceHearTakesTheTemplatesHeardTextAtAnyDistance) {
  strcpy(heard_text, ":a distant splash");
  put_creature(400, true);
  // FORCE_HEAR shows heard_text even 400 steps away and marks the sound's direction once. An empty
  // heard_text shows nothing.
  show_seen_or_heard(4, ":seen", "FORCE_HEAR");
  EXPECT_STREQ(message_buffer, ":A distant splash");
  EXPECT_EQ(harness::sound_direction_marks(), 1);
  heard_text[0] = '\0';
  message_buffer[0] = '\0';
  show_seen_or_heard(4, ":seen", "FORCE_HEAR");
  EXPECT_STREQ(message_buffer, "");
}

TEST_F(SeenOrHeard, AnEventAtAThingOfTheMapIsToldOfTheContextsCreature499) {
  strcpy(heard_text, ":something creaks");
  put_creature(10, false);
  // Creature 0 with DATAPOS_TARGET reports the heard text with 499 as the message's creature.
  show_seen_or_heard(0, ":seen", "DATAPOS_TARGET");
  EXPECT_STREQ(message_buffer, ":Something creaks");
  EXPECT_EQ(message_context.creature, 499);
}

}  // namespace
