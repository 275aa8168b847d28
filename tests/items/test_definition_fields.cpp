// The fields of definition header lines.
#include <gtest/gtest.h>

#include "items/items.h"

namespace {

TEST(DefinitionPieces, ReadsTheNumberBetweenTheParentheses) {
  struct Case {
    const char* header;
    int pieces;
  };
  const Case cases[] = {
      {".Arrow. *FLETCHING* (3) /20/", 3},
      {".Cloudberry. :42: (3) [berry]", 3},
      {".Plank. (12 boards)", 12},
      {".Bowl. *CARVING*", 1},   // no field
      {".Cup. (2", 1},           // not closed
      {".Odd. 4) and (5)", 1},   // the first ")" stands before the "("
      {".Pot (large). (2)", 0},  // a "(" in the name is read as the field
      {".Cord. ( 7)", 7},        // leading blanks are skipped
      {".Many. (70)", 70},
      {".Bad. (-2)", -2},
      {".Huge. (99999999999999999999)", 1000000},
      {"", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(definition_pieces(c.header), c.pieces) << c.header;
}

}  // namespace
