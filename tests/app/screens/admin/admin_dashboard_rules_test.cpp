/*
 * Tests the dashboard's rules as plain functions on lists held in memory, with no window, server
 * or database. The helpers from the lists header build the tasks, projects, printers and members,
 * AdminRulesLists holds them, and view() hands them to the search and key figure rules. Today's
 * date is passed in as an argument, so the results do not depend on the day the tests run.
 */
#include "screens/admin/admin_dashboard_rules.h"
#include "tests/app/screens/admin/admin_dashboard_lists.h"

#include <gtest/gtest.h>

namespace oz::test {
namespace {

struct AdminRulesLists {
    std::vector<TaskRow> tasks;
    std::vector<ProjectRow> projects;
    std::vector<Printer> printers;
    std::vector<Member> members;
    // The four lists are passed by position, so their order here must match that of
    // AdminDashboardLists. The tests call this afresh after changing a list.
    [[nodiscard]] AdminDashboardLists view() const { return {tasks, projects, printers, members}; }
};

// Folds each hit into "group:title", for example "Tasks:Banner", so one comparison checks both the
// hits and their order.
QStringList adminRulesGroups(const std::vector<AdminSearchHit> &hits)
{
    QStringList groups;
    for (const AdminSearchHit &hit : hits)
        groups << hit.group + QLatin1Char(':') + hit.title;
    return groups;
}

TEST(AdminDashboardRulesTest, HitsComeInPassOrderAndTitlesMarkOnlyWhatMatchedByName)
{
    AdminRulesLists lists;
    // The first task matches by its name; the second is named Poster and matches through its
    // project id, banner-co.
    lists.tasks = {adminTask(1, "printing", {{"name", "Banner"}, {"project", {{"id", "alpha"}}}}),
                   adminTask(2, "pending", {{"name", "Poster"}, {"project", {{"id", "banner-co"}}}})};
    // Task 99 is not in the list, yet it counts in the "3 tasks" of the subtitle.
    lists.projects = {adminProject({.id = "p1", .name = "Banner wall", .tasks = {1, 2, 99}})};
    // Roland is found by its location and Banner jet by its name. The second has a null location,
    // which the subtitle must word as "No Location".
    lists.printers = {adminPrinter("x", "active", 1, {{"name", "Roland"}, {"location", "Banner hall"}}),
                      adminPrinter("y", "offline", {}, {{"name", "Banner jet"}, {"location", nullptr}})};
    lists.members = {adminMember(QStringLiteral("Ann Banner"), QStringLiteral("admin"))};

    const std::vector<AdminSearchHit> hits = searchHits(QStringLiteral("BANNER"), lists.view());
    EXPECT_EQ(adminRulesGroups(hits), (QStringList{"Tasks:Banner", "Tasks:Poster", "Projects:Banner wall", "Printers:Roland",
                                                   "Printers:Banner jet", "People:Ann Banner"}));
    EXPECT_FALSE(adminHighlight(hits[1].title, QStringLiteral("banner"))); // found by its project id
    EXPECT_FALSE(adminHighlight(hits[3].title, QStringLiteral("banner"))); // found by its location
    ASSERT_TRUE(adminHighlight(QStringLiteral("Ann Banner"), QStringLiteral("BAN")));
    // The mark gives the position in the title, ignoring case: "Ann " takes up 0 to 3, so BAN
    // starts at 4.
    EXPECT_EQ(adminHighlight(QStringLiteral("Ann Banner"), QStringLiteral("BAN"))->start, 4);
    EXPECT_EQ(hits[2].subtitle, QStringLiteral("3 tasks · 0% complete"));
    EXPECT_EQ(hits[4].subtitle, QStringLiteral("No Location"));
    // A busy printer whose status is active: "Active" in blue on light blue.
    EXPECT_EQ(hits[3].badge, QStringLiteral("Active"));
    EXPECT_EQ(hits[3].badgeColour, QColor(0x2563EB));
    EXPECT_EQ(hits[3].badgeBackground, QColor(0xEFF6FF));
    EXPECT_EQ(hits[0].badge, QStringLiteral("Printing"));
    EXPECT_EQ(hits[5].subtitle, QStringLiteral("0 active tasks"));
}

TEST(AdminDashboardRulesTest, BlankQueriesFindNothingAndSpacesAreKept)
{
    AdminRulesLists lists;
    // "shop " with its space is part of "Shop front" but not of "Shopfront". A trimmed query would
    // find both, so the count of 1 shows that the space is kept.
    lists.tasks = {adminTask(1, "pending", {{"name", "Shop front"}}), adminTask(2, "pending", {{"name", "Shopfront"}})};
    EXPECT_TRUE(searchHits(QStringLiteral("   "), lists.view()).empty());
    EXPECT_EQ(searchHits(QStringLiteral("shop "), lists.view()).size(), 1U);
    EXPECT_EQ(searchCountLine(1, QStringLiteral("x")), QStringLiteral("1 result for \"x\""));
    EXPECT_EQ(searchCountLine(2, QStringLiteral("x ")), QStringLiteral("2 results for \"x \""));
}

TEST(AdminDashboardRulesTest, ProjectProgressCountsOnlyCompletedHeldTasks)
{
    const std::vector<TaskRow> tasks{adminTask(1, "completed"), adminTask(2, "completed"), adminTask(3, "printing"), adminTask(4, "completed")};
    struct Case {
        std::vector<int> ids;
        int percent;
    };
    // The share is cut, not rounded: 2 of 3 gives 66. An id without a held task still counts in
    // the total, so adding 77 makes it 2 of 4, or 50. A project without tasks gives 0 instead of a
    // division by zero.
    for (const Case &c : {Case{{1, 2, 3}, 66}, Case{{1, 2, 3, 77}, 50}, Case{{1, 3, 88}, 33}, Case{{1, 2, 4}, 100}, Case{{55, 66}, 0}, Case{{}, 0}}) {
        const ProjectRow project = adminProject({.id = "p", .name = "P", .tasks = c.ids});
        EXPECT_EQ(projectPercent(*project, tasks), c.percent) << c.ids.size();
    }
}

TEST(AdminDashboardRulesTest, KeyFiguresCountOpenWorkAndTodaysDueDays)
{
    const QDate today(2025, 3, 15);
    AdminRulesLists lists;
    EXPECT_EQ(adminKeyFigures(lists.view(), today).activeJobs, 0);
    EXPECT_EQ(printersOnlineTrend(adminKeyFigures(lists.view(), today)), QStringLiteral("None operational"));
    // Tasks 1 and 3 are due today, but 1 is completed, so dueToday is 2 and dueTodayOpen is 1.
    // Task 4, due on March 1 and still printing, is the overdue one. Three tasks are not
    // completed, yet activeJobs is 2.
    lists.tasks = {adminTask(1, "completed", {{"dueDate", "2025-03-15T10:00:00"}}), adminTask(2, "paused"),
                   adminTask(3, "blocked", {{"dueDate", "2025-03-15T18:00:00"}}), adminTask(4, "printing", {{"dueDate", "2025-03-01T10:00:00"}})};
    // One idle active printer, one in maintenance that holds task 7, and one in error. The fleet
    // counts overlap and add up to 4 for these three printers.
    lists.printers = {adminPrinter("a", "active"), adminPrinter("b", "maintenance", 7), adminPrinter("c", "error")};
    const AdminKeyFigures figures = adminKeyFigures(lists.view(), today);
    EXPECT_EQ(figures.activeJobs, 2);
    EXPECT_EQ(figures.overdue, 1);
    EXPECT_EQ(figures.dueToday, 2);
    EXPECT_EQ(figures.dueTodayOpen, 1);
    EXPECT_EQ(figures.printersOnline, 1);
    EXPECT_EQ(printersOnlineTrend(figures), QStringLiteral("Operational"));
    const AdminFleetCounts fleet = adminFleetCounts(lists.printers);
    EXPECT_EQ(fleet.available, 1);
    EXPECT_EQ(fleet.busy, 1);
    EXPECT_EQ(fleet.maintenance, 1); // busy and in maintenance counts in both
    EXPECT_EQ(fleet.blocked, 1);
    // When a printer is both busy and in maintenance, the colour follows busy: the same blue as
    // the badge of the busy printer in the search test.
    EXPECT_EQ(adminPrinterColour(lists.printers[1]), QColor(0x2563EB));
}

TEST(AdminDashboardRulesTest, ScheduleGroupsPrintersAndAvatars)
{
    // The hours on both sides of each border: afternoon runs from 12 up to and including 16, and
    // 17 is already evening.
    EXPECT_EQ(scheduleGroupOfHour(11), ScheduleGroup::morning);
    EXPECT_EQ(scheduleGroupOfHour(12), ScheduleGroup::afternoon);
    EXPECT_EQ(scheduleGroupOfHour(16), ScheduleGroup::afternoon);
    EXPECT_EQ(scheduleGroupOfHour(17), ScheduleGroup::evening);
    const std::vector<Printer> printers{adminPrinter("a", "active", 5, {{"name", "Mimaki"}})};
    // The name is found through the printer that holds the task. If no printer holds it, the
    // loading text is returned, even when the printers are there.
    EXPECT_EQ(taskPrinterName(5, printers), QStringLiteral("Mimaki"));
    EXPECT_EQ(taskPrinterName(6, printers), QStringLiteral("Loading Printer..."));
    // Initials come from the first two words, so the third is dropped. A single word gives one
    // capital, and an empty name a question mark.
    EXPECT_EQ(memberInitials(QStringLiteral("Ann Lee Ray")), QStringLiteral("AL"));
    EXPECT_EQ(memberInitials(QStringLiteral("ann")), QStringLiteral("A"));
    EXPECT_EQ(memberInitials(QString()), QStringLiteral("?"));
    EXPECT_EQ(memberAvatarColour(QStringLiteral("A")), QColor(0x2563EB)); // 'A' is 65, 65 % 5 = 0
    // 'B' is 66 and 66 % 5 = 1, which gives the second colour.
    EXPECT_EQ(memberAvatarColour(QStringLiteral("B")), QColor(0x10B981));
    // The status name gets a capital first letter but is not split into words.
    EXPECT_EQ(adminStatusLabel(TaskStatus::waitingApproval), QStringLiteral("WaitingApproval"));
}

} // namespace
} // namespace oz::test
