// The small questions asked about a live creature again and again: is it a pet,
// asleep, aggressive, a bird, a meat eater, active at this hour? A creature is its
// row 0..499 of the live creature table; -1 is the player where a question says so.
#pragma once

struct NpcReaction;

// While map entry brings the creatures of a map up to date after an absence this is
// non-zero, and every creature counts as active.
extern int catch_up_value;
// The answer can_recruit leaves for the conversation to speak.
extern const char* recruit_refusal_text;

int is_animal(int creature);
int is_woman(int creature);
int is_child(int creature);
int is_shaman(int creature);
int is_leashed(int creature);
int is_pet(int creature);
int is_companion(int creature);
int belongs_to_player(int creature);
int is_aggressive(int creature);
int is_escaping(int creature);
int is_asleep(int creature);
int stays_at_home(int creature);
int is_hunting_or_eating(int creature);
int has_hooves(int creature);
int is_bird(int creature);
int is_limbless(int creature);
int can_leave_ground(int creature);
int is_ground_animal(int creature);
int is_water_mover(int creature);
int is_meat_eater(int creature);
int eats_crops(int creature, int diet);
int is_passive_creature(int creature);
int is_active_hour(int creature);
int is_skilled_fighter(int creature);
int can_recruit(int creature);
int creature_sees_square(int creature, int x, int y);

int creature_posture(int creature);
void adjust_attitude(int creature, int n);
NpcReaction* init_npc_reaction(NpcReaction* record, int action_code);
