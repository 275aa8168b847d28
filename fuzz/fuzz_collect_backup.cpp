// "COLLECT.PLR" and "COLLECT2.PLR": the backup of the pack and the unique
// objects that a requirement collection writes and its restore reads back.
// The input patches one of the pair written for a small pack; the restore
// then runs and the pack it leaves is named as the inventory would name it.
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "fuzz_support.h"
#include "items/items.h"
#include "items/requirements.h"

namespace {
const char* const backup_files[] = {"COLLECT.PLR", "COLLECT2.PLR"};

void lay_out_pack() {
  std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
  std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
  for (int slot = 0; slot < 3; ++slot) {
    ObjectRecord& r = unique_object_table[slot];
    clear_object_record(&r);
    r.TYPE = category_timber;
    std::strcpy(r.ocdescr, "Birch bark");
    player_record.inventory_ids[slot] = kUniqueIdBase + slot;
    player_record.inventory_counts[slot] = slot + 1;
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::begin_input();
  reset_requirement_state();
  lay_out_pack();
  if (!save_collect_backup()) std::abort();
  const fuzz::FilePatch patch = fuzz::read_patch(data, size, 2);
  fuzz::apply_patch(backup_files[patch.file], patch);
  player_record.inventory_counts[0] = 0;
  restore_collect_backup();
  for (int slot = 0; slot < inventory_slot_count; ++slot) {
    const int id = player_record.inventory_ids[slot];
    if (id == 0) continue;
    if (!is_kind_id(id) && !is_unique_id(id)) std::abort();
    if (item_name(id, player_record.inventory_counts[slot], 0) == nullptr) std::abort();
  }
  std::remove(backup_files[0]);
  std::remove(backup_files[1]);
  return 0;
}
