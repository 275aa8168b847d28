// Food on the fire: cooking that is done, and food left on the fire too long.
#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "health/health.h"
#include "screen/messages.h"
#include "screen/templates.h"

namespace {

constexpr int SMELL_WARNING_MINUTES = 180;

// The player notices by smell what happens to the food on the fire.
void smell_food(int row, const char* key) {
  ObjectRecord o;
  get_object_record(&o, crdata[row].DATA);
  if (o.TYPE != category_food) return;
  if (skill_roll(0, 5 * player_record.smell_taste) <= 1) return;
  message_context.item = crdata[row].DATA;
  show_message(msg(key));
}

// Whether a fire still burns on or beside (x, y). A fireplace whose fire has
// gone out is only warm: what lies by it neither burns nor smells of burning.
bool fire_beside(int x, int y) { return crdata_entry_near(entry_fire, x, y) != 0; }

}  // namespace

void food_ready_check(int row) {
  if (!entry_is_ready(row)) return;
  make_entry_item(row);
  smell_food(row, "FOOD_READY");
}

void food_burning_check(int row) {
  CrdataEntry& e = crdata[row];
  int now = player_record.total_minutes;
  // Once the fire has gone out the food is off the fire: it cooks no more and
  // cannot burn, however long it lies there.
  if (!fire_beside(e.x, e.y)) {
    e.Activity = activity_none;
    e.Activity_Tick = 0;
    return;
  }
  if (now >= e.Activity_Tick) {
    if (e.Activity == activity_cooking) {
      ObjectRecord burnt;
      if (spoil_object(e.DATA, 1, 0, &burnt) != 0) {
        int id = register_object(&burnt);
        if (id != 0) e.DATA = id;
      }
    }
    e.Activity = activity_none;
    e.Activity_Tick = 0;
    return;
  }
  if (e.Activity_Tick - now < SMELL_WARNING_MINUTES && e.Activity == activity_cooking && random_below(2) == 0) {
    smell_food(row, "FOOD_BURNING");
  }
}
