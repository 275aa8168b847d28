// The game's own flora files and made-up plant names, as the game reads them.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "gameflow/gameflow.h"
#include "screen/notes.h"
#include "screen/words.h"
#include "support/harness.h"
#include "wilderness/wilderness.h"
#include "world/terrain.h"

namespace fs = std::filesystem;

namespace {

// The game directory's flora files and name list, copied into the working directory.
void copy_game_flora() {
  // Only entries whose file name begins with "flora_" are copied, because rfind with a start
  // position of 0 matches at the front of the name alone; directory_iterator does not descend into
  // subdirectories.
  for (const auto& file : fs::directory_iterator(harness::game_file("")))
    if (file.path().filename().string().rfind("flora_", 0) == 0) harness::copy_game_file(file.path().filename());
  // The made-up name list sits in a messages subdirectory, which the top-level scan above never
  // reaches, so it is copied by its own path.
  harness::copy_game_file("messages/trv_uname_flora.txt");
}

// The key names of every header line of the flora files, in file order.
std::vector<std::string> flora_key_names() {
  std::vector<std::string> names;
  std::vector<fs::path> files;
  // This reads the working directory, so it only finds files after copy_game_flora has copied them
  // there.
  for (const auto& file : fs::directory_iterator("."))
    if (file.path().filename().string().rfind("flora_", 0) == 0) files.push_back(file.path());
  // Directory iteration order is unspecified, so the paths are sorted to give the same name order,
  // and the same order of failures, on every run.
  std::sort(files.begin(), files.end());
  for (const fs::path& path : files) {
    std::ifstream lines(path);
    std::string line;
    // The empty check runs first so line[0] is never read on a blank line; only lines starting
    // with '.' count as block headers.
    while (std::getline(lines, line))
      if (!line.empty() && line[0] == '.') names.push_back(text_between(line.c_str(), ".."));
  }
  return names;
}

// Splits on whitespace; an absent or blank tag gives no words, so its word checks pass without
// checking anything.
std::vector<std::string> words_of(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Reads from asciidata, so the result belongs to whichever block hae_asciidata loaded last; a
// missing tag gives "", which callers treat the same as an empty one.
std::string value(const char* key) { return get_tag_value(asciidata, key, ""); }

// The spelling "anti-catarrhall" matches the word herb_effect_bits accepts in the herb-effect
// tests.
const std::set<std::string> effect_words = {
    "psychoactive",      "nausea",     "stimulant",      "appetizing",  "deadly_poisonous", "poisonous",
    "gut_irritating",    "antiemetic", "analgesic",      "refrigerant", "diaphoretic",      "astringent",
    "anti-inflammatory", "vulnerary",  "tonic",          "alterative",  "pectoral",         "anti-catarrhall",
    "sedative",          "depurative", "anti-microbial", "antiseptic"};
const std::set<std::string> culture_words = {"kau", "dri", "kie",     "ree",     "sar",      "isl",
                                             "koi", "kui", "owl",     "sea",     "vag",      "nje",
                                             "for", "woo", "eastern", "western", "northern", "all"};
// Every word here that some plant uses must be used by at least two plants; words no plant uses
// are not checked.
const std::set<std::string> habitat_words = {
    "barren",  "dryish",      "dry",       "fresh",     "grove",      "lake",   "field",    "pond",  "mountain",
    "wetland", "spruce_mire", "pine_mire", "open_mire", "settlement", "meadow", "clearing", "cliff", "river"};
// A SYMBIOSIS value naming one of these counts under that name; any other value must name a
// terrain and counts as "terrain", so the final count of four needs all three properties plus a
// terrain somewhere in the files.
const char* const symbiosis_properties[] = {"ROCKY", "WATERY_SOIL", "SHALLOW_WATER"};

class GameFlora : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    copy_game_flora();
    // HERO is where InitObj and set_kind_directory work; an error because the directory already
    // exists is ignored.
    mkdir("HERO", 0755);
    names = flora_key_names();
  }
  std::vector<std::string> names;
};

TEST_F(GameFlora, BlocksParseWithUniqueFittingNamesAndKnownWords) {
  // A lower bound on the block count keeps the loop from passing with nothing in it if the copy
  // found no files.
  ASSERT_GE(names.size(), 25u);
  // Fills the table that terrain_name reads in the symbiosis check below.
  build_terrain_table(6);
  std::set<std::string> seen;
  std::map<std::string, int> terrain_uses;
  std::set<std::string> symbioses;
  int cultivated = 0, populations = 0, grains_with_seeds = 0;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // insert's second member is false when the name was already in the set, which flags a key used
    // twice.
    EXPECT_TRUE(seen.insert(name).second) << "named twice";
    EXPECT_FALSE(name.empty());
    EXPECT_LE(name.size(), 39u);
    hae_asciidata(1, name.c_str());
    // A body filling asciidata up to its last usable byte is taken as cut short.
    EXPECT_LT(std::strlen(asciidata), static_cast<size_t>(asciidata_size - 1)) << "body cut";
    std::string header = asciidata_header;
    std::string plant_name = value("NAME");
    EXPECT_FALSE(plant_name.empty());
    EXPECT_LE(plant_name.size(), 39u);
    for (const std::string& w : words_of(value("TERRAIN"))) {
      EXPECT_TRUE(habitat_words.count(w)) << w;
      ++terrain_uses[w];
    }
    // Besides being known words, the TERRAIN value must translate into at least one habitat bit.
    EXPECT_NE(habitat_bits_from_words(value("TERRAIN").c_str()), 0u);
    for (const std::string& w : words_of(value("REGION"))) EXPECT_TRUE(w == "north" || w == "east" || w == "west") << w;
    for (const char* key : {"HERB_KNOWN", "HERB_COMMON"})
      for (const std::string& w : words_of(value(key))) EXPECT_TRUE(culture_words.count(w)) << key << " " << w;
    for (const char* key : {"EFFECT_RAW", "EFFECT_BOILED", "REMOVE_BOILED"})
      for (const std::string& w : words_of(value(key))) EXPECT_TRUE(effect_words.count(w)) << key << " " << w;
    for (const std::string& w : words_of(value("ROOT_USE"))) EXPECT_TRUE(w == "flour" || w == "cooked") << w;
    // Upper-cased so the search ignores case; clearing the string after a hit stops that plant
    // from also being checked against terrains and lets later properties match nothing.
    std::string symbiosis = upper_copy(value("SYMBIOSIS").c_str());
    for (const char* property : symbiosis_properties) {
      if (symbiosis.find(property) == std::string::npos) continue;
      symbioses.insert(property);
      symbiosis.clear();
    }
    if (!symbiosis.empty()) {
      bool names_terrain = false;
      // Empty terrain names are skipped, since find("") would match at position 0 in any value.
      for (int code = 1; code < 255; ++code) {
        std::string terrain = upper_copy(terrain_name(code));
        if (!terrain.empty() && symbiosis.find(terrain) != std::string::npos) names_terrain = true;
      }
      EXPECT_TRUE(names_terrain) << symbiosis;
      symbioses.insert("terrain");
    }
    if (!value("POPULATION").empty()) ++populations;
    if (!value("CULTIVATED").empty()) ++cultivated;
    if (header.find("[grain]") != std::string::npos && !value("SEED_VOLUME").empty()) ++grains_with_seeds;
  }
  // Words are checked only if at least one plant used them.
  for (const auto& [word, uses] : terrain_uses) EXPECT_GE(uses, 2) << word;
  EXPECT_EQ(symbioses.size(), 4u);
  EXPECT_GT(populations, 0);
  EXPECT_GT(cultivated, 0);
  EXPECT_GT(grains_with_seeds, 0);
}

// The part kinds a plant will give: the crop, seeds, root, leaves and flowers whose
// counts are not 0, and flour for a grain.
std::vector<std::string> part_names(const std::string& name, const std::string& header) {
  // Reloads the block so value and count_of read this plant; the header passed in must belong to
  // the same name.
  hae_asciidata(1, name.c_str());
  std::vector<std::string> parts;
  // The default "1" means a missing quantity still gives one part; only an explicit 0, or text
  // atoi reads as 0, drops it.
  auto count_of = [](const char* key) { return std::atoi(get_tag_value(asciidata, key, "1")); };
  bool berry_or_pod = header.find("[berry]") != std::string::npos || header.find("[pod]") != std::string::npos;
  bool crop_itself =
      berry_or_pod || header.find("[root]") != std::string::npos || header.find("[mushroom]") != std::string::npos;
  bool grain = header.find("[grain]") != std::string::npos;
  std::string plant_name = value("NAME");
  // A plant with ROOT_SIZE gives a root part named after its key; otherwise berry, pod, root and
  // mushroom blocks give the crop itself under NAME, pluralised for berries and pods.
  if (!value("ROOT_SIZE").empty()) {
    if (count_of("ROOT_QUANTITY") != 0) parts.push_back(name + " " + cut_at_slash("root/roots"));
  } else if (crop_itself) {
    parts.push_back(berry_or_pod ? plural_of(plant_name.c_str()) : plant_name);
  }
  // Seeds come only from non-mushroom, non-berry, non-pod blocks with SEED_VOLUME and a nonzero
  // quantity, and a grain's seeds take the grain word.
  if (!value("SEED_VOLUME").empty() && header.find("[mushroom]") == std::string::npos && !berry_or_pod &&
      count_of("SEED_QUANTITY") != 0)
    parts.push_back(name + " " + plural_of(grain ? "grain/grains" : "seed/seeds"));
  if (!value("LEAF_VOLUME").empty() && count_of("LEAF_QUANTITY") != 0)
    parts.push_back(name + " " + plural_of("leaf/leaves"));
  if (!value("FLOWER_VOLUME").empty() && count_of("FLOWER_QUANTITY") != 0)
    parts.push_back(name + " " + plural_of("flower/flowers"));
  // Every grain adds flour, even when its seed quantity is 0.
  if (grain) parts.push_back(name + " " + plural_of("grain/grains") + "-flour");
  return parts;
}

TEST_F(GameFlora, PlantsAndTheirPartsFitTheFreeRowsUnderNamesOfTheirOwn) {
  set_kind_directory("HERO");
  define_object_kinds();
  std::vector<std::string> built_in;
  int free_rows = 0;
  // Row 0 is skipped; each other row is either a built-in kind, whose description is kept for the
  // clash check, or a free row.
  for (int row = 1; row < kObjectKindCount; ++row) {
    if (kind_row_built_in[row])
      built_in.push_back(object_kind_table[row].ocdescr);
    else
      ++free_rows;
  }
  int needed = 0;
  for (const std::string& name : names) {
    hae_asciidata(1, name.c_str());
    std::vector<std::string> kinds = part_names(name, asciidata_header);
    // The plant itself takes a row of its own besides its parts.
    kinds.push_back(name);
    needed += static_cast<int>(kinds.size());
    for (const std::string& kind : kinds) {
      EXPECT_LE(kind.size(), 39u) << kind;
      for (const std::string& other : built_in)
        EXPECT_FALSE(names_equal_nocase(kind.c_str(), other.c_str(), 40)) << kind << " is a built-in kind";
    }
  }
  EXPECT_LE(needed, free_rows);
}

TEST_F(GameFlora, InitObjWritesTwoEqualKindFilesHoldingEveryPlant) {
  InitObj("HERO");
  std::vector<uint8_t> kinds = harness::file_bytes("HERO/CONSTANT.OBJ");
  // Rows are later read at row * sizeof(ObjectRecord), so the file is a plain array of records of
  // a fixed total size.
  ASSERT_EQ(kinds.size(), 68800u);
  EXPECT_EQ(harness::file_bytes("CONSTANT.OBJ"), kinds);
  std::vector<int> plant_rows;
  for (const std::string& name : names) {
    int found = -1;
    // found keeps being overwritten, so the last row with the plant category and this exact
    // description is the one kept.
    for (int row = 1; row < kObjectKindCount; ++row) {
      ObjectRecord r;
      std::memcpy(&r, kinds.data() + row * sizeof r, sizeof r);
      if (r.TYPE == category_plant && name == r.ocdescr) found = row;
    }
    EXPECT_GT(found, 0) << name;
    plant_rows.push_back(found);
  }
  // A second build keeps every plant, unchanged, in its row.
  InitObj("HERO");
  std::vector<uint8_t> again = harness::file_bytes("HERO/CONSTANT.OBJ");
  ASSERT_EQ(again.size(), kinds.size());
  for (int row : plant_rows) {
    // A plant with no row has already failed above and has no bytes to compare.
    if (row <= 0) continue;
    size_t at = row * sizeof(ObjectRecord);
    EXPECT_EQ(std::memcmp(&again[at], &kinds[at], sizeof(ObjectRecord)), 0) << row;
  }
}

TEST_F(GameFlora, TheNameListFillsEveryRowWithMadeUpNames) {
  load_flora_unique_names();
  std::set<std::string> distinct;
  for (const auto& name : flora_unique_names) {
    // distinct is a set, so repeated names count once toward the 98.
    EXPECT_GE(std::strlen(name), 2u);
    distinct.insert(name);
  }
  EXPECT_GE(distinct.size(), 98u);
}

}  // namespace

namespace {

TEST_F(GameFlora, EveryPlantPartAndFlourOfTheRealFilesGetsAKindRow) {
  InitObj("HERO");
  std::set<int> types;
  for (const std::string& name : names) {
    const int row = kind_index_by_name(name.c_str(), category_plant);
    ASSERT_GT(row, 0) << name;
    const ObjectRecord plant = object_kind_table[row];
    types.insert(plant.ESINE);
    build_plant_parts(&plant);
    const PlantPartSet parts = plant_parts;
    for (int s : {plant_part_seeds, plant_part_root, plant_part_leaves, plant_part_flowers}) {
      // A slot whose count is 0 yields no part and so needs no kind row.
      if (parts.slots[s].count == 0) continue;
      EXPECT_GT(kind_index_by_name(parts.slots[s].record.ocdescr, category_food), 0) << parts.slots[s].record.ocdescr;
    }
    if (plant.ESINE != type_grain_plant) continue;
    ObjectRecord flour;
    ASSERT_TRUE(make_flour_object(&flour, 1.0f, &parts.slots[plant_part_seeds].record));
    EXPECT_GT(kind_index_by_name(flour.ocdescr, category_food), 0) << flour.ocdescr;
  }
  // Each of these seven types must be held by at least one plant in the files.
  for (int type :
       {type_berries, type_pods, type_root_vegetables, type_flowers, type_plant, type_grain_plant, type_mushrooms})
    EXPECT_TRUE(types.count(type)) << type;
}

// Every plant of the flora files through a year from the first of January, a
// day at a time: it comes up in spring or early summer (mushrooms in late
// summer), flowers in summer, is ripe before its wither month and has
// withered by the end of autumn.
TEST_F(GameFlora, EveryPlantReadsItsYearInASeasonRun) {
  InitObj("HERO");
  seed_random(21);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const int kind = kind_index_by_name(name.c_str(), category_plant);
    ASSERT_GT(kind, 0);
    const PlantSeasons seasons = plant_seasons(object_kind_table[kind]);
    // Zeroed so nothing from the previous plant's run is left in the entries.
    std::memset(crdata, 0, sizeof crdata);
    crdata[0].TYPE = entry_dormant_patch;
    crdata[0].DATA = kind;
    crdata[0].COUNT = 1;
    player_record.month = 1;
    player_record.day = 1;
    player_record.day_counter = 1000;
    int up = 0, flowering = 0, ripe = 0, withered = 0;
    // 360 days are twelve 30-day months, matching the rollover below where day 31 becomes day 1 of
    // the next month; the last pass ends on the 30th of month 12.
    for (int n = 0; n < 360; ++n) {
      daily_plant_growth();
      const CrdataEntry& e = crdata[0];
      const int month = player_record.month;
      // Each stage records the first month it is seen, and 0 means never; withering is read from
      // Extra whatever the entry's TYPE.
      if (!up && e.TYPE == entry_field) up = month;
      if (!flowering && e.TYPE == entry_field && e.Extra == extra_plant_flowering) flowering = month;
      if (!ripe && e.TYPE == entry_field && e.Extra == extra_plant_ripe) ripe = month;
      if (!withered && e.Extra == extra_plant_withered) withered = month;
      ++player_record.day_counter;
      if (++player_record.day > 30) player_record.day = 1, ++player_record.month;
    }
    const bool mushroom = object_kind_table[kind].ESINE == type_mushrooms;
    // Plants must come up in months 4 to 6, mushrooms in 7 or 8.
    EXPECT_GE(up, mushroom ? 7 : 4);
    EXPECT_LE(up, mushroom ? 8 : 6);
    // A plant is expected to flower only when its seasons give it flowering weeks.
    if (seasons.flowering_weeks) {
      EXPECT_GE(flowering, 6) << "summer flowers";
      EXPECT_LE(flowering, 8) << "summer flowers";
    } else {
      EXPECT_EQ(flowering, 0);
    }
    EXPECT_GT(ripe, 0);
    EXPECT_LE(ripe, seasons.wither_month) << "ripe before it withers";
    EXPECT_GE(withered, 8);
    EXPECT_LE(withered, 11);
  }
}

}  // namespace
