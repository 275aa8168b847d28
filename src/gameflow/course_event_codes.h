// Codes of the events a course task fires when its page is shown: gifts,
// arrivals, a skill raise and the end of the course. Their own number space,
// apart from the task action codes.
#pragma once

enum CourseFired : int {
  fired_fishing_rod = 10,
  fired_pike = 11,
  fired_axe = 12,
  fired_agriculture_kit = 13,
  fired_course_completed = 14,
  fired_rozadev_camps = 15,
  fired_foreign_traders = 16,
  fired_tracking_raise = 17,
};
