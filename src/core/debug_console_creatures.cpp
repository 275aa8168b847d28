// The console's tests of creatures, combat and skills.
#include <cstring>

#include "core/crdata.h"
#include "core/creature_predicates.h"
#include "core/debug_console_parts.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/combat.h"
#include "health/health.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/templates.h"

namespace console {

namespace {

void reacts(int c) { creature_perceive_others(c); }

// The goal list is emptied and the energy set to 0 before the food search runs, so the search
// starts from a creature that holds no goal.
void hunts(int c) {
  remove_goal(c, -1);
  creature_table[c].energy = 0;
  ravinnonhankinta(c, creature_crdata_row(c), 1);
}

void flees(int c) { npc_escape(c, -1); }

// A second creature is picked on the map as the target; if the choice yields -1, that -1 is passed
// on as the target.
void attacks(int c) {
  int target = chosen_creature();
  npc_attacks(c, target, 0);
}

void calms(int c) {
  creature_table[c].Hyokkaa = 0;
  npc_stop_fighting(c);
}

void sets_posture(int c) {
  int posture = 0;
  if (read_number(5, &posture)) creature_table[c].posture = static_cast<uint8_t>(posture);
}

// A person has its companion bit flipped, while an animal switches between creature_nobody and
// creature_the_player by whether it is a pet now. The last message appears whenever the owner ends
// up being the player.
void toggles_companionship(int c) {
  CreatureRecord& r = creature_table[c];
  if (!is_animal(c)) {
    if (is_companion(c))
      r.companion_flags &= ~companion_bit;
    else
      r.companion_flags |= companion_bit;
  } else if (is_pet(c)) {
    r.OMISTAJA = creature_nobody;
    show_message("wild!");
  } else {
    r.OMISTAJA = creature_the_player;
    show_message("Yours!");
  }
  if (r.OMISTAJA == creature_the_player) show_message("Player owned!");
}

struct CreatureTest {
  const char* question;
  void (*run)(int creature);
};

// The questions are asked in this order; the first one answered yes runs, and the menu ends.
constexpr CreatureTest creature_tests[] = {
    {"Reagoi?", reacts},
    {"Saalista?", hunts},
    {"pakene?", flees},
    {"hyokkaa?", attacks},
    {"rauhoitu?", calms},
    {"aseta profiili?", sets_posture},
    {"kumppanuus toggle?", toggles_companionship},
};

}  // namespace

void creature_test_menu() {
  int c = chosen_creature();
  // The attacker count is shown even when no creature is chosen.
  show("onko_taistelutilanne: %d", count_attackers(-1, 0));
  // Every test works on a creature's record: with nobody on the square there is
  // nothing to test.
  if (c < 0 || c >= kLiveCreatureRows) return;
  for (const CreatureTest& test : creature_tests) {
    if (!ask_yes_no(test.question)) continue;
    test.run(c);
    return;
  }
}

void skill_stress_test() {
  const char* typed = read_text(20);
  if (typed == nullptr) return;
  char skill[21];
  copy_text(skill, sizeof skill, typed);
  upper_in_place(skill);
  // The skill value is shown, 1000 checks are rolled and the value is shown again, so any change
  // the checks made is visible. The hour is then left at 23.
  show("%s:%d", skill, skill_value(-1, skill));
  for (int i = 0; i < 1000; ++i) skill_check(0, 0, skill, -2);
  show("100*v = %s:%d", skill, skill_value(-1, skill));
  player_record.hour = 23;
}

void test_melee() {
  // The attacker is always -1 and the defender always 2. The hour is set to 9 even when entering
  // either number is cancelled.
  fight_attacker = -1;
  fight_defender = 2;
  int a = 0, b = 0;
  if (read_number(10, &a) && read_number(10, &b)) {
    copy_text(combat_texts.attack_aspect, sizeof combat_texts.attack_aspect, "EDGE");
    melee_result(1, a, 10, b);
  }
  player_record.hour = 9;
}

}  // namespace console
