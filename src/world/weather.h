// Weather and outdoor temperature.
#pragma once

// The hourly weather step: temperature step and cloud cover.
void update_cloud_cover();
