// Every template key and coded note that the game's code names has its entry
// in the real data: a missing one would show the player ".KEY." or a blank.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "screen/messages.h"
#include "screen/notes.h"
#include "screen/templates.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every string literal of the game's sources that the pattern's group 1 catches.
std::set<std::string> literals_in_sources(const std::regex& pattern) {
  std::set<std::string> found;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(TARNVELD_SOURCE_DIR) / "src")) {
    const auto extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    const std::string text = read_all(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) found.insert((*it)[1]);
  }
  return found;
}

// The key as the look-up's default would show it.
std::string missing_form(const std::string& key) {
  const auto colon = key.find(':');
  if (colon == std::string::npos) return "." + key + ".";
  return "." + key.substr(0, colon) + ".(" + key.substr(colon + 1) + ")";
}

TEST(MessageData, EveryTemplateKeyOfTheCodeHasAnEntry) {
  harness::TempWorkDir dir;
  harness::copy_game_file("messages");
  const auto keys = literals_in_sources(std::regex(R"re(\b(?:msg|lookup_template)\s*\(\s*"([^"]+)")re"));
  ASSERT_FALSE(keys.empty());
  message_context = {-1, 0, 0, 0, -1, 0, 0, 0};
  for (std::string key : keys) {
    // A variant chosen by a token or a "%s" is known only in play: the entry itself must exist.
    if (key.find_first_of("<%") != std::string::npos) key = key.substr(0, key.find(':'));
    if (key.find_first_of("<%") != std::string::npos) continue;
    const std::string text = lookup_template(key.c_str());
    EXPECT_NE(text, missing_form(key)) << "no template entry for " << key;
    EXPECT_EQ(text.find("!ERROR"), std::string::npos) << text;
  }
}

TEST(MessageData, EveryCodedNoteOfTheCodeIsInNotesStd) {
  harness::TempWorkDir dir;
  harness::copy_game_file("NOTES.STD");
  load_notes();
  const auto codes = literals_in_sources(std::regex(R"re("(\*[A-Za-z]{2})")re"));
  for (const std::string& code : codes) {
    note_text(code[1], code[2]);
    EXPECT_STRNE(message_buffer, notes_table[NOTES_ROWS - 1]) << "no note for " << code;
    EXPECT_GT(strlen(message_buffer), 1u) << code;
  }
}

}  // namespace
