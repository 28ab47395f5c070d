/*
 * Tests the monthly comparison on two levels. The first tests build a MonthlyComparison in memory
 * and check the key figures, growth cells, table footer, chart points and CSV computed from it.
 * The fixture tests serve the same kind of months as JSON replies, open the real report page and
 * drive it with clicks on rows, columns, tabs and the year menu. They check both what the page
 * shows and what it asks of the books, and they wait for changes because the page updates after
 * the click.
 */
#include "accounting/src/data/dates.h"
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_menu.h"
#include "accounting/src/ui/kit/ac_panel.h"
#include "accounting/src/ui/kit/ac_table_view.h"
#include "accounting/src/ui/kit/charts/comparison_chart.h"
#include "accounting/src/ui/kit/year_projects.h"
#include "accounting/src/ui/screens/reports/comparison_figures.h"
#include "accounting/src/ui/screens/reports/monthly_figures.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/screens/reports/monthly_data.h"
#include "tests/app/accounting/ui/screens/reports/yearly_data.h"
#include "tests/support/wait_for.h"

namespace oz::accounting::reports_test {
namespace {

const Money kMonthlyMoney(QStringLiteral("AED"), 2);

// Matched by position, so both structs must list the four figures in the same order.
PeriodTotals monthlyTotals(const MonthlyFigures &figures)
{
    return {figures.revenue, figures.costOfSales, figures.expenses, figures.net};
}

// Builds from the test months what the page would otherwise get from a reply, so that the figures
// can be checked without a page. Missing year-earlier or month-before figures stay unset and do
// not become zeros.
MonthlyComparison monthlyComparisonOf(const std::vector<MonthlyMonth> &months, std::optional<MonthlyFigures> before = std::nullopt)
{
    MonthlyComparison comparison;
    for (const MonthlyMonth &each : months) {
        MonthTotals month{monthlyTotals(each.figures)};
        month.span = DateSpan(fromDayKey(each.start), fromDayKey(each.end));
        month.partial = each.partial;
        month.projects = each.projects;
        if (each.yearEarlier)
            month.yearEarlier = monthlyTotals(*each.yearEarlier);
        comparison.months.push_back(month);
    }
    if (before)
        comparison.monthBefore = monthlyTotals(*before);
    return comparison;
}

// Pairs each note with its tone in strip order. A missing note becomes an empty string, which
// keeps the positions aligned with the key figures.
std::vector<std::pair<QString, AcTone>> monthlyNotes(const std::vector<AcKpi> &kpis)
{
    std::vector<std::pair<QString, AcTone>> notes;
    for (const AcKpi &kpi : kpis)
        notes.emplace_back(kpi.note.value_or(QString()), kpi.tone);
    return notes;
}

TEST(MonthlyFiguresTest, TheKeyFiguresCompareTheMonthWithTheOneBeforeAndAYearEarlier)
{
    // The notes follow the order of the strip: sales, year earlier, total costs, net and margin.
    // The last field is the value of the second key figure, the growth over a year earlier.
    struct Case {
        const char *name;
        std::optional<MonthlyFigures> february;
        MonthlyFigures march;
        std::optional<MonthlyFigures> yearEarlier;
        std::vector<std::pair<QString, AcTone>> notes;
        QString yearEarlierValue;
    };
    // In the first case costs go from 60000 + 41000 = 101000 to 99500, down 1.5%, which is
    // positive because lower costs are good. Net goes from -1000 to 500, a rise of 1500 measured
    // against the size of the loss, hence 150.0%. The margin goes from -1.0% to 0.5%, or 1.5
    // points. In the other cases February sold nothing, so there is no percentage or margin to
    // compare with: a figure is new if it rose from zero and the same if it stayed there.
    const std::vector<Case> cases{
        {"a loss turned into a profit",
         MonthlyFigures{100000, 60000, 41000, -1000},
         {100000, 50000, 49500, 500},
         MonthlyFigures{80000, 0, 0, 0},
         {{"▲ 0.0% vs Feb", AcTone::neutral}, {"AED 800.00 in Mar 2024", AcTone::positive}, {"▼ 1.5% vs Feb", AcTone::positive},
          {"▲ 150.0% vs Feb", AcTone::positive}, {"▲ 1.5 pts vs Feb", AcTone::positive}},
         "+25.0%"},
        {"nothing sold the month before",
         MonthlyFigures{0, 0, 0, 0},
         {100000, 0, 0, 100000},
         std::nullopt,
         {{"New vs Feb", AcTone::positive}, {"No figures a year earlier", AcTone::neutral}, {"Same as Feb", AcTone::neutral},
          {"New vs Feb", AcTone::positive}, {"No earlier margin", AcTone::neutral}},
         "–"},
        {"nothing sold either month",
         MonthlyFigures{0, 0, 0, 0},
         {0, 0, 0, 0},
         MonthlyFigures{0, 0, 0, 0},
         {{"Same as Feb", AcTone::neutral}, {"AED 0.00 in Mar 2024", AcTone::neutral}, {"Same as Feb", AcTone::neutral},
          {"Same as Feb", AcTone::neutral}, {"No earlier margin", AcTone::neutral}},
         "–"},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<MonthlyMonth> months;
        if (each.february)
            months.push_back({20250201, 20250228, *each.february});
        // March goes in last, which is why the index below is the size less one.
        months.push_back({20250301, 20250331, each.march, each.yearEarlier});
        const MonthlyComparison comparison = monthlyComparisonOf(months);
        const std::vector<AcKpi> kpis = monthlyKpis(comparison, months.size() - 1, kMonthlyMoney);
        EXPECT_EQ(monthlyNotes(kpis), each.notes);
        EXPECT_EQ(kpis.at(1).value, each.yearEarlierValue);
    }
    // January has neither an earlier month in the list nor a month before, yet the note still
    // names December. Net equals revenue, so the margin is 100.0%.
    const MonthlyComparison alone = monthlyComparisonOf({{20250101, 20250131, {100000, 0, 0, 100000}}});
    const std::vector<AcKpi> kpis = monthlyKpis(alone, 0, kMonthlyMoney);
    EXPECT_EQ(kpis.at(0).label, "Sales · Jan");
    EXPECT_EQ(kpis.at(0).note, "No figures for Dec") << "the first month has no month before it";
    EXPECT_EQ(kpis.at(0).tone, AcTone::neutral);
    EXPECT_EQ(kpis.at(1).label, "vs Jan 2024");
    EXPECT_EQ(kpis.at(4).label, "Net margin · Jan");
    EXPECT_EQ(kpis.at(4).value, "100.0%");
    EXPECT_EQ(kpis.at(4).note, "No earlier margin");
    // From 50000 in December to 100000 in January is a rise of 100.0%.
    EXPECT_EQ(monthlyKpis(monthlyComparisonOf({{20250101, 20250131, {100000, 0, 0, 100000}}}, MonthlyFigures{50000, 0, 0, 0}), 0, kMonthlyMoney)
                  .at(0)
                  .note,
              "▲ 100.0% vs Dec")
        << "before the first month the comparison's month before counts";
}

TEST(MonthlyFiguresTest, NoGrowthIsGreenWithAPlusSign)
{
    // The table treats an unchanged figure as positive, whereas the key figures show the same case
    // in a neutral tone. Growth from zero has no percentage and gives a dash.
    const AcCell same = growthCell(100000, 100000);
    EXPECT_EQ(same.content, "+0.0%");
    EXPECT_EQ(same.tone, AcTone::positive);
    EXPECT_EQ(growthCell(100000, 0).content, "–");
}

TEST(MonthlyFiguresTest, TheFooterSumsTheYearAndNeedsEveryYearEarlierFigureForItsGrowth)
{
    std::vector<MonthlyMonth> year;
    for (int month = 1; month <= 12; ++month) {
        // Builds day keys: month 2 gives 20250201, and adding 27 gives 20250228. Ending on the
        // 28th keeps the date valid in every month.
        const int start = 20250000 + month * 100 + 1;
        year.push_back({start, start + 27, {100000, 20000, 10000, 70000}, MonthlyFigures{80000, 0, 0, 0}});
    }
    // Sales are 12 × 100000 = 1200000 against 12 × 80000 = 960000 a year earlier, up 25.0%. The
    // margin is 840000 / 1200000 = 70.0%.
    const AcTableFooter full = monthlyFooter(monthlyComparisonOf(year), true, kMonthlyMoney);
    ASSERT_EQ(full.cells.size(), 9U);
    EXPECT_EQ(full.cells.at(0)->content, "Year");
    EXPECT_EQ(*full.cells.at(1), AcCell::amount(kMonthlyMoney, 1200000));
    // Growth over the previous month has no meaning for a whole year, so its cell stays unset, as
    // does the one for projects at the end.
    EXPECT_FALSE(full.cells.at(2).has_value());
    EXPECT_EQ(full.cells.at(3)->content, "+25.0%");
    EXPECT_EQ(full.cells.at(7)->content, "70.0%");
    EXPECT_FALSE(full.cells.at(8).has_value());

    // May loses its year-earlier figures and December is dropped, leaving eleven months. The label
    // changes to the year to date, and the growth becomes a dash, since the sum of a year earlier
    // would lack a month.
    year.at(4).yearEarlier.reset();
    year.pop_back();
    // Without projects the last column goes, which leaves eight cells.
    const AcTableFooter running = monthlyFooter(monthlyComparisonOf(year), false, kMonthlyMoney);
    EXPECT_EQ(running.cells.size(), 8U);
    EXPECT_EQ(running.cells.at(0)->content, "Year to date");
    EXPECT_EQ(running.cells.at(3)->content, "–") << "one month without its year-earlier figure";
}

TEST(MonthlyFiguresTest, AMonthToDateNamesItsLastDayAndTheExportCarriesEveryMonth)
{
    const MonthlyComparison comparison = monthlyComparisonOf(kMonthlyAutumn);
    EXPECT_EQ(monthlyLongLabel(comparison.months.at(2)), "December 2025 to 14 Dec");
    EXPECT_EQ(monthlyLongLabel(comparison.months.at(1)), "November 2025");
    const std::vector<ComparisonPoint> points = monthlyPoints(comparison);
    EXPECT_EQ(points.at(2).label, "Dec");
    EXPECT_EQ(points.at(2).title, "December 2025 (to 14 Dec)");
    EXPECT_EQ(points.at(2).otherExpenses, 200000);
    // The comparison names the same cut-off day, so that fourteen days are not read as set against
    // a full month.
    EXPECT_EQ(monthlyKpis(comparison, 2, kMonthlyMoney).at(1).note, kMonthlyMoney.compact(600000) + " in Dec 2024 to 14 Dec");
    // October has no month before it, so that cell is empty, but it still compares with a year
    // earlier: 800000 against 1000000 is -20.0. December's margin is 500000 / 1200000, rounded to
    // 41.7. Percentages are exported without a sign for growth or a percent mark.
    EXPECT_EQ(monthlyCsv(comparison, true, kMonthlyMoney),
              (std::vector<AcCsvRow>{{"Month", "From", "To", "Sales", "Sales vs last month %", "Sales vs year earlier %", "Cost of sales",
                                      "Other expenses", "Net", "Margin %", "Projects"},
                                     {"October 2025", "01/10/2025", "31/10/2025", "8000.00", QString(), "-20.0", "3000.00", "1000.00",
                                      "4000.00", "50.0", qint64(2)},
                                     {"November 2025", "01/11/2025", "30/11/2025", "10000.00", "25.0", "25.0", "4000.00", "1000.00",
                                      "5000.00", "50.0", qint64(3)},
                                     {"December 2025", "01/12/2025", "14/12/2025", "12000.00", "20.0", "100.0", "5000.00", "2000.00",
                                      "5000.00", "41.7", qint64(1)}}));
    EXPECT_EQ(monthlyCsv(comparison, false, kMonthlyMoney).front().size(), 10U);
}

// Opens the page on the three autumn months unless a test replaces the answer. The static helpers
// read what is on screen and look the widgets up again on each call, so they can be polled while
// the page changes.
class MonthlyReportTest : public ReportsFixture
{
protected:
    void SetUp() override
    {
        ReportsFixture::SetUp();
        books.answer(QStringLiteral("reports.monthlyComparison"), monthlyReply(kMonthlyAutumn));
        books.answer(QStringLiteral("reports.projectFinancials"), yearProjectsReply(kYearlyProjects));
    }

    // The wait is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value. The page is returned even if its rows did not come.
    ReportPage *openMonthly(int width = 1280)
    {
        ReportPage *page = openReport(FinancialReport::monthlyComparison, width);
        EXPECT_TRUE(waitForRows(page));
        return page;
    }

    // Found by object name and then cast, so the name must belong to an AcTableView. The result is
    // null while no such widget exists.
    [[nodiscard]] static AcTableView *monthTable(const ReportPage *page)
    {
        return static_cast<AcTableView *>(page->frame()->findChild<QWidget *>(QStringLiteral("monthlyTable")));
    }

    // Gives an empty string while the strip is missing or has no cells, so a wait on a label
    // simply goes on.
    [[nodiscard]] static QString salesLabel(const ReportPage *page)
    {
        const auto *strip = static_cast<AcKpiStrip *>(page->frame()->findChild<QWidget *>(QStringLiteral("monthlyKpis")));
        return strip && !strip->cells().empty() ? strip->cells().front()->kpi().label : QString();
    }

    // The month cells, and whether each is in the accent.
    [[nodiscard]] static std::vector<std::pair<QString, bool>> monthLabels(const ReportPage *page)
    {
        std::vector<std::pair<QString, bool>> labels;
        const AcTableView *table = monthTable(page);
        // Stops at the first row without cells, which spares it from asking for a row count.
        for (int row = 0; table && !table->shownCells(row).empty(); ++row) {
            const AcCell label = table->shownCells(row).front();
            labels.emplace_back(label.content, label.tone == AcTone::info);
        }
        return labels;
    }

    // Reads the title inside the projects panel and not the first panel title on the page. It is
    // empty when the projects are not shown.
    [[nodiscard]] static QString projectsTitle(const ReportPage *page)
    {
        const auto *projects = page->frame()->findChild<YearProjects *>();
        const auto *title = projects ? static_cast<AcClampedLabel *>(projects->panel()->findChild<QWidget *>(QStringLiteral("acPanelTitle"))) : nullptr;
        return title ? title->text() : QString();
    }
};

TEST_F(MonthlyReportTest, TheLastMonthIsPickedFirstAndAClickOnARowPicksAnother)
{
    ReportPage *page = openMonthly();
    // The first request leaves the fiscal year null, and the reply says which year it is for.
    EXPECT_EQ(lastBody(QStringLiteral("reports.monthlyComparison")), tk::Json::parse(R"({"projectsOnly":true,"fiscalYear":null})"));
    EXPECT_EQ(monthLabels(page), (std::vector<std::pair<QString, bool>>{{"Oct", false}, {"Nov", false}, {"Dec (to date)", true}}));
    EXPECT_EQ(salesLabel(page), "Sales · Dec");
    EXPECT_EQ(projectsTitle(page), "Projects in December 2025 to 14 Dec");
    EXPECT_EQ(monthTable(page)->shownCells(0).at(2).content, "–") << "October has no month before it";

    AcTableView *table = monthTable(page);
    QTest::mouseClick(table->body()->viewport(), Qt::LeftButton, {}, table->rowRect(0).center());
    // The click is answered by a later redraw, so the new label is waited for before anything else
    // is read.
    ASSERT_TRUE(oz::test::waitUntil([page] { return salesLabel(page) == "Sales · Oct"; }, 5000));
    // The chosen month is kept as its first day.
    EXPECT_EQ(page->state().selectedMonth, QDate(2025, 10, 1));
    EXPECT_EQ(projectsTitle(page), "Projects in October 2025");
    const tk::Json october = tk::Json::parse(R"({"span":{"start":20251001,"end":20251031}})");
    // Picking a month also asks for its projects, with the month's first and last day as the span.
    EXPECT_TRUE(oz::test::waitUntil([this, &october] { return askedWith(QStringLiteral("reports.projectFinancials"), october); }, 5000));
}

TEST_F(MonthlyReportTest, TheWholeBusinessKeepsTheMonthWithoutProjectsAndAnotherYearPicksItsLastMonth)
{
    ReportPage *page = openMonthly();
    auto *chart = page->frame()->findChild<ComparisonChart *>();
    ASSERT_NE(chart, nullptr);
    // The middle of the three columns.
    QTest::mouseClick(chart, Qt::LeftButton, {}, QPoint(chart->width() / 2, chart->height() / 2));
    ASSERT_TRUE(oz::test::waitUntil([page] { return salesLabel(page) == "Sales · Nov"; }, 5000));
    // Nine cells with the projects column. The count falls to eight once the whole business is
    // shown.
    EXPECT_EQ(monthTable(page)->shownCells(0).size(), 9U);

    kit_test::click(kit_test::tabAt(headerTabs(page, QStringLiteral("reportBasis")), 1));
    // The request is waited for first, as the old page may still be standing when the tab is
    // clicked.
    ASSERT_TRUE(oz::test::waitUntil([this] { return askedWith(QStringLiteral("reports.monthlyComparison"), [](const tk::Json &body) { return body["projectsOnly"] == tk::Json(false); }); }, 5000));
    // Both conditions are needed: the projects must be gone and the new figures must have arrived,
    // which the export rows show.
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->frame()->findChild<YearProjects *>() == nullptr && page->csvRows(); }, 5000));
    // The picked month outlives the change of basis, as both replies contain November.
    EXPECT_EQ(salesLabel(page), "Sales · Nov");
    EXPECT_EQ(monthTable(page)->shownCells(0).size(), 8U);
    EXPECT_EQ(page->csvRows()->front().back(), "Margin %");

    // Must be in place before the year is chosen, since that choice sends the request. The reply
    // has only January and December, so the last month differs from the November picked before.
    books.answer(QStringLiteral("reports.monthlyComparison"),
                 monthlyReply({{20240101, 20240131, {1, 0, 0, 1}}, {20241201, 20241231, {2, 0, 0, 2}}}, std::nullopt, 20240101));
    auto *years = page->header()->findChild<AcDropdownBase *>(QStringLiteral("reportFiscalYear"));
    ASSERT_NE(years, nullptr);
    years->openMenu();
    ASSERT_NE(years->menu(), nullptr);
    // FY 2024, after the newest.
    QTest::mouseClick(years->menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry")).at(1), Qt::LeftButton);
    // The request carries the plain year 2024, while the reply names the year by its first day,
    // 20240101.
    ASSERT_TRUE(oz::test::waitUntil([this] { return askedWith(QStringLiteral("reports.monthlyComparison"), [](const tk::Json &body) { return body["fiscalYear"] == tk::Json(2024); }); }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([page] { return salesLabel(page) == "Sales · Dec"; }, 5000));
    // Changing the year clears the choice. December is shown as the last month without being
    // stored as selected.
    EXPECT_FALSE(page->state().selectedMonth.has_value());
}

TEST_F(MonthlyReportTest, AYearWithoutMonthsSaysSoWithNothingToExport)
{
    // Replaces the answer from SetUp and so has to come before the page is opened.
    books.answer(QStringLiteral("reports.monthlyComparison"), monthlyReply({}));
    ReportPage *page = openReport(FinancialReport::monthlyComparison);
    ASSERT_TRUE(oz::test::waitUntil([page] { return yearlyShowsEmptyState(page); }, 5000));
    // No rows at all, not even the column titles, which is why the export button is disabled.
    EXPECT_FALSE(page->csvRows().has_value());
    EXPECT_FALSE(page->exportButton()->isEnabled());
}

} // namespace
} // namespace oz::accounting::reports_test
