// Creatures noticing each other, an animal's answer to what it noticed, alarm
// calls, group alerts and villagers' objections to the player's work.
#include <cstdio>

#include "core/bits.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/creature_predicates.h"
#include "core/debug_console.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "creatures/goal_codes.h"
#include "health/health.h"
#include "screen/logs.h"
#include "screen/templates.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/vision.h"

namespace {

// Distances are Chebyshev cells; a pair this far apart or farther never notices each other, which
// is why the near-row search uses a radius of sight_limit - 1.
constexpr int sight_limit = 16;
// The strength record_noise gets at the caller's own cell.
constexpr int alarm_noise = 3;
// The goal length for the walk towards what raised the alarm.
constexpr int alarm_walk = 5;
// After an alarm call the timer is rearmed to base + random_below(spread).
constexpr int alarm_pause_base = 5;
constexpr int alarm_pause_spread = 5;
// A timer above this value is reset to 0 and reads as ready.
constexpr int alarm_timer_limit = 60;
// A target farther than this, or one not located at all, gets no reaction.
constexpr int reaction_limit = 15;
// Caps Varovaisuus both as it is stored and as it enters the ranges.
constexpr int most_caution = 10;
constexpr int hide_rest_base = 5;
constexpr int hide_rest_spread = 10;
// Only about one avoidance of the player in this many shows NPC_AVOIDS.
constexpr int avoid_message_odds = 5;
constexpr int whole_reach = 100;

// Diet bits by which a hunter takes prey.
constexpr int diet_birds = 0x2000;
constexpr int diet_meat_eaters = 0x20;
constexpr int diet_small_game = 0x2;
constexpr int diet_big_game = 0x4;
constexpr int diet_bigger_game = 0x8;

// Kinds whose animals stand together as one group.
constexpr int group_kinds[] = {
    creature_kind_cow,      creature_kind_bull,
    creature_kind_wolf,     creature_kind_wild_boar,
    creature_kind_wild_sow, creature_kind_pig,
    creature_kind_sheep,    creature_kind_ram,
    creature_kind_reindeer, creature_kind_forest_reindeer,
    creature_kind_horse,    creature_kind_beaver,
};

}  // namespace

bool is_group_kind(int kind) {
  for (int k : group_kinds)
    if (k == kind) return true;
  return false;
}

namespace {

// A readiness of 0 gives range 0 whatever the caution; otherwise readiness 45 with caution 3 gives
// 4 + 1 + 3 = 8.
int range_of(int readiness, int caution) { return readiness == 0 ? 0 : readiness / 10 + 1 + caution; }

// Birds are taken at any size. Meat-eating prey is taken only when the hunter's Paino is more than
// double; otherwise such prey is excluded. Other prey is judged on Paino: a hunter of 40 takes
// small game up to 60, big game strictly between 40 and 400, and bigger game above 40.
bool diet_rule_holds(int word, const CreatureRecord& hunter, int prey) {
  const CreatureRecord& p = creature_table[prey];
  bool prey_eats_meat = is_meat_eater(prey) != 0;
  if ((word & diet_birds) && is_bird(prey)) return true;
  if ((word & diet_meat_eaters) && prey_eats_meat && hunter.Paino > 2 * p.Paino) return true;
  if (prey_eats_meat) return false;
  if ((word & diet_small_game) && p.Paino <= 1.5f * hunter.Paino) return true;
  if ((word & diet_big_game) && p.Paino > hunter.Paino && p.Paino < 10 * hunter.Paino) return true;
  return (word & diet_bigger_game) && p.Paino > hunter.Paino;
}

void debug_line(const char* format, const char* a, const char* b) {
  if (!debug_messages_on) return;
  char line[200];
  std::snprintf(line, sizeof line, format, a, b);
  debug_message(line);
}

// Nothing happens while the timer runs. Otherwise the call makes noise, rearms the timer, drops
// a's goals and sends it towards b.
void call_alarm(int a, int b) {
  if (!alarm_ready(a, 0)) return;
  show_creature_event(a, "SOUND_ALARM");
  int x = creature_x(a), y = creature_y(a);
  record_noise(x, y, alarm_noise, a);
  alarm_ready(a, alarm_pause_base + random_below(alarm_pause_spread));
  remove_goal(a, -1);
  goal_target = {creature_x(b), creature_y(b)};
  push_goal(a, goal_go_to_place, alarm_walk);
}

// The animal keeps its distance: it walks off keep-away-range cells farther
// from the target on each axis.
void keep_away(int a, int b, int range) {
  // b == -1 is the player, the only target this message is shown for.
  if (b == -1 && random_below(avoid_message_odds) == 0) show_creature_event(a, "NPC_AVOIDS");
  remove_goal(a, -1);
  int ax = creature_x(a), ay = creature_y(a), bx = creature_x(b), by = creature_y(b);
  // Each axis moves away from b, and a tie moves in the positive direction. With a at (10,10), b
  // at (12,5) and range 4, the target is (6,14).
  int x = ax + (ax >= bx ? range : -range);
  int y = ay + (ay >= by ? range : -range);
  goal_target = {x, y};
  push_goal(a, goal_go_to_place, range);
  if (debug_messages_on) {
    char line[120];
    std::snprintf(line, sizeof line, "pako kohtaan: %d,%d (npc: %d,%d pelaaja: %d,%d)", x, y, ax, ay, player_x,
                  player_y);
    debug_message(line);
  }
}

}  // namespace

// No one reacts during catch-up, and an aggressive or escaping creature is already busy.
int can_react(int c) {
  if (catch_up_flags.catch_up_mode) return 0;
  return is_aggressive(c) || is_escaping(c) ? 0 : 1;
}

int is_conscious(int c) {
  int posture = creature_posture(c);
  return posture == posture_falling_unconscious || posture == posture_unconscious ? 0 : 1;
}

// -1 reads current_creature instead of a table row.
int is_water_creature(int who) {
  const CreatureRecord* c = who == -1 ? &current_creature : creature_record_of(who);
  if (!c) return 0;
  return c->habitat == habitat_swimmer || c->habitat == habitat_water_fowl ? 1 : 0;
}

// A positive value sets the timer and returns it. Zero or less only asks whether the timer is
// ready, that is at 0; a dead row is never ready.
int alarm_ready(int c, int value) {
  if (!is_live_row(c)) return 0;
  uint8_t& timer = creature_table[c].alarm_timer;
  if (value > 0) {
    timer = static_cast<uint8_t>(value);
    return value;
  }
  if (timer > alarm_timer_limit) timer = 0;
  return timer == 0 ? 1 : 0;
}

// An amount of 0 resets caution to 0. Caution 8 plus 5 is capped at 10, and caution 2 with -3
// clamps to 0.
void raise_flight_urge(int c, int amount) {
  if (!is_live_row(c)) return;
  uint8_t& caution = creature_table[c].Varovaisuus;
  int total = caution + amount;
  if (amount == 0 || total < 0) total = 0;
  caution = static_cast<uint8_t>(total > most_caution ? most_caution : total);
}

// Returns 1 or 2 for the first diet word whose rules match, and 0 when neither matches.
int preys_on(int hunter, int prey) {
  if (!is_live_row(hunter) || !is_live_row(prey) || hunter == prey) return 0;
  if (!is_animal(hunter) || !is_animal(prey) || !is_meat_eater(hunter)) return 0;
  const CreatureRecord& h = creature_table[hunter];
  for (int word = 0; word < 2; ++word)
    if (diet_rule_holds(h.ruokavalio[word], h, prey)) return word + 1;
  return 0;
}

// The first match wins. 4 is a passive dog seeing an active meat eater, 1 an active animal seeing
// a non-animal, 3 a seeing b as prey, and 2 a seen by its hunter b. notices_at calls the alarm for
// 4, reacts to 1 and 2, and does nothing more for 3.
int perception_interest(int a, int b) {
  if (b == -1 || !is_live_row(a) || !is_live_row(b)) return 0;
  bool a_takes_part = !is_passive_creature(a), b_takes_part = !is_passive_creature(b);
  if (!a_takes_part && b_takes_part && creature_table[a].kind_code == creature_kind_dog && is_meat_eater(b)) return 4;
  if (is_animal(a) && !is_animal(b) && a_takes_part) return 1;
  if (is_meat_eater(a) && preys_on(a, b)) return 3;
  if (is_meat_eater(b) && preys_on(b, a)) return 2;
  return 0;
}

namespace {

// creature_notices with both positions known: a's turn looks at every other
// creature of the map.
int notices_at(int a, int ax, int ay, int b, int bx, int by) {
  if (a == b || !is_live_row(a)) return 0;
  if (b == -1 && (cloaking || catch_up_flags.catch_up_mode)) return 0;
  // The distance first: it is the cheaper test, and most pairs fail it.
  if (chebyshev_distance(ax, ay, bx, by) >= sight_limit) return 0;
  int interest = perception_interest(a, b);
  if (interest == 0) return 0;
  // A sleeper sees nothing, and sight depends on the way a faces.
  int seen = is_asleep(a) ? 0 : line_of_sight(ax, ay, bx, by, creature_table[a].facing);
  // Set before the unseen return, so sees_player is also cleared when the player is not seen;
  // alert_reaction reads this value.
  if (b == -1) creature_table[a].sees_player = static_cast<uint8_t>(seen ? 1 : 0);
  if (!seen) return 0;
  if (debug_messages_on) {
    char line[200];
    std::snprintf(line, sizeof line, "%s havaitsee %s:n. Havaitsijalle: %d", creature_table[a].kind_name,
                  creature_table[b].kind_name, interest);
    debug_message(line);
  }
  if (interest == 4) {
    call_alarm(a, b);
  } else if (interest == 1 || interest == 2) {
    alert_reaction(a, b);
  }
  // Interest 3 still counts as noticed and ends the caller's walk.
  return 1;
}

}  // namespace

int creature_notices(int a, int b) {
  return notices_at(a, creature_x(a), creature_y(a), b, creature_x(b), creature_y(b));
}

// The walk ends at the first creature noticed. With debug messages on, every row is walked, even
// those out of sight, so each one not noticed is reported.
void creature_perceive_others(int c) {
  if (!is_live_row(c) || !can_react(c)) return;
  const int x = creature_x(c), y = creature_y(c);
  auto visit = [&](int row) {
    const CrdataEntry& e = crdata[row];
    // One out of sight is noticed by no one: with nothing to tell, the next.
    const int dx = e.x > x ? e.x - x : x - e.x, dy = e.y > y ? e.y - y : y - e.y;
    if ((dx > dy ? dx : dy) >= sight_limit && !debug_messages_on) return false;
    // Rows without a live creature, and c itself, are skipped.
    int other = live_row_of_reference(crdata[row].DATA);
    if (other < 0 || other == c) return false;
    if (notices_at(c, x, y, other, crdata[row].x, crdata[row].y)) return true;
    debug_line("%s ei havainnoi %s:ta", creature_table[c].kind_name, creature_table[other].kind_name);
    return false;
  };
  if (debug_messages_on || !crdata_square_index_ready()) {
    each_creature_row(true, visit);
    return;
  }
  // Only the one noticed changes anything, and the walk ends there: the rows
  // within sight are all the walk would look at, taken at once.
  static int near[kCrdataRows];
  // The bound from first_empty_crdata_row limits the rows searched; the rows found are held in a
  // static buffer.
  const int count = creature_crdata_rows_near(x, y, sight_limit - 1, first_empty_crdata_row(0), near, kCrdataRows);
  for (int n = 0; n < count; ++n)
    if (visit(near[n])) return;
}

// The actions rank attack, then flight, then keeping away, then hiding; 1 means one of them was
// taken. The ranges grow from Hyokkaa, Pakene and Karta plus the capped caution.
int alert_reaction(int a, int b) {
  if ((cloaking && b == -1) || !is_live_row(a) || !can_react(a) || !is_animal(a)) return 0;
  CreatureRecord& cr = creature_table[a];
  bool seen = b == -1 ? cr.sees_player != 0 : true;
  // Only the player can be heard.
  bool heard = b == -1 && cr.heard_player != 0;
  // A sleeper that heard the player is woken, and the result of the wake is returned.
  if (is_asleep(a) && heard) return wake_creature(a);
  if (!seen && heard) show_creature_event(a, "NPC_GETS_ALERT");
  set_npc_target(a, b);
  // A target no longer on the map is out of every range.
  int distance = npc_locate_target(a) ? located_target.distance : reaction_limit + 1;
  if (distance > reaction_limit) return 0;
  int caution = cr.Varovaisuus > most_caution ? most_caution : cr.Varovaisuus;
  int attack_range = range_of(cr.Hyokkaa, caution);
  int flight_range = range_of(cr.Pakene, caution);
  int keep_away_range = range_of(cr.Karta, caution);
  bool attack = distance <= attack_range && attack_range > 0;
  // Hyokkaa also serves as a percent chance to threaten when not attacking; the threat sound is
  // skipped if the creature also avoids.
  bool threaten = !attack && random_below(100) < cr.Hyokkaa;
  bool flight = distance <= flight_range && flight_range > 0;
  bool avoid = random_below(100) < cr.Karta;
  bool hide = !seen && random_below(100) < cr.hiding_chance;
  if (threaten && !avoid) show_creature_event(a, "SOUND_THREATEN");
  if (attack && flight) {
    // Both bounds are nonzero, because each range above 0 needs its readiness above 0. With
    // Hyokkaa 60 and Pakene 30, the attack happens only if the 0..29 draw is below the 0..59 draw;
    // a tie means flight.
    int fight = random_below(cr.Hyokkaa), run = random_below(cr.Pakene);
    attack = run < fight;
    flight = !attack;
  }
  if (attack) {
    if (b == -1) show_creature_event(a, "SOUND_THREATEN");
    npc_attacks(a, b, cr.fighting_turns);
  } else if (flight) {
    npc_escape(a, b);
  } else if (avoid) {
    keep_away(a, b, keep_away_range);
  } else if (hide) {
    if (debug_messages_on) {
      char line[80];
      std::snprintf(line, sizeof line, "DEBUG: %s piiloutuu", cr.kind_name);
      debug_message(line);
    }
    remove_goal(a, -1);
    push_goal(a, goal_rest, hide_rest_base + random_below(hide_rest_spread));
  } else {
    return 0;
  }
  return 1;
}

// Companions and pets never count. Otherwise the pair counts when both are raiders, people of one
// culture, foreign traders, or animals of one group kind. People of two other cultures with no
// rozadev among them count only when the middle block is a settlement cell.
int same_group(int a, int b) {
  if (!is_live_row(a) || !is_live_row(b)) return 0;
  if (is_companion(a) || is_pet(a) || is_companion(b) || is_pet(b)) return 0;
  const CreatureRecord &x = creature_table[a], &y = creature_table[b];
  bool people = x.body_class == body_person && y.body_class == body_person;
  if (x.kind_code == creature_kind_rozadev_warrior && y.kind_code == creature_kind_rozadev_warrior) return 1;
  if (people && x.culture == y.culture) return 1;
  if (x.kind_code == creature_kind_foreign_trader && y.kind_code == creature_kind_foreign_trader) return 1;
  if (!people && is_animal(a) && is_animal(b) && x.kind_code == y.kind_code && is_group_kind(x.kind_code)) return 1;
  if (!people || x.culture == culture_rozadev || y.culture == culture_rozadev) return 0;
  return is_settlement_cell(world_x_of(BLOCK_MIDDLE), world_y_of(BLOCK_MIDDLE), 1);
}

// Each awake member takes a morale check; a foreign trader is woken and attacks even if it was
// asleep.
void alert_group(int a, int attacker) {
  if (!is_live_row(a)) return;
  for (int c = 0; c < kLiveCreatureRows; ++c) {
    if (c == a || creature_table[c].body_class == body_free_row || !same_group(a, c)) continue;
    if (debug_messages_on) {
      char line[200];
      std::snprintf(line, sizeof line, "%d:n (%s) ryhm\xE4\xE4n kuuluu: %d (%s)", a, creature_table[a].kind_name, c,
                    creature_table[c].kind_name);
      debug_message(line);
    }
    if (!is_asleep(c)) npc_morale_check(c, attacker, 0);
    if (creature_table[c].kind_code == creature_kind_foreign_trader) {
      wake_creature(c);
      npc_attacks(c, attacker, 0);
    }
  }
}

// The stored event is cleared first, so a zero code, or the player outside a settlement area,
// leaves an empty event. The walk stops at the first empty crdata row.
void disturbance_event(int code, int x, int y, int modifier) {
  (void)x;
  (void)y;
  perception_state.event = NpcReaction{};
  if (code == 0 || !player_in_settlement_area()) return;
  NpcReaction event{};
  init_npc_reaction(&event, code);
  event.event_code = code;
  event.attitude_change += modifier;
  perception_state.event = event;
  for (int row = 0; row < kCrdataRows && crdata[row].TYPE != entry_empty; ++row) {
    if (crdata[row].TYPE != entry_creature) continue;
    int c = live_row_of_reference(crdata[row].DATA);
    if (c >= 0) disturbance_reaction(c);
  }
}

// Only people who are not raiders and who are not busy, companions or asleep react: their attitude
// shifts, the event is kept as pending_reaction and warned is reset.
void disturbance_reaction(int c) {
  if (!is_live_row(c)) return;
  CreatureRecord& cr = creature_table[c];
  const NpcReaction& event = perception_state.event;
  if (cr.body_class != body_person || cr.kind_code == creature_kind_rozadev_warrior) return;
  if (cr.culture == culture_rozadev || is_aggressive(c) || is_escaping(c) || is_companion(c) || is_asleep(c)) return;
  // An event of whole reach reaches only people whose home world cell is within one of the
  // player's on both axes.
  if (event.reach == whole_reach &&
      (absolute(cr.home_world_x - player_world_x()) > 1 || absolute(cr.home_world_y - player_world_y()) > 1)) {
    return;
  }
  if (debug_messages_on) {
    char line[200];
    std::snprintf(line, sizeof line, "%s reagoi. %s", cr.kind_name, event.name);
    debug_message(line);
  }
  adjust_attitude(c, event.attitude_change);
  cr.pending_reaction = event.event_code;
  cr.warned = 0;
}
