// The recording fake of the game course: the events reported to it, in order.
#pragma once
#include <vector>

extern std::vector<int> course_events_reported;
