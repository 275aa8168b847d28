// The cooked meat and fish people carry and the pelts traders sell: made from
// a random game animal as the hunter, the cook and the tanner would make them.
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/random.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "health/cooking_codes.h"
#include "health/health.h"
#include "wilderness/wilderness.h"

namespace {

constexpr int meat_methods[] = {cooking_dried,  cooking_dried,   cooking_smoked, cooking_smoked,
                                cooking_salted, cooking_roasted, cooking_roasted};

// The cooked item, or 0 when the cooking made none (it answers -1 then).
int cooked(int method, int food_id) {
  if (food_id == 0) return 0;
  int result = Kokkaa(method, "", 1, food_id);
  return result > 0 ? result : 0;
}

}  // namespace

int random_cooked_meat(int) {
  int method = meat_methods[random_below(7)];
  int kind = random_game_kind();
  ObjectRecord cut;
  if (!meat_cut_object(&cut, creature_templates[kind].kind_name, kind, 1.0f)) return 0;
  template_object = cut;
  return cooked(method, register_object(&cut));
}

int random_food_item(int culture) { return random_cooked_meat(culture); }

int random_cooked_fish(int) {
  ObjectRecord fish;
  kind_pick_random = 1;
  kind_record_by_code(&fish, type_raw_fish);
  if (fish.TYPE == category_empty) return 0;
  int method = random_below(2) == 0 ? cooking_dried : cooking_smoked;
  return cooked(method, register_object(&fish));
}

int make_random_pelt(int) {
  generate_creature(random_game_kind());
  ObjectRecord skin;
  ObjectRecord pelt;
  skin_object(&skin, 3, &current_creature);
  fur_or_leather_object(&pelt, 3, skin.WT, &skin);
  return register_object(&pelt);
}
