// The fields of a definition file's header line.
#include <cstdlib>
#include <cstring>

#include "items/items.h"
#include "screen/notes.h"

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
