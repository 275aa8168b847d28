// The ways a disk, a bad copy or a hand damages a game file, as table rows:
// each row a file, a damage and whether the game must still take the file.
#pragma once
#include <gtest/gtest.h>

#include <string>

namespace harness {

// A file read whole into a string (empty when missing).
std::string text_of(const std::string& path);

std::string as_it_is(const std::string& whole);
// Every byte replaced, the size kept.
std::string same_size_garbage(const std::string& whole);
std::string cut_in_half(const std::string& whole);
// The middle byte changed.
std::string one_byte_changed(const std::string& whole);

struct FileDamage {
  const char* name;  // the row's name in the test's name
  const char* file;
  std::string (*apply)(const std::string&);
  bool accepted;
};

std::string file_damage_name(const ::testing::TestParamInfo<FileDamage>& info);

}  // namespace harness
