// The character log file and the debug logs.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/player_record.h"
#include "screen/logs.h"
#include "support/harness.h"

namespace {

std::string read_all(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Only whole records are collected; a partial record at the end of the file is ignored.
std::vector<LogRecord> read_log(const char* path) {
  std::vector<LogRecord> records;
  FILE* file = fopen(path, "rb");
  if (!file) return records;
  LogRecord record;
  while (fread(&record, sizeof record, 1, file) == 1) records.push_back(record);
  fclose(file);
  return records;
}

// Logs go to the directory named by character_stem, which must exist first. The fixed game time
// lets the stored date and time be checked.
class CharacterLog : public ::testing::Test {
 protected:
  void SetUp() override {
    snprintf(character_stem, sizeof character_stem, "TESTER");
    mkdir("TESTER", 0755);
    player_record.day = 14;
    player_record.month = 3;
    player_record.year = 2;
    player_record.hour = 9;
    player_record.minute = 41;
  }
  harness::TempWorkDir dir;
};

// The text takes 300 bytes and the place 100, followed by five 4-byte date and time fields.
TEST(LogRecordLayout, FieldOffsets) {
  EXPECT_EQ(offsetof(LogRecord, text), 0u);
  EXPECT_EQ(offsetof(LogRecord, place), 300u);
  EXPECT_EQ(offsetof(LogRecord, day), 400u);
  EXPECT_EQ(offsetof(LogRecord, month), 404u);
  EXPECT_EQ(offsetof(LogRecord, year), 408u);
  EXPECT_EQ(offsetof(LogRecord, hour), 412u);
  EXPECT_EQ(offsetof(LogRecord, minute), 416u);
}

// The "!@" prefix is not stored, and the newest entry comes first in the file. LOG2 is
// byte-identical to LOG after each write.
TEST_F(CharacterLog, NewestEntryFirstAndLog2Beside) {
  ASSERT_TRUE(log_write("!@You encounter a bear..."));
  auto records = read_log("TESTER/LOG");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_STREQ(records[0].text, "You encounter a bear...");
  EXPECT_EQ(records[0].day, 14);
  EXPECT_EQ(records[0].month, 3);
  EXPECT_EQ(records[0].year, 2);
  EXPECT_EQ(records[0].hour, 9);
  EXPECT_EQ(records[0].minute, 41);

  ASSERT_TRUE(log_write("A quiet day."));
  records = read_log("TESTER/LOG");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_STREQ(records[0].text, "A quiet day.");
  EXPECT_STREQ(records[1].text, "You encounter a bear...");
  EXPECT_EQ(read_all("TESTER/LOG2"), read_all("TESTER/LOG"));
}

// 400 characters are cut to 299 plus a terminator. After a shorter later entry, every byte past
// its text is zero, so no earlier text shows through.
TEST_F(CharacterLog, LongTextsAreCutAndTheUnusedBytesAreZero) {
  std::string long_text(400, 'l');
  ASSERT_TRUE(log_write(long_text.c_str()));
  auto records = read_log("TESTER/LOG");
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(std::string(records[0].text), std::string(299, 'l'));
  ASSERT_TRUE(log_write("short"));
  records = read_log("TESTER/LOG");
  for (size_t i = strlen(records[0].text); i < sizeof records[0].text; ++i) EXPECT_EQ(records[0].text[i], 0);
}

// The six stray bytes are gone after the next write: the file holds exactly two records.
TEST_F(CharacterLog, IncompleteTailIsDroppedOnTheNextEntry) {
  ASSERT_TRUE(log_write("first"));
  FILE* file = fopen("TESTER/LOG", "ab");
  fwrite("broken", 1, 6, file);
  fclose(file);
  ASSERT_TRUE(log_write("second"));
  EXPECT_EQ(read_all("TESTER/LOG").size(), 2 * sizeof(LogRecord));
}

// With LOG2 blocked by a directory the write reports failure, and LOG keeps its earlier bytes.
TEST_F(CharacterLog, FailedWriteIsReportedAndLeavesTheLogWhole) {
  ASSERT_TRUE(log_write("kept"));
  const std::string before = read_all("TESTER/LOG");
  mkdir("TESTER/LOG2", 0755);  // LOG2 cannot be created as a file
  EXPECT_FALSE(log_write("lost"));
  EXPECT_EQ(read_all("TESTER/LOG"), before);
}

// Nothing is written while debug_logs_on is 0, and the names setplant_x and vegetation never get a
// file. A line carries the day and time as "Day/H:M 5/7:3", and the file starts with '{'. The
// message "remove" deletes the file. The flag is global, so it is switched off again at the end.
TEST(DebugLog, WritesOnlyWhileOnAndNotForSilencedNames) {
  harness::TempWorkDir dir;
  player_record.day = 5;
  player_record.hour = 7;
  player_record.minute = 3;
  debug_logs_on = 0;
  debug_log("combat", "off");
  EXPECT_FALSE(std::ifstream("debug_combat.txt").good());
  debug_logs_on = 1;
  debug_log("combat", "first line");
  debug_log("combat", "second line");
  debug_log("setplant_x", "never");
  debug_log("vegetation", "never");
  debug_log("../escape", "never");
  const std::string log = read_all("debug_combat.txt");
  EXPECT_NE(log.find(" Day/H:M 5/7:3 first line\n"), std::string::npos);
  EXPECT_EQ(log.find('{'), 0u);
  EXPECT_NE(log.find("second line\n"), std::string::npos);
  EXPECT_FALSE(std::ifstream("debug_setplant_x.txt").good());
  EXPECT_FALSE(std::ifstream("debug_vegetation.txt").good());
  const std::string last = read_all("debug_lastentry.txt");
  EXPECT_NE(last.find("\n  second line\n"), std::string::npos);
  debug_log("combat", "remove");
  EXPECT_FALSE(std::ifstream("debug_combat.txt").good());
  debug_logs_on = 0;
}

}  // namespace
