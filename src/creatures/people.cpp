// The ten roles of people: the human base every person starts from, then each
// role's name, looks, skills, clothes and gear by culture and region.
#include <cstdio>

#include "core/object_kinds.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_generation.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "world/culture_codes.h"

namespace {

// A person's map tile: the role's eastern tile, 8 on in the west, 16 in the north.
enum PersonTile : int {
  tile_warrior = 1003,
  tile_foreign_trader = 1004,
  tile_craftsman = 1005,
  tile_adventurer = 1006,
  tile_child = 1007,
  tile_woman = 1008,
  tile_peasant = 1009,
  tile_woodsman = 1010,
  tile_elder = 1011,
  tile_sage = 1012,
  // The Rozadev woman's tile is set directly and gets no region offset.
  tile_rozadev_woman = 1061,
};
constexpr int western_tile_offset = 8;
constexpr int northern_tile_offset = 16;

// The daily rhythm given to craftsmen; other roles keep the base value of 1.
constexpr int daily_rhythm_always = 4;
// The group habit given to foreign traders.
constexpr int group_habit_group = 3;

// A skill is set to base plus a draw below spread, so {"BOW", 60, 40} gives 60 to 99.
struct Skill {
  const char* name;
  int base, spread;
};

// Every maker writes the person into current_creature.
CreatureRecord& c() { return current_creature; }
int R(int n) { return random_below(n); }
bool chance(int percent) { return random_below(100) < percent; }

// Reads the culture, so it must run after make_human_base has set it. A woman of a western
// culture, for example, gets 1008 + 8 = 1016.
void set_tile(int eastern_tile) {
  int region = culture_region(c().culture);
  int tile = eastern_tile;
  if (region == region_western) tile += western_tile_offset;
  if (region == region_northern) tile += northern_tile_offset;
  c().sprite_tile = tile;
}

// stem + word, with the first letter upper-cased when asked.
// The kind name from a format of one "%s", filled with the generation stem.
void name_with_stem(const char* format) {
  char name[128];
  std::snprintf(name, sizeof name, format, generation_culture.stem);
  copy_text(c().kind_name, sizeof c().kind_name, name);
}

// The word is placed in a format after a literal "%s", which name_with_stem fills with the stem.
// "hunter" gives "<stem> hunter", with its first letter raised when capital is set.
void name_from_stem(const char* word, bool capital) {
  char format[64];
  std::snprintf(format, sizeof format, "%%s %s", word);
  name_with_stem(format);
  if (capital) c().kind_name[0] = upper_letter(c().kind_name[0]);
}

template <std::size_t N>
void add_skills(const Skill (&skills)[N]) {
  for (const Skill& s : skills) set_creature_skill(s.name, s.base + R(s.spread));
}

void carry_arrows(int count) { add_carried_count(find_kind_by_name("Arrow", 1), count); }

// A zero bound leaves that side open. For example, a culture grade of 5 with most set to 3 dresses
// at 3.
void dress_by_grade(int row, int most, int least) {
  int grade = culture_quality_grade(c().culture);
  if (most && grade > most) grade = most;
  if (least && grade < least) grade = least;
  dress_npc_graded(row, grade);
}

}  // namespace

void make_human_base(int culture) {
  CreatureRecord& h = c();
  h.body_class = body_person;
  // -1 takes the culture of the generation in progress.
  h.culture = static_cast<uint8_t>(culture == -1 ? generation_culture.culture : culture);
  copy_text(h.portrait, sizeof h.portrait, random_man_portrait());
  h.temper_class = 2;
  h.attitude_class = static_cast<uint8_t>(R(5));
  // A zero attitude is drawn once more, so it stays 0 only 1 time in 25.
  if (h.attitude_class == 0) h.attitude_class = static_cast<uint8_t>(R(5));
  h.disposition = static_cast<uint8_t>(R(5));
  h.role_code = role_none;
  h.daily_rhythm = 1;
  // Male name and portrait by default. make_woman replaces both, and make_child replaces the
  // portrait.
  copy_text(h.personal_name, sizeof h.personal_name, random_personal_name('M'));
  h.kind_name[0] = 0;
  copy_text(h.aggression_sound, sizeof h.aggression_sound, "swear");
  copy_text(h.sound_name, sizeof h.sound_name, "sing");
  // Each attribute is 3 plus three draws of 0 to 5, giving 3 to 18.
  for (uint8_t* attribute : {&h.int_, &h.end, &h.str, &h.dex, &h.agi, &h.smt, &h.hrg})
    *attribute = static_cast<uint8_t>(3 + R(6) + R(6) + R(6));
  h.DODGE = static_cast<uint8_t>(R(30) + 40);
  copy_text(h.attack_words[0], sizeof h.attack_words[0], "kick");
  h.attack_impacts[0] = 0;
  h.attack_impact_limits[0] = 12;
  h.attack_aspects[0] = 0;
  h.attack_skills[0] = static_cast<uint8_t>(R(30) + 30);
  h.speed_base = static_cast<uint8_t>(R(40) + 40);
  // speed_base of 40 to 79 gives kaynti of 4 to 7 and max_speed of 8 to 14.
  h.kaynti = static_cast<uint8_t>(h.speed_base / 10);
  h.max_speed = static_cast<uint8_t>(2 * h.kaynti);
  constexpr const char* first_skills[] = {"SWORD", "DAGGER", "SPEAR", "AXE", "CLUB"};
  const char* skill = first_skills[R(5)];
  set_creature_skill(skill, R(30) + 30);
  // Ranges from 1 to 5. news_source_phrase searches for a village within this value times 100.
  h.knowledge_range = static_cast<uint8_t>(R(5) + 1);
  h.Keskip = 70.0f;
  h.meat_yield = 0.3f;
  h.Hyokkaa = 0;
  h.fighting_turns = 0;
  h.hiding_chance = 0;
  h.Pakene = 0;
  h.Karta = 0;
  h.hyokkaavyys = static_cast<uint8_t>(R(30) + 70);
  // Runs last, once the culture is final.
  culture_temper();
}

void make_warrior() {
  make_human_base(culture_rozadev);
  copy_text(c().kind_name, sizeof c().kind_name, "Rozadev warrior");
  c().state = state_normal;
  c().sprite_tile = tile_warrior;
  constexpr Skill skills[] = {{"BOW", 60, 40}, {"SWORD", 50, 50}, {"CLUB", 50, 50}, {"DAGGER", 50, 50}};
  add_skills(skills);
  dress_npc(1);
  // One draw decides all the armour. Under 10 gives three pieces, 10 to 29 two, 30 to 59 one, and
  // anything higher none.
  int a = R(100);
  if (a < 60) add_worn_item(random_armour_piece(0));
  if (a < 30) add_worn_item(random_armour_piece(1));
  if (a < 10) add_worn_item(random_armour_piece(2));
  const int culture = culture_rozadev;
  if (chance(70)) add_carried_item(random_knife(culture));
  if (chance(50)) add_carried_item(random_axe_or_spear(culture));
  add_carried_item(random_weapon(culture));
  if (chance(33)) {
    add_carried_item(random_bow(culture));
    carry_arrows(R(20) + 5);
  }
  if (chance(15)) add_carried_item(random_weapon(culture));
  if (chance(30)) add_carried_item(random_utensil(culture));
  // This utensil is drawn for a culture code from 0 to 9, not for the Rozadev.
  if (chance(30)) add_carried_item(random_utensil(R(10)));
}

void make_foreign_trader() {
  // Drawn before the base. It is the grade, 4 or 5, of the trader's main goods; the axe or spear
  // and the utensil get grade 0.
  int g = R(2) + 4;
  make_human_base(culture_foreigner);
  CreatureRecord& t = c();
  copy_text(t.kind_name, sizeof t.kind_name, "Foreign trader");
  t.role_code = role_never_joins;
  t.sprite_tile = tile_foreign_trader;
  t.attitude_class = static_cast<uint8_t>(R(4) + 1);
  t.disposition = static_cast<uint8_t>(R(4) + 1);
  t.group_habit = group_habit_group;
  // maybe_learn_news also skips foreign traders, so they hold no news.
  t.knowledge_range = 0;
  constexpr const char* first_parts[] = {"Bevis", "Born", "Bruna", "Dago", "Ever", "Fara", "Ful", "Ger", "Gil", "Hal"};
  constexpr const char* last_parts[] = {"ald", "bald", "bert", "brand", "frey", "mond", "mot", "ric", "ward", "win"};
  const char* first = first_parts[R(10)];
  std::snprintf(t.personal_name, sizeof t.personal_name, "%s%s", first, last_parts[R(10)]);
  constexpr Skill skills[] = {{"BOW", 60, 40}, {"SWORD", 50, 50}, {"DAGGER", 60, 40}, {"AXE", 60, 40}};
  add_skills(skills);
  for (int (*garment)(int) : {npc_footwear, npc_legwear, npc_undershirt, npc_shirt, npc_headwear, npc_accessory})
    add_worn_item(garment(R(2) + 1));
  add_worn_item(random_armour_piece(R(2) + 1));
  const int culture = culture_foreigner;
  // The food follows the generation's culture, not the foreign culture set above.
  give_food_supply(generation_culture.culture);
  auto graded = [&](int id, int count, int grade) { add_carried_graded(&t, id, count, grade); };
  if (chance(50)) graded(random_weapon(culture), 1, g);
  if (chance(50)) graded(random_axe_or_spear(culture), 1, 0);
  if (chance(30)) graded(random_utensil(culture), 1, 0);
  graded(random_weapon(culture), 1, g);
  if (chance(40)) graded(random_weapon(culture), 1, g);
  if (chance(30)) {
    graded(random_bow(culture), 1, g);
    graded(find_kind_by_name("Arrow", 1), R(20) + 5, g);
  }
  graded(random_armour_piece(R(2) + 1), 1, g);
  if (chance(20)) graded(random_armour_piece(R(2) + 1), 1, g);
}

void make_woman() {
  make_human_base(-1);
  CreatureRecord& w = c();
  const char* words[] = {"Housewife", "Woman", "Maiden"};
  name_from_stem(words[R(3)], false);
  w.role_code = role_woman;
  w.attitude_class = 4;
  w.disposition = 4;
  w.state = state_normal;
  // Replaces the male name and portrait drawn by make_human_base.
  copy_text(w.personal_name, sizeof w.personal_name, random_personal_name('F'));
  copy_text(w.portrait, sizeof w.portrait, random_woman_portrait());
  set_tile(tile_woman);
  if (w.culture == culture_rozadev) w.sprite_tile = tile_rozadev_woman;
  int grade = culture_quality_grade(w.culture);
  // Capped at 4 for every garment.
  if (grade > 4) grade = 4;
  for (int (*garment)(int) : {npc_footwear, npc_undergarment, npc_dress, npc_apron, npc_veil, npc_accessory})
    add_worn_graded(&w, garment(1), grade);
  if (chance(30)) add_carried_item(random_small_knife(w.culture));
  give_food_chance(w.culture);
}

void make_peasant() {
  make_human_base(-1);
  const char* words[] = {"peasant", "tribesman"};
  name_from_stem(words[R(2)], true);
  c().state = state_normal;
  set_tile(tile_peasant);
  // Row 0 or 1, with the grade at most 3.
  dress_by_grade(R(2), 3, 0);
  if (chance(90)) add_carried_item(random_small_knife(c().culture));
  if (chance(10)) add_carried_item(random_axe_or_spear(c().culture));
}

void make_woodsman() {
  make_human_base(-1);
  const char* words[] = {"woodsman", "hunter"};
  name_from_stem(words[R(2)], true);
  c().role_code = role_woodsman;
  set_tile(tile_woodsman);
  constexpr Skill skills[] = {{"SPEAR", 60, 30}, {"BOW", 60, 40}, {"AXE", 40, 60}, {"DAGGER", 40, 30}};
  add_skills(skills);
  // Row 1 or 2, with the grade at least 3.
  dress_by_grade(R(2) + 1, 0, 3);
  const int culture = c().culture;
  give_food_supply(culture);
  if (chance(95)) add_carried_item(random_axe_or_spear(culture));
  if (chance(40)) add_carried_item(random_axe_or_spear(culture));
  if (chance(95)) add_carried_item(random_knife(culture));
  if (chance(90)) add_carried_item(random_utensil(culture));
  if (chance(50)) add_carried_item(random_utensil(culture));
  if (chance(40)) {
    add_carried_item(random_bow(culture));
    carry_arrows(R(20) + 5);
  }
}

void make_adventurer() {
  make_human_base(-1);
  name_from_stem("adventurer", true);
  c().role_code = role_adventurer;
  set_tile(tile_adventurer);
  constexpr Skill skills[] = {{"BOW", 50, 50}, {"SWORD", 40, 60}, {"DAGGER", 40, 60}, {"SPEAR", 50, 50}};
  add_skills(skills);
  // The row drawn may be 3, past the best-off row of the tables: it dresses as row 2.
  int row = R(2) + 2;
  dress_by_grade(row > 2 ? 2 : row, 4, 0);
  const int culture = c().culture;
  give_food_supply(culture);
  if (chance(95)) add_carried_item(random_axe_or_spear(culture));
  if (chance(90)) add_carried_item(random_utensil(culture));
  if (chance(80)) add_carried_item(random_weapon(culture));
  if (chance(95)) add_carried_item(random_knife(culture));
  if (chance(80)) add_carried_item(random_utensil(culture));
  if (chance(50)) {
    add_carried_item(random_bow(culture));
    carry_arrows(R(20) + 5);
  }
}

void make_elder() {
  make_human_base(-1);
  CreatureRecord& e = c();
  name_with_stem("Old %s man");
  // The whole name is lowered, then its first letter raised, so "Old <stem> man" keeps only the
  // capital O.
  for (char* p = e.kind_name; *p; ++p) *p = lower_letter(*p);
  e.kind_name[0] = upper_letter(e.kind_name[0]);
  e.disposition = 4;
  set_tile(tile_elder);
  constexpr Skill skills[] = {{"SWORD", 10, 50}, {"DAGGER", 10, 50}, {"AXE", 10, 50}, {"SPEAR", 10, 50}};
  add_skills(skills);
  dress_by_grade(R(2) + 1, 3, 0);
  if (chance(50)) add_carried_item(random_small_knife(e.culture));
  if (chance(30)) add_carried_item(random_utensil(e.culture));
  give_food_chance(e.culture);
}

void make_sage() {
  // Built as an elder first, keeping its skills, clothes and items. Its name, role and tile are
  // then replaced, and give_food_chance runs a second time.
  make_elder();
  bool northern = culture_region(c().culture) == region_northern;
  name_from_stem(northern ? "shaman" : "sage", true);
  c().role_code = role_shaman;
  set_tile(tile_sage);
  give_food_chance(c().culture);
}

void make_craftsman() {
  make_human_base(-1);
  CreatureRecord& k = c();
  name_with_stem("%s craftsman");
  k.kind_name[0] = upper_letter(k.kind_name[0]);
  k.attitude_class = 4;
  k.disposition = 4;
  // Starts at home and uses the always rhythm.
  k.state = state_at_home;
  k.daily_rhythm = daily_rhythm_always;
  set_tile(tile_craftsman);
  // A Rozadev craftsman uses the warrior's tile.
  if (k.culture == culture_rozadev) k.sprite_tile = tile_warrior;
  dress_by_grade(R(2) + 1, 4, 0);
  if (chance(50)) add_carried_item(random_small_knife(k.culture));
}

void make_child() {
  make_human_base(-1);
  CreatureRecord& k = c();
  const char* words[] = {"child", "kid"};
  name_from_stem(words[R(2)], false);
  k.role_code = role_child;
  k.attitude_class = 4;
  k.disposition = 4;
  k.state = state_normal;
  // Lower than the 70 set by the base.
  k.Keskip = 30.0f;
  copy_text(k.portrait, sizeof k.portrait, random_child_portrait());
  set_tile(tile_child);
  // Row 0, with the grade at most 3; a child is given no items.
  dress_by_grade(0, 3, 0);
}
