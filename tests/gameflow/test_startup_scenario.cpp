// The start-up scenario's event on the first command of a new character: each
// event's change, the two ways gear is taken, the robbers' blows, and that it
// happens once.
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/character_files.h"
#include "core/crdata.h"
#include "core/entry_kinds.h"
#include "core/game_loop.h"
#include "core/inventory.h"
#include "core/object_codes.h"
#include "core/object_kinds.h"
#include "core/objects.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/startup.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "gameflow/gameflow.h"
#include "gameflow/startup_scenario.h"
#include "health/wound_codes.h"
#include "screen/messages.h"
#include "support/fixture_character.h"
#include "support/harness.h"
#include "support/map_change_fixture.h"
#include "support/scripted_random.h"
#include "world/layers.h"
#include "world/map_change.h"
#include "world/map_files.h"
#include "world/terrain_codes.h"
#include "world/vision.h"

namespace {

using map_change_test::builds;

// weight defaults to 1 when a case does not care what the item weighs.
struct Item {
  int category;
  const char* name;
  float weight = 1.0f;
};

// Clears every slot and count, so only the listed items remain, each a new unique object with
// count 1, in consecutive slots from first_slot.
void carry_only(const std::vector<Item>& items, int first_slot = 0) {
  std::memset(player_record.inventory_ids, 0, sizeof player_record.inventory_ids);
  std::memset(player_record.inventory_counts, 0, sizeof player_record.inventory_counts);
  int slot = first_slot;
  for (const Item& item : items) {
    ObjectRecord r{};
    r.TYPE = static_cast<uint8_t>(item.category);
    copy_text(r.ocdescr, sizeof r.ocdescr, item.name);
    r.WT = item.weight;
    player_record.inventory_ids[slot] = add_unique_object(&r);
    player_record.inventory_counts[slot] = 1;
    ++slot;
  }
}

// Names of the carried items in slot order, each with its count when above 1.
std::vector<std::string> carried() {
  std::vector<std::string> names;
  // Empty slots are skipped, so the names stay in slot order with any gaps closed, and a count
  // above 1 is shown as " x2" and so on.
  for (int slot = 0; slot < kInventorySlots; ++slot) {
    if (player_record.inventory_ids[slot] == 0) continue;
    ObjectRecord r{};
    get_object_record(&r, player_record.inventory_ids[slot]);
    std::string name = r.ocdescr;
    if (player_record.inventory_counts[slot] > 1) name += " x" + std::to_string(player_record.inventory_counts[slot]);
    names.push_back(name);
  }
  return names;
}

std::vector<Item> food(int n) { return std::vector<Item>(n, Item{category_food, "bread"}); }

// a is taken by value so the caller's list stays as it was.
std::vector<Item> joined(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(CaptiveGear, TheFirstWeaponAndTheFirstThreePiecesOfClothingStay) {
  const Item axe{category_weapon, "axe"}, spear{category_weapon, "spear"}, bow{category_weapon, "bow"},
      club{category_weapon, "club"}, knife{category_weapon, "knife"};
  const Item shirt{category_clothing, "shirt"}, cap{category_clothing, "cap"}, coat{category_clothing, "coat"},
      boots{category_clothing, "boots"}, mittens{category_clothing, "mittens"}, belt{category_clothing, "belt"};
  const Item rope{category_tool, "rope"};
  struct Case {
    const char* what;
    std::vector<Item> items;
    std::vector<std::string> kept;
  };
  // In this block SPEAR is a second weapon, BOOTS a fourth piece of clothing and the rope neither,
  // so only AXE, SHIRT, CAP and COAT stay.
  const std::vector<Item> far = {axe, shirt, cap, spear, coat, boots, rope};
  const Case cases[] = {
      {"five weapons and six pieces among food",
       {axe, shirt, spear, cap, {category_food, "bread"}, coat, bow, boots, mittens, club, belt, knife},
       {"axe", "shirt", "cap", "coat"}},
      {"food in the first slot: what moves up is judged too", {{category_food, "bread"}, rope, bow}, {"bow"}},
      {"a full inventory: the far slots move up and are judged alike",
       joined(joined(food(50), far), food(43)),
       {"axe", "shirt", "cap", "coat"}},
  };
  for (const Case& c : cases) {
    harness::FreshGame game(harness::Outward::recorded_only);
    carry_only(c.items);
    // The result is read in slot order with gaps closed, so the kept items must come out in the
    // order they were carried.
    strip_to_captive_gear();
    EXPECT_EQ(carried(), c.kept) << c.what;
  }
}

// Wound slots in use.
int wounds() {
  int n = 0;
  // Counts the first 20 wound slots whose kind is not ailment_free.
  for (int slot = 0; slot < 20; ++slot) n += player_record.wound_kind[slot] != ailment_free;
  return n;
}

TEST(RobbersBlows, EndAfterTheBlowThatTakesThePainAboveSeventyOrAfterTen) {
  // Every raw draw is the same, so every random_below(n) gives draw % n and
  // every blow falls alike: the same place, aspect and dice, the same pain.
  struct Case {
    const char* what;
    int draw;
    int blows, pain;
  };
  // A draw of 0 costs 1 pain a blow, so ten give 10; 6 costs 7, so ten give exactly 70; 7 costs 8,
  // so eight blows give 64 and the ninth takes the pain to 72.
  const Case cases[] = {
      {"light blows: ten of them", 0, 10, 10},
      {"exactly 70 after ten: not above, so all ten", 6, 10, 70},
      {"the ninth blow takes it above 70", 7, 9, 72},
  };
  for (const Case& c : cases) {
    harness::FreshGame game(harness::Outward::recorded_only);
    harness::make_fixture_character();
    // An empty inventory, so the blows fall on a character carrying nothing.
    carry_only({});
    {
      // The block ends the scripted draws before the checks and the message below.
      harness::ScriptedRandom draws(std::vector<int>(20000, c.draw));
      wound_robbed_player();
    }
    EXPECT_EQ(wounds(), c.blows) << c.what;
    EXPECT_EQ(player_record.total_pain, c.pain) << c.what;
    // The blows show no lines and make no more-pauses, yet the message after them appears, so
    // messages work again once the blows are over.
    EXPECT_TRUE(harness::shown_lines().empty()) << c.what << ": " << harness::shown_lines().front();
    EXPECT_EQ(harness::more_pauses(), 0) << c.what;
    show_message("#The messages speak again.");
    EXPECT_TRUE(harness::shown("#The messages speak again.")) << c.what;
  }
}

// The fixture character on the fixture world map with the kinds built, an
// empty inventory, and a recording local-map builder.
struct OnTheWorldMap {
  map_change_test::OnWorldMap world;
  // seed_random(11) makes the kits' draws the same on every run, and carry_only({}) leaves the
  // inventory empty for the cases that do not prepare one.
  OnTheWorldMap() {
    // The seeds, grains and pods of the farmer's kit are parts of the flora's plants.
    for (const char* name : {"flora_fields.txt", "flora_wild.txt", "messages/trv_uname_flora.txt"})
      harness::copy_game_file(name);
    InitObj(character_stem);
    seed_random(11);
    carry_only({});
  }
};

// The second line of the builder's text, e.g. "SCENE1" from "...\nSCENE1\n...".
std::string build_mode_line(const map_change_test::Build& b) {
  const std::size_t first = b.rndhouse.find('\n');
  return b.rndhouse.substr(first + 1, b.rndhouse.find('\n', first + 1) - first - 1);
}

// The first line of the builder's text, which names the square built, e.g. ">1000,700#".
std::string environment_line(const map_change_test::Build& b) { return b.rndhouse.substr(0, b.rndhouse.find('\n')); }

std::vector<uint8_t> world_file() { return harness::file_bytes(std::string(character_stem) + "/WORLD.DAT"); }

// A scene is built on the last build, the map becomes ZOOMMAP and the map change is left pending.
void expect_scene(int n) {
  ASSERT_FALSE(builds.empty());
  EXPECT_EQ(build_mode_line(builds.back()), "SCENE" + std::to_string(n));
  EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(map_change_pending, 1);
}

// Both sides go through upper_ascii, so "Knife" matches "knife" or "Hunting KNIFE"; each carried
// name is a copy and is changed freely.
bool carries_named(const char* word) {
  std::string wanted = word;
  for (char& ch : wanted) ch = upper_ascii(ch);
  for (std::string name : carried()) {
    for (char& ch : name) ch = upper_ascii(ch);
    if (name.find(wanted) != std::string::npos) return true;
  }
  return false;
}

TEST(ScenarioEvents, EachEventMakesItsChangeOnce) {
  // The world square event 2 turns into a camp; event 1 changes the squares around it.
  constexpr int x = 1000, y = 700;
  struct Case {
    int event;
    std::function<void()> prepare;
    std::function<void()> check;
  };
  const Case cases[] = {
      {0, nullptr,
       [] {
         EXPECT_TRUE(builds.empty());
         EXPECT_TRUE(carried().empty());
       }},
      {11, nullptr, [] { EXPECT_TRUE(builds.empty()); }},
      {1, nullptr,
       [] {
         struct Cell {
           int dx, dy, code;
         };
         // Offsets from that square: the village one row up, water and field beside it, and road
         // and water two rows up.
         const Cell village[] = {{0, -1, terrain_village}, {-1, -1, terrain_water_247}, {1, -1, terrain_field},
                                 {0, -2, terrain_road},    {1, -2, terrain_road},       {2, -2, terrain_water_247}};
         const std::vector<uint8_t> file = world_file();
         for (const Cell& c : village) {
           EXPECT_EQ(world_terrain_at(x + c.dx, y + c.dy), c.code) << c.dx << "," << c.dy;
           // layer_index gives the byte of the square in WORLD.DAT, checked against the file's
           // size before it is read, so the change must also reach the file.
           const int at = layer_index(x + c.dx, y + c.dy);
           ASSERT_LT(at, static_cast<int>(file.size()));
           EXPECT_EQ(file[at], c.code) << "in the world file: " << c.dx << "," << c.dy;
         }
         EXPECT_TRUE(is_world_map());
       }},
      {2,
       [] {
         carry_only({{category_weapon, "axe"},
                     {category_food, "bread"},
                     {category_weapon, "spear"},
                     {category_clothing, "shirt"},
                     {category_clothing, "cap"},
                     {category_clothing, "coat"},
                     {category_clothing, "boots"}});
       },
       [] {
         EXPECT_EQ(world_terrain_at(x, y), terrain_camp);
         EXPECT_EQ(carried(), (std::vector<std::string>{"axe", "shirt", "cap", "coat"}));
         EXPECT_EQ(last_step_direction, -1) << "entered in the middle of the map";
         int site_builds = 0;
         // Exactly one build names the camp's own square, so the camp is built once as a site.
         for (const auto& b : builds) site_builds += environment_line(b) == ">1000,700#";
         EXPECT_EQ(site_builds, 1) << "the camp's own cell is built as a site";
         EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
       }},
      {3, nullptr,
       [] {
         expect_scene(1);
         EXPECT_EQ(scene_victim_flag, 1);
       }},
      {4, nullptr, [] { expect_scene(5); }},
      {8, nullptr, [] { expect_scene(2); }},
      {9, nullptr, [] { expect_scene(3); }},
      {5,
       [] {
         carry_only({{category_clothing, "cloak", 4.0f},
                     {category_weapon, "sword", 3.0f},
                     {category_clothing, "shirt", 1.0f},
                     {category_food, "bread", 1.0f},
                     {category_clothing, "cap", 1.0f},
                     {category_clothing, "coat", 5.0f},
                     {category_clothing, "mittens", 1.0f},
                     {category_weapon, "bow", 2.0f}});
       },
       [] {
         // Five items remain, the first four the clothing in carried order, the mittens, bread,
         // sword and bow gone, and a knife added.
         const std::vector<std::string> items = carried();
         ASSERT_EQ(items.size(), 5u);
         EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 4),
                   (std::vector<std::string>{"cloak", "shirt", "cap", "coat"}));
         EXPECT_TRUE(carries_named("Knife"));
         EXPECT_GT(wounds(), 0);
         ASSERT_FALSE(builds.empty());
         EXPECT_EQ(build_mode_line(builds.back()), "ZOOM");
         EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
       }},
      {6, nullptr,
       [] {
         // The trap's name is compared as the bytes stored in its name.
         EXPECT_EQ(carried(), (std::vector<std::string>{"Loop snare", "\"K\xE4p\xE4l\xE4lauta\"-Fox trap",
                                                        "Wooden stake x25", "Shovel", "Handaxe"}));
         EXPECT_TRUE(is_world_map());
       }},
      {7, nullptr,
       [] {
         const std::vector<std::string> items = carried();
         ASSERT_EQ(items.size(), 4u);
         EXPECT_EQ(items[0], "Fishing rod");
         EXPECT_EQ(items[1], "Net x2");
         EXPECT_TRUE(carries_named("Club"));
         EXPECT_TRUE(carries_named("Spear"));
         EXPECT_TRUE(is_world_map());
       }},
      {10, nullptr,
       [] {
         EXPECT_TRUE(carries_named("Shovel"));
         EXPECT_GT(carried().size(), 1u) << "seeds beside the shovel";
         EXPECT_TRUE(is_world_map());
       }},
  };
  // Each case starts from a new world and empty inventory; prepare runs before the event is set,
  // and after the run the event must be 0, which keeps the event from happening twice.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    OnTheWorldMap on;
    if (c.prepare) c.prepare();
    player_record.scenario_event = c.event;
    run_startup_scenario();
    EXPECT_EQ(player_record.scenario_event, 0);
    c.check();
    // Only event 3 leaves the victim flag set, for its scene to use.
    if (c.event != 3) {
      EXPECT_EQ(scene_victim_flag, 0);
    }
  }
}

// With the builder reset, finish_map_change lays the woodsman's scene; the victim flag goes back
// to 0 once the scene is loaded.
TEST(ScenarioEvents, TheWoodsmanLiesDeadWhenHisSceneIsLoaded) {
  OnTheWorldMap on;
  set_local_map_builder(nullptr);
  player_record.scenario_event = 3;
  run_startup_scenario();
  finish_map_change(0);
  ASSERT_FALSE(is_world_map());
  EXPECT_EQ(scene_victim_flag, 0);
  int dead_people = 0;
  for (int row = 0; row < kCrdataRows; ++row) {
    const CrdataEntry& e = crdata[row];
    if (e.TYPE == entry_creature) {
      // Every creature row must point to a live row of creature_table.
      const int live = live_row_of_reference(e.DATA);
      ASSERT_GE(live, 0);
      EXPECT_NE(creature_table[live].body_class, body_person) << "a living person at " << e.x << "," << e.y;
    }
    // A carcass on Ground is counted as the woodsman.
    if (e.TYPE == entry_carcass && get_terrain(e.x, e.y) == terrain_ground) ++dead_people;
  }
  EXPECT_GE(dead_people, 1) << "the woodsman, on Ground";
}

TEST(ScenarioEvents, TheCampSiteIsInSightFromTheStartSquare) {
  OnTheWorldMap on;
  set_local_map_builder(nullptr);
  player_record.scenario_event = 9;
  run_startup_scenario();
  finish_map_change(0);
  ASSERT_FALSE(is_world_map());
  // The ray patterns must exist before compute_field_of_vision uses them.
  build_ray_patterns();  // as entering the world does
  compute_field_of_vision();
  // The local map's squares are counted from 200,200, so the shelter lies at 228,228.
  const int x0 = 200, y0 = 200;  // the middle local map
  ASSERT_EQ(get_terrain(x0 + 28, y0 + 28), terrain_shelter);
  for (const auto& [x, y] : {std::pair{28, 28}, {26, 26}, {27, 26}, {26, 28}})
    EXPECT_TRUE(is_visible(x0 + x, y0 + y)) << x << "," << y << " from " << player_x - x0 << "," << player_y - y0;
}

// The character as creation leaves it (scenario 4 chosen), brought into the
// world and played with the stand-in builder laying plain maps.
class ScenarioLifecycle : public ::testing::Test {
 protected:
  harness::FreshGame game;
  harness::HeadlessScreen screen;
  harness::RecordedWaits waits;
  // The builder is reset after each test so lay_plain_map does not carry into the next.
  void TearDown() override { set_local_map_builder(nullptr); }

  static std::string builder_mode() {
    const std::string text = map_change_test::read_file("RNDHOUSE.DAT");
    const std::size_t first = text.find('\n');
    // A text with no newline, such as the "<missing>" this test expects once RNDHOUSE.DAT is gone,
    // is returned whole.
    return first == std::string::npos ? text : text.substr(first + 1, text.find('\n', first + 1) - first - 1);
  }
};

TEST_F(ScenarioLifecycle, TheHouseIsEnteredOnTheFirstCommandAndNeverAgain) {
  for (const char* name : {"GAME.NFO", "NOTES.STD"}) harness::copy_game_file(name);
  ASSERT_TRUE(harness::write_enterable_fixture());
  // The record is written with 104; enter_world leaves 4, the event run on the first command.
  player_record.scenario_event = 104;
  ASSERT_TRUE(harness::write_fixture_record());
  set_local_map_builder(map_change_test::lay_plain_map);
  {
    harness::KeysWhenIdle first_timer_page_and_story{SDLK_ESCAPE, SDLK_SPACE};
    ASSERT_EQ(enter_world(), 0);
  }
  EXPECT_EQ(player_record.scenario_event, 4);
  ASSERT_TRUE(is_world_map());

  // The first pass makes the change instead of reading the key waiting.
  harness::push_key(SDLK_F12);
  const int queued = harness::presses_unread();
  game_loop_pass();
  EXPECT_EQ(harness::presses_unread(), queued) << "no key was read";
  EXPECT_EQ(builder_mode(), "SCENE5");
  EXPECT_EQ(player_record.scenario_event, 0);

  // The next loads the house's map and reads its key; nothing more is built.
  std::remove("RNDHOUSE.DAT");
  game_loop_pass();
  EXPECT_LT(harness::presses_unread(), queued) << "its key was read";
  EXPECT_STREQ(player_record.map_name, "ZOOMMAP");
  EXPECT_EQ(builder_mode(), "<missing>");

  // Saved, and loaded by a later run: nothing happens.
  ASSERT_TRUE(save_character(0));
  harness::restart_with_character();
  set_local_map_builder(map_change_test::lay_plain_map);
  {
    harness::KeysWhenIdle story{SDLK_SPACE};
    ASSERT_EQ(enter_world(), 0);
  }
  EXPECT_EQ(player_record.scenario_event, 0);
  map_change_test::pass_with_key(SDLK_F12);
  EXPECT_EQ(builder_mode(), "<missing>");
}

}  // namespace
