// Timed activities: long tasks that pass game time minute by minute.
#pragma once
#include <cstdint>

// 1 while the progress box of a timed activity is shown.
extern int32_t activity_running;
