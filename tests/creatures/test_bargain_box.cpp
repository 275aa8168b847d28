// The bargain box on the talk screen: the goods, the items on the table and
// the green of an accepted offer, saved as a picture to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/object_codes.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/talk.h"
#include "screen/draw.h"
#include "screen/graphics_screen.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/harness.h"

namespace {

// Builds the path under the build directory's "shots" folder, creating it and any missing parents
// first, so the saved picture can be opened after the run.
std::string shot_path(const char* name) {
  std::filesystem::path dir = std::filesystem::path(TARNVELD_BINARY_DIR) / "shots";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// Tells how far green exceeds the larger of red and blue in a 0xRRGGBB value. For 0x40A030: g 160
// minus max(64, 48) gives 96. Grey gives 0, and a red or blue pixel gives a negative number.
int green_lead(uint32_t rgb) {
  const int r = static_cast<int>((rgb >> 16) & 0xFF), g = static_cast<int>((rgb >> 8) & 0xFF),
            b = static_cast<int>(rgb & 0xFF);
  return g - (r > b ? r : b);
}

TEST(BargainBox, TheTableListsTheOfferAndAnAcceptedOfferTurnsGreen) {
  harness::FreshGame game;
  GraphicsScreen screen;
  harness::creature_map();
  copy_text(player_record.name, sizeof player_record.name, "Tuomas");
  CreatureRecord& c = harness::put_creature(0, 232, 230, body_person);
  copy_text(c.kind_name, sizeof c.kind_name, "Peasant");
  talk_state.partner = 0;
  const int fur = harness::unique_object(1, category_carcass, "Fox fur");
  const int knife = harness::unique_object(2, category_weapon, "Knife");
  // The talk screen is drawn first, so each bargain box below is drawn over it.
  draw_talk_screen();

  talk_state.mode = chat_mode_trade;
  talk_state.exchange = 0;
  draw_bargain_box();
  // With no exchange under way, the pixel at (530, 200) is the baseline that the empty list field
  // must differ from.
  const uint32_t no_exchange = harness::pixel_rgb(530, 200);

  talk_state.exchange = 1;
  copy_text(talk_state.wanted_name, sizeof talk_state.wanted_name, "4 arrows");
  // The table is emptied so the empty-table pixel reflects no offers from earlier drawing.
  clear_offers();
  draw_bargain_box();
  const uint32_t empty_table = harness::pixel_rgb(530, 200);
  EXPECT_NE(empty_table, no_exchange) << "the sunken list field";

  add_offer(fur, 2);
  add_offer(knife, 1);
  // Exchange 2 with two offers on the table is the accepted state. The picture is saved before the
  // checks, so it exists even when they fail.
  talk_state.exchange = 2;
  draw_bargain_box();
  harness::save_screen_bmp(shot_path("bargain_box.bmp"));
  EXPECT_GT(green_lead(harness::pixel_rgb(600, 200)), green_lead(empty_table)) << "accepted: green";
  EXPECT_GT(green_lead(harness::pixel_rgb(518, 45)), 0) << "the frame is green too";
  // Offers are cleared at the end so the table is left empty.
  clear_offers();
}

}  // namespace
