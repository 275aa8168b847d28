// The character profile and its menu, the armour coverage screen and the map
// of known areas: drawn on the headless screen and driven by scripted keys.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/game_state.h"
#include "core/inventory.h"
#include "core/keys.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "gameflow/armour_screen_modes.h"
#include "gameflow/creation.h"
#include "gameflow/gameflow.h"
#include "gameflow/profile_screens.h"
#include "gameflow/screen_templates.h"
#include "items/items_fixture.h"
#include "screen/draw.h"
#include "screen/snapshots.h"
#include "screen/sprites.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/markers.h"
#include "world/terrain_codes.h"
#include "worldgen/world_preview.h"

namespace {

// Corners are inclusive, so {0, 0, 9, 9} covers 100 pixels.
struct Rect {
  int x1, y1, x2, y2;
};

// Reads rows top to bottom and left to right, so index i of a rectangle lies at x1 + i % width,
// and whole_screen's index is y * screen_width + x.
std::vector<uint32_t> pixels_of(Rect r) {
  std::vector<uint32_t> out;
  for (int y = r.y1; y <= r.y2; ++y)
    for (int x = r.x1; x <= r.x2; ++x) out.push_back(get_pixel(x, y));
  return out;
}

std::vector<uint32_t> whole_screen() { return pixels_of({0, 0, screen_width - 1, screen_height - 1}); }

void save_screenshot(const char* name) { harness::save_screen_bmp(std::string(TARNVELD_BINARY_DIR) + "/" + name); }

class ProfileScreens : public ItemsTest {
 protected:
  void SetUp() override {
    ItemsTest::SetUp();
    harness::copy_game_file("GAME.NFO");
    harness::copy_game_file("gameinfo");
    harness::copy_game_file("audio");
    load_topic_index();
    PlayerRecord& p = player_record;
    std::strcpy(p.name, "Aino");
    std::strcpy(p.culture_name, "Kaumolainen");
    std::strcpy(p.portrait, "east1.png");
    p.height = 70;
    p.body_weight = 180;
    p.physique = 3;
    p.psyche = 8;
    // All eleven attributes are set to 12, so each drawing starts from one fixed character.
    for (uint8_t* a : {&p.strength, &p.endurance, &p.dexterity, &p.agility, &p.speed, &p.eyesight, &p.hearing,
                       &p.smell_taste, &p.touch, &p.intelligence, &p.will})
      *a = 12;
    render_profile_backgrounds();
  }
};

// --- The character profile -----------------------------------------------------------------

TEST(Phobias, TheTableAndEmptyTextsOutsideIt) {
  struct Case {
    int psyche;
    const char* name;
    const char* description;
  };
  // Only psyche 1 to 10 names a phobia; 0, 11 and -1 give an empty name and text.
  const Case cases[] = {
      {0, "", ""},
      {1, "ACROPHOBIA", "fear of heights"},
      {5, "DEMOPHOBIA", "fear of people/crowds"},
      {10, "MUSOPHOBIA", "fear of mice and rodents"},
      {11, "", ""},
      {-1, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(phobia_name(c.psyche), c.name) << c.psyche;
    EXPECT_STREQ(phobia_description(c.psyche), c.description) << c.psyche;
  }
}

TEST(ProfileTexts, HeightAndWeightInBothUnits) {
  char text[64];
  height_text(text, sizeof text, 70);
  // 70 inches is 177.8 cm, shown cut to 177.
  EXPECT_STREQ(text, "70\" / 177 cm");
  height_text(text, sizeof text, INT32_MAX);  // a damaged save's
  // The cm value passes INT32_MAX, so it must not be worked out in a 32-bit int.
  EXPECT_STREQ(text, "2147483647\" / 5454608463 cm");
  weight_text(text, sizeof text, 180);
  // 180 lbs is shown as 81 kgs, with the fraction dropped.
  EXPECT_STREQ(text, "180 lbs/81 kgs");
}

TEST_F(ProfileScreens, AttributeBarsFillByTheValue) {
  const uint32_t orange = map_rgb(255, 187, 0);
  struct Case {
    int value, width;
  };
  // The bar is 40 pixels at the maximum of 18, so 9 fills 20 pixels and 0 fills none.
  for (const Case c : {Case{18, 40}, Case{9, 20}, Case{0, 0}}) {
    fill_rect(0, 0, 99, 29, colour_white());
    draw_attribute_bar(10, 10, c.value, 18);
    int filled = 0;
    // x 10 to 51 covers the 40 bar pixels with a margin on either side.
    for (int x = 10; x < 52; ++x) filled += get_pixel(x, 14) == orange;
    EXPECT_EQ(filled, c.width) << c.value;
    if (c.width) {
      // The last filled pixel is at 11 + width - 1, so the fill starts one pixel inside the given
      // x.
      EXPECT_EQ(get_pixel(11 + c.width - 1, 11), orange);
    }
  }
}

TEST_F(ProfileScreens, PsycheZeroLeavesThePhobiaFieldBlack) {
  const Rect field{166, 306, 353, 328};
  player_record.psyche = 0;
  attribute_profile(0);
  // Psyche 0 has no phobia, so every pixel of the field stays 0.
  for (uint32_t pixel : pixels_of(field)) ASSERT_EQ(pixel, 0u);
  player_record.psyche = 8;
  attribute_profile(0);
  int lit = 0;
  for (uint32_t pixel : pixels_of(field)) lit += pixel != 0;
  EXPECT_GT(lit, 20) << "the phobia's name and description";
  save_screenshot("profile_screen.bmp");
}

TEST_F(ProfileScreens, EachBuildClassFillsOnlyItsOwnCell) {
  const Rect box{165, 540, 324, 587};
  // Build n may change pixels only within x span n - 1 of these two arrays.
  const int cell_left[] = {181, 205, 237, 269, 293};
  const int cell_right[] = {196, 228, 260, 284, 316};
  const uint32_t blue = map_rgb(0, 0, 255);
  for (int build = 1; build <= 5; ++build) {
    SCOPED_TRACE(build);
    player_record.physique = build;
    attribute_profile(0);
    const std::vector<uint32_t> filled = pixels_of(box);
    // Redrawing framebox.jpg over the box gives the bare picture, so any pixel that differs is the
    // profile's fill.
    draw_picture("framebox.jpg", 165, 540, 0, 0, 0);
    const std::vector<uint32_t> bare = pixels_of(box);
    int changed = 0;
    for (size_t i = 0; i < bare.size(); ++i) {
      if (filled[i] == bare[i]) continue;
      const int x = box.x1 + static_cast<int>(i) % (box.x2 - box.x1 + 1);
      ++changed;
      EXPECT_EQ(filled[i], blue);
      EXPECT_GE(x, cell_left[build - 1]);
      EXPECT_LE(x, cell_right[build - 1]);
    }
    // More than 200 changed pixels guards against a fill that lands in the right cell but is
    // nearly empty.
    EXPECT_GT(changed, 200);
  }
}

TEST_F(ProfileScreens, TheCreationQuestionByKeys) {
  struct Case {
    SDLKey key;
    int accepted, selection;
  };
  for (const Case c : {Case{SDLK_n, 0, 0}, Case{SDLK_y, 1, 2}}) {
    // Both fields start at values that neither key gives, so each must be written: n sets 0 and 0,
    // while y sets accepted to 1 and keeps selection at 2.
    creation_state.profile_accepted = 5;
    creation_state.profile_prompt_selection = 2;
    harness::KeysWhenIdle keys{c.key};
    attribute_profile(1);
    EXPECT_EQ(creation_state.profile_accepted, c.accepted) << c.key;
    EXPECT_EQ(creation_state.profile_prompt_selection, c.selection) << c.key;
  }
  save_screenshot("profile_question.bmp");
}

TEST_F(ProfileScreens, AfterARewardTheProfileWaitsForAKey) {
  harness::KeysWhenIdle keys{SDLK_x};
  attribute_profile(2);
  // poll_key returning 0 means the x was taken by the profile's wait, not left queued.
  EXPECT_EQ(poll_key(), 0) << "the key was taken by the profile";
}

TEST_F(ProfileScreens, EachMenuEntryComesBackToTheMenuAndEscapeRestoresTheGame) {
  fill_rect(0, 0, screen_width - 1, screen_height - 1, colour_green());
  const std::vector<uint32_t> game_screen = whole_screen();
  // The log has no entries yet: its screen says so and is gone at once.
  harness::KeysWhenIdle keys{SDLK_w,      SDLK_ESCAPE, SDLK_a,      SDLK_ESCAPE, SDLK_m,
                             SDLK_ESCAPE, SDLK_s,      SDLK_ESCAPE, SDLK_l,      SDLK_ESCAPE};
  // The ten keys take the menu through its screens and out, with the empty log's screen gone at
  // once. The whole green screen must then come back unchanged.
  character_profile_loop();
  EXPECT_EQ(whole_screen(), game_screen);
}

TEST_F(ProfileScreens, TheMenuComesBackOverTheProfileAfterEachScreen) {
  attribute_profile(0);
  harness::KeysWhenIdle keys{SDLK_a, SDLK_ESCAPE, SDLK_ESCAPE};
  push_named_screen("before the menu");
  // 27 is ESC's code. 'a' opens a screen, the first ESC returns to the menu, and the second leaves
  // it.
  EXPECT_EQ(profiles_menu(), 27);
  const std::vector<uint32_t> after = whole_screen();
  // Restoring the snapshot pushed before the menu must change nothing, because the menu leaves the
  // profile as it found it.
  Palauta_Ruutu("before the menu");
  EXPECT_EQ(whole_screen(), after) << "ESC leaves the profile as it was under the menu";
}

// The skill used from the menu is the game's action: the menu ends at once
// and forgets the screen it kept.
TEST_F(ProfileScreens, UsingASkillFromTheMenuEndsIt) {
  harness::copy_game_file("ini_skills.txt");
  std::strcpy(player_record.skill_names[0], "Dodge");
  player_record.skill_values[0] = 30;
  attribute_profile(0);
  harness::KeysWhenIdle keys{SDLK_s, SDLK_RETURN};
  // Return on the selected skill ends the menu with 1 instead of 27.
  EXPECT_EQ(profiles_menu(), 1);
  // The menu's kept screen, named "profiles", must be dropped when the menu ends this way.
  for (const NamedSnapshot& kept : named_snapshots) EXPECT_STRNE(kept.name, "profiles");
}

// Closing the window leaves each screen as its ESC does.
TEST_F(ProfileScreens, ClosingTheWindowLeavesEachScreen) {
  struct Case {
    const char* name;
    void (*run)();
  };
  const Case cases[] = {
      {"reward profile", [] { attribute_profile(2); }},
      {"profiles menu", [] { EXPECT_EQ(profiles_menu(), 27); }},
      {"armour screen", [] { armour_screen(armour_mode_worn); }},
      {"map of known areas", [] { known_areas_map(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The close event is queued before each screen runs.
    harness::push_window_close();
    c.run();
    // Cleared so that the quit left by one close does not carry into the next case.
    quit_requested = 0;
  }
}

// --- The armour coverage screen --------------------------------------------------------------

class ArmourCoverage : public ProfileScreens {
 protected:
  // The figure's pictures are drawn at 570, 90, and fills must stay inside this box.
  static constexpr Rect figure_box{570, 90, 767, 399};
  void draw_figure_screen() {
    show_screen_template(template_armour);
    draw_picture("armour_black.png", 570, 90, 0, 0, 0);
    draw_picture("armour.png", 570, 90, 0, 0, 0);
    // The outline colour is read from the drawn armour.png, so it matches the picture.
    figure_outline_colour = get_pixel(668, 91);
  }
  // The three masks together cover body parts 0–16 (0xFF, 0xFF, 0x01 sets all of them), and 0x02
  // in Prot2 is the thorax.
  int garment(int row, uint8_t prot1, uint8_t prot2, uint8_t prot3, int blunt) {
    const int id = thing(row, category_clothing, "tunic");
    // Unique ids start at kUniqueIdBase, so the record sits at id - kUniqueIdBase.
    ObjectRecord& r = unique_object_table[id - kUniqueIdBase];
    r.Prot1 = prot1;
    r.Prot2 = prot2;
    r.Prot3 = prot3;
    r.blunt = static_cast<uint8_t>(blunt);
    return id;
  }
  void wear(int id) {
    unique_object_table[id - kUniqueIdBase].state_flags |= kMarkWorn;
    carry(id);
  }
};

TEST(CoverageColours, PaletteEntriesByValue) {
  // 0 paints nothing (-1), 4 and 5 share 32, and 8 and above all give 2.
  const int expected[] = {-1, 45, 59, 56, 32, 32, 196, 10, 2, 2, 2, 2, 2};
  for (int v = 0; v <= 12; ++v) EXPECT_EQ(coverage_palette_index(v), expected[v]) << v;
}

TEST_F(ArmourCoverage, BodyPointsAndTheirMirrors) {
  body_point(4, 1);
  EXPECT_EQ(text_cursor_x(), 732);
  EXPECT_EQ(text_cursor_y(), 160);
  // Only mirror 1 picks the other side. 605 and 732 sit symmetric about x 668.5, the middle of the
  // 570–767 figure box.
  for (int mirror : {0, 2, -1}) {
    body_point(4, mirror);
    EXPECT_EQ(text_cursor_x(), 605) << mirror;
  }
}

TEST_F(ArmourCoverage, AThoraxGarmentPaintsTheThoraxInBlunt) {
  wear(garment(3, 0, 0x02, 0, 3));  // thorax
  draw_figure_screen();
  paint_armour_coverage(0, kAspectBlunt);
  // Blunt 3 maps to palette 56; (668, 180) lies on the thorax and (668, 235) on the abdomen.
  EXPECT_EQ(get_pixel(668, 180), palette_colour(56));
  EXPECT_NE(get_pixel(668, 235), palette_colour(56)) << "the abdomen is bare";
  save_screenshot("armour_blunt.bmp");
}

TEST_F(ArmourCoverage, NothingWornOrCoveredPaintsNothing) {
  draw_figure_screen();
  const std::vector<uint32_t> bare = pixels_of(figure_box);
  paint_armour_coverage(0, kAspectAverage);
  EXPECT_EQ(pixels_of(figure_box), bare) << "nothing worn";
  load_object(garment(4, 0, 0, 0, 5));
  // Mode 1 paints the loaded item instead of what is worn, and with no part bits it paints
  // nothing.
  paint_armour_coverage(1, kAspectBlunt);
  EXPECT_EQ(pixels_of(figure_box), bare) << "the selected item covers nothing";
}

TEST_F(ArmourCoverage, TheAveragePaintsEveryCoveredPart) {
  wear(garment(5, 0xFF, 0xFF, 0x01, 0));  // parts 0..16, no protection values at all
  draw_figure_screen();
  const uint32_t skin = get_pixel(668, 180);
  paint_armour_coverage(0, kAspectAverage);
  for (int part = 0; part < 17; ++part)
    for (int mirror : {0, 1}) {
      body_point(part, mirror);
      // Every covered part gets 45 on both sides, even though all its protection values are 0.
      EXPECT_EQ(get_pixel(text_cursor_x(), text_cursor_y()), palette_colour(45)) << part << " " << mirror;
    }
  // Shows that 45 is paint and not the picture's own colour at that point.
  EXPECT_NE(skin, palette_colour(45));
  save_screenshot("armour_average.bmp");
}

// Each part's fill stays in its own region of the real figure: no other part's
// point changes and nothing outside the figure does.
TEST_F(ArmourCoverage, EachFillStaysInsideItsOwnRegion) {
  draw_figure_screen();
  const std::vector<uint32_t> bare = whole_screen();
  const uint32_t paint = map_rgb(1, 2, 3);
  auto point_pixel = [](int part, int mirror) {
    body_point(part, mirror);
    return get_pixel(text_cursor_x(), text_cursor_y());
  };
  for (int part = 0; part < 17; ++part)
    for (int side : {0, 1}) {
      SCOPED_TRACE(part * 10 + side);
      set_draw_colour(paint);
      fill_body_part(part, side);
      EXPECT_EQ(point_pixel(part, side), paint);
      for (int other = 0; other < 17; ++other)
        for (int other_side : {0, 1}) {
          if (other == part) continue;
          EXPECT_NE(point_pixel(other, other_side), paint) << "leaked into " << other << " side " << other_side;
        }
      const std::vector<uint32_t> now = whole_screen();
      for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) {
          const bool inside = x >= figure_box.x1 && x <= figure_box.x2 && y >= figure_box.y1 && y <= figure_box.y2;
          if (!inside) {
            ASSERT_EQ(now[y * screen_width + x], bare[y * screen_width + x]) << x << "," << y;
          }
        }
      // The figure is redrawn so each fill starts from the bare picture.
      draw_figure_screen();
    }
}

// The screen stays as last drawn when left, so it can be looked at: a fur
// tunic, a leather cap, mittens and boots, in BLUNT and in the average.
TEST_F(ArmourCoverage, TheScreenRunsByKeysToEscape) {
  struct Piece {
    uint8_t prot1, prot2, prot3;
    int blunt, edge, warmth;
  };
  const Piece outfit[] = {
      {0x70, 0x0E, 0x00, 3, 2, 6},  // shoulders, arms, thorax, abdomen, hip
      {0x01, 0x00, 0x00, 6, 4, 3},  // skull
      {0x80, 0x01, 0x00, 1, 1, 8},  // hands, forearms... and more warmth
      {0x00, 0x00, 0x01, 8, 5, 5},  // feet
  };
  int row = 3;
  for (const Piece& p : outfit) {
    const int id = garment(row++, p.prot1, p.prot2, p.prot3, p.blunt);
    unique_object_table[id - kUniqueIdBase].edge = static_cast<uint8_t>(p.edge);
    unique_object_table[id - kUniqueIdBase].warmth = static_cast<uint8_t>(p.warmth);
    wear(id);
  }
  {
    // The last aspect key before ESC, b, leaves the blunt drawing on screen.
    harness::KeysWhenIdle keys{SDLK_p, SDLK_w, SDLK_b, SDLK_ESCAPE};
    armour_screen(armour_mode_worn);
  }
  EXPECT_EQ(get_pixel(668, 180), palette_colour(56)) << "the tunic's blunt 3 over the thorax";
  save_screenshot("armour_screen_blunt.bmp");
  {
    harness::KeysWhenIdle keys{SDLK_ESCAPE};
    armour_screen(armour_mode_worn);
  }
  // Opened again with only ESC, the screen shows the average: (3 + 2 + 6) / 6 = 1, which is
  // palette 45.
  EXPECT_EQ(get_pixel(668, 180), palette_colour(45)) << "the tunic's average (3 + 2 + 6) / 6";
  save_screenshot("armour_screen_average.bmp");
  // The seven legend squares, one per distinct coverage colour, are 9 by 9 pixels at x 663, spaced
  // 15 pixels apart from y 403.
  const int legend[] = {45, 59, 56, 32, 196, 10, 2};
  for (int i = 0; i < 7; ++i)
    for (uint32_t pixel : pixels_of({663, 403 + 15 * i, 671, 411 + 15 * i}))
      ASSERT_EQ(pixel, palette_colour(legend[i])) << "no label runs over legend square " << i;
}

// --- The map of known areas -----------------------------------------------------------------

class KnownAreas : public ProfileScreens {
 protected:
  void SetUp() override {
    // Each test starts with nothing remembered, no region cultures, no markers, the player at 100,
    // 100 and a black screen.
    ProfileScreens::SetUp();
    // Seven bytes copy "BIGMAP" together with its terminator.
    std::memcpy(player_record.map_name, "BIGMAP", 7);
    std::memset(world_layers.world_memory, terrain_unexplored, LAYER_CELLS);
    std::memset(culture_map, CULTURE_NONE, sizeof culture_map);
    clear_marker_table();
    at(100, 100);
    fill_rect(0, 0, screen_width - 1, screen_height - 1, 0);
  }
  static void at(int x, int y) {
    player_x = x;
    player_y = y;
    open_known_areas_view();
  }
  static void remember(int x, int y, int terrain) {
    world_layers.world_memory[layer_index(x, y)] = static_cast<uint8_t>(terrain);
  }
  // One pixel per world cell, with the window's origin cell drawn at pixel 40, 50.
  static int screen_x(int x) { return 40 + x - known_areas_view.origin_x; }
  static int screen_y(int y) { return 50 + y - known_areas_view.origin_y; }
  // A colour at alpha 200 over a background, as the markers are laid.
  static uint32_t laid_over(uint32_t background, uint32_t colour) {
    // Rows 590–599 are scratch space. The blend is read back from the screen, so the expected
    // value comes from the same alpha drawing the markers use.
    fill_rect(0, 590, 9, 599, background);
    fill_rect_alpha(0, 590, 5, 5, colour, 200);
    return get_pixel(2, 592);
  }
};

TEST_F(KnownAreas, TheWindowStartsNearThePlayerAndPansWithinTheWorld) {
  // Each origin is one 128-cell block below the player's block: 300 lies in block 2 and gives 128,
  // and 2047 lies in block 15 and gives 1792. 100 would give -128 and is held at 0.
  struct Case {
    int world, origin;
  };
  for (const Case c : {Case{100, 0}, Case{300, 128}, Case{3000, 2816}, Case{2047, 1792}})
    EXPECT_EQ(known_areas_origin(c.world), c.origin) << c.world;
  at(3000, 100);
  // At 2816 a pan right is refused, since 2816 + 400 passes 3071; a pan left moves one block of
  // 128.
  known_areas_key(key_right);
  EXPECT_EQ(known_areas_view.origin_x, 2816) << "2816 + 400 > 3071";
  known_areas_key(key_left);
  EXPECT_EQ(known_areas_view.origin_x, 2688);
  known_areas_key(key_up);
  known_areas_key(key_left);
  at(100, 100);
  // Pans past the top and left edges are held at 0.
  known_areas_key(key_up);
  known_areas_key(key_left);
  EXPECT_EQ(known_areas_view.origin_x, 0);
  EXPECT_EQ(known_areas_view.origin_y, 0);
  at(100, 1536 + 128);  // origin 1536: 1936 fits, 2064 does not
  // 1536 + 400 = 1936 allows the step down to 1664, and 1664 + 400 = 2064 refuses the next one.
  known_areas_key(key_down);
  EXPECT_EQ(known_areas_view.origin_y, 1664);
  known_areas_key(key_down);
  EXPECT_EQ(known_areas_view.origin_y, 1664);
  // ESC returns 0 to end the screen.
  EXPECT_EQ(known_areas_key(key_escape), 0);
}

TEST_F(KnownAreas, AMarkerStartingLeftOfOrAboveTheWindowIsNotDrawn) {
  const uint32_t red = map_rgb(168, 0, 0);
  fill_rect(0, 0, 100, 100, colour_white());
  const std::vector<uint32_t> before = pixels_of({0, 0, 100, 100});
  // A square starts 4 pixels before its cell. Cell 2 is at x 42, so the square starts at 38, left
  // of the window's 40, and is skipped whole rather than clipped.
  marker_square(2, 20, red, 8);  // starts at x 38
  marker_square(20, 3, red, 8);  // starts at y 49
  EXPECT_EQ(pixels_of({0, 0, 100, 100}), before);
  marker_square(4, 20, red, 8);  // starts at x 40
  // Cell 4 starts exactly at x 40 and is drawn; its top left is at 40, 66, which is cell 20 at y
  // 70 less 4.
  EXPECT_EQ(get_pixel(40, 50 + 20 - 4), 0u) << "the outline's corner";
}

TEST_F(KnownAreas, CellsByMemoryAndRegions) {
  const uint32_t grey = map_rgb(87, 87, 87);
  culture_map[0][0] = culture_kaumolainen;
  culture_map[0][1] = CULTURE_NONE;
  draw_known_areas();
  EXPECT_EQ(get_pixel(screen_x(10), screen_y(10)), grey) << "never seen";
  // 'C' turns the region colours on. Regions are 32 cells a side, so cell 40 falls in
  // culture_map[0][1].
  known_areas_key('C');
  draw_known_areas();
  EXPECT_EQ(get_pixel(screen_x(10), screen_y(10)), culture_colour(culture_kaumolainen));
  EXPECT_EQ(get_pixel(screen_x(40), screen_y(10)), grey) << "culture 10 has no colour";
}

TEST_F(KnownAreas, PlacesTakeTheirMarkerColours) {
  const uint32_t grey = map_rgb(87, 87, 87);
  const uint32_t yellow = map_rgb(252, 252, 84);
  culture_map[3][3] = culture_rozadev;  // cells 96..127
  remember(100, 100, terrain_cave);
  remember(110, 100, terrain_village);
  const int row = marker_index(110, 100);
  marker_table[row].world_x = 110;
  marker_table[row].world_y = 100;
  marker_table[row].state = settlement_abandoned;
  remember(20, 150, terrain_cave);  // a cave elsewhere keeps its grey
  // Moved away so its marker does not cover the tested cells; the origin is then forced back to 0.
  at(300, 300);                     // the player off the window's corner
  known_areas_view.origin_x = known_areas_view.origin_y = 0;
  draw_known_areas();
  // The remembered cell itself shows under the square's middle; one pixel
  // aside the dark grey of unseen cells is under it.
  EXPECT_EQ(get_pixel(screen_x(101), screen_y(101)), laid_over(grey, culture_colour(culture_rozadev)));
  // The cave in the rozadev region takes that region's colour and the abandoned village is yellow.
  // The cave at 20, 150 lies in an uncoloured region and stays grey.
  EXPECT_EQ(get_pixel(screen_x(111), screen_y(101)), laid_over(grey, yellow));
  EXPECT_EQ(get_pixel(screen_x(21), screen_y(151)), laid_over(grey, grey));
}

TEST_F(KnownAreas, HiddenMarkersStillShowThePlayer) {
  const uint32_t grey = map_rgb(87, 87, 87);
  remember(60, 60, terrain_cave);
  at(100, 100);
  // 'M' hides the place markers, but the player's red square is still drawn.
  known_areas_key('M');
  draw_known_areas();
  EXPECT_EQ(get_pixel(screen_x(61), screen_y(61)), grey) << "no cave marker";
  EXPECT_EQ(get_pixel(screen_x(101), screen_y(101)), laid_over(grey, map_rgb(168, 0, 0)));
}

TEST_F(KnownAreas, TheOverviewMarksTheWindowAtFourPixelsPer128Cells) {
  // The first code with a nonzero preview colour, so the black box outline stands out against the
  // terrain.
  int code = 0;
  while (terrain_preview_colour(code, 0) == 0) ++code;
  std::memset(world_layers.world_terrain, code, LAYER_CELLS);
  draw_world_overview(256, 128);
  // One overview pixel is 32 cells, counted from x 192 and y 500, so origin 256, 128 puts the box
  // corner at 200, 504.
  EXPECT_EQ(get_pixel(200, 504), 0u);
  EXPECT_EQ(get_pixel(216, 520), 0u);
  EXPECT_EQ(get_pixel(199, 504), terrain_preview_colour(code, 0));
  EXPECT_EQ(get_pixel(217, 520), terrain_preview_colour(code, 0));
  EXPECT_EQ(get_pixel(191, 499), 0u) << "the outline";
  draw_world_overview(2816, 1664);
  // The overview is 96 by 64 pixels; near the world's far corner the box is cut at 287, 563.
  EXPECT_EQ(get_pixel(192 + 95, 500 + 63), 0u) << "the box stops at the overview's edge";
}

// The screen copies what the player remembers of the world map on entry.
TEST_F(KnownAreas, TheScreenRunsByKeysToEscape) {
  std::memset(world_layers.memory_layer, terrain_unexplored, LAYER_CELLS);
  std::memset(world_layers.world_terrain, terrain_coniferous_forest, LAYER_CELLS);
  for (int y = 40; y < 260; ++y)
    for (int x = 30; x < 330; ++x) {
      const int dx = x - 180, dy = y - 150;
      const bool lake = (dx - 30) * (dx - 30) + 3 * dy * dy < 2500;
      const int code = lake ? terrain_water_247 : (x + y) % 7 == 0 ? terrain_open_mire : terrain_coniferous_forest;
      world_layers.memory_layer[layer_index(x, y)] = static_cast<uint8_t>(code);
    }
  world_layers.memory_layer[layer_index(110, 110)] = terrain_village;
  world_layers.memory_layer[layer_index(250, 200)] = terrain_cave;
  for (int x : {60, 61, 62}) world_layers.memory_layer[layer_index(x, 220)] = terrain_settlement;
  const int own = marker_index(140, 190);
  marker_table[own].world_x = 140;
  marker_table[own].world_y = 190;
  marker_table[own].site_flags = site_shelter;
  marker_table[own].trap_flags = marker_trap;
  culture_map[3][3] = culture_rozadev;
  culture_map[5][7] = culture_kaumolainen;
  at(160, 170);
  // 'c' shows the regions, and right then left returns the origin to 0, where at(160, 170) put it.
  harness::KeysWhenIdle keys{SDLK_c, SDLK_RIGHT, SDLK_LEFT, SDLK_ESCAPE};
  known_areas_map();
  EXPECT_EQ(known_areas_view.regions_shown, 1);
  EXPECT_EQ(known_areas_view.origin_x, 0);
  save_screenshot("known_areas_map.bmp");
}

}  // namespace
