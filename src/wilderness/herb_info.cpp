// What the player knows of a plant after examining it: the lists of its herb
// effects by how it is taken, and the window that shows them.
#include "wilderness/herb_info.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "core/text_utils.h"
#include "health/health.h"
#include "screen/draw.h"
#include "screen/logs.h"
#include "screen/markup.h"
#include "screen/messages.h"
#include "screen/notes.h"
#include "screen/snapshots.h"
#include "screen/window.h"
#include "wilderness/herb_codes.h"
#include "wilderness/plant_knowledge.h"
#include "wilderness/wilderness.h"

// Rebuilt from scratch by every herb_information call, and read afterwards by
// herb_information_text for the window.
HerbInfoLists herb_info_lists;

namespace {

// An un_id or unid_index of 1 marks the identified state; higher values are unidentified-name
// indexes.
constexpr int identified = 1;

struct ListHeading {
  int list;
  const char* heading;
};
// The lists in the order the window shows them.
constexpr ListHeading list_headings[] = {
    {.list = herb_list_raw_only, .heading = "<blue>When eaten raw<black>it"},
    {.list = herb_list_any_form, .heading = "<blue>When consumed in any form<black>it"},
    {.list = herb_list_unless_boiled, .heading = "<blue>Unless boiled, <black>it"},
    {.list = herb_list_boiled, .heading = "<blue>When boiled<black>it"},
    {.list = herb_list_topical, .heading = "<blue>When applied topically<black>it"},
};

// Indexed by the HerbEdibility value, so entry 0 (none) adds no text.
constexpr const char* edibility_lines[] = {
    "",
    "<red>It is not edible.<black><br><br>",
    "<red>It is not edible raw.<black><br><br>",
    "It is edible.<br><br>",
};

// The mask is shifted as unsigned, so bit 31 is tested without sign extension.
bool has(int32_t mask, int bit) { return (static_cast<uint32_t>(mask) >> bit & 1u) != 0; }
// These three bits alone decide the edibility line, and only when their text is revealed.
bool poison_bit(int bit) {
  return bit == herb_bit_deadly_poisonous || bit == herb_bit_poisonous || bit == herb_bit_gut_irritating;
}

void append(int list, const char* text) {
  HerbInfoLists& l = herb_info_lists;
  // Texts past herb_info_list_size entries are dropped silently, but the caller still counts them
  // in total.
  if (l.counts[list] >= herb_info_list_size) return;
  copy_text(l.texts[list][l.counts[list]++], herb_info_text_size, text);
}

// Reads a tag of the asciidata block that hae_asciidata loaded, so it must run after that call. A
// missing tag falls back to an empty word list.
int block_bits(const char* key) {
  char words[PARSE_RESULT_SIZE];
  copy_text(words, sizeof words, get_tag_value(asciidata, key, ""));
  return herb_effect_bits(0, words);
}

// Free reveals: what the player's knowledge shows without having felt it.
int free_reveals(const PlantKnowledge& row, const ObjectRecord& object) {
  // An identified item alone grants 1 reveal. An identified plant row instead grants 2 + (herblore
  // − ml) / 10. Example: herblore 45 and ml 20 give 4. Herblore 5 and ml 40 give 2 + (−35 / 10) =
  // −1, which is clamped to 0.
  int f = object.un_id == identified ? 1 : 0;
  if (row.unid_index == identified) {
    int herblore = skill_value(-1, "HERBLORE");
    // A skill not held is no knowledge at all, not a level of 1000.
    if (herblore > 100) herblore = 0;
    f = 2 + (herblore - row.ml) / 10;
  }
  return f < 0 ? 0 : f > 255 ? 255 : f;
}

}  // namespace

// Each table effect is sorted by the raw mask and the two boiled masks. It shows the description
// when learned on an identified item, or the felt description when learned on an unidentified one.
// When not learned, the description shows only while free reveals remain. Every appended text uses
// up one reveal, learned ones included, so reveals go to the earliest effects in table order.
int herb_information(int row, const ObjectRecord* object) {
  HerbInfoLists& l = herb_info_lists;
  l = HerbInfoLists{};
  if (row < 0 || row >= plant_knowledge_rows || object == nullptr) return 0;
  const PlantKnowledge& knowledge = plant_knowledge[row];
  const int32_t raw = object->Yrttivaikutus;
  const char* key = herb_plant_name(object);
  hae_asciidata(1, key);
  char line[120];
  std::snprintf(line, sizeof line, "%.40s isantakasvi: %.40s", object->ocdescr, key);
  debug_message(line);
  const int32_t boiled = block_bits("EFFECT_BOILED");
  const int32_t removed = block_bits("REMOVE_BOILED");
  int f = free_reveals(knowledge, *object);
  if (f > 0) {
    // Any poison bit missing from both the raw and the boiled masks marks the plant edible for
    // now. The loop below overwrites that whenever it shows a poison effect.
    for (int bit : {herb_bit_deadly_poisonous, herb_bit_poisonous, herb_bit_gut_irritating}) {
      if (!has(raw, bit) && !has(boiled, bit)) l.edibility = herb_edible;
    }
  }
  int total = 0;
  for (int i = 0; i < herb_effect_rows; ++i) {
    const HerbEffect& effect = herb_effect_table[i];
    const char* text = nullptr;
    if (has(knowledge.learned, i))
      text = object->un_id == identified ? effect.description : effect.felt_description;
    else if (f > 0)
      text = effect.description;
    int list = -1;
    // The order of the tests matters: boiling-removed beats topical, and topical beats the plain
    // raw lists. Example: bit 3 raw with a nonzero boiled mask that lacks bit 3 lands in raw_only.
    // With a boiled mask of 0, it lands in any_form.
    if (has(raw, i) && has(removed, i)) {
      list = herb_list_unless_boiled;
      if (text && poison_bit(i)) l.edibility = herb_not_edible_raw;
    } else if (has(raw, i) && effect.topical) {
      list = herb_list_topical;
    } else if (has(raw, i)) {
      list = has(boiled, i) || boiled == 0 ? herb_list_any_form : herb_list_raw_only;
      if (text && poison_bit(i)) l.edibility = herb_not_edible;
    } else if (has(boiled, i)) {
      list = herb_list_boiled;
    }
    // Every effect that fits a list counts toward total, even hidden ones. Only those with text
    // are listed, which is how the window tells complete from partial knowledge.
    if (list < 0) continue;
    ++total;
    if (!text) continue;
    append(list, text);
    if (f > 0) --f;
  }
  int listed = 0;
  for (int count : l.counts) listed += count;
  // The edibility line counts as one line in both listed and total.
  if (l.edibility != herb_edibility_none) {
    ++listed;
    ++total;
  }
  l.listed = listed;
  l.total = total;
  // Returns 0 for a bad row or a null object, since the lists were reset before the check.
  return listed;
}

// The edibility line is added only when herb_information listed something. The lists follow
// list_headings order, not the enum order.
void herb_information_text(const char* name, int mode) {
  const HerbInfoLists& l = herb_info_lists;
  clear_words();
  add_words(0, name);
  add_words(0, ".<br>");
  add_words(0, "<br>");
  if (l.listed != 0 && l.edibility != herb_edibility_none) add_words(0, edibility_lines[l.edibility]);
  // The extra 4 bytes leave room for the trailing comma after a full 100-byte text.
  char text[herb_info_text_size + 4];
  for (const ListHeading& h : list_headings) {
    if (l.counts[h.list] == 0) continue;
    add_words(0, h.heading);
    // Marks where this list's words begin, so join_last_with_and works only on them.
    const int first = word_stream.index;
    for (int i = 0; i < l.counts[h.list]; ++i) {
      std::snprintf(text, sizeof text, "%s,", l.texts[h.list][i]);
      add_words(0, text);
    }
    join_last_with_and(first, 2);
    add_words(0, ".<br><br>");
  }
  if (debug_messages_on) {
    std::snprintf(text, sizeof text, "tietomaara: %d/%d<br><br>", l.listed, l.total);
    add_words(0, text);
  }
  if (mode == 1) {
    // Mode 1 reports complete knowledge only when every counted effect and the edibility line are
    // listed.
    add_words(0, l.listed == l.total ? "<green>It's completely known to you.<black><br>"
                                     : "<red>There's still more to learn.</red><br>");
  } else if (mode == 2) {
    add_words(0, "<red>You're not confident about recognizing it in all occasions.</red><br>");
  }
}

// Example: a text height of 150 gives a height of 185, which ends at 385 and keeps the top at 200.
// A text height of 300 gives 335 and is raised to 85. A text height of 500 would give −115, so the
// top is 10.
int herb_window_top(int text_height) {
  constexpr int top = 200, lowest_bottom = 420, highest_top = 10;
  const int height = 30 + text_height + 5;
  if (top + height <= lowest_bottom) return top;
  const int raised = lowest_bottom - height;
  return raised < highest_top ? highest_top : raised;
}

void show_herblore_information(const char* name, int mode) {
  constexpr int left = 270, width = 300;
  herb_information_text(name, mode);
  save_screen_1();
  // The first call passes −1 as the height; its return is used as the text's height before
  // anything is placed.
  const int text_height = draw_markup_text(left + 10, 0, width - 20, -1, 0, 0);
  const int top = herb_window_top(text_height);
  // The 30-pixel title band and 5-pixel margin must match the formula in herb_window_top.
  const int height = 30 + text_height + 5;
  draw_window(left, top, width, height, "HERBLORE INFORMATION", 2);
  draw_markup_text(left + 10, top + 30, width - 20, height, map_rgb(0, 0, 0), 0);
  more_pause_at(left, top + height);
}
