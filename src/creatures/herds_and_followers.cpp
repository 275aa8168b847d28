// Creatures that belong together move together: herds with a leader and
// shared goals, and pets and party members who follow the player.
#include "core/bits.h"
#include "core/crdata.h"
#include "core/crdata_square_index.h"
#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "core/random.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "world/layers.h"
#include "world/vision.h"

namespace {

constexpr int herd_leader_mark = 1;
// A member further than this from its leader walks back to it.
constexpr int herd_keep_distance = 10;

constexpr int follow_obeys_bit = 1;
constexpr int follow_called_bit = 4;

constexpr int pet_follow_range = 5;

// Calls fn(live row) for every creature entry of the map naming a live row,
// until it answers true. The herd walks change creatures, not the map's
// table, so its creature rows are taken at once.
template <typename Fn>
void each_map_creature(Fn fn) {
  auto visit = [&](int row) {
    int m = live_row_of_reference(crdata[row].DATA);
    return is_live_row(m) && fn(m);
  };
  if (!crdata_square_index_ready()) {
    each_creature_row(false, visit);
    return;
  }
  static int rows[kCrdataRows];
  const uint32_t version = creature_crdata_rows_version();
  const int count = creature_crdata_rows_from(0, rows, kCrdataRows);
  for (int n = 0; n < count; ++n) {
    if (visit(rows[n])) return;
    if (creature_crdata_rows_version() == version) continue;
    // Should a visit ever change the table, the rest is walked as it stands.
    for (int row = rows[n] + 1; row < kCrdataRows; ++row)
      if (crdata[row].TYPE == entry_creature && visit(row)) return;
    return;
  }
}

// Whether same_group(c, m) may hold, asked first of every member: m's own
// companion and pet tests (the first ask makes one about to join a member)
// exactly as same_group asks them, then the kind, which two creatures of one
// group share unless both are people.
bool may_share_group(int c, int m) {
  if (is_companion(m) || is_pet(m)) return false;
  const CreatureRecord &x = creature_table[c], &y = creature_table[m];
  return x.kind_code == y.kind_code || (x.body_class == body_person && y.body_class == body_person);
}

// Whether anyone may share c's group: people by culture or place, others only
// with their own kind when it is one that goes about in groups.
bool may_have_group(int c) {
  const CreatureRecord& x = creature_table[c];
  if (x.body_class == body_person) return true;
  return x.kind_code == creature_kind_rozadev_warrior || x.kind_code == creature_kind_foreign_trader ||
         (is_animal(c) && is_group_kind(x.kind_code));
}

}  // namespace

int new_herd_id() { return ++player_record.last_herd_id; }

int herd_leader(int c) {
  if (!is_live_row(c)) return -1;
  CreatureRecord& me = creature_table[c];
  if (me.lstatus == herd_leader_mark) return c;
  int counted = 0, leader = -1;
  bool c_asked = false, alone = false;
  each_map_creature([&](int m) {
    // A companion or pet of the player's is in no herd: same_group asks that
    // of c first and looks no further.
    if (!c_asked) {
      c_asked = true;
      if (is_companion(c) || is_pet(c)) return true;
      alone = !may_have_group(c);
    }
    // Alone, the asks find no one; only one about to join still becomes a member.
    if (alone) {
      if (creature_table[m].state == state_waiting_to_join) is_companion(m);
      return false;
    }
    if (!may_share_group(c, m) || !same_group(c, m)) return false;
    if (me.lauma == 0) me.lauma = new_herd_id();
    creature_table[m].lauma = me.lauma;
    if (creature_table[m].lstatus != 0) {
      leader = m;
      return true;
    }
    ++counted;
    return false;
  });
  if (leader >= 0) return leader;
  if (counted == 0) return -1;
  me.lstatus = herd_leader_mark;
  return c;
}

void share_goals_with_herd(int c) {
  if (herd_leader(c) == -1) return;
  const int herd = creature_table[c].lauma;
  each_map_creature([&](int m) {
    if (creature_table[m].lauma != herd) return false;
    if (is_asleep(m)) wake_creature(m);
    if (m != c) copy_goals(c, m);
    return false;
  });
}

int keep_up_with_herd(int c, int) {
  if (!is_live_row(c) || is_pet(c)) return 0;
  int leader = herd_leader(c);
  if (leader == -1 || leader == c) return 0;
  const CreatureRecord& me = creature_table[c];
  const CreatureRecord& head = creature_table[leader];
  if (chebyshev_distance(me.current_x, me.current_y, head.current_x, head.current_y) <= herd_keep_distance) return 0;
  if (is_asleep(c)) wake_creature(c);
  move_toward(c, head.current_x, head.current_y);
  return 1;
}

int companion_follow(int c, int mode) {
  if (!is_live_row(c)) return 0;
  CreatureRecord& me = creature_table[c];
  int range = 1;
  bool follows = true, must_catch_up = false;
  if (is_animal(c)) {
    if (!is_pet(c)) return 0;
    if (me.kind_code == creature_kind_dog) me.follow_bits |= follow_obeys_bit;
    range = pet_follow_range;
    follows = false;
  } else if (!is_companion(c)) {
    return 0;
  }
  if (me.follow_bits & follow_obeys_bit) {
    follows = true;
    range = 1 + random_below(pet_follow_range);
  }
  if (me.companion_flags & companion_staying_bit) {
    if (player_record.total_minutes < me.stay_stamp) {
      follows = false;
    } else {
      me.stay_stamp = 0;
      me.companion_flags &= ~companion_staying_bit;
    }
  }
  if (me.follow_bits & follow_called_bit) range = 1;
  if (is_leashed(c)) {
    follows = true;
    range = 1;
    must_catch_up = true;
  }
  if (player_record.movement_mode == movement_swimming || player_record.movement_mode == movement_by_boat) {
    range = 1;
    must_catch_up = true;
  }
  if (is_world_map()) range = 1;
  if (!follows) return 0;
  const int d = chebyshev_distance(me.current_x, me.current_y, player_x, player_y);
  if ((me.follow_bits & follow_called_bit) && d <= range) me.follow_bits &= ~follow_called_bit;
  if (d > range) {
    if (mode == 1) {
      step_toward(c, player_x, player_y);
      return 1;
    }
    if (mode == 2 && must_catch_up) return 1;
  }
  return mode == 0 ? 1 : 0;
}

void pet_eat_command(int c) {
  if (!is_live_row(c)) return;
  remove_goal(c, -1);
  message_context.creature = c;
  show_message(msg("PET_PHRASE:EAT"));
  int found = ravinnonhankinta(c, creature_crdata_row(c), 1);
  if (found == 0) sound_disagreement(c);
  if (found == 1) response_happy(c);
  if (found == -1) response_confused(c);
}
