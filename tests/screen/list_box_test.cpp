/*
 * Checks that ListBox::replaceAll gives the same order as repeated add calls, sorted and unsorted,
 * and clears the selection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screen/controls.h"

namespace vc::test {
namespace {

TEST(ListBoxTest, ReplacingAllEntriesPlacesThemAsAddingOneByOneWould) {
  // Includes a duplicate, an empty entry, a trailing space and a byte beyond ASCII, where two ways
  // of sorting could differ.
  const std::vector<std::string> entries = {"045", "003", "12 ", "012", "003", "", "\xD8" "1", "120"};
  for (bool sorted : {false, true}) {
    ListBox added("lstAdded"), replaced("lstReplaced");
    added.sorted = replaced.sorted = sorted;
    replaced.items = {"old"};
    replaced.selected = 0;
    for (const std::string& entry : entries) added.add(entry);

    replaced.replaceAll(entries);

    EXPECT_EQ(replaced.items, added.items) << sorted;
    EXPECT_EQ(replaced.selected, -1) << sorted;
  }
}

}  // namespace
}  // namespace vc::test
