// Finding definition entries, reading their bodies and header fields, and the
// rows their requirement lines give.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "items/definitions.h"
#include "items/items.h"
#include "items/requirements.h"
#include "support/harness.h"

namespace {

// Each test runs on a fresh game that only records its outward effects, so the files written into
// it do not leak between tests.
class DefinitionFiles : public ::testing::Test {
 protected:
  harness::FreshGame game{harness::Outward::recorded_only};
};

TEST_F(DefinitionFiles, HeaderTimes) {
  struct Case {
    const char* header;
    int work;
    int prep;
  };
  // A bare /45/ gives 45 work minutes, "h" multiplies by 60, and a header with no field gets 15.
  // Backslashes hold the preparation time, where "1d" gives 1440 and "3h" gives 180. The cases
  // expect "/2d/" to give 2, "/1hd/" to give 60, and "\1hd\" to give 86400, which is 60 × 1440.
  const Case cases[] = {
      {".Cup. /2h/", 120, 0},           {".Cup. /45/", 45, 0},
      {".Cup. *CARVING*", 15, 0},       {".Jerky. \\1d\\", 15, 1440},
      {".Jerky. \\3h\\ /30/", 30, 180}, {".Cup. /2d/", 2, 0},
      {".Cup. /1hd/", 60, 0},           {".Jerky. \\1hd\\", 15, 86400},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(definition_work_minutes(c.header), c.work) << c.header;
    EXPECT_EQ(definition_prep_minutes(c.header), c.prep) << c.header;
  }
  // A header that does not start with a dotted name gives "NOT FOUND", and a header with no
  // *SKILL* gives "UNARMED".
  EXPECT_STREQ(definition_name("*CARVING* no name"), "NOT FOUND");
  EXPECT_STREQ(definition_skill(".Cup."), "UNARMED");
  EXPECT_EQ(definition_hotkey(".Big-cup. -K-"), 'c');  // a "-" in the name spoils the key
  EXPECT_EQ(definition_hotkey(".Cup. -K-"), 'K');
}

TEST_F(DefinitionFiles, RequirementLines) {
  struct Case {
    const char* line;
    int count;
    int max_pieces;
  };
  // With [max_set], the parenthesised number becomes max_pieces and count stays 0; with no number
  // the maximum is 1, and with (0) it is 1000. Without [max_set], (4) is the count and the maximum
  // stays 1000.
  const Case cases[] = {
      {"{Log} (3) [max_set]", 0, 3},
      {"{Log} [max_set]", 0, 1},
      {"{Log} (0) [max_set]", 0, 1000},
      {"{Log} (4)", 4, 1000},
  };
  for (const Case& c : cases) {
    clear_requirement();
    parse_requirement_line(c.line);
    EXPECT_EQ(current_requirement.count, c.count) << c.line;
    EXPECT_EQ(current_requirement.max_pieces, c.max_pieces) << c.line;
    EXPECT_EQ(current_requirement.code, req_log) << c.line;
  }
  clear_requirement();
  // The lower-case "{log}" is not read as req_log. It becomes req_specific_item with "log" as its
  // spec, alongside the weight between #, the quoted name, the remove flag and both naming tags.
  parse_requirement_line("{log} #1.5# 'the +bark' [remove] [name:%s bowl] [naming:last word]");
  EXPECT_EQ(current_requirement.code, req_specific_item);
  EXPECT_STREQ(current_requirement.spec, "log");
  EXPECT_FLOAT_EQ(current_requirement.weight, 1.5f);
  EXPECT_STREQ(current_requirement.name, "the +bark");
  EXPECT_EQ(current_requirement.remove, 1);
  EXPECT_EQ(current_requirement.naming_mode, naming_last_word);
  EXPECT_STREQ(current_requirement.naming_text, "%s bowl");
}

TEST_F(DefinitionFiles, FindsEntriesAndReadsTheirBodies) {
  // Bowl's header is followed by ".Spoon." with no blank line between them, so Spoon's header and
  // requirement join Bowl's body. Peg's body has no trailing newline and ends with the file.
  harness::write_file("diy_a.txt",
                      ".Cup (big). *CARVING*\n{Branch}\n\n"
                      ".Bowl. *CARVING*\n{Log} (2)\n.Spoon. *CARVING*\n{Log}\n\n"
                      ".Peg. *CARVING*\n{Slender trunk}");
  harness::write_file("diy_b.txt", ".Bowl. *OTHER*\n{Log}\n\n.Ladle. *CARVING*\n{Log}\n");
  struct Case {
    const char* name;
    const char* skill;  // "" not found
    int body_lines;
  };
  const Case cases[] = {
      {"bowl", "CARVING", 2},   // the first file wins; the header without a blank line joins its body
      {"PEG", "CARVING", 1},    // the body ends with the file
      {"Ladle", "CARVING", 1},  // from the second file
      {"Spoon", "CARVING", 1},  // a header inside a body is found by itself
      {"Cup (big)", "CARVING", 1}, {"Axe", "", 0},
  };
  for (const Case& c : cases) {
    // A call with the flag 0 finds the named header. Each following call with an empty name and
    // the flag 1 returns the next body line until "NOT FOUND".
    std::string header = fread_Tekodata(0, c.name, 0);
    if (c.skill[0] == '\0') {
      EXPECT_EQ(header, "NOT FOUND") << c.name;
      // close_tekodata is expected to return 0 whether or not the name was found.
      EXPECT_EQ(close_tekodata(), 0) << c.name;
      continue;
    }
    EXPECT_STREQ(definition_skill(header.c_str()), c.skill) << c.name;
    int lines = 0;
    while (std::strcmp(fread_Tekodata(0, "", 1), "NOT FOUND") != 0) ++lines;
    EXPECT_EQ(lines, c.body_lines) << c.name;
    EXPECT_EQ(close_tekodata(), 0) << c.name;
  }
  EXPECT_STREQ(fread_Tekodata(1, "Bowl", 0), "NOT FOUND");  // no building file
}

}  // namespace
