// Fishing: which fish bite where and when, angling with a rod, clubbing fish
// in the shallows, and nets set and pulled up.
#pragma once
#include <cstdint>

// The tackle a catch is made with.
enum FishTackle : int {
  tackle_net = 0,
  tackle_club = 1,
  tackle_rod = 2,
};
// The tackle columns of the fish table.
enum FishTackleColumn : int {
  fish_tackle_rod = 0,
  fish_tackle_net = 1,
  fish_tackle_club = 2,
};

// A fish and its terms: each term adds to the chance that the fish is about,
// 7 percent a point.
struct FishRow {
  char name[16];
  int32_t unused;
  int32_t depth[3];        // depth class 0, 1, 2 of the square
  int32_t time_of_day[4];  // morning, day, evening, night
  int32_t water[3];        // still, flowing, rapids
  int32_t base;
  int32_t tackle[3];  // by FishTackleColumn
  int32_t keep;       // 0: landed at most once from a list
};
constexpr int fish_rows = 9;
extern const FishRow fish_table[fish_rows];

// The fish that may be landed from the current spot.
constexpr int fish_candidate_name_size = 30;
struct FishCandidate {
  char name[fish_candidate_name_size];  // empty once a fish that is not kept was landed
  int32_t keep;
};
struct FishCandidates {
  FishCandidate rows[fish_rows];
  int32_t count = 0;
};
extern FishCandidates fish_candidates;

void clear_fish_candidates();
void add_fish_candidate(const char* name, int keep);
// Fills the list for the square at that hour with the tackle column.
void choose_fish_candidates(int x, int y, int hour, int tackle_column);
// n fish caught with the tackle (FishTackle) at the player's square.
void catch_fish(int n, int tackle);
// n draws from the list land fish at (x, y), which the player may pick up; 0.
int land_fish(int n, int x, int y);
// What a net set with that FISHING result on set_day holds today.
void net_catch(int set_result, int set_day, int today);
// 1 when the world cell under the local square (x, y) is water.
int is_water_cell(int x, int y);

// Told of each animal the player killed (the player's world cell, the kill
// marker and the animal's kind); fishing takes nothing from it.
struct AreaEffect;
void kill_record_hook(AreaEffect record);

// Run-time state of fishing back to its start.
void reset_fishing_state();
