// One-line help texts of the command keys, for the command list and the game course.
#include <cstdio>

#include "core/actions.h"

namespace {

// Keys are character codes, or numbers above 255 for keys without a character; those are given
// their shown names in prefix_table.
struct HelpRow {
  int key;
  const char* text;
};

// Searched from the start; a key not listed gets "some action".
constexpr HelpRow help_table[] = {
    {13, "Zoom in/out between wilderness and terrain map"},
    {'#',
     "Extended commands - talk, fill/pour/empty containers, sleep, rise (if fallen), see your injury profile, "
     "cut a carcass for meat"},
    {',', "Pick up something from the current location"},
    {'-', "Rest - stand still until cancelled"},
    {'.', "Pass a turn - stand still for one turn"},
    {'1', "Attack with your primary weapon"},
    {':', "Examine - examine the current location for a terrain type, list of items present etc."},
    {';', "Pick up something from a given direction (and also from a pack animal or a companion)"},
    {'E', "Eat something"},
    {'L', "Log - show your character's log"},
    {'M', "Make - handcraft various items and constructions by yourself; weapons, traps, buildings"},
    {'R', "Run - start/stop running"},
    {'T', "Take off equipped items (weapons and armours)"},
    {'a', "Apply - use a tool (which can be a shovel, a trap, a rope and so on)"},
    {'d', "Drop - drop some item(s) from your inventory"},
    {'h', "Hide - start/stop hiding and sneaking"},
    {'i', "Inventory - show your inventory (or examine items you have more closely)"},
    {'m', "Move items - start (and stop) hauling of selected items at your feet"},
    {'p', "Push/pack - push items at your feet to an adjacent location or pack them on an animal"},
    {'q', "Drink something - also from a lake etc."},
    {'s', "Skills - show and use your skills (various game maneuvers are activated by using the skills)"},
    {'t', "Throw - weapons (or other items) / shoot an arrow"},
    {'w', "Wield - wield (take in hand) a weapon"},
    {'x', "Look to a direction - see what is in a given direction"},
    {1059, "Start game-info browser; a hypertext guide to Tarnveld"},
    {1061, "Look at a location - see what is at a chosen distant location"},
    {1062, "Rituals - show and use your rituals"},
    {1064, "Map of known areas"},
};

struct PrefixRow {
  int key;
  const char* prefix;
};

// Keys whose name is not the key's own character. Every other key is shown as its character
// followed by a dot.
constexpr PrefixRow prefix_table[] = {
    {13, "ENTER."}, {'.', ".."}, {1059, "F1."}, {1061, "F3."}, {1062, "F4."}, {1064, "F6."},
};

// A shared buffer: each call to command_help_line overwrites the text the previous call returned.
char help_line[1024];

}  // namespace

const char* command_help_text(int key) {
  for (const HelpRow& row : help_table) {
    if (row.key == key) return row.text;
  }
  return "some action";
}

// For example, 'E' gives "E.Eat something", 13 gives "ENTER.Zoom in/out between wilderness and
// terrain map", and '.' gives "..Pass a turn - stand still for one turn".
const char* command_help_line(int key) {
  const char* prefix = nullptr;
  // Each key appears once in prefix_table, so at most one prefix is found.
  for (const PrefixRow& row : prefix_table) {
    if (row.key == key) prefix = row.prefix;
  }
  if (prefix)
    std::snprintf(help_line, sizeof help_line, "%s%s", prefix, command_help_text(key));
  else
    std::snprintf(help_line, sizeof help_line, "%c.%s", static_cast<char>(key), command_help_text(key));
  return help_line;
}
