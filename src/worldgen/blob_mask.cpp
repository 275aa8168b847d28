// The tools of the terrain generators: single features scattered on flat
// cells, and random blobs grown in a mask and then painted onto the planes of
// the local map being built.
#include <algorithm>
#include <cstring>

#include "core/random.h"
#include "world/ground_codes.h"
#include "world/layers.h"
#include "world/zoom_store.h"
#include "worldgen/terrain_generators.h"

// Shared 64 x 64 mask, indexed [y][x], that grow_blob and grow_pool fill and the paint, cover,
// raise and bedrock functions read; a cell is in the blob when it holds 1.
BlobMask blob_mask = {};

namespace {

// Each draw places a feature only with the given percent chance and only on a flat cell, so 10
// percent gives about 41 tries.
constexpr int scatter_draws = 409;
// A blob that cannot reach its size (its draws fall outside the map) stops here.
constexpr int blob_draws_per_cell = 200;

// Off-map neighbours read as height 0, so a cell on the map's edge can be flat only at height 0.
int height_or_zero(int x, int y) {
  if (x < 0 || x > 63 || y < 0 || y > 63) return 0;
  return local_map_buffer.height_plane[y][x];
}

// Off-map cells never count as part of the blob.
bool masked(int x, int y) { return x >= 0 && x <= 63 && y >= 0 && y <= 63 && blob_mask[y][x] == 1; }

template <typename Paint>
void each_masked_cell(Paint paint) {
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (blob_mask[y][x] == 1) paint(x, y);
    }
  }
}

}  // namespace

// Flat means the same height as all four neighbours. Then no bedrock gives 1, crag gives 1 on one
// draw in 10, and any other bedrock gives 0.
int is_flat_cell(int x, int y) {
  int h = height_or_zero(x, y);
  if (h != height_or_zero(x - 1, y) || h != height_or_zero(x + 1, y) || h != height_or_zero(x, y - 1) ||
      h != height_or_zero(x, y + 1)) {
    return 0;
  }
  int bedrock = bedrock_of(local_map_buffer.ground_plane[y][x]);
  if (bedrock == bedrock_none) return 1;
  if (bedrock == bedrock_crag) return random_below(10) == 0 ? 1 : 0;
  return 0;
}

// A draw that lands on a cell that is not flat places nothing and is not retried.
void put_feature_on_flat_cell(int code) {
  int x = random_below(64);
  int y = random_below(64);
  if (is_flat_cell(x, y) != 0) local_map_buffer.terrain_plane[y][x] = static_cast<uint8_t>(code);
}

void scatter_by_chance(int code, int percent) {
  for (int i = 0; i < scatter_draws; ++i) {
    if (random_below(100) < percent) put_feature_on_flat_cell(code);
  }
}

// A centre too near an edge is pulled inward so that half the size fits. For example, cx 2 and w
// 16 gives int(2 + 7.62) = 9. A core of about two thirds of each side is set first, skipping row
// and column 0. Then cells drawn in the w x h box around the centre, clamped to the map, join the
// mask when more than 2 of their 8 neighbours are set. Growth stops once more than w*h/2.5 cells
// are added. For w = h = 8, the core is 4 x 4 and 26 cells are added.
void grow_blob(int cx, int cy, int w, int h) {
  if (cx - w / 2 < 0) cx = static_cast<int>(cx + w / 2.1);
  if (cy - h / 2 < 0) cy = static_cast<int>(cy + h / 2.1);
  if (cx + w / 2 > 63) cx = static_cast<int>(64 - w / 2.1);
  if (cy + h / 2 > 63) cy = static_cast<int>(64 - h / 2.1);
  std::memset(blob_mask, 0, sizeof blob_mask);
  bool core = false;
  for (int y = cy - h / 3; y <= cy + h / 3 - 1; ++y) {
    for (int x = cx - w / 3; x <= cx + w / 3 - 1; ++x) {
      if (x < 1 || x > 63 || y < 1 || y > 63) continue;
      blob_mask[y][x] = 1;
      core = true;
    }
  }
  // With w or h below 3 the core range is empty, so the mask stays empty and nothing grows.
  if (!core) return;
  double wanted = w * h / 2.5;
  int added = 0;
  long draws_left = static_cast<long>(blob_draws_per_cell) * w * h;
  while (added <= wanted && draws_left-- > 0) {
    int x = std::clamp(cx - w / 2 + random_below(w), 0, 63);
    int y = std::clamp(cy - h / 2 + random_below(h), 0, 63);
    int set = 0;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx != 0 || dy != 0) && masked(x + dx, y + dy)) ++set;
      }
    }
    if (set > 2 && blob_mask[y][x] == 0) {
      blob_mask[y][x] = 1;
      ++added;
    }
  }
}

// An x of 0 means no centre was given, so the type picks one. Type 1 is 64 less a draw below 16 on
// each side, and type 2 is 32 less a draw below 8. Type 4 is 8 plus a draw below 8, with its
// centre kept so the box fits. Type 8 is a fixed 8 x 8. Any other type leaves w and h at 0, which
// gives an empty mask.
void random_blob(int x, int y, int type) {
  int cx = 0;
  int cy = 0;
  int w = 0;
  int h = 0;
  bool given = x != 0;
  switch (type) {
    case 1:
    case 2: {
      if (!given) {
        cx = 16 + random_below(32);
        cy = 16 + random_below(32);
      }
      int full = type == 1 ? 64 : 32;
      int less = type == 1 ? 16 : 8;
      w = full - random_below(less);
      h = full - random_below(less);
      break;
    }
    case 4:
      w = 8 + random_below(8);
      h = 8 + random_below(8);
      if (!given) {
        cx = std::max(0, w / 2 + random_below(64 - w));
        cy = std::max(0, h / 2 + random_below(64 - h));
      }
      break;
    case 8:
      if (!given) {
        cx = 4 + random_below(56);
        cy = 4 + random_below(56);
      }
      w = 8;
      h = 8;
      break;
    default:
      break;
  }
  if (given) {
    cx = x;
    cy = y;
  }
  grow_blob(cx, cy, w, h);
}

// A core square of side size/2 and the centre are set. Then size*size draws in the size x size box
// add a cell that touches a set cell along a side. Unlike grow_blob, draws off the map are dropped
// rather than clamped.
void grow_pool(int x, int y, int size) {
  std::memset(blob_mask, 0, sizeof blob_mask);
  int cx = 0;
  int cy = 0;
  if (x != 0) {
    cx = x;
    cy = y;
  } else {
    cx = size / 2 + random_below(64 - size);
    cy = size / 2 + random_below(64 - size);
  }
  auto set = [](int px, int py) {
    if (px >= 0 && px <= 63 && py >= 0 && py <= 63) blob_mask[py][px] = 1;
  };
  for (int py = cy - size / 4; py <= cy + size / 4 - 1; ++py) {
    for (int px = cx - size / 4; px <= cx + size / 4 - 1; ++px) set(px, py);
  }
  set(cx, cy);
  for (int i = 0; i < size * size; ++i) {
    int px = cx - size / 2 + random_below(size);
    int py = cy - size / 2 + random_below(size);
    if (masked(px - 1, py) || masked(px + 1, py) || masked(px, py - 1) || masked(px, py + 1)) set(px, py);
  }
}

// A nonzero clear_ground also zeroes the ground of each painted cell.
void paint_blob_terrain(int code, int clear_ground) {
  each_masked_cell([&](int x, int y) {
    local_map_buffer.terrain_plane[y][x] = static_cast<uint8_t>(code);
    if (clear_ground != 0) local_map_buffer.ground_plane[y][x] = 0;
  });
}

// Only blob cells whose height lies in low..high, inclusive, get the cover.
void cover_blob_ground(int cover, int low, int high) {
  each_masked_cell([&](int x, int y) {
    int h = local_map_buffer.height_plane[y][x];
    uint8_t& g = local_map_buffer.ground_plane[y][x];
    if (h >= low && h <= high) g = static_cast<uint8_t>(with_ground_cover(cover, g));
  });
}

void raise_blob(int n) {
  each_masked_cell([&](int x, int y) {
    uint8_t& h = local_map_buffer.height_plane[y][x];
    // Capped at 255 so that a uint8_t height does not wrap back to a low value.
    h = static_cast<uint8_t>(std::min(255, h + n));
  });
}

void set_blob_bedrock(int bedrock) {
  each_masked_cell([&](int x, int y) {
    uint8_t& g = local_map_buffer.ground_plane[y][x];
    g = static_cast<uint8_t>(with_bedrock(bedrock, g));
  });
}

// One large blob centred on the map, then each repeat adds four small type-4 patches near the
// west, east and north edges and the south-west corner.
void cover_patches(int cover, int repeats) {
  random_blob(32, 32, 1);
  cover_blob_ground(cover, 0, 255);
  for (int i = 0; i < repeats; ++i) {
    int x = random_below(8);
    int y = random_below(64);
    random_blob(x, y, 4);  // west edge
    cover_blob_ground(cover, 0, 255);
    x = 64 - random_below(8);
    y = random_below(64);
    random_blob(x, y, 4);  // east edge
    cover_blob_ground(cover, 0, 255);
    x = random_below(64);
    y = random_below(8);
    random_blob(x, y, 4);  // north edge
    cover_blob_ground(cover, 0, 255);
    x = random_below(8);
    y = 64 - random_below(8);
    random_blob(x, y, 4);  // south-west corner
    cover_blob_ground(cover, 0, 255);
  }
}

// For example, n 10 gives 5 plus a draw below 5.
int half_plus_random(int n) { return n / 2 + random_below(n / 2); }
