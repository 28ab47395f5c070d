/*
 * Checks that toggling a project id appends it when absent and removes it when present, keeping
 * the order of the others.
 */
#include "states/pinned_projects.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

TEST(PinnedProjects, PinningAppendsUnpinningRemovesInPlace)
{
    struct Case {
        const char *name;
        QStringList ids;
        QStringList expected;
    };
    for (const Case &row : {
             Case{"pin after the others", {"p1"}, {"p1", "p2"}},
             Case{"pin the first", {}, {"p2"}},
             Case{"unpin in the middle", {"p1", "p2", "p3"}, {"p1", "p3"}},
             Case{"unpin the only one", {"p2"}, {}},
         }) {
        SCOPED_TRACE(row.name);
        // Every row toggles p2, so whether it is already in the row's ids decides between pinning
        // and unpinning.
        const PinnedProjects toggled = PinnedProjects{.ids = row.ids, .loaded = true}.toggled(QStringLiteral("p2"));
        EXPECT_EQ(toggled, (PinnedProjects{.ids = row.expected, .loaded = true}));
    }
}

} // namespace
} // namespace oz::test
