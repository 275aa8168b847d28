// Felling a tree, by the player or by a villager whose errand it is.
#include <cstring>

#include "core/actions.h"
#include "core/course_events.h"
#include "core/crdata.h"
#include "core/inventory.h"
#include "core/object_kinds.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "creatures/creature_record.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "screen/templates.h"
#include "wilderness/outdoor_work.h"
#include "wilderness/wilderness.h"
#include "world/layers.h"
#include "world/terrain.h"

namespace {
constexpr int felling_picture = 102;

// What falling one tree takes and gives.
struct FellingRule {
  int minutes;
  const char* trunk;
  const char* message_key;
  int requirement;
  int practice_mode;
};
// A big tree takes an axe and 60 minutes, and yields one trunk.
constexpr FellingRule big_tree = {.minutes = 60,
                                  .trunk = "TREE TRUNK",
                                  .message_key = "DO_FELL_BIG_TREE",
                                  .requirement = req_axe,
                                  .practice_mode = 1};
// A small tree can be cut with any cutting weapon in 10 minutes, and yields 3 to 5 slender trunks.
constexpr FellingRule small_tree = {.minutes = 10,
                                    .trunk = "SLENDER TREE TRUNK",
                                    .message_key = "DO_FELL_SMALL_TREE",
                                    .requirement = req_cutting_weapon,
                                    .practice_mode = -1};
}  // namespace

// x 0 means the player is felling, and the square is then chosen by prompt. Otherwise a villager
// fells at (x, y). Returns 1 on success and 0 when nothing was done.
int fell_tree(int x, int y, int creature, int mode) {
  // This is set first, so the message built and shown below refers to the creature doing the work.
  message_context.creature = creature;
  const bool player = x == 0;
  if (player) {
    if (!choose_location("a tree to fell")) return 0;
    x = target_square.x;
    y = target_square.y;
    if (!terrain_has_flag(get_terrain(x, y), T_TREES)) {
      show_message("!There's no proper tree to work with!");
      return 0;
    }
  } else if (!terrain_has_flag(get_terrain(x, y), T_TREES)) {
    return 0;
  }
  // The size is read before set_terrain clears the trees, and it decides both the rule and the
  // number of pieces.
  const bool small = tree_size(get_terrain(x, y)) <= small_tree_largest_size;
  const FellingRule& rule = small ? small_tree : big_tree;
  const int pieces = small ? random_below(3) + 3 : 1;
  clear_requirement_lists();
  one_tool_row(rule.requirement, req_woodsmans_axe);
  char message[TEMPLATE_TEXT_SIZE];
  copy_text(message, sizeof message, msg(rule.message_key));

  if (!player) {
    if (!creature_meets_requirements(creature)) return 0;
    // In mode 0 a villager does not fell the tree. The rule's minutes are only stored as its first
    // goal duration, and the call reports success.
    if (mode == 0) {
      creature_table[creature].goal_durations[0] = rule.minutes;
      return 1;
    }
  } else {
    // The skill is checked before the tool dialog. Its roll and the rated tool usability then
    // adjust the rule's minutes.
    const int roll = skill_check(1, 0, "TIMBERCRAFT", rule.practice_mode);
    if (!Kay_Tarvikelista("Fell a tree")) return 0;
    rate_chosen_tools();
    const int minutes = TYOAIKA_mod(rule.minutes, tool_usability, roll);
    show_activity_picture(felling_picture);
    copy_text(activity_run.task_sound_name, sizeof activity_run.task_sound_name, "TREECHOP");
    // The chopping disturbs the felled square before the time is spent.
    disturbance_event(1, x, y, 0);
    if (!spend_time(minutes, "FELLING A TREE")) return 0;
  }
  show_seen_or_heard(creature, message, "");
  // The trees are removed and the trunks are laid on the same square as one item entry counting
  // every piece.
  set_terrain(x, y, terrain_ground);
  add_crdata_entry(entry_item, x, y, find_kind_by_name(rule.trunk, 1), pieces);
  if (player) {
    spirit_act(1, 5);
    course_task_event(course_tree_felled);
  }
  return 1;
}
