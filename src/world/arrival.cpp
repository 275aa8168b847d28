// The arrival description of a world cell and its landscape picture.
#include "world/arrival.h"

#include <cstdio>
#include <cstring>

#include "core/game_loop.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "screen/draw.h"
#include "screen/messages.h"
#include "screen/sprites.h"
#include "screen/window.h"
#include "screen/words.h"
#include "world/layers.h"
#include "world/map_files.h"
#include "world/markers.h"
#include "world/terrain.h"

// arrival_text sets this back to 0 before it composes each arrival; nothing here sets it to 1.
int show_arrival_picture = 0;
// Read by describe_ahead as world coordinates: only the terrain of this cell and of the cell ahead
// decide whether the arrival text turns towards the land ahead.
int32_t previous_x = 0;
int32_t previous_y = 0;

namespace {

// The arrival as the describe steps build it up. Once complete is set, describe_place and
// describe_ahead are skipped, so an earlier, more specific text is not overwritten.
struct Arrival {
  char description[512];
  char stem[64];
  bool complete;
  bool picture;
  bool on_side;
};

// Descriptions of the place itself, for a description not yet complete.
struct PlaceText {
  int code;
  const char* text;  // nullptr: none
  bool complete;
  bool picture;
  bool clears_stem;
};
// Every entry whose code matches the cell applies in order. Texts ending in a space are fragments
// that compose_arrival finishes with an ending. Code 250 only empties the stem, so nothing is
// printed unless a later step gives a stem. Code 251 only marks the arrival complete, which skips
// describe_ahead.
constexpr PlaceText PLACE_TEXTS[] = {
    {60, "The mountainside here reveals an entrance to cave.", true, true, false},
    {94, "Here, by the mountains, where the bones of the earth rise high towards the sky ", false, true, false},
    {235, "Branches bend and curve above your head here in the majestic temple of the ageless forest as ", false, true,
     false},
    {238, "Branches bend and curve above your head here in the majestic temple of the ageless forest as ", false, true,
     false},
    {246, "The lake here is resting under a thick ice cover ", false, false, false},
    {250, nullptr, false, false, true},
    {251, nullptr, true, false, false},
};

// Indexed by the arrival mode. Mode 2 (a site entered) adds nothing, so a fragment stays as it is.
const char* const ENDINGS[] = {"you take a closer look at this area.", "you encounter something.", ""};

// A stem of "ground" has no picture and becomes empty. The copy is bounded to 64, the size of
// every stem buffer it is given here.
void set_stem(char* out, const char* stem) { copy_text(out, 64, std::strcmp(stem, "ground") == 0 ? "" : stem); }

// Overwrites both flags as well as the text, so it can also clear a picture an earlier step asked
// for, as the camp text does.
void describe(Arrival& a, const char* text, bool complete, bool picture) {
  copy_text(a.description, sizeof a.description, text);
  a.complete = complete;
  a.picture = picture;
}

// The tests run in order and later ones win. A player settlement on a village cell shows the
// settlement text. terrain_settlement then empties the text and the stem, so a complete
// player-settlement text on such a cell is not printed.
void describe_settlements(Arrival& a, int c, int x, int y) {
  if (c == terrain_village || c == terrain_fortified_village || c == terrain_settlement_211) {
    char text[512];
    std::snprintf(text, sizeof text,
                  "You shake the needles from your shoulders and come forward among the people. You are "
                  "entering %s village...",
                  with_article(culture_adjective(culture_of_world_cell(x, y))));
    describe(a, text, true, true);
  }
  if (is_player_settlement_cell(x, y)) {
    describe(a, "You have come at your settlement and enter the familiar and cosy courtyard.", true, true);
  }
  if (c == terrain_settlement) {
    a.description[0] = 0;
    a.stem[0] = 0;
  }
  if (c == terrain_camp) describe(a, "You enter into a camp with few quickly built settlements.", true, false);
}

// Flags are only ever set here, never cleared. An entry without text leaves any earlier
// description in place.
void describe_place(Arrival& a, int c) {
  for (const PlaceText& p : PLACE_TEXTS) {
    if (p.code != c) continue;
    if (p.text != nullptr) copy_text(a.description, sizeof a.description, p.text);
    if (p.complete) a.complete = true;
    if (p.picture) a.picture = true;
    if (p.clears_stem) a.stem[0] = 0;
  }
}

// Later tests overwrite earlier ones: a cell both water and flowing gets the river text, and
// mountain or rapids win over both. An empty result means the land ahead adds nothing.
const char* text_ahead(int c2) {
  const char* text = "";
  if (terrain_has_flag(c2, T_WATER)) {
    text = "By this lake, where the surface of the water reflects images of both you and the skies above, ";
  }
  if (terrain_has_flag(c2, T_FLOWING)) text = "You hear the river flowing peacefully ahead as ";
  if (c2 == terrain_mountain) {
    text = "By the mountains ahead ";
  } else if (c2 == terrain_rapids) {
    text = "The sound of the surging rapids ahead fills your ears as ";
  }
  return text;
}

// The land ahead may say more than the cell itself.
void describe_ahead(Arrival& a, int x, int y) {
  int ax = x + dir_dx(facing);
  int ay = y + dir_dy(facing);
  int c2 = world_terrain_at(ax, ay);
  int cp = world_terrain_at(previous_x, previous_y);
  char stem[64];
  set_stem(stem, landscape_stem(ax, ay));
  const char* text = text_ahead(c2);
  // Both a picture stem for the cell ahead and a text for it are needed; otherwise the arrival
  // keeps what the cell itself gave.
  if (stem[0] == 0 || text[0] == 0) return;
  copy_text(a.stem, sizeof a.stem, stem);
  copy_text(a.description, sizeof a.description, text);
  a.picture = true;
  // on_side stays unset only when both the cell ahead and the cell left behind are water.
  if (!(terrain_has_flag(c2, T_WATER) && terrain_has_flag(cp, T_WATER))) a.on_side = true;
}

// The 400x300 picture sits inside the box with a 5-pixel margin. picture_outline is forced to 1
// for this one draw and then restored, so later draws keep their setting.
void show_landscape_picture(const char* stem) {
  draw_bevel_box(35, 100, 445, 410, bevel_set_first);
  char name[96];
  std::snprintf(name, sizeof name, "%s_400x300.jpg", stem);
  int outline = picture_outline;
  picture_outline = 1;
  draw_picture(name, 40, 105, 0, 0, 1);
  picture_outline = outline;
  flip_screen();
}

}  // namespace

// out is zeroed first, so a return of 0 leaves empty text and stem. on_side is written before the
// stem check and is reported even when nothing is printed.
int compose_arrival(int mode, ArrivalDescription* out) {
  *out = ArrivalDescription{};
  int x = player_x;
  int y = player_y;
  int c = world_terrain_at(x, y);
  Arrival a{};
  set_stem(a.stem, landscape_stem(x, y));
  describe_settlements(a, c, x, y);
  if (!a.complete) describe_place(a, c);
  if (!a.complete) describe_ahead(a, x, y);
  out->on_side = a.on_side ? 1 : 0;
  // Without a stem there is no arrival to print, not even the plain terrain sentence.
  if (a.stem[0] == 0) return 0;
  // Fallback for a cell with a picture but no text. With mode 1 it reads "There is <terrain name>
  // here and you encounter something.".
  if (a.description[0] == 0) {
    std::snprintf(a.description, sizeof a.description, "There is %s here and ", lower_copy(terrain_name(c)));
    a.picture = true;
  }
  // A mode outside 0-2 leaves the sentence without an ending.
  if (mode >= 0 && mode <= 2) append_text(a.description, sizeof a.description, ENDINGS[mode]);
  copy_text(out->text, sizeof out->text, a.description);
  copy_text(out->stem, sizeof out->stem, a.stem);
  out->picture = a.picture ? 1 : 0;
  return 1;
}

void arrival_text(int mode) {
  // Returns before touching arrival_on_side, which keeps its last value.
  if (recentre_pending) return;
  arrival_on_side = 0;
  if (!is_world_map()) return;
  show_arrival_picture = 0;
  redraw_needed = 0;
  ArrivalDescription a;
  int printed = compose_arrival(mode, &a);
  // Copied even when nothing is printed, because compose_arrival fills on_side before it can
  // return 0.
  arrival_on_side = static_cast<uint8_t>(a.on_side);
  if (!printed) return;
  show_message(a.text);
  if (a.picture) show_landscape_picture(a.stem);
}

// Location names are upper-cased before the search, so "Village" in any case counts as a village.
int homestead_nearby() {
  if (is_world_map()) return 0;
  const char* name = upper_copy(location_name(player_x, player_y));
  if (std::strstr(name, "VILLAGE") != nullptr || std::strstr(name, "NEW SETTLED") != nullptr) return 0;
  // The box is 128 x 128 with exclusive upper bounds: x runs from player_x - 64 to player_x + 63.
  // Cells off the layer read as terrain_unexplored, and the search stops at the first building
  // code.
  for (int y = player_y - 64; y < player_y + 64; ++y) {
    for (int x = player_x - 64; x < player_x + 64; ++x) {
      int code = get_terrain(x, y);
      if (code == terrain_unnamed_65 || code == terrain_settlement || code == terrain_unnamed_88 ||
          code == terrain_inside_of_a_building)
        return 1;
    }
  }
  return 0;
}
