// Item tokens of the templates: which count and naming flags they ask the item
// naming for. The naming itself is faked to show what it was asked.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "items/items.h"
#include "screen/templates.h"

namespace {
std::string asked;
}  // namespace

const char* item_name_count(int object_id, int count, int flags) {
  static char name[64];
  snprintf(name, sizeof name, "count(%d,%d,%d)", object_id, count, flags);
  asked = name;
  return name;
}

const char* item_name(int object_id, int count, int flags) {
  static char name[64];
  snprintf(name, sizeof name, "raw(%d,%d,%d)", object_id, count, flags);
  return name;
}

namespace {

TEST(ItemTokens, CountAndFlagsFollowTheTokenWords) {
  message_context = {-1, 0, 0, 0, 12, 3, 0, 0};
  const struct {
    const char* token;
    const char* value;
  } cases[] = {
      {"item", "count(12,1,4)"},       {"item_full", "count(12,1,0)"},   {"verbose_item", "count(12,1,0)"},
      {"items", "count(12,3,5)"},      {"items_nonum", "count(12,2,4)"}, {"item_container", "count(12,1,36)"},
      {"item(s)", "count(12,3,5)"},    {"raw_items", "raw(12,3,5)"},     {"item_def", "the count(12,1,4)"},
      {"item_ind", "a count(12,1,4)"}, {"items_ind", "count(12,3,5)"},  // an article only for a single thing
  };
  for (const auto& c : cases) EXPECT_STREQ(token_value(c.token), c.value) << c.token;
  message_context.item = -1;
  EXPECT_STREQ(token_value("items"), "?items?");
}

}  // namespace
