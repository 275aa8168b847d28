// Message templates on a small fixture directory of template files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "creatures/creature_record.h"
#include "health/health.h"
#include "screen/templates.h"
#include "support/harness.h"

namespace {

using harness::write_file;

// Each entry opens with a line holding its key between full stops, followed by its body lines. A
// bracketed line picks a variant by the tag before the colon, and a HEAR line gives the heard
// text. The tests below show that an entry stops at its blank line: the HEAR line after NOHEAR's
// blank line is not taken.
constexpr const char* first_file =
    "Templates of the fixture\n"
    ".PICK_UP.\n"
    "=You pick up <items>.\n"
    "[HEAR:You hear something being picked up.]\n"
    "\n"
    ".EMPTY_TEXT.\n"
    "\n"
    ".DRINK.\n"
    "[GULP:You gulp it down.]\n"
    "[S*:You sip carefully.]\n"
    "[HEAR:Someone drinks.]\n"
    "/\n"
    ".GREET. (npc)\n"
    "[PC:You greet yourself.]\n"
    "[FEM:She greets you.]\n"
    "[MASC:He greets you.]\n"
    "[ANIMAL:It sniffs at you.]\n"
    "[HEAR:Someone greets.]\n"
    "\n"
    ".SUBJ.\n"
    "[PC:you are]\n"
    "[MASC:he is]\n"
    "\n"
    ".NESTED.\n"
    "Before [INNER] after <direction>\n"
    "[HEAR:Heard [INNER].]\n"
    "\n"
    ".SELF.\n"
    "loop [SELF]\n"
    "\n"
    ".TOKENS.\n"
    "Going <direction>, <num> steps, <prepdays> days, <nonsense>, <weapon_slot>, <attack_weapon>.\n"
    "\n"
    ".HEARFILL.\n"
    "Seen.\n"
    "[HEAR:You hear %s far away.]\n"
    "\n"
    ".PERCENT.\n"
    "100% sure: %s %d\n"
    "\n"
    ".NOHEAR.\n"
    "Quiet.\n"
    "\n"
    "[HEAR:not this one]\n"
    ".TEST_PC_who.\n"
    "Found by the token in the key.\n"
    "\n"
    ".SHOWTAG. (npc)\n"
    "[PC:debug]\n"
    "\n";

// INNER lives only here, yet NESTED in the first file uses it, so nested keys must be looked up
// across every trv_ file.
constexpr const char* second_file =
    ".SECOND.\n"
    "From the second file.\n"
    "/\n"
    ".INNER.\n"
    "inner text\n"
    "\n";

class Templates : public ::testing::Test {
 protected:
  void SetUp() override {
    // Template files are read from messages/ under the working directory, as the last directory
    // test shows.
    mkdir("messages", 0755);
    write_file("messages/trv_a.txt", first_file);
    write_file("messages/trv_b.txt", second_file);
    // The name falls outside the trv_*.txt pattern, so SECRET must not be found.
    write_file("messages/other_c.txt", ".SECRET.\nNot a template file.\n");
    // message_context is shared global state, and resetting it keeps one test's direction, count
    // or creature from leaking into the next.
    message_context = {-1, 0, 0, 0, -1, 0, 0, 0};
    // A lookup consumes heard_fill, and a leftover would be spliced into the next HEAR text.
    heard_fill[0] = '\0';
  }
  // The member is built before SetUp runs, so the fixture files land in this test's own directory.
  harness::TempWorkDir dir;
};

// heard is what heard_text holds after the lookup, and empty means the entry gave none.
struct MsgCase {
  const char* key;
  const char* text;
  const char* heard;
};

// A missing key comes back framed by full stops, as ".NO_SUCH_KEY." does, and a missing variant
// comes back with it in brackets, as ".DRINK.(POUR)" does. An unknown token becomes ?name?, as
// <items> does here.
TEST_F(Templates, LooksUpEntriesVariantsAndHeardTexts) {
  const MsgCase cases[] = {
      {"PICK_UP", "=You pick up ?items?.", "You hear something being picked up."},
      {"EMPTY_TEXT", "", ""},
      {"DRINK:GULP", "You gulp it down.", "Someone drinks."},
      {"DRINK:SIP", "You sip carefully.", "Someone drinks."},  // "S*" matches "SIP"
      {"DRINK:POUR", ".DRINK.(POUR)", ""},
      {"GREET", "You greet yourself.", "Someone greets."},  // the player: variant PC
      {"SUBJ:<who>", "you are", ""},
      {"SECOND", "From the second file.", ""},
      {"SECRET", ".SECRET.", ""},  // only trv_*.txt files hold templates
      {"NO_SUCH_KEY", ".NO_SUCH_KEY.", ""},
      {"NOHEAR", "Quiet.", ""},  // a heard line after the entry's end is not taken
      {"TEST_%s_who", "Found by the token in the key.", ""},
      {"SHOWTAG", "[PC:", ""},
  };
  // Each lookup sets heard_text afresh: EMPTY_TEXT expects "" right after PICK_UP produced a heard
  // line.
  for (const auto& c : cases) {
    EXPECT_STREQ(msg(c.key), c.text) << c.key;
    EXPECT_STREQ(heard_text, c.heard) << c.key;
  }
}

// [INNER] is replaced by the text of the INNER entry. Direction 2 gives "N" from the compass list
// E, NE, N, and so on, while 9 is out of range and falls back to "E", as -1 does below.
TEST_F(Templates, NestedKeysAndTokens) {
  message_context.direction = 2;
  EXPECT_STREQ(msg("NESTED"), "Before inner text after N");
  message_context.direction = 9;
  message_context.num = 3;
  message_context.prepdays = 12;
  // Tokens read game state such as combat_texts at the moment of expansion, not when the file is
  // loaded.
  combat_texts.weapon_slot = 2;
  snprintf(combat_texts.attack_weapon, COMBAT_TEXT_SIZE, "a spear");
  EXPECT_STREQ(msg("TOKENS"), "Going E, 3 steps, 12 days, ?nonsense?, 2, a spear.");
}

// SELF names itself, so expansion repeats until a limit stops it. The result still begins with the
// repeated text and fits in TEMPLATE_TEXT_SIZE.
TEST_F(Templates, NestedHeardTextAndSelfReferenceStop) {
  msg("NESTED");
  EXPECT_STREQ(heard_text, "Heard inner text.");
  std::string looped = msg("SELF");
  EXPECT_EQ(looped.rfind("loop loop loop", 0), 0u);
  EXPECT_LT(looped.size(), static_cast<size_t>(TEMPLATE_TEXT_SIZE));
}

// heard_fill replaces the %s of the HEAR line and is then emptied, so the second lookup leaves %s
// in place.
TEST_F(Templates, HeardFillGoesIntoTheHeardTextOnce) {
  snprintf(heard_fill, sizeof heard_fill, "a wolf");
  EXPECT_STREQ(msg("HEARFILL"), "Seen.");
  EXPECT_STREQ(heard_text, "You hear a wolf far away.");
  EXPECT_STREQ(heard_fill, "");
  msg("HEARFILL");
  EXPECT_STREQ(heard_text, "You hear %s far away.");
}

// A % in a body is copied as text and is never used as a printf format.
TEST_F(Templates, PercentSignsAreNeverFormats) { EXPECT_STREQ(msg("PERCENT"), "100% sure: %s %d"); }

// forget_message_templates drops what was read, so the next lookup reads the edited file.
TEST_F(Templates, ChangedFilesAreSeenOnceTheTemplatesAreForgotten) {
  EXPECT_STREQ(msg("SECOND"), "From the second file.");
  std::ofstream("messages/trv_b.txt", std::ios::binary) << ".SECOND.\nChanged.\n";
  forget_message_templates();
  EXPECT_STREQ(msg("SECOND"), "Changed.");
}

// The second TempWorkDir makes a fresh directory current. The lookup answers from it without any
// forget call, so the loaded set follows the directory.
TEST_F(Templates, TemplatesAreReadFromTheDirectoryTheGameLooksFrom) {
  EXPECT_STREQ(msg("SECOND"), "From the second file.");
  harness::TempWorkDir other;
  mkdir("messages", 0755);
  std::ofstream("messages/trv_b.txt", std::ios::binary) << ".SECOND.\nElsewhere.\n";
  EXPECT_STREQ(msg("SECOND"), "Elsewhere.");
}

// Every text between two full stops of the game's own files and the
// fixture's, looked up through the key index and by reading from the top.
TEST_F(Templates, TheKeyIndexAnswersAsReadingTheFilesFromTheTop) {
  // The game's own message files join the fixture files, giving the comparison real entries.
  harness::copy_game_file("messages");
  // The seeds cover the empty key, a dotted key, a missing key and keys with present and absent
  // variants.
  std::set<std::string> keys = {"", "A.B", "NO_SUCH_KEY", "GREET:PC", "DRINK:GULP", "DRINK:NONE"};
  for (const auto& file : std::filesystem::directory_iterator("messages")) {
    std::ifstream in(file.path());
    for (std::string line; std::getline(in, line);) {
      // Every span between two neighbouring full stops on a line, at most 39 characters long, is
      // tried as a key. For example, ".PICK_UP." has stops at 0 and 8 and gives "PICK_UP".
      for (size_t stop = line.find('.'), next; stop != std::string::npos; stop = next) {
        next = line.find('.', stop + 1);
        if (next != std::string::npos && next - stop <= 40) keys.insert(line.substr(stop + 1, next - stop - 1));
      }
    }
  }
  ASSERT_GT(keys.size(), 200u) << "the game's message files were not read";
  for (const std::string& key : keys) {
    std::string answers[2], heard[2];
    for (int indexed = 0; indexed < 2; ++indexed) {
      // heard_text is cleared before each lookup so a leftover from the other mode cannot look
      // like agreement.
      use_template_key_index(indexed == 1);
      heard_text[0] = '\0';
      answers[indexed] = lookup_template(key.c_str());
      heard[indexed] = heard_text;
    }
    EXPECT_EQ(answers[1], answers[0]) << key;
    EXPECT_EQ(heard[1], heard[0]) << key;
  }
  // The index is left on for the tests that follow.
  use_template_key_index(true);
}

TEST_F(Templates, MissingTemplateFilesAreReported) {
  remove("messages/trv_a.txt");
  remove("messages/trv_b.txt");
  // Earlier tests may have left templates loaded, so they are dropped to force a fresh read of the
  // now-empty directory.
  forget_message_templates();
  EXPECT_STREQ(msg("PICK_UP"), "!ERROR: messages/trv_*.txt is missing!");
}

// A 2000-character body is cut to TEMPLATE_TEXT_SIZE - 1 characters. Two hundred <num> tokens
// expand to 7s until the same limit stops them.
TEST_F(Templates, LongEntriesAndTokenChainsAreCut) {
  std::string long_line(2000, 'q');
  std::string many_tokens;
  for (int i = 0; i < 200; ++i) many_tokens += "<num>";
  write_file("messages/trv_b.txt", ".LONG.\n" + long_line + "\n\n.MANY.\n" + many_tokens + "\n\n");
  EXPECT_EQ(strlen(msg("LONG")), static_cast<size_t>(TEMPLATE_TEXT_SIZE - 1));
  message_context.num = 7;
  std::string expanded = msg("MANY");
  EXPECT_EQ(expanded.rfind("7777", 0), 0u);
  EXPECT_LT(expanded.size(), static_cast<size_t>(TEMPLATE_TEXT_SIZE));
}

// The variant follows the creature row. Row -1 gives PC, body_class 1 with role_code 14 gives FEM,
// body_class 1 with role_code 0 gives MASC, and body_class 5 gives ANIMAL.
TEST_F(Templates, VariantsByTheKindOfCreature) {
  const struct {
    int row;
    uint8_t body_class, role_code;
    const char* greeting;
  } cases[] = {
      {-1, 0, 0, "You greet yourself."},
      {3, 1, 14, "She greets you."},
      {4, 1, 0, "He greets you."},
      {5, 5, 0, "It sniffs at you."},
  };
  for (const auto& c : cases) {
    if (c.row >= 0) {
      creature_table[c.row] = {};
      creature_table[c.row].body_class = c.body_class;
      creature_table[c.row].role_code = c.role_code;
    }
    message_context.creature = c.row;
    EXPECT_STREQ(msg("GREET"), c.greeting) << c.row;
  }
  message_context.creature = 4;
  // <who> in the key becomes the current creature's tag, so row 4 (MASC) selects "he is".
  EXPECT_STREQ(msg("SUBJ:<who>"), "he is");
  fight_attacker = 5;
  fight_defender = -1;
  EXPECT_STREQ(token_value("attacker"), "ANIMAL");
  EXPECT_STREQ(token_value("defender"), "PC");
  // A full field has no closing zero, so the token must stop at the field's width to give exactly
  // these ten letters.
  memcpy(creature_table[5].aggression_sound, "growlgrowl", 10);  // fills its field
  EXPECT_STREQ(token_value("attacker_aggsound"), "growlgrowl");
  for (int row : {3, 4, 5}) creature_table[row] = {};
}

TEST(TokenValue, DirectionWordsAndUnknownTokens) {
  const char* words[] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};
  for (int d = 0; d < 8; ++d) EXPECT_STREQ(direction_word(d), words[d]);
  // Direction -1 is outside 0 to 7 and falls back to "E".
  EXPECT_STREQ(direction_word(-1), "E");
  EXPECT_STREQ(token_value("zzz"), "?zzz?");
  // Creature -1 is the player, whose tokens give "you", "swear", "sing" and the tag "PC".
  message_context.creature = -1;
  EXPECT_STREQ(token_value("npc_desc"), "you");
  EXPECT_STREQ(token_value("who_aggsound"), "swear");
  EXPECT_STREQ(token_value("who_sound"), "sing");
  EXPECT_STREQ(token_value("npc"), "PC");
}

}  // namespace
