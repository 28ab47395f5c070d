/*
 * Builds pages of accounting charts from fixed sample data, in the light look and then in the dark
 * one, and takes a snapshot of each page. A test hands inBothPalettes a callback that makes a
 * ChartPage; for charts with a tooltip the callback goes through hoveredChartPage, which shows the
 * page, waits for growth to end and only then hovers. Without that wait the picture could catch a
 * half-grown chart. The page travels through a reference to a pointer, so the helpers can return
 * void, as fatal assertions require, and inBothPalettes deletes it.
 */
#include "accounting/src/ui/kit/ac_colors.h"
#include "accounting/src/ui/kit/charts/cash_forecast_chart.h"
#include "accounting/src/ui/kit/charts/chart_legend.h"
#include "accounting/src/ui/kit/charts/comparison_chart.h"
#include "accounting/src/ui/kit/charts/cost_ratio_chart.h"
#include "accounting/src/ui/kit/charts/income_expense_chart.h"
#include "accounting/src/ui/kit/charts/sales_split_bar.h"
#include "tests/app/accounting/ui/kit/charts/chart_test_support.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/support/snapshot.h"
#include "tests/support/wait_for.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace oz::accounting {
namespace {


std::vector<MonthlyTotals> yearOfMonths()
{
    std::vector<MonthlyTotals> months;
    const qint64 incomes[] = {820, 640, 910, 1210, 980, 0, 760, 1340, 1120, 870, 1490, 1630};
    const qint64 expenses[] = {610, 720, 530, 880, 1020, 240, 690, 910, 0, 740, 1050, 1180};
    for (int i = 0; i < 12; ++i)
        months.push_back({QDate(2025, i + 1, 1), incomes[i] * 10'000, expenses[i] * 10'000});
    // June has no income in the table and gets a negative one here, so the data dips below zero in
    // the month the tooltip test hovers.
    months[5].income = -120'000;
    return months;
}

// Each closing balance carries the last one forward: 4'200'000 + 3'500'000 = 7'700'000, then −
// 9'000'000 gives −1'300'000. From the fourth week on it stays below zero.
std::vector<CashForecastWeek> twelveWeeks()
{
    std::vector<CashForecastWeek> weeks;
    qint64 closing = 4'200'000;
    const qint64 swings[] = {350, -900, 420, -1800, -1200, 600, 1500, -400, 900, -2600, 700, 1300};
    for (int i = 0; i < 12; ++i) {
        const qint64 swing = swings[i] * 10'000;
        closing += swing;
        weeks.push_back({QDate(2025, 1, 6).addDays(7 * i), swing > 0 ? swing : 0, swing < 0 ? -swing : 0, closing});
    }
    return weeks;
}

std::vector<ComparisonPoint> twelvePeriods()
{
    std::vector<ComparisonPoint> points;
    const qint64 sales[] = {1800, 2100, 1650, 2400, 2900, 2600, 3100, 2800, 0, 3300, 3600, 3900};
    for (int i = 0; i < 12; ++i) {
        const QDate month(2025, i + 1, 1);
        // Month names are fixed to English, so the labels do not depend on the machine's locale.
        // Costs are 55% of sales plus 30'000, which leaves September, without sales, at a loss.
        points.push_back({QLocale(QLocale::English).monthName(month.month(), QLocale::ShortFormat),
                          QLocale(QLocale::English).monthName(month.month()) + " 2025", sales[i] * 10'000,
                          sales[i] * 5'500 + 30'000, 650'000 + i * 20'000});
    }
    return points;
}

// Costs are per 10'000 of sales, the base passed to CostRatioChart. March adds up to exactly
// 10'000 (5'800 + 4'200), May to 10'200 and September to 11'300, so periods fall under, on and
// over the base.
std::vector<RatioPoint> ratioPeriods()
{
    std::vector<RatioPoint> points;
    const qint64 costs[] = {5200, 6100, 5800, 7400, 6900, 0, 5600, 6300, 7100, 5900};
    for (int i = 0; i < 10; ++i) {
        const QDate month(2025, i + 1, 1);
        const QString label = QLocale(QLocale::English).monthName(month.month(), QLocale::ShortFormat);
        // Without sales there is no ratio, so June's costs are absent rather than zero; its 0 in
        // `costs` only holds the place.
        if (i == 5)
            points.push_back({label, label + " 2025", 0, std::nullopt, std::nullopt});
        else
            points.push_back({label, label + " 2025", 1'000'000 + i * 50'000, costs[i], 2'400 + (i % 3) * 900});
    }
    return points;
}

ChartLegend *comparisonLegend()
{
    return new ChartLegend({{chartIncome, "Sales"}, {chartExpense, "Cost of sales"}, {chartOtherExpense, "Other expenses"},
                            {chartNet, "Net"}, {AcColors::red700, "Break-even"}, {chartNet, "Average"}});
}

// A 1280 × 720 page of `parts` on the surface, as a panel of the dashboard would hold them.
struct ChartPage {
    explicit ChartPage(const std::vector<QWidget *> &parts)
    {
        window.resize(1280, 720);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, AcColors::surface());
        window.setPalette(palette);
        auto *column = new QVBoxLayout(&window);
        column->setContentsMargins(32, 32, 32, 32);
        column->setSpacing(24);
        // The layout makes each part a child of `window`, so deleting the page deletes its charts
        // and legend too.
        for (QWidget *part : parts)
            column->addWidget(part);
        column->addStretch();
        window.show();
    }
    QWidget window;
};

template <typename Chart>
void settleChart(Chart *chart)
{
    ASSERT_TRUE(oz::test::waitUntil([&] { return chart_test::grown(*chart); }, 3000));
    QCoreApplication::processEvents();
}

void inBothPalettes(const QString &name, const std::function<void(ChartPage *&)> &build)
{
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        // Set before the page is built and still in force when it is deleted, since `look` ends
        // with the loop body.
        oz::test::PlatformLookScope look(dark);
        ChartPage *page = nullptr;
        build(page);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(oz::test::snapshot(&page->window, QStringLiteral("accounting/charts/") + name + (dark ? "_dark" : "_light")).isEmpty());
        delete page;
    }
}

template <typename Chart>
void hoveredChartPage(ChartPage *&page, Chart *chart, QPointF where, ChartLegend *legend)
{
    chart->setFixedHeight(420);
    page = new ChartPage({chart, legend});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page->window));
    settleChart(chart);
    chart_test::hover(chart, where);
    QCoreApplication::processEvents();
    ASSERT_TRUE(chart->tooltip()->isVisible());
}

TEST(ChartSnapshots, IncomeAndExpensesWithATooltip)
{
    inBothPalettes("income_expense", [](ChartPage *&page) {
        // The margins leave 1280 − 2 · 32 = 1216 for the chart, of which 1164 lie right of x 52.
        // At 97 a month, 585.5 is the middle of June.
        hoveredChartPage(page, new IncomeExpenseChart(yearOfMonths(), chart_test::kChartMoney), {52 + 1164.0 / 12 * 5.5, 200},
                         new ChartLegend({{chartIncome, "Income"}, {chartExpense, "Expenses"}}));
    });
}

TEST(ChartSnapshots, CashForecastWithATooltip)
{
    inBothPalettes("cash_forecast", [](ChartPage *&page) {
        // Weeks lie (1216 − 66) / 11 ≈ 104.5 apart from x 52, so 1120 is nearest to the eleventh.
        hoveredChartPage(page, new CashForecastChart(twelveWeeks(), chart_test::kChartMoney), {1120, 200},
                         new ChartLegend({{chartIncome, "Projected cash"}}));
    });
}

TEST(ChartSnapshots, ComparisonWithATooltip)
{
    inBothPalettes("comparison", [](ChartPage *&page) {
        hoveredChartPage(page, new ComparisonChart(twelvePeriods(), chart_test::kChartMoney, 10, [](int) {}), {56 + 1160.0 / 12 * 3.5, 200},
                         comparisonLegend());
    });
}

TEST(ChartSnapshots, CostRatioWithATooltip)
{
    inBothPalettes("cost_ratio", [](ChartPage *&page) {
        hoveredChartPage(page, new CostRatioChart(ratioPeriods(), 10'000, 8'400, chart_test::kChartMoney), {56 + 1084.0 / 10 * 9.5, 200},
                         comparisonLegend());
    });
}

TEST(ChartSnapshots, SplitBarsAndALegend)
{
    inBothPalettes("split_bars", [](ChartPage *&page) {
        // Spending within sales (1'800'000 of 2'400'000), beyond them (11'000 of 10'000), and no
        // figures at all.
        auto *within = new SalesSplitBar(2'400'000, 1'300'000, 500'000, chart_test::kChartMoney);
        auto *beyond = new SalesSplitBar(10'000, 6'000, 5'000, chart_test::kChartMoney);
        auto *nothing = new SalesSplitBar(0, 0, 0, chart_test::kChartMoney);
        page = new ChartPage({within, beyond, nothing, comparisonLegend()});
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page->window));
        for (SalesSplitBar *bar : {within, beyond, nothing})
            settleChart(bar);
    });
}

} // namespace
} // namespace oz::accounting
