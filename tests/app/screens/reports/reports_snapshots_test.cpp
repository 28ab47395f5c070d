// Pictures of the material reports in both looks at 1280 × 720, for a developer to look at: the
// body, the empty view, the failed first load, the placeholder mid-sweep and an open filter menu, and the body in a
// phone-wide window.
#include "screens/reports/consumption_bars.h"
#include "screens/reports/monthly_trend_chart.h"
#include "screens/reports/reports_skeleton.h"
#include "screens/reports/shimmer_scope.h"
#include "screens/reports/tooltip_overlay.h"
#include "tests/app/core/testing/platform_look_scope.h"
#include "tests/app/screens/reports/reports_screen_fixture.h"
#include "tests/support/snapshot.h"

#include <QPointer>
#include <QVariantAnimation>

#include <algorithm>

namespace oz::test {
namespace {

// The parameter is the look, true for dark. The look member is set after the base fixture is built
// but before a test calls open(), so the page is created in that look.
class ReportsSnapshots : public ReportsScreenTest, public testing::WithParamInterface<bool>
{
protected:
    // The look is part of the file name, as in reports/body_dark, so the two runs do not overwrite
    // each other.
    [[nodiscard]] QString name(const char *picture) const
    {
        return QStringLiteral("reports/%1_%2").arg(QString::fromLatin1(picture), GetParam() ? "dark" : "light");
    }

    // The body's fills and fades run on the test clock: lets them end.
    void endBodyAnimations() { clock.advance(std::chrono::seconds(1)); }

    void snap(QWidget *widget, const char *picture)
    {
        // Pending work is finished first, so the picture shows a settled page. A failed assertion
        // here leaves this method, not the calling test.
        ASSERT_TRUE(runUntilIdle());
        EXPECT_FALSE(snapshot(widget, name(picture)).isEmpty());
    }

    PlatformLookScope look{GetParam()};
};

TEST_P(ReportsSnapshots, BodyAndEmptyView)
{
    open();
    ASSERT_EQ(page->face(), DesktopReportsScreen::Face::body);
    endBodyAnimations();
    snap(&fixture.window, "body");
    // The latest stock-out is of 1 December 2024 and the clock stands at 15 March 2025, so a
    // period of three months holds none.
    choose(page->topbar()->periodDropdown(), QStringLiteral("3"));
    ASSERT_EQ(page->face(), DesktopReportsScreen::Face::empty);
    snap(&fixture.window, "empty");
}

TEST_P(ReportsSnapshots, FailedFirstLoad)
{
    // Set before open(), because the route hands out whatever reply is held when the request comes
    // in.
    transactionsReply = ScriptedReply::json(500, R"({"message":"Database unavailable"})");
    open();
    ASSERT_EQ(page->face(), DesktopReportsScreen::Face::loadError);
    snap(&fixture.window, "load_error");
}

TEST_P(ReportsSnapshots, PlaceholderMidSweep)
{
    // A reply that never comes keeps the page on its placeholder; open() must not wait for the
    // load, or it would run into its timeout.
    materialsReply = ScriptedReply::silent();
    open(false);
    fixture.window.show();
    auto *skeleton = qobject_cast<ReportsSkeleton *>(page->content());
    ASSERT_NE(skeleton, nullptr);
    // Stopped and then set to a fixed moment, so the sweep stands at the same place in each run.
    skeleton->scope()->controller()->pause();
    skeleton->scope()->controller()->setCurrentTime(420);
    snap(&fixture.window, "skeleton");
}

TEST_P(ReportsSnapshots, OpenFilterMenu)
{
    open();
    fixture.window.show();
    choose(page->topbar()->materialDropdown(), QStringLiteral("m2"));
    // The choice above is made first, so that the menu opened again shows m2 as chosen.
    QTest::mouseClick(page->topbar()->materialDropdown(), Qt::LeftButton);
    // Becomes null if the menu is deleted while its picture is taken, which is why it is checked
    // again before close().
    const QPointer<FilterMenu> menu = page->topbar()->materialDropdown()->menu();
    ASSERT_NE(menu, nullptr);
    // The popup is a window of its own: its picture, taken while it is open, then the page's.
    EXPECT_FALSE(snapshot(menu, name("material_menu")).isEmpty());
    if (menu)
        menu->close();
    endBodyAnimations();
    snap(&fixture.window, "material_filter");
}

TEST_P(ReportsSnapshots, TooltipNearTheTop)
{
    QWidget plot;
    plot.setObjectName(QStringLiteral("plot"));
    plot.setAutoFillBackground(true);
    plot.resize(320, 180);
    // The point lies 20 from the right edge and 30 from the top, where the tooltip has little
    // room.
    new TooltipOverlay({.seriesName = QStringLiteral("Vinyl gloss"), .seriesColour = 0xFF2563EB, .monthName = QStringLiteral("Mar"),
                        .value = 12.5, .x = 300, .y = 30},
                       plot.width(), ScreenTheme::current(), &plot);
    snap(&plot, "tooltip");
}

TEST_P(ReportsSnapshots, HoveredTrendAndOpenBarRow)
{
    open();
    fixture.window.show();
    // The layout has to be settled here, as the dot's place is worked out below from the plot's
    // width and height.
    ASSERT_TRUE(runUntilIdle());
    auto *chart = page->findChild<MonthlyTrendChart *>();
    auto *bars = page->findChild<ConsumptionBars *>();
    ASSERT_NE(chart, nullptr);
    ASSERT_NE(bars, nullptr);
    const std::vector<LineSeries> &series = chart->trend().series;
    ASSERT_FALSE(series.empty());
    // The dot of the first line's largest month.
    const auto &values = series.front().values;
    const int month = int(std::max_element(values.begin(), values.end()) - values.begin());
    // Uses the chart's own scale and size, so the pointer lands right on the dot and within its
    // reach.
    const QPointF dot = trendPoint(month, int(values.size()), values[std::size_t(month)], chart->maxValue(), chart->plot()->width(),
                                   chart->plot()->height());
    chart->hoverAt(dot);
    ASSERT_TRUE(chart->hovered());
    bars->toggle(0);
    endBodyAnimations();
    // The test clock does not drive the page's other animations, so those are waited for.
    ASSERT_TRUE(waitForAnimationsToEnd(*page));
    snap(&fixture.window, "hover_and_open_row");
    snap(page->findChild<QWidget *>(QStringLiteral("reportsBodyContent")), "body_full");
}

TEST_P(ReportsSnapshots, PhoneWidth)
{
    open(true, {390, 844});
    ASSERT_EQ(page->face(), DesktopReportsScreen::Face::body);
    endBodyAnimations();
    snap(&fixture.window, "phone_body");
}

// Runs each test once per look and ends its name in light or dark.
INSTANTIATE_TEST_SUITE_P(Looks, ReportsSnapshots, testing::Bool(), [](const auto &info) { return info.param ? "dark" : "light"; });

} // namespace
} // namespace oz::test
