// The table of 20 ailment slots every body carries: hit locations, the names
// of wounds and diseases, adding an ailment to the player and healing a slot.
#include <cstdio>

#include "core/creature_predicates.h"
#include "core/player_record.h"
#include "core/random.h"
#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/creature_states.h"
#include "health/health.h"
#include "health/wound_codes.h"
#include "screen/messages.h"
#include "screen/templates.h"

// Rolls where a hit lands, names body parts, wounds and diseases, and keeps the player's 20
// ailment slots. random_hit_location picks a location from an aiming zone, or takes one it is
// given, and sets last_hit_side for paired parts. add_wound then stores that side in the slot it
// fills, so the side must be rolled before the wound is added. body_part_name, ailment_name and
// wound_description build their text in static buffers, so each call overwrites the previous
// result. heal_wound lowers a slot's pain and, once the slot heals, clears it with a message.
unsigned char last_hit_side = side_none;
// Copied from last_hit_side at the end of each random_hit_location call.
int last_hit_side_word = side_none;
// When nonzero, the next random_hit_location takes its zone argument as the location itself. That
// call resets this to 0, so it covers one hit only.
int hit_location_given = 0;
char last_injury_cause[64] = {};

namespace {

// Indexed by location number. body_part_name maps any number outside 0..18 to location_thorax
// before it indexes here.
constexpr int body_location_count = 19;
constexpr const char* body_locations[body_location_count] = {
    "skull",   "eye", "face",  "neck",  "shoulder", "upper arm", "elbow", "forearm", "hand", "thorax",
    "abdomen", "hip", "groin", "thigh", "knee",     "calf",      "foot",  "tail",    "wing",
};

// Indexed by kind * 3 + severity - 1 in wound_name, so each kind owns three rows in severity
// order. For example, kind 1 with severity 1..3 gives rows 3..5: Bruise, Fracture, Crush.
constexpr const char* wound_names[21] = {
    "",
    "",
    "",
    "Bruise",
    "Fracture",
    "Crush",
    "Shallow cut",
    "Serious cut",
    "Deep cut",
    "Minor puncture",
    "Serious puncture",
    "Deep puncture",
    "Minor burn",
    "Serious burn",
    "Grievous burn",
    "Minor frost",
    "Frostbite",
    "Severe frostbite",
    "Shallow tear",
    "Serious bite",
    "Grievous bite",
};

// An inclusive range of the 1..100 roll and the location that range gives.
struct Band {
  int low, high, location;
};
// count is how many entries of bands are in use. fallback covers the rolls that no band holds. In
// the first zone, a roll of 87 or of 99..100 gives location_hip.
struct ZoneBands {
  Band bands[17];
  int count;
  int fallback;
};
// r 1..100 by aiming zone; a number in no band gives the zone's fallback.
constexpr ZoneBands zone_bands[4] = {
    {.bands = {{1, 16, 0},
               {17, 20, 1},
               {21, 27, 2},
               {28, 43, 3},
               {44, 75, 4},
               {76, 79, 5},
               {80, 81, 6},
               {82, 86, 7},
               {88, 93, 8},
               {94, 97, 9},
               {98, 98, 10}},
     .count = 11,
     .fallback = location_hip},
    {.bands = {{1, 1, 0},
               {2, 2, 1},
               {4, 5, 2},
               {6, 7, 3},
               {8, 21, 4},
               {22, 33, 5},
               {34, 39, 6},
               {40, 69, 7},
               {70, 89, 8},
               {90, 95, 5},
               {96, 97, 9},
               {98, 98, 10}},
     .count = 12,
     .fallback = location_hip},
    {.bands = {{1, 2, 0},
               {3, 4, 1},
               {5, 6, 2},
               {7, 8, 3},
               {9, 16, 4},
               {17, 24, 5},
               {25, 28, 6},
               {29, 32, 7},
               {33, 34, 8},
               {35, 39, 4},
               {40, 55, 9},
               {56, 67, 10},
               {68, 84, 11},
               {85, 85, 12},
               {86, 86, 11},
               {87, 95, 13},
               {96, 97, 14}},
     .count = 17,
     .fallback = location_calf},
    {.bands = {{1, 2, 7},
               {3, 4, 8},
               {5, 6, 9},
               {7, 11, 10},
               {12, 25, 11},
               {26, 28, 12},
               {29, 32, 11},
               {33, 63, 13},
               {64, 75, 14},
               {76, 89, 15}},
     .count = 10,
     .fallback = location_foot},
};
// Leg-zone rolls are redrawn until they are at most 95. Rolls of 90..95 fall in no leg band, so
// they give the fallback location_foot.
constexpr int legs_highest_roll = 95;

// Locations with a left and a right. random_hit_location rolls a side only for these.
bool is_paired(int location) {
  switch (location) {
    case location_eye:
    case location_shoulder:
    case location_upper_arm:
    case location_elbow:
    case location_forearm:
    case location_hand:
    case location_hip:
    case location_thigh:
    case location_knee:
    case location_calf:
    case location_foot:
      return true;
    default:
      return false;
  }
}

// Kinds from ailment_influenza to ailment_last_disease, inclusive, count as diseases. Diseases
// merge in add_wound and take their own names.
bool is_disease(int kind) { return kind >= ailment_influenza && kind <= ailment_last_disease; }

// The first band holding the roll wins. In the third zone a roll of 86 hits the one-number band
// {86, 86} and gives location 11.
int location_from_zone(int zone) {
  // Any zone outside zone_head..zone_legs is aimed as zone_body.
  if (zone < zone_head || zone > zone_legs) zone = zone_body;
  int r = random_below(100) + 1;
  while (zone == zone_legs && r > legs_highest_roll) r = random_below(100) + 1;
  const ZoneBands& z = zone_bands[zone];
  for (int i = 0; i < z.count; ++i) {
    if (r >= z.bands[i].low && r <= z.bands[i].high) return z.bands[i].location;
  }
  return z.fallback;
}

// Moves a hit on a live creature to a part its body has. Limbless bodies take location_skull for
// locations up to the shoulder and location_abdomen for the rest. Birds fold knee..foot into the
// knee, hip..thigh into the abdomen, and shoulder or upper arm into the thorax. Other animals move
// the groin to the abdomen. When who is not a live row, the location is unchanged.
int adjusted_for_body(int location, int who) {
  if (!is_live_row(who)) return location;
  if (is_limbless(who)) location = location <= location_shoulder ? location_skull : location_abdomen;
  if (is_bird(who)) {
    if (location >= location_knee && location <= location_foot) location = location_knee;
    if (location >= location_hip && location <= location_thigh) location = location_abdomen;
    if (location == location_shoulder || location == location_upper_arm) location = location_thorax;
  } else if (is_animal(who) && location == location_groin) {
    location = location_abdomen;
  }
  return location;
}

// The name a bird's or another animal's body gives a location; null keeps
// the location's own name.
const char* animal_part_word(int location, int who) {
  // These words become BODYPART: message keys in body_part_name, so each needs a matching message.
  if (creature_table[who].body_class == body_bird) {
    switch (location) {
      case location_shoulder:
        return "THORAX";
      case location_upper_arm:
      case location_elbow:
      case location_forearm:
      case location_hand:
        return "WING";
      case location_hip:
      case location_thigh:
      case location_knee:
      case location_calf:
      case location_foot:
        return "SHANK";
      case location_groin:
        return "ABDOMEN";
      default:
        return nullptr;
    }
  }
  // Reached for every non-bird body that body_part_name passes here, which excludes body_person.
  switch (location) {
    case location_upper_arm:
    case location_forearm:
      return "FORELEG";
    case location_hand:
    case location_foot:
      return has_hooves(who) ? "HOOF" : "PAW";
    case location_groin:
      return "ABDOMEN";
    case location_thigh:
    case location_calf:
      return "HINDLEG";
    default:
      return nullptr;
  }
}

const char* wound_name(int kind, int severity) {
  int row = kind * 3 + severity - 1;
  return row >= 0 && row < 21 ? wound_names[row] : "";
}

// Both 0 and side_left give "left ". Any other value, apart from side_right, gives no word. The
// trailing space joins the word to the part name.
const char* side_word(int side) {
  if (side == side_right) return "right ";
  return side == 0 || side == side_left ? "left " : "";
}

// for_lists picks the short label used in slot lists. An unknown kind gives "Vague ailment" in
// lists and empty text otherwise.
const char* disease_name(int kind, bool for_lists) {
  switch (kind) {
    case ailment_influenza:
      return "Influenza";
    case ailment_plague:
      return "Plague";
    case ailment_nausea:
      return "Nausea";
    case ailment_stomach_ache:
      return "Stomach-ache";
    case ailment_poisoning:
      return "Poisoning";
    case ailment_deadly_poisoning:
      return "Deadly poisoning";
    case ailment_hallucination:
      return for_lists ? "Hallucinating" : "Nausea and altered consciousness";
    default:
      return for_lists ? "Vague ailment" : "";
  }
}

// "<wound> in <side><part>" for who's body into out.
void wound_phrase(char* out, int size, const WoundRecord& w, int who) {
  // The part name is copied at once because body_part_name returns its static buffer, which a
  // later call would overwrite.
  char part[TEMPLATE_TEXT_SIZE];
  copy_text(part, sizeof part, body_part_name(w.location, who));
  const size_t n = static_cast<size_t>(size);
  copy_text(out, n, wound_name(w.kind, w.severity));
  append_text(out, n, " in ");
  append_text(out, n, side_word(w.side));
  append_text(out, n, part);
}

}  // namespace

// Maps attack aspects 0..6 to ailment kinds, with 0 and 1 both blunt. Any other value is returned
// unchanged as the kind.
int ailment_kind_of_aspect(int aspect) {
  switch (aspect) {
    case 0:
    case 1:
      return ailment_blunt;
    case 2:
      return ailment_cut;
    case 3:
      return ailment_bite;
    case 4:
      return ailment_puncture;
    case 5:
      return ailment_burn;
    case 6:
      return ailment_frost;
    default:
      return aspect;
  }
}

// Looks up the message "BODYPART:<word>" and returns it in a static buffer. A bird hit at location
// 8, the hand, looks up BODYPART:WING, while a person's looks up BODYPART:hand.
const char* body_part_name(int location, int who) {
  static char name[TEMPLATE_TEXT_SIZE];
  if (location < 0 || location >= body_location_count) location = location_thorax;
  const char* word = body_locations[location];
  if (is_live_row(who) && creature_table[who].body_class != body_person) {
    const char* animal = animal_part_word(location, who);
    if (animal) word = animal;
  }
  char key[64];
  std::snprintf(key, sizeof key, "BODYPART:%s", word);
  copy_text(name, sizeof name, msg(key));
  return name;
}

// With zone_exact, who carries the location and is then set to -1, so no body adjustment applies.
// With hit_location_given, zone is the location. Otherwise the location is rolled from zone.
// Paired locations get side 1 or 2 at random.
int random_hit_location(int zone, int who) {
  // Reset first, so an unpaired location leaves the side as side_none.
  last_hit_side = side_none;
  int location;
  if (zone == zone_exact) {
    location = who;
    who = -1;
  } else if (hit_location_given) {
    location = zone;
  } else {
    location = location_from_zone(zone);
  }
  if (location < 0 || location >= body_location_count) location = location_thorax;
  location = adjusted_for_body(location, who);
  if (is_paired(location)) last_hit_side = static_cast<unsigned char>(random_below(2) + 1);
  last_hit_side_word = last_hit_side;
  hit_location_given = 0;
  return location;
}

// Scans the slots in order and takes the first free one. Before that slot is reached, a matching
// disease only adds pain, and frost on the same location and side only raises severity and pain to
// the larger values. Merging sees only the slots before the first free one. When no slot is free,
// the last slot is overwritten.
void add_wound(int pain, int location, int severity, int bleeding, int aspect) {
  PlayerRecord& p = player_record;
  const int kind = ailment_kind_of_aspect(aspect);
  int slot = wound_slot_count - 1;
  for (int i = 0; i < wound_slot_count; ++i) {
    if (p.wound_kind[i] == ailment_free) {
      slot = i;
      break;
    }
    if (is_disease(kind) && p.wound_kind[i] == kind) {
      p.wound_pain[i] = static_cast<uint8_t>(p.wound_pain[i] + pain);
      p.total_pain += pain;
      return;
    }
    if (kind == ailment_frost && p.wound_kind[i] == ailment_frost && p.wound_location[i] == location &&
        p.wound_side[i] == last_hit_side) {
      if (severity > p.wound_severity[i]) p.wound_severity[i] = static_cast<uint8_t>(severity);
      if (p.wound_pain[i] < pain) {
        p.total_pain += pain - p.wound_pain[i];
        p.wound_pain[i] = static_cast<uint8_t>(pain);
      }
      return;
    }
  }
  p.wound_kind[slot] = static_cast<uint8_t>(kind);
  p.wound_location[slot] = static_cast<uint8_t>(location);
  // A severity of 0 is stored as 1, which keeps wound_name inside the kind's three rows.
  p.wound_severity[slot] = static_cast<uint8_t>(severity == 0 ? 1 : severity);
  p.wound_side[slot] = last_hit_side;
  // Pain and bleeding add to what the slot holds. heal_wound leaves both at 0 in a slot it frees.
  p.wound_pain[slot] = static_cast<uint8_t>(p.wound_pain[slot] + pain);
  p.wound_bleeding[slot] = static_cast<uint8_t>(p.wound_bleeding[slot] + bleeding);
  p.total_pain += pain;
  p.blood_loss += bleeding;
  // A disease slot's state starts at its severity. heal_wound frees the slot once its pain or its
  // state reaches 0.
  if (is_disease(kind)) p.wound_state[slot] = p.wound_severity[slot];
}

// who -1 reads the player's slots. A creature row reads creature_table, with state fixed at 4. A
// bad slot or a row that is not live gives a zeroed record.
WoundRecord read_wound(int who, int slot) {
  WoundRecord w{};
  if (slot < 0 || slot >= wound_slot_count) return w;
  if (who == -1) {
    const PlayerRecord& p = player_record;
    return {p.wound_kind[slot],     p.wound_severity[slot], p.wound_location[slot], p.wound_pain[slot],
            p.wound_bleeding[slot], p.wound_side[slot],     p.wound_state[slot]};
  }
  if (!is_live_row(who)) return w;
  const CreatureRecord& c = creature_table[who];
  return {c.wound_kind[slot],
          c.wound_severity[slot],
          c.wound_location[slot],
          c.wound_pain[slot],
          c.wound_bleeding[slot],
          c.wound_side[slot],
          4};
}

// Diseases get their full name. Wounds get a person's part names because who is -1. The result
// lives in a static 200-character buffer.
const char* ailment_name(int kind, int location, int severity, int side) {
  static char text[200];
  if (is_disease(kind)) {
    copy_text(text, sizeof text, disease_name(kind, false));
    return text;
  }
  WoundRecord w{};
  w.kind = static_cast<unsigned char>(kind);
  w.location = static_cast<unsigned char>(location);
  w.severity = static_cast<unsigned char>(severity);
  w.side = static_cast<unsigned char>(side);
  wound_phrase(text, sizeof text, w, -1);
  return text;
}

// A bleeding wound gets " (<WOUND_DESC_BLEEDING text>)" appended. A disease gets its list label.
// The result lives in a static 100-character buffer.
const char* wound_description(int who, int slot) {
  static char text[100];
  WoundRecord w = read_wound(who, slot);
  if (is_disease(w.kind)) {
    copy_text(text, sizeof text, disease_name(w.kind, true));
    return text;
  }
  char phrase[200];
  wound_phrase(phrase, sizeof phrase, w, who);
  if (w.bleeding) {
    char bleeding[TEMPLATE_TEXT_SIZE];
    copy_text(bleeding, sizeof bleeding, msg("WOUND_DESC_BLEEDING"));
    copy_text(text, sizeof text, phrase);
    append_text(text, sizeof text, " (");
    append_text(text, sizeof text, bleeding);
    append_text(text, sizeof text, ")");
  } else {
    copy_text(text, sizeof text, phrase);
  }
  return text;
}

void heal_wound(int slot, int amount) {
  if (slot < 0 || slot >= wound_slot_count || amount < 0) return;
  PlayerRecord& p = player_record;
  char message[TEMPLATE_TEXT_SIZE];
  // The message is built before any change because the name comes from the slot, which may be
  // cleared below.
  std::snprintf(message, sizeof message, ":@%s",
                ailment_name(p.wound_kind[slot], p.wound_location[slot], p.wound_severity[slot], p.wound_side[slot]));
  // Pain only drops as far as 0. With pain 5 and amount 8, both total_pain and the slot drop by 5
  // and the slot is freed.
  if (amount > p.wound_pain[slot]) amount = p.wound_pain[slot];
  p.wound_pain[slot] = static_cast<uint8_t>(p.wound_pain[slot] - amount);
  p.total_pain -= amount;
  // The slot stays while both its pain and its state are nonzero.
  if (p.wound_pain[slot] != 0 && p.wound_state[slot] != 0) return;
  append_text(message, sizeof message,
              is_disease(p.wound_kind[slot]) ? " seems to ease and go away!" : " has fully healed!");
  // Freeing a hallucination slot also ends dream_world.
  if (p.wound_kind[slot] == ailment_hallucination) p.dream_world = 0;
  p.wound_kind[slot] = ailment_free;
  p.wound_state[slot] = 0;
  p.wound_pain[slot] = 0;
  // The slot's bleeding leaves the player's blood loss together with the slot.
  p.blood_loss -= p.wound_bleeding[slot];
  p.wound_bleeding[slot] = 0;
  p.wound_herb_treatment[slot] = 0;
  show_message(message);
  more_pause();
}
