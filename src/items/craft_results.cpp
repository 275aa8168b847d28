// Grading, tallying, placing and reporting what a craft job made.
#include "items/craft_results.h"

#include <cstdio>
#include <cstring>

#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "health/skill_codes.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "screen/words.h"

namespace {
// clang-format off
// Grade by roll result (row) and skill level / 10 (column, at most 9).
constexpr int craft_grades[4][10] = {
    {1, 1, 1, 1, 2, 2, 2, 2, 2, 2},  // critical failure
    {1, 1, 2, 2, 2, 3, 3, 3, 3, 4},  // failure
    {1, 2, 3, 3, 3, 4, 4, 4, 4, 5},  // success
    {2, 2, 3, 3, 4, 4, 4, 5, 5, 5},  // critical success
};
// clang-format on
constexpr const char* delivery_keys[] = {
    "", "CRAFTING_DONE_GROUND", "CRAFTING_DONE", "COOKING_TO_PREPARE", "COOKING_DONE", "CRAFTING_TO_PREPARE"};
// Added to the ready time to set the cooking activity's tick.
constexpr int cooking_watch_minutes = 240;
// Only cooking preparations of at most this many minutes get the cooking activity.
constexpr int cooking_watch_limit = 599;

// Things laid on the ground are told where they lie and as one or many.
struct GroundKey {
  // at_feet: the products lie on the player's own square; single: exactly one piece was made.
  bool at_feet, single;
  const char* key;
};
// The four rows cover every pair of at_feet and single, so a ground delivery always finds its key
// here.
constexpr GroundKey ground_keys[] = {
    {true, false, "CRAFTING_DONE_GROUND"},
    {true, true, "CRAFTING_DONE_GROUND_ONE"},
    {false, false, "CRAFTING_DONE_BESIDE"},
    {false, true, "CRAFTING_DONE_BESIDE_ONE"},
};

// Other modes index delivery_keys by their value 1..5. E.g. one piece laid on the player's square
// gives "CRAFTING_DONE_GROUND_ONE", three pieces on another square "CRAFTING_DONE_BESIDE".
const char* delivery_key(int mode, const CraftQualityList& tally, int x, int y) {
  if (mode != delivery_ground) return delivery_keys[mode];
  int total = 0;
  for (int grade = 1; grade <= 5; ++grade) total += tally.counts[grade];
  const bool at_feet = x == player_x && y == player_y;
  for (const GroundKey& row : ground_keys)
    if (row.at_feet == at_feet && row.single == (total == 1)) return row.key;
  return delivery_keys[mode];
}

// All six integers are passed whatever the format uses; printf ignores the extra ones.
void debug_line(const char* format, int a, int b, int c, int d = 0, int e = 0, int f = 0) {
  if (!debug_messages_on) return;
  char line[160];
  std::snprintf(line, sizeof line, format, a, b, c, d, e, f);
  debug_message(line);
}

// Reads the limit flags as add_craft_result last left them.
void blame_line(const CraftQualityList& tally) {
  if (tally.tool_limited && tally.material_limited) {
    show_message("_This was the best you could do with the given tools and materials.");
  } else if (tally.tool_limited) {
    show_message("_Your tools are to blame, not your skills.");
  } else if (tally.material_limited) {
    show_message("_You could have done better, but can't make good out of bad.");
  }
}
}  // namespace

// Column is skill / 10, clamped to 0..9; e.g. skill 57 with roll 2 (success) reads column 5 and
// gives grade 4. A roll outside 0..3 gives grade 0.
int craftquality(int skill_level, int roll) {
  int column = skill_level < 0 ? 0 : skill_level / 10;
  if (column > 9) column = 9;
  int grade = roll >= 0 && roll <= 3 ? craft_grades[roll][column] : 0;
  debug_line("craftquality: ML:%d success:%d SI:%d", skill_level, roll, column);
  debug_line("craftquality tulos: %d", grade, 0, 0);
  return grade;
}

// E.g. a value of 10 gives 8 at grade 1 and 9 at grade 2.
float skinning_grade_factor(int grade, float value) {
  if (grade == 1) return value * 0.8f;
  if (grade == 2) return value * 0.9f;
  return value;
}

// Value-initialising clears the counts, flags, texts and both records before the limits are set.
void init_quality_list(CraftQualityList* tally, int use_limits) {
  *tally = CraftQualityList{};
  tally->tool_limit = 5;
  tally->material_limit = 5;
  if (use_limits == 1) {
    tally->tool_limit = tool_grade;
    tally->material_limit = material_grade;
  }
}

void set_quality_list_result(CraftQualityList* tally, const ObjectRecord* record) { tally->result = *record; }

void set_quality_list_original(CraftQualityList* tally, int grade_gap, const ObjectRecord* record) {
  tally->grade_gap = static_cast<uint8_t>(grade_gap);
  tally->original = *record;
}

// Caps by the tool limit, then the material limit, then the re-working rule. E.g. grade 5 with
// tool limit 4 and material limit 3 ends at 3 with only material_limited set, since the material
// cap clears the tool flag.
void add_craft_result(CraftQualityList* tally, int grade) {
  if (tally->no_quality) {
    ++tally->counts[3];
    return;
  }
  const int grade_in = grade;
  if (tally->tool_limit < grade) {
    grade = tally->tool_limit;
    tally->tool_limited = 1;
    // Equal limits flag both causes, so blame_line names tools and materials together.
    if (tally->tool_limit == tally->material_limit) tally->material_limited = 1;
  }
  if (tally->material_limit < grade) {
    grade = tally->material_limit;
    tally->material_limited = 1;
    tally->tool_limited = 0;
  }
  debug_line("TKRAJA: %d (%d) MATRAJA: %d (%d) Laatu:%d->%d", tally->tool_limited, tally->tool_limit,
             tally->material_limited, tally->material_limit, grade_in, grade);
  // Re-working: a grade above original - gap becomes the original's grade, higher ones included.
  // E.g. original 4, gap 1: grade 4 or 5 gives 4, while grade 2 gives the midpoint 3 and marks the
  // list lowered.
  if (tally->grade_gap != 0) {
    const int original = quality_grade(&tally->original);
    if (grade > original - tally->grade_gap) {
      grade = original;
    } else {
      int middle = (original + grade) / 2;
      if (middle < 1) middle = 1;
      if (middle < original) {
        grade = middle;
        tally->lowered = 1;
      }
    }
    debug_line("MULTIGAP: %d OGLAATU: %d ALENNUS: %d", tally->grade_gap, original, tally->lowered);
  }
  // Grades outside 1..5 are counted nowhere.
  if (grade >= 1 && grade <= 5) ++tally->counts[grade];
}

// Returns a static buffer that the next call overwrites. Several groups are listed from the
// highest grade down, joined by ", " and " and " before the last, and the noun takes the last
// group's count: "2 fine and 1 crude bowl".
const char* describe_craft_results(int object_id, const CraftQualityList* tally) {
  static char phrase[512];
  phrase[0] = '\0';
  int total = 0;
  int groups = 0;
  for (int grade = 1; grade <= 5; ++grade) {
    total += tally->counts[grade];
    if (tally->counts[grade] > 0) ++groups;
  }
  char name[200];
  if (tally->plain_names) {
    copy_text(name, sizeof name, item_name(object_id, total, 0x02));
    if (total == 1) {
      copy_text(phrase, sizeof phrase, with_article(name));
    } else {
      std::snprintf(phrase, sizeof phrase, "%d %s", total, name);
    }
    return phrase;
  }
  if (total == 1) {
    int grade = 1;
    while (grade < 5 && tally->counts[grade] == 0) ++grade;
    char words[300];
    std::snprintf(words, sizeof words, "%s %s", quality_adjective(&tally->result, grade),
                  item_name(object_id, 1, 0x02));
    copy_text(phrase, sizeof phrase, with_article(words));
    return phrase;
  }
  int written = 0;
  int last_count = 1;
  for (int grade = 5; grade >= 1; --grade) {
    const int count = tally->counts[grade];
    if (count == 0) continue;
    ++written;
    if (written > 1) append_text(phrase, sizeof phrase, written == groups ? " and " : ", ");
    char group[100];
    std::snprintf(group, sizeof group, "%d %s", count, quality_adjective(&tally->result, grade));
    append_text(phrase, sizeof phrase, group);
    last_count = count;
  }
  append_text(phrase, sizeof phrase, " ");
  append_text(phrase, sizeof phrase, item_name(object_id, last_count, 0x02));
  return phrase;
}

// Each grade group becomes its own registered object of that grade, from grade 5 down; an object
// that fails to register is skipped. last_id and last_row end at the lowest grade placed, and
// those name the products and give the ready time in the messages.
void deliver_craft_results(CraftQualityList* tally, int mode, int x, int y) {
  if (tally->result.TYPE == category_empty) {
    show_message("!Bug found: [esinerunko] uninitialized. Report!");
    more_pause();
    return;
  }
  // Modes outside 1..5 place and report nothing.
  if (mode < delivery_ground || mode > delivery_crafting_to_prepare) return;
  int last_id = 0;
  int last_row = -1;
  for (int grade = 5; grade >= 1; --grade) {
    const int count = tally->counts[grade];
    if (count == 0) continue;
    ObjectRecord record = tally->result;
    set_quality_grade(grade, &record);
    if (!tally->quality_hidden) set_quality_known(1, &record);
    const int id = register_object(&record);
    if (id == 0) continue;
    last_id = id;
    if (mode == delivery_inventory) {
      add_item_stacking(id, count, 1);
    } else if (mode == delivery_ground || mode == delivery_cooking_ground) {
      add_crdata_entry(entry_item, x, y, id, count);
    } else {
      const int row = add_crdata_entry(entry_preparing, x, y, id, count);
      // A failed preparing entry is skipped, but its object was already registered and counted in
      // last_id.
      if (row < 0) continue;
      CrdataEntry& e = crdata[row];
      // Ready when the game's minute count reaches now plus the preparation time.
      e.Ready_Tick = player_record.total_minutes + tally->preparation_minutes;
      if (mode == delivery_cooking_to_prepare && tally->preparation_minutes <= cooking_watch_limit) {
        e.Activity = activity_cooking;
        e.Activity_Tick = e.Ready_Tick + cooking_watch_minutes;
      }
      last_row = row;
    }
  }
  // Reached when no grade group was counted or none registered.
  if (last_id == 0) {
    show_message("!Bug found: zero qualitylist items. Report!");
    more_pause();
    return;
  }
  if (tally->lowered) {
    // The original is registered so the message can name it.
    message_context.item = register_object(&tally->original);
    show_message(msg("CRAFTQUALITY_LOWERED"));
  }
  char format[craft_text_size];
  // The job's own done text, when set, replaces the mode's template; the result phrase fills its
  // %s.
  copy_text(format, sizeof format, tally->done_text[0] ? tally->done_text : msg(delivery_key(mode, *tally, x, y)));
  char line[craft_text_size];
  fill_percent_s(line, sizeof line, format, describe_craft_results(last_id, tally));
  show_message(line);
  // Only preparing deliveries create a row, so only they report the ready time.
  if (last_row >= 0) {
    copy_text(format, sizeof format, tally->ready_text[0] ? tally->ready_text : "_This process should be complete %s.");
    fill_percent_s(line, sizeof line, format, ready_time_text(last_row));
    show_message(line);
  }
  blame_line(*tally);
}
