// The combat exchange as it is played: the player's choice of aspect and aim,
// the bonuses and penalties of both sides, the defender's choice, and whole
// exchanges between the player's sword and a wolf.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/crdata.h"
#include "core/debug_console.h"
#include "core/file_utils.h"
#include "core/game_state.h"
#include "core/object_codes.h"
#include "core/objects.h"
#include "core/platform.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/spoilage.h"
#include "core/text_utils.h"
#include "creatures/creature_kinds.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "creatures/creatures.h"
#include "health/combat.h"
#include "health/combat_codes.h"
#include "health/combat_fixture.h"
#include "health/health.h"
#include "health/skill_codes.h"
#include "health/wound_codes.h"
#include "screen/choice_menu.h"
#include "screen/logs.h"
#include "support/builders.h"
#include "support/creature_turn_fixture.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/scripted_random.h"

namespace {

using harness::draws_giving;

// Answers each menu with the next key and keeps the labels it offered.
class MenuAnswers {
 public:
  // The hook lambda captures nothing, so it reaches the script and the records only through the
  // static members below; the constructor resets them, and so only one MenuAnswers should be live
  // at a time, since a second would restart the same shared script.
  MenuAnswers(std::initializer_list<SDLKey> keys) {
    keys_ = keys;
    next_ = 0;
    offered_.clear();
    info_.clear();
    // Runs each time a menu waits on an empty input queue: it records what the current choice_menu
    // offers, then queues exactly one key, so every menu consumes exactly one scripted answer.
    set_input_queue_empty_hook([] {
      std::vector<std::string> labels;
      for (int i = 0; i < choice_menu.count; ++i) labels.push_back(choice_menu.entries[i].label);
      offered_.push_back(labels);
      info_.push_back(choice_menu.info_text);
      // Once the script is used up the menu is sent Escape, so it is cancelled rather than left
      // waiting forever, and the test is marked failed.
      SDLKey key = SDLK_ESCAPE;
      if (next_ < keys_.size()) {
        key = keys_[next_++];
      } else {
        ADD_FAILURE() << "a menu more than the script answers";
      }
      // Keys below 128 also carry their own code as the typed character, so letter and digit keys
      // read the same as typed text; other keys carry no character.
      harness::push_key(key, KMOD_NONE, key < 128 ? static_cast<uint16_t>(key) : 0);
    });
  }
  // Removes the hook so that menus in later tests, or after this scope, are not answered from a
  // finished script.
  ~MenuAnswers() { set_input_queue_empty_hook(nullptr); }
  // A copy would remove the shared hook in its destructor while the original still expects to
  // answer menus.
  MenuAnswers(const MenuAnswers&) = delete;
  MenuAnswers& operator=(const MenuAnswers&) = delete;
  // The labels of each menu shown, in order.
  static const std::vector<std::vector<std::string>>& offered() { return offered_; }
  // The info paragraph of each menu shown.
  static const std::vector<std::string>& info() { return info_; }

 private:
  // Static inline, so every instance and the capture-free hook share one script position and one
  // record of menus.
  static inline std::vector<SDLKey> keys_;
  static inline size_t next_ = 0;
  static inline std::vector<std::vector<std::string>> offered_;
  static inline std::vector<std::string> info_;
};

// Creature row of the wolf, used as the attacker or defender index in the calls below.
constexpr int wolf = 1;
constexpr int wolf_x = 231;  // east of the player, facing him

class Exchange : public CombatFixture {
 protected:
  // Every test starts from the same player: three skills in the first three rows and fixed body
  // statistics, with the skills file copied next to the fixture character.
  void SetUp() override {
    // A character whose death can be recorded, on a level local map.
    ASSERT_TRUE(harness::write_fixture_directory("Tester"));
    copy_text(game_directory, sizeof game_directory, get_current_dir());
    harness::creature_map();
    harness::copy_game_file("ini_skills.txt");
    // Clearing every skill name keeps rows left by an earlier test from adding skills that would
    // change the attack and defence figures.
    for (int row = 0; row < skill_slot_count; ++row) player_record.skill_names[row][0] = '\0';
    PlayerRecord& p = player_record;
    p.endurance = 15;
    p.agility = 12;
    p.dexterity = 12;
    p.body_weight = 160;
    p.posture = posture_upright;
    set_skill(0, "SWORD", 50);
    set_skill(1, "DODGE", 40);
    set_skill(2, "UNARMED", 30);
  }

  // The value is narrowed to uint8_t, so only 0 to 255 is stored as given.
  static void set_skill(int row, const char* name, int value) {
    copy_text(player_record.skill_names[row], sizeof player_record.skill_names[row], name);
    player_record.skill_values[row] = static_cast<uint8_t>(value);
  }

  // A weapon in unique row `row`, held in the player's hand; its object id.
  static int wield(int row, int hand, const char* name, const char* skill, int blunt, int edge, int point, int attack,
                   int defence, int grade = 3) {
    // The object goes in unique row `row`, and when it is held it also fills inventory slot `row`,
    // so two weapons held at once need different rows, as the shield in row 1 and the sword in row
    // 0 below.
    const int id = harness::unique_object(row, category_weapon, name);
    ObjectRecord& r = unique_object_table[row];
    copy_text(r.Skill, sizeof r.Skill, skill);
    r.blunt = static_cast<uint8_t>(blunt);
    r.edge = static_cast<uint8_t>(edge);
    r.point = static_cast<uint8_t>(point);
    // Defence goes in the high nibble and attack in the low one: the sword's attack 3 and defence
    // 2 store 2 << 4 | 3 = 35, so both must stay below 16.
    r.attack_defence = static_cast<uint8_t>(defence << 4 | attack);
    set_quality_grade(grade, &r);
    // Hand 0 leaves the object out of the player's inventory, which is how creatures are given a
    // club; hand 1 or 2 selects which wield mark is set.
    if (hand != 0) {
      r.state_flags = hand == 1 ? kMarkWielded1 : kMarkWielded2;
      player_record.inventory_ids[row] = id;
      player_record.inventory_counts[row] = 1;
    }
    return id;
  }
  // The sword used throughout: blunt 2, edge 5, point 3, attack 3, defence 2, at the default grade
  // 3, held in hand 1.
  static int sword() { return wield(0, 1, "Sword", "SWORD", 2, 5, 3, 3, 2); }

  // The wolf of the bestiary, fighting the player from the square east of him.
  static CreatureRecord& fixture_wolf(int row = wolf, int x = wolf_x, int y = 230) {
    // Seeding before generation makes the wolf's statistics the same in every test.
    seed_random(5);
    generate_creature(creature_kind_wolf);
    const CreatureRecord made = current_creature;
    CreatureRecord& c = harness::put_creature(row, x, y, made.body_class);
    // The whole generated record replaces what put_creature set, so position and the fighting
    // fields must be written after this copy, not before it.
    c = made;
    c.current_x = x;
    c.current_y = y;
    c.facing = direction_between(x, y, player_x, player_y);
    c.daily_rhythm = 1;
    c.state = state_fighting;
    c.opponent = -1;
    c.posture = posture_upright;
    c.movement_type = mover_ground;
    return c;
  }

  // The next attack reuses these keys without asking.
  static void remember(int aspect, int zone) {
    // Keys are stored as upper-case letters, as the tests compare them with 'E', 'P' and 'B'.
    attack_memory.last_aspect_key = aspect;
    attack_memory.last_zone_key = zone;
    attack_memory.repeat = 1;
  }
};

// --- Choosing the attack ----------------------------------------------------------------

TEST_F(Exchange, BlowsAndWeaponsSetImpactAndDice) {
  // For armed cases `weapon` is only a placeholder replaced by the wielded sword; unarmed cases
  // pass a blow code and answer only the zone menu, while armed cases answer the aspect menu
  // first.
  struct Case {
    const char* what;
    int weapon, armed, grade;
    std::initializer_list<SDLKey> keys;
    int impact, dice;
    const char* word;
  };
  // Grade moves the sword's edge of 5 to 4 at grade 1 and to 6 at grade 4, and its point of 3 to 2
  // at grade 2; the dice limit drops from 4 to 2 at the lower grades.
  const Case cases[] = {
      {"a punch", blow_punch, 0, 3, {SDLK_b}, 0, 1, "PUNCH"},
      {"a kick", blow_kick, 0, 3, {SDLK_b}, 3, 2, "KICK"},
      {"an edge of 5", 1, 1, 3, {SDLK_e, SDLK_b}, 5, 4, "EDGE"},
      {"an edge of 5 at grade 1", 1, 1, 1, {SDLK_e, SDLK_b}, 4, 2, "EDGE"},
      {"an edge of 5 at grade 4", 1, 1, 4, {SDLK_e, SDLK_b}, 6, 4, "EDGE"},
      {"a point of 3 at grade 2", 1, 1, 2, {SDLK_p, SDLK_b}, 2, 2, "POINT"},
  };
  fixture_wolf();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int weapon = c.weapon;
    if (c.armed) weapon = wield(0, 1, "Sword", "SWORD", 2, 5, 3, 3, 2, c.grade);
    MenuAnswers answers(c.keys);
    // Reseeding per case keeps each case independent of the draws made by the case before.
    seed_random(1);
    // A return of 1 means an attack was chosen; the zone key B gives the body zone with no special
    // hit option.
    ASSERT_EQ(choose_attack(-1, weapon, c.armed, wolf, 0), 1);
    EXPECT_EQ(combat_work.strike_impact, c.impact);
    EXPECT_EQ(combat_work.dice_limit, c.dice);
    EXPECT_STREQ(combat_work.attack_word, c.word);
    EXPECT_EQ(combat_work.zone, zone_body);
    EXPECT_EQ(combat_work.hit_option, hit_option_none);
  }
  // Checked once after the loop: any chosen attack leaves the player's attacked flag set.
  EXPECT_NE(player_record.turn_action_bits & (1 << turn_flag_attacked), 0);
}

TEST_F(Exchange, ASpearWithoutABluntSideOffersEdgeAndPoint) {
  fixture_wolf();
  // A blunt value of 200 marks the spear as having no blunt side, so the aspect menu offers only
  // Edge and Point.
  const int spear = wield(0, 1, "Spear", "SPEAR", 200, 4, 6, 3, 2);
  MenuAnswers answers({SDLK_p, SDLK_l});
  seed_random(1);
  ASSERT_EQ(choose_attack(-1, spear, 1, wolf, 0), 1);
  ASSERT_EQ(MenuAnswers::offered().size(), 2u);
  EXPECT_EQ(MenuAnswers::offered()[0], (std::vector<std::string>{"E.Edge", "P.Point"}));
  EXPECT_EQ(MenuAnswers::offered()[1], (std::vector<std::string>{"B.Body", "H.Head| -- challenging",
                                                                 "A.Arms| -- difficult", "L.Legs| -- challenging"}));
  EXPECT_EQ(combat_work.aspect_class, aspect_class_point);
  EXPECT_EQ(combat_work.zone, zone_legs);
  // Legs are labelled challenging and give a zone difficulty of 1, while the arms are labelled
  // difficult.
  EXPECT_EQ(combat_work.zone_difficulty, 1);
  // Keys are remembered in upper case although lower-case keys were pressed.
  EXPECT_EQ(attack_memory.last_aspect_key, 'P');
  EXPECT_EQ(attack_memory.last_zone_key, 'L');
}

TEST_F(Exchange, AHelplessOrTiedTargetOffersTheVitalSpots) {
  struct Case {
    const char* what;
    int posture, role;
    int option;
    const char* hint;
  };
  const Case cases[] = {
      {"an unconscious wolf", posture_unconscious, 0, hit_option_deathblow, "killing blow"},
      {"a tied wolf", posture_upright, role_tied_pet, hit_option_butchering, "slaughter"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case places a fresh wolf in the same row, overwriting the previous case's changes.
    CreatureRecord& w = fixture_wolf();
    w.posture = static_cast<uint8_t>(c.posture);
    w.role_code = static_cast<uint8_t>(c.role);
    w.opponent = 0;
    const int weapon = sword();
    remember('B', 'B');  // asked all the same
    attack_memory.last_aspect_key = 'B';
    // E answers the aspect menu; N picks the neck from the vital-spot list that replaces the usual
    // zone menu.
    MenuAnswers answers({SDLK_e, SDLK_n});
    seed_random(1);
    ASSERT_EQ(choose_attack(-1, weapon, 1, wolf, 0), 1);
    ASSERT_EQ(MenuAnswers::offered().size(), 2u);
    EXPECT_EQ(MenuAnswers::offered()[1], (std::vector<std::string>{"N.Neck", "S.Skull", "T.Thorax", "A.Abdomen"}));
    EXPECT_EQ(combat_work.hit_option, c.option);
    EXPECT_EQ(combat_work.location, location_neck);
    // The info paragraph of the first menu names the hit option, a killing blow or slaughter.
    EXPECT_NE(MenuAnswers::info()[0].find(c.hint), std::string::npos) << MenuAnswers::info()[0];
    EXPECT_EQ(attack_memory.last_aspect_key, 'B') << "a hit option's keys are not remembered";
  }
}

TEST_F(Exchange, EveryDieCountsSixHeldAtTheCap) {
  // The wolf's bite (7, capped at 20) on the player lying unconscious: the
  // blow is ignored, so three dice or more, every die 6.
  fixture_wolf();
  // The player lying unconscious is the case in which the blow is ignored, as the comment above
  // describes.
  player_record.posture = posture_unconscious;
  debug_messages_on = 1;
  seed_random(4);
  // Arguments are attacker, weapon, armed, defender and thrown object; -1 is the player, and 0 for
  // weapon and armed is the wolf's natural attack.
  ASSERT_EQ(resolve_attack(wolf, 0, 0, -1, 0), 1);
  EXPECT_TRUE(harness::shown("RealImpact calc - d6*")) << "no blow landed";
  EXPECT_TRUE(harness::shown("HAAVOITA -1: impact: 20 "));
}

TEST_F(Exchange, EscapeInEitherMenuCancelsBeforeAnyDraw) {
  fixture_wolf();
  const int weapon = sword();
  // An empty script: used() then counts every draw that was attempted, so zero proves nothing was
  // drawn.
  harness::ScriptedRandom none({});
  {
    // Escape at the aspect menu, then at the zone menu after E, then at the only menu of an
    // unarmed kick; each call returns 0.
    MenuAnswers answers({SDLK_ESCAPE});
    EXPECT_EQ(resolve_attack(-1, weapon, 1, wolf, 0), 0);
  }
  {
    MenuAnswers answers({SDLK_e, SDLK_ESCAPE});
    EXPECT_EQ(resolve_attack(-1, weapon, 1, wolf, 0), 0);
  }
  {
    MenuAnswers answers({SDLK_ESCAPE});
    EXPECT_EQ(resolve_attack(-1, blow_kick, 0, wolf, 0), 0);
  }
  EXPECT_EQ(none.used(), 0);
}

TEST_F(Exchange, EscapeWhenAimingAThrowKeepsTheThingInHand) {
  fixture_wolf();
  const int weapon = sword();
  MenuAnswers answers({SDLK_ESCAPE});
  // The last argument is the thrown object; cancelling must not create an item entry in crdata, so
  // the sword stays held.
  EXPECT_EQ(resolve_attack(-1, weapon, 1, wolf, weapon), 0);
  for (const CrdataEntry& e : crdata) EXPECT_NE(e.TYPE, entry_item) << "nothing flew";
}

TEST_F(Exchange, AFightOutOfSightIsHeard) {
  struct Case {
    const char* what;
    int defender;
    std::vector<std::string> shown;
  };
  const Case cases[] = {
      {"two creatures", 2, {":You hear a scuffle.", ":You hear the sounds of a fight."}},
      {"the player, attacked from out of sight", -1, {"!Something attacks you from where you cannot see!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::forget_shown();
    harness::only_entries({});
    // The wolf and the second creature are placed far from the player, so the fight can only be
    // heard, never seen.
    fixture_wolf(wolf, 245, 230).opponent = c.defender;
    harness::put_creature(2, 246, 230, body_person);
    seed_random(8);
    ASSERT_EQ(resolve_attack(wolf, 0, 0, c.defender, 0), 1);
    for (const std::string& line : c.shown) EXPECT_TRUE(harness::shown(line)) << line;
    // No shown line may name the wolf, because the player cannot see it.
    EXPECT_EQ(harness::times_shown("wolf"), 0) << "nothing of what was not seen";
    if (c.defender == -1) {
      // Against the player an unseen attack is ignored without a defence menu, which is why no
      // MenuAnswers is set up here.
      EXPECT_EQ(combat_defender.action, defence_ignore) << "a blow not seen is not met";
    }
  }
}

// --- Bonuses and penalties ------------------------------------------------------------------

TEST_F(Exchange, ModifiersOfThePlayersBlow) {
  struct Case {
    const char* what;
    int wolf_posture, zone_key;
    std::vector<std::string> lines;
  };
  // The sword's class gives the attacker 5 against a dodge; a lying wolf adds 20 more for a total
  // of 25; aiming at the head or legs costs 10 and at the arms 15.
  const Case cases[] = {
      {"a class 3 sword against a dodge", posture_upright, 'B', {">A_BONUS:5 D_BONUS:0"}},
      {"a lying wolf", posture_lying, 'B', {"prone modifier: Attacker +20", ">A_BONUS:25 D_BONUS:0"}},
      {"aimed at the head", posture_upright, 'H', {"ZonePenalty: 10"}},
      {"aimed at the arms", posture_upright, 'A', {"ZonePenalty: 15"}},
      {"aimed at the legs", posture_upright, 'L', {"ZonePenalty: 10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::forget_shown();
    fixture_wolf().posture = static_cast<uint8_t>(c.wolf_posture);
    const int weapon = sword();
    remember('E', c.zone_key);
    debug_messages_on = 1;
    seed_random(2);
    ASSERT_EQ(resolve_attack(-1, weapon, 1, wolf, 0), 1);
    for (const std::string& line : c.lines) EXPECT_TRUE(harness::shown(line)) << line;
    // On failure every shown line is printed, so the actual debug text can be compared with the
    // expected lines.
    if (HasFailure()) {
      for (const std::string& line : harness::shown_lines()) std::printf("%s\n", line.c_str());
    }
  }
}

TEST_F(Exchange, AnAimedCounterstrikeBurdensTheDefender) {
  struct Case {
    int zone_key;
    const char* line;
  };
  // Here the player defends: the zone remembered for the player's attack is used by the
  // counterstrike, and its penalty is charged to the defender side.
  for (const Case& c : {Case{'H', "DEFENDER ZonePenalty: 10"}, Case{'A', "DEFENDER ZonePenalty: 15"}}) {
    SCOPED_TRACE(c.line);
    harness::forget_shown();
    fixture_wolf();
    sword();
    remember('E', c.zone_key);
    // 1 selects the counterstrike in the player's defence menu.
    MenuAnswers answers({SDLK_1});
    debug_messages_on = 1;
    seed_random(6);
    ASSERT_EQ(resolve_attack(wolf, 0, 0, -1, 0), 1);
    EXPECT_EQ(combat_defender.action, defence_counterstrike);
    EXPECT_TRUE(harness::shown(c.line));
    // The wolf always aims at the body, so no attacker zone penalty may appear.
    EXPECT_FALSE(harness::shown(">A_PEN:1")) << "the wolf's own aim is the body";
  }
}

TEST_F(Exchange, AShieldOutclassesAWeakWeapon) {
  CreatureRecord& man = harness::put_creature(2, 231, 231, body_person);
  man.facing = direction_between(231, 231, player_x, player_y);
  man.state = state_fighting;
  man.opponent = -1;
  // The club is given to the man, not to the player, so it is wielded with hand 0.
  man.wielded_item = wield(3, 0, "Club", "CLUB", 4, 200, 200, 2, 1);
  // The shield's defence of 6 against the club's attack of 2 is what yields the defender bonus of
  // 20 and the outclass message.
  wield(1, 1, "Shield", "SHIELD", 1, 200, 200, 1, 6);
  // B chooses the block in the player's defence menu.
  MenuAnswers answers({SDLK_b});
  debug_messages_on = 1;
  seed_random(3);
  ASSERT_EQ(resolve_attack(2, man.wielded_item, 1, 1000, 0), 1);
  EXPECT_TRUE(harness::shown(">A_BONUS:0 D_BONUS:20"));
  EXPECT_TRUE(harness::shown("outclasses"));
  EXPECT_EQ(combat_defender.action, defence_block);
}

TEST_F(Exchange, ThreeAttackersAddTwentyToThePlayersDefence) {
  // Three wolves on three squares next to the player, all fighting him.
  fixture_wolf(1, 231, 230);
  fixture_wolf(2, 229, 229);
  fixture_wolf(3, 230, 231);
  EXPECT_EQ(count_attackers(-1, 1), 3);
  // Both penalties are read before the attack, so the expected line is built from the same values
  // the exchange uses.
  const int wolf_penalty = combat_penalty(1);
  const int own = combat_penalty(-1);
  MenuAnswers answers({SDLK_d});
  debug_messages_on = 1;
  seed_random(3);
  ASSERT_EQ(resolve_attack(1, 0, 0, -1, 0), 1);
  EXPECT_TRUE(harness::shown(">OUTNUMBERED BY 3 NPCs"));
  // Only the player's own penalty rises, by 20 for three attackers; the attacking wolf's penalty
  // is unchanged.
  EXPECT_TRUE(harness::shown(">A_PEN:" + std::to_string(wolf_penalty) + " D_PEN:" + std::to_string(own + 20)));
}

TEST_F(Exchange, CountingAttackers) {
  struct Case {
    const char* what;
    void (*change)(CreatureRecord&);
    int mode0, mode1;
  };
  // Mode 1 still counts an attacker lying down, mode 0 does not; an unconscious wolf, one fighting
  // creature 5, a calm one and one in a tree are counted in neither mode.
  const Case cases[] = {
      {"fighting the player", [](CreatureRecord&) {}, 1, 1},
      {"lying down", [](CreatureRecord& c) { c.posture = posture_lying; }, 1, 0},
      {"in shock", [](CreatureRecord& c) { c.posture = posture_unconscious; }, 0, 0},
      {"fighting another", [](CreatureRecord& c) { c.opponent = 5; }, 0, 0},
      {"calm", [](CreatureRecord& c) { c.state = state_normal; }, 0, 0},
      {"up in a tree", [](CreatureRecord& c) { c.movement_type = mover_in_tree; }, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    harness::only_entries({});
    c.change(fixture_wolf());
    EXPECT_EQ(count_attackers(-1, 0), c.mode0);
    EXPECT_EQ(count_attackers(-1, 1), c.mode1);
    // Counting for a creature always gives 0 here, because only attackers of the player are
    // counted.
    EXPECT_EQ(count_attackers(wolf, 0), 0) << "only the player is counted for";
  }
  harness::only_entries({});
  // Two squares east of the player is not beside him, so this wolf is not counted.
  fixture_wolf(wolf, 233, 230);
  EXPECT_EQ(count_attackers(-1, 0), 0) << "not beside the player";
}

// --- The defender's choice ------------------------------------------------------------------

TEST_F(Exchange, HowACreatureDefends) {
  struct Case {
    const char* what;
    int state, posture, dodge;
    int block_rating;  // of a club of attack rating 2 and skill 40; 0 unarmed
    int attacker_armed;
    harness::Draws draws;
    int action;
  };
  // Each pair is a drawn value and the range it is drawn from; drawing 0 against 10, both out of
  // 50, is a counterstrike that fails.
  const harness::Draws no_counter = draws_giving({{0, 50}, {10, 50}});
  // With no dodge, or when the creature cannot act, no draws are made and the blow is ignored.
  const Case cases[] = {
      {"asleep", state_asleep, posture_lying, 50, 3, 1, {}, defence_ignore},
      {"unconscious", state_fighting, posture_unconscious, 50, 3, 1, {}, defence_ignore},
      {"peaceful", state_normal, posture_upright, 50, 3, 1, {}, defence_ignore},
      {"no dodge", state_fighting, posture_upright, 0, 3, 1, {}, defence_ignore},
      {"unarmed dodges", state_fighting, posture_upright, 50, 0, 1, {}, defence_dodge},
      {"a club guarding at 1 never blocks", state_fighting, posture_upright, 50, 1, 1, no_counter, defence_dodge},
      {"a club guarding at 3 blocks", state_fighting, posture_upright, 50, 3, 1,
       draws_giving({{30, 55}, {20, 50}, {0, 50}, {10, 55}}), defence_block},
      {"a club guarding at 3 loses to the dodge", state_fighting, posture_upright, 50, 3, 1,
       harness::joined({draws_giving({{10, 55}, {20, 50}}), no_counter}), defence_dodge},
      {"striking back", state_fighting, posture_upright, 50, 3, 1,
       draws_giving({{30, 55}, {20, 50}, {40, 50}, {10, 55}}), defence_counterstrike},
      // A chosen block is what a counterstrike must outdraw: 5 x 3 + 40 = 55,
      // above anything the dodge of 50 could draw.
      {"the best counterstrike against a block's 50", state_fighting, posture_upright, 50, 3, 1,
       draws_giving({{30, 55}, {20, 50}, {49, 50}, {50, 55}}), defence_block},
      {"the best counterstrike against a block's 48", state_fighting, posture_upright, 50, 3, 1,
       draws_giving({{30, 55}, {20, 50}, {49, 50}, {48, 55}}), defence_counterstrike},
      {"blocking a bare fist", state_fighting, posture_upright, 50, 3, 0,
       draws_giving({{30, 55}, {20, 50}, {0, 50}, {10, 55}}), defence_block},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CreatureRecord& man = harness::put_creature(2, 229, 230, body_person);
    man.state = static_cast<uint8_t>(c.state);
    man.posture = static_cast<uint8_t>(c.posture);
    man.DODGE = static_cast<uint8_t>(c.dodge);
    man.opponent = -1;
    copy_text(man.weapon_skill_names[0], sizeof man.weapon_skill_names[0], "CLUB");
    man.weapon_skill_values[0] = 40;
    // With a rating of 0 the man stays unarmed and makes no block draw.
    if (c.block_rating) man.wielded_item = wield(3, 0, "Club", "CLUB", 4, 200, 200, 2, c.block_rating);
    fight_attacker = -1;
    fight_defender = 2;
    combat_attacker = CombatAction{};
    combat_attacker.action = attack_melee;
    combat_attacker.armed = c.attacker_armed;
    harness::ScriptedRandom script(c.draws);
    NPCdefend(2);
    EXPECT_EQ(combat_work.action, c.action);
    // Nothing must be left over: the script holds exactly the draws the chosen path takes.
    EXPECT_EQ(script.left(), 0);
    // The defended flag is set whenever the creature acts, and only then.
    EXPECT_EQ((man.LastActionBit & (1 << turn_flag_defended)) != 0, c.action != defence_ignore);
    if (c.action == defence_block) {
      EXPECT_EQ(combat_work.weapon_class, c.block_rating);
      EXPECT_STREQ(combat_work.skill_name, "CLUB");
    }
    if (c.action == defence_dodge) {
      EXPECT_EQ(combat_work.weapon_class, 2);
      EXPECT_STREQ(combat_work.skill_name, "DODGE");
    }
    if (c.action == defence_counterstrike) {
      EXPECT_EQ(combat_work.weapon_class, 2);
    }
  }
}

TEST_F(Exchange, AWolfNeverStrikesBack) {
  CreatureRecord& w = fixture_wolf(wolf, 229, 230);
  // Even with a club guarding at 4 and skill 90, the wolf cannot block and never strikes back.
  w.wielded_item = wield(3, 0, "Club", "CLUB", 4, 200, 200, 4, 4);
  copy_text(w.weapon_skill_names[0], sizeof w.weapon_skill_names[0], "CLUB");
  w.weapon_skill_values[0] = 90;
  fight_attacker = -1;
  combat_attacker = CombatAction{};
  combat_attacker.action = attack_melee;
  combat_attacker.armed = 1;
  seed_random(9);
  // Fifty defences from one seed, to cover many draws rather than a single lucky one.
  for (int i = 0; i < 50; ++i) {
    NPCdefend(wolf);
    EXPECT_EQ(combat_work.action, defence_dodge);
  }
  EXPECT_EQ(animal_can_block(wolf), 0);
}

// The defence menu as the player sees it, saved the moment it waits for its key.
TEST_F(Exchange, TheDefenceMenuOnTheScreen) {
  fixture_wolf();
  wield(1, 1, "Shield", "SHIELD", 1, 200, 200, 1, 6);
  wield(0, 2, "Sword", "SWORD", 2, 5, 3, 3, 2);
  fight_attacker = wolf;
  combat_attacker = CombatAction{};
  combat_attacker.action = attack_melee;
  combat_attacker.armed = 1;
  const std::filesystem::path dir = std::filesystem::path(TARNVELD_BINARY_DIR) / "shots";
  std::filesystem::create_directories(dir);
  // Static, because the hook captures nothing and must still reach the file name.
  static std::string shot;
  shot = (dir / "defence_menu.bmp").string();
  // The screen is saved at the moment the menu waits for input, then D answers it.
  set_input_queue_empty_hook([] {
    harness::save_screen_bmp(shot);
    harness::push_key(SDLK_d, KMOD_NONE, 'd');
  });
  NPCdefend(-1);
  set_input_queue_empty_hook(nullptr);
  EXPECT_EQ(combat_work.action, defence_dodge);
  EXPECT_GT(harness::file_size(shot), 0);
  EXPECT_TRUE(harness::shown("Defense Maneuver: Dodge"));
}

TEST_F(Exchange, ThePlayersDefenceMenu) {
  struct Case {
    const char* what;
    int attacker_armed;
    SDLKey key;
    std::vector<std::string> labels;
    int action, hand;
  };
  // Block appears only against an armed attacker; 1 and 2 counterstrike with the first and second
  // hand; the blank entry separates the help entry.
  const std::vector<std::string> all = {
      "D.Dodge", "B.Block with shield", "1.Counterstrike with shield", "2.Counterstrike with sword", "I.Ignore",
      " ",       "?.Defense maneuvers"};
  const std::vector<std::string> no_block = {
      "D.Dodge", "1.Counterstrike with shield", "2.Counterstrike with sword", "I.Ignore", " ", "?.Defense maneuvers"};
  const Case cases[] = {
      {"a block with the better guard", 1, SDLK_b, all, defence_block, 1},
      {"no block against a bite", 0, SDLK_i, no_block, defence_ignore, 0},
      {"a counterstrike with the second hand", 0, SDLK_2, no_block, defence_counterstrike, 2},
      {"a dodge", 1, SDLK_d, all, defence_dodge, 0},
      {"escape ignores", 1, SDLK_ESCAPE, all, defence_ignore, 0},
  };
  fixture_wolf();
  wield(1, 1, "Shield", "SHIELD", 1, 200, 200, 1, 6);
  wield(0, 2, "Sword", "SWORD", 2, 5, 3, 3, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fight_attacker = wolf;
    combat_attacker = CombatAction{};
    combat_attacker.action = attack_melee;
    combat_attacker.armed = c.attacker_armed;
    MenuAnswers answers({c.key});
    // The player's choice draws nothing; the empty script fails the case if anything does.
    harness::ScriptedRandom none({});
    NPCdefend(-1);
    ASSERT_EQ(MenuAnswers::offered().size(), 1u);
    EXPECT_EQ(MenuAnswers::offered()[0], c.labels);
    EXPECT_EQ(combat_work.action, c.action);
    // Block uses the shield in hand 1, a counterstrike uses the hand chosen, and a dodge or ignore
    // uses no hand.
    EXPECT_EQ(combat_work.hand, c.hand);
  }
  // The help topics of the menu.
  EXPECT_STREQ(choice_menu.entries[0].topic, "DODGE");
  // Read after the loop, these check the last menu shown, which offered the full list.
  EXPECT_STREQ(choice_menu.entries[1].topic, "BLOCK");
  EXPECT_STREQ(choice_menu.entries[2].topic, "COUNTERSTRIKE");
  EXPECT_STREQ(choice_menu.entries[6].topic, "DEFENSE MANEUVER");
}

// --- Whole exchanges ------------------------------------------------------------------------

// Every roll a single draw of its result, so that the script reads as the fight.
class ScriptedFight : public Exchange {
 protected:
  void SetUp() override {
    Exchange::SetUp();
    // Skill tests take a draw per roll here, so the script can set each test's result directly;
    // TearDown switches this back off for later tests.
    wizard_success = skill_test_random;
  }
  void TearDown() override { wizard_success = skill_test_off; }
  // One draw out of 4 whose value is the result code itself, such as roll_success.
  static harness::Draws roll(int result) { return draws_giving({{result, 4}}); }
  // A die face is drawn as face - 1 out of 6: die(4) draws 3.
  static harness::Draws die(int face) { return draws_giving({{face - 1, 6}}); }
  // in_100(45) draws 44 out of 100, placing the hit in the body zone's thorax.
  static harness::Draws in_100(int r) { return draws_giving({{r - 1, 100}}); }
};

TEST_F(ScriptedFight, TheSwordAgainstTheWolf) {
  CreatureRecord& w = fixture_wolf();
  w.hyokkaavyys = 90;  // it stands its ground unless the morale die comes up 90 or more
  const int weapon = sword();
  remember('E', 'B');
  const int chest = 45;  // of the body zone's 100: the thorax
  const int belly = 60;  // the abdomen
  {
    // The player's blow: the chest, a success against a failed dodge, one die
    // of 4 with the edge's 5 through the wolf's 2 of hide; pain 4, the shock
    // test passed.
    harness::ScriptedRandom script(
        harness::joined({in_100(chest), roll(roll_success), roll(roll_failure), die(4), draws_giving({{3, 10}}), die(2),
                         draws_giving({{0, 20}}), in_100(50)}));
    // The draws run in order: hit location, the player's test, the wolf's dodge test, damage die,
    // then the remaining draws of the wound and the shock test.
    ASSERT_EQ(resolve_attack(-1, weapon, 1, wolf, 0), 1);
    EXPECT_EQ(script.left(), 0);
  }
  const std::vector<std::string> first = {
      ":You attack the wolf with your sword, aiming at the chest.",
      "#The sword is hard to avoid (+5 to the attacker).",
      ":You strike well at the wolf with your sword and the wolf dodges a moment too late.",
      ":The blow grazes the wolf's chest!",
      ":The wolf howls with pain.",
  };
  EXPECT_EQ(harness::shown_lines(), first);
  EXPECT_EQ(w.wound_kind[0], ailment_cut);
  EXPECT_EQ(w.wound_location[0], location_thorax);
  EXPECT_EQ(w.wound_severity[0], 1);
  EXPECT_EQ(w.wound_pain[0], 4);
  // A single wound of pain 4 gives the wolf a total injury of 4.
  EXPECT_EQ(w.Injury, 4) << "the wolf's totals recounted";
  EXPECT_EQ(w.bleeding_total, 0);
  EXPECT_EQ(combat_defender.action, defence_dodge);

  // The wolf bites back; the player answers with a counterstrike of the sword.
  harness::forget_shown();
  // 1 answers the player's defence menu with the counterstrike with the sword.
  MenuAnswers answers({SDLK_1});
  {
    // The first location draw is the wolf's aim at the chest; the second places the counterblow in
    // the belly. The wolf fails its test, the player's counterstrike succeeds, and the remaining
    // draws set the damage and the wound.
    harness::ScriptedRandom script(
        harness::joined({in_100(chest), in_100(belly), roll(roll_failure), roll(roll_success), die(6),
                         draws_giving({{0, 10}}), die(1), die(1), die(1), draws_giving({{0, 20}})}));
    ASSERT_EQ(resolve_attack(wolf, 0, 0, -1, 0), 1);
    EXPECT_EQ(script.left(), 0);
  }
  const std::vector<std::string> second = {
      ":The wolf goes for you!",
      "#Defense Maneuver: Counterstrike with sword",
      ":The wolf lunges hastily at you and you strike back hard with your sword.",
      ":The counterblow grazes the wolf's belly!",
      ":The wolf's belly bleeds a little.",
      ":The wolf howls with pain.",
  };
  EXPECT_EQ(harness::shown_lines(), second);
  EXPECT_EQ(combat_defender.action, defence_counterstrike);
  EXPECT_EQ(w.wound_kind[1], ailment_cut);
  EXPECT_EQ(w.wound_location[1], location_abdomen);
  EXPECT_EQ(w.wound_severity[1], 2);
  EXPECT_EQ(w.wound_pain[1], 11);
  EXPECT_EQ(w.wound_bleeding[1], 1);
  // The player's pain stays 0 because the wolf's failed bite never landed.
  EXPECT_EQ(player_record.total_pain, 0) << "the bite never landed";
}

}  // namespace
