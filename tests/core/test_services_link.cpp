// Every service the other subsystems call has a body to link against, and the
// shared state they name exists.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "creatures/creatures.h"
#include "gameflow/gameflow.h"
#include "health/combat.h"
#include "health/health.h"
#include "items/items.h"
#include "wilderness/wilderness.h"
#include "worldgen/worldgen.h"

namespace {

// Each keep call that sees a non-null address adds one, so the check at the end of the test fails
// only if no address was kept.
int kept = 0;

// Takes the address of any function and keeps it. The address goes through a volatile variable, so
// the compiler must really store and reload it and cannot drop the reference. The linker therefore
// has to resolve every function passed here, and a service declared in a header without a body
// fails the build, not a test run.
template <class Function>
void keep(Function* function) {
  // A volatile write and read are observable behaviour, so neither this store nor the following
  // load may be optimised away.
  Function* volatile address = function;
  // The compiler cannot prove the reloaded value is non-null, so the branch and the counter stay
  // in the program.
  if (address) ++kept;
}

}  // namespace

// Two checks in one test. First it names each service from the six included subsystem headers, so
// a missing definition stops the test binary from linking. Then it checks that the shared globals
// those services use exist and hold their starting values.
TEST(Services, EveryDeclaredServiceLinks) {
  // worldgen/worldgen.h
  keep(&build_name_parts);
  keep(&load_names_file);
  keep(&rndhouse_main);
  keep(&make_local_elevation);
  keep(&local_height_at);
  keep(&base_height_of_code);
  keep(&place_name_at);
  // creatures/creatures.h
  keep(&encounter_check);
  keep(&run_pending_encounter);
  keep(&spirit_event_check);
  keep(&new_day);
  keep(&turn_facing);
  keep(&entry_offset_x);
  keep(&entry_offset_y);
  keep(&player_step);
  keep(&water_step);
  keep(&can_run);
  keep(&toggle_hiding);
  keep(&open_door_command);
  keep(&close_door_command);
  keep(&talk_command);
  keep(&record_noise);
  keep(&set_noise_level);
  keep(&perceive_turn);
  keep(&creature_perceive_others);
  keep(&is_water_creature);
  keep(&creature_death);
  keep(&update_creature_wounds);
  keep(&flee);
  keep(&human_turn);
  keep(&animal_turn);
  keep(&ravinnonhankinta);
  keep(&remove_goal);
  keep(&companion_follow);
  keep(&can_reach);
  keep(&copy_creature_template);
  keep(&load_creature);
  keep(&read_creature);
  keep(&docreatures);
  keep(&map_catch_up);
  keep(&creature_mess);
  keep(&cre_maintenance);
  keep(&save_map_creatures);
  keep(&water_at);
  keep(&ice_state);
  keep(&distance_to_player);
  keep(&creature_name);
  keep(&is_woman);
  keep(&creature_look_line);
  keep(&dead_creature_name);
  keep(&describe_creature);
  keep(&skin_value_factor);
  keep(&random_food_item);
  keep(&make_random_pelt);
  // items/items.h
  keep(&close_tekodata);
  keep(&Tee);
  keep(&make_clothing);
  keep(&repair_clothing);
  keep(&deconstruct_command);
  keep(&build_structure);
  keep(&build_structure_pausable);
  keep(&handcraft_menu);
  keep(&Kay_Tarvikelista);
  keep(&requirement_name);
  keep(&construction_site_name);
  keep(&inventory_command);
  keep(&pick_up_command);
  keep(&pick_up_from_where);
  keep(&pick_up_item);
  keep(&fill_container_command);
  keep(&empty_container_command);
  keep(&Kaada_Astiaan);
  keep(&drop_command);
  keep(&haul_command);
  keep(&wear_command);
  keep(&wield_command);
  keep(&take_off_command);
  keep(&apply_command);
  keep(&pack_or_move_command);
  keep(&unpack_command);
  keep(&InvSel);
  keep(&select_inventory_item);
  keep(&carry_check);
  keep(&item_name);
  keep(&item_name_count);
  keep(&plant_item_name);
  keep(&object_trade_value);
  keep(&item_floats);
  keep(&strip_object_name_qualifiers);
  keep(&log_item_use);
  // health/health.h
  keep(&skill_value);
  keep(&skill_check);
  keep(&skill_roll);
  keep(&use_skill_command);
  keep(&add_skill);
  keep(&attack_menu);
  keep(&set_tactical_advantage);
  keep(&count_attackers);
  keep(&npc_combat_turn);
  keep(&npc_attacks);
  keep(&npc_escape);
  keep(&npc_stop_fighting);
  keep(&melee_result);
  keep(&apply_wound);
  keep(&random_hit_location);
  keep(&body_part_name);
  keep(&shock_turn);
  keep(&bleeding_turn);
  keep(&injury_percent);
  keep(&hourly_vitals);
  keep(&injury_death_check);
  keep(&debug_hurt_player);
  keep(&helpless_turns);
  keep(&injuries_screen);
  keep(&stand_up_check);
  keep(&set_pace);
  keep(&update_fatigue);
  keep(&spend_energy);
  keep(&Sleep);
  keep(&player_load_factor);
  keep(&carried_weight);
  keep(&total_burden);
  keep(&encumbrance_percent);
  keep(&fatigue_penalty);
  keep(&movement_speed);
  keep(&base_speed);
  keep(&hunger_value);
  keep(&fatigue_word);
  keep(&eat_command);
  keep(&drink_command);
  keep(&Kokkaa);
  keep(&cook_dish);
  keep(&cook_recipe);
  keep(&food_value);
  keep(&Sailioi);
  keep(&update_felt_temperature);
  // wilderness/wilderness.h
  keep(&init_herb_effect_table);
  keep(&hourly_herb_effects);
  keep(&fell_tree);
  keep(&timbercraft);
  keep(&remove_bark);
  keep(&cut_branches);
  keep(&build_fire);
  keep(&make_ice_hole);
  keep(&grind_flour);
  keep(&thresh);
  keep(&harvest_command);
  keep(&prepare_soil);
  keep(&plant_crop);
  keep(&skin_carcass);
  keep(&cure_skin);
  keep(&tan_skin);
  keep(&dehair_skin);
  keep(&clean_skin);
  keep(&cut_carcass);
  keep(&fishing_command);
  keep(&pull_up_net);
  keep(&set_trap);
  keep(&take_apart_trap);
  keep(&trap_cover_bait_improve);
  keep(&trap_catch_check);
  keep(&trap_name);
  keep(&expire_tracks);
  keep(&sense_presence);
  keep(&distant_sound_event);
  keep(&save_herblore);
  keep(&reapply_plant_knowledge);
  keep(&describe_plant_spot);
  keep(&harvest_time_text);
  keep(&plant_growth_stage);
  keep(&show_plant_knowledge_debug);
  keep(&rituals_command);
  // gameflow/gameflow.h
  keep(&load_topic_index);
  keep(&read_setup);
  keep(&render_profile_backgrounds);
  keep(&intro);
  keep(&main_menu);
  keep(&create_character);
  keep(&show_outro);
  keep(&quit_game);
  keep(&character_death);
  keep(&run_startup_scenario);
  keep(&run_course_event);
  keep(&course_task_list_screen);
  keep(&course_task_event);
  keep(&course_completed_reward);
  keep(&character_profile_loop);
  keep(&command_list_screen);
  keep(&armour_screen);
  keep(&known_areas_map);
  keep(&show_first_timer_info);
  keep(&use_skill_by_key);
  keep(&skills_screen);
  keep(&info_topic_exists);
  keep(&info_hint_bar);
  keep(&open_info_browser);
  // Only proves at least one keep call ran; the real check is that this test was linked at all.
  EXPECT_GT(kept, 0);
  // With no combat run yet, the tactical advantage starts at its no-advantage value.
  EXPECT_EQ(TACTICAL_ADVANTAGE, no_tactical_advantage);
  EXPECT_EQ(DEBUG_kasveja_aina, 0);
  EXPECT_EQ(sneaking, 0);
  EXPECT_EQ(vessel_mode, 0);
  // Indexing with live_creature_rows - 1 reads the last row, so this needs live_creature_rows to
  // be at least 1 and the array to have that many rows.
  EXPECT_EQ(creature_source_ids[live_creature_rows - 1], 0);
  // The last row of herb_effect_table is expected to have an empty name, read through its first
  // character.
  EXPECT_EQ(herb_effect_table[herb_effect_rows - 1].name[0], '\0');
  // These checks assume nothing else run in this binary has moved the game out of game_running
  // before this test.
  EXPECT_EQ(game_state, game_running);
}
