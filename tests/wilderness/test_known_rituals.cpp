// Drawing a new ritual into the list of known rituals.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/player_record.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "wilderness/ritual_codes.h"
#include "wilderness/rituals.h"

namespace {

// Both ritual lists are zeroed before each test, so no ritual starts known or untaught.
class KnownRituals : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  PlayerRecord& p = player_record;
  void SetUp() override {
    std::memset(p.known_rituals, 0, sizeof p.known_rituals);
    std::memset(p.rituals_untaught, 0, sizeof p.rituals_untaught);
  }
};

TEST_F(KnownRituals, TheFirstUnknownNamedDrawGoesIntoTheFirstEmptySlot) {
  // mark, the untaught mark left on the new slot
  for (int mark : {0, 1}) {
    SCOPED_TRACE(mark);
    // Both lists are wiped again on each pass of the mark loop, so the second pass does not see
    // the first pass's new ritual.
    std::memset(p.known_rituals, 0, sizeof p.known_rituals);
    std::memset(p.rituals_untaught, 0, sizeof p.rituals_untaught);
    p.known_rituals[0] = ritual_newly_killed_animal;
    p.known_rituals[2] = ritual_general_sacrifice;  // past the first gap
    // 1 is known, 7 has no ritual, 10 is taken
    harness::ScriptedRandom script(harness::draws_giving({{0, 50}, {6, 50}, {9, 50}}));
    // Slot 0 is taken and slot 2 lies past the gap, so the drawn ritual goes into slot 1. The mark
    // passed in is stored on that same slot.
    EXPECT_EQ(learn_random_ritual(mark), 1);
    EXPECT_EQ(script.left(), 0);
    EXPECT_EQ(p.known_rituals[1], ritual_blood_stanching_incantation);
    EXPECT_EQ(p.rituals_untaught[1], mark);
  }
}

TEST_F(KnownRituals, WithEveryRitualKnownItGivesUpAfter201Draws) {
  int slot = 0;
  // Every code from 1 to 50 with non-empty ritual text is marked as known, 16 in all, so no draw
  // can find a new one.
  for (int code = 1; code <= 50; ++code)
    if (ritual_text(code, 0)[0] != '\0') p.known_rituals[slot++] = static_cast<uint8_t>(code);
  ASSERT_EQ(slot, 16);
  // The whole record is copied so the byte comparison below proves that nothing changed after 201
  // failed draws.
  const PlayerRecord before = p;
  const harness::Draws one_draw = harness::draws_giving({{0, 50}});
  harness::Draws draws;
  for (int i = 0; i < 201; ++i) draws.insert(draws.end(), one_draw.begin(), one_draw.end());
  harness::ScriptedRandom script(draws);
  EXPECT_EQ(learn_random_ritual(1), 0);
  EXPECT_EQ(script.left(), 0) << "201 draws, no more";
  EXPECT_EQ(std::memcmp(&before, &p, sizeof p), 0);
}

TEST_F(KnownRituals, AFullListTakesNoMore) {
  // Every slot holds a known ritual. The call returns 0, and the last slot keeps its ritual.
  std::memset(p.known_rituals, ritual_newly_killed_animal, sizeof p.known_rituals);
  harness::ScriptedRandom script(harness::draws_giving({{1, 50}}));
  EXPECT_EQ(learn_random_ritual(0), 0);
  EXPECT_EQ(p.known_rituals[ritual_slot_count - 1], ritual_newly_killed_animal);
}

}  // namespace
