// File helpers: line reading, whole-file writes, copies, safe names and the
// walk over files matching a pattern.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/file_utils.h"
#include "support/harness.h"

namespace fs = std::filesystem;

namespace {
// Binary mode writes the bytes unchanged. The temporary stream is closed at the end of the
// statement, so the file is complete before the test reads it.
void write_bytes(const char* path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
std::string read_bytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
// Counts every entry in the working directory, directories included. A count of one shows that a
// write left no temporary file beside its target.
int files_in_dir() { return static_cast<int>(std::distance(fs::directory_iterator("."), fs::directory_iterator())); }
}  // namespace

TEST(ReadLine, CutsLineEndsAndSplitsOverlongLines) {
  harness::TempWorkDir dir;
  // With an 8-byte buffer a line holds at most 7 characters. So "abcdefghij" comes back as
  // "abcdefg" and then "hij". "\r\n" and "\n" both end a line, "\n\r\n" gives an empty line, and
  // "last" is read without a newline.
  write_bytes("lines.txt", "abc\r\nplain\n\r\nabcdefghij\nlast");
  std::FILE* f = std::fopen("lines.txt", "rb");
  char buffer[8];
  const char* expected[] = {"abc", "plain", "", "abcdefg", "hij", "last"};
  for (const char* line : expected) {
    ASSERT_EQ(read_line(buffer, sizeof buffer, f), buffer);
    EXPECT_STREQ(buffer, line);
  }
  // Once the file is used up the reader returns null instead of the buffer.
  EXPECT_EQ(read_line(buffer, sizeof buffer, f), nullptr);
  std::fclose(f);
}

// A byte-order mark is no text: the line readers drop it at the very start of
// the file, read from there again after a rewind, and nowhere else; with the
// closing end-of-file byte it may be all there is.
TEST(ReadLine, DropsAByteOrderMarkAtTheStartOnly) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const std::string mark = byte_order_mark;
  const Case cases[] = {
      {"before the first line", mark + ".Cloudberry.\r\n[SIZE:S]\n", {".Cloudberry.", "[SIZE:S]"}},
      {"before an empty first line", mark + "\nlast", {"", "last"}},
      {"in a later line", "first\n" + mark + "second\n", {"first", mark + "second"}},
      {"a second mark", mark + mark + "text\n", {mark + "text"}},
      {"alone", mark, {}},
      {"with a closing end-of-file byte", mark + "\x1A", {}},
  };
  for (const Case& c : cases) {
    // Both readers must agree on every case.
    for (auto reader : {read_line, read_line_cut}) {
      SCOPED_TRACE(c.name);
      harness::TempWorkDir dir;
      write_bytes("text.txt", c.bytes);
      std::FILE* f = std::fopen("text.txt", "rb");
      char buffer[64];
      // The second pass, after the rewind, shows that the mark is dropped again whenever reading
      // starts from offset zero.
      for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::string> read;
        while (reader(buffer, sizeof buffer, f)) read.emplace_back(buffer);
        EXPECT_EQ(read, c.lines) << "pass " << pass;
        std::rewind(f);
      }
      std::fclose(f);
    }
  }
}

// Readers that take a text byte by byte open it past its byte-order mark; a
// text without one, even one shorter than the mark, is read from its first byte.
TEST(OpenTextFile, StartsPastAByteOrderMark) {
  harness::TempWorkDir dir;
  const struct {
    std::string bytes, read;
  } cases[] = {
      {std::string(byte_order_mark) + "*A notes", "*A notes"},
      {"*A notes", "*A notes"},
      {"\xEF\xBB", "\xEF\xBB"},
      {"", ""},
  };
  for (const auto& c : cases) {
    write_bytes("text.txt", c.bytes);
    std::FILE* f = open_text_file("text.txt");
    ASSERT_NE(f, nullptr);
    std::string read;
    for (int ch; (ch = std::fgetc(f)) != EOF;) read.push_back(static_cast<char>(ch));
    std::fclose(f);
    EXPECT_EQ(read, c.read);
  }
  // A missing file yields null rather than an empty stream.
  EXPECT_EQ(open_text_file("missing.txt"), nullptr);
}

TEST(WholeFile, ReplacesTheOldFileAndLeavesNoTemporary) {
  harness::TempWorkDir dir;
  write_bytes("DATA.DAT", "old content that is longer");
  ASSERT_TRUE(write_whole_file("DATA.DAT", "new", 3));
  EXPECT_EQ(read_bytes("DATA.DAT"), "new");
  EXPECT_EQ(files_in_dir(), 1);
  // Masked with perms::all, the replacement is readable by everyone but writable only by its
  // owner.
  EXPECT_EQ(fs::status("DATA.DAT").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);

  WholeFile out;
  ASSERT_TRUE(begin_whole_file(out, "DATA.DAT"));
  std::fputs("piece", out.file);
  // Abandoning a begun file keeps the old content and removes the partial piece, which the count
  // of one confirms.
  abandon_whole_file(out);
  EXPECT_EQ(read_bytes("DATA.DAT"), "new");
  EXPECT_EQ(files_in_dir(), 1);
}

TEST(WholeFile, FailuresAreReportedAndKeepTheOldFile) {
  harness::TempWorkDir dir;
  EXPECT_FALSE(write_whole_file("missing_dir/X.DAT", "x", 1));
  // A directory in the file's place cannot be replaced.
  fs::create_directory("BUSY.DAT");
  write_bytes("BUSY.DAT/inside", "kept");
  EXPECT_FALSE(write_whole_file("BUSY.DAT", "x", 1));
  EXPECT_EQ(read_bytes("BUSY.DAT/inside"), "kept");
  // The single entry is the directory itself; no temporary file is left beside it.
  EXPECT_EQ(files_in_dir(), 1);
}

TEST(CopyFile, CopiesWholeAndIgnoresAMissingSource) {
  harness::TempWorkDir dir;
  std::string big(2500, 'q');
  // A zero byte in the middle shows the copy goes by length, not by string end. The 5000-byte
  // target ending equal to the 2500-byte source shows it was cut, not overwritten in place.
  big[1999] = '\0';
  write_bytes("from.bin", big);
  write_bytes("to.bin", std::string(5000, 'z'));
  EXPECT_TRUE(copy_file("from.bin", "to.bin"));
  EXPECT_EQ(read_bytes("to.bin"), big);
  EXPECT_FALSE(copy_file("nothing.bin", "other.bin"));
  // A failed copy creates no target file.
  EXPECT_EQ(file_exists("other.bin"), 0);
  EXPECT_EQ(file_exists("to.bin"), 1);
}

TEST(FileNames, OnlySafeNamesBecomePaths) {
  // Bytes above 127 and spaces are allowed. An empty name, path separators, "..", and control
  // bytes such as newline, tab and DEL are not.
  const char* safe[] = {"HERO", "K\xC4RP\xC4", "a.b", "Aino Maria"};
  const char* unsafe[] = {"", "../HERO", "a/b", "..", "x\ny", "tab\tname", "del\x7F"};
  for (const char* name : safe) EXPECT_TRUE(is_safe_file_name(name)) << name;
  for (const char* name : unsafe) EXPECT_FALSE(is_safe_file_name(name)) << name;
  EXPECT_FALSE(is_safe_file_name(nullptr));
}

TEST(FileWalk, VisitsMatchesInNameOrder) {
  harness::TempWorkDir dir;
  fs::create_directory("audio");
  for (const char* name : {"audio/c.wav", "audio/a.wav", "audio/b.wav", "audio/d.ogg"}) write_bytes(name, "x");
  std::vector<std::string> seen;
  // own_firstfile and own_nextfile return 0 while a match is current and -1 at the end. glob_name
  // gives the match without its directory.
  for (int r = own_firstfile("audio/*.wav"); r == 0; r = own_nextfile()) seen.push_back(glob_name());
  EXPECT_EQ(seen, (std::vector<std::string>{"a.wav", "b.wav", "c.wav"}));

  ASSERT_EQ(own_firstfile("audio/*.ogg"), 0);
  EXPECT_STREQ(glob_name(), "d.ogg");
  EXPECT_EQ(own_nextfile(), -1);
  // After the walk ends, glob_name still reports the last match.
  EXPECT_STREQ(glob_name(), "d.ogg");

  EXPECT_EQ(own_firstfile("audio/*.mp3"), -1);
  // With no match at all there is no name, and further steps keep returning -1.
  EXPECT_EQ(glob_name(), nullptr);
  EXPECT_EQ(own_nextfile(), -1);
}

TEST(FileWalk, RemoveMatchingFilesAndCurrentDir) {
  harness::TempWorkDir dir;
  for (const char* name : {"debug_eat.txt", "debug_msg.txt", "keep.txt"}) write_bytes(name, "x");
  // Only names that fit the pattern are removed, so keep.txt stays.
  remove_matching_files("debug_*.txt");
  EXPECT_EQ(files_in_dir(), 1);
  EXPECT_EQ(file_exists("keep.txt"), 1);
  EXPECT_EQ(std::string(get_current_dir()), fs::current_path().string());
}
