// Treating the player's own wounds with the PHYSICIAN skill: the methods a
// wound still needs, the materials each asks for, herbs that suit the wound,
// and the new prognosis after the work.
#include <cstdio>

#include "core/inventory.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/text_utils.h"
#include "core/timed_activity.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "health/treatment_codes.h"
#include "health/wound_codes.h"
#include "items/items.h"
#include "items/requirements.h"
#include "screen/choice_menu.h"
#include "screen/logs.h"
#include "screen/messages.h"
#include "screen/templates.h"
#include "wilderness/wilderness.h"

namespace {

// Herb-effect rows whose properties suit a treatment.
enum HerbProperty : int {
  // Bit numbers in an object's herb-effect mask. herb_bit turns one into a mask.
  herb_astringent = 11,
  herb_anti_inflammatory = 12,
  herb_vulnerary = 13,
  herb_anti_microbial = 20,
  herb_antiseptic = 21,
};
// herb_vulnerary, bit 13, gives 8192.
constexpr int herb_bit(int property) { return 1 << property; }

// Added to the PHYSICIAN check when the chosen herbs share a property with the wanted mask.
constexpr int herbs_bonus = 25;
// At this PHYSICIAN level or lower, stop_bleeding adds 50 - level to the bonus. Level 30 adds 20.
constexpr int low_skill_limit = 49;
// chosen_herbs looks for herbs only in this many leading requirement rows.
constexpr int herb_rows_searched = 10;
constexpr float herbs_lbs = 0.1f;
constexpr float water_lbs = 0.5f;

// A treatment code, its menu key letter and its menu label. The key is matched against
// choice_run's answer after upper-casing.
struct Method {
  int method;
  int key;
  const char* name;
};
// clang-format off
constexpr Method methods[] = {
    {treatment_stop_bleeding, 'B', "Stop the wound from bleeding"},
    {treatment_compress,      'A', "Apply a compress to the wound"},
    {treatment_clean,         'C', "Clean the wound"},
    {treatment_dress,         'D', "Dress the wound"},
    {treatment_splint,        'S', "Splint the fractured bone"},
    {treatment_warm_up,       'W', "Warm up the injured body part"},
};
// The menu lists the needed methods in this order.
constexpr int menu_order[] = {treatment_clean, treatment_compress, treatment_splint, treatment_dress,
                              treatment_stop_bleeding, treatment_warm_up};

// A need mask for one ailment kind by severity. needed_treatments picks column 0 for severity 1 or
// less, 1 for severity 2 and 2 for severity 3 or more.
struct Needs {
  int kind;
  int by_severity[3];
};
constexpr Needs needs_table[] = {
    {ailment_blunt,    {treatment_need_compress, treatment_need_splint,
                        treatment_need_dress | treatment_need_beyond_methods}},
    {ailment_cut,      {treatment_need_clean | treatment_need_dress, treatment_need_dress | treatment_need_beyond_methods,
                        treatment_need_dress | treatment_need_beyond_methods}},
    {ailment_puncture, {treatment_need_clean | treatment_need_dress, treatment_need_dress | treatment_need_beyond_methods,
                        treatment_need_dress | treatment_need_beyond_methods}},
    {ailment_bite,     {treatment_need_clean | treatment_need_dress, treatment_need_dress | treatment_need_beyond_methods,
                        treatment_need_dress | treatment_need_beyond_methods}},
    {ailment_burn,     {treatment_need_compress, treatment_need_compress | treatment_need_clean,
                        treatment_need_compress | treatment_need_dress}},
    {ailment_frost,    {treatment_need_warm_up, treatment_need_warm_up, treatment_need_warm_up}},
};

// Message key for a prognosis. Any state not listed shows WOUND_STATE_BAD.
struct StateText {
  int state;
  const char* key;
};
constexpr StateText state_texts[] = {
    {prognosis_very_serious, "WOUND_STATE_VERY_SERIOUS"}, {prognosis_serious, "WOUND_STATE_SERIOUS"},
    {prognosis_average, "WOUND_STATE_AVERAGE"},           {prognosis_average_slow, "WOUND_STATE_AVERAGE"},
    {prognosis_good, "WOUND_STATE_GOOD"},                 {prognosis_very_good, "WOUND_STATE_VERY_GOOD"},
    {prognosis_healing, "WOUND_STATE_VERY_GOOD"},
};
// clang-format on

bool is_disease(int kind) { return kind >= ailment_influenza && kind <= ailment_last_disease; }

// The '?' and '-' menu entries match no method and give null, so treat_wound stops there.
const Method* method_by_key(int key) {
  for (const Method& m : methods)
    if (m.key == upper_ascii(static_cast<char>(key))) return &m;
  return nullptr;
}

const Method* method_of(int method) {
  for (const Method& m : methods)
    if (m.method == method) return &m;
  return nullptr;
}

// One row of the material list. A weight of 0 keeps whatever clear_requirement left. used_up makes
// the material consumed, and optional lets the list go ahead without it.
void add_row(int code, float lbs, bool used_up, bool optional) {
  clear_requirement();
  current_requirement.code = code;
  current_requirement.remove = used_up ? 1 : 0;
  current_requirement.optional = optional ? 1 : 0;
  if (lbs > 0) current_requirement.weight = lbs;
  add_requirement();
}

// Rebuilds the list from empty for one method. Herbs are optional in every method that lists them.
// The fire is needed but not used up.
void add_method_rows(int method) {
  clear_requirement_lists();
  switch (method) {
    case treatment_stop_bleeding:
      add_row(req_herbs, herbs_lbs, true, true);
      break;
    case treatment_compress:
      add_row(req_bandages, 0, true, false);
      add_row(req_water, water_lbs, true, false);
      add_row(req_herbs, herbs_lbs, true, true);
      break;
    case treatment_clean:
      add_row(req_water, water_lbs, true, false);
      add_row(req_herbs, herbs_lbs, true, true);
      break;
    case treatment_dress:
      add_row(req_bandages, 0, true, false);
      add_row(req_herbs, herbs_lbs, true, true);
      break;
    case treatment_splint:
      add_row(req_branch, 0, true, false);
      add_row(req_bandages, 0, true, false);
      break;
    case treatment_warm_up:
      add_row(req_fire, 0, false, false);
      break;
    default:
      break;
  }
}

// The object id of herbs or flowers chosen among the first rows, 0 none.
int chosen_herbs() {
  // Stops at the end marker or after herb_rows_searched rows. The first herbs or flowers row with
  // a choice wins.
  for (int row = 0; row < herb_rows_searched && requirement_list[row].code != req_end_of_list; ++row) {
    const RequirementRow& r = requirement_list[row];
    if ((r.code == req_herbs || r.code == req_flowers) && r.chosen != 0) return r.chosen;
  }
  return 0;
}

void show_filled(const char* format, const char* value) {
  char line[400];
  fill_percent_s(line, sizeof line, format, value);
  show_message(line);
}

// Prints one line per set bit below herb_effect_rows, only while debug messages are on.
void show_debug_effects(const char* format, int mask) {
  if (!debug_messages_on) return;
  for (int bit = 0; bit < herb_effect_rows; ++bit) {
    if (!(mask & (1 << bit))) continue;
    char line[200];
    std::snprintf(line, sizeof line, format, herb_effect_table[bit].name);
    show_message(line);
  }
}

// The herbs' bonus to the treatment; the slot keeps their properties.
int herbs_in_treatment(int slot, int wanted) {
  // With no herbs chosen, the result is 0 and the slot is left alone.
  const int id = chosen_herbs();
  if (id == 0) return 0;
  ObjectRecord herbs{};
  get_object_record(&herbs, id);
  const int mask = herbs.Yrttivaikutus;
  int bonus = 0;
  // Only herbs sharing a wanted property give the bonus. Their effects are noted and learned only
  // when a herblore row is found.
  if (mask & wanted) {
    const int row = find_herblore_row(&herbs);
    if (row >= 0) {
      mark_herb_effects_noted(row, wanted);
      for (int bit = 0; bit < herb_effect_rows; ++bit)
        if (wanted & (1 << bit)) learn_herb_effect(bit);
      show_debug_effects("?Yrttihoito: %s", wanted);
      more_pause();
    }
    bonus = herbs_bonus;
  }
  // The herbs' full mask is recorded whether they suited or not. treat_wound puts back the old
  // mask if the time is not spent.
  player_record.wound_herb_treatment[slot] = mask;
  return bonus;
}

void stop_bleeding(int slot, int bonus, const char* description) {
  const int level = skill_level_by_name("PHYSICIAN");
  if (level <= low_skill_limit) bonus += 50 - level;
  const int roll = skill_check(0, bonus, "PHYSICIAN", check_twelve);
  // Success clears all bleeding from the slot. Failure leaves it unchanged.
  if (roll >= roll_success) {
    player_record.wound_bleeding[slot] = 0;
    show_filled("=Bleeding of the %s is now stopped.", description);
  } else {
    show_filled("!The %s still continues to bleed.", description);
  }
}

}  // namespace

const char* treatment_name(int method) {
  const Method* m = method_of(method);
  return m ? m->name : "Treat the wound";
}

// Diseases get treatment_need_none_external. Kinds missing from needs_table get 0. A burn of
// severity 3 needs compress and dress.
int needed_treatments(int kind, int severity) {
  if (is_disease(kind)) return treatment_need_none_external;
  int column = severity <= 1 ? 0 : severity >= 3 ? 2 : 1;
  for (const Needs& n : needs_table)
    if (n.kind == kind) return n.by_severity[column];
  return 0;
}

// Bleeding asks only for astringent herbs. Cleaning asks for bits 12, 20 and 21. Any other method
// asks for bits 11, 12 and 13.
int herbal_treatment_needs(int slot, int method) {
  if (slot < 0 || slot >= wound_slot_count) return 0;
  if (is_disease(player_record.wound_kind[slot])) return 0;
  if (player_record.wound_bleeding[slot]) return herb_bit(herb_astringent);
  if (method == treatment_clean)
    return herb_bit(herb_anti_inflammatory) | herb_bit(herb_anti_microbial) | herb_bit(herb_antiseptic);
  return herb_bit(herb_astringent) | herb_bit(herb_anti_inflammatory) | herb_bit(herb_vulnerary);
}

// Counts the set bits among the lowest 16, where method bits live. 0x8003 gives 3.
int count_bits16(uint32_t mask) {
  int n = 0;
  for (int bit = 0; bit < 16; ++bit)
    if (mask & (1u << bit)) ++n;
  return n;
}

// The opening prognoses set bleeding to 2 and leave the slot's state unchanged. Otherwise the
// description fills the result template first, then the state text fills that line.
void show_treatment_result(int slot, int state) {
  char description[120];
  copy_text(description, sizeof description, lower_copy(wound_description(-1, slot)));
  if (state == prognosis_opens_bleeding || state == prognosis_opens_bleeding_badly) {
    show_filled("!The treatment causes the %s to start bleeding.", description);
    player_record.wound_bleeding[slot] = 2;
    return;
  }
  const char* key = "WOUND_STATE_BAD";
  // The last matching entry wins. prognosis_average_slow shares its text with prognosis_average.
  for (const StateText& t : state_texts)
    if (t.state == state) key = t.key;
  char state_text[100];
  copy_text(state_text, sizeof state_text, msg(key));
  char first[300];
  fill_percent_s(first, sizeof first, msg("WOUND_TREATMENT_RESULT"), description);
  show_filled(first, state_text);
  player_record.wound_state[slot] = static_cast<uint8_t>(state);
}

void treat_wound(int slot) {
  if (slot < 0 || slot >= wound_slot_count || player_record.wound_kind[slot] == ailment_free) return;
  char description[120];
  copy_text(description, sizeof description, lower_copy(wound_description(-1, slot)));
  if (debug_messages_on) {
    char line[64] = "?Yrttibitfield: ";
    for (int bit = 31; bit >= 0; --bit)
      append_text(line, sizeof line, (player_record.wound_herb_treatment[slot] >> bit) & 1 ? "1" : "0");
    show_message(line);
  }
  // Treatments take 3d6 minutes, except stopping bleeding, which takes 2.
  int minutes = roll_d6(3);
  const int kind = player_record.wound_kind[slot];
  int needs = needed_treatments(kind, player_record.wound_severity[slot]);
  // While the slot bleeds, its needs are replaced, so bleeding is treated before anything else.
  if (player_record.wound_bleeding[slot]) needs = treatment_need_bleeding;
  if (needs & treatment_need_none_external) {
    show_filled("!There is no external treatment for %s!", description);
    return;
  }
  // Methods already applied to the slot are cleared from its needs, so the menu offers only what
  // is left.
  const int applied = player_record.wound_treatment_bits[slot];
  for (int bit = 0; bit < 16; ++bit) {
    if (!(needs & applied & (1 << bit))) continue;
    needs &= ~(1 << bit);
    if (debug_messages_on) {
      char line[64];
      std::snprintf(line, sizeof line, "?Hoitobit %d jo p\xe4\xe4ll\xe4.", bit);
      show_message(line);
    }
  }
  // Only the low 16 bits name methods. Needs held only in higher bits leave nothing to offer.
  if ((needs & 0xffff) == 0) {
    show_message(msg("NO_FURTHER_TREATMENT"));
    return;
  }
  choice_clear();
  for (int method : menu_order)
    if (needs & (1 << method)) choice_add(method_of(method)->key, treatment_name(method));
  choice_add(-1, "-");
  choice_add('?', "Information on wound treatment");
  choice_set_topic("WOUND TREATMENT");
  show_filled(msg("ABOUT_TO_TREAT"), description);
  const Method* chosen = method_by_key(choice_run("WOUND TREATMENT"));
  if (!chosen) return;
  const int method = chosen->method;
  add_method_rows(method);
  if (method == treatment_stop_bleeding) minutes = 2;
  const int wanted = herbal_treatment_needs(slot, method);
  show_debug_effects("?Yrttihoitotarve: %s", wanted);
  // Stops when Kay_Tarvikelista returns false, before any herbs are recorded or time is spent.
  if (!Kay_Tarvikelista(treatment_name(method))) return;
  const int32_t herbs_before = player_record.wound_herb_treatment[slot];
  int bonus = herbs_in_treatment(slot, wanted);
  show_filled(msg("WOUND_TREATMENT"), lower_copy(treatment_name(method)));
  // A refused or broken time span returns the collected materials and restores the herb record.
  if (!spend_time(minutes, "WOUND TREATMENT")) {
    restore_collect_backup();
    player_record.wound_herb_treatment[slot] = herbs_before;
    return;
  }
  if (method == treatment_stop_bleeding) {
    stop_bleeding(slot, bonus, description);
    return;
  }
  // Cleaning and warming up use check_once. Every other method uses check_twelve.
  const bool quick = method == treatment_clean || method == treatment_warm_up;
  skill_check(0, bonus, "PHYSICIAN", quick ? check_once : check_twelve);
  // Records the method so that a later treat_wound no longer offers it.
  player_record.wound_treatment_bits[slot] |= 1 << method;
  show_treatment_result(slot, wound_prognosis(-1, slot, bonus, 0));
}
