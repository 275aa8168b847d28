// Drawing the things of the map table on the view: each kind chooses its
// picture, column, copies, marks and tints, then one pass draws them all.
#include "world/map_objects.h"

#include <cstring>

#include "core/crdata.h"
#include "core/player_record.h"
#include "core/random.h"
#include "screen/messages.h"
#include "screen/sprite_rows.h"
#include "screen/sprites.h"
#include "world/layers.h"
#include "world/map_object_looks.h"
#include "world/markers.h"
#include "world/terrain.h"
#include "world/view.h"

namespace {

// Puts the shared tint, alpha and jitter globals back to neutral. draw_entry calls this before
// every entry, so dream tints or shimmer set for one entry never carry over to the next.
void reset_draw_state() {
  tile_alpha = 255;
  white_overlay_alpha = red_overlay_alpha = green_overlay_alpha = black_overlay_alpha = 255;
  sprite_jitter = 0;
}

int visibility_code(int x, int y) { return visibility_at(x, y); }
// Cells with a layer index below 0 are ignored, so writing a code outside the layer does nothing.
void set_visibility(int x, int y, int code) {
  int i = layer_index(x, y);
  if (i >= 0) world_layers.visibility_layer[i] = static_cast<uint8_t>(code);
}

// --- world-map markers ---------------------------------------------------------------

int collected_markers[MARKER_COLLECT_MAX];

// 0 when too many markers lie near the player: nothing more is drawn then.
int collect_near_markers() {
  // Scans the whole marker table for used rows (world_x not 0) within 10 cells of the player on
  // both axes, a 21 x 21 square, and stores their row indices. When one more near row turns up
  // with the buffer already full, it shows a message, waits for the player and returns -1.
  int n = 0;
  for (int i = 0; i < marker_rows; ++i) {
    const MarkerRecord& m = marker_table[i];
    if (m.world_x == 0) continue;
    if (m.world_x < player_x - 10 || m.world_x > player_x + 10) continue;
    if (m.world_y < player_y - 10 || m.world_y > player_y + 10) continue;
    // The limit is tested before storing, so collected_markers is never written past its end: with
    // 450 rows held, the 451st near marker aborts the collection.
    if (n == MARKER_COLLECT_MAX) {
      show_message("MARKER OVERFLOW");
      more_pause();
      return -1;
    }
    collected_markers[n++] = i;
  }
  return n;
}

// The symbols are drawn over one another in this order: net, trap, then the framework, shelter and
// settlement tiles. A marker with several flags shows all of them stacked.
void draw_marker_symbols(const MarkerRecord& m, int col, int row) {
  if (m.trap_flags & marker_net) draw_sprite(big_sprite_net_mark, 1, col, row, -1, SPR_BIGSPRITE);
  if (m.trap_flags & marker_trap) draw_sprite(big_sprite_trap_mark, 1, col, row, -1, SPR_BIGSPRITE);
  if (m.site_flags & site_framework) draw_sprite(78, 1, col, row, -1, SPR_TILE);
  if (m.site_flags & site_shelter) draw_sprite(22, 1, col, row, -1, SPR_TILE);
  if (m.site_flags & site_player_settlement) draw_sprite(91, 1, col, row, -1, SPR_TILE);
}

// Returns false only when the collection aborted, and draw_map_objects then draws no entries at
// all for this pass.
bool draw_world_markers() {
  const int n = collect_near_markers();
  if (n < 0) return false;
  // At most 250 of the collected markers are drawn. For example, 300 near markers gives drawn =
  // 250, and rows 251 to 300 of the list are skipped.
  const int drawn = n < MARKER_DRAW_MAX ? n : MARKER_DRAW_MAX;
  // Walks a 20 x 20 window, from 10 below to 9 above the player on each axis, and turns each world
  // position into a view cell.
  for (int y = player_y - 10; y <= player_y + 9; ++y)
    for (int x = player_x - 10; x <= player_x + 9; ++x) {
      const int col = view_column(x), row = view_row(y);
      if (col == 0 || row == 0) continue;
      // Cellars and the visibility codes ':' and '&' hide marker symbols, the same codes that
      // draw_entry tests for entries.
      if (terrain_at(x, y) == terrain_cellar) continue;
      const int v = visibility_code(x, y);
      if (v == ':' || v == '&') continue;
      // Every collected marker is compared with every cell, so the work is up to 400 cells times
      // 250 markers.
      for (int k = 0; k < drawn; ++k) {
        const MarkerRecord& m = marker_table[collected_markers[k]];
        if (m.world_x == x && m.world_y == y) draw_marker_symbols(m, col, row);
      }
    }
  return true;
}

// --- one entry -------------------------------------------------------------------------

void draw_copies(const ThingLook& look, int col, int row, int copies) {
  // Clamped to 1..10 so the index stays inside the 10 entries of copy_offsets; a count of 0 still
  // draws one copy.
  if (copies < 1) copies = 1;
  if (copies > 10) copies = 10;
  // One past column_value. draw_thing sets column_value to 0 or 1 for animated looks, so they use
  // sheet columns 1 or 2.
  const int column = look.column_value + 1;
  for (int i = 0; i < copies; ++i) {
    sprite_offset_x = copy_offsets[i].dx, sprite_offset_y = copy_offsets[i].dy;
    draw_sprite(look.sprite, column, col, row, -1, SPR_BIGSPRITE);
    // Without shimmer each copy is a single plain draw. With shimmer above 0, three more passes
    // follow: a red-tinted one shifted 1 pixel sideways, a green-tinted one shifted 1 pixel
    // vertically, and a white-tinted one in place. Each tint goes back to 255 after its pass.
    if (look.shimmer <= 0) continue;
    const int s = look.shimmer;
    // Bit 1 of the shimmer value picks both the shift directions and which tint is faint. For s =
    // 6 (bit set): red alpha 122 shifted +1 x, green alpha 6 shifted -1 y. For s = 5: red alpha 5
    // shifted -1 x, green alpha 123 shifted +1 y.
    const bool odd = (s & 2) != 0;
    red_overlay_alpha = odd ? 128 - s : s;
    sprite_offset_x = copy_offsets[i].dx + (odd ? 1 : -1), sprite_offset_y = copy_offsets[i].dy;
    draw_sprite(look.sprite, column, col, row, -1, SPR_BIGSPRITE);
    red_overlay_alpha = 255;
    green_overlay_alpha = odd ? s : 128 - s;
    sprite_offset_x = copy_offsets[i].dx, sprite_offset_y = copy_offsets[i].dy + (odd ? -1 : 1);
    draw_sprite(look.sprite, column, col, row, -1, SPR_BIGSPRITE);
    green_overlay_alpha = 255;
    white_overlay_alpha = 136;
    sprite_offset_x = copy_offsets[i].dx, sprite_offset_y = copy_offsets[i].dy;
    draw_sprite(look.sprite, column, col, row, -1, SPR_BIGSPRITE);
    white_overlay_alpha = 255;
  }
}

// Sheet rows 29 to 32 and 47 to 52 are drawn without SPR_MIDDLE; all other avatar rows get it.
bool avatar_whole_cell(int sheet_row) {
  return (sheet_row >= 29 && sheet_row <= 32) || (sheet_row >= 47 && sheet_row <= 52);
}

void draw_avatar(const ThingLook& look, bool dead, int col, int row, int copies) {
  // Looks above 1000 are avatar sheets, and the difference is the row. For example, sprite 1030
  // gives row 30, which avatar_whole_cell accepts.
  const int sheet_row = look.sprite - 1000;
  // Tracks draw every copy from sheet column 5, always with SPR_MIDDLE and never with shimmer.
  if (look.is_track) {
    if (copies < 1) copies = 1;
    if (copies > 10) copies = 10;
    for (int i = 0; i < copies; ++i) {
      sprite_offset_x = copy_offsets[i].dx, sprite_offset_y = copy_offsets[i].dy;
      draw_sprite(sheet_row, 5, col, row, -1, SPR_AVATAR | SPR_MIDDLE);
    }
    return;
  }
  // Column 1 by default, 4 for swimmers and 2 when dead. The dead test comes last, so a dead
  // swimmer uses column 2. Only one figure is drawn, at copy 0's offset (0, 0), whatever the copy
  // count.
  int column = 1;
  if (look.swims) column = 4;
  if (dead) column = 2;
  const int flags = avatar_whole_cell(sheet_row) ? SPR_AVATAR : SPR_AVATAR | SPR_MIDDLE;
  sprite_offset_x = copy_offsets[0].dx, sprite_offset_y = copy_offsets[0].dy;
  draw_sprite(sheet_row, column, col, row, -1, flags);
}

void draw_thing(const CrdataEntry& e, ThingLook& look, int copies) {
  // The view cell is taken relative to the player. In the dream world, one entry in ten is nudged
  // by 1 - random_below(3) on each axis before the bounds test, so a nudge can push an entry out
  // of view.
  int col = e.x - player_x + VIEW_PLAYER_COLUMN, row = e.y - player_y + VIEW_PLAYER_ROW;
  if (player_record.dream_world && random_below(10) == 0) {
    col += 1 - random_below(3);
    row += 1 - random_below(3);
  }
  if (col < 1 || col > VIEW_COLUMNS || row < 1 || row > VIEW_ROWS) return;
  // Carcass, asleep and down all count as dead: no animation, no aggressive or fleeing mark, and
  // avatar column 2. The carcass mark is drawn first, beneath the body.
  bool dead = look.state == look_carcass || look.state == look_asleep || look.state == look_down;
  if (look.state == look_carcass) draw_sprite(big_sprite_carcass_mark, 1, col, row, -1, SPR_BIGSPRITE);
  if (dead) look.animated = false;
  // Animated looks pick column value 1 or 0 at random on every draw.
  if (look.animated) look.column_value = random_below(2) == 0 ? 1 : 0;
  // Building sites are drawn only as a faint silhouette, using the terrain_table flags of the low
  // byte of site_code added to SPR_TILE. silhouette_alpha is cleared again at once. The early
  // return gives sites no state marks and no mark cell.
  if (look.building_site) {
    silhouette_alpha = 100;
    draw_sprite(look.sprite, 1, col, row, -1, terrain_table[look.site_code & 0xFF].centre_only + SPR_TILE);
    silhouette_alpha = 0;
    return;
  }
  // Sprite 1000 itself still counts as a big sprite, not an avatar.
  if (look.sprite <= 1000) {
    draw_copies(look, col, row, copies);
  } else {
    draw_avatar(look, dead, col, row, copies);
  }
  if (look.state == look_asleep) draw_sprite(big_sprite_asleep_mark, 1, col, row, -1, SPR_BIGSPRITE);
  if (look.state == look_trap) draw_sprite(big_sprite_trap_mark, 1, col, row, -1, SPR_BIGSPRITE);
  if (look.state == look_aggressive && !dead) draw_sprite(big_sprite_aggressive_mark, 1, col, row, -1, SPR_BIGSPRITE);
  if (look.state == look_fleeing && !dead) draw_sprite(big_sprite_fleeing_mark, 1, col, row, -1, SPR_BIGSPRITE);
  // Jitter is cleared so the facing marker, taken from column 2 starting at
  // big_sprite_facing_first, is drawn steady.
  sprite_jitter = 0;
  if (look.facing_marker >= 0)
    draw_sprite(big_sprite_facing_first + look.facing_marker, 2, col, row, -1, SPR_BIGSPRITE);
  // Every drawn entry except tracks marks its map cell. draw_map_objects clears these marks at the
  // start of each pass.
  if (e.TYPE != entry_track) set_mark_cell(e.x, e.y, 1);
}

void draw_entry(const CrdataEntry& e) {
  reset_draw_state();
  // Cells with code ':' and cellars show nothing and keep their view_scratch. Once past this test,
  // view_scratch is cleared even when the '&' test below drops the entry.
  const int v = visibility_code(e.x, e.y);
  if (v == ':' || terrain_at(e.x, e.y) == terrain_cellar) return;
  int i = layer_index(e.x, e.y);
  if (i >= 0) world_layers.view_scratch[i] = 0;
  if (v == '&' && e.TYPE != entry_creature) return;
  // Tracks, groups, taken-off and passed-over entries leave the visibility code alone. Every other
  // entry sets '!', which the look's own code may then overwrite.
  if (e.TYPE != entry_track && e.TYPE != entry_group && e.TYPE != entry_taken_off && e.TYPE != entry_passed_over)
    set_visibility(e.x, e.y, '!');
  // Counts above 10 are drawn as 9 copies. For example, COUNT 11 gives 9 copies, while COUNT 10
  // gives 10.
  int copies = e.COUNT > 10 ? 9 : e.COUNT;
  ThingLook look = look_of_entry(e, copies);
  if (look.visibility != 0) set_visibility(e.x, e.y, look.visibility);
  // In the dream world, one entry in 25 loses its sprite, and every entry gets random red and
  // green tints.
  if (player_record.dream_world && random_below(25) == 0) look.sprite = 0;
  if (player_record.dream_world) {
    red_overlay_alpha = random_below(255);
    green_overlay_alpha = random_below(255);
  }
  // Taken-off entries still update visibility above but are never drawn.
  if (e.TYPE == entry_taken_off || look.sprite == 0) return;
  draw_thing(e, look, copies);
}

}  // namespace

// The order is: clear the mark cells, draw the world-map markers, then draw crdata rows up to the
// first entry_empty row or kCrdataRows. Resetting the state and offsets afterwards keeps later
// drawing from inheriting the last entry's settings.
void draw_map_objects() {
  clear_mark_cells();
  if (is_world_map() && !draw_world_markers()) return;
  for (int row = 0; row < kCrdataRows && crdata[row].TYPE != entry_empty; ++row) draw_entry(crdata[row]);
  reset_draw_state();
  sprite_offset_x = sprite_offset_y = 0;
}
