#include "creatures/creature_record.h"

#include "creatures/creatures.h"

CreatureRecord creature_table[kLiveCreatureRows];
CreatureRecord current_creature;

int live_row_of_reference(int reference) {
    int row = reference - kCreatureReferenceBase;
    return row >= 0 && row < kLiveCreatureRows ? row : -1;
}

CreatureRecord* creature_record_of(int creature) {
    if (creature == kCreatureReferenceBase) return &current_creature;
    if (creature >= 0 && creature < kLiveCreatureRows) return &creature_table[creature];
    return nullptr;
}

void reset_creature_state() {
    for (CreatureRecord& c : creature_table) c = CreatureRecord{};
    current_creature = CreatureRecord{};
    for (int32_t& id : creature_source_ids) id = 0;
    sneaking = 0;
    vessel_mode = 0;
}
