// Codes of the ailment slots every body carries: the ailment kinds, the body
// locations and the sides.
#pragma once

// The kind byte of a slot: wounds 1..6, diseases 10..100.
enum AilmentKind : int {
  ailment_free = 0,
  ailment_blunt = 1,
  ailment_cut = 2,
  ailment_puncture = 3,
  ailment_burn = 4,
  ailment_frost = 5,
  ailment_bite = 6,
  ailment_influenza = 10,
  ailment_plague = 11,
  ailment_nausea = 20,
  ailment_stomach_ache = 21,
  ailment_poisoning = 23,
  ailment_deadly_poisoning = 24,
  ailment_hallucination = 25,
  ailment_last_disease = 100,
};

// The location byte of a slot.
enum BodyLocation : int {
  location_skull = 0,
  location_eye = 1,
  location_face = 2,
  location_neck = 3,
  location_shoulder = 4,
  location_upper_arm = 5,
  location_elbow = 6,
  location_forearm = 7,
  location_hand = 8,
  location_thorax = 9,
  location_abdomen = 10,
  location_hip = 11,
  location_groin = 12,
  location_thigh = 13,
  location_knee = 14,
  location_calf = 15,
  location_foot = 16,
  location_tail = 17,
  location_wing = 18,
};

// The side byte of a slot.
enum BodySide : int {
  side_right = 1,
  side_left = 2,
  side_none = 3,
};

// The aiming zones of a hit; zone_exact names one location outright.
enum HitZone : int {
  zone_head = 0,
  zone_arms = 1,
  zone_body = 2,
  zone_legs = 3,
  zone_exact = 1000,
};
