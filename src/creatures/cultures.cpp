// The peoples of the Tarnveld: names, the stem generated names are built on,
// the three-letter code, the region and the usual grade of their goods.
#include <cstring>

#include "creatures/creature_generation.h"
#include "world/culture_codes.h"

namespace {

// clang-format off
constexpr CultureRow culture_rows[] = {
    // culture                name                   stem                code   region           grade
    {culture_kaumolainen,  "Kaumolainen",         "kaumolais",         "kau", region_eastern,  2},
    {culture_driikilainen, "Driikil\xE4inen",     "driikil\xE4is",     "dri", region_western,  5},
    {culture_kiesselainen, "Kiessel\xE4inen",     "kiessel\xE4is",     "kie", region_eastern,  3},
    {culture_reemilainen,  "Reemil\xE4inen",      "reemil\xE4is",      "ree", region_eastern,  4},
    {culture_sartolainen,  "Sartolainen",         "sartolais",         "sar", region_western,  4},
    {culture_islander,     "Islander",            "islander",          "isl", region_western,  2},
    {culture_koivulainen,  "Koivulainen",         "koivulais",         "koi", region_western,  3},
    {culture_kuikka_tribe, "of Kuikka-tribe",     "kuikka-tribe",      "kui", region_northern, 3},
    {culture_owl_tribe,    "of Owl-tribe",        "owl-tribe",         "owl", region_northern, 3},
    {culture_seal_tribe,   "of Seal-tribe",       "seal-tribe",        "sea", region_northern, 2},
    {culture_vagabond,     "the vagabond",        "vagabond",          "vag", region_none,     3},
    {culture_rozadev,      "Rozadev",             "rozadev",           "nje", region_none,     3},
    {culture_foreigner,    "Foreigner",           "foreigner",         "for", region_none,     5},
    {culture_forester,     "Forester",            "forester",          "woo", region_none,     2},
};
// clang-format on

constexpr const char* region_words[] = {"", "eastern", "western", "northern"};

}  // namespace

// Scans the fourteen-row table for the culture id and returns a reference to the matching row. The
// row lives in static storage, so callers may keep the reference.
const CultureRow& culture_row(int culture) {
  for (const CultureRow& row : culture_rows) {
    if (row.culture == culture) return row;
  }
  // Any id without a row, negative ones included, falls back to the vagabond row. That row is in
  // the table, so this second call always ends at the loop.
  return culture_row(culture_vagabond);
}

// Vagabond, Rozadev, foreigner and forester rows give region_none, and so does any unknown id
// through the fallback.
int culture_region(int culture) { return culture_row(culture).region; }

// The grade comes from the same lookup. An unknown id therefore gets the vagabond grade, 3.
int culture_quality_grade(int culture) { return culture_row(culture).quality_grade; }

// Returns 1 if the text contains the culture's three-letter code, its region word or "all"
// anywhere. For example, "eastern goods" matches Reemilainen through its region, but not
// Sartolainen, which is western. Null text gives 0.
int text_matches_culture(const char* text, int culture) {
  if (!text) return 0;
  const CultureRow& row = culture_row(culture);
  // This is a plain substring test, so the code may also be found inside a longer word.
  if (std::strstr(text, row.code)) return 1;
  // Cultures without a region skip the region-word test and can match only by code or by "all".
  if (row.region != region_none && std::strstr(text, region_words[row.region])) return 1;
  return std::strstr(text, "all") ? 1 : 0;
}
