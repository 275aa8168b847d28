// The bytes of a skin in work: how far its tanning has gone and how fresh it
// is. A skin keeps them in fields of the object record (the work stage in the
// third coverage byte, the freshness in the freshness byte).
#pragma once

// What the next step of a skin in work is.
enum SkinWorkStage : int {
  skin_stage_raw = 0,           // fresh off the carcass: cleaning comes first
  skin_stage_soak_next = 1,     // de-haired, or a cured skin put to tanning
  skin_stage_tanning_next = 2,  // cleaned or soaked: the tanning material next
  skin_stage_rinse_next = 3,
  skin_stage_soften_next = 4,
};

// The freshness byte of a skin.
enum SkinFreshness : int {
  skin_worked = 3,  // after cleaning, de-hairing and each tanning step
  skin_fresh = 4,
};
