// Creatures and people made from their kind: the bestiary, the roles by
// culture, their clothes and gear.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "support/builders.h"
#include "support/harness.h"
#include "support/scripted_random.h"
#include "world/culture_codes.h"
#include "world/layers.h"

namespace {

// The number of seeds each range test tries; every seed reseeds random before a creature is made.
constexpr int seeds = 200;

// Fixture for generation: it makes and sets the HERO kind directory, seeds random to 7 and defines
// the object kinds, so that garment and gear names can be found as kinds.
struct Generation : ::testing::Test {
  harness::FreshGame game{harness::Outward::recorded_only};
  void SetUp() override {
    mkdir("HERO", 0755);
    set_kind_directory("HERO");
    seed_random(7);
    define_object_kinds();
  }
  // The player stands in a cell of the culture (x 0 would mean no position).
  void stand_in(int culture) {
    copy_text(player_record.map_name, sizeof player_record.map_name, "BIGMAP");
    player_x = 100;
    player_y = 100;
    // The culture is set only on the player's cell, and the people tests expect their names and
    // tiles to follow it.
    set_culture_at(player_x, player_y, culture);
  }
  // Reseeds, generates into current_creature and returns a reference to it. The next call
  // overwrites the record, which is why messages read current_creature right after a call.
  const CreatureRecord& made(int kind, int seed) {
    seed_random(seed);
    generate_creature(kind);
    return current_creature;
  }
  // Gives the ocdescr of the object with this id, used to tell which garment kind was made.
  std::string kind_name_of(int id) {
    ObjectRecord r;
    get_object_record(&r, id);
    return r.ocdescr;
  }
};

// --- The bestiary ---------------------------------------------------------------

TEST_F(Generation, FamilyMembersDifferWhereTheirRowsSay) {
  // Each row gives what one kind must show on all of seeds 1 to 20: name, kind and body codes,
  // group habit, sprite tile range, Keskip, Kerroin, second attack word, follow bits, water habit
  // and month range.
  struct Case {
    int kind;
    const char* name;
    int body, group, tile_low, tile_high;
    float keskip;
    int kerroin;
    const char* second_attack;
    int follow_bits, water_habit, first_month, last_month;
  };
  // Cow, bull, sheep and ram have two-tile ranges, so their sprite may be either tile; the others
  // have one fixed tile. The three water birds have months 5 to 9, and every other row has 0 to 0.
  const Case cases[] = {
      {creature_kind_fox, "Fox", body_fox, 1, 1041, 1041, 5.5f, 50, "", 0, 0, 0, 0},
      {creature_kind_arctic_fox, "Arctic fox", body_fox, 1, 1042, 1042, 4.0f, 30, "", 0, 0, 0, 0},
      {creature_kind_cow, "Cow", body_cow, 2, 1029, 1030, 200.0f, 30, "hoof_kick", 0, 0, 0, 0},
      {creature_kind_bull, "Bull", body_bull, 1, 1031, 1032, 300.0f, 30, "hoof_kick", 0, 0, 0, 0},
      {creature_kind_sheep, "Sheep", body_sheep, 2, 1036, 1037, 35.0f, 30, "charge", 2, 0, 0, 0},
      {creature_kind_ram, "Ram", body_sheep, 1, 1036, 1037, 45.0f, 30, "ram", 2, 0, 0, 0},
      {creature_kind_stag, "Stag", body_deer, 1, 1050, 1050, 300.0f, 40, "antler_rake", 0, 0, 0, 0},
      {creature_kind_elk, "Elk", body_deer, 1, 1051, 1051, 250.0f, 30, "", 0, 0, 0, 0},
      {creature_kind_swan, "Swan", body_bird, 1, 1057, 1057, 10.0f, 30, "", 0, 1, 5, 9},
      {creature_kind_mallard, "Mallard", body_bird, 1, 1058, 1058, 1.1f, 30, "", 0, 1, 5, 9},
      {creature_kind_tufted_duck, "Tufted duck", body_bird, 1, 1059, 1059, 1.1f, 30, "", 0, 3, 5, 9},
      {creature_kind_capercaillie, "Capercaillie", body_bird, 1, 1060, 1060, 4.0f, 30, "", 0, 0, 0, 0},
      {creature_kind_weasel, "Weasel", body_mustelid, 1, 1044, 1044, 0.1f, 30, "", 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    for (int seed = 1; seed <= 20; ++seed) {
      const CreatureRecord& a = made(c.kind, seed);
      SCOPED_TRACE(c.name);
      EXPECT_STREQ(a.kind_name, c.name);
      EXPECT_EQ(a.kind_code, c.kind);
      EXPECT_EQ(a.body_class, c.body);
      EXPECT_EQ(a.group_habit, c.group);
      EXPECT_GE(a.sprite_tile, c.tile_low);
      EXPECT_LE(a.sprite_tile, c.tile_high);
      EXPECT_FLOAT_EQ(a.Keskip, c.keskip);
      EXPECT_EQ(a.Kerroin, c.kerroin);
      EXPECT_STREQ(a.attack_words[1], c.second_attack);
      EXPECT_EQ(a.follow_bits, c.follow_bits);
      EXPECT_EQ(a.water_habit, c.water_habit);
      EXPECT_EQ(a.first_month, c.first_month);
      EXPECT_EQ(a.last_month, c.last_month);
    }
  }
}

// For all 200 seeds: bears get attitude 2, kaynti 6 to 10, max speed 50 to 60 and Hyokkaa at most
// 49. The glutton's disposition equals its attitude class. Sheep, cows and horses have no fighting
// values and hyokkaavyys below 30.
TEST_F(Generation, RandomFieldsStayInTheirRanges) {
  std::set<int> beaver_groups;
  for (int seed = 1; seed <= seeds; ++seed) {
    const CreatureRecord& bear = made(creature_kind_bear, seed);
    EXPECT_EQ(bear.attitude_class, 2);
    EXPECT_GE(bear.kaynti, 6);
    EXPECT_LE(bear.kaynti, 10);
    EXPECT_GE(bear.max_speed, 50);
    EXPECT_LE(bear.max_speed, 60);
    EXPECT_LE(bear.Hyokkaa, 49);
    const CreatureRecord& fox = made(creature_kind_arctic_fox, seed);
    // 0.71 and 1.29 bound the weight draw around the kind's 4 kg; 1e-4 allows for float rounding
    // at the ends.
    EXPECT_GE(fox.Paino, 4.0f * 0.71f - 1e-4f);
    EXPECT_LE(fox.Paino, 4.0f * 1.29f + 1e-4f);
    EXPECT_GE(fox.energy, 0);
    EXPECT_LT(fox.energy, 6 * 35);  // ceil of at most 5.16 kg
    beaver_groups.insert(made(creature_kind_beaver, seed).group_habit);
    const CreatureRecord& glutton = made(creature_kind_glutton, seed);
    EXPECT_EQ(glutton.disposition, glutton.attitude_class);
    EXPECT_EQ(glutton.attack_impact_limits[0], 15);
    EXPECT_EQ(glutton.attack_impact_limits[1], 13);
    for (int tame : {creature_kind_sheep, creature_kind_cow, creature_kind_horse}) {
      const CreatureRecord& a = made(tame, seed);
      EXPECT_EQ(a.Hyokkaa + a.fighting_turns + a.hiding_chance + a.Pakene + a.Karta, 0) << a.kind_name;
      EXPECT_LT(a.hyokkaavyys, 30);
    }
  }
  // Over the seeds the beaver's group habit has to come out as both 1 and 3, and nothing else.
  EXPECT_EQ(beaver_groups, (std::set<int>{1, 3}));
}

// Kind 777 is in no table, so only its kind code is set and the rest stays cleared.
TEST_F(Generation, AKindOutsideTheTablesIsTheClearedRecordWithItsCode) {
  const CreatureRecord& odd = made(777, 3);
  EXPECT_EQ(odd.kind_code, 777);
  EXPECT_EQ(odd.body_class, 0);
  EXPECT_EQ(odd.Paino, 0.0f);
  EXPECT_EQ(odd.energy, 0);
}

// --- People ---------------------------------------------------------------------

TEST_F(Generation, WithoutAPositionPeopleAreWanderers) {
  // x 0 means no position, so every person is made as a wanderer of the vagabond culture, whatever
  // the seed.
  player_x = 0;
  const std::set<std::string> women = {"wandering Housewife", "wandering Woman", "wandering Maiden"};
  const std::set<std::string> peasants = {"Wandering peasant", "Wandering tribesman"};
  for (int seed = 1; seed <= 30; ++seed) {
    EXPECT_TRUE(women.count(made(creature_kind_woman, seed).kind_name)) << current_creature.kind_name;
    EXPECT_EQ(current_creature.culture, culture_vagabond);
    EXPECT_TRUE(peasants.count(made(creature_kind_peasant, seed).kind_name)) << current_creature.kind_name;
    EXPECT_STREQ(made(creature_kind_elder, seed).kind_name, "Old wandering man");
  }
}

// Every tenth kind from the rozadev warrior to the child is a person. Walking runs 4 to 7, the top
// speed is twice the walk, and weight stays within 29% of 70 kg, or of 30 kg for the child.
TEST_F(Generation, PeopleWalkRunAndWeighAsPeopleDo) {
  stand_in(culture_kaumolainen);
  for (int seed = 1; seed <= seeds; ++seed) {
    for (int kind = creature_kind_rozadev_warrior; kind <= creature_kind_child; kind += 10) {
      const CreatureRecord& p = made(kind, seed);
      SCOPED_TRACE(p.kind_name);
      EXPECT_EQ(p.body_class, body_person);
      EXPECT_GE(p.kaynti, 4);
      EXPECT_LE(p.kaynti, 7);
      EXPECT_EQ(p.max_speed, 2 * p.kaynti);
      float average = kind == creature_kind_child ? 30.0f : 70.0f;
      EXPECT_GE(p.Paino, average * 0.71f - 1e-3f);
      EXPECT_LE(p.Paino, average * 1.29f + 1e-3f);
      for (int i = 0; i < 4; ++i) EXPECT_LE(p.weapon_skill_values[i], 100);
    }
    const CreatureRecord& elder = made(creature_kind_elder, seed);
    // Skills 1 to 3 of an elder are never SPEAR; skill 0 is not checked.
    for (int i = 1; i < 4; ++i) EXPECT_STRNE(elder.weapon_skill_names[i], "SPEAR");
  }
}

// A warrior's bow skill is 60 and a draw of 0..39 above it.
TEST_F(Generation, AWarriorsBowSkillRunsFrom60To99) {
  stand_in(culture_kaumolainen);
  int lowest = 1000, highest = -1;
  // Twice the seeds, 400 draws, and the lowest and highest bow skill seen have to be exactly 60
  // and 99.
  for (int seed = 1; seed <= 2 * seeds; ++seed) {
    const CreatureRecord& w = made(creature_kind_rozadev_warrior, seed);
    int bow = -1;
    for (int i = 0; i < 4; ++i)
      if (std::strcmp(w.weapon_skill_names[i], "BOW") == 0) bow = w.weapon_skill_values[i];
    ASSERT_GE(bow, 0) << "no bow skill";
    lowest = std::min(lowest, bow);
    highest = std::max(highest, bow);
  }
  EXPECT_EQ(lowest, 60);
  EXPECT_EQ(highest, 99);
}

// Tile and name start follow the culture as well as the role. Women and children take their
// culture's name first, while craftsmen and sages change both tile and name by culture. Every case
// uses seed 5.
TEST_F(Generation, TilesFollowRoleAndRegion) {
  struct Case {
    int culture, kind, tile;
    const char* name_start;
  };
  const Case cases[] = {
      {culture_kaumolainen, creature_kind_rozadev_warrior, 1003, "Rozadev warrior"},
      {culture_driikilainen, creature_kind_foreign_trader, 1004, "Foreign trader"},
      {culture_kaumolainen, creature_kind_woman, 1008, "Kaumolais "},
      {culture_driikilainen, creature_kind_woman, 1016, "Driikil\xE4is "},
      {culture_owl_tribe, creature_kind_woman, 1024, "Owl-tribe "},
      {culture_rozadev, creature_kind_woman, 1061, "Rozadev "},
      {culture_rozadev, creature_kind_craftsman, 1003, "Rozadev craftsman"},
      {culture_islander, creature_kind_craftsman, 1013, "Islander craftsman"},
      {culture_seal_tribe, creature_kind_sage, 1028, "Seal-tribe shaman"},
      {culture_reemilainen, creature_kind_sage, 1012, "Reemil\xE4is sage"},
      {culture_forester, creature_kind_child, 1007, "Forester "},
  };
  for (const Case& c : cases) {
    stand_in(c.culture);
    const CreatureRecord& p = made(c.kind, 5);
    EXPECT_EQ(p.sprite_tile, c.tile) << p.kind_name;
    // rfind with position 0 can only match at the start, so comparing with 0 is a starts-with
    // check.
    EXPECT_EQ(std::string(p.kind_name).rfind(c.name_start, 0), 0u) << p.kind_name;
  }
}

// In the rozadev culture, women have Moraali -100, Hyokkaa of at least 90 and 100 fighting turns.
// Traders are foreigners whatever the culture, with Moraali 0 and 100 fighting turns, and they
// never join.
TEST_F(Generation, RaidersAndTradersKeepTheirTemper) {
  stand_in(culture_rozadev);
  for (int seed = 1; seed <= 20; ++seed) {
    const CreatureRecord& woman = made(creature_kind_woman, seed);
    EXPECT_EQ(woman.Moraali, -100);
    EXPECT_GE(woman.Hyokkaa, 90);
    EXPECT_EQ(woman.fighting_turns, 100);
    const CreatureRecord& trader = made(creature_kind_foreign_trader, seed);
    EXPECT_EQ(trader.culture, culture_foreigner);
    EXPECT_EQ(trader.Moraali, 0);
    EXPECT_EQ(trader.fighting_turns, 100);
    EXPECT_EQ(trader.role_code, role_never_joins);
  }
}

// A trader's personal name has to be one of ten first syllables followed directly by one of ten
// last syllables.
TEST_F(Generation, ATraderIsNamedFromTwoSyllables) {
  const std::set<std::string> first = {"Bevis", "Born", "Bruna", "Dago", "Ever", "Fara", "Ful", "Ger", "Gil", "Hal"};
  const std::set<std::string> last = {"ald", "bald", "bert", "brand", "frey", "mond", "mot", "ric", "ward", "win"};
  for (int seed = 1; seed <= 20; ++seed) {
    std::string name = made(creature_kind_foreign_trader, seed).personal_name;
    bool split = false;
    // Every split point is tried, because the syllables differ in length.
    for (std::size_t i = 1; i < name.size(); ++i) split |= first.count(name.substr(0, i)) && last.count(name.substr(i));
    EXPECT_TRUE(split) << name;
  }
}

// A text matches a culture by the culture's code, by one code in a space-separated list, by its
// region word or by "all", returning 1 or 0. Case matters, so "KAU" and "Eastern" fail.
TEST_F(Generation, TextMatchesCultureByCodeRegionOrAll) {
  struct Case {
    const char* text;
    int culture, matches;
  };
  const Case cases[] = {
      {"kau", culture_kaumolainen, 1},  {"kau dri", culture_driikilainen, 1}, {"eastern", culture_reemilainen, 1},
      {"eastern", culture_islander, 0}, {"western", culture_islander, 1},     {"northern", culture_owl_tribe, 1},
      {"all", culture_vagabond, 1},     {"northern", culture_rozadev, 0},     {"nje", culture_rozadev, 1},
      {"KAU", culture_kaumolainen, 0},  {"Eastern", culture_kaumolainen, 0},  {"", culture_kaumolainen, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(text_matches_culture(c.text, c.culture), c.matches) << c.text;
  // Culture helpers: seal tribe lies in the northern region, foresters in none, and the quality
  // grades are 5 for driikilainen and 2 for islander.
  EXPECT_EQ(culture_region(culture_seal_tribe), region_northern);
  EXPECT_EQ(culture_region(culture_forester), region_none);
  EXPECT_EQ(culture_quality_grade(culture_driikilainen), 5);
  EXPECT_EQ(culture_quality_grade(culture_islander), 2);
}

// --- Fillers ------------------------------------------------------------------------

TEST_F(Generation, FurAnimalsByName) {
  // has_fur takes a display name as the bestiary spells it and gives 1 for these fur animals.
  for (const char* fur : {"Lynx", "Sheep", "Ram", "Reindeer", "Stag", "Elk", "Bear", "Wolf", "Fox", "Hare", "Glutton",
                          "Squirrel", "Ermine", "Weasel", "Pine-marten", "Polecat", "Badger", "Arctic fox", "Beaver"})
    EXPECT_EQ(has_fur(fur), 1) << fur;
  // It gives 0 for these bare-skinned kinds.
  for (const char* bare : {"Cow", "Bull", "Horse", "Pig", "Wild boar", "Snake", "Swan", ""})
    EXPECT_EQ(has_fur(bare), 0) << bare;
}

// npc_footwear(row) first checks the row's chance with a draw out of 100, then picks a name, then
// looks up its kind; the scripted draws feed these steps in order.
TEST_F(Generation, ClothingComesWithItsRowsChance) {
  {
    // ScriptedRandom supplies the listed values as the next draws.
    harness::ScriptedRandom draws({0, 60});
    EXPECT_EQ(npc_footwear(0), 0);  // 60 of 100 misses a chance of 50
  }
  {
    // 49 of 100 meets it; the second of the three names; the lookup of its one kind.
    harness::ScriptedRandom draws({0, 49, 0, 1});
    draws.add({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_NE(kind_name_of(npc_footwear(0)).find("shoes"), std::string::npos);
  }
  // Row 2 gives footwear on every one of 50 seeds. Row 3 and a veil for row -1 give nothing.
  for (int seed = 1; seed <= 50; ++seed) {
    seed_random(seed);
    EXPECT_NE(npc_footwear(2), 0);
  }
  EXPECT_EQ(npc_footwear(3), 0);
  EXPECT_EQ(npc_veil(-1), 0);
}

// Every garment name for three rows and three picks, and every gear list name for every culture
// and draw, must be found as a kind.
TEST_F(Generation, EveryGarmentAndGearNameNamesAKind) {
  for (int table = clothing_footwear; table <= clothing_accessory; ++table)
    for (int row = 0; row < 3; ++row)
      for (int pick = 0; pick < 3; ++pick) {
        const char* name = npc_clothing_name(table, row, pick);
        // No kind is a woollen hood: that pick of the best-off veils gives no veil.
        if (std::strcmp(name, "Woollen hood") == 0) continue;
        EXPECT_NE(find_kind_by_name(name, 0), 0) << name;
      }
  for (int culture = 0; culture < CULTURE_COUNT; ++culture) {
    for (int draw = gear_small_knife; draw <= gear_fishing; ++draw) {
      fill_gear_list(draw, culture);
      for (int row = 0; row < gear_list_rows && gear_name_list[row][0]; ++row)
        EXPECT_NE(find_kind_by_name(gear_name_list[row], 1), 0) << gear_name_list[row] << " culture " << culture;
    }
  }
  // Armour pieces 0 and 1 are found on every seed, and the Arrow kind has to exist.
  for (int seed = 1; seed <= seeds; ++seed) {
    seed_random(seed);
    EXPECT_NE(random_armour_piece(0), 0);
    EXPECT_NE(random_armour_piece(1), 0);
  }
  EXPECT_NE(find_kind_by_name("Arrow", 1), 0);
}
}  // namespace

namespace {

// add_worn_item puts a garment in place of a worn one with the same Prot1 coverage: shoes take
// footrags' slot 0, and a second pair of shoes changes nothing. The cap keeps slot 1, and id 0
// adds nothing.
TEST_F(Generation, WornItemsGiveWayToOnesOfTheSameCoverage) {
  auto garment = [](int row, const char* name, uint8_t coverage) {
    int id = harness::unique_object(row, category_clothing, name);
    // Prot1 is the coverage that add_worn_item compares.
    unique_object_table[row].Prot1 = coverage;
    return id;
  };
  // Footrags and shoes share coverage 1, while the cap has coverage 4.
  int footrags = garment(0, "Footrags", 1), shoes = garment(1, "Shoes", 1), cap = garment(2, "Cap", 4);
  clear_creature();
  add_worn_item(footrags);
  add_worn_item(cap);
  add_worn_item(shoes);
  add_worn_item(shoes);
  EXPECT_EQ(current_creature.worn_ids[0], shoes);
  EXPECT_EQ(current_creature.worn_ids[1], cap);
  EXPECT_EQ(current_creature.worn_ids[2], 0);
  add_worn_item(0);
  EXPECT_EQ(current_creature.worn_ids[2], 0);
}

// set_natural_protection's six values are spread over seven aspects as by_aspect lists. Skills
// fill only four slots. Adding id 7 twice still leaves a count of 1, while add_carried_count adds
// up, 4 + 2 = 6 for id 9. Id 0 is not added.
TEST_F(Generation, ProtectionSkillsAndCarriedItems) {
  clear_creature();
  set_natural_protection(1, 2, 3, 4, 5, 6);
  // The fifth value is used for aspect 1, the sixth for aspect 3, and the fourth for both aspects
  // 5 and 6.
  const uint8_t by_aspect[7] = {1, 5, 2, 6, 3, 4, 4};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(current_creature.natural_protection[i], by_aspect[i]) << i;
  for (const char* skill : {"BOW", "SWORD", "AXE", "CLUB", "DAGGER"}) set_creature_skill(skill, 50);
  EXPECT_STREQ(current_creature.weapon_skill_names[3], "CLUB");  // the fifth is dropped
  add_carried_item(7);
  add_carried_item(7);
  add_carried_count(9, 4);
  add_carried_count(9, 2);
  add_carried_item(0);
  EXPECT_EQ(current_creature.carried_counts[0], 1);
  EXPECT_EQ(current_creature.carried_ids[1], 9);
  EXPECT_EQ(current_creature.carried_counts[1], 6);
  EXPECT_EQ(current_creature.carried_ids[2], 0);
}

// Over 200 seeds the grade draw gives 3 from grade 0, 2 from grade 1, 2 or 3 from grade 2, and 4
// or 5 from grade 5. The clothing row is 2 for grades 1 and 5, 1 or 2 for grade 3, and any of 0 to
// 2 for grade 0.
TEST_F(Generation, GradesVaryWithinTheirBounds) {
  std::set<int> from[6];
  std::set<int> rows[6];
  for (int seed = 1; seed <= seeds; ++seed) {
    seed_random(seed);
    for (int g = 0; g <= 5; ++g) {
      from[g].insert(vary_quality_grade(g));
      rows[g].insert(clothing_row_for_grade(g));
    }
  }
  EXPECT_EQ(from[0], (std::set<int>{3}));
  EXPECT_EQ(from[1], (std::set<int>{2}));
  EXPECT_EQ(from[2], (std::set<int>{2, 3}));
  EXPECT_EQ(from[5], (std::set<int>{4, 5}));
  EXPECT_EQ(rows[5], (std::set<int>{2}));
  EXPECT_EQ(rows[1], (std::set<int>{2}));
  EXPECT_EQ(rows[3], (std::set<int>{1, 2}));
  EXPECT_EQ(rows[0], (std::set<int>{0, 1, 2}));
}

// fill_gear_list writes names into gear_name_list in order. A list ends at its first empty name or
// after gear_list_rows, and names may repeat, as TRIDENT does for islanders.
TEST_F(Generation, GearListsByCulture) {
  struct Case {
    int draw, culture;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {gear_axe_or_spear,
       culture_islander,
       {"HANDAXE", "WOODSMAN'S AXE", "SPEAR", "SMALL TRIDENT", "TRIDENT", "TRIDENT", "ANGO"}},
      {gear_knife, culture_kuikka_tribe, {"KNIFE", "BROAD KNIFE", "NORTHERN KNIFE", "FISHER'S KNIFE", "HUNTING KNIFE"}},
      {gear_weapon, culture_vagabond, {"HANDAXE"}},
      {gear_weapon, culture_forester, {"HANDAXE"}},
      {gear_small_knife, culture_owl_tribe, {"SMALL KNIFE", "KNIFE", "BROAD KNIFE", "NORTHERN KNIFE"}},
  };
  for (const Case& c : cases) {
    fill_gear_list(c.draw, c.culture);
    std::vector<std::string> listed;
    for (int row = 0; row < gear_list_rows && gear_name_list[row][0]; ++row) listed.push_back(gear_name_list[row]);
    EXPECT_EQ(listed, c.names) << "culture " << c.culture;
  }
  // With the list cleared, Arvo_Esine_Listasta gives the BRANCH kind.
  clear_gear_list();
  EXPECT_EQ(Arvo_Esine_Listasta(), find_kind_by_name("BRANCH", 1));
  // Adding more names than there are rows still leaves the last row holding KNIFE.
  for (int i = 0; i < gear_list_rows + 5; ++i) add_gear_name("KNIFE");
  EXPECT_STREQ(gear_name_list[gear_list_rows - 1], "KNIFE");
  // Armour piece 3 gives nothing.
  EXPECT_EQ(random_armour_piece(3), 0);
}

}  // namespace
