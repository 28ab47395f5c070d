/*
 * Checks the yearly comparison on two levels: the figures worked out from hand-made years, and the
 * open report page fed by canned replies. The figure tests turn short year rows into a comparison
 * and hold the key figures, growth cells, chart points and export rows to exact texts and tones.
 * The page tests have their replies in place before the page opens, act through mouse clicks, then
 * poll until the page has caught up, because replies come in later. Amounts are whole minor units
 * throughout, and years run oldest first in the data but newest first in the table.
 */
#include "accounting/src/data/dates.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/charts/comparison_chart.h"
#include "accounting/src/ui/kit/year_projects.h"
#include "accounting/src/ui/screens/reports/comparison_figures.h"
#include "accounting/src/ui/screens/reports/yearly_figures.h"
#include "components/screen_placeholder.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/screens/reports/yearly_data.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QListView>

namespace oz::accounting::reports_test {
namespace {

// Two decimals, so 200000 here is written 2000.00 in the export.
const Money kYearlyMoney(QStringLiteral("AED"), 2);

// Builds the comparison the figure functions take, keeping the years in the order given, which
// must be oldest first: the year before index i is read as the earlier one.
YearlyComparison yearlyComparisonOf(const std::vector<YearlyYear> &years, int startMonth = 1)
{
    YearlyComparison comparison{.fiscalYearStartMonth = startMonth};
    for (const YearlyYear &each : years) {
        // The fourth total is the net, worked out here so that no case can carry a net that
        // disagrees with its parts: 10000000 - 4000000 - 2000000 gives 4000000.
        YearTotals year{{each.revenue, each.costOfSales, each.expenses, each.revenue - each.costOfSales - each.expenses}};
        // Days are written as year, month and day in one number: 20240101 is 1 January 2024.
        year.span = DateSpan(fromDayKey(each.start), fromDayKey(each.end));
        year.projects = each.projects;
        comparison.years.push_back(year);
    }
    return comparison;
}

// Keeps just the note and tone of each key figure, so a whole strip can be compared in one go. A
// figure without a note gives an empty text, which then shows up as a plain mismatch.
std::vector<std::pair<QString, AcTone>> yearlyNotes(const std::vector<AcKpi> &kpis)
{
    std::vector<std::pair<QString, AcTone>> notes;
    for (const AcKpi &kpi : kpis)
        notes.emplace_back(kpi.note.value_or(QString()), kpi.tone);
    return notes;
}

// The four notes stand for sales, expenses, net and net margin, in that order. Expenses are cost
// of sales and other expenses together, and a rise in them is a warning where a rise in sales is
// good.
TEST(YearlyFiguresTest, TheKeyFiguresCompareThePickedYearWithTheOneBefore)
{
    struct Case {
        const char *name;
        std::vector<YearlyYear> years;
        std::vector<std::pair<QString, AcTone>> notes;
    };
    // In the first case sales go from 10000000 to 12000000 (20.0%), expenses from 6000000 to
    // 7500000 (25.0%) and net from 4000000 to 4500000 (12.5%). The margin falls from 40.0% to
    // 37.5%, told in points rather than percent. With nothing sold before there is no base to
    // divide by: a figure that rose from zero is "New", one still at zero is "Same as", and the
    // margin has nothing to compare with.
    const std::vector<Case> cases{
        {"sales up, expenses up, margin down",
         {{20240101, 20241231, 10000000, 4000000, 2000000, 1}, {20250101, 20251231, 12000000, 6000000, 1500000, 1}},
         {{"▲ 20.0% vs 2024", AcTone::positive}, {"▲ 25.0% vs 2024", AcTone::warning},
          {"▲ 12.5% vs 2024", AcTone::positive}, {"▼ 2.5 pts vs 2024", AcTone::warning}}},
        {"sales down, expenses down",
         {{20240101, 20241231, 10000000, 4000000, 2000000, 1}, {20250101, 20251231, 8000000, 3000000, 1000000, 1}},
         {{"▼ 20.0% vs 2024", AcTone::warning}, {"▼ 33.3% vs 2024", AcTone::positive},
          {"▲ 0.0% vs 2024", AcTone::neutral}, {"▲ 10.0 pts vs 2024", AcTone::positive}}},
        {"the same figures",
         {{20240101, 20241231, 10000000, 4000000, 2000000, 1}, {20250101, 20251231, 10000000, 4000000, 2000000, 1}},
         {{"▲ 0.0% vs 2024", AcTone::neutral}, {"▲ 0.0% vs 2024", AcTone::neutral},
          {"▲ 0.0% vs 2024", AcTone::neutral}, {"▲ 0.0 pts vs 2024", AcTone::positive}}},
        {"nothing sold before",
         {{20240101, 20241231, 0, 0, 0, 0}, {20250101, 20251231, 100000, 0, 0, 1}},
         {{"New vs 2024", AcTone::positive}, {"Same as 2024", AcTone::neutral},
          {"New vs 2024", AcTone::positive}, {"No earlier margin", AcTone::neutral}}},
        {"a single year",
         {{20250101, 20251231, 10000000, 4000000, 2000000, 1}},
         {{"No earlier year", AcTone::neutral}, {"No earlier year", AcTone::neutral},
          {"No earlier year", AcTone::neutral}, {"No earlier margin", AcTone::neutral}}},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        const YearlyComparison comparison = yearlyComparisonOf(each.years);
        // The last index is the latest year; in the single-year case it is also index 0, with no
        // year before it.
        EXPECT_EQ(yearlyNotes(yearlyKpis(comparison, comparison.years.size() - 1, kYearlyMoney)), each.notes);
    }
    // Index 1 is the middle year, so the labels must follow the picked year and not the latest.
    // Its expenses of 6000000 against sales of 10000000 leave 4000000, the 40.0% margin.
    const YearlyComparison comparison = yearlyComparisonOf(kYearlyThreeYears);
    const std::vector<AcKpi> kpis = yearlyKpis(comparison, 1, kYearlyMoney);
    EXPECT_EQ(kpis.at(0).label, "Sales · 2024");
    EXPECT_EQ(kpis.at(0).value, kYearlyMoney.compact(10000000));
    EXPECT_EQ(kpis.at(1).label, "Expenses · 2024");
    EXPECT_EQ(kpis.at(1).value, kYearlyMoney.compact(6000000));
    EXPECT_EQ(kpis.at(3).label, "Net margin · 2024");
    EXPECT_EQ(kpis.at(3).value, "40.0%");
}

// The growth column signs its percentages with plus and minus, unlike the arrows of the key
// figures, and a fall is negative here rather than a warning.
TEST(YearlyFiguresTest, GrowthIsGreenUpRedDownAndAMutedDashWithoutAnEarlierSale)
{
    const AcCell up = growthCell(12000000, 10000000);
    EXPECT_EQ(up.content, "+20.0%");
    EXPECT_EQ(up.tone, AcTone::positive);
    const AcCell down = growthCell(8000000, 10000000);
    EXPECT_EQ(down.content, "-20.0%");
    EXPECT_EQ(down.tone, AcTone::negative);
    // No earlier year at all and an earlier year that sold nothing must look alike, as neither
    // gives a base for a percentage.
    for (const std::optional<qint64> earlier : {std::optional<qint64>(), std::optional<qint64>(0)}) {
        const AcCell none = growthCell(100, earlier);
        EXPECT_EQ(none.content, "–");
        EXPECT_EQ(none.kind, AcCellKind::muted);
    }
}

// With a start month of 4 a fiscal year spans two calendar years, so its label joins both: April
// 2024 to March 2025 is 2024/25. The export adds the first and last day, which the label alone
// does not tell.
TEST(YearlyFiguresTest, AFiscalYearFromAprilNamesTwoYearsAndTheExportCarriesItsDays)
{
    const YearlyComparison comparison =
        yearlyComparisonOf({{20230401, 20240331, 0, 50000, 0, 0}, {20240401, 20250331, 200000, 50000, 10000, 2}}, 4);
    const std::vector<ComparisonPoint> points = yearlyPoints(comparison);
    EXPECT_EQ(points.at(1).label, "2024/25");
    EXPECT_EQ(points.at(1).title, "FY 2024/25");
    EXPECT_EQ(points.at(1).otherExpenses, 10000);
    // The second year nets 2000.00 - 500.00 - 100.00 = 1400.00, which is 70.0% of its sales. The
    // first sold nothing, so its net is -500.00 and its margin is left blank instead of being
    // divided by zero.
    EXPECT_EQ(yearlyCsv(comparison, true, kYearlyMoney),
              (std::vector<AcCsvRow>{
                  {"Fiscal year", "From", "To", "Sales", "Cost of sales", "Other expenses", "Net", "Margin %", "Projects"},
                  {"2023/24", "01/04/2023", "31/03/2024", "0.00", "500.00", "0.00", "-500.00", QString(), qint64(0)},
                  {"2024/25", "01/04/2024", "31/03/2025", "2000.00", "500.00", "100.00", "1400.00", "70.0", qint64(2)}}));
    // Without the projects flag the ninth column drops out of the header row.
    EXPECT_EQ(yearlyCsv(comparison, false, kYearlyMoney).front().size(), 8U);
}

// Opens the yearly report over three years and their projects, and reads back what it shows. The
// readers look their widgets up at each call, because the body is built again when the year or the
// data changes and a kept pointer could go stale.
class YearlyReportTest : public ReportsFixture
{
protected:
    // The usual replies are set before a test opens its page. A test that needs other data answers
    // the same request again first, which takes the place of these.
    void SetUp() override
    {
        ReportsFixture::SetUp();
        books.answer(QStringLiteral("reports.yearlyComparison"), yearlyReply(kYearlyThreeYears));
        books.answer(QStringLiteral("reports.projectFinancials"), yearProjectsReply(kYearlyProjects));
    }

    // Returns the page once its rows are in. The wait is an EXPECT because an ASSERT cannot be
    // used in a function that returns a value, so a page that never fills is reported and still
    // handed back.
    ReportPage *openYearly(int width = 1280)
    {
        ReportPage *page = openReport(FinancialReport::yearlyComparison, width);
        EXPECT_TRUE(waitForRows(page));
        return page;
    }

    // Null while no table is on show, as in the empty state. The cast is unchecked: the object
    // name must belong to an AcTableView.
    [[nodiscard]] static AcTableView *yearTable(const ReportPage *page)
    {
        return static_cast<AcTableView *>(page->frame()->findChild<QWidget *>(QStringLiteral("yearlyTable")));
    }

    // Empty when there is no strip, so a polling caller can take that as not ready yet.
    [[nodiscard]] static std::vector<AcKpi> kpisOf(const ReportPage *page)
    {
        std::vector<AcKpi> kpis;
        if (const auto *strip = static_cast<AcKpiStrip *>(page->frame()->findChild<QWidget *>(QStringLiteral("yearlyKpis"))))
            for (const AcKpiStrip::Cell *cell : strip->cells())
                kpis.push_back(cell->kpi());
        return kpis;
    }

    // The label cell of each row, newest first, and whether it is in the accent.
    [[nodiscard]] static std::vector<std::pair<QString, bool>> yearLabels(const ReportPage *page)
    {
        std::vector<std::pair<QString, bool>> labels;
        const AcTableView *table = yearTable(page);
        // A row past the end gives no cells, which ends the loop; without a table the list stays
        // empty.
        for (int row = 0; table && !table->shownCells(row).empty(); ++row) {
            const AcCell label = table->shownCells(row).front();
            labels.emplace_back(label.content, label.tone == AcTone::info);
        }
        return labels;
    }

    // The title of the projects panel; empty without one.
    [[nodiscard]] static QString projectsTitle(const ReportPage *page)
    {
        const auto *projects = page->frame()->findChild<YearProjects *>();
        const auto *title = projects ? static_cast<AcClampedLabel *>(projects->panel()->findChild<QWidget *>(QStringLiteral("acPanelTitle"))) : nullptr;
        return title ? title->text() : QString();
    }

    // The first key figure names the year it is for, as in "Sales · 2023", so polling its label
    // tells that the pick has reached the rebuilt body. The strip may be missing in between, hence
    // the check for an empty list.
    [[nodiscard]] bool waitForSelected(const ReportPage *page, const QString &label) const
    {
        return oz::test::waitUntil([page, label] {
            const std::vector<AcKpi> kpis = kpisOf(page);
            return !kpis.empty() && kpis.front().label == QStringLiteral("Sales · ") + label;
        }, 5000);
    }

    // Rows count from the newest year, so with three years row 2 is the oldest. A missing table
    // fails the test but returns from this helper alone; the caller goes on to its next wait.
    void clickYearRow(const ReportPage *page, int shownRow)
    {
        AcTableView *table = yearTable(page);
        ASSERT_NE(table, nullptr);
        QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, table->rowRect(shownRow).center());
    }
};

// The picked year has to outlive a new request. The test picks 2023, switches to the same-period
// comparison, and expects 2023 to be picked still once the new reply is in.
TEST_F(YearlyReportTest, TheReportAsksForProjectFiguresAndSamePeriodKeepsThePickedYear)
{
    ReportPage *page = openYearly();
    // The whole body is compared: by default the report asks for project figures and for full
    // years.
    EXPECT_EQ(lastBody(QStringLiteral("reports.yearlyComparison")), tk::Json::parse(R"({"projectsOnly":true,"samePeriod":false})"));
    EXPECT_EQ(yearLabels(page), (std::vector<std::pair<QString, bool>>{{"2025", true}, {"2024", false}, {"2023", false}}));
    EXPECT_EQ(kpisOf(page).front().note, "▲ 20.0% vs 2024");

    // 2023 is the oldest of the three, so the accent moves to the last row and the sales note has
    // no year to compare with.
    clickYearRow(page, 2);
    ASSERT_TRUE(waitForSelected(page, "2023"));
    // The page remembers the year by its first day, not by its row, so the pick does not depend on
    // where the year stands in a later reply.
    EXPECT_EQ(page->state().selectedYear, QDate(2023, 1, 1));
    EXPECT_EQ(yearLabels(page), (std::vector<std::pair<QString, bool>>{{"2025", false}, {"2024", false}, {"2023", true}}));
    EXPECT_EQ(kpisOf(page).front().note, "No earlier year");
    EXPECT_EQ(projectsTitle(page), "Projects in 2023");
    const tk::Json year2023 = tk::Json::parse(R"({"span":{"start":20230101,"end":20231231}})");
    // The projects are asked for by the picked year's span, in a request of their own that may
    // follow the new title, so it is waited for.
    EXPECT_TRUE(oz::test::waitUntil([&] { return askedWith(QStringLiteral("reports.projectFinancials"), year2023); }, 5000));

    kit_test::click(kit_test::tabAt(headerTabs(page, QStringLiteral("reportSamePeriod")), 1));
    // Waits on the one flag that changed; the full body is compared at the end, which also shows
    // that projectsOnly was carried over.
    ASSERT_TRUE(oz::test::waitUntil([this] { return askedWith(QStringLiteral("reports.yearlyComparison"), [](const tk::Json &body) { return body["samePeriod"] == tk::Json(true); }); }, 5000));
    ASSERT_TRUE(waitForRows(page));
    ASSERT_TRUE(waitForSelected(page, "2023"));
    EXPECT_EQ(lastBody(QStringLiteral("reports.yearlyComparison")), tk::Json::parse(R"({"projectsOnly":true,"samePeriod":true})"));
}

// A pick made on the chart works like one made in the table. When a later reply no longer holds
// the picked year, the report falls back to the latest year it does hold.
TEST_F(YearlyReportTest, AClickOnAChartColumnPicksItsYearAndANewReplyWithoutItPicksTheLatest)
{
    ReportPage *page = openYearly();
    auto *chart = page->frame()->findChild<ComparisonChart *>();
    ASSERT_NE(chart, nullptr);
    // The middle of the three columns.
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(chart->width() / 2, chart->height() / 2));
    ASSERT_TRUE(waitForSelected(page, "2024"));
    EXPECT_EQ(projectsTitle(page), "Projects in 2024");

    // Leaves out 2024, the year just picked. The change signal then makes the page ask again.
    books.answer(QStringLiteral("reports.yearlyComparison"), yearlyReply({kYearlyThreeYears.at(0), kYearlyThreeYears.at(2)}));
    ASSERT_TRUE(books.emitChanged({QStringLiteral("journal_entries")}));
    ASSERT_TRUE(waitForSelected(page, "2025"));
    EXPECT_EQ(yearLabels(page), (std::vector<std::pair<QString, bool>>{{"2025", true}, {"2023", false}}));
    // The year before is the one before it in the reply, not in the calendar: with 2024 gone, 2025
    // is set against 2023.
    EXPECT_EQ(kpisOf(page).front().note, "▲ 33.3% vs 2023");
    EXPECT_EQ(projectsTitle(page), "Projects in 2025");
}

// Switching the basis to the whole business takes the project count out of the table and the
// export and removes the projects panel. The export must stay available.
TEST_F(YearlyReportTest, TheWholeBusinessHasNoProjectsColumnExportOrPanel)
{
    ReportPage *page = openYearly();
    EXPECT_EQ(page->csvRows()->front().back(), "Projects");
    EXPECT_NE(page->frame()->findChild<YearProjects *>(), nullptr);
    EXPECT_EQ(yearTable(page)->shownCells(0).size(), 8U);

    kit_test::click(kit_test::tabAt(headerTabs(page, QStringLiteral("reportBasis")), 1));
    ASSERT_TRUE(oz::test::waitUntil([this] { return askedWith(QStringLiteral("reports.yearlyComparison"), [](const tk::Json &body) { return body["projectsOnly"] == tk::Json(false); }); }, 5000));
    // The request going out does not mean its reply is shown. Waiting for the panel to go and for
    // the export rows to exist also makes it sound to dereference them below.
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->frame()->findChild<YearProjects *>() == nullptr && page->csvRows(); }, 5000));
    EXPECT_EQ(page->csvRows()->front().back(), "Margin %");
    EXPECT_EQ(yearTable(page)->shownCells(0).size(), 7U);
    EXPECT_TRUE(page->exportButton()->isEnabled());
}

// A reply without years is an answer, not a failure: the page shows its empty state, and the
// export has no rows at all rather than a lone header.
TEST_F(YearlyReportTest, WithoutAnyYearTheBodyIsAnEmptyStateWithNothingToExport)
{
    books.answer(QStringLiteral("reports.yearlyComparison"), yearlyReply({}));
    // Opened directly, since openYearly would wait for rows that never come.
    ReportPage *page = openReport(FinancialReport::yearlyComparison);
    ASSERT_TRUE(oz::test::waitUntil([page] { return yearlyShowsEmptyState(page); }, 5000));
    EXPECT_FALSE(page->csvRows().has_value());
    EXPECT_FALSE(page->exportButton()->isEnabled());
}

// Shares are parts of the year's sales, shown both as text and as a bar: 75.0% is a bar of 0.75. A
// click on a project leaves the report for that project's page.
TEST_F(YearlyReportTest, TheProjectsOfTheYearShareItsSalesAndOpenOnAClick)
{
    ReportPage *page = openYearly();
    YearProjects *projects = nullptr;
    // The panel comes before its table, and a rebuilt body brings another panel, so both are
    // looked up at each poll and the last one found is kept.
    ASSERT_TRUE(oz::test::waitUntil([&] {
        projects = page->frame()->findChild<YearProjects *>();
        return projects && projects->table();
    }, 5000));
    // Counts the projects that have figures in the year, not the projects in the reply: the third
    // one is left out here and in the rows below.
    EXPECT_EQ(projects->panel()->subtitle(), "2 projects with entries");
    const AcTableView *table = projects->table();
    const std::vector<AcCell> first = table->shownCells(0);
    EXPECT_EQ(first.at(0).content, "PRJ-1 · Airport wayfinding");
    EXPECT_EQ(first.at(1).content, "75.0%");
    EXPECT_DOUBLE_EQ(first.at(1).bar.share, 0.75);
    EXPECT_EQ(first.at(5).content, "53.3%");
    const std::vector<AcCell> second = table->shownCells(1);
    EXPECT_EQ(second.at(1).content, "25.0%");
    EXPECT_EQ(second.at(3), AcCell::amount(kYearlyMoney, 3000000));
    EXPECT_TRUE(second.at(4).negative) << "a loss-making project's net is red";
    EXPECT_TRUE(table->shownCells(2).empty()) << "a project without figures in the year is left out";

    QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, table->rowRect(0).center());
    // The section's current page changes from the report to a placeholder, whose title tells which
    // kind of page was opened.
    ASSERT_TRUE(oz::test::waitUntil([this] { return qobject_cast<ScreenPlaceholder *>(section->currentPage()) != nullptr; }, 5000));
    EXPECT_EQ(qobject_cast<ScreenPlaceholder *>(section->currentPage())->title(), "Project");
}

// Shows the projects panel by itself, without a report around it, to check the singular in its
// subtitle and the text for a year without entries.
TEST_F(YearlyReportTest, AYearOfOneProjectOrNoneSaysSo)
{
    struct Case {
        std::vector<YearlyProject> projects;
        // Each case its own year: the figures of a period are shared by everything that shows it.
        int year;
        QString subtitle;
        bool empty;
    };
    // The second case does send a project, but one without figures, so it counts as 0 and the
    // empty text must show.
    const std::vector<Case> cases{
        {{kYearlyProjects.at(1)}, 2025, "1 project with entries", false},
        {{kYearlyProjects.at(2)}, 2024, "0 projects with entries", true},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.subtitle.toStdString());
        books.answer(QStringLiteral("reports.projectFinancials"), yearProjectsReply(each.projects));
        auto *projects = new YearProjects(container.ref(), DateSpan(QDate(each.year, 1, 1), QDate(each.year, 12, 31)), QStringLiteral("Projects"));
        show(projects);
        ASSERT_TRUE(oz::test::waitUntil([projects] { return projects->table() != nullptr; }, 5000));
        EXPECT_EQ(projects->panel()->subtitle(), each.subtitle);
        bool sawEmptyText = false;
        // The label may exist while hidden, so it counts only when it would be visible within the
        // panel.
        for (const QLabel *label : projects->findChildren<QLabel *>())
            sawEmptyText = sawEmptyText || (label->isVisibleTo(projects) && label->text() == QStringLiteral("No project entries this year"));
        EXPECT_EQ(sawEmptyText, each.empty);
        // Takes the panel down and lets pending work finish before the next case sets its own
        // reply.
        navigator.pop();
        oz::test::runUntilIdle();
    }
}

} // namespace
} // namespace oz::accounting::reports_test
