// Codes of wound treatment: the methods, the bits of the needs and of the
// methods applied to a slot, and the prognosis states a slot can hold.
#pragma once

// A treatment method; its bit in a need mask is 1 << method.
enum TreatmentMethod : int {
  treatment_stop_bleeding = 1,
  treatment_compress = 2,
  treatment_clean = 3,
  treatment_dress = 4,
  treatment_splint = 5,
  treatment_warm_up = 6,
};

// Need bits beyond the methods.
enum TreatmentNeed : int {
  treatment_need_bleeding = 1 << treatment_stop_bleeding,
  treatment_need_compress = 1 << treatment_compress,
  treatment_need_clean = 1 << treatment_clean,
  treatment_need_dress = 1 << treatment_dress,
  treatment_need_splint = 1 << treatment_splint,
  treatment_need_warm_up = 1 << treatment_warm_up,
  treatment_need_beyond_methods = 0x400,  // a grievous wound: never fully treated
  treatment_need_none_external = 0x800,   // a disease
};

// The prognosis state of a slot, from very serious to healing.
enum PrognosisState : int {
  prognosis_none = 0,
  prognosis_very_serious = 1,
  prognosis_serious = 2,
  prognosis_uncertain = 3,
  prognosis_average = 4,
  prognosis_good = 5,
  prognosis_very_good = 6,
  prognosis_average_slow = 20,
  prognosis_uncertain_slow = 30,
  prognosis_opens_bleeding = 61,
  prognosis_opens_bleeding_badly = 62,
  prognosis_healing = 100,
};
