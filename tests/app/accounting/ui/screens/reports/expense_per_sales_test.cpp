/*
 * Checks the report that measures expenses against a chosen amount of sales, along with its
 * comparison of projects. The plain tests call the figure functions for key figures, month points,
 * messages, export rows and project ranking. The fixture tests open the page on scripted replies
 * and follow the requests, tables, links and header controls. Both rest on one rule: a ratio is
 * the amount times the scale divided by the sales, and it is left empty where there are no sales
 * to divide by. Page tests wait for each redraw, since changing the basis or the scale updates the
 * page later.
 */
#include "accounting/src/ui/kit/ac_clamped_label.h"
#include "accounting/src/ui/kit/ac_dropdown.h"
#include "accounting/src/ui/kit/ac_kpi_strip.h"
#include "accounting/src/ui/kit/ac_links.h"
#include "accounting/src/ui/kit/ac_table_view.h"
#include "accounting/src/ui/screens/reports/expense_per_sales.h"
#include "accounting/src/ui/screens/reports/projects_per_sales.h"
#include "components/screen_placeholder.h"
#include "tests/app/accounting/ui/kit/kit_test_helpers.h"
#include "tests/app/accounting/ui/screens/reports/derived_reports_data.h"
#include "tests/app/accounting/ui/screens/reports/reports_fixture.h"
#include "tests/support/wait_for.h"

#include <QLabel>
#include <QListView>

namespace oz::accounting::reports_test {
namespace {

// The scale is in minor units: with two decimals, 100000 is AED 1,000.00. The label is separate
// text and has to be kept in step by hand.
const ExpenseScale kPerThousand{.per = 100000, .perLabel = QStringLiteral("AED 1,000")};

// Sets the three totals and leaves accounts and months empty, for cases where the totals alone
// decide the result.
ExpensePerSales expenseFigures(qint64 revenue, qint64 costOfSales, qint64 expenses)
{
    ExpensePerSales report;
    report.revenue = revenue;
    report.costOfSales = costOfSales;
    report.expenses = expenses;
    return report;
}

// Sales of 50,000.00 against 20,000.00 of cost of sales and 10,000.00 of other expenses.
ExpensePerSales expenseYear()
{
    // The accounts add up to the totals, and so do the months: revenue is 2000000 + 0 + 3000000,
    // cost of sales 900000 + 1100000, and expenses 400000 + 100000 + 500000. February has spending
    // but no sales, which makes it the gap in the month points.
    ExpensePerSales report = expenseFigures(5000000, 2000000, 1000000);
    report.accounts = {{expenseAccount("5000", "Vinyl and substrates", AccountSubtype::costOfSales), 2000000},
                       {expenseAccount("6100", "Rent", AccountSubtype::operatingExpense), 1000000}};
    report.months = {{.span = DateSpan(QDate(2025, 1, 1), QDate(2025, 1, 31)), .revenue = 2000000, .costOfSales = 900000, .expenses = 400000},
                     {.span = DateSpan(QDate(2025, 2, 1), QDate(2025, 2, 28)), .revenue = 0, .costOfSales = 0, .expenses = 100000},
                     {.span = DateSpan(QDate(2025, 3, 1), QDate(2025, 3, 31)), .revenue = 3000000, .costOfSales = 1100000, .expenses = 500000}};
    return report;
}

// Expects the first day of a month. The end is found by going one month on and one day back, so 1
// February 2025 gives 28 February. Each month sells 100000 at a cost of 25000, a ratio of 25000 on
// a scale of 100000.
std::vector<MonthSales> salesMonths(QDate first, int count)
{
    std::vector<MonthSales> months;
    for (int i = 0; i < count; ++i) {
        const QDate start = first.addMonths(i);
        months.push_back({.span = DateSpan(start, start.addMonths(1).addDays(-1)), .revenue = 100000, .costOfSales = 25000, .expenses = 0});
    }
    return months;
}

class ExpensePerSalesTest : public ReportsFixture
{
protected:
    // Matches the exact text of a label whether or not it is visible.
    [[nodiscard]] static bool showsLabel(const QWidget *view, const QString &text)
    {
        const QList<QLabel *> labels = view->findChildren<QLabel *>();
        return std::any_of(labels.begin(), labels.end(), [&](const QLabel *label) { return label->text() == text; });
    }

    // Finds subtitles by object name and casts without a check, so whatever carries the name
    // acPanelSubtitle must be an AcClampedLabel.
    [[nodiscard]] static bool showsPanelSubtitle(const QWidget *view, const QString &text)
    {
        const QList<QWidget *> subtitles = view->findChildren<QWidget *>(QStringLiteral("acPanelSubtitle"));
        return std::any_of(subtitles.begin(), subtitles.end(),
                           [&](const QWidget *subtitle) { return static_cast<const AcClampedLabel *>(subtitle)->text() == text; });
    }
};

TEST(ExpensePerSalesFigures, TheKeyFiguresSplitEachThousandOfSales)
{
    // Expenses in the first two figures mean cost of sales plus other expenses, 3000000 in all. On
    // 5000000 of sales that is 3000000 x 100000 / 5000000 = 60000, shown as AED 600.00. What is
    // kept is the remaining 2000000, or AED 400.00 per thousand and a margin of 40.0%.
    const std::vector<AcKpi> kpis = expenseKpis(expenseYear(), kPerThousand, kReportsMoney);
    struct Shown {
        QString label;
        QString value;
        QString note;
        AcTone tone;
    };
    const std::vector<Shown> expected{
        {"Sales", "AED 50.0K", "Expenses AED 30.0K", AcTone::neutral},
        {"Expenses per AED 1,000", "AED 600.00", "60.0% of sales", AcTone::neutral},
        {"Cost of sales per AED 1,000", "AED 400.00", "40.0% of sales", AcTone::neutral},
        {"Other expenses per AED 1,000", "AED 200.00", "20.0% of sales", AcTone::neutral},
        {"Kept per AED 1,000", "AED 400.00", "Net margin 40.0%", AcTone::positive},
    };
    ASSERT_EQ(kpis.size(), expected.size());
    for (std::size_t i = 0; i < kpis.size(); ++i) {
        SCOPED_TRACE(expected[i].label.toStdString());
        EXPECT_EQ(kpis[i].label, expected[i].label);
        EXPECT_EQ(kpis[i].value, expected[i].value);
        EXPECT_EQ(kpis[i].note.value_or(QString()), expected[i].note);
        EXPECT_EQ(kpis[i].tone, expected[i].tone);
    }
}

TEST(ExpensePerSalesFigures, SpendingMoreThanWasSoldIsALoss)
{
    // Spending is 900000 + 300000 against sales of 1000000, a loss of 200000 or 20000 on the
    // scale. The label says Lost and the value drops its sign, while the margin in the note keeps
    // it.
    const std::vector<AcKpi> kpis = expenseKpis(expenseFigures(1000000, 900000, 300000), kPerThousand, kReportsMoney);
    EXPECT_EQ(kpis[1].tone, AcTone::negative);
    EXPECT_EQ(kpis[4].label, "Lost per AED 1,000");
    EXPECT_EQ(kpis[4].value, "AED 200.00");
    EXPECT_EQ(kpis[4].note, "Net margin -20.0%");
    EXPECT_EQ(kpis[4].tone, AcTone::negative);
}

TEST(ExpensePerSalesFigures, MonthsCarryTheirYearOnlyAcrossYears)
{
    // A span inside one calendar year needs no year in its short labels; the longer title names
    // the year even so.
    const std::vector<RatioPoint> calendar = expenseMonthPoints(salesMonths(QDate(2025, 1, 1), 12), 100000, DateSpan(QDate(2025, 1, 1), QDate(2025, 12, 31)));
    ASSERT_EQ(calendar.size(), 12u);
    EXPECT_EQ(calendar.front().label, "Jan");
    EXPECT_EQ(calendar[2].title, "March 2025");
    EXPECT_EQ(calendar.back().label, "Dec");
    EXPECT_EQ(calendar.front().costPerSales, 25000);
    EXPECT_EQ(calendar.front().otherPerSales, 0);

    // When the span crosses into another year, the first month and the January carry a short year,
    // and the months between them stay bare.
    const std::vector<RatioPoint> fiscal = expenseMonthPoints(salesMonths(QDate(2024, 7, 1), 12), 100000, DateSpan(QDate(2024, 7, 1), QDate(2025, 6, 30)));
    std::vector<QString> labels;
    for (const RatioPoint &point : fiscal)
        labels.push_back(point.label);
    EXPECT_EQ(labels, (std::vector<QString>{"Jul '24", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan '25", "Feb", "Mar", "Apr", "May", "Jun"}));

    // February has 100000 of expenses but no revenue, so both ratios are empty rather than zero.
    // January gives 900000 x 100000 / 2000000 = 45000.
    const std::vector<RatioPoint> withGap = expenseMonthPoints(expenseYear().months, 100000, DateSpan(QDate(2025, 1, 1), QDate(2025, 3, 31)));
    EXPECT_EQ(withGap[1].costPerSales, std::nullopt);
    EXPECT_EQ(withGap[1].otherPerSales, std::nullopt);
    EXPECT_EQ(withGap[0].costPerSales, 45000);
}

TEST(ExpensePerSalesFigures, WithoutSalesTheMessageNamesWhatWasSpent)
{
    // The amount is cost of sales plus expenses, 150000 or AED 1,500.00. Revenue below zero, as in
    // the -500 case, counts as no sales too. The flag adds the hint about the whole business, but
    // when nothing was spent the shorter message is used whatever the flag says.
    EXPECT_EQ(expenseNoSalesMessage(expenseFigures(0, 100000, 50000), true, kReportsMoney),
              "AED 1,500.00 was spent, but with no sales there is nothing to measure it against. Pick a longer period, or the whole business.");
    EXPECT_EQ(expenseNoSalesMessage(expenseFigures(-500, 100000, 50000), false, kReportsMoney),
              "AED 1,500.00 was spent, but with no sales there is nothing to measure it against. Pick a longer period.");
    EXPECT_EQ(expenseNoSalesMessage(expenseFigures(0, 0, 0), true, kReportsMoney), "There is nothing to measure yet. Pick another period.");
}

TEST(ExpensePerSalesFigures, TheCsvLeavesPerAndShareEmptyWhereThereIsNothingToDivideBy)
{
    // A header, one row for each of the two accounts and a closing sales row. Vinyl's share is
    // 2000000 of 3000000 spent, or 66.7, so shares are measured against expenses and not against
    // sales.
    const std::vector<AcCsvRow> year = expenseCsv(expenseYear(), kPerThousand, kReportsMoney);
    ASSERT_EQ(year.size(), 4u);
    EXPECT_EQ(year[0], (AcCsvRow{"Account", "Code", "Amount", "Per AED 1,000 of sales", "Share of expenses %"}));
    EXPECT_EQ(year[1], (AcCsvRow{"Vinyl and substrates", "5000", "20000.00", "400.00", "66.7"}));
    EXPECT_EQ(year[3], (AcCsvRow{"Sales", "", "50000.00", "1000.00", ""}));

    // The two ratio columns empty independently. Without sales the per column is blank but Rent
    // keeps its 33.3 share; without expenses the share is blank but the per column can still say
    // 0.00.
    ExpensePerSales noSales = expenseYear();
    noSales.revenue = 0;
    EXPECT_EQ(expenseCsv(noSales, kPerThousand, kReportsMoney)[2], (AcCsvRow{"Rent", "6100", "10000.00", "", "33.3"}));

    ExpensePerSales noExpenses = expenseFigures(5000000, 0, 0);
    noExpenses.accounts = {{expenseAccount("6200", "Refunds", AccountSubtype::otherExpense), 0}};
    EXPECT_EQ(expenseCsv(noExpenses, kPerThousand, kReportsMoney)[1], (AcCsvRow{"Refunds", "6200", "0.00", "0.00", ""}));
}

TEST(ExpensePerSalesFigures, ProjectsRankByWhatTheySpentAgainstTheAverage)
{
    // Listed out of order so that the ranking shows. A spends 800000 on sales of 1000000, which
    // gives 80000, and B gives 40000. C has cost but no sales, so it has no ratio and goes last,
    // while Z has no figures and is dropped.
    const KeyedValues<ProjectFinancials> projects{
        {"proj-C", projectFigures("C", "Unbilled fit-out", 0, 30000, 0)},
        {"proj-Z", projectFigures("Z", "Idle", 0, 0, 0)},
        {"proj-B", projectFigures("B", "Mall banners", 1000000, 300000, 100000)},
        {"proj-A", projectFigures("A", "Shop front", 1000000, 600000, 200000)},
    };
    const std::vector<ProjectPerSales> rows = projectsPerSales(projects, 100000);
    ASSERT_EQ(rows.size(), 3u) << "a project without any figure is left out";
    EXPECT_EQ(rows[0].figures.project.code, "A");
    EXPECT_EQ(rows[0].perSales, 80000);
    EXPECT_EQ(rows[1].figures.project.code, "B");
    EXPECT_EQ(rows[2].figures.project.code, "C");
    EXPECT_EQ(rows[2].perSales, std::nullopt);
    // Only A's 80000 is above the average of 60000. C can't be above it without a ratio, yet it
    // still counts among the 3. An empty list falls back to a general subtitle.
    EXPECT_EQ(projectsPerSalesSubtitle(rows, 60000, kPerThousand, kReportsMoney), "1 of 3 projects spent more than the average AED 600.00 per AED 1,000");
    EXPECT_EQ(projectsPerSalesSubtitle({rows[1]}, 60000, kPerThousand, kReportsMoney), "0 of 1 project spent more than the average AED 600.00 per AED 1,000");
    EXPECT_EQ(projectsPerSalesSubtitle({}, 60000, kPerThousand, kReportsMoney), "Projects with entries in the period");

    struct Case {
        std::size_t row;
        qint64 average;
        QString text;
        std::optional<AcTone> tone;
    };
    // Spending above the average takes the negative tone and spending below it the positive one:
    // 80000 - 60000 is +200.00 and 40000 - 60000 is -200.00. The minus here is the sign U+2212,
    // not a hyphen, so the text must match it exactly. An equal ratio or a missing one has no
    // tone.
    for (const Case &c : {Case{0, 60000, "+200.00", AcTone::negative}, Case{1, 60000, "\u2212200.00", AcTone::positive},
                          Case{1, 40000, "Average", std::nullopt}, Case{2, 60000, "–", std::nullopt}}) {
        SCOPED_TRACE(c.text.toStdString());
        const AcCell cell = projectVersusAverage(rows[c.row], c.average, kReportsMoney);
        EXPECT_EQ(cell.content, c.text);
        EXPECT_EQ(cell.tone, c.tone);
    }
}

TEST_F(ExpensePerSalesTest, TheReportAsksForTheYearToDateAndListsItsAccountsAndProjects)
{
    // The year's figures give an average of 60000. Project A comes to 80000, above it, and B to
    // 600000 on sales of 1000000, exactly on it, which is why B's last cell reads Average.
    books.answer(QStringLiteral("reports.expensePerSales"), expenseReply(expenseYear()));
    books.answer(QStringLiteral("reports.projectFinancials"),
                 projectsReply({{"proj-A", projectFigures("A", "Shop front", 1000000, 600000, 200000)},
                                {"proj-B", projectFigures("B", "Mall banners", 1000000, 600000, 0)}}));
    ReportPage *page = openReport(FinancialReport::expensePerSales);
    ASSERT_TRUE(waitForRows(page));
    EXPECT_EQ(lastBody(QStringLiteral("reports.expensePerSales")).dump(), R"({"span":{"start":20250101,"end":20251214},"projectsOnly":true})");
    // Projects come from a request of their own, so their table is waited for separately from the
    // report's rows.
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->frame()->findChild<AcTableView *>(QStringLiteral("projectsPerSalesTable")); }, 5000));
    EXPECT_EQ(lastBody(QStringLiteral("reports.projectFinancials")).dump(), R"({"span":{"start":20250101,"end":20251214}})");
    EXPECT_TRUE(showsPanelSubtitle(page->frame(), "1 of 2 projects spent more than the average AED 600.00 per AED 1,000"));
    const AcTableView *projects = page->frame()->findChild<AcTableView *>(QStringLiteral("projectsPerSalesTable"));
    EXPECT_EQ(projects->shownCells(1)[4].content, "Average");

    AcTableView *accounts = page->frame()->findChild<AcTableView *>(QStringLiteral("expenseAccountsTable"));
    ASSERT_NE(accounts, nullptr);
    const std::vector<AcCell> vinyl = accounts->shownCells(0);
    EXPECT_EQ(vinyl[0].content, "5000 · Vinyl and substrates");
    EXPECT_EQ(vinyl[1].content, "Cost of sales");
    EXPECT_EQ(vinyl[2].content, "66.7%");
    // Vinyl is a cost of sales account and Rent an operating expense; their share bars must differ
    // in colour.
    EXPECT_EQ(vinyl[2].bar.color, QColor(0xC8, 0x69, 0x1C));
    EXPECT_NE(accounts->shownCells(1)[2].bar.color, QColor(0xC8, 0x69, 0x1C)) << "other expenses in their own colour";
    EXPECT_EQ(vinyl[4].content, "400.00");
    oz::test::runUntilIdle();
    // Clicking an account row leads to its ledger, which a placeholder screen stands for here.
    QTest::mouseClick(accounts->body()->viewport(), Qt::LeftButton, {}, accounts->rowRect(0).center());
    const auto *opened = qobject_cast<const ScreenPlaceholder *>(section->currentPage());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->title(), acLinkTitle(AcLink::accountLedger));
}

TEST_F(ExpensePerSalesTest, TheWholeBusinessHasNoProjectsAndAnotherAmountOfSalesRescales)
{
    books.answer(QStringLiteral("reports.expensePerSales"), expenseReply(expenseYear()));
    ReportPage *page = openReport(FinancialReport::expensePerSales);
    ASSERT_TRUE(waitForRows(page));
    // The page opens on projects only, and the second tab switches to the whole business. That
    // needs a new request, so the test waits for one with projectsOnly set to false.
    kit_test::click(kit_test::tabAt(headerTabs(page, QStringLiteral("reportBasis")), 1));
    ASSERT_TRUE(oz::test::waitUntil([this] { return askedWith(QStringLiteral("reports.expensePerSales"), [](const tk::Json &body) { return body["projectsOnly"] == false; }); }, 5000));
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->frame()->findChild<QWidget *>(QStringLiteral("expenseKpis")) != nullptr; }, 5000));
    // Lets pending updates finish first, so that the missing projects panel isn't just one that
    // hasn't been drawn yet.
    oz::test::runUntilIdle();
    EXPECT_EQ(page->frame()->findChild<QWidget *>(QStringLiteral("projectsPerSales")), nullptr);
    EXPECT_TRUE(showsPanelSubtitle(page->frame(), "Across the whole business in the period"));

    auto *per = page->header()->findChild<AcDropdownBase *>(QStringLiteral("reportPer"));
    ASSERT_NE(per, nullptr);
    kit_test::click(per->field());
    ASSERT_TRUE(per->menu());
    const QList<QWidget *> entries = per->menu()->findChildren<QWidget *>(QStringLiteral("acMenuEntry"));
    ASSERT_EQ(entries.size(), 4);
    // The last of the four entries is AED 100,000.
    kit_test::click(entries[3]);
    // The page's state counts whole currency units, so 100000 here means AED 100,000, unlike
    // ExpenseScale::per, where the same number means AED 1,000.
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->state().per == 100000; }, 2000));
    // Looks the dropdown up again on every try instead of using the earlier pointer, as the header
    // may have replaced it by then.
    ASSERT_TRUE(oz::test::waitUntil([page] {
        const auto *dropdown = page->header()->findChild<AcDropdownBase *>(QStringLiteral("reportPer"));
        return dropdown && dropdown->shownText() == "Per AED 100,000";
    }, 2000));
    // The export rows may be absent for a moment while the page updates, so they are tested before
    // the header's fourth column is read.
    ASSERT_TRUE(oz::test::waitUntil([page] { return page->csvRows() && page->csvRows()->front()[3] == "Per AED 100,000 of sales"; }, 2000));
    const auto *kpis = static_cast<const AcKpiStrip *>(page->frame()->findChild<QWidget *>(QStringLiteral("expenseKpis")));
    ASSERT_NE(kpis, nullptr);
    // The ratio is still 60%, so AED 100,000 of sales takes AED 60,000.00 of expenses.
    EXPECT_EQ(kpis->cells()[1]->kpi().label, "Expenses per AED 100,000");
    EXPECT_EQ(kpis->cells()[1]->kpi().value, "AED 60,000.00");
}

TEST_F(ExpensePerSalesTest, APeriodWithoutSalesExplainsItselfAndStillExports)
{
    // The reply has totals but no accounts or months. The page must still finish loading, name the
    // period and explain the missing sales, with the whole-business hint because it opens on
    // projects only.
    books.answer(QStringLiteral("reports.expensePerSales"), expenseReply(expenseFigures(0, 100000, 50000)));
    ReportPage *page = openReport(FinancialReport::expensePerSales);
    ASSERT_TRUE(waitForRows(page));
    EXPECT_TRUE(page->exportButton()->isEnabled());
    EXPECT_TRUE(showsLabel(page->frame(), "No sales in 01/01/2025 – 14/12/2025"));
    EXPECT_TRUE(showsLabel(page->frame(),
                           "AED 1,500.00 was spent, but with no sales there is nothing to measure it against. Pick a longer period, or the whole business."));
    // The sales row shows the scale itself in the per column, not a division, so it reads 1000.00
    // even when sales are zero.
    EXPECT_EQ(page->csvRows()->back(), (AcCsvRow{"Sales", "", "0.00", "1000.00", ""}));
}

} // namespace
} // namespace oz::accounting::reports_test
