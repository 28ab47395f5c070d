/*
 * Checks task filters as values that can be compared, hashed and printed. Equality and hash must
 * agree, or a filter used as a hash key would miss its own entry. An unset field differs from one
 * set to an empty value.
 */
#include "states/task_filter.h"

#include <gtest/gtest.h>

namespace oz {
namespace {

// The same members go in by opposite orders, and neither equality nor the hash may notice.
TEST(TaskFilter, SetsAreEqualWhateverTheOrderTheirMembersCameIn)
{
    TaskFilter first{.projectId = QStringLiteral("p1")};
    first.statuses.insert(QStringLiteral("blocked"));
    first.statuses.insert(QStringLiteral("revision"));
    first.priorities = {3, 1};
    TaskFilter second{.projectId = QStringLiteral("p1")};
    second.statuses.insert(QStringLiteral("revision"));
    second.statuses.insert(QStringLiteral("blocked"));
    second.priorities = {1, 3};
    EXPECT_EQ(first, second);
    EXPECT_EQ(qHash(first), qHash(second));
}

TEST(TaskFilter, AnyFieldMakesAnotherFilter)
{
    const TaskFilter base{.projectId = QStringLiteral("p1")};
    const std::vector<std::pair<const char *, TaskFilter>> others{
        {"default", TaskFilter{}},
        {"other_project", TaskFilter{.projectId = QStringLiteral("p2")}},
        {"empty_project", TaskFilter{.projectId = QString()}},
        {"assignee", TaskFilter{.projectId = QStringLiteral("p1"), .assigneeId = QStringLiteral("u1")}},
        {"overdue", TaskFilter{.projectId = QStringLiteral("p1"), .overdueOnly = true}},
        {"incomplete", TaskFilter{.projectId = QStringLiteral("p1"), .incompleteOnly = true}},
    };
    for (const auto &[name, other] : others) {
        SCOPED_TRACE(name);
        EXPECT_NE(base, other);
    }
    // A project id set to an empty string is still set, so it must not hash like a filter without
    // one.
    EXPECT_NE(qHash(TaskFilter{}), qHash(TaskFilter{.projectId = QString()}));
}

TEST(TaskFilter, DerivedValuesAndTextForm)
{
    TaskFilter filter{.projectId = QStringLiteral("p1"), .statuses = {QStringLiteral("blocked")}, .priorities = {2}};
    // The project, the statuses and the priorities each add one, giving 3; the two flags are off
    // and add nothing.
    EXPECT_EQ(filter.activeCount(), 3);
    EXPECT_TRUE(filter.isActive());
    EXPECT_TRUE(filter.isBlocked());
    EXPECT_FALSE(filter.isRevision());
    EXPECT_FALSE(TaskFilter{}.isActive());
    // Unset optional fields print as null, and the derived values follow the stored ones.
    EXPECT_EQ(filter.toString(),
              "TaskFilter(projectId: p1, assigneeId: null, searchQuery: null, statuses: {blocked}, priorities: {2}, "
              "overdueOnly: false, incompleteOnly: false, isActive: true, activeCount: 3, isBlocked: true, isRevision: false)");
}

} // namespace
} // namespace oz
