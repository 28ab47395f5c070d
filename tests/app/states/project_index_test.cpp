/*
 * Checks looking up project rows by id over a list that keeps its order and its duplicates. Rows
 * are shared objects, and both the lookups and the equality of two indexes are judged by row
 * identity, not by the project's fields.
 */
#include "states/project_index.h"

#include <gtest/gtest.h>

#include <string>

namespace oz::test {
namespace {

// Each call makes a separate row, so two calls with equal arguments give rows that do not compare
// equal.
ProjectRow projectRow(const std::string &id, const std::string &name)
{
    return makeProjectRow(Project::fromJson(tk::Json{{"id", id},
                                                     {"name", name},
                                                     {"status", "Pending"},
                                                     {"priority", 0},
                                                     {"color", "#10B981"},
                                                     {"createdAt", "2026-02-01T09:00:00Z"},
                                                     {"dateStarted", "2026-02-01T09:00:00Z"},
                                                     {"tasksCount", 0}}));
}

TEST(ProjectIndex, FindsAProjectByItsWholeIdAndTheFirstOfTwoRowsOfOneId)
{
    const ProjectRow fascia = projectRow("p1", "Shop front fascia");
    const ProjectRow livery = projectRow("p12", "Van livery");
    // Two rows carry the id p1. Lookup must give the first, yet the later one still counts among
    // the rows, making three.
    const ProjectIndex index({fascia, livery, projectRow("p1", "A later copy")});
    struct Case {
        const char *id;
        ProjectRow found;
    };
    // Ids match whole and by case, so "P1" and the prefix "p" find nothing, and neither does an
    // empty id; a miss gives a null row.
    for (const Case &row : {Case{"p1", fascia}, Case{"p12", livery}, Case{"P1", nullptr}, Case{"p", nullptr}, Case{"", nullptr}}) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(index.find(QString::fromLatin1(row.id)), row.found);
    }
    EXPECT_EQ(index.rows().size(), 3u) << "the list is kept as it was handed";
    EXPECT_FALSE(ProjectIndex().find(QStringLiteral("p1")));
}

TEST(ProjectIndex, TwoIndexesAreEqualWhenTheyHoldTheSameRowsInOrder)
{
    const ProjectRow fascia = projectRow("p1", "Shop front fascia");
    const ProjectRow livery = projectRow("p2", "Van livery");
    const ProjectIndex index({fascia, livery});
    const ProjectIndex copy = index;
    EXPECT_EQ(copy, index);
    EXPECT_EQ(ProjectIndex({fascia, livery}), index);
    EXPECT_NE(ProjectIndex({livery, fascia}), index);
    // Same id and name, but a newly made row, so the indexes differ.
    EXPECT_NE(ProjectIndex({fascia, projectRow("p2", "Van livery")}), index) << "a changed project is a new row";
    EXPECT_EQ(ProjectIndex(), ProjectIndex(std::vector<ProjectRow>{}));
}

} // namespace
} // namespace oz::test
