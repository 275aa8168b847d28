// Item tokens of the templates: which count and naming flags they ask the item
// naming for, read from the names they give for a fine arrow.
#include <gtest/gtest.h>

#include "core/object_codes.h"
#include "core/objects.h"
#include "core/spoilage.h"
#include "screen/templates.h"
#include "support/builders.h"
#include "support/harness.h"

namespace {

TEST(ItemTokens, CountAndFlagsFollowTheTokenWords) {
  harness::FreshGame game{harness::Outward::recorded_only};
  int arrow = harness::unique_object(0, category_weapon, "Arrow");
  set_quality_grade(4, &unique_object_table[0]);
  set_quality_known(1, &unique_object_table[0]);
  message_context = {-1, 0, 0, 0, arrow, 3, 0, 0};
  const struct {
    const char* token;
    const char* value;
  } cases[] =
      {
          {"item", "arrow"},        {"item_full", "fine arrow"}, {"verbose_item", "fine arrow"},
          {"items", "3 arrows"},    {"items_nonum", "arrows"},   {"item_container", "arrow"},
          {"item(s)", "3 arrows"},  {"raw_items", "arrows"},     {"item_def", "the arrow"},
          {"item_ind", "an arrow"}, {"items_ind", "3 arrows"},  // an article only for a single thing
      };
  for (const auto& c : cases) EXPECT_STREQ(token_value(c.token), c.value) << c.token;
  message_context.item = -1;
  EXPECT_STREQ(token_value("items"), "?items?");
}

}  // namespace
