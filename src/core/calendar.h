// The game's calendar: how long its days, months and years are, and its seasons.
#pragma once

constexpr int minutes_per_hour = 60;
constexpr int hours_per_day = 24;
constexpr int minutes_per_day = minutes_per_hour * hours_per_day;  // 1,440
constexpr int days_per_month = 30;
constexpr int months_per_year = 12;

// The seasons, as current_season tells them.
enum Season : int {
  season_spring = 1,
  season_summer = 2,
  season_autumn = 3,
  season_winter = 4,
};
