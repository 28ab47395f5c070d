/*
 * One free contact is deleted from a total that is already the smallest qint64. Taking 1 off would
 * overflow, so kept is expected to stay at that smallest value.
 */
#include "accounting/src/domain/contact_clear_preview.h"

#include <gtest/gtest.h>

#include <limits>

namespace oz::accounting {
namespace {

TEST(ContactClearPreviewTest, AServerTotalAtTheEndOfTheRangeKeepsNoNegativeWrap)
{
    const ContactClearPreview preview{.total = std::numeric_limits<qint64>::min(), .free = {{.id = "c1", .name = "Gone"}}};
    EXPECT_EQ(preview.expectedOutcome(ContactsInBooks::keep, ContactsOnProjects::keep),
              (ContactClearResult{.deleted = 1, .archived = 0, .kept = std::numeric_limits<qint64>::min()}));
}

} // namespace
} // namespace oz::accounting
