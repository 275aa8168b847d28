// The debug console's page of the plant knowledge: a line per used row, and
// per effect "0" not noted, "1" noted, "*" learned.
#include <cstdio>

#include "core/keys.h"
#include "screen/draw.h"
#include "screen/font.h"
#include "screen/snapshots.h"
#include "wilderness/plant_knowledge.h"
#include "wilderness/wilderness.h"

// Learned outranks noted, so a learned effect shows '*' whether or not it is still noted.
void plant_knowledge_effect_marks(const PlantKnowledge& row, char out[33]) {
  for (int bit = 0; bit < 32; ++bit) {
    const bool learned = (static_cast<uint32_t>(row.learned) >> bit & 1u) != 0;
    const bool noted = (static_cast<uint32_t>(row.noted) >> bit & 1u) != 0;
    out[bit] = learned ? '*' : noted ? '1' : '0';
  }
  out[32] = 0;
}

void show_plant_knowledge_debug() {
  save_screen_1();
  clear_screen();
  char line[160];
  char marks[33];
  for (int i = 0; i < plant_knowledge_rows; ++i) {
    const PlantKnowledge& r = plant_knowledge[i];
    // Empty rows are skipped but keep their place, since each line's height comes from its row
    // index.
    if (r.plant.ocdescr[0] == 0) continue;
    // '?' marks rows under a made-up name (unid_index 2 or more); lc prints the first byte of
    // reserved374.
    std::snprintf(line, sizeof line, "#%d - %c [%.40s] | unid: %d ML: %d * lc: %d", i, r.unid_index < 2 ? ' ' : '?',
                  r.plant.ocdescr, r.unid_index, r.ml, r.reserved374[0]);
    draw_text(10, i * 10, line, colour_white(), 0);
    plant_knowledge_effect_marks(r, marks);
    draw_text(500, i * 10, marks, colour_white(), 0);
  }
  // The saved screen comes back only after a key press.
  wait_any_key();
  restore_screen_1();
}
