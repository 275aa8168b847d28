// The fields of a definition file's header line.
#include <cstdlib>
#include <cstring>

#include "items/definitions.h"
#include "items/items.h"
#include "screen/notes.h"
#include "screen/prompts.h"

namespace {
// Pieces made by one job when the header does not say.
constexpr int default_pieces = 1;
constexpr long long pieces_limit = 1000000;
}  // namespace

int definition_pieces(const char* header_line) {
  if (header_line == nullptr) return default_pieces;
  // Both parentheses are their first occurrences in the whole line.
  const char* open = std::strchr(header_line, '(');
  const char* close = std::strchr(header_line, ')');
  if (!open || !close || close < open) return default_pieces;
  long long pieces = std::strtoll(text_between(header_line, "()"), nullptr, 10);
  if (pieces > pieces_limit) return static_cast<int>(pieces_limit);
  if (pieces < -pieces_limit) return static_cast<int>(-pieces_limit);
  return static_cast<int>(pieces);
}

int ask_definition_patches(const char* header_line) {
  constexpr int default_patches = 10;
  if (std::strstr(header_line, "[patch") == nullptr) return 1;
  const char* value = get_tag_value(header_line, "patch", "");
  int most = value[0] ? std::atoi(value) : default_patches;
  if (most < 1) most = default_patches;
  return AskCount(most);
}
