// The sums list of the font and the palette, and the start-up and entry checks
// of the binary game files: a damaged one is named, never drawn with.
#include "core/asset_sums.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/file_sums.h"
#include "core/file_utils.h"
#include "gameflow/fatal_exit.h"
#include "screen/sprites.h"
#include "screen/window.h"

namespace {

struct SummedFile {
  const char* name;
  bool text_drawn_with;  // no message can be drawn while it is damaged
};

// clang-format off
constexpr SummedFile summed_files[] = {
    {.name = "TARNVELD.FNT", .text_drawn_with = true},
    {.name = "palette.nfo",  .text_drawn_with = false},
};
// clang-format on

// The list is a few lines; anything near this size is no list of ours.
constexpr std::size_t sums_list_limit = 4096;
constexpr std::size_t summed_name_max = 63;

struct ListedSum {
  std::string name;
  long long size;
  uint64_t sum;
};

// The list is a text file: opened past a byte-order mark, as every other is.
// The summed files are read as raw bytes.
bool read_bytes(const char* path, std::string& bytes, std::size_t limit, bool text = false) {
  std::FILE* file = text ? open_text_file(path) : std::fopen(path, "rb");
  if (file == nullptr) return false;
  bytes.clear();
  char block[4096];
  std::size_t got;
  while (bytes.size() <= limit && (got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
  bool whole = !std::ferror(file) && bytes.size() <= limit;
  std::fclose(file);
  return whole;
}

// A summed file is small: a megabyte holds every one of them.
constexpr std::size_t summed_file_limit = 1 << 20;

// False with the line that is no "name size sum" line.
bool parse_sums_list(const std::string& text, std::vector<ListedSum>& sums, int& bad_line) {
  int line_number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    at = end + 1;
    ++line_number;
    char name[summed_name_max + 1];
    long long size = 0;
    uint64_t sum = 0;
    char rest = 0;
    if (std::sscanf(line.c_str(), "%63s %lld %16" SCNx64 " %c", name, &size, &sum, &rest) != 3 || size < 0) {
      bad_line = line_number;
      return false;
    }
    sums.push_back({name, size, sum});
  }
  return true;
}

const ListedSum* listed(const std::vector<ListedSum>& sums, const char* name) {
  for (const ListedSum& s : sums)
    if (s.name == name) return &s;
  return nullptr;
}

// Writes "the game file ... is damaged (...)" for a file that start-up reads.
void damaged_text(char* why, std::size_t size, const char* file, const char* fault) {
  std::snprintf(why, size, "The game file %s is damaged (%s).", file, fault);
}

}  // namespace

bool write_asset_sums(const char* directory) {
  std::string list;
  for (const SummedFile& f : summed_files) {
    std::string path = std::string(directory) + "/" + f.name;
    std::string bytes;
    if (!read_bytes(path.c_str(), bytes, summed_file_limit)) {
      std::fprintf(stderr, "asset sums: cannot read %s\n", path.c_str());
      return false;
    }
    char line[summed_name_max + 48];
    std::snprintf(line, sizeof line, "%s %zu %016" PRIx64 "\n", f.name, bytes.size(),
                  check_sum_of_bytes(bytes.data(), bytes.size()));
    list += line;
  }
  std::string out = std::string(directory) + "/" + asset_sums_file;
  return write_whole_file(out.c_str(), list.data(), list.size());
}

const char* damaged_summed_file(char* why, std::size_t size) {
  if (!file_exists(asset_sums_file)) return nullptr;
  std::string text;
  std::vector<ListedSum> sums;
  int bad_line = 0;
  if (!read_bytes(asset_sums_file, text, sums_list_limit, true)) {
    damaged_text(why, size, asset_sums_file, "it cannot be read whole");
    return asset_sums_file;
  }
  if (text.empty() || !parse_sums_list(text, sums, bad_line)) {
    char fault[64];
    std::snprintf(fault, sizeof fault, "line %d is no file's size and sum", bad_line > 0 ? bad_line : 1);
    damaged_text(why, size, asset_sums_file, fault);
    return asset_sums_file;
  }
  for (const SummedFile& f : summed_files) {
    const ListedSum* expected = listed(sums, f.name);
    if (expected == nullptr || !file_exists(f.name)) continue;
    std::string bytes;
    char fault[96];
    if (!read_bytes(f.name, bytes, summed_file_limit)) {
      std::snprintf(fault, sizeof fault, "it cannot be read whole");
    } else if (static_cast<long long>(bytes.size()) != expected->size) {
      std::snprintf(fault, sizeof fault, "it holds %zu bytes, not %lld", bytes.size(), expected->size);
    } else if (check_sum_of_bytes(bytes.data(), bytes.size()) != expected->sum) {
      std::snprintf(fault, sizeof fault, "its bytes are not the game's own");
    } else {
      continue;
    }
    damaged_text(why, size, f.name, fault);
    return f.name;
  }
  return nullptr;
}

void end_on_damaged_start_up_files() {
  char why[160];
  if (const char* damaged = damaged_summed_file(why, sizeof why)) {
    bool font_serves = true;
    for (const SummedFile& f : summed_files)
      if (std::strcmp(f.name, damaged) == 0 && f.text_drawn_with) font_serves = false;
    if (std::strcmp(damaged, asset_sums_file) == 0) font_serves = false;  // the font is unchecked
    if (font_serves) fatal_exit(why);
    end_program_unseen(why);
  }
  if (const char* texture = damaged_interface_texture()) {
    damaged_text(why, sizeof why, texture, "it does not decode as a picture");
    fatal_exit(why);
  }
}

bool entry_pictures_are_sound(char* why, std::size_t size) {
  const char* sheet = undecodable_sheet();
  if (sheet == nullptr) return true;
  std::snprintf(why, size,
                "!The game file %s is damaged (%s). No character is brought into the world until it is whole "
                "again; no file of a character was changed.",
                sheet, file_exists(sheet) ? "it does not decode as a picture" : "it is missing");
  return false;
}
