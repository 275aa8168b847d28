// Asking the way: the nearest village, lake or cave within the part of the
// world a person knows, and the phrases for places and distances.
#include <cstdio>
#include <iterator>
#include <string_view>

#include "core/text_utils.h"
#include "creatures/creature_record.h"
#include "creatures/talk.h"
#include "world/culture_codes.h"
#include "world/layers.h"
#include "world/terrain_codes.h"

namespace {

// Passed as the inner radius to find_nearest_world_terrain. The near value is used for ordinary
// questions, the distant value when the player asks about farther settlements.
constexpr int near_inner_radius = 5;
constexpr int distant_inner_radius = 100;

// clang-format off
const char* const culture_words[] = {
    "kaumolais", "driikil\xE4is", "kiessel\xE4is", "reemil\xE4is", "sartolais", "islander", "koivulais",
    "kuikka-tribe", "owl-tribe", "seal-tribe", "vagabond", "rozadev", "foreigner", "forester"};
// clang-format on

int knowledge_range() { return creature_table[talk_state.partner].knowledge_range; }

}  // namespace

// Compares the region name at the player's position with the one at (x, y). The same name gives
// "here at X"; a different one gives "at the region called Y". The result sits in a static buffer
// that the next call overwrites, so callers copy it, as tell_way_to does.
const char* place_phrase(int x, int y) {
  static char phrase[story_text_size];
  char here[story_text_size];
  copy_text(here, sizeof here, region_name(player_world_x(), player_world_y(), 0));
  char there[story_text_size];
  copy_text(there, sizeof there, region_name(x, y, 0));
  // Compares the text of the two names, not their pointers.
  if (std::string_view(here) == there)
    fill_percent_s(phrase, sizeof phrase, "here at %s", here);
  else
    fill_percent_s(phrase, sizeof phrase, "at the region called %s", there);
  return phrase;
}

// Turns a distance into a spoken phrase, using coarse bands of the rounded-up tenth of the
// distance.
const char* distance_phrase(int distance) {
  static char phrase[story_text_size];
  // Divides by ten, rounding up: 0 gives 0, 1 to 10 give 1, and 11 gives 2. For example, 35 gives
  // 4, which is "few kilometers away". Any negative distance gives 0 or less and takes the first
  // band.
  int k = (distance + 9) / 10;
  if (k <= 0) return "less than a kilometer away from here";
  if (k <= 2) return "just a couple of kilometers from here";
  if (k <= 4) return "few kilometers away, you can walk there in half an hour";
  if (k <= 9) return "an hour walk away from here, ten kilometers at the most";
  if (k <= 14) return "less than 20 kilometers away from here, something like two hours of walking";
  // Only this branch writes the static buffer; the earlier branches return literals. The number is
  // k rounded down to tens, so a distance of 305 gives k 31 and "approximately 30 kilometers".
  std::snprintf(phrase, sizeof phrase, "approximately %d kilometers from here", k / 10 * 10);
  return phrase;
}

// Maps the partner's knowledge range to how sure they sound. A range of 5 or more gives the surest
// line; 1, 0 and negative ranges give the last one.
const char* familiarity_sentence() {
  int range = knowledge_range();
  if (range >= 5) return "I'm familiar with this region and I'm pretty sure of it.";
  if (range == 4) return "And I've been wandering around here a lot.";
  if (range == 3) return "It might be that someone else would know better.";
  if (range == 2) return "But I really haven't wandered too far from here.";
  return "This is strange region to me too.";
}

// A partner with knowledge range 0 refuses outright. Any other range offers the three search
// questions, each tagged with a bracketed token.
void directions_menu() {
  // Clears earlier speech so only this answer is shown.
  reset_npc_speech();
  if (knowledge_range() == 0) {
    npc_say("Sorry, but I can't help you.");
    npc_say(familiarity_sentence());
    return;
  }
  npc_say("What do you need to know?");
  add_reply(0, "\"I'm looking for a village.\"", "[LOOKING FOR VILLAGE]");
  add_reply(0, "\"I need to find a lake.\"", "[LOOKING FOR LAKE]");
  add_reply(0, "\"Are the any caves around here?\"", "[LOOKING FOR CAVE]");
}

// Drops every pending reply and leaves only the one tagged [DIRECTIONS].
void offer_directions_again() {
  clear_replies();
  add_reply(0, "\"Well, do you know about ... ?\"", "[DIRECTIONS]");
}

// The search square grows with the partner's knowledge, for example range 3 gives 300. A result of
// 0 or less means nothing was found, and the partner admits it.
void tell_way_to(int code, const char* word, int distant) {
  int inner = distant ? distant_inner_radius : near_inner_radius;
  int square = knowledge_range() * 100;
  if (find_nearest_world_terrain(code, player_world_x(), player_world_y(), square, inner) <= 0) {
    reset_npc_speech();
    npc_say("I have no idea if there are any.");
    npc_say(familiarity_sentence());
    offer_directions_again();
    return;
  }
  // The details of the find are read from the shared nearest_found and copied at once, so the
  // phrase calls that follow work from a snapshot.
  NearestFound found = nearest_found;
  char line[story_text_size * 2];
  char place[story_text_size];
  // Copies place_phrase's static buffer before line is built from it.
  copy_text(place, sizeof place, place_phrase(found.x, found.y));
  std::snprintf(line, sizeof line, "There is a %s in the %s %s.", word, direction_name(found.direction), place);
  npc_say(line);
  fill_percent_s(line, sizeof line, "It is %s.", distance_phrase(found.distance));
  npc_say(line);
  // Lakes and caves end here, and the reply list is left as it was.
  if (code != terrain_village) return;
  int culture = culture_of_world_cell(found.x, found.y);
  // The culture id is used directly as an index into culture_words. Ids outside the array produce
  // no sentence.
  if (culture >= 0 && culture < static_cast<int>(std::size(culture_words))) {
    fill_percent_s(line, sizeof line, "It is %s village.", culture_words[culture]);
    npc_say(line);
  }
  // A distant answer leads back to the general question. A near village answer instead offers a
  // reply tagged to ask about farther settlements.
  if (distant) {
    offer_directions_again();
    return;
  }
  clear_replies();
  add_reply(0, "\"Yes, I know. How about more distant settlements?\"", "[LOOKING FOR DISTANT VILLAGE]");
}
