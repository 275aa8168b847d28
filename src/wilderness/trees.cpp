// Trees: how big one is and peeling its bark; and the tool row every piece of
// woodwork starts its list with.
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
// Adds one requirement row for a tool of the given class, never taken from the ground, with an
// optional name to show. The requirement is cleared first so no earlier field carries over.
void tool_row(int code, int tool_class, const char* name) {
  clear_requirement();
  current_requirement.code = code;
  current_requirement.tool_class = tool_class;
  current_requirement.ground = 0;
  if (name) copy_text(current_requirement.name, sizeof current_requirement.name, name);
  add_requirement();
}
}  // namespace

// The unnamed tool row that begins the lists of woodwork.
void one_tool_row(int code, int tool_class) { tool_row(code, tool_class, nullptr); }

// Starts from small_tree_largest_size. A name holding PINE, SPRUCE or BIRCH (compared upper-cased)
// draws random_below(10) + 5, and YOUNG then forces 1. On the world map the draw overrides both,
// so "young birch" is 1 only on a local map.
int tree_size(int code) {
  const char* name = upper_copy(terrain_name(code));
  int size = small_tree_largest_size;
  if (std::strstr(name, "PINE") || std::strstr(name, "SPRUCE") || std::strstr(name, "BIRCH")) {
    size = random_below(10) + 5;
  }
  if (std::strstr(name, "YOUNG")) size = 1;
  // Seen from afar every tree of a forest cell counts as a grown one.
  if (is_world_map()) size = random_below(10) + 5;
  return size;
}

void remove_bark() {
  if (!choose_location("tree to remove bark from")) return;
  const int x = target_square.x, y = target_square.y;
  const int code = get_terrain(x, y);
  // Only terrain carrying the T_TREES flag can be peeled.
  if (!terrain_has_flag(code, T_TREES)) {
    show_message("*SC");
    return;
  }
  const char* name = terrain_name(code);
  // The name is compared as it stands and the test is case-sensitive: only names containing
  // "Alder" or "Rowan" pass.
  if (!std::strstr(name, "Alder") && !std::strstr(name, "Rowan")) {
    show_message("You may only remove bark from rowan or alder trees.");
    return;
  }
  clear_requirement_lists();
  tool_row(req_knife, req_small_knife, "Knife for removing the bark");
  if (!Kay_Tarvikelista(action_name(5))) return;
  // The chosen knife is rated into tool_usability. Together with the TIMBERCRAFT roll, it scales
  // the 30 base minutes through TYOAIKA_mod.
  rate_chosen_tools();
  const int quality = tool_usability;
  const int roll = skill_check(0, 0, "TIMBERCRAFT", -1);
  const int minutes = TYOAIKA_mod(30, quality, roll);
  // An interrupted peeling gives no bark.
  if (!spend_time(minutes, "REMOVING BARK")) return;
  // One sheet of the kind named BARK goes to the player.
  give_item(find_kind_by_name("BARK", 1), 1);
  show_message("+You slowly and carefully remove the bark getting a one big sheet of it.");
}
