// Working felled trunks and blocks into blocks of wood, boards, firewood and logs.
#include <cstring>

#include "core/actions.h"
#include "core/crdata.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "health/health.h"
#include "items/craft_results.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/messages.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "wilderness/outdoor_work.h"
#include "wilderness/wilderness.h"

namespace {
// The picture number shown while the work runs.
constexpr int timbercraft_picture = 109;

// One row per timbercraft option. It gives the ground item to work, the product, the tool needed
// and how the pieces are rolled.
struct TimberWork {
  int option;  // also the action code
  const char* prompt;
  // A requirement code looked for on the chosen ground square.
  int source;
  const char* missing;
  const char* product;
  int pieces;  // 0: by the weight of the block
  int base_minutes;
  // Together with tool_class, this builds the single tool row checked before any work.
  int tool;
  int tool_class;
  // Passed as the last argument of each piece's TIMBERCRAFT check.
  int practice_mode;
  // When false, the tally is marked no_quality.
  bool graded;
};
constexpr TimberWork timber_works[] = {
    {.option = 3,
     .prompt = "trunk to work with",
     .source = req_tree_trunk,
     .missing = "!There is not any big tree trunk to work with!",
     .product = "BLOCK OF WOOD",
     .pieces = 8,
     .base_minutes = 45,
     .tool = req_axe,
     .tool_class = req_woodsmans_axe,
     .practice_mode = -2,
     .graded = false},
    {.option = 6,
     .prompt = "trunk to work with",
     .source = req_tree_trunk,
     .missing = "!There is no suitable big tree trunk to work with!",
     .product = "BOARD",
     .pieces = 20,
     .base_minutes = 120,
     .tool = req_axe,
     .tool_class = req_splitting_axe,
     .practice_mode = 1,
     .graded = true},
    {.option = 4,
     .prompt = "block of wood to chop",
     .source = req_block_of_wood,
     .missing = "!There is no any block of wood to work with!",
     .product = "FIREWOOD",
     .pieces = 0,
     .base_minutes = 30,
     .tool = req_axe,
     .tool_class = req_splitting_axe,
     .practice_mode = -1,
     .graded = false},
    {.option = 2,
     .prompt = "trunk to work with",
     .source = req_whole_trunk,
     .missing = "!There is no tree trunk from which you could make a log!",
     .product = "LOG",
     .pieces = 1,
     .base_minutes = 30,
     .tool = req_axe,
     .tool_class = req_broad_axe,
     .practice_mode = 1,
     .graded = false},
};

// A linear search of the four rows. An option not listed gives nullptr, and timbercraft then does
// nothing.
const TimberWork* timber_work(int option) {
  for (const TimberWork& work : timber_works)
    if (work.option == option) return &work;
  return nullptr;
}
}  // namespace

void timbercraft(int option) {
  const TimberWork* work = timber_work(option);
  if (!work) return;
  clear_requirement_lists();
  clear_requirement();
  current_requirement.code = work->source;
  add_requirement();
  if (!choose_location(work->prompt)) return;
  const int x = target_square.x, y = target_square.y;
  if (!find_ground_requirement_item(0, x, y, 0)) {
    show_message(work->missing);
    return;
  }
  // The chosen crdata row of the found source item. The firewood weight is read from it, and it is
  // decremented only after the work succeeds.
  const int source_row = requirement_list[0].chosen;
  int pieces = work->pieces;
  if (pieces == 0) {
    ObjectRecord block;
    get_object_record(&block, crdata[source_row].DATA);
    // Firewood pieces are half the block's weight plus random_below(4), truncated: a block of
    // weight 10 gives 5 plus that roll.
    pieces = static_cast<int>(block.WT / 2.0f + static_cast<float>(random_below(4)));
  }
  // The source requirement is cleared so that the tool check sees only the tool row.
  clear_requirement_lists();
  one_tool_row(work->tool, work->tool_class);
  // A missing or refused tool stops the work before any roll or time is spent.
  if (!Kay_Tarvikelista(action_name(work->option))) return;
  rate_chosen_tools();
  // Read only after rate_chosen_tools, which sets tool_usability for the chosen tool.
  const int quality = tool_usability;
  CraftQualityList tally;
  init_quality_list(&tally, 1);
  if (!work->graded) tally.no_quality = 1;
  // Starts at 2 so that a firewood block light enough to give zero pieces still times the work
  // with a middling roll.
  int roll = 2;
  // One TIMBERCRAFT check per piece. Each roll adds one quality result to the tally.
  for (int piece = 0; piece < pieces; ++piece) {
    roll = skill_check(1, 0, "TIMBERCRAFT", work->practice_mode);
    add_craft_result(&tally, craftquality(skill_value(-1, "TIMBERCRAFT"), roll));
  }
  // Only the last piece's roll affects the time, along with the tool quality.
  const int minutes = TYOAIKA_mod(work->base_minutes, quality, roll);
  show_activity_picture(timbercraft_picture);
  copy_text(activity_run.task_sound_name, sizeof activity_run.task_sound_name, "TREECHOP");
  ObjectRecord product;
  get_object_record(&product, find_kind_by_name(work->product, 1));
  set_quality_list_result(&tally, &product);
  // On interruption the collect backup is restored and the source item is left untouched.
  if (!spend_time(minutes, "DOING TIMBERCRAFT")) {
    restore_collect_backup();
    return;
  }
  // The source is consumed only after the full time has passed, and the products are delivered on
  // the ground where it lay.
  decrement_crdata_count(source_row);
  deliver_craft_results(&tally, delivery_ground, x, y);
}
