/*
 * Checks computeReports and the quantity formatter with fixed data. Each report test turns short
 * stock movement specs into transactions and runs them through the fixture against two materials
 * and two projects. It then reads the month buckets, summaries and totals of the result. "Now" is
 * not passed in: it comes from whichever fake clock is alive, and local dates depend on the
 * fixture's time zone, so both must exist before a report is computed.
 */
#include "core/models/material_reports.h"
#include "screens/reports/report_format.h"
#include "tests/app/screens/reports/report_test_data.h"

#include <gtest/gtest.h>

#include <utility>

namespace oz::test {
namespace {

class ComputeReportsTest : public testing::Test
{
protected:
    // The defaults give the widest view, twelve months with no filter, so a test names only what
    // it varies. The fixture's materials and projects are used as they stand at the time of the
    // call.
    ReportsData compute(const std::vector<TransactionSpec> &specs, ConsumptionPeriod period = ConsumptionPeriod::months12,
                        const QString &materialFilter = kAllItemsValue, const QString &projectFilter = kAllItemsValue) const
    {
        // Both filters are plain strings, so swapping material and project would still compile.
        // The period comes last here although the helper takes it second.
        return computeReports(materials, projects, transactionsOf(specs), materialFilter, projectFilter, period);
    }

    // Members are initialised in declaration order, so the zone has to stay above the clock, whose
    // local moment is worked out in it.
    ReportTimeZone zone;
    // With this moment the twelve month window runs from April 2024 to March 2025, which is why
    // the movements below mostly fall in March.
    tk::FakeClock clock{localMoment("2025-03-15T12:00:00")};
    std::vector<MaterialModel> materials = materialsOf({{.id = "m1", .name = "vinyl", .type = "running_meter"},
                                                        {.id = "m2", .name = "ink", .type = "liters"}});
    // p2 has no client on purpose: its consumption has to end up in the unassigned client group.
    std::vector<ProjectRow> projects = makeProjects({{.id = "p1", .name = "Shopfront", .clients = {{.id = "c1", .name = "Acme"}}},
                                                     {.id = "p2", .name = "Internal signs"}});
};

// Pairs compare by year and then by month, so an ordinary sort check on the result is a check of
// calendar order.
std::vector<std::pair<int, int>> monthsOfReport(const ReportsData &report)
{
    std::vector<std::pair<int, int>> months;
    for (const ReportMonthBucket &bucket : report.months)
        months.emplace_back(bucket.year, bucket.month);
    return months;
}

TEST_F(ComputeReportsTest, TheBucketsRunOverTheWholeMonthsEndingWithTheCurrentOne)
{
    struct Case {
        const char *now;
        ConsumptionPeriod period;
        std::pair<int, int> first;
        std::pair<int, int> last;
    };
    // Twelve months ending in March 2025 reach back eleven, to April 2024. The other rows cross a
    // year boundary, stand on the last evening of a month, and stand on the first local midnight
    // of May, which is still 30 April in UTC.
    for (const Case &c : {Case{"2025-03-15T12:00:00", ConsumptionPeriod::months12, {2024, 4}, {2025, 3}},
                          Case{"2025-01-10T08:00:00", ConsumptionPeriod::months12, {2024, 2}, {2025, 1}},
                          Case{"2025-05-31T23:30:00", ConsumptionPeriod::months3, {2025, 3}, {2025, 5}},
                          Case{"2025-05-01T00:00:00", ConsumptionPeriod::months6, {2024, 12}, {2025, 5}}}) {
        // This clock takes over from the fixture's for one round of the loop, so it must be
        // created before compute() and stay alive during it.
        const tk::FakeClock now(localMoment(c.now));
        const ReportsData report = compute({}, c.period);
        const auto months = monthsOfReport(report);
        // A fatal check, because front() and back() below are undefined on an empty vector.
        ASSERT_EQ(int(months.size()), monthsOf(c.period)) << c.now;
        EXPECT_EQ(months.front(), c.first) << c.now;
        EXPECT_EQ(months.back(), c.last) << c.now;
        EXPECT_TRUE(std::ranges::is_sorted(months)) << c.now;
        // The buckets exist even when nothing was consumed; they simply hold zero.
        EXPECT_TRUE(std::ranges::all_of(report.months, [](const ReportMonthBucket &bucket) { return bucket.total() == 0; }));
        EXPECT_TRUE(report.materials.empty() && report.projects.empty() && report.clients.empty() && report.topJobs.empty());
        EXPECT_EQ(report.totalQty, 0);
        EXPECT_EQ(report.eventCount, 0);
    }
}

TEST_F(ComputeReportsTest, TheWindowStartsAtLocalMidnightOfItsFirstMonth)
{
    // 1 January 2025, 00:00 at UTC+04:00 is 31 December 2024, 20:00 UTC.
    const ReportsData report = compute({stockOut("at", 1, "2024-12-31T20:00:00.000Z"), stockOut("before", 10, "2024-12-31T19:59:59.999Z"),
                                        stockOut("local", 100, "2025-01-01T00:00:00")},
                                       ConsumptionPeriod::months3);
    // The quantities 1, 10 and 100 show up as separate digits, so 101 proves that the movement
    // exactly at the start is counted and the one a millisecond earlier is not.
    EXPECT_EQ(report.eventCount, 2);
    EXPECT_EQ(report.totalQty, 101);
    // The one at the start is in December by its UTC date, which no bucket holds.
    EXPECT_EQ(report.months.front().perMaterial.of(QStringLiteral("m1")), 100);
}

TEST_F(ComputeReportsTest, AStockOutFallsInTheMonthOfItsOwnZone)
{
    const tk::FakeClock april(localMoment("2025-04-15T12:00:00"));
    // Already 1 April, 02:30 here, but still March by the server's UTC stamp.
    const ReportsData report = compute({stockOut("late", 2, "2025-03-31T22:30:00Z"), stockOut("local", 3, "2025-04-01T02:30:00")},
                                       ConsumptionPeriod::months3);
    // The window is February, March and April, so index 1 below is March and index 2 is April.
    ASSERT_EQ(monthsOfReport(report).back(), std::make_pair(2025, 4));
    EXPECT_EQ(report.months[1].perMaterial.of(QStringLiteral("m1")), 2);
    EXPECT_EQ(report.months[2].perMaterial.of(QStringLiteral("m1")), 3);
}

// The window has a start but no upper cut: a movement of 10 April, seen from 15 March, counts in
// the totals and summaries, while the last bucket is March and has no place for it.
TEST_F(ComputeReportsTest, NextMonthsStockOutCountsEverywhereButInTheBuckets)
{
    const ReportsData report = compute({stockOut("future", 5, "2025-04-10T10:00:00Z", "m1", "p1")});
    EXPECT_TRUE(std::ranges::all_of(report.months, [](const ReportMonthBucket &bucket) { return bucket.total() == 0; }));
    ASSERT_EQ(report.materials.size(), 1U);
    EXPECT_EQ(report.materials[0].total, 5);
    ASSERT_EQ(report.projects.size(), 1U);
    ASSERT_EQ(report.clients.size(), 1U);
    ASSERT_EQ(report.topJobs.size(), 1U);
    EXPECT_EQ(report.totalQty, 5);
    EXPECT_EQ(report.eventCount, 1);
}

TEST_F(ComputeReportsTest, StockInsAndAdjustmentsChangeNothing)
{
    const std::vector<TransactionSpec> outs = {stockOut("o1", 4, "2025-03-02T10:00:00Z", "m1", "p1")};
    std::vector<TransactionSpec> mixed = outs;
    mixed.push_back({.id = "in", .type = "stock_in", .quantity = 50, .createdAt = "2025-03-03T10:00:00Z", .projectId = "p1"});
    // The adjustment names p2, which no stock-out uses, so counting it would show up as a second
    // project.
    mixed.push_back({.id = "adj", .type = "adjustment", .quantity = 7, .createdAt = "2025-03-04T10:00:00Z", .projectId = "p2"});
    const ReportsData plain = compute(outs);
    const ReportsData withOthers = compute(mixed);
    EXPECT_EQ(withOthers.totalQty, plain.totalQty);
    EXPECT_EQ(withOthers.eventCount, 1);
    EXPECT_EQ(withOthers.projects.size(), 1U);
    EXPECT_EQ(withOthers.months.back().total(), 4);
}

TEST_F(ComputeReportsTest, TheFiltersKeepOneMaterialAndThenOneProject)
{
    // The quantities are powers of two, so each total can come from one set of movements only: 13
    // is 1 + 4 + 8 for m1, 3 is 1 + 2 for p1, and 1 is the single movement that passes both
    // filters. An id that matches nothing gives 0 and does not fall back to everything.
    const std::vector<TransactionSpec> specs = {stockOut("a", 1, "2025-03-02T10:00:00Z", "m1", "p1"),
                                                stockOut("b", 2, "2025-03-02T10:00:00Z", "m2", "p1"),
                                                stockOut("c", 4, "2025-03-02T10:00:00Z", "m1"),
                                                stockOut("d", 8, "2025-03-02T10:00:00Z", "m1", "p2")};
    struct Case {
        QString material;
        QString project;
        double total;
    };
    for (const Case &c : {Case{kAllItemsValue, kAllItemsValue, 15}, Case{QStringLiteral("m1"), kAllItemsValue, 13},
                          Case{kAllItemsValue, QStringLiteral("p1"), 3}, Case{QStringLiteral("m1"), QStringLiteral("p1"), 1},
                          Case{QStringLiteral("gone"), kAllItemsValue, 0}})
        EXPECT_EQ(compute(specs, ConsumptionPeriod::months12, c.material, c.project).totalQty, c.total) << c.material.toStdString() << " "
                                                                                                         << c.project.toStdString();
}

TEST_F(ComputeReportsTest, ProjectsAndClientsAreNamedFromTheHeldProjects)
{
    const ReportsData report = compute({stockOut("a", 5, "2025-03-02T10:00:00Z", "m1", "p1"),
                                        stockOut("b", 3, "2025-03-02T10:00:00Z", "m2", "p2"),
                                        stockOut("c", 1, "2025-03-02T10:00:00Z", "m1", "gone"),
                                        stockOut("d", 9, "2025-03-02T10:00:00Z", "m1")});
    // Four movements give three projects: the one without a project id makes no row here, and its
    // 9 is missing from the client totals below as well.
    ASSERT_EQ(report.projects.size(), 3U);
    EXPECT_EQ(report.projects[0].name, QStringLiteral("Shopfront"));
    EXPECT_EQ(report.projects[0].color, RecordColor(0xFF2563EBu));
    EXPECT_EQ(report.projects[2].projectId, QStringLiteral("gone"));
    EXPECT_EQ(report.projects[2].name, QStringLiteral("Unknown Project"));
    EXPECT_EQ(report.projects[2].color, RecordColor(0xFF94A3B8u));
    // A project without clients and one that is not held share the unassigned group.
    ASSERT_EQ(report.clients.size(), 2U);
    EXPECT_EQ(report.clients[0].name, QStringLiteral("Acme"));
    EXPECT_EQ(report.clients[0].total, 5);
    EXPECT_EQ(report.clients[1].name, QStringLiteral("Internal / Unassigned"));
    // 3 from p2, which has no client, plus 1 from the project that is not held.
    EXPECT_EQ(report.clients[1].total, 4);
    EXPECT_EQ(report.clients[1].perMaterial.of(QStringLiteral("m2")), 3);
}

TEST_F(ComputeReportsTest, AMaterialsSummarySumsAndAveragesItsJobs)
{
    // 20 March is later than the clock's 15 March but in the same month, so it still lands in the
    // last bucket. The sums 6.5 and 7.5 and the average 6.5 / 2 = 3.25 are exact in binary, which
    // is why plain equality is enough.
    const ReportsData report = compute({stockOut("a", 4, "2025-03-02T10:00:00Z"), stockOut("b", 2.5, "2025-03-20T10:00:00Z"),
                                        stockOut("c", 1, "2025-03-20T10:00:00Z", "deleted")});
    EXPECT_EQ(report.months.back().perMaterial.of(QStringLiteral("m1")), 6.5);
    // The deleted material has no summary but still counts.
    ASSERT_EQ(report.materials.size(), 1U);
    EXPECT_EQ(report.materials[0].material.id, QStringLiteral("m1"));
    EXPECT_EQ(report.materials[0].total, 6.5);
    EXPECT_EQ(report.materials[0].jobCount, 2);
    EXPECT_EQ(report.materials[0].avgPerJob, 3.25);
    EXPECT_EQ(report.totalQty, 7.5);
    EXPECT_EQ(report.eventCount, 3);
}

TEST_F(ComputeReportsTest, TheTopJobsAreTheTwentyLargest)
{
    std::vector<TransactionSpec> specs;
    // 7 and 25 share no factor, so the formula yields each value from 1 to 25 once, out of order:
    // 8, 15, 22, 4 and so on. The twenty largest are then 25 down to 6.
    for (int number = 1; number <= 25; ++number)
        specs.push_back(stockOut("t" + std::to_string(number), (number * 7) % 25 + 1, "2025-03-02T10:00:00Z"));
    const ReportsData report = compute(specs);
    ASSERT_EQ(report.topJobs.size(), 20U);
    EXPECT_EQ(report.topJobs.front().quantity, 25);
    EXPECT_EQ(report.topJobs.back().quantity, 6);
    // Sorted under greater means largest first; the projection compares quantities only.
    EXPECT_TRUE(std::ranges::is_sorted(report.topJobs, std::greater<>(), &StockTransaction::quantity));
}

TEST(FmtQty, WritesWholeNumbersBareAndOthersWithTwoDecimals)
{
    // 1234567 guards against digit grouping and exponent notation, and 1/3 against more than two
    // decimals.
    for (const auto &[quantity, text] : {std::pair{3.0, "3"}, std::pair{2.5, "2.50"}, std::pair{1.0 / 3.0, "0.33"},
                                         std::pair{1234567.0, "1234567"}, std::pair{0.0, "0"}})
        EXPECT_EQ(fmtQty(quantity), QString::fromLatin1(text)) << quantity;
}

} // namespace
} // namespace oz::test
