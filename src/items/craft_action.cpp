// The generic handcraft action: one job from a handcraft entry, from finding
// the entry to delivering the graded, named products.
#include <cstdlib>
#include <cstring>

#include "core/course_events.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "gameflow/gameflow.h"
#include "health/health.h"
#include "items/craft_results.h"
#include "items/definitions.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "screen/prompts.h"
#include "screen/side_panel.h"
#include "wilderness/wilderness.h"

namespace {
// Matches the size of the line buffer fread_Tekodata fills, so a copied header or body line keeps
// its full length.
constexpr int header_size = 450;
constexpr int handcraft_picture = 108;
// With no piece rolled, the work time is that of a plain success.
constexpr int roll_without_pieces = 2;

// Reads the body lines of the entry whose header Tee just found, one per call to fread_Tekodata in
// mode 1, into a fresh requirement list. A "[patchwise]" line scales with the job, e.g. 2 pieces
// of 0.5 weight over 3 patches become 6 pieces of 1.5 weight.
void load_entry_body(int patches) {
  clear_requirement_lists();
  for (;;) {
    char line[header_size];
    copy_text(line, sizeof line, fread_Tekodata(0, "", 1));
    // Mode 1 returns "NOT FOUND" at the first line that is not a '{' line or at the end of the
    // file, and closes the file then, so the loop leaves nothing open.
    if (std::strcmp(line, "NOT FOUND") == 0) break;
    // parse_requirement_line appends to the name, keeps the row's count when the line has no "()"
    // field and only ever sets noquality and optional, so the row must be cleared first.
    clear_requirement();
    parse_requirement_line(line);
    if (std::strstr(line, "[patchwise]")) {
      current_requirement.count *= patches;
      current_requirement.weight *= static_cast<float>(patches);
    }
    add_requirement();
  }
}

// The kind the entry makes: by the code's type or requirement name, or by the
// item name and its alias; -1 none.
int product_kind(int code, const char* item, const char* alias) {
  // The code is used only when no item name is given; a kind index of 0 counts as not found, like
  // a negative one.
  if (code != 0 && (item == nullptr || item[0] == '\0')) {
    int kind = kind_index_by_code(code);
    if (kind < 0) kind = find_kind_by_name(requirement_name(code), 1);
    return kind > 0 ? kind : -1;
  }
  // A non-empty alias is looked up instead of the item name.
  int kind = find_kind_by_name(alias[0] ? alias : item, 1);
  return kind > 0 ? kind : -1;
}
}  // namespace

// Walks the used requirement rows up to the first row with code 0. Example: two rows choosing
// birch give "Birch", while birch and pine give "Mixed" and the generic pattern "%s <product>".
void name_product_by_materials(ObjectRecord* product) {
  char format[requirement_naming_size] = "";
  char word[100] = "";
  int found = 0;
  char product_name[sizeof product->ocdescr];
  // Lower-cased so the repeat check below compares both names in lower case.
  copy_text(product_name, sizeof product_name, lower_copy(product->ocdescr));
  for (int i = 0; i < requirement_rows && used_item_list[i].code != 0; ++i) {
    const RequirementRow& row = used_item_list[i];
    if (row.naming_mode == naming_none) continue;
    const char* material_word = "";
    // Only a chosen value of 2 or more is looked up as a material; other rows keep an empty word
    // but still set the format.
    if (row.chosen >= 2) {
      ObjectRecord material;
      get_object_record(&material, row.chosen);
      material_word = material_name_for_naming(row.naming_mode, material);
      // A material with no word for this mode (a nail where plants name the
      // piece) says nothing about the piece: it neither names nor mixes.
      if (material_word[0] == '\0') continue;
    }
    // The last row that gets this far decides the format.
    copy_text(format, sizeof format, row.naming_text);
    if (material_word[0] != '\0') {
      if (!found) {
        copy_text(word, sizeof word, material_word);
        found = 1;
      } else if (std::strcmp(word, material_word) != 0) {
        copy_text(word, sizeof word, "Mixed");
        // A cleared format falls through to the generic "%s <product>" pattern below.
        format[0] = '\0';
      }
    }
    if (format[0] == '\0') {
      copy_text(format, sizeof format, "%s ");
      append_text(format, sizeof format, product_name);
    }
  }
  // "Wooden cup of %s" made of a block of wood would say the wood twice.
  if (!found || std::strstr(product_name, lower_copy(word))) return;
  char named[200];
  // E.g. format "%s cup" with word "Birch" gives "Birch cup".
  fill_percent_s(named, sizeof named, format, word);
  copy_text(product->ocdescr, sizeof product->ocdescr, named);
  // Set only when the description was rewritten.
  product->un_id = 1;
}

// Finds the entry, asks for patches, loads the body, checks and rates the chosen tools and
// materials, grades each piece, spends the work time, then builds and delivers the products.
// Leaving before spend_time consumes nothing.
void Tee(int requirement_code, const char* item_name_text) {
  const char* item = item_name_text ? item_name_text : "";
  char header[header_size] = "NOT FOUND";
  if (requirement_code != 0) copy_text(header, sizeof header, fread_Tekodata(0, requirement_name(requirement_code), 0));
  // Each search closes any file left open; with both arguments the item name's result overwrites
  // the code's.
  if (item[0] != '\0') copy_text(header, sizeof header, fread_Tekodata(0, item, 0));
  if (std::strcmp(header, "NOT FOUND") == 0) {
    close_tekodata();
    show_message("!Error! Object header not found!");
    return;
  }
  // The definition_* readers return static buffers that the next call overwrites, so each text
  // field is copied out first.
  char skill[128];
  copy_text(skill, sizeof skill, definition_skill(header));
  const int improve_mode = definition_improve_mode(header);
  const int bonus = definition_skill_bonus(header);
  const int prep_minutes = definition_prep_minutes(header);
  char entry_name[128];
  copy_text(entry_name, sizeof entry_name, definition_name(header));
  char alias[128];
  copy_text(alias, sizeof alias, definition_alias(header));

  // Entries without a "[patch" tag give 1; zero or less ends the job and closes the file the
  // header search left open.
  const int patches = ask_definition_patches(header);
  if (patches <= 0) {
    close_tekodata();
    return;
  }
  // Must follow the header search directly, since mode 1 reads on from the file it left open.
  load_entry_body(patches);
  // E.g. a "2h" work field over 3 patches gives 360 minutes.
  int minutes = definition_work_minutes(header) * patches;
  copy_text(activity_run.task_sound_name, sizeof activity_run.task_sound_name, "TREECHOP");

  const int kind = product_kind(requirement_code, item, alias);
  if (kind < 0) {
    show_message("!Error! Object header not found!");
    return;
  }
  // A false return ends the job before any time or material is spent.
  if (!Kay_Tarvikelista("Craft an item")) return;
  rate_chosen_tools();
  rate_materials();
  CraftQualityList tally;
  // With 1 the limits come from tool_grade and material_grade, so this follows the two rating
  // calls.
  init_quality_list(&tally, 1);
  if (std::strstr(header, "[noquality]")) tally.no_quality = 1;
  const int pieces = definition_pieces(header) * patches;
  // Keeps the last piece's roll only; that one roll scales the work time of the whole job.
  int roll = roll_without_pieces;
  for (int piece = 0; piece < pieces; ++piece) {
    roll = skill_check(0, bonus, skill, improve_mode);
    add_craft_result(&tally, craftquality(skill_value(-1, skill), roll));
  }
  minutes = TYOAIKA_mod(minutes, tool_usability, roll);
  show_activity_picture(handcraft_picture);
  // A failed wait restores the collect backup and delivers nothing.
  if (!spend_time(minutes, "DOING HANDCRAFT")) {
    restore_collect_backup();
    return;
  }
  consume_reserved_ground_items();

  // A copy of the kind's template; grade 0 here is replaced per grade group when the products are
  // delivered.
  ObjectRecord product = object_kind_table[kind];
  set_quality_grade(0, &product);
  set_quality_known(1, &product);
  // When the kind was found through the alias, the product still carries the entry's own name.
  if (alias[0]) copy_text(product.ocdescr, sizeof product.ocdescr, entry_name);
  name_product_by_materials(&product);
  course_task_event(course_item_crafted);
  // Copied after naming, so every grade group gets the material name.
  set_quality_list_result(&tally, &product);
  // With no preparation time the products go straight to the inventory; otherwise they become
  // preparing entries on the player's square.
  if (prep_minutes == 0) {
    deliver_craft_results(&tally, delivery_inventory, 0, 0);
  } else {
    tally.preparation_minutes = prep_minutes;
    deliver_craft_results(&tally, delivery_crafting_to_prepare, player_x, player_y);
  }
}
