// One thing of every kind of the map table on a fixture map, each drawn with
// its own picture; markers on the world map; and what the things leave in the layers.
#include <cstdio>

#include "core/objects.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "support/builders.h"
#include "view_fixture.h"
#include "world/map_objects.h"
#include "world/markers.h"

namespace {

// Drawn pixels of a sheet part that differ in the view, the part's top left
// in the view at (tx, ty); the fewest over the small shifts of a jittered sprite.
int part_mismatches(SDL_Surface* sheet, int sx, int sy, int w, int h, int tx, int ty, bool jitter) {
  int best = 1 << 30;
  for (int jy = jitter ? -2 : 0; jy <= (jitter ? 1 : 0); ++jy)
    for (int jx = jitter ? -2 : 0; jx <= (jitter ? 1 : 0); ++jx) {
      int bad = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          uint32_t want = rgb(sheet, sx + x, sy + y);
          if (want == 0xFF00FFu) continue;
          int vx = tx + jx + x, vy = ty + jy + y;
          if (vx < 0 || vy < 0 || vx >= 450 || vy >= 460) continue;
          bad += rgb(map_view_surface, vx, vy) != want;
        }
      best = std::min(best, bad);
    }
  return best;
}

int drawn_pixels(SDL_Surface* sheet, int sx, int sy, int w, int h) {
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += rgb(sheet, sx + x, sy + y) != 0xFF00FFu;
  return n;
}

// Whether a middle-part sprite of a sheet stands on view cell (c, r), in one of the columns.
bool middle_sprite_on(SDL_Surface* sheet, int sheet_row, int column, int c, int r, bool jitter, int tolerance = 0) {
  const int sx = 55 * column - 36, sy = 61 * sheet_row - 40;
  return part_mismatches(sheet, sx, sy, 18, 20, 18 * (c - 1), 20 * (r - 1), jitter) <=
         tolerance * drawn_pixels(sheet, sx, sy, 18, 20) / 100;
}

bool whole_sprite_on(SDL_Surface* sheet, int sheet_row, int column, int c, int r, int tolerance = 0) {
  const int sx = 55 * column - 54, sy = 61 * sheet_row - 60;
  return part_mismatches(sheet, sx, sy, 54, 60, 18 * c - 36, 20 * r - 40, false) <=
         tolerance * drawn_pixels(sheet, sx, sy, 54, 60) / 100;
}

class MapObjects : public ViewRender {
 protected:
  int next_row_ = 0;
  CrdataEntry& add(int x, int y, int type, int data, int count = 1) {
    return crdata[harness::place_entry(next_row_++, type, x, y, data, count)];
  }
  int unique(int row, int symbol, int category = 1) {
    ObjectRecord r{};
    r.SYMBOL = static_cast<uint8_t>(symbol);
    r.TYPE = static_cast<uint8_t>(category);
    std::snprintf(r.ocdescr, sizeof r.ocdescr, "thing %d", row);
    unique_object_table[row] = r;
    return kUniqueIdBase + row;
  }
};

TEST_F(MapObjects, EveryKindDrawsItsPicture) {
  // Things on open ground north of the player, two cells apart.
  add(PX - 10, PY - 8, 1, unique(1, 124));    // an item: broad axe glyph
  add(PX - 8, PY - 8, 6, unique(2, 148));     // bread
  add(PX - 6, PY - 8, 7, unique(3, 121), 5);  // fish: one copy only
  harness::creature(3, 3).sprite_tile = 1035, creature_table[3].facing = 2;
  add(PX - 4, PY - 8, 4, 1003);  // a wolf
  harness::creature(4, 10).sprite_tile = 1051;
  add(PX + 2, PY - 8, 52, 1004);              // an elk's carcass
  add(PX + 6, PY - 8, 8, 0, 100);             // a fire
  add(PX + 8, PY - 8, 27, 396);               // a small trap, not yet set
  add(PX + 10, PY - 8, 28, unique(4, 35));    // a net
  add(PX - 10, PY - 4, 94, 0);                // an ice hole
  add(PX - 8, PY - 4, 98, 0);                 // burnt ground
  add(PX - 6, PY - 4, 99, 0);                 // blood
  add(PX - 4, PY - 4, 9, unique(5, 42, 11));  // a plant patch, growing
  add(PX - 2, PY - 4, 27, 392);               // a big deadfall, set
  // No templates are generated here: the kind's picture is set on its row by hand.
  creature_templates[605].sprite_tile = 1049;
  creature_templates[605].Paino = 200.0f;
  add(PX + 4, PY - 4, entry_group, 605);         // a world event: a bear
  add(PX + 8, PY - 4, entry_building_site, 13);  // a building site of a spruce
  update_view();

  EXPECT_TRUE(middle_sprite_on(bigsprite_sheet, 124, 1, col(PX - 10), row(PY - 8), false, 25));
  EXPECT_TRUE(middle_sprite_on(bigsprite_sheet, 148, 1, col(PX - 8), row(PY - 8), false, 25));
  EXPECT_TRUE(middle_sprite_on(bigsprite_sheet, 121, 1, col(PX - 6), row(PY - 6 - 2), false, 0));
  EXPECT_TRUE(middle_sprite_on(bigavatar_sheet, 35, 1, col(PX - 4), row(PY - 8), true, 20)) << "the wolf";
  EXPECT_TRUE(whole_sprite_on(bigavatar_sheet, 51, 2, col(PX + 2), row(PY - 8), 5)) << "the elk lies dead";
  EXPECT_TRUE(middle_sprite_on(bigsprite_sheet, 6, 1, col(PX + 6), row(PY - 8), false) ||
              middle_sprite_on(bigsprite_sheet, 6, 2, col(PX + 6), row(PY - 8), false))
      << "the fire flickers between columns 1 and 2";
  EXPECT_TRUE(middle_sprite_on(bigsprite_sheet, 23, 2, col(PX + 8), row(PY - 8), false)) << "a trap not set: column 2";
  EXPECT_TRUE(middle_sprite_on(bigsprite_sheet, 35, 1, col(PX + 10), row(PY - 8), false));
  EXPECT_TRUE(middle_sprite_on(bigsprite_sheet, 51, 1, col(PX - 10), row(PY - 4), false));
  EXPECT_TRUE(middle_sprite_on(bigsprite_sheet, 24, 1, col(PX - 8), row(PY - 4), false));
  EXPECT_TRUE(middle_sprite_on(bigsprite_sheet, 25, 1, col(PX - 6), row(PY - 4), false));
  EXPECT_TRUE(middle_sprite_on(bigsprite_sheet, 42, 2, col(PX - 4), row(PY - 4), false)) << "a growing patch: column 2";
  EXPECT_TRUE(whole_sprite_on(bigsprite_sheet, 64, 1, col(PX - 2), row(PY - 4), 10)) << "a deadfall is a whole cell";
  EXPECT_TRUE(whole_sprite_on(bigavatar_sheet, 49, 1, col(PX + 4), row(PY - 4), 5)) << "the bear of the event";
  EXPECT_FALSE(whole_sprite_on(tile_sheet, 13, 1, col(PX + 8), row(PY - 4), 5)) << "a site is drawn lightened";
  EXPECT_GT(drawn_pixels(map_view_surface, 18 * (col(PX + 8) - 1), 20 * (row(PY - 4) - 1), 18, 20), 0);

  // What the things leave in the layers.
  EXPECT_EQ(visibility_at(PX - 10, PY - 8), '!');
  EXPECT_EQ(visibility_at(PX - 4, PY - 8), '&');
  EXPECT_EQ(visibility_at(PX + 2, PY - 8), '&');
  EXPECT_EQ(mark_cell_at(PX - 10, PY - 8), 1);
  EXPECT_EQ(mark_cell_at(PX + 8, PY - 4), 0) << "a building site leaves no mark";
  EXPECT_EQ(world_layers.view_scratch[idx(PX + 6, PY - 8)] & 2, 2) << "a fire on open ground";
}

TEST_F(MapObjects, AThingAfterACreatureOnItsCellIsNotDrawn) {
  creature_table[3].sprite_tile = 1035;
  creature_table[3].state = state_asleep;  // asleep: not jittered
  add(PX, PY - 6, entry_item, unique(1, 124));
  add(PX, PY - 6, entry_creature, 1003);
  add(PX, PY - 6, entry_item, unique(2, 148));
  update_view();
  EXPECT_EQ(visibility_at(PX, PY - 6), '&');
  EXPECT_TRUE(middle_sprite_on(bigsprite_sheet, 26, 1, col(PX), row(PY - 6), false)) << "the asleep marker";
  EXPECT_FALSE(middle_sprite_on(bigsprite_sheet, 148, 1, col(PX), row(PY - 6), false, 30));
}

TEST_F(MapObjects, AFireOnAFireplaceLeavesTheStandingPassAlone) {
  put(PX, PY - 5, 4);
  add(PX, PY - 5, entry_fire, 0, 100);
  add(PX + 3, PY - 5, entry_fire, 0, 100);
  update_view();
  EXPECT_EQ(world_layers.view_scratch[idx(PX, PY - 5)] & 2, 0);
  EXPECT_EQ(world_layers.view_scratch[idx(PX + 3, PY - 5)] & 2, 2);
}

TEST_F(MapObjects, WorldMarkersShowNearThePlayer) {
  set_map_name("BIGMAP");
  player_x = 1000, player_y = 700;
  clear_marker_table();
  marker_table[0].world_x = 1003, marker_table[0].world_y = 697, marker_table[0].trap_flags = marker_net;
  marker_table[1].world_x = 998, marker_table[1].world_y = 696, marker_table[1].site_flags = site_shelter;
  update_view();
  EXPECT_TRUE(middle_sprite_on(bigsprite_sheet, 35, 1, col(1003), row(697), false));
  EXPECT_TRUE(whole_sprite_on(tile_sheet, 22, 1, col(998), row(696), 0));
  for (int i = 0; i < 451; ++i) {
    marker_table[i].world_x = static_cast<uint16_t>(995 + i % 10);
    marker_table[i].world_y = static_cast<uint16_t>(695 + i / 100);
  }
  add(1002, 697, entry_blood, 0);
  update_view();
  EXPECT_FALSE(middle_sprite_on(bigsprite_sheet, 25, 1, col(1002), row(697), false)) << "an overflow draws no things";
  clear_marker_table();
}

}  // namespace

#include "world/map_object_looks.h"

namespace {

TEST_F(MapObjects, TracksFadeWithAgeAndDistance) {
  creature_templates[611].sprite_tile = 1035;
  player_record.total_minutes = 1000;
  struct Case {
    int dx, minutes_ago, alpha;
    bool drawn;
  } cases[] = {{4, 100, 165, true}, {2, 100, 205, true}, {3, 600, 64, true}, {5, 1000, 32, true}, {6, 0, 0, false}};
  for (const Case& c : cases) {
    CrdataEntry& e = add(PX + c.dx, PY - 1, entry_track, 611, 9);
    e.Activity_Tick = 1000 - c.minutes_ago;
    tile_alpha = 255;
    int copies = 9;
    ThingLook look = look_of_entry(e, copies);
    EXPECT_EQ(look.sprite != 0, c.drawn) << c.dx;
    if (c.drawn) {
      EXPECT_EQ(tile_alpha, c.alpha) << c.dx << " " << c.minutes_ago;
      EXPECT_EQ(copies, 3);
    }
  }
  tile_alpha = 255;
}

TEST_F(MapObjects, LightEventFiguresShowOnlyWhenSeeingThrough) {
  creature_templates[604].sprite_tile = 1053;
  creature_templates[604].Paino = 3.0f;
  CrdataEntry& e = add(PX + 2, PY - 2, entry_group, 604);
  const int row = static_cast<int>(&e - crdata);
  EXPECT_EQ(event_figure_visible(e.x, e.y, row), 0);
  see_through_mode = 1;
  EXPECT_EQ(event_figure_visible(e.x, e.y, row), 1);
  see_through_mode = 0;
  creature_templates[604].Paino = 50.0f;
  EXPECT_EQ(event_figure_visible(e.x, e.y, row), 1);
  put(e.x, e.y, 15);
  EXPECT_EQ(event_figure_visible(e.x, e.y, row), 0) << "hidden in a forest";
}

}  // namespace
