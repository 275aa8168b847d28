// Throwing an item, or shooting the missile of a wielded launcher: what is
// thrown, whether it may be, the turn the world takes meanwhile, the target
// square, and food thrown to one's own pet, which feeds it.
#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/creature_move.h"
#include "core/creature_predicates.h"
#include "core/game_loop.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/health.h"
#include "items/items.h"
#include "items/selection.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "screen/words.h"
#include "world/view.h"

namespace {

// Throwing is one command, throw_command, that runs in a fixed order. It uses a missile already
// readied beside a wielded launcher, or else asks for an item. It refuses worn items, nets and
// bows, splits one item off the stack, and may let the world move first. Then it asks for a target
// square and sends the item at a creature or at the bare square. hand_free is the value
// wielded_slot gives for an empty hand.
constexpr int hand_free = 1000;
constexpr int aiming_picture = 103;
// These are the two turn action bits that make the check before aiming give up the shot.
constexpr uint8_t defended_or_wounded = (1 << turn_flag_defended) | (1 << turn_flag_wounded);

int32_t* ids() { return player_record.inventory_ids; }

ObjectRecord record_of(int object_id) {
  ObjectRecord r;
  get_object_record(&r, object_id);
  return r;
}

// A slot outside the inventory reads object id 0 instead of indexing past the array.
ObjectRecord slot_record(int slot) { return record_of(slot >= 0 && slot < inventory_slot_count ? ids()[slot] : 0); }

// An empty hand reports hand_free, so that value is excluded before comparing it with both hands.
bool wielded(int slot) { return slot != hand_free && (slot == wielded_slot(1) || slot == wielded_slot(2)); }

bool both_hands_full() { return wielded_slot(1) != hand_free && wielded_slot(2) != hand_free; }

// The slot of the wielded launcher, or -1.
int launcher_slot() {
  for (int hand = 1; hand <= 2; ++hand) {
    const int slot = wielded_slot(hand);
    if (slot == hand_free) continue;
    const ObjectRecord r = slot_record(slot);
    if (is_bow(r)) return slot;
  }
  return -1;
}

// The hand holding a missile, with a launcher in the other; else 0.
int ready_missile_slot() {
  int launcher = 0, missile = 0;
  for (int hand = 1; hand <= 2; ++hand) {
    const int slot = wielded_slot(hand);
    if (slot == hand_free) continue;
    const ObjectRecord r = slot_record(slot);
    if (is_bow(r)) launcher = hand;
    if (is_arrow(r)) missile = hand;
  }
  return launcher != 0 && missile != 0 ? wielded_slot(missile) : -1;
}

// The refusal of an item that may not be thrown, or null.
const char* throw_refusal(const ObjectRecord& r) {
  if (r.state_flags & kMarkWorn) return "!You can't select something that is being worn!";
  if (r.SPECIAL == sub_fishing_gear) return "!Don't throw your nets - use your fishing skill to set them!";
  if (is_bow(r)) return "!Throwing a bow isn't a wise move! Keep it wielded and shoot arrows instead.";
  return nullptr;
}

// Readies a missile for the wielded launcher, wielding it first when it lies
// in the pack; the launcher's slot, or -1 when the shot cannot be made.
int ready_to_shoot(int slot) {
  const int launcher = launcher_slot();
  if (launcher < 0) {
    show_message("!In order to shoot an arrow you also need to wield a bow!");
    return -1;
  }
  // An arrow chosen from the pack must be wielded first. When that fails, merge_equal_stacks folds
  // back the single item that the split made.
  if (!wielded(slot)) {
    if (wield_item(slot) == 0 || !wielded(slot)) {
      merge_equal_stacks(slot);
      return -1;
    }
  }
  // The message names the launcher. Any name containing "rossbow" gets the firing wording, and
  // every other name gets the shooting wording.
  const int launcher_id = ids()[launcher_slot()];
  message_context.item = launcher_id;
  show_message(msg(std::strstr(record_of(launcher_id).ocdescr, "rossbow") ? "PREPARE_TO_FIRE" : "PREPARE_TO_SHOOT"));
  show_activity_picture(aiming_picture);
  return launcher_slot();
}

void show_with_full_stop(const char* text) {
  char line[MESSAGE_BUFFER_SIZE];
  copy_text(line, sizeof line, text);
  append_text(line, sizeof line, ".");
  show_message(line);
}

}  // namespace

void throw_command() {
  // When set, the creatures move before aiming. That happens when the item had to be picked from
  // the menu or when attackers are counted.
  bool world_turn = false;
  // A missile already readied beside a launcher skips the menu and costs no extra world turn.
  int slot = ready_missile_slot();
  if (slot < 0) {
    slot = select_inventory_item("What do you want to throw, or shoot?", "throw/shoot", SEL_NO_WORN, 0, 0);
    // SEL_NOTHING gets the out-of-items text. Every negative result, including a cancel, ends the
    // command.
    if (slot == SEL_NOTHING) show_message(out_of_items_text("throw nor shoot"));
    if (slot < 0) return;
    // With both hands full, only an item already in a hand can be thrown.
    if (both_hands_full() && !wielded(slot)) {
      show_message("!Both your hands are in use! You can throw only a wielded item now.");
      return;
    }
    world_turn = true;
  }
  if (count_attackers(-1, 1) > 0) world_turn = true;

  const ObjectRecord chosen = slot_record(slot);
  if (const char* refusal = throw_refusal(chosen)) {
    show_message(refusal);
    return;
  }
  int launcher = -1;
  if (is_arrow(chosen)) {
    const int launcher_at = ready_to_shoot(slot);
    if (launcher_at < 0) return;
    launcher = ids()[launcher_at];
  } else {
    message_context.item = ids()[slot];
    show_message(msg("PREPARE_TO_THROW"));
  }
  // Only one item flies, so it is split from its stack here. The cancel and no-target exits below
  // merge it back.
  split_one_from_stack(slot);

  if (world_turn) {
    CreatureMove();
    update_view();
  }
  // The check comes after the world's move. If TACTICAL_ADVANTAGE is not -1 and the player was
  // defended against or wounded, the turn is spent and nothing is thrown.
  if (TACTICAL_ADVANTAGE != -1 && (player_record.turn_action_bits & defended_or_wounded)) {
    turn_spent = turn_plain;
    show_message(msg("MISSILE_ATTACK_CANCELLED"));
    merge_equal_stacks(slot);
    return;
  }
  choose_map_target("");
  // A target of 0,0 means no square was chosen, and the item goes back to its stack.
  if (target_square.x == 0 && target_square.y == 0) {
    merge_equal_stacks(slot);
    return;
  }
  const int x = target_square.x, y = target_square.y;
  int target = creature_at(x, y);
  if (debug_messages_on) {
    char line[60];
    std::snprintf(line, sizeof line, "Heitetään kohtaan %d,%d", x, y);
    debug_message(line);
  }

  turn_spent = turn_plain;
  // This copy of the record is restored when resolve_attack returns 0, so a refused attack leaves
  // the inventory as it was.
  const PlayerRecord before = player_record;
  const int thrown = ids()[slot];
  // Only a unique object carries hand marks. Clearing them keeps the thrown object from still
  // counting as wielded.
  if (is_unique_id(thrown)) object_clear_flag(thrown - kUniqueIdBase, kMarkWielded1 | kMarkWielded2);
  const ObjectRecord missile = record_of(thrown);
  remove_from_slot(slot, 1);

  int pet_to_feed = -1;
  // Food aimed at one's own pet is not an attack. The target becomes -1 so the item takes the
  // bare-square path, and the pet is fed afterwards.
  if (target >= 0 && is_pet(target) && missile.TYPE == category_food) {
    pet_to_feed = target;
    target = -1;
  }
  if (target < 0) {
    // flight is a reference to missile_state, so after the call it reads what missile_attack left
    // there.
    const MissileState& flight = missile_state;
    missile_state.target = missile_no_body;
    missile_state.aiming = 0;
    missile_attack(-1, x, y, launcher, &missile);
    if (flight.flight_text[0]) show_with_full_stop(flight.flight_text);
    if (flight.obstacle)
      missile_hits_obstacle(flight.missile_id, flight.final_x, flight.final_y);
    else if (flight.fell_short)
      missile_miss_message(flight.missile_id, flight.final_x, flight.final_y);
  } else if (resolve_attack(-1, thrown, 1, target, launcher != -1 ? launcher : thrown) == 0) {
    // The record and the carried weight are put back as they were before the throw.
    player_record = before;
    carried_weight(-1);
    return;
  }
  if (pet_to_feed >= 0) pet_eat_command(pet_to_feed);
}
