// Saves of the oldest formats kept quality and measure words in the names
// themselves; names are built when shown now, so those words come out once.
#include <cstdio>
#include <cstring>

#include "core/objects.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "items/items.h"
#include "screen/logs.h"

namespace {

// The value of Laatumuuttuja that marks an old record's quality as known; any other non-zero value
// still converts the grade, but leaves the quality unknown.
constexpr uint8_t old_quality_known = 255;

// Removed without regard to case from every name; each word carries its trailing space so that
// what follows closes up behind it.
constexpr const char* old_name_words[] = {
    "delicious ", "bland ", "awful ", "ragged ", "inferior ", "fine ", "crude ", "spoiled ", "rotten ",
};

struct OldMeasure {
  const char* phrase;
  uint8_t measure;
};
// Each phrase starts from its second letter, so strstr finds it whether the name writes the first
// letter in upper or lower case.
constexpr OldMeasure old_measures[] = {{"istful of", 1}, {"inch of", 2}, {"unch of", 3}};

}  // namespace

void strip_object_name_qualifiers() {
  for (int row = 0; row < kUniqueObjectCount; ++row) {
    ObjectRecord& r = unique_object_table[row];
    // A non-zero Laatumuuttuja means the old quality fields hold data; the grade is Laatu plus
    // one, held to 5, so Laatu 2 gives 3 and Laatu 6 gives 5.
    if (r.Laatumuuttuja != 0) {
      int grade = r.Laatu + 1;
      set_quality_grade(grade > 5 ? 5 : grade, &r);
      set_quality_known(r.Laatumuuttuja == old_quality_known ? 1 : 0, &r);
    }
    char old_name[sizeof r.ocdescr];
    copy_text(old_name, sizeof old_name, r.ocdescr);
    // Everything up to and including the first " of " goes, so "pinch of salt" becomes "salt".
    if (const char* of = std::strstr(r.ocdescr, " of ")) {
      char rest[sizeof r.ocdescr];
      copy_text(rest, sizeof rest, of + 4);
      copy_text(r.ocdescr, sizeof r.ocdescr, rest);
    }
    for (const char* word : old_name_words) remove_substring_nocase(r.ocdescr, word);
    // Only names that really changed are logged and get a measure; a name left as it was keeps its
    // measure.
    if (std::strcmp(old_name, r.ocdescr) == 0) continue;
    char line[160];
    std::snprintf(line, sizeof line, "stripped #%d %s->%s", row, old_name, r.ocdescr);
    debug_message(line);
    // When several phrases occur in the old name, the later table entry wins.
    for (const OldMeasure& m : old_measures) {
      if (std::strstr(old_name, m.phrase)) r.measure = m.measure;
    }
  }
}
