// Codes of the game-course events: what the game tells the game course has just
// happened, counted towards the current course task. Their own number space,
// not the action codes of the action table.
#pragma once

enum CourseEvent : int {
  course_drank_from_nature = 1,         // a drink from a lake, river or water hole
  course_local_map_query = 2,           // a map-mode query on a local map
  course_item_picked_up = 3,            // each entry chosen in the pick-up command
  course_item_crafted = 6,              // a handcraft job finished
  course_food_cooked = 8,               // a dish cooked, roasted, boiled or preserved by the player
  course_shelter_built = 9,             // a building job of a shelter finished
  course_animal_encounter = 10,         // entering an encounter with non-human creatures
  course_animal_killed = 12,            // an animal died on the map
  course_boat_landing = 14,             // a boat brought ashore
  course_settled_area = 15,             // entering a settled area
  course_goods_traded = 16,             // a deal closed in a conversation
  course_building_finished = 17,        // any building job finished
  course_pet_leashed = 19,              // a pet put on a leash
  course_companion_joined = 20,         // a recruit had all it wanted and joined the party
  course_trap_left = 21,                // each trap on a local map being left
  course_shelter_in_no_mans_land = 24,  // a shelter finished where no people or only foresters live
  course_track_read = 25,               // a track read with TRACKING
  course_cave_floor_step = 28,          // a step onto a cave floor
  course_bow_mastery = 29,              // a bow skill above 94 used, and again when it improves
  course_big_game_killed = 31,          // a bear or another animal of the bear's build died
  course_raiders_beaten = 32,           // a person died, and no more than one raider was on the map
  course_fenced_pits = 33,              // fences and trap pits on a local map being left
  course_fur_garment_made = 34,         // a garment whose name holds "Fur" made
  course_food_store = 35,               // a meal eaten with more than 10 lb of food still carried
  course_northern_item_wielded = 36,    // an item whose name holds "NORTHERN" wielded
  course_salt_bought = 37,              // a deal closed for goods whose name holds "SALT"
  course_built_while_enclosed = 38,     // a building job finished with the player in an enclosed room
  course_item_lost_in_bog = 41,         // an item lost in a bog at night
  course_skill_mastery = 42,            // a skill above 94 used, and again when it improves
  course_foreign_trade = 44,            // a deal closed with a foreign trader
  course_trap_sprung = 45,              // a creature walked into a trap
  course_landing_far_out = 47,          // a boat brought ashore on a small island
  course_month_passed = 48,             // the clock entered a new month
  course_ritual_performed = 11,         // a ritual or sacrifice performed
  course_spirits_appeased = 49,         // a ritual that meant something to the forest spirits
  course_spirit_world = 30,             // a ritual revealed in a spirit encounter
  course_fire_lit = 4,                  // a fire lit by the player
  course_tree_felled = 5,               // a tree felled by the player
  course_sauna_taken = 39,              // water thrown on a heated sauna stove
  course_crop_sown = 18,                // seeds, grains or pods sown in a field
  course_plant_gathered = 46,           // a plant gathered or cut down (reported with code 3)
  course_fishing_done = 7,              // a spell of angling ran to its end
  course_hide_finished = 13,            // a skin tanned into a fur or leather
  course_carcass_cut = 23,              // a carcass cut into meat and fat
  course_fish_caught = 26,              // fish caught by angling, clubbing or a net
  course_salmon_or_trout = 27,          // a caught fish's kind name holds "SALMON" or "TROUT"
  course_big_elk = 40,                  // a deer-built carcass at or above its kind's average weight cut
  course_kaumo_fur = 43,                // a small fur animal skinned in Kaumo land
  course_traps_checked = 22,            // armed traps of an entered map checked for catches
};
