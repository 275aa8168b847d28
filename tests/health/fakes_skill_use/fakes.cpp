// Fakes of placeholder services that using a skill reaches: the wilderness
// commands, which only record that they were opened.
#include "fakes.h"

#include "wilderness/wilderness.h"

namespace fakes {

std::vector<std::string> commands;

void reset() { commands.clear(); }

}  // namespace fakes

// Each skill-command fake appends one fixed name and nothing else, so a test can compare the whole
// sequence in call order; opening the same command twice leaves two entries.
void herblore_command() { fakes::commands.push_back("herblore"); }
void fishing_menu() { fakes::commands.push_back("fishing"); }
void agriculture_menu() { fakes::commands.push_back("agriculture"); }
void weatherlore() { fakes::commands.push_back("weatherlore"); }
void start_swimming() { fakes::commands.push_back("swimming"); }
void climb() { fakes::commands.push_back("climb"); }
void timbercraft_menu() { fakes::commands.push_back("timbercraft"); }
void traps_menu() { fakes::commands.push_back("traps"); }
void hidework_menu() { fakes::commands.push_back("hidework"); }
void survival_menu() { fakes::commands.push_back("survival"); }
// The two track searches record different names, so a test can tell the world-map search from the
// local one; the world search's argument is ignored.
void search_tracks_world(int) { fakes::commands.push_back("tracks on the world map"); }
// Both fakes that return a value answer 0 after recording themselves.
int search_tracks_here(int, int) {
  fakes::commands.push_back("tracks here");
  return 0;
}
int rituals_command() {
  fakes::commands.push_back("rituals");
  return 0;
}
