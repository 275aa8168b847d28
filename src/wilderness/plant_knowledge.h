// The player's knowledge of each plant kind: identified or not, the HERBLORE
// level that identifies it, the made-up name it goes under, and the herb
// effects noticed and learned. Stored whole in the character's "HERBLORE.DAT".
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/objects.h"

// One row, 424 bytes; the layout is the file's.
struct PlantKnowledge {
  uint8_t knowledge;  // always 0
  uint8_t ml;         // HERBLORE level that identifies the plant; 0 known from the start
  uint8_t reserved2[2];
  ObjectRecord plant;  // the plant kind; its name identifies the row
  uint8_t unid_index;  // 1 identified, 2..99 made-up name row, 0 row not in use
  uint8_t reserved177[183];
  int32_t examined_hour;  // hour of the day of the last HERBLORE examination
  uint8_t reserved364[8];
  uint8_t examined_skill;  // HERBLORE then
  uint8_t examined_roll;   // its roll, 0..3
  uint8_t reserved374[2];
  int32_t examined_learned;  // learned mask then
  int32_t noted;             // effects this plant has been felt to cause
  uint8_t noted_hour[32];    // hour of the day each was last noted
  int32_t learned;           // effects learned
  uint8_t reserved420[4];
};
static_assert(sizeof(PlantKnowledge) == 424, "PlantKnowledge is the 424-byte record of HERBLORE.DAT");
static_assert(offsetof(PlantKnowledge, plant) == 4 && offsetof(PlantKnowledge, unid_index) == 176 &&
              offsetof(PlantKnowledge, examined_hour) == 360 && offsetof(PlantKnowledge, examined_skill) == 372 &&
              offsetof(PlantKnowledge, examined_learned) == 376 && offsetof(PlantKnowledge, noted) == 380 &&
              offsetof(PlantKnowledge, noted_hour) == 384 && offsetof(PlantKnowledge, learned) == 416);

constexpr int plant_knowledge_rows = 100;
extern PlantKnowledge plant_knowledge[plant_knowledge_rows];

// Gives plant objects (kinds and unique objects) of the row's plant the index.
void aseta_kasvitieto(int row, int index);
// Every row empty, as at start.
void reset_plant_knowledge();
// One character per herb effect of the row: '0' not noted, '1' noted, '*' learned.
void plant_knowledge_effect_marks(const PlantKnowledge& row, char out[33]);
