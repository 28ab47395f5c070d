// What the members directory derives from the live list for a search, a role chip and a sort.
#include "screens/people/members_directory_values.h"
#include "tests/app/screens/people/people_fixtures.h"

#include <gtest/gtest.h>


namespace oz::test {
namespace {

using namespace people;

// Feeds small member lists to the directory's derivation and checks its four results: the chips,
// their counts, the filter in effect and the visible members. No widget is involved; members and a
// query go in and a fresh set of values comes out, so a test can change the list and ask again
// with the same query. Two helpers flatten the results into strings, so that order and content are
// compared in one step. Sorting is a separate function with its own test.
QStringList idsOf(const std::vector<Member> &members)
{
    QStringList ids;
    for (const Member &member : members)
        ids << member.id;
    return ids;
}

QStringList chipsOf(const MembersDirectoryValues &values)
{
    QStringList chips;
    // A role without an entry in the counts would read as 0 here, since value() returns a default
    // for a missing key.
    for (const QString &role : values.chipRoles)
        chips << role + "=" + QString::number(values.counts.value(role));
    return chips;
}

TEST(MembersDirectoryValues, ChipsFollowTheRoleTableAndMergeRolesThatDifferOnlyInCase)
{
    const std::vector<Member> members{memberOf("a", "A", "a@x.example", "qa"), memberOf("b", "B", "b@x.example", "viewer"),
                                      memberOf("c", "C", "c@x.example", "QA"), memberOf("d", "D", "d@x.example", "design"),
                                      memberOf("e", "E", "e@x.example", "Qa")};
    const MembersDirectoryValues values = membersDirectoryValues(members, {});
    // The list starts with "qa", yet design and viewer come first because they are in the role
    // table. "qa", "QA" and "Qa" share one chip that counts three.
    EXPECT_EQ(chipsOf(values), (QStringList{"design=1", "viewer=1", "qa=3"}));
    EXPECT_EQ(values.counts.value(kAllRoles), 5);
}

TEST(MembersDirectoryValues, CountsFollowTheSearchWhicheverChipIsChosen)
{
    const std::vector<Member> members{memberOf("1", "Dana Print", "dana@x.example", "design"),
                                      memberOf("2", "Dev Print", "dev@x.example", "design"),
                                      memberOf("3", "Vic Print", "vic@x.example", "viewer"),
                                      memberOf("4", "Ada Lead", "ada@x.example", "admin")};
    // The chosen chip changes between rounds while the counts stay the same, so they are taken
    // before the role filter applies.
    for (const QString &chip : {QStringLiteral("all"), QStringLiteral("design"), QStringLiteral("viewer")}) {
        const MembersDirectoryValues values = membersDirectoryValues(members, {.search = "PRINT", .roleFilter = chip});
        EXPECT_EQ(values.counts.value(kAllRoles), 3) << chip.toStdString();
        // Ada does not match the search, but her role keeps its chip with a zero: the chips come
        // from the whole list, the counts from the search.
        EXPECT_EQ(chipsOf(values), (QStringList{"admin=0", "design=2", "viewer=1"})) << chip.toStdString();
        EXPECT_EQ(values.effectiveFilter, chip);
    }
    EXPECT_EQ(idsOf(membersDirectoryValues(members, {.search = "print", .roleFilter = "design"}).visible), (QStringList{"1", "2"}));
    // Blanks are searched as typed.
    EXPECT_EQ(idsOf(membersDirectoryValues(members, {.search = " lead"}).visible), QStringList{"4"});
    EXPECT_TRUE(membersDirectoryValues(members, {.search = " ada"}).visible.empty());
}

TEST(MembersDirectoryValues, AChipWhoseLastMemberLeftFallsBackToAllAndReturnsWithANewOne)
{
    std::vector<Member> members{memberOf("1", "Ann", "ann@x.example", "design"), memberOf("2", "Bo", "bo@x.example", "viewer")};
    // Never changed below. The fall-back shows only in the effective filter, so the choice of
    // viewer is still there when a viewer returns.
    const MembersQuery query{.roleFilter = "viewer"};
    EXPECT_EQ(idsOf(membersDirectoryValues(members, query).visible), QStringList{"2"});
    members.pop_back();
    const MembersDirectoryValues without = membersDirectoryValues(members, query);
    EXPECT_EQ(without.effectiveFilter, kAllRoles);
    EXPECT_EQ(idsOf(without.visible), QStringList{"1"});
    // Stored with a capital, and still enough to bring the "viewer" chip back.
    members.push_back(memberOf("3", "Cy", "cy@x.example", "Viewer"));
    const MembersDirectoryValues back = membersDirectoryValues(members, query);
    EXPECT_EQ(back.effectiveFilter, "viewer");
    EXPECT_EQ(idsOf(back.visible), QStringList{"3"});
}

TEST(MembersDirectoryValues, SortsByNameIgnoringCaseByStoredRoleAndByJoinDate)
{
    const std::vector<Member> members{memberOf("1", "bea", "b@x.example", "design", "2024-05-01T00:00:00Z"),
                                      memberOf("2", "Al", "a@x.example", "admin", "2023-01-01T00:00:00Z"),
                                      memberOf("3", "cid", "c@x.example", "Admin", "2025-01-01T00:00:00Z")};
    struct Case {
        SortField field;
        bool ascending;
        QStringList order;
    };
    // Sorting by role compares the text as stored, and a capital sorts before a small letter:
    // "Admin" (3), "admin" (2), "design" (1). The join dates run 2023, 2024, 2025 for members 2,
    // 1, 3.
    for (const Case &c : {Case{SortField::name, true, {"2", "1", "3"}}, Case{SortField::name, false, {"3", "1", "2"}},
                          Case{SortField::role, true, {"3", "2", "1"}}, Case{SortField::joined, true, {"2", "1", "3"}},
                          Case{SortField::joined, false, {"3", "1", "2"}}})
        EXPECT_EQ(idsOf(sortedMembers(members, c.field, c.ascending)), c.order) << int(c.field) << c.ascending;
}

} // namespace
} // namespace oz::test
